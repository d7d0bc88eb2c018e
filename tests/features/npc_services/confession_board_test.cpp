// The confession board's menu, lists, letter and questions over the tables the server filled.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/npc_services/confession_board.h"
#include "features/npc_services/npc_services.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/confession_records.h"
#include "platform/cursor.h"
#include "screens/ods_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using test::FromHex;

// Runs the confession board against a real stage and role, with the tables filled by hand instead
// of by a server. The tests enter through the menu choice, the list's row callbacks or the
// question's answer, then compare the notices caught by the note port with the messages queued on
// the stage. Reading those messages empties the queue, so each check sees only what was sent since
// the last one.
class ConfessionBoardTest : public ::testing::Test {
 protected:
  ConfessionBoardTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    stage = &CreateStageCtrl({});
    stage->EnterStage(kStageLogin);
    stage->OwnId = kOwnId;
    if (Role() == nullptr) CreateRole();
    test::DefineItems({{37280, 20}, {64588, 20}, {64589, 20}});
    NpcServicePortSet().note = [this](std::string_view text, std::uint8_t) { notes.emplace_back(text); };
    list = OdsForm();
  }
  ~ConfessionBoardTest() override {
    if (list != nullptr) list->CloseList();
    // The note port captures this fixture, so it is cleared before the notes vector goes away.
    NpcServicePortSet() = {};
    DestroyRole();
    DestroyStageCtrl();
    test::DefineItems({});
  }
  std::vector<Bytes> Sent() { return test::TakeSent(stage->Commute()); }
  // A failed ASSERT here leaves only this helper; the calling test runs on without the item.
  void Give(std::uint16_t id) { ASSERT_TRUE(Role()->AddItem({id, 0, 0}, ItemState::Ready)); }
  // The table-driven tests reuse one role, so an item given for one case must not reach the next.
  void DropBoardItems() {
    for (std::uint16_t id : {37280, 64588, 64589}) Role()->RemoveItemsByIdState(id, ItemState::Ready, 10);
  }
  void Answer(bool ok) { OdsOKCancelForm()->Answer(ok); }

  static constexpr std::uint32_t kOwnId = 1000;
  // As a member, the scope exists before the constructor body runs and outlives the destructor
  // body, so it spans the whole life of the dialogs and the stage.
  test::ToolkitScope scope;
  Tqe_StageCtrl* stage = nullptr;
  TOds_Form* list = nullptr;
  std::vector<Bytes> notes;
};

// The leading 12 is the number that the ranking row shows in its last column.
fixture::Confession Letter(std::string content, std::string reply = {}) {
  return {12, 1, "amy", content, "bob", reply, Bytes("情人节告白信"_gbk)};
}

TEST(ConfessionLetter, TextsAreCutInto25BytePiecesAndNeverSplitADoubleByteCharacter) {
  const std::string sixty(60, 'a');
  EXPECT_EQ(CutLetterText(sixty), (std::vector<Bytes>{Bytes(25, 'a'), Bytes(25, 'a'), Bytes(10, 'a')}));
  // The two-byte character takes bytes 25 and 26, so the first piece grows to 26 bytes and "bc"
  // starts the next: 25 is where a cut is due, not a hard maximum.
  const Bytes pair = Bytes(24, 'a') + Bytes("爱"_gbk) + "bc";
  EXPECT_EQ(CutLetterText(pair), (std::vector<Bytes>{Bytes(24, 'a') + Bytes("爱"_gbk), Bytes("bc")}));
  // A lead byte that ends the text stays whole rather than reading past it.
  EXPECT_EQ(CutLetterText(Bytes(24, 'a') + "\xB0"), std::vector<Bytes>{Bytes(24, 'a') + "\xB0"});
  EXPECT_TRUE(CutLetterText("").empty());
}

TEST(ConfessionLetter, TheLetterNamesBothSidesAndAddsTheReplyOnlyWhenThereIsOne) {
  const Bytes lone = fixture::ConfessionRecord(Letter("hi"));
  const std::vector<Bytes> lines = ConfessionLetterLines(lone);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], Bytes("告白者：amy"_gbk));
  EXPECT_EQ(lines[2], Bytes("对象 ： bob"_gbk));
  EXPECT_EQ(lines[3], Bytes("标题：情人节告白信"_gbk));
  EXPECT_EQ(lines[4], Bytes("内容：hi"_gbk));
  EXPECT_EQ(lines.back(), "") << "no reply heading";
  // The 30-byte reply adds a heading and two pieces of 25 and 5 bytes to the six lines of a lone
  // letter, which makes nine.
  const std::vector<Bytes> answered = ConfessionLetterLines(fixture::ConfessionRecord(Letter("hi", std::string(30, 'r'))));
  ASSERT_EQ(answered.size(), 9u);
  EXPECT_EQ(answered[6], Bytes("bob 的回覆："_gbk));
  EXPECT_EQ(answered[7], Bytes(25, 'r'));
}

TEST_F(ConfessionBoardTest, TheRankingListsTheConfessionsUntilTheFirstAbsentOneAndHoverShowsTheLetter) {
  ASSERT_NE(list, nullptr);
  ConfessionMenuChosen(1);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("目前没有任何告白"_gbk)});
  fixture::Confession gone = Letter("x");
  // An absent record ends the list rather than being skipped: of the four records two become rows,
  // and "after" is not shown although it is present.
  gone.present = 0;
  for (const auto& c : {Letter("first"), Letter("second"), gone, Letter("after")})
    stage->ConfessionList.push_back(fixture::ConfessionRecord(c));
  ConfessionMenuChosen(1);
  ASSERT_TRUE(list->Shown);
  EXPECT_EQ(list->Header1, Bytes("告白排行榜"_gbk));
  ASSERT_EQ(list->Rows.size(), 2u);
  EXPECT_EQ(list->Rows[0].text, "amy         bob        12");
  // Both menu choices asked the server for the ranking, the one that found the table empty
  // included.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("31AA01"), FromHex("31AA01")}));
  TValentNotePop& pop = *list->NotePop;
  // Hovering counts rows from 0, so 1 is the second letter, while OnRowChosen counts from 1.
  list->OnRowHover(1);
  EXPECT_TRUE(pop.Visible);
  EXPECT_EQ(pop.Lines[4], Bytes("内容："_gbk) + "second");
  EXPECT_EQ(pop.ItemCount, 6);
  EXPECT_EQ(pop.Left, 460);
  list->OnRowHover(100);
  EXPECT_FALSE(pop.Visible);
}

TEST_F(ConfessionBoardTest, PostingChecksTheRoomTheOwnEarlierConfessionAndTheConditions) {
  struct Case {
    std::size_t cheers;
    bool ownCheer, item, used;
    std::uint32_t money;
    const char* notice;  // none: the editor opens
  };
  // Each refused row breaks a single condition, so the order of the checks is not pinned. The
  // limits are exact: 998 cheers leave room and 999 do not; 99,999 money is one short and 100,000
  // is enough.
  const Case cases[] = {
      {999, false, true, false, 100000, "『告白名额已满，请等待有空的名额，再告白。』"},
      {998, true, true, false, 100000, "您已经告白过了"},
      {1, false, false, false, 100000, "您的条件不符合，请参考月老的刊登告白教学。"},
      {1, false, true, true, 100000, "您的条件不符合，请参考月老的刊登告白教学。"},
      {1, false, true, false, 99999, "您的条件不符合，请参考月老的刊登告白教学。"},
      {1, false, true, false, 100000, nullptr},
  };
  for (const Case& c : cases) {
    stage->CheerList.assign(c.cheers, fixture::CheerRecord({7, "amy", "bob", 1}));
    // The own record sits last, so a search that stops early would miss it. Replacing back() needs
    // a list that is not empty, so a case with ownCheer must have at least one cheer.
    if (c.ownCheer) stage->CheerList.back() = fixture::CheerRecord({static_cast<std::int32_t>(kOwnId), "me", "bob", 1});
    DropBoardItems();
    if (c.item) Give(37280);
    if (c.used) Give(64588);
    Role()->Money = c.money;
    notes.clear();
    ConfessionMenuChosen(2);
    if (c.notice != nullptr) {
      EXPECT_EQ(notes, std::vector<Bytes>{fixture::Gbk(c.notice)}) << c.cheers << c.item << c.used << c.money;
    } else {
      EXPECT_TRUE(notes.empty());
    }
  }
  // Checked once for all six cases: neither a refusal nor opening the editor sends a message.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ConfessionBoardTest, CheeringAsksWithTheConfessionIdAndSendsItWhenTheFeeIsThere) {
  ConfessionMenuChosen(3);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("目前没有任何告白"_gbk)});
  stage->CheerList = {fixture::CheerRecord({0x01020304, "amy", "bob", 300}), fixture::CheerRecord({9, "", "bob", 1})};
  ConfessionMenuChosen(3);
  ASSERT_EQ(list->Rows.size(), 2u);
  EXPECT_EQ(list->Rows[0].text, "amy         bob        300");
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("31AA03"), FromHex("31AA03")}));
  list->OnRowChosen(2);  // no confessor's name: nothing asked
  EXPECT_TRUE(list->Shown);
  list->OnRowChosen(1);
  EXPECT_FALSE(list->Shown);
  // The question's tag carries the confession id, not the row number, and that id is what
  // ConfirmCheer takes below.
  EXPECT_EQ(OdsOKCancelForm()->Tag(), 0x01020304);
  // Without the day's cheer item, then short of the fee, then with exactly 10,000.
  struct Case {
    bool item;
    std::uint32_t money;
    std::vector<Bytes> sent;
    const char* notice;
  };
  // The id follows 31AA05 with its low byte first, so 0x01020304 goes out as 04030201.
  const Case cases[] = {{false, 10000, {}, "您今日已经加油过了。"},
                        {true, 9999, {}, "身上金钱不足"},
                        {true, 10000, {FromHex("31AA0504030201")}, nullptr}};
  for (const Case& c : cases) {
    DropBoardItems();
    if (c.item) Give(64589);
    Role()->Money = c.money;
    notes.clear();
    ConfirmCheer(true, 0x01020304);
    EXPECT_EQ(Sent(), c.sent) << c.money;
    EXPECT_EQ(notes, c.notice ? std::vector<Bytes>{fixture::Gbk(c.notice)} : std::vector<Bytes>{}) << c.money;
  }
  ConfirmCheer(false, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ConfessionBoardTest, DeletingAsksAndSendsOnlyWithTheFee) {
  ConfessionMenuChosen(4);
  // The money is set after the question is asked, because the fee is weighed when the answer
  // comes; the question itself opens even at 9999.
  Role()->Money = 9999;
  Answer(true);
  EXPECT_EQ(notes, std::vector<Bytes>{Bytes("身上金钱不足。"_gbk)});
  ConfessionMenuChosen(4);
  Role()->Money = 10000;
  Answer(false);
  EXPECT_TRUE(Sent().empty());
  ConfessionMenuChosen(4);
  Answer(true);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("31AA04")});
}

TEST_F(ConfessionBoardTest, AReplyIsKnownOnlyForAnsweredConfessionsBetweenTheTwo) {
  // The unanswered record for the same pair comes first, so the lookup must go on past it to find
  // the reply. Direction counts too: bob to amy is another pair.
  stage->ConfessionList = {fixture::ConfessionRecord(Letter("a")), fixture::ConfessionRecord(Letter("b", "yes"))};
  EXPECT_TRUE(ConfessionAnswered("amy", "bob"));
  EXPECT_FALSE(ConfessionAnswered("bob", "amy"));
  stage->ConfessionList.pop_back();
  EXPECT_FALSE(ConfessionAnswered("amy", "bob"));
  ClearConfessionBoard();
  EXPECT_TRUE(stage->ConfessionList.empty());
}

}  // namespace
}  // namespace xv
