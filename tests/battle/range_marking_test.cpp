/*
 * Checks which cells the range marking offers the player for a move, an attack or the area an
 * attack covers. MarkField prepares a fight with its cost and reach fields filled, and
 * MarkCommandRange turns them into marks on the cells. The number after the fight picks the work:
 * in these tests 1 gives move marks, 2 attack marks, 5 area marks and 0 the cell under the mouse,
 * while 3 clears all three kinds of mark under command zero.
 */
#include "battle/range_marking.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/distance_fields.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// The player's fighter (camp 1, standing on its cell, 2 move points, reach 2) at (row, col) on the grid,
// with the move-cost and reach fields filled from its cell.
const std::vector<std::string_view> kOpenSeven(7, ".......");
// The cells within distance 2 of (3, 3).
constexpr const char* kDiamondOfTwo =
    ".......\n"
    "...*...\n"
    "..***..\n"
    ".*****.\n"
    "..***..\n"
    "...*...\n"
    ".......\n";

// The order matters: the cost and reach fields are filled last, from the laid-out cells, so a
// change a test makes afterwards reaches the marking but not the filled costs. The builder takes
// the column before the row, the fill calls the row first.
std::unique_ptr<TGU_Fight> MarkField(std::vector<std::string_view> rows, int row, int col, std::uint8_t command) {
  auto f = test::BattleStateBuilder(std::move(rows)).Fighter(1, 0, 7, 1, col, row).Build();
  Human& self = f->Side1[0];
  self.AtRest = 1;
  self.MovePoints = 2;
  self.Reach = 2;
  f->CampCount = 2;
  f->Current.ActionCode = command;
  test::LayOutTestCells(*f);
  FillMoveCost(*f, row, col, 1, 0, 0);
  FillReach(*f, row, col, 1, 0, 2);
  return f;
}

TEST(RangeMarking, MoveMarksSkipOwnCellsObstacleTypesAndTheCentre) {
  auto f = MarkField(kOpenSeven, 3, 3, kCommandWalk);
  // (1, 3) stays marked because its cost was filled before this weight was set. Area type 2
  // refuses (4, 3), while type 5 leaves (3, 4) open.
  f->CampWeightRef(2, 3, 1) = 99;  // an own fighter stands there
  f->Cell(4, 3).AreaType[1] = 2;     // an obstacle type with a low cost
  f->Cell(3, 4).AreaType[1] = 5;
  MarkCommandRange(*f, 1, 0);
  EXPECT_EQ(test::MarkPicture(*f, &FightCell::WalkMark),
            ".......\n"
            "...*...\n"
            "..*.*..\n"
            ".**.**.\n"
            "..*.*..\n"
            "...*...\n"
            ".......\n")
      << "the own fighter's cell is refused, not the cell behind it";
  EXPECT_EQ(f->MoveMarksShown, 1);
  EXPECT_EQ(test::CellList(*f, &FightCell::TargetMark), "");
}

// Only a fighter standing on its cell and on its feet is steered: while it walks or after its
// fall the window's move and attack marks go (the marks come back on arrival).
TEST(RangeMarking, AWalkingOrFallenFighterGetsNoMarks) {
  // One round clears AtRest, the other sets Fallen, and the other field stays as it was, so either
  // condition alone must remove the mark set on (3, 4).
  for (const bool walking : {true, false}) {
    auto f = MarkField(kOpenSeven, 3, 3, kCommandWalk);
    (walking ? f->Side1[0].AtRest : f->Side1[0].Fallen) = walking ? 0 : 1;
    f->Cell(3, 4).WalkMark = 1;
    MarkCommandRange(*f, 1, 0);
    EXPECT_EQ(test::CellList(*f, &FightCell::WalkMark), "") << walking;
    EXPECT_EQ(f->MoveMarksShown, 0) << walking;
  }
  auto f = MarkField(kOpenSeven, 3, 3, kCommandArtAttack);
  f->Side1[0].AtRest = 0;
  MarkCommandRange(*f, 2, 0);
  EXPECT_EQ(test::CellList(*f, &FightCell::TargetMark), "");
}

TEST(RangeMarking, TheWindowIsClippedAtRowZeroAndOlderMarksOutsideStay) {
  auto f = MarkField({".......", ".......", ".......", ".......", "......."}, 0, 3, kCommandWalk);
  // Row 4 is beyond the 2 move points from row 0, so the marking leaves this cell as it was; a
  // caller cannot count on older marks going away.
  f->Cell(4, 3).WalkMark = 1;  // left from an earlier marking
  MarkCommandRange(*f, 1, 0);
  EXPECT_EQ(test::MarkPicture(*f, &FightCell::WalkMark),
            ".**.**.\n"
            "..***..\n"
            "...*...\n"
            ".......\n"
            "...*...\n"
            ".......\n"
            ".......\n");
  EXPECT_EQ(f->Cell(0, 3).ScreenX, f->Cell(0, 3).BaseX) << "screen positions refreshed";
}

TEST(RangeMarking, CommandZeroClearsTheWindowButNotCellsOffTheField) {
  // From (2, 2) the whole 5 by 5 field lies within two rows and columns, so only the blank at (1,
  // 2), which is off the field, keeps its marks.
  auto f = MarkField({".....", ".. ..", ".....", ".....", "....."}, 2, 2, kCommandNone);
  for (auto& row : f->Cells)
    for (FightCell& cell : row) cell.WalkMark = cell.TargetMark = cell.AreaMark = 1;
  MarkCommandRange(*f, 3, 0);
  const char* left = ".....\n"
                     "..*..\n"
                     ".....\n"
                     ".....\n"
                     ".....\n";
  EXPECT_EQ(test::MarkPicture(*f, &FightCell::WalkMark), left);
  EXPECT_EQ(test::MarkPicture(*f, &FightCell::TargetMark), left);
  EXPECT_EQ(test::MarkPicture(*f, &FightCell::AreaMark), left);
}

TEST(RangeMarking, KindsSixAndTenMarkNoMovesAtAll) {
  for (std::uint8_t kind : {6, 10}) {
    auto f = MarkField({".....", ".....", "....."}, 1, 1, kCommandWalk);
    f->BattleKind = kind;
    // (0, 0) lies within 2 steps of the fighter at (1, 1). It stays the only mark, so in these
    // kinds the move steps neither add marks nor clear old ones.
    f->Cell(0, 0).WalkMark = 1;
    MarkCommandRange(*f, 1, 0);
    MarkCommandRange(*f, 8, 0);
    EXPECT_EQ(test::CellList(*f, &FightCell::WalkMark), "0,0") << int{kind};
  }
}

TEST(RangeMarking, PlainAttackAndTheAreaAroundTheCursor) {
  auto f = MarkField(kOpenSeven, 3, 3, kCommandArtAttack);
  Human& self = f->Side1[0];
  self.AttackShape = 0;
  self.Spread = 1;
  MarkCommandRange(*f, 2, 0);
  EXPECT_EQ(test::MarkPicture(*f, &FightCell::TargetMark),
            kDiamondOfTwo);
  EXPECT_EQ(f->AttackMarksShown[0], 1);
  EXPECT_EQ(f->AttackMarksShown[1], 1);
  f->CursorCellY = 1;
  f->CursorCellX = 3;
  MarkCommandRange(*f, 5, 0);
  // With shape 0 the cursor at (1, 3) does not shift the area: the marks are the same 13 cells
  // around the fighter at (3, 3).
  EXPECT_EQ(test::MarkPicture(*f, &FightCell::AreaMark),
            kDiamondOfTwo)
      << "shape 0 covers the reach around the cursor";
  self.Performing = 3;
  f->Current.ActionCode = kCommandNone;
  MarkCommandRange(*f, 2, 0);
  // The diamond has 13 cells of three characters each, such as 1,3, with 12 spaces between them:
  // 39 + 12 = 51.
  EXPECT_EQ(test::CellList(*f, &FightCell::TargetMark).size(), 51u) << "acting keeps the attack marks";
  MarkCommandRange(*f, 5, 0);
  EXPECT_EQ(test::CellList(*f, &FightCell::AreaMark), "") << "but clears the area";
}

TEST(RangeMarking, AnArtLineRunsFromTheFighterTowardTheCursor) {
  auto f = MarkField(kOpenSeven, 3, 3, kCommandArtAttack);
  f->Side1[0].AttackShape = 1;
  MarkCommandRange(*f, 2, 0);
  f->CursorCellY = 3;
  f->CursorCellX = 5;
  MarkCommandRange(*f, 5, 0);
  // The line starts beside the fighter, whose own cell (3, 3) stays unmarked, and ends at the
  // cursor's column 5.
  EXPECT_EQ(test::CellList(*f, &FightCell::AreaMark), "3,4 3,5");
}

TEST(RangeMarking, TheCursorPickRemembersThePreviousCell) {
  auto f = MarkField({".....", ".....", "....."}, 1, 1, kCommandNone);
  const FightCell& target = f->Cell(2, 3);
  f->CursorCellY = 1;
  f->CursorCellX = 1;
  f->MouseX = target.ScreenX + 48;
  f->MouseY = target.ScreenY + 16;
  MarkCommandRange(*f, 0, 0);
  EXPECT_EQ(f->CursorCellY, 2);
  EXPECT_EQ(f->CursorCellX, 3);
  EXPECT_EQ(f->PickCellY, 1);
  EXPECT_EQ(f->PickCellX, 1);
}

TEST(RangeMarking, FortressAttacksIntoTheSafeZoneAreRefused) {
  std::vector<std::string> rows(96, std::string(5, '.'));
  // The views point into rows, which must stay alive during the build. From row 88 a reach of 2
  // ends at row 90, so the range just touches the safe zone.
  auto f = MarkField(std::vector<std::string_view>(rows.begin(), rows.end()), 88, 2, kCommandArtAttack);
  f->BattleKind = 11;
  MarkCommandRange(*f, 2, 0);
  EXPECT_EQ(f->Cell(89, 2).TargetMark, 1);
  EXPECT_EQ(f->Cell(90, 2).TargetMark, 0) << "row 90 is safe";
  EXPECT_EQ(f->SafeZoneNoticeB, 1);
}

TEST(RangeMarking, FormationRoomCountsOwnCampCellsOutsideTheSafeZone) {
  std::vector<std::string> rows(95, std::string(4, '.'));
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(rows.begin(), rows.end())).Fighter(1, 0, 7, 1, 0, 0).Build();
  f->Side1[0].FormationArt = 101901;  // needs 3 cells
  const auto lay = [&](int row, int col, std::uint8_t camp) {
    f->Cell(row, col).EffectOn = 1;
    f->Cell(row, col).EffectCamp = camp;
  };
  // Camp 1 gets three cells, just what the art needs; (11, 1) belongs to camp 2 and does not
  // count. Under kind 13 row 90 drops out, which leaves 2 and sets FormationTouched.
  lay(10, 1, 1);
  lay(10, 2, 1);
  lay(11, 1, 2);
  lay(90, 1, 1);
  CountFormationCells(*f);
  EXPECT_EQ(f->FormationTouched, 0) << "three own cells";
  f->BattleKind = 13;
  CountFormationCells(*f);
  EXPECT_EQ(f->FormationTouched, 1) << "row 90 lies in the safe zone";
  // Set back so that the next 1 must come from the kind 3 call and not from the one before.
  f->FormationTouched = 0;
  f->BattleKind = 3;
  f->BattleArg = 9602;
  CountFormationCells(*f);
  EXPECT_EQ(f->FormationTouched, 1) << "the camp battles count no cell outside the fortress kinds";
}

}  // namespace
}  // namespace xv
