// The mouse on the battle screen: button and list hit tests, the top bar, repicking the cursor
// cell, and dragging a command button.
#include <gtest/gtest.h>

#include <memory>

#include "battle/battle_actions.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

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
  for (const Case& c : {Case{3, 124, 124, true}, Case{3, 147, 124, true}, Case{3, 148, 124, false},
                        Case{3, 124, 100, false}, Case{26, 401, 301, true}, Case{26, 701, 325, true},
                        Case{26, 702, 310, false}, Case{26, 450, 326, false}, Case{26, 400, 310, false}}) {
    At(c.x, c.y);
    EXPECT_EQ(IsOverButton(*f, c.code), c.over) << c.code << " at " << c.x << "," << c.y;
  }
  At(124, 124);
  EXPECT_EQ(ButtonUnderMouse(*f), 0) << "a closed button is not under the mouse";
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
  for (const Case& c : {Case{70, 86, 3}, Case{70, 104, 3}, Case{70, 85, 0}, Case{70, 105, 0}, Case{70, 106, 4},
                        Case{65, 86, 0}, Case{199, 86, 3}, Case{200, 86, 0}, Case{70, 146, 0}}) {
    At(c.x, c.y);
    EXPECT_EQ(ListEntryUnderMouse(*f), c.entry) << c.x << "," << c.y;
  }
  b.Count = 6;
  At(70, 146);
  EXPECT_EQ(ListEntryUnderMouse(*f), 6);
}

TEST_F(BattleMouse, TopBarEndsSpectatingOrClosesTheOutcome) {
  At(400, 10);
  TopBarClick(*f, 400, 10);
  EXPECT_EQ(f->OutcomeCode, 0) << "a fighter's press does nothing while undecided";
  EXPECT_EQ(f->CloseClicked, 0);
  f->SelfRole = 6;
  TopBarClick(*f, 400, 10);
  EXPECT_NE(f->OutcomeCode, 0) << "33, then the outcome rules of a spectator's battle";
  EXPECT_EQ(f->CloseClicked, 1) << "decided, no command selected";

  f->SelfRole = 0;
  f->CloseClicked = 0;
  f->Current.SelectedCommand = 3;
  TopBarClick(*f, 400, 10);
  EXPECT_EQ(f->CloseClicked, 0) << "a command is selected";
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
  f->CursorCellX = f->CursorCellY = 200;
  MouseMove(*f, 4015, 1985);
  EXPECT_EQ(f->CursorCellX, 200);
  MouseMove(*f, 4016, 2000);
  EXPECT_NE(f->CursorCellX, 200);
  EXPECT_EQ(f->PickCellX, 200) << "the previous cursor cell is the last pick";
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
  EXPECT_EQ(b.X, 186);
  MouseMove(*f, 300, 480);
  EXPECT_EQ(b.X, 276);
  EXPECT_EQ(b.Y, 456);
  MouseMove(*f, 320, 500);
  EXPECT_EQ(b.X, 276) << "not below row 500";
  MouseUp(*f);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(f->ButtonDragging, 0);
  EXPECT_EQ(f->OutcomeCheck, 1);
  f->BattleKind = 11;
  f->OutcomeCheck = 0;
  MouseUp(*f);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(f->OutcomeCheck, 0);
}

}  // namespace
}  // namespace xv
