// Message 189: the router's ignored and unknown sub-codes, the holders of the gate statues, and
// the confession asked at the matchmaker with its answer and its unasked refusal.
#include "messages/resource_zone_message.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/family_common.h"
#include "messages/zone_features.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Sends message 189 bodies through Zone to the resource zone router and checks the questions
// asked, the bytes sent, the notices and the values kept on the stage controller and the role.
// SetUp clears the router, registers the handlers and puts a named man with this id on the map,
// which the confession needs. A confession takes two steps: the message raises a question, and the
// reply goes out when the test answers it. The other sub-codes act at once.
constexpr std::int32_t kSuitor = 5001;  // 89 13 00 00

class ResourceZoneMessageTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResourceZoneRouter().Clear();
    RegisterResourceZoneHandlers();
    Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(kSuitor));
    // Names are held in GBK, so the literal is converted here, and the question is turned back to
    // UTF-8 before it is compared.
    man.SetName(fixture::Gbk("阿牛"));
  }
  void TearDown() override {
    ResourceZoneRouter().Clear();
    FamilyTest::TearDown();
  }
  void Zone(const Bytes& body) { HandleResourceZoneMessage(Ctrl(), body); }
};

TEST_F(ResourceZoneMessageTest, AConfessionIsAskedAfterEnoughOnlineTimeAndAnswered) {
  struct Case {
    std::int32_t onlineTime;
    bool accept;
    std::vector<std::string> sent, notes;
    bool asked;
  };
  // In the reply the byte after 31b302 is 01 for yes and 02 for no, and the last four are the
  // suitor's id. The limit is 1200: exactly that much time is enough, while 1199 sends the refusal
  // at once, with a notice and no question, so its accept value is not used.
  const Case cases[] = {
      {1200, true, {"31b3020189130000"}, {}, true},
      {5000, false, {"31b3020289130000"}, {}, true},
      {1199, false, {"31b3020289130000"}, {"上线时数不足"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onlineTime);
    Ctrl().HunterValue = c.onlineTime;
    // One controller serves all cases, so sends, notices and questions are emptied before each.
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
    ports.Questions.clear();
    Zone(BodyWriter().U8(73).I32(kSuitor).Body());
    ASSERT_EQ(ports.Questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), "是否接受阿牛告白");
      EXPECT_EQ(ports.Questions[0].tag, kSuitor);
      EXPECT_TRUE(Sent().empty()) << "nothing before the answer";
      // The reply is sent from within this answer.
      ports.Answer(c.accept);
    }
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(ResourceZoneMessageTest, NoManOnTheMapIgnoredAndBadBodiesRefused) {
  // Enough online time, so that the lack of a question cannot be blamed on the limit.
  Ctrl().HunterValue = 1200;
  Zone(BodyWriter().U8(73).I32(kSuitor + 1).Body());
  Zone(BodyWriter().U8(18).I32(kSuitor).Body());
  Zone(BodyWriter().U8(75).Body());
  Zone(BodyWriter().U8(200).Body());
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_THROW(Zone(""), RangeError);
  // Three of the id's four bytes.
  EXPECT_THROW(Zone(BodyWriter().U8(73).U16(0x1389).U8(0).Body()), RangeError) << "a cut id";
  // A whole id can be refused as well: -2 throws.
  EXPECT_THROW(Zone(BodyWriter().U8(73).I32(-2).Body()), RangeError);
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(Sent().empty());
}

// One 45-byte holder record: the name at 8, the kind at 28, the shown text at 29.
Bytes HolderRecord(std::string_view name, std::uint8_t kind, std::string_view text) {
  Bytes record(45, '\0');
  record[8] = static_cast<char>(name.size());
  // Equal lengths are swapped, so the record keeps its 45 bytes as long as the name has at most 19
  // characters (9 to 27) and the text at most 15 (30 to 44).
  record.replace(9, name.size(), name);
  record[28] = static_cast<char>(kind);
  record[29] = static_cast<char>(text.size());
  record.replace(30, text.size(), text);
  return record;
}

TEST_F(ResourceZoneMessageTest, GateHoldersAreKeptAndTheStatuesOfMap2800TakeTheirFigures) {
  Own().MapId = 2800;
  Tqe_NPCManager& npcs = *NpcManager();
  // The order of adding sets the index: 38, 39 and 36 become statues 0, 1 and 2 and belong to
  // gates 1, 2 and 3.
  for (const std::uint16_t number : {38, 39, 36}) npcs.AddNPC(number, 41288, "statue");
  // The middle record has kind 0 but still carries a name and a text, to show that both are
  // discarded for a vacant gate.
  const Bytes body = HolderRecord("Ann", 2, "Hall A") + HolderRecord("Bo", 0, "stale") + HolderRecord("Cy", 1, "Hall C");
  Zone(BodyWriter().U8(67).Body() + body);
  struct Case {
    int gate;
    std::uint8_t kind;
    std::string text;
    std::uint16_t figure;
  } cases[] = {{1, 2, "Hall A", 41388}, {2, 0, fixture::Gbk("从缺"), 41378}, {3, 1, "Hall C", 41387}};
  for (const Case& c : cases) {
    EXPECT_EQ(TitleHolderKind(Ctrl(), c.gate), c.kind) << c.gate;
    EXPECT_EQ(TitleHolderText(Ctrl(), c.gate), c.text) << c.gate;
    EXPECT_EQ(npcs.NpcAt(c.gate - 1)->AlternativeFigure, c.figure) << c.gate;
    EXPECT_EQ(TheNpcHooks().gateState(c.gate), c.kind) << c.gate;
    EXPECT_EQ(TheNpcHooks().gateOwnerText(c.gate), c.text) << c.gate;
  }
  // Gate 2 is record 1, and byte 8 is its name length.
  EXPECT_EQ(Ctrl().TitleHolders[1][8], 0) << "no holder, no name";
  // Gates count from 1 to 3; numbers outside give kind 0 and an empty text.
  EXPECT_EQ(TitleHolderKind(Ctrl(), 0), 0);
  EXPECT_EQ(TitleHolderText(Ctrl(), 4), "");

  // Elsewhere the records change but no statue does; a short body overwrites only its bytes; a
  // text longer than its record is cut at the record's end.
  Own().MapId = 1300;
  Bytes longText = HolderRecord("Dee", 1, "");
  // The length byte claims 200 characters where 45 - 30 = 15 remain, and 15 are returned.
  longText[29] = static_cast<char>(200);
  Zone(BodyWriter().U8(67).Body() + longText);
  EXPECT_EQ(TitleHolderKind(Ctrl(), 1), 1);
  EXPECT_EQ(TitleHolderText(Ctrl(), 1).size(), 15u);
  EXPECT_EQ(TitleHolderText(Ctrl(), 3), "Hall C");
  // Gate 1 now has kind 1, which on map 2800 would give 41387; the statue keeps its earlier
  // figure.
  EXPECT_EQ(npcs.NpcAt(0)->AlternativeFigure, 41388);
  EXPECT_THROW(Zone(BodyWriter().U8(67).Body()), RangeError);
}

TEST_F(ResourceZoneMessageTest, OfflinePracticeResults) {
  // Results 1 and 2 each give a notice; 3 is accepted silently.
  for (std::uint8_t result : {1, 2, 3}) Zone(BodyWriter().U8(61).U8(result).Body());
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"离线练功设定成功", "离线练功设定失败"}));
  EXPECT_THROW(Zone(BodyWriter().U8(61).Body()), RangeError);
}

// The confession board's lists: whole records only, confessions in order, cheers the last first,
// each list at its room; the deletion's and cheer's results.
TEST_F(ResourceZoneMessageTest, ConfessionBoardLists) {
  const Bytes a(Tqe_StageCtrl::kConfessionBytes, 'a'), b(Tqe_StageCtrl::kConfessionBytes, 'b');
  Zone(BodyWriter().U8(63).U8(1).Raw(a).Raw(b).Body());
  EXPECT_EQ(Ctrl().ConfessionList, (std::vector<Bytes>{a, b}));
  const Bytes x(Tqe_StageCtrl::kCheerBytes, 'x'), y(Tqe_StageCtrl::kCheerBytes, 'y'), z(Tqe_StageCtrl::kCheerBytes, 'z');
  Zone(BodyWriter().U8(63).U8(2).Raw(x).Raw(y).Raw(z).Body());
  EXPECT_EQ(Ctrl().CheerList, (std::vector<Bytes>{z, y, x}));
  EXPECT_THROW(Zone(BodyWriter().U8(63).U8(2).Raw(x).Raw("cut").Body()), RangeError);
  EXPECT_EQ(Ctrl().CheerList.size(), 3u) << "a cut list changes nothing";
  BodyWriter cheers;
  cheers.U8(63).U8(2);
  // The odd one comes last. Since cheers are stored in reverse, z would stand at the front if it
  // had been taken; finding x there shows that what exceeds the room is dropped from the end of
  // the body.
  for (int k = 0; k < 1001; ++k) cheers.Raw(k == 1000 ? z : x);
  Zone(cheers.Body());
  ASSERT_EQ(Ctrl().CheerList.size(), Tqe_StageCtrl::kCheerRoom);
  EXPECT_EQ(Ctrl().CheerList.front(), x);
  // A list without records empties the stored one.
  Zone(BodyWriter().U8(63).U8(1).Body());
  EXPECT_TRUE(Ctrl().ConfessionList.empty());
  // Five results, three notices: part 3 speaks for 1 and 2, part 4 for 1 only.
  for (auto [part, result] : {std::pair<int, int>{3, 1}, {3, 2}, {3, 3}, {4, 1}, {4, 2}})
    Zone(BodyWriter().U8(63).U8(static_cast<std::uint8_t>(part)).U8(static_cast<std::uint8_t>(result)).Body());
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"删除成功", "删除失败", "加油成功"}));
}

TEST_F(ResourceZoneMessageTest, OwnValuesAndTheFixedAnswer) {
  Zone(BodyWriter().U8(71).U8(1).Body());
  EXPECT_EQ(Role()->BankLocked, 1);
  Zone(BodyWriter().U8(71).U8(0).Body());
  // The byte is stored as it comes, so 5 is kept, but only 1 and 0 produce a notice.
  Zone(BodyWriter().U8(71).U8(5).Body());
  EXPECT_EQ(Role()->BankLocked, 5);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"钱庄已上锁", "钱庄已开锁"}));
  // A value above the signed range must survive unchanged.
  Zone(BodyWriter().U8(65).U32(0xFFFFFFF0u).Body());
  EXPECT_EQ(Role()->ExtraValue, 0xFFFFFFF0u);
  // These two bodies together cause a single send.
  Zone(BodyWriter().U8(74).U16(321).Body());
  Zone(BodyWriter().U8(38).Body());
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  // Sends are hex text, two characters a byte: 15 bytes, of which the last six, from character 18
  // on, are zero.
  EXPECT_EQ(sent[0].size(), 2u * 15);
  EXPECT_EQ(sent[0].substr(0, 4), "3d07");
  EXPECT_EQ(sent[0].substr(18), "000000000000");
}

}  // namespace
}  // namespace xv::test
