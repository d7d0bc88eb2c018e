// The quiz and clan battle windows: the answer byte and the hidden question window, the score
// query's lines, the exchange count's limits, the match choice and its list, the camp window's
// opener and joiner requests, the champion pages and the purchase.
#include <algorithm>
#include <string>
#include <vector>

#include "event_window_world.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/event_windows/quiz_windows.h"
#include "features/event_windows/role_play_choice.h"
#include "features/event_windows/zone_services.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

constexpr std::uint32_t kOwn = test::kEventWindowsOwnId;

// Fixture that registers the quiz, clan battle and role choice windows and fills their ports. Most
// tests then enter through a port, or through the registry, and work the window by presses at
// offsets from its corner. Ports return pointers to the data a window shows, so tests write there
// after the window has been made.
class EventWindowsTest : public test::EventWindowWorld {
 protected:
  EventWindowsTest() {
    RegisterQuizWindows();
    RegisterClanBattleWindows();
    RegisterRolePlayChoice();
    FillQuizPorts();
    FillClanBattlePorts();
  }
  ~EventWindowsTest() override {
    // The port sets are global and would otherwise keep their functions beyond this test.
    QuizPortSet() = {};
    ClanBattlePortSet() = {};
  }
  // A camp window as sub-code 32 (opener) or 33 (joiner) makes it.
  static Trov_FamousFight& Camp(bool opener) {
    // The window is made first and its table filled afterwards through the returned pointer. Match
    // 3 is the 03 that the camp requests below carry, and a player is the opener exactly when
    // OpenerId is the own id.
    FamousCampTable& table = *ClanBattlePortSet().createCampWindow();
    table.Match = 3;
    if (opener) table.OpenerId = static_cast<std::int32_t>(kOwn);
    return *FamousFightWindow();
  }
};

TEST_F(EventWindowsTest, QuestionWindowSendsThePickAndHidesForTheNextQuestion) {
  QuizQuestionTexts* texts = QuizPortSet().showQuestionWindow();
  ASSERT_NE(texts, nullptr);
  Trov_StitchQA& window = *QuizQuestionWindow();
  // A plain form given the third style serves as the pattern to compare the borders with.
  Tqe_Form styled;
  styled.LoadBorderStyle3();
  EXPECT_EQ(window.BorderPictures, styled.BorderPictures) << "the third border style";
  window.Answer();
  // Without a pick the answer byte is 0x0B; a pick goes out as its index plus one.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x09\x0B", 3)}) << "no pick yet";
  EXPECT_FALSE(window.Visible);
  EXPECT_NE(QuizQuestionWindow(), nullptr) << "hidden, not closed";

  QuizPortSet().showQuestionWindow();
  EXPECT_TRUE(window.Visible);
  // The boxes start 150 pixels down and are 35 apart, so this is the second box, index 1. The
  // press after it misses the boxes and must not undo the pick.
  window.MouseLeftDown({}, window.Left + 40, window.Top + 150 + 35 + 5);  // answer 2's box
  window.MouseLeftDown({}, window.Left + 20, window.Top + 150);           // outside every box
  window.Answer();
  QuizPortSet().showQuestionWindow();
  EXPECT_EQ(window.Selected, 1) << "the last pick stays marked";
  // No new pick was made for this question, so the marked one is sent again, which gives the two
  // equal requests.
  window.Answer();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x09\x02", 3), Bytes("\x31\x09\x02", 3)}));

  // The pointer from the first call still reaches the window's texts, because hiding kept the
  // window alive.
  texts->Finished = true;
  window.Answer();
  EXPECT_EQ(QuizQuestionWindow(), nullptr) << "OK after the totals closes";
  EXPECT_TRUE(Sent().empty());

  QuizPortSet().showQuestionWindow();
  Role()->EventMapFlag = 1;
  // The finished window was closed, so this is a new one. Leaving sends its request, clears the
  // role's event map flag and writes a note, in contrast to closing after the totals.
  QuizQuestionWindow()->Quit();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x20", 2)});
  EXPECT_EQ(Role()->EventMapFlag, 0);
  EXPECT_EQ(QuizQuestionWindow(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"结束「智力大挑战活动」"});
}

TEST_F(EventWindowsTest, ScoreQueryAsksOnceShowsTheScoreAndOpensOneExchange) {
  EnsureWindow(RegisteredWindow::QuizScore);
  OpenWindow(RegisteredWindow::QuizScore);
  // Creating and opening together send one request, not two.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x0A", 2)});
  Trov_Inquire_QA& query = *QuizScoreWindow();
  *QuizPortSet().scoreWindow() = {12, 350};
  const auto line = [&query](std::int32_t i) { query.MouseLeftDown({}, query.Left + 24, query.Top + 45 + 25 * i + 5); };

  // An exchange window is already open before the second line is pressed; the press must neither
  // replace it nor close the query.
  EnsureWindow(RegisteredWindow::QuizExchange);
  line(1);
  EXPECT_EQ(QuizScoreWindow(), &query) << "line 2 with an exchange open does nothing";
  QuizExchangeWindow()->Close();
  line(0);
  EXPECT_EQ(query.ScoreShown, 1);
  line(1);
  EXPECT_EQ(QuizExchangeWindow(), nullptr) << "clicks once the score shows do nothing";
  // Reset by hand, because a shown score locks the lines and the second one is still to be tested.
  query.ScoreShown = 0;
  line(1);
  EXPECT_EQ(QuizScoreWindow(), nullptr);
  ASSERT_NE(QuizExchangeWindow(), nullptr);
  // The 350 comes from the second value written through scoreWindow(), handed on when the exchange
  // opens.
  EXPECT_EQ(QuizExchangeWindow()->Points, 350);
}

TEST_F(EventWindowsTest, ExchangeCountStaysWithinThePointsAndDigits) {
  Trov_QA_Exchange& ex = static_cast<Trov_QA_Exchange&>(*EnsureWindow(RegisteredWindow::QuizExchange));
  ex.SetScore(350);
  ex.Confirm();
  EXPECT_EQ(Notes(), std::vector<std::string>{"未选择需兑换的数量！"});
  ex.MouseLeftDown({}, ex.Left + 30 + 75 + 5, ex.Top + 40 + 4);  // tier 1's box: 300 points
  EXPECT_EQ(ex.Tier, 1);
  // Three presses of the upper arrow: a count of 2 would cost 600 points, so it stops at 1. The
  // arrows are pressed at screen coordinates, the tier box at an offset from the window.
  for (int press = 0; press < 3; ++press) ex.MouseLeftDown({}, 325, 425);
  EXPECT_EQ(ex.Count, 1) << "350 points buy one of 300 and no more";
  ex.MouseLeftDown({}, 325, 437);
  EXPECT_EQ(ex.Count, 0);
  ex.MouseLeftDown({}, 325, 437);
  EXPECT_EQ(ex.CountEditor->Text, "0") << "not below 0";

  // Text that is no number settles to 0, in the count and in the editor alike.
  ex.CountEditor->SetText("1a");
  ex.SettleCount();
  EXPECT_EQ(ex.Count, 0);
  EXPECT_EQ(ex.CountEditor->Text, "0");
  ex.CountEditor->SetText("1");
  // The count is typed but not settled, so Confirm has to take it from the editor. The request
  // holds the price 300 as 2C 01 and the count 1 as 01 00.
  ex.Confirm();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x0B\x2C\x01\x01\x00", 6)});
  EXPECT_EQ(QuizExchangeWindow(), nullptr);
}

// The small pop-ups of two lines draw the top of "ash002" and then only its last ten rows.
TEST_F(EventWindowsTest, SmallPopUpsEndOnTheLastTenRowsOfTheirPicture) {
  // The seeded pixels are 1000 + x + 64 * row, so a colour tells which row was copied. They stay
  // above 0, which can therefore stand for "not drawn".
  UseMenuPictures({{"ash002", test::SeededMenuPicture(254, 240, 1000)}});
  RegisterZoneWindows();
  ClanBattlePortSet().openMatchChoice(FamousMatchTable{});
  for (const RegisteredWindow kind : {RegisteredWindow::ProfessionPath, RegisteredWindow::QuizScore}) EnsureWindow(kind);
  const std::vector<Tqe_GrBasic*> pops = {WindowInstance(RegisteredWindow::ProfessionPath),
                                          WindowInstance(RegisteredWindow::QuizScore), FamousMatchChoice()};
  for (Tqe_GrBasic* pop : pops) {
    ASSERT_NE(pop, nullptr);
    // The canvas is cleared for each pop-up so that pixels of the one before cannot pass for its
    // own.
    std::fill_n(scope.canvas().Pixels(), 800 * 600, std::uint16_t{0});
    pop->Paint();
    const auto at = [this, pop](std::int32_t x, std::int32_t y) {
      return scope.canvas().Pixels()[static_cast<std::size_t>((pop->Top + y) * 800 + pop->Left + x)];
    };
    const auto seeded = [](std::int32_t x, std::int32_t row) { return static_cast<std::uint16_t>(1000 + x + 64 * row); };
    EXPECT_EQ(at(5, 99), seeded(5, 99)) << "the top cut ends at row 99";
    // The picture has 240 rows, so its last ten begin at row 230 and are drawn directly under the
    // first hundred, which makes 110 rows in all.
    EXPECT_EQ(at(5, 100), seeded(5, 230));
    EXPECT_EQ(at(5, 109), seeded(5, 239));
    EXPECT_EQ(at(5, 110), 0) << "nothing below the last ten rows";
  }
}

TEST_F(EventWindowsTest, MatchChoiceOpensJoinsAndRefusesAStartedMatch) {
  FamousMatchTable matches{};
  // Index 1 is match 2, opened and waiting, and index 2 is match 3, already begun. Index 0 stays
  // empty, so match 1, the one selected at first, has no opener to join.
  matches[1] = {500, "Kai", 3, 0};
  matches[2] = {501, "Lee", 9, 1};
  ClanBattlePortSet().openMatchChoice(matches);
  Trov_SelFamousFight_Num& choice = *FamousMatchChoice();
  EXPECT_TRUE(ClanBattlePortSet().matchChoiceExists());
  const auto line = [&choice](std::int32_t i) { choice.MouseLeftDown({}, choice.Left + 20, choice.Top + 40 + 18 * i + 4); };
  line(1);
  EXPECT_EQ(Notes(), std::vector<std::string>{"尚未有人开启名门之战！"});

  choice.OpenMatchList();
  Trov_RankPop& list = *FamousMatchList();
  // Numbers below ten get a leading blank so that they line up with the two-digit ones.
  EXPECT_EQ(Trov_RankPop::Label(9), " 9");
  EXPECT_EQ(Trov_RankPop::Label(10), "10");
  // Rows are 20 pixels apart and start 4 below the top. A match that has begun leaves both the
  // selection and the list as they were.
  list.MouseLeftDown({}, list.Left + 15, list.Top + 4 + 20 * 2 + 3);  // match 3 has begun
  EXPECT_EQ(Notes(), std::vector<std::string>{"该场次已开战"});
  EXPECT_EQ(choice.Selected, 1);
  list.MouseLeftDown({}, list.Left + 15, list.Top + 4 + 20 + 3);
  EXPECT_EQ(choice.Selected, 2);
  EXPECT_EQ(FamousMatchList(), nullptr);

  line(1);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x17\x02", 3)});
  EXPECT_EQ(FamousMatchChoice(), nullptr);
  ClanBattlePortSet().openMatchChoice(matches);
  FamousMatchChoice()->OpenMatchList();
  line(0);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x16", 2)});
  EXPECT_EQ(FamousMatchList(), nullptr) << "the list closes with the choice";
}

TEST_F(EventWindowsTest, CampWindowRequestsOfOpenerAndJoiner) {
  Trov_FamousFight& joiner = Camp(false);
  joiner.Leave();
  EXPECT_TRUE(Sent().empty()) << "a joiner without a camp leaves silently";
  EXPECT_EQ(FamousFightWindow(), nullptr);

  Trov_FamousFight& member = Camp(false);
  member.PickField(2);
  // Choosing the field and starting belong to the opener, so these two calls send nothing for a
  // member. Button index 1 then picks camp 2, which is the last byte of the join request.
  member.Start();
  member.CampButtons[1]->OnClick();
  member.Join();
  member.Leave();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x18\x03\x02", 4), Bytes("\x31\x19\x03", 3)}));

  Trov_FamousFight& opener = Camp(true);
  // The opener's camp and the hidden join button are checked after a paint.
  opener.Paint();
  EXPECT_EQ(opener.Camp, 1) << "the opener is camp 1";
  EXPECT_FALSE(opener.JoinButton->Visible);
  opener.Start();
  EXPECT_EQ(Notes(), std::vector<std::string>{"其他阵营人数不足"});
  opener.PickField(1);
  EXPECT_TRUE(Sent().empty()) << "the field already chosen";
  opener.PickField(2);
  // Somebody in camp 3 provides the other side that the refused start lacked.
  opener.Table.Seat(3, 900);
  opener.Start();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x1A\x03\xD7\x06", 5), Bytes("\x31\x1B\x03\x02", 4)}));
  EXPECT_EQ(FamousFightWindow(), nullptr);

  Camp(true);
  ClanBattlePortSet().leaveCampWindow();
  // Starting and leaving as the opener share one request: the last byte is 2 for a start and 1 for
  // leaving.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x1B\x03\x01", 4)});
}

TEST_F(EventWindowsTest, CampCountdownAndOwnJoin) {
  // The pictures have to be there before the window is made, since its heading is compared with
  // the loaded one.
  UseMenuPictures({{"Famous1", test::SeededMenuPicture(8, 8, 10)}, {"Famous1s", test::SeededMenuPicture(8, 8, 20)}});
  Trov_FamousFight& camp = Camp(false);
  EXPECT_EQ(camp.Headings[0], MenuPicture("Famous1s")) << "the lettered heading of simplified mode";
  camp.Table.Countdown = 61;
  camp.Table.CountdownTick = FrameClock;
  FrameClock += 1001;
  camp.Paint();
  EXPECT_EQ(camp.Table.Countdown, 60);
  // The clock has not moved since the last paint, so a second paint must not take off another
  // second.
  camp.Paint();
  EXPECT_EQ(camp.Table.Countdown, 60) << "one second per second";
  // Once the own camp is settled, buttons are put out of use by hiding them or by setting their
  // width to 0.
  ClanBattlePortSet().ownCampTaken(2);
  EXPECT_FALSE(camp.CampButtons[0]->Visible);
  EXPECT_EQ(camp.CampButtons[2]->Width, 0);
  EXPECT_EQ(camp.JoinButton->Width, 0);
}

TEST_F(EventWindowsTest, ChampionPagesWrapAndHireNeedsSpoils) {
  auto& hire = static_cast<Trov_FamousSelNpc&>(*EnsureWindow(RegisteredWindow::FamousSelectNpc));
  hire.MouseLeftDown({}, 650, 150);
  EXPECT_EQ(hire.Page, 3) << "back from page 1";
  EXPECT_EQ(hire.RowsOfPage(), 2);
  const std::int32_t n = static_cast<std::int32_t>(hire.RoleName(20).size());
  // Rows count from 1 at 25 pixels each, and the names take 16 pixels a byte; the press is at the
  // far end of the name. With nine rows to a page, row 2 of page 3 is 2 * 9 + 2 = 20.
  hire.MouseLeftDown({}, hire.Left + 80 + 16 * n, hire.Top + 80 + 25 * 2 + 8);
  EXPECT_EQ(hire.Chosen, 20);
  hire.MouseLeftDown({}, hire.Left + 80, hire.Top + 80 + 25 * 3 + 8);
  EXPECT_EQ(hire.Chosen, 20) << "page 3 has no third row";
  hire.MouseLeftDown({}, 650, 390);
  EXPECT_EQ(hire.Page, 1);

  Role()->SpoilsMoney = 149;
  hire.Hire();
  EXPECT_EQ(Notes(), std::vector<std::string>{"战利金金额不足"});
  // The price is 150: one less is refused with a note, the exact sum is enough. The choice made on
  // page 3 still holds although page 1 is showing.
  Role()->SpoilsMoney = 150;
  hire.Hire();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x1C\x02\xA3\xE2", 5)});  // 57999 + 20
  EXPECT_EQ(WindowInstance(RegisteredWindow::FamousSelectNpc), nullptr);
}

TEST_F(EventWindowsTest, PurchaseNeedsAChosenItemAndItsPrice) {
  auto& shop = static_cast<Trov_Famous_BuyItem&>(*EnsureWindow(RegisteredWindow::FamousBuyItem));
  Role()->SpoilsMoney = 1000;
  shop.Buy();
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(WindowInstance(RegisteredWindow::FamousBuyItem), nullptr) << "no item chosen: nothing";
  // Set directly in place of a press on the list. The item costs 300, tried with one less and with
  // the exact sum.
  shop.Chosen = 6;
  Role()->SpoilsMoney = 299;
  shop.Buy();
  EXPECT_EQ(Notes(), std::vector<std::string>{"战利金金额不足"});
  Role()->SpoilsMoney = 300;
  shop.Buy();
  // The third byte, 3, sets a purchase apart from a hire, which sends 2 in that place. 2A 6E is
  // 0x6E2A, or 28202.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\x1C\x03\x2A\x6E", 5)});  // 28202
}

TEST_F(EventWindowsTest, RolePlayChoiceByModeAndPage) {
  // Opens the window with a team and a mode and returns it. The reference ends with the window,
  // which Confirm and Close do away with.
  const auto open = [](std::int32_t team, std::int32_t mode) -> TEminentFight_SelectNpc& {
    EnsureWindow(RegisteredWindow::EminentSelectNpc);
    OpenWindow(RegisteredWindow::EminentSelectNpc, team, mode);
    return static_cast<TEminentFight_SelectNpc&>(*WindowInstance(RegisteredWindow::EminentSelectNpc));
  };
  open(2, 0).Confirm();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x1A\x01\x02\x01", 5)}) << "OK without a click: role 1";
  ASSERT_EQ(Notes().size(), 1u);
  EXPECT_EQ(WindowInstance(RegisteredWindow::EminentSelectNpc), nullptr);

  TEminentFight_SelectNpc& team = open(1, 0);
  team.MouseLeftDown({}, 650, 390);
  team.MouseLeftDown({}, 650, 390);
  EXPECT_EQ(team.Page, 3);
  EXPECT_EQ(team.RowsOfPage(), 3);
  team.MouseLeftDown({}, team.Left + 82, team.Top + 80 + 25 * 3 + 8);
  // Third row of page 3 with nine roles to a page: 2 * 9 + 3 = 21.
  EXPECT_EQ(team.Chosen, 21);
  team.MouseLeftDown({}, 650, 390);
  EXPECT_EQ(team.Page, 1) << "page 3 wraps to 1";
  team.MouseLeftDown({}, 650, 150);
  EXPECT_EQ(team.Page, 3) << "and back";
  team.Close();

  TEminentFight_SelectNpc& single = open(2, 1);
  // In this mode the list begins at role 22, which is chosen beforehand, so the second row is 23.
  EXPECT_EQ(single.Chosen, 22);
  single.MouseLeftDown({}, single.Left + 82, single.Top + 80 + 25 * 2 + 8);
  EXPECT_EQ(single.Chosen, 23);
  single.Confirm();
  // Role 23 goes out as 0x2A, or 42, so in this mode the sent number differs from the one in
  // Chosen.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x1A\x2A\x01\x02", 5)});
  const std::vector<std::string> notes = Notes();
  ASSERT_EQ(notes.size(), 1u);
  // rfind with position 0 tests for a beginning; the role's name after it is left open.
  EXPECT_EQ(notes[0].rfind("您扮演 ", 0), 0u);
}

}  // namespace
}  // namespace xv
