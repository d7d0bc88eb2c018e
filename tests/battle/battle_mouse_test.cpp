// The mouse on the battle screen: button and list hit tests, the top bar, repicking the cursor
// cell, and dragging a command button.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_actions.h"
#include "battle/battle_commands.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

// Calls the mouse handlers directly on battles built from small text maps and checks the fields,
// server commands, requests, notices and port calls that follow. This fixture owns its battle in f
// and passes it to each function. BattleClicks instead installs the battle as the shared state
// behind BattleState() and answers the game's questions through BattlePortSet().
// BattlegroundClicks adds a second player and a scripted screen on top of that. Tests there may
// call TearDown and SetUp again in mid-run, so a reference taken through S() must not be kept
// across such a restart.
class BattleMouse : public ::testing::Test {
 protected:
  void SetUp() override {
    f = test::BattleStateBuilder({"....", "....", "....", "...."}).Fighter(1, 0, 500, 1, 1, 1).Build();
    test::LayOutTestCells(*f);
  }
  void At(int x, int y) {
    f->MouseX = x;
    f->MouseY = y;
  }
  test::RecordingBattlePorts ports;
  std::unique_ptr<TGU_Fight> f;
};

TEST_F(BattleMouse, ButtonsAreDiscsAndCommand26IsABar) {
  TableStructure& disc = f->Button(3);
  disc.X = 100;
  disc.Y = 100;
  TableStructure& bar = f->Button(26);
  bar.X = 400;
  bar.Y = 300;
  struct Case {
    int code, x, y;
    bool over;
  };
  // The disc's X and Y are its top left corner. Its centre is 24 further on each axis, at (124,
  // 124), and a point must be less than 24 away: 147 is 23 off and hits, while 148 and the point
  // straight above at row 100 are 24 off and miss. For the bar at (400, 300), column 400 itself is
  // outside, 401 to 701 hit, and row 325 is the last one that hits.
  for (const Case& c : {Case{3, 124, 124, true}, Case{3, 147, 124, true}, Case{3, 148, 124, false},
                        Case{3, 124, 100, false}, Case{26, 401, 301, true}, Case{26, 701, 325, true},
                        Case{26, 702, 310, false}, Case{26, 450, 326, false}, Case{26, 400, 310, false}}) {
    At(c.x, c.y);
    EXPECT_EQ(IsOverButton(*f, c.code), c.over) << c.code << " at " << c.x << "," << c.y;
  }
  At(124, 124);
  EXPECT_EQ(ButtonUnderMouse(*f), 0) << "a closed button is not under the mouse";
  // Hit testing by code ignores Open, but the search over the buttons skips closed ones, so the
  // same mouse position now finds button 3.
  disc.Open = 1;
  EXPECT_EQ(ButtonUnderMouse(*f), 3);
}

TEST_F(BattleMouse, ListRowsAreTwentyPixelsApart) {
  TableStructure& b = f->Button(3);
  b.X = 10;
  b.Y = 20;
  b.Count = 5;
  f->Current.ActionCode = 3;
  f->Current.ListX = 40;
  f->Current.ListY = 10;
  struct Case {
    int x, y, entry;
  };
  // The list starts at button plus list offset, (50, 30). Entry 3 covers rows 86 to 104, row 105
  // is a one-pixel gap and entry 4 begins at 106. Across, offsets 15 and 150 (columns 65 and 200)
  // are already outside. Row 146 would begin entry 6, which a list of 5 does not have, so it gives
  // 0.
  for (const Case& c : {Case{70, 86, 3}, Case{70, 104, 3}, Case{70, 85, 0}, Case{70, 105, 0}, Case{70, 106, 4},
                        Case{65, 86, 0}, Case{199, 86, 3}, Case{200, 86, 0}, Case{70, 146, 0}}) {
    At(c.x, c.y);
    EXPECT_EQ(ListEntryUnderMouse(*f), c.entry) << c.x << "," << c.y;
  }
  // Raising the count makes the row that just gave 0 valid: entry 6 starts at 86 + 3 * 20 = 146.
  b.Count = 6;
  At(70, 146);
  EXPECT_EQ(ListEntryUnderMouse(*f), 6);
}

TEST_F(BattleMouse, TopBarEndsSpectatingOrClosesTheOutcome) {
  At(400, 10);
  TopBarClick(*f, 400, 10);
  EXPECT_EQ(f->OutcomeCode, 0) << "a fighter's press does nothing while undecided";
  EXPECT_EQ(f->CloseClicked, 0);
  // Role 6 makes this a spectator, whose press first decides the battle and then, in the same
  // call, registers the close.
  f->SelfRole = 6;
  TopBarClick(*f, 400, 10);
  EXPECT_NE(f->OutcomeCode, 0) << "33, then the outcome rules of a spectator's battle";
  EXPECT_EQ(f->CloseClicked, 1) << "decided, no command selected";

  // OutcomeCode stays set from the spectator's press, so the battle counts as decided for the rest
  // of the test and the selected command is what blocks the close.
  f->SelfRole = 0;
  f->CloseClicked = 0;
  f->Current.SelectedCommand = 3;
  TopBarClick(*f, 400, 10);
  EXPECT_EQ(f->CloseClicked, 0) << "a command is selected";
  // Once the own fighter has fallen, the command that is still selected no longer blocks closing.
  // That leaves the bar's right edge as the reason the press at 500 fails and the one at 499
  // succeeds.
  f->Side1[0].Fallen = 1;
  TopBarClick(*f, 500, 10);
  EXPECT_EQ(f->CloseClicked, 0) << "beyond the bar";
  TopBarClick(*f, 499, 21);
  EXPECT_EQ(f->CloseClicked, 1);
}

TEST_F(BattleMouse, FifteenPixelsKeepThePickSixteenRepick) {
  f->PickX = 4000;
  f->PickY = 2000;
  f->MouseX = 4000;
  f->MouseY = 2000;
  // 200 lies outside the 4 x 4 map, so a cursor still at 200 shows that no repick took place.
  f->CursorCellX = f->CursorCellY = 200;
  // Both axes are exactly 15 away from the pick point (4000, 2000), which is still within the
  // tolerance. The next move is 16 away on one axis, and that is enough to repick.
  MouseMove(*f, 4015, 1985);
  EXPECT_EQ(f->CursorCellX, 200);
  MouseMove(*f, 4016, 2000);
  EXPECT_NE(f->CursorCellX, 200);
  EXPECT_EQ(f->PickCellX, 200) << "the previous cursor cell is the last pick";
  // The pick point is moved to a fixed spot in the new cell, not to the mouse position, so the
  // next 15-pixel tolerance is measured from the cell.
  EXPECT_EQ(f->PickX, f->Cell(f->CursorCellY, f->CursorCellX).BaseX + f->ViewX + 48);
}

TEST_F(BattleMouse, DraggingAButtonStopsAtRow500AndSavesOnRelease) {
  int saved = 0;
  BattlePortSet().saveButtonLayout = [&] { ++saved; };
  TableStructure& b = f->Button(5);
  b.Open = 1;
  b.X = 200;
  b.Y = 200;
  f->Current.Open = 1;
  f->Current.ListDepth = 1;
  f->Current.SelectedCommand = 5;
  At(210, 210);
  StartButtonDrag(*f, 210, 210);
  EXPECT_EQ(f->DraggedButton, 5);
  // Starting the drag centres the disc on the mouse at once: 210 - 24 = 186. Later moves keep the
  // same offset, as in 300 - 24 = 276 and 480 - 24 = 456.
  EXPECT_EQ(b.X, 186);
  MouseMove(*f, 300, 480);
  EXPECT_EQ(b.X, 276);
  EXPECT_EQ(b.Y, 456);
  // At row 500 the whole move is dropped, not just its vertical part; otherwise X would have
  // become 320 - 24 = 296.
  MouseMove(*f, 320, 500);
  EXPECT_EQ(b.X, 276) << "not below row 500";
  MouseUp(*f);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(f->ButtonDragging, 0);
  EXPECT_EQ(f->OutcomeCheck, 1);
  // The drag is already over, so this second release must not save the layout again, and in kind
  // 11 it leaves OutcomeCheck at 0.
  f->BattleKind = 11;
  f->OutcomeCheck = 0;
  MouseUp(*f);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(f->OutcomeCheck, 0);
}

// A 6 x 6 field of kind 3 in the battle state: the player (id 500, camp 1, ready) at row 2,
// column 1, the NPC of camp 2 at row 3, column 4; the cursor on the NPC's cell.
class BattleClicks : public ::testing::Test {
 protected:
  // Clears the shared controller, sender and command log before installing a new battle, because
  // these outlive a single test. The members map, notes and requests are not reset here, which
  // matters to tests that call SetUp more than once.
  void SetUp() override {
    ResetBattleCtrl();
    ResetBattleSender();
    RecordedBattleCommands().clear();
    BattlePortSet().ownCharacterId = [] { return 500; };
    BattlePortSet().addNoteLine = [this](std::string_view text) { notes.emplace_back(text); };
    BattlePortSet().ownMapId = [this] { return map; };
    SetBattleState(test::BattleStateBuilder({"......", "......", "......", "......", "......", "......"})
                       .Kind(3)
                       .Fighter(1, 0, 500, 1, 1, 2)
                       .Fighter(2, 0, 100040001, 2, 4, 3)
                       .Build());
    test::LayOutTestCells(S());
    Human& self = S().Side1[0];
    // 43 lets the player act. Other tests use 10 for a player who is not ready, and expect 0 once
    // a turn is spent.
    self.Readiness = 43;
    self.AtRest = 1;
    // Puts the player's weight on the starting cell, so that the walk test can see it leave.
    S().AddCellWeights(1, 2, 0, 1, 1);
    Cursor(3, 4);
  }
  void TearDown() override {
    TakeBattleState();
    ResetBattleCtrl();
    ResetBattleSender();
  }
  TGU_Fight& S() { return *BattleState(); }
  // Takes the row first and the column second, like Cell().
  void Cursor(int y, int x) {
    S().CursorCellY = static_cast<std::uint8_t>(y);
    S().CursorCellX = static_cast<std::uint8_t>(x);
  }
  // A left press on the cursor cell as the mouse would give it.
  void Press() {
    S().ClickDown = 1;
    S().ClickButton = 0;
    // Goes straight to ConfirmTarget because HandleClick would refresh the cursor cell from the
    // mouse and overwrite what Cursor() set.
    ConfirmTarget(S());
  }
  std::vector<BattleCommandCall> Sent() { return RecordedBattleCommands(); }

  test::RecordingBattlePorts ports;
  test::FakeClock clock;
  test::CapturedRequests requests;
  std::vector<std::string> notes;
  // Read through the ownMapId port at the time of the call, so a test can change it after SetUp.
  std::int32_t map = 1000;
};

TEST_F(BattleClicks, APressOnAWalkMarkWalksThereAndTellsTheServer) {
  S().Cell(3, 3).WalkMark = 1;
  Cursor(3, 3);
  Press();
  const Human& self = S().Side1[0];
  EXPECT_EQ(Sent(), (std::vector<BattleCommandCall>{{211, 3, 3}}));
  // The fighter's logical cell jumps to the destination at once. Performing and AtRest show that
  // the walk itself is still to be played out, and the Prev fields keep the cell it left.
  EXPECT_EQ(self.CellY, 3);
  EXPECT_EQ(self.CellX, 3);
  EXPECT_EQ(self.PrevCellY, 2);
  EXPECT_EQ(self.PrevCellX, 1);
  EXPECT_EQ(self.Performing, 1);
  EXPECT_EQ(self.AtRest, 0) << "the walking step sets it again on arrival";
  EXPECT_EQ(self.Readiness, 0) << "the walk spends the turn";
  EXPECT_EQ(S().MoveSent, 1);
  EXPECT_EQ(S().CampWeight(2, 1, 1), 0) << "the weights left the old cell";
  EXPECT_EQ(S().CampWeight(3, 3, 1), 99);
  EXPECT_EQ(self.WalkDX, S().Cell(3, 3).ScreenX - 81);
  EXPECT_EQ(self.WalkDY, S().Cell(3, 3).ScreenY - 91);
  // The path is stored from its end: entry 0 is the destination, not the first step.
  EXPECT_EQ(self.WalkPath.Entries[0].Row, 3) << "the path ends on the pressed cell";
  EXPECT_EQ(self.WalkPath.Entries[0].Col, 3);
}

TEST_F(BattleClicks, PressesThatNeitherWalkNorSend) {
  struct Case {
    const char* what;
    std::function<void(TGU_Fight&)> setUp;
  };
  const std::vector<Case> cases = {
      {"the own marked cell", [](TGU_Fight& f) { f.Cell(2, 1).WalkMark = 1, f.CursorCellY = 2, f.CursorCellX = 1; }},
      {"an unmarked cell", [](TGU_Fight&) {}},
      {"confused", [](TGU_Fight& f) { f.Cell(3, 4).WalkMark = 1, f.Side1[0].Status[kStatusConfusion] = 2; }},
      {"the button is up", [](TGU_Fight& f) { f.Cell(3, 4).WalkMark = 1, f.ClickButton = 1; }},
      {"the hero battle's fixed row", [](TGU_Fight& f) {
         f.BattleKind = 19, f.CursorCellY = 27, f.CursorCellX = 60, f.Cell(27, 60).WalkMark = 1;
       }},
  };
  for (const Case& c : cases) {
    // A new battle for each case keeps marks, status and battle kind from leaking into the next
    // one.
    SetUp();
    map = 17128;
    c.setUp(S());
    S().ClickDown = 1;
    // Press() is not used here because it sets ClickButton back to 0, which would undo the case
    // that changes it.
    ConfirmTarget(S());
    EXPECT_TRUE(Sent().empty()) << c.what;
    EXPECT_EQ(S().Side1[0].CellX, 1) << c.what;
    EXPECT_EQ(S().Side1[0].Readiness, 43) << c.what;
    TearDown();
  }
  // The last pass of the loop tore the battle down, so build one again for the fixture's closing
  // TearDown.
  SetUp();
}

TEST_F(BattleClicks, AMarkedTargetDeclaresTheAttackByCommand) {
  struct Case {
    std::uint8_t command, sub;
    std::uint8_t performing, stage, actionY, actionX;
  };
  // Commands 3 and 27 are both performed as 3, with the fighter's own cell (2, 1) as the action
  // cell; the others act on the target's cell (3, 4). Command 17 folds its sub-choice into the
  // action: 17 * 10 + 2 = 172. Command 2 is the one that starts at stage 2.
  for (const Case& c : {Case{3, 0, 3, 1, 2, 1}, Case{27, 0, 3, 1, 2, 1}, Case{2, 0, 2, 2, 3, 4}, Case{4, 0, 4, 1, 3, 4},
                        Case{17, 2, 172, 1, 3, 4}}) {
    SetUp();
    S().Current.ActionCode = c.command;
    S().Current.ActionSub = c.sub;
    // The cell carries both marks, so the case also proves precedence: the target mark must win,
    // sending 215 and leaving the fighter where it stands.
    S().Cell(3, 4).TargetMark = 1;
    S().Cell(3, 4).WalkMark = 1;
    Press();
    const Human& self = S().Side1[0];
    EXPECT_EQ(Sent(), (std::vector<BattleCommandCall>{{215, 0, 0}})) << int{c.command} << ": the target, not a walk";
    EXPECT_EQ(self.Performing, c.performing) << int{c.command};
    EXPECT_EQ(self.ActionStage, c.stage) << int{c.command};
    EXPECT_EQ(self.ActionCellY, c.actionY) << int{c.command};
    EXPECT_EQ(self.ActionCellX, c.actionX) << int{c.command};
    EXPECT_EQ(self.ClickCellY, 3);
    EXPECT_EQ(self.ClickCellX, 4);
    EXPECT_EQ(self.AimCellX, 4);
    EXPECT_EQ(self.Readiness, 0);
    EXPECT_EQ(S().Current.ActionCode, 0);
    EXPECT_EQ(self.CellX, 1) << "no walk";
    EXPECT_NE(self.Facing, 0) << "turned toward the target";
    TearDown();
  }
  SetUp();
}

TEST_F(BattleClicks, ContinuousActionStartsOnTheFirstTarget) {
  // Armed is not yet running. The first confirmed target switches the mode on and records the list
  // depth, the command and sub-choice (3, then 5) and the target's cell.
  S().ContinuousArmed = 1;
  S().Current.ActionCode = 3;
  S().Current.ActionSub = 5;
  S().Current.ListDepth = 2;
  S().Cell(3, 4).TargetMark = 1;
  Press();
  EXPECT_EQ(S().ContinuousMode, 1);
  EXPECT_EQ(S().ContinuousDepth, 2);
  EXPECT_EQ(S().ContinuousTrail[0], 3);
  EXPECT_EQ(S().ContinuousTrail[1], 5);
  EXPECT_EQ(S().ContinuousCellY, 3);
  EXPECT_EQ(S().ContinuousCellX, 4);
  EXPECT_EQ(notes, (std::vector<std::string>{std::string("连续动作开启"_gbk)}));
}

TEST_F(BattleClicks, KindTwentySixRowsAskForTheWayOut) {
  S().BattleKind = 26;
  map = 17334;
  S().Cell(81, 40).WalkMark = 1;
  Cursor(81, 40);
  Press();
  ASSERT_EQ(requests.requests.size(), 1u);
  // The cast is needed because 0x98 does not fit a signed char, and braces reject a narrowing
  // constant.
  EXPECT_EQ(std::string(requests.requests[0]), (std::string{0x31, static_cast<char>(0x98)}));
  // Another marked cell, in row 80 this time: the request count stays at 1 and no walk is sent, so
  // a walk mark alone is not enough here.
  Cursor(80, 87);
  S().Cell(80, 87).WalkMark = 1;
  Press();
  EXPECT_EQ(requests.requests.size(), 1u);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BattleClicks, LeapingWalksCarryTheirMode) {
  S().Current.ActionCode = 18;
  // The function WalkMode derives the mode from the selected command, 1 for command 18 and 0 for
  // command 1. The press below stores it in the battle's field of the same name.
  EXPECT_EQ(WalkMode(S()), 1);
  S().Current.ActionCode = 1;
  EXPECT_EQ(WalkMode(S()), 0);
  S().Cell(3, 3).WalkMark = 1;
  S().Current.ActionCode = 18;
  Cursor(3, 3);
  Press();
  EXPECT_EQ(S().WalkMode, 1) << "the 211 body's byte";
  EXPECT_EQ(S().Side1[0].LightnessOn, 1);
  EXPECT_GT(S().Side1[0].WalkDistance, 0);
}

// In a fortress battle the hall objects follow the mouse: a new cursor cell marks the objects
// whose footprint holds it, and a right press recomputes which objects are drawn see-through (a
// wall in front of the player).
TEST_F(BattleClicks, TheHallObjectsFollowTheCursorAndTheRightPress) {
  S().BattleKind = 5;
  FieldObject& wall = test::PlaceFieldObject(S(), 0, 45001, 1, 2, 1, 1, 1);
  wall.Depth = 6;
  // The 2 x 2 footprint reaches back from its anchor at row 4, column 4, so cell (3, 3), where the
  // mouse goes later, is its far corner.
  const FieldObject& tower = test::PlaceFieldObject(S(), 1, 45006, 2, 4, 4, 2, 2);
  HandleClick(S(), 10, 300, 1);
  EXPECT_EQ(wall.SeeThrough, 1) << "the player stands behind the wall";
  EXPECT_EQ(tower.SeeThrough, 0);
  const FightCell& cell = S().Cell(3, 3);
  // Moves the pick point far from the mouse, so the next move exceeds the 15-pixel tolerance and
  // has to repick the cell.
  S().PickX = S().PickY = -1000;
  MouseMove(S(), cell.ScreenX + 48, cell.ScreenY + 16);
  ASSERT_EQ(S().CursorCellY, 3);
  ASSERT_EQ(S().CursorCellX, 3);
  EXPECT_EQ(tower.UnderCursor, 1) << "rows 3..4 and columns 3..4 hold the cursor";
  EXPECT_EQ(wall.UnderCursor, 0);
}

TEST_F(BattleClicks, ALeftPressGoesToTheTargetOnlyWhenReady) {
  // With every cell of the field marked for walking, readiness is what separates the refused press
  // from the accepted one.
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) S().Cell(r, c).WalkMark = 1;
  const FightCell& npc = S().Cell(3, 4);
  S().MouseX = npc.BaseX + 48;
  S().MouseY = npc.BaseY + 16;
  S().Side1[0].Readiness = 10;
  HandleClick(S(), S().MouseX, S().MouseY, 0);
  EXPECT_TRUE(Sent().empty());
  S().Side1[0].Readiness = 43;
  HandleClick(S(), S().MouseX, S().MouseY, 0);
  ASSERT_EQ(Sent().size(), 1u) << "the pick is refreshed from the mouse, the marked cell taken";
  EXPECT_EQ(Sent()[0].code, 211);
}


// Battle kind 19 with the battleground screen open: the player 500 and another player 600 at
// row 3, column 3; the screen's state as the battle sees it, and what the battle asked of it.
class BattlegroundClicks : public BattleClicks {
 protected:
  void SetUp() override {
    // The base must run first: it builds the battle that the lines below extend, and it resets the
    // shared state.
    BattleClicks::SetUp();
    S().BattleKind = 19;
    Human& other = S().Fighter1(1);
    // This player is entered in the side 1 list although its camp is 2. Together with player 500
    // and the NPC that makes the FighterCount of 3.
    other.InUse = 1;
    other.Id = 600;
    other.Camp = 2;
    other.CellY = 3;
    other.CellX = 3;
    other.ShortName.Assign("Bo");
    S().Side1Count = 2;
    S().MergeSides();
    S().FighterCount = 3;
    view.lockedHeroId = 500;
    BattlePorts& p = BattlePortSet();
    // Hands out a copy of view on every call, so a test can change the screen between presses. An
    // empty result stands for a closed screen.
    p.battlegroundView = [this]() -> std::optional<BattlegroundView> {
      if (!open) return std::nullopt;
      return view;
    };
    p.lockBattlegroundHero = [this](std::int32_t id) {
      asked.push_back("lock " + std::to_string(id));
      // The answer tells the battle whether the followed hero changed; on false, no notice is
      // shown.
      return lockChanges;
    };
    p.lockOwnBattlegroundHero = [this] { asked.push_back("lock own"); };
    p.setBattlegroundCommandMode = [this](std::uint8_t mode) { asked.push_back("mode " + std::to_string(mode)); };
    p.clearBattlegroundMiniMap = [this] { asked.push_back("mini-map cleared"); };
  }
  // A left press at (x, y) with the mouse over cell (row, col), the own fighter not ready.
  void LeftPress(int row, int col, int x = 10, int y = 300) {
    const FightCell& cell = S().Cell(row, col);
    S().MouseX = cell.BaseX + 48;
    S().MouseY = cell.BaseY + 16;
    // Too low to act, so the press does not go on to a walk or an attack and what gets recorded
    // comes from the screen's own handling.
    S().Side1[0].Readiness = 10;
    HandleClick(S(), x, y, 0);
  }

  BattlegroundView view;
  bool open = true;
  bool lockChanges = true;
  std::vector<std::string> asked;
};

TEST_F(BattlegroundClicks, LeftPressesFollowHeroesAndAimAtTheMiniMap) {
  using Strings = std::vector<std::string>;
  const std::string watching = GbkString<"锁定观看">() + "Bo";
  struct Case {
    const char* what;
    std::uint8_t mode;
    int row, col;
    bool changes;
    Strings asked, notes;
  };
  // Pressing a player's hero in mode 2 asks for the lock each time, even if that hero is already
  // followed. The notice needs both a real change and a hero other than the own one.
  const std::vector<Case> cases = {
      {"another player's hero", 2, 3, 3, true, {"lock 600"}, {watching}},
      {"already followed", 2, 3, 3, false, {"lock 600"}, {}},
      {"the own hero without a notice", 2, 2, 1, true, {"lock 500"}, {}},
      {"an NPC has no hero", 2, 3, 4, true, {}, {}},
      {"an empty cell", 2, 0, 0, true, {}, {}},
      {"not while attacking", 1, 3, 3, true, {}, {}},
  };
  for (const Case& c : cases) {
    asked.clear();
    notes.clear();
    view.commandMode = c.mode;
    lockChanges = c.changes;
    LeftPress(c.row, c.col);
    EXPECT_EQ(asked, c.asked) << c.what;
    EXPECT_EQ(notes, c.notes) << c.what;
  }
  EXPECT_TRUE(requests.requests.empty());

  // Heroes 3 and 4 aim their two mini-map skills at a point of the mini-map.
  test::ScriptedRng rng({0, 0, 0});
  view.commandMode = 3;
  view.lockedHero = 3;
  S().Side1[0].ArtId = 408901;
  LeftPress(0, 0, 790, 40);
  EXPECT_TRUE(requests.requests.empty()) << "beside the mini-map";
  view.lockedHero = 5;
  LeftPress(0, 0, 760, 40);
  EXPECT_TRUE(requests.requests.empty()) << "another hero";
  view.lockedHero = 4;
  LeftPress(0, 0, 760, 40);
  ASSERT_EQ(requests.requests.size(), 2u);
  EXPECT_EQ(std::string(requests.requests[0]).substr(0, 2), test::FromHex("D1 07"));
  // 408901 / 100 = 4089 = 0x0FF9, sent low byte first as F9 0F.
  EXPECT_EQ(std::string(requests.requests[0]).substr(6, 2), test::FromHex("F90F")) << "art 4089";
  // The mini-map's corner is at (729, 19), so the press at (760, 40) is the point (31, 21) within
  // it. The last byte is (21 + 1) * 4 = 88 = 0x58.
  EXPECT_EQ(std::string(requests.requests[1]), test::FromHex("D1 0E 58")) << "band 21 + 1 of (31, 21), times 4";

  // An item waiting for the mini-map goes with any left press, and the wait ends.
  requests.requests.clear();
  asked.clear();
  view.commandMode = 0;
  view.miniMapPending = true;
  LeftPress(0, 0, 729, 19);
  EXPECT_EQ(requests.requests.size(), 2u);
  EXPECT_EQ(asked, Strings{"mini-map cleared"});
  // miniMapPending is still true in view, because the fake port just logs the clearing. The
  // silence that follows therefore comes from the closed screen, not from an ended wait.
  open = false;
  asked.clear();
  LeftPress(3, 3);
  EXPECT_TRUE(asked.empty()) << "the screen closed";
}

TEST_F(BattlegroundClicks, RightPressesReturnToTheOwnHeroOrEndTheCommand) {
  using Strings = std::vector<std::string>;
  S().Cell(4, 4).WalkMark = S().Cell(4, 4).TargetMark = S().Cell(5, 5).AreaMark = 1;
  view.commandMode = 2;
  view.lockedHeroId = 600;
  HandleClick(S(), 10, 300, 1);
  EXPECT_EQ(asked, (Strings{"mini-map cleared", "lock own"}));
  // The fake lock does not change view, so the return to the own hero is entered by hand. With
  // that hero already followed, the right press has nothing left to lock.
  view.lockedHeroId = 500;
  asked.clear();
  HandleClick(S(), 10, 300, 1);
  EXPECT_EQ(asked, Strings{"mini-map cleared"});
  EXPECT_EQ(S().Cell(4, 4).WalkMark, 1) << "holding keeps the marks";

  // In mode 3 the right press drops back to mode 2 and wipes the walk, target and area marks,
  // which the presses in mode 2 left alone.
  view.commandMode = 3;
  asked.clear();
  HandleClick(S(), 10, 300, 1);
  EXPECT_EQ(asked, (Strings{"mini-map cleared", "mode 2"}));
  EXPECT_EQ(S().Cell(4, 4).WalkMark, 0);
  EXPECT_EQ(S().Cell(4, 4).TargetMark, 0);
  EXPECT_EQ(S().Cell(5, 5).AreaMark, 0);
}

TEST_F(BattlegroundClicks, TheHeroWalksOnlyOnTheMoveCommandAndCastsWhereAllowed) {
  S().Cell(3, 2).WalkMark = 1;
  Cursor(3, 2);
  view.commandMode = 1;
  Press();
  EXPECT_TRUE(Sent().empty()) << "attacking: no walk";
  view.commandMode = 0;
  Press();
  EXPECT_EQ(Sent(), (std::vector<BattleCommandCall>{{211, 3, 2}}));

  // A skill on the own cell that may not be cast there.
  TearDown();
  // The walk above spent the turn and logged a command. A new battle restores readiness and
  // empties the log, so the check below sees this press alone.
  SetUp();
  BattlegroundSkill skill;
  skill.kind = 15;
  BattlePortSet().battlegroundSkill = [&skill] { return skill; };
  view.commandMode = 3;
  S().Current.ActionCode = 3;
  S().Side1[0].ArtId = 413901;
  S().Cell(2, 1).TargetMark = 1;
  Cursor(2, 1);
  Press();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(S().Side1[0].Performing, 0);
  // The refused press spent nothing, so the same press can be repeated. With hero 600 followed
  // instead of the own one, the cast restriction no longer applies and command 3 goes ahead.
  view.lockedHeroId = 600;
  Press();
  EXPECT_EQ(S().Side1[0].Performing, 3) << "the rule is the own hero's";
}

}  // namespace
}  // namespace xv
