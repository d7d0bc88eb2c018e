// The jail through the dispatcher and its list window: prisoner lists (whole records only, an
// empty jail, a negative date), a paid rescue and its outcomes with the refresh, the arrest's
// answer, the own rescue, a prisoner's new look, the flower over a character; the window's
// release times, scrolling and top kept inside a shorter refill.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "core/text_tables_chat.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/festive_bodies.h"
#include "platform/code_page.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_fixtures.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "windows/jail_messages.h"
#include "windows/ny_pure_list_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Feeds raw records with codes 175 and 158 to the stage controller and checks what they change:
// the jail list window, notices, message boxes, the own role and the records sent back. Most tests
// first open the window in a mode with this jail map, then receive a list that fills it. The map
// matters later too, since a rescue and a request for a fresh list both carry it. Prisoners arrive
// as ids, and their names are looked up among the players added beforehand.
constexpr std::int32_t kJailTestMap = 2446;

class JailListTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    screens = std::make_unique<ScreensScope>();
    StageCtrl()->EnterStage(kStageLogin);
    RegisterJailHandlers();
    StageCtrl()->Commute().ClearSendQueues();
  }
  // The port set is emptied because a test may have stored a lambda there that refers to its own
  // locals.
  void TearDown() override {
    ClearRegisteredWindows();
    JailPortSet() = {};
    screens.reset();
    WorldTest::TearDown();
  }
  void Receive(std::uint8_t code, std::string_view body) { StageCtrl()->HandleReceivedRecord(code, body); }
  // Names are stored in GBK as the game holds them, while the tests write them in UTF-8.
  static void Player(std::int32_t id, std::string_view utf8) {
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->Name = fixture::Gbk(utf8);
  }
  // The keeper's service as the registry opens it: mode and jail map, nothing shown yet.
  Tny_PureListForm& OpenedByKeeper(std::uint8_t mode) {
    // The window must exist before it is opened, and PureListForm is dereferenced right after.
    EnsureWindow(RegisteredWindow::JailList);
    OpenWindow(RegisteredWindow::JailList, mode, kJailTestMap);
    return *PureListForm();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const Bytes& n : PureListForm()->Names) out.push_back(platform::GbkToUtf8(n));
    return out;
  }
  std::unique_ptr<ScreensScope> screens;
};

TEST_F(JailListTest, WholeRecordsAreListedAndAPaidRescueSendsTheJailAndThePrisoner) {
  Player(501, "张三");
  Player(502, "李四");
  Tny_PureListForm& list = OpenedByKeeper(0);
  // Two records and one byte of a third.
  Receive(175, fixture::JailList({{501, 0}, {502, 34559}}, "\x07"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"张三", "李四"}));
  EXPECT_EQ(platform::GbkToUtf8(list.Times[0]), " 1月 1日子时0刻");
  // 34559 is the last quarter of a 360-day year: 359 whole days of 96 quarters make 34464, and the
  // 95 left over are 11 double hours of 8 quarters plus 7.
  EXPECT_EQ(platform::GbkToUtf8(list.Times[1]), "12月30日亥时7刻");
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(list.VisibleRows, 2);

  // A press on the second row asks; OK sends 0x8B 2 with the jail's map and the prisoner's id.
  list.MouseLeftDown({}, list.Left + 20, list.Top + 80 + 21 + 3);
  EXPECT_EQ(list.Selected, 1);
  ASSERT_NE(OKCancelForm(), nullptr);
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("是否花费十万银两救出李四"_gbk));
  OKCancelForm()->Answer(true);
  EXPECT_EQ(TakeSent(StageCtrl()->Commute()),
            std::vector<Bytes>{fixture::BodyWriter().U8(0x8B).U8(2).U16(kJailTestMap).U32(502).Body()});
  // The name is kept for the reply, which carries only an id and may concern a player who is no
  // longer in the list.
  EXPECT_EQ(list.RescuedName, Bytes("李四"_gbk));

  // In mode 2 a press selects and asks nothing.
  list.Mode = 2;
  // Rows begin 80 below the window's top and are 21 high, so this hits the first row, where the
  // earlier press added 21 to reach the second.
  list.MouseLeftDown({}, list.Left + 20, list.Top + 80 + 3);
  EXPECT_EQ(list.Selected, 0);
  // The caption still names the second prisoner, which shows that selecting the first raised no
  // new question.
  EXPECT_EQ(OKCancelForm()->Caption, Bytes("是否花费十万银两救出李四"_gbk));
}

TEST_F(JailListTest, AnEmptyJailHidesTheWindowAndANegativeDateEndsTheList) {
  Player(501, "张三");
  Tny_PureListForm& list = OpenedByKeeper(2);
  Receive(175, fixture::JailList({}, Bytes(7, '\0')));
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("目前无任何人在监狱里..."_gbk)});
  const auto& hides = MenuHandler()->HideQueue;
  EXPECT_NE(std::find(hides.begin(), hides.end(), &list), hides.end());
  EXPECT_FALSE(list.Visible);

  // The negative date stops the reading, so 503 is dropped although its own date is valid; 501,
  // read before it, stays in the list.
  Receive(175, fixture::JailList({{501, 96}, {502, -1}, {503, 0}}));
  ASSERT_EQ(list.Entries.size(), 1u);
  EXPECT_EQ(list.Entries[0].PlayerId, 501);
  EXPECT_FALSE(list.Visible);  // the handling ended before the list was shown
}

TEST_F(JailListTest, RescueOutcomesNameThePrisonerAndAskForTheListAgain) {
  Tny_PureListForm& list = OpenedByKeeper(0);
  // Stands in for a name remembered from an earlier rescue. Id 999 is not among the players, so
  // its notices fall back to this one, while 501 is found and named 张三.
  list.RescuedName = Bytes("王五"_gbk);
  Player(501, "张三");
  struct Case {
    std::uint32_t id;
    std::uint8_t result;
    std::string_view note;
  };
  const Case cases[] = {{501, 1, "救人成功_张三已被传送至柏云枢处(游戏记录点)"},
                        {999, 1, "救人成功_王五已被传送至柏云枢处(游戏记录点)"},
                        {501, 2, "银两不足，救人失败！"},
                        {999, 3, "王五不在线上，救人失败！"},
                        {501, 9, ""}};
  for (const Case& c : cases) {
    services.Notes.clear();
    Receive(175, fixture::JailRescueResult(c.id, c.result));
    // The unknown result 9 still produces one notice, with empty text, and asks for the list like
    // the others.
    ASSERT_EQ(services.NoteTexts().size(), 1u) << int{c.result};
    EXPECT_EQ(platform::GbkToUtf8(services.NoteTexts()[0]), c.note);
    EXPECT_EQ(TakeSent(StageCtrl()->Commute()),
              std::vector<Bytes>{fixture::BodyWriter().U8(0x8B).U8(1).U16(kJailTestMap).Body()});
  }
}

TEST_F(JailListTest, ArrestAnswersOwnRescueAndANewLook) {
  int fights = 0;
  // Answer 1 allows the arrest and calls this port once; answer 0 refuses it and must leave the
  // count alone.
  JailPortSet().startFightWithChosen = [&] { ++fights; };
  Receive(175, fixture::JailArrestAnswer(1));
  EXPECT_EQ(fights, 1);
  OwnRole().SetFactionId(5);
  // Faction 5 gets no box for a refusal, while faction 10 below gets one with its sect name.
  Receive(175, fixture::JailArrestAnswer(0));
  EXPECT_TRUE(services.Boxes.empty());
  OwnRole().SetFactionId(10);
  Receive(175, fixture::JailArrestAnswer(0));
  ASSERT_EQ(services.Boxes.size(), 1u);
  EXPECT_EQ(services.Boxes[0], Bytes("该玩家非"_gbk) + Bytes(SectName(10)) + Bytes("公敌"_gbk));

  Player(600, "赵六");
  Receive(175, fixture::JailRescuedBy(600));
  Receive(175, fixture::JailRescuedBy(601));
  // Three boxes in all: the sect refusal from above and the two rescues. Player 601 was never
  // added, so the second rescue text leaves the name out.
  ASSERT_EQ(services.Boxes.size(), 3u);
  EXPECT_EQ(services.Boxes[1], Bytes("你被赵六搭救出来了，好好谢谢他吧。"_gbk));
  EXPECT_EQ(services.Boxes[2], Bytes("你被搭救出来了，好好谢谢他吧。"_gbk));

  // The own character needs an entry in the player list, because the new look is written both to
  // the role and to that entry.
  Player(static_cast<std::int32_t>(kOwnId), "我");
  Receive(175, fixture::JailLookChange(kOwnId, 9, 17));
  EXPECT_EQ(OwnRole().Appearance, 17);
  EXPECT_EQ(OwnRole().Profession, 9);
  ASSERT_NE(Own().Player(), nullptr);
  EXPECT_EQ(Own().Player()->Appearance, 17);
  // Cut bodies end their own handling.
  EXPECT_EQ(StageCtrl()->HandleReceivedRecord(175, Bytes("\x05\x01\x00", 3)), Tqe_StageCtrl::RecordOutcome::Refused);
  EXPECT_EQ(StageCtrl()->HandleReceivedRecord(175, ""), Tqe_StageCtrl::RecordOutcome::Refused);
  Receive(175, "\x06");  // an unknown sub-code is ignored
}

TEST_F(JailListTest, OnlyFlowerItemsShowTheirPictureOverTheCharacter) {
  Receive(158, fixture::FlowerEffect(40001, kOwnId));
  EXPECT_EQ(Own().AuraShown, 0);
  Receive(158, fixture::FlowerEffect(58510, kOwnId));
  EXPECT_EQ(Own().AuraShown, 1);
  EXPECT_EQ(Own().AuraLength, 45000u);
  // No character has this id, so the record has to pass without anything to draw on.
  Receive(158, fixture::FlowerEffect(40304, 12345));  // nobody on the map
}

TEST_F(JailListTest, ScrollingElevenEntriesAndATopKeptInsideAShorterRefill) {
  Tny_PureListForm& list = OpenedByKeeper(2);
  std::vector<std::pair<std::uint32_t, std::int32_t>> eleven;
  // Eleven entries are one more than the window shows at once, so the top can only be 0 or 1.
  for (std::uint32_t i = 0; i < 11; ++i) eleven.emplace_back(700 + i, 0);
  Receive(175, fixture::JailList(eleven));
  EXPECT_EQ(list.Thumb->Top, Tny_PureListForm::kThumbMin);
  list.ScrollDown();
  EXPECT_EQ(list.TopIndex, 1);
  // With a single step available, one scroll takes the thumb from one end of its track to the
  // other.
  EXPECT_EQ(list.Thumb->Top, Tny_PureListForm::kThumbMax);
  list.ScrollDown();
  EXPECT_EQ(list.TopIndex, 1);
  // The second call finds the top already at 0 and must not go below it.
  list.ScrollUp();
  list.ScrollUp();
  EXPECT_EQ(list.TopIndex, 0);
  list.ScrollDown();
  // The top stands at 1 when two entries arrive; kept there it would hide the first, so the refill
  // pulls it back to 0.
  Receive(175, fixture::JailList({{1, 0}, {2, 0}}));
  EXPECT_EQ(list.TopIndex, 0);
  EXPECT_EQ(list.VisibleRows, 2);
  list.ScrollDown();
  EXPECT_EQ(list.TopIndex, 0);
}

}  // namespace
}  // namespace xv::test
