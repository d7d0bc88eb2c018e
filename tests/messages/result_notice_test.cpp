// Message 26: each sub-code's notice and its small state change.
#include "messages/result_notice.h"

#include "core/errors.h"
#include "family_test_support.h"

namespace xv::test {
namespace {

// Feeds raw message bodies to HandleResultNotice and reads the effects back from the recorded
// notices, chat lines, port log and the own role's item lists.
class ResultNoticeTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Both kept in the third item list.
    NameItem(40322, 1, "字花");
    NameItem(501, 2, "镖物");
    // Set before any GiveItem call, because GiveItem asks ListOfItem for the list to fill and both
    // items have to land in the same one.
    ItemTable[1].kind = ItemTable[2].kind = 18;
  }
  // The sub-code becomes the first byte and the rest follows unchanged, so an empty rest gives a
  // body of exactly one byte.
  void Recv(std::uint8_t subCode, std::string_view rest = {}) {
    HandleResultNotice(Ctrl(), Bytes(1, static_cast<char>(subCode)) + Bytes(rest));
  }
  // Writes straight into the list. Length serves as the index of the new entry and is raised in
  // the same step, so the list must still have a free entry; Count has to be raised separately to
  // stay in step.
  void GiveItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t state = 0) {
    RoleItemList& list = OwnRole().ItemList(Tqe_Role::ListOfItem(id));
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(list.Length++)];
    e = {id, value, sub, 1, state, 0};
    ++list.Count;
  }
  // Counts entries, not quantities, over all of the role's item lists, so a stack counts once.
  int Held(std::uint16_t id) const {
    int n = 0;
    for (const RoleItemList& list : Role()->ItemLists)
      for (int i = 0; i < list.Length; ++i) n += list.Entries[static_cast<std::size_t>(i)].ItemId == id;
    return n;
  }
};

TEST_F(ResultNoticeTest, SubCodesAndTheirNotices) {
  struct Case {
    std::uint8_t subCode;
    const char* rest;
    std::vector<std::string> notes;
  };
  // Sub-codes 3 and 8 append the rest to a fixed text, while 100 shows the rest itself. The rows
  // with an empty list must add no notice at all.
  const std::vector<Case> cases = {
      {3, "Bob", {"信件已成功寄给：Bob"}},
      {8, "Ann", {"寄件失败,查无以下玩家：Ann"}},
      {7, "", {"钱不够,无法发信"}},
      {28, "", {"钱不够"}},
      {80, "", {"喔喔...我们大辽怕产品被人独占垄断，所以规定每个人能卖的限额只有十件，请等一段时间后再来此做生意"}},
      {100, "hello", {"hello"}},
      {103, "", {"刊登失败"}},
      {2, "", {}},
      {6, "", {}},
      {13, "", {}},
      {45, "", {}},
      {90, "", {}},
      {101, "", {}},
      {107, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.subCode));
    services.Notes.clear();
    Recv(c.subCode, c.rest);
    EXPECT_EQ(Notes(), c.notes);
  }
  // An empty body has no sub-code to read; it must pass without an exception and leave the chat
  // log empty.
  HandleResultNotice(Ctrl(), "");
  EXPECT_TRUE(services.ChatLines.empty());
}

TEST_F(ResultNoticeTest, TheChatLogTakesSubCode102) {
  Recv(102, "line");
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, "line");
  EXPECT_EQ(services.ChatLines[0].kind, 10);
  EXPECT_EQ(services.ChatLines[0].senderId, -1);
  EXPECT_TRUE(services.Notes.empty());
}

TEST_F(ResultNoticeTest, EscortPostAndTalkWindow) {
  // With an escort handle present sub-code 11 frees that one; without it the post office handle
  // goes instead.
  ports.EscortHandle = true;
  Recv(11);
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"hideTalkWindow", "freeEscortHandle"}));
  ports.Log.clear();
  ports.EscortHandle = false;
  Recv(11);
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"hideTalkWindow", "freePostOfficeHandle"}));
  ports.Log.clear();
  ports.EscortHandle = true;
  Recv(15);  // the talk window hidden only when visible
  Recv(20);
  Recv(5);
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"freeEscortHandle", "freeEscortHandle", "noMailWaiting"}));
  // Nothing to receive: the receive state is set before the handle goes.
  ports.Log.clear();
  Recv(16);
  Recv(17);
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"hideTalkWindow", "escortReceiveState 2", "freeEscortHandle",
                                                 "hideTalkWindow", "freeEscortHandle"}));
}

TEST_F(ResultNoticeTest, MoneyTicketsAndConsignedItems) {
  // Sub-code 79 takes 200 and stops at zero: 150 becomes 0, not a wrapped unsigned value, and 1000
  // becomes 800.
  OwnRole().Money = 150;
  Recv(79);
  EXPECT_EQ(OwnRole().Money, 0u);
  OwnRole().Money = 1000;
  Recv(79);
  EXPECT_EQ(OwnRole().Money, 800u);

  GiveItem(40322, 1, 0);
  GiveItem(40322, 2, 0);
  GiveItem(40322, 3, 0, 20);  // on the hot keys: kept
  const int tickets = Held(40322);
  Recv(58);
  // Only the two entries with state 0 go; the third has state 20 and stays.
  EXPECT_EQ(Held(40322), tickets - 2);

  GiveItem(501, 7, 1);
  GiveItem(501, 7, 1);
  GiveItem(501, 7, 1);
  fixture::BodyWriter consigned;
  // The body is a count followed by id, value and sub value. A count of 2 removes two of the three
  // equal entries, so one is left.
  consigned.U8(2).U16(501).U16(7).U8(1);
  Recv(14, consigned.Body());
  EXPECT_EQ(Held(501), 1);
  EXPECT_EQ(Notes().back(), "托镖成功");
  services.Notes.clear();
  // The whole body is 6 bytes, so 5 cut off the sub value. The exception must come before any
  // removal or notice, which is why one entry still remains afterwards.
  EXPECT_THROW(Recv(14, consigned.Body().substr(0, 5)), RangeError);
  EXPECT_TRUE(services.Notes.empty());
  EXPECT_EQ(Held(501), 1);
}

TEST_F(ResultNoticeTest, AssistantCraftingAndWork) {
  ports.Synthesising = true;
  Recv(41);
  Recv(68);
  Recv(104, "ok");
  Recv(105, "x");
  // Four messages lead to five calls in one shared log, so the order between messages is checked
  // along with the calls.
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"stopAutoCrafting", "stopAssistantSynthesis", "stopAssistantSynthesis",
                                                 "countAssistantSuccess", "stopAssistantSynthesis"}));
  ports.Log.clear();
  OwnRole().AutoWorkMode = 1;
  Recv(39);
  Recv(62);
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"shopSellReady", "continueAutoWork 1", "finishSceneEffect"}));
  ports.Log.clear();
  Recv(101);
  // The first 101 arrives without a battle and logs nothing; only the second, sent once a battle
  // exists, sets the flag.
  ports.Battle.emplace();
  Recv(101);
  EXPECT_EQ(ports.Log, (std::vector<std::string>{"setBattleSpecialItemFlag"}));
}

}  // namespace
}  // namespace xv::test
