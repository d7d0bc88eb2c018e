// The pet shark's windows: training and the game by hunger and tiredness, the shark items and
// their replies, and the attribute window's free points and the two pills' bounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/minigames/orb_game_kit.h"
#include "features/pet_shark/orb_shark_menu.h"
#include "fixture_writers/horse_shark_bodies.h"
#include "messages/family_test_support.h"
#include "messages/pet_shark_record.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/orb_widgets.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv::test {
namespace {

// Runs the shark's windows on a record built by the fixture, with hunger, counters and attributes
// chosen per test.
class SharkMenuTest : public FamilyTest {
 protected:
  // A fed shark is loaded before any window opens, so tests that do not care about hunger are not
  // refused. The queues are emptied last.
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterSharkWindows();
    Shark({});
    Ctrl().Commute().ClearSendQueues();
  }
  // The point window is freed first, apart from the registered ones. The shark record is shared
  // state and is cleared so that the next test does not inherit it.
  void TearDown() override {
    FreeSharkPointWindow();
    ClearRegisteredWindows();
    ResetSharkMessagePorts();
    PetShark().Clear();
    DestroyUiSystem();
    FamilyTest::TearDown();
  }
  // The shark record with these attributes and the rest of the fields given.
  void Shark(fixture::SharkRecordFields f) {
    // Satiety 0 stands for a field left unset and becomes 50, well above the 10 needed. A test
    // therefore cannot load a shark with satiety 0 through this helper.
    if (f.satiety == 0) f.satiety = 50;
    PetShark().Read(fixture::SharkRecord(f));
  }
  TOrb_SharkMenu& Menu() {
    EnsureWindow(RegisteredWindow::SharkMenu);
    OpenWindow(RegisteredWindow::SharkMenu);
    return *SharkMenu();
  }
  // Copies the requests before clearing the queues, so each call returns what was sent since the
  // one before.
  std::vector<std::string> Requests() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }
  ToolkitScope toolkit;
};

// Checks both sides of each limit: satiety 10 is enough and 9 is not, and a count of 10 trainings
// or 10 games today is refused.
TEST_F(SharkMenuTest, TrainingAndTheGameNeedASatedRestedShark) {
  struct Case {
    std::uint8_t satiety, trainings, games;
    bool training;
    const char* sent;  // "" none
    const char* note;  // "" none
  };
  for (const Case c : {Case{10, 0, 0, true, "9f09", ""}, Case{9, 0, 0, true, "", "鲨鱼肚子饿了，无法进行！"},
                       Case{10, 0, 0, false, "9f0d", ""}, Case{9, 0, 0, false, "", "鲨鱼肚子饿了，无法进行！"},
                       Case{50, 10, 0, true, "", "鲨鱼今天已经很累了，不适宜再训练！"},
                       Case{50, 0, 10, false, "", "鲨鱼今天已经很累了，不适宜再玩游戏！"}}) {
    SCOPED_TRACE(std::to_string(c.satiety) + (c.training ? " training" : " game"));
    // Notes pile up across the cases, and each case compares the whole list.
    services.Notes.clear();
    Shark({.satiety = c.satiety, .trainingsToday = c.trainings, .gamesToday = c.games});
    // Reopened for each case, because an accepted request closes the window.
    TOrb_SharkMenu& menu = Menu();
    c.training ? menu.Train() : menu.PlayGame();
    // The request goes before the game starts (which tells the server of its own).
    const std::vector<std::string> sent = Requests();
    // Compares the first request, as the game that starts may add its own behind it.
    EXPECT_EQ(sent.empty() ? "" : sent.front(), c.sent);
    EXPECT_EQ(Notes(), c.note[0] ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    // The window stays up after a refusal and closes once a request has gone out.
    EXPECT_EQ(menu.Visible, c.sent[0] == 0);
  }
}

// Follows one item through use, refusal, a second use and acceptance, in the bag and in the
// window's list.
TEST_F(SharkMenuTest, SharkItemsAreReservedUntilTheReply) {
  NameItem(54101, 40, "鲨鱼饲料");
  ItemTable[40].kind = 20;
  NameItem(54103, 41, "强化丹");
  ItemTable[41].kind = 20;
  // The higher id is added first, so the bag order and the order by id differ; in the bag, entry 0
  // is 54103.
  OwnRole().AddItem({54103, 1, 0}, ItemState::Ready);
  OwnRole().AddItem({54101, 2, 7}, ItemState::Ready);
  TOrb_SharkMenu& menu = Menu();
  ASSERT_EQ(menu.Items.size(), 2u);
  EXPECT_EQ(menu.Items[0].ItemId, 54101) << "listed by item id";
  EXPECT_EQ(menu.Cells[0]->SubValue, 7) << "the cell shows the item's sub-value";
  // The position counts from 1, so 2 means Items[1], which is 54103. In the request that id,
  // 0xD357, reads 57d3, followed by the item's value 1.
  menu.UseSharkItem(2);
  EXPECT_EQ(Requests(), std::vector<std::string>{"9f1c57d3010000"});
  EXPECT_EQ(OwnRole().ItemList(3).Entries[0].State, kReservedItem);
  // Refused: the item comes back; accepted: it goes.
  menu.OnSharkReply(38, "\x02");
  EXPECT_EQ(Notes(), std::vector<std::string>{"已经有强化丹的药效"});
  EXPECT_EQ(OwnRole().ItemList(3).Entries[0].State, 0);
  menu.UseSharkItem(2);
  // The length is given because a zero byte would otherwise end the literal and leave an empty
  // body instead of the accepting code 0.
  menu.OnSharkReply(38, std::string("\x00", 1));
  EXPECT_EQ(OwnRole().ItemList(3).Count, 1);
  EXPECT_EQ(menu.Items.size(), 1u);
}

// The feeding plays once over the window's paints; then the button asks again.
TEST_F(SharkMenuTest, FeedingPlaysItsAnimationOnceAndThenFeedsAgain) {
  TOrb_SharkMenu& menu = Menu();
  // The second round shows that a finished animation leaves nothing behind that would block the
  // next feeding.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    menu.AskFeed();
    OKCancelForm()->Answer(true);
    EXPECT_EQ(Requests(), std::vector<std::string>{"9f0c"});
    ASSERT_EQ(menu.FeedAni->Playing, 1);
    menu.AskFeed();  // nothing while it plays
    EXPECT_TRUE(Requests().empty());
    // Painting advances the animation, and the clock must move on between paints. The cap of 20
    // frames ends the loop if it never finishes, and the check below then fails.
    for (int frame = 0; frame < 20 && menu.FeedAni->Playing != 0; ++frame) {
      FrameClock += 201;
      menu.PaintAndHitTest(*MenuHandler());
    }
    EXPECT_EQ(menu.FeedAni->Playing, 0);
  }
}

// With 3 free points the fourth GivePoint has no effect: 40 goes to 43. One taken back makes 42
// and 1 free. Attribute 1 was never raised, so nothing can be taken from it.
TEST_F(SharkMenuTest, FreePointsAreGivenAndOnlyTheirOwnTakenBack) {
  Shark({.attributes = {40, 40, 40, 40}, .points = 3});
  TOrb_SharkPoint& window = EnsureSharkPointWindow();
  window.OpenPoints(TOrb_SharkPoint::kFreePoints, 0, {});
  for (int k = 0; k < 4; ++k) window.GivePoint(0);
  window.TakePoint(0);
  window.TakePoint(1);
  EXPECT_EQ(window.Free, 1);
  EXPECT_EQ(window.Working[0], 42);
  EXPECT_EQ(window.Working[1], 40);
  window.ConfirmPoints();
  // The four attributes follow the code 9f12 as bytes, 42 being 2a and 40 being 28, and the last
  // byte is the 1 point left over. Leftover free points do not block the confirmation.
  EXPECT_EQ(Requests(), std::vector<std::string>{"9f122a28282801"});
}

// Each loop clicks 40 times, more than any of the ranges allows, so the value reached is the bound
// itself.
TEST_F(SharkMenuTest, TheRebalancingPillKeepsItsBounds) {
  struct Case {
    std::uint8_t start;
    int highest, lowest;
  };
  // 30: up to 43 (past 1.4 once), down to the floor of 20 before the 0.6 bound; 50: up to 61, down to 40.
  for (const Case c : {Case{30, 43, 20}, Case{50, 61, 40}}) {
    SCOPED_TRACE(int{c.start});
    Shark({.attributes = {c.start, c.start, 80, 80}});
    TOrb_SharkPoint& window = EnsureSharkPointWindow();
    // Built with an explicit length of 5, since the zero bytes would cut a plain literal short.
    window.OpenPoints(TOrb_SharkPoint::kRebalancing, 0, std::string("\x56\xd3\x01\x00\x00", 5));
    for (int k = 0; k < 40; ++k) window.TakePoint(1);
    EXPECT_EQ(window.Working[1], c.lowest);
    // Points to give come from lowering: 80 goes down to 64 (0.8).
    for (int k = 0; k < 40; ++k) window.TakePoint(2);
    EXPECT_EQ(window.Working[2], 64);
    // The pool is large enough for the upper bound to be what stops it: both cases gain 10 points
    // from attribute 1 and 16 from attribute 2, 26 in all, and need 13 or 11.
    for (int k = 0; k < 40; ++k) window.GivePoint(0);
    EXPECT_EQ(window.Working[0], c.highest);
    // Closed so that the next case opens on its newly loaded record.
    window.ClosePoints();
  }
}

// A single point may move. Taking it from attribute 0 leaves 39 and one free point, and confirming
// is refused until that point is placed.
TEST_F(SharkMenuTest, TheElixirMovesOnePointAndAFreePointKeepsTheWindowOpen) {
  Shark({.attributes = {40, 40, 40, 40}});
  TOrb_SharkPoint& window = EnsureSharkPointWindow();
  window.OpenPoints(TOrb_SharkPoint::kElixir, 1, std::string("\x5a\xd3\x01\x00\x00", 5));
  window.TakePoint(0);
  window.ConfirmPoints();
  EXPECT_EQ(Notes(), std::vector<std::string>{"尚有点数未分配！"});
  EXPECT_TRUE(window.Visible);
  window.GivePoint(1);
  window.TakePoint(2);
  EXPECT_EQ(window.Working[2], 40) << "a second point is not taken";
  window.TakePoint(1);
  window.GivePoint(1);
  EXPECT_EQ(window.Working[1], 41) << "the raised one can be lowered and raised again";
  window.ConfirmPoints();
  // The five item bytes given on opening come back unchanged, followed by the attributes 39, 41,
  // 40 and 40 as 27, 29, 28 and 28.
  EXPECT_EQ(Requests(), std::vector<std::string>{"9f1d5ad301000027292828"});
}

}  // namespace
}  // namespace xv::test
