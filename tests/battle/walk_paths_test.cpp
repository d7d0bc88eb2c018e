/*
 * Checks how a walk is planned and carried out: BuildWalkPath fills a fighter's WalkPath from the
 * cell costs, and AdvanceWalk then goes through it as the fighter's pixels reach each target.
 * Paths are stored backwards with the destination in entry 0, so WalkIndex starts at the last
 * entry and counts down. WalkField prepares the state, screen positions first and then the step
 * costs from the walker's cell, before a path is built. The line test, the single step and the
 * search for an open cell are also tried on their own.
 */
#include "battle/walk_paths.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/distance_fields.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// The path's entries as "col,row" words, entry 0 first.
std::string PathText(const Human& h) {
  std::string text;
  for (int i = 0; i < h.WalkPath.Count; ++i) {
    // Column comes first here, while the functions under test take the row first: a destination of
    // row 4, column 1 prints as "1,4".
    const auto& e = h.WalkPath.Entries[static_cast<std::size_t>(i)];
    text += (i == 0 ? "" : " ") + std::to_string(e.Col) + ',' + std::to_string(e.Row);
  }
  return text;
}

std::unique_ptr<TGU_Fight> WalkField(std::vector<std::string_view> rows, int walkerRow, int walkerCol) {
  // Fighter takes the column before the row, FillMoveCost the row before the column.
  auto f = test::BattleStateBuilder(std::move(rows)).Fighter(1, 0, 7, 1, walkerCol, walkerRow).Build();
  f->Side1[0].MovePoints = 13;
  test::LayOutTestCells(*f);
  FillMoveCost(*f, walkerRow, walkerCol, 1, 0, 0);
  return f;
}

TEST(WalkPaths, StraightAndAdjacentWalksGoStraightToTheDestination) {
  struct Case {
    int row, col;
    const char* path;
  };
  // A direct walk still gets three entries, the destination twice and then the start, so WalkIndex
  // is 2 even for a neighbouring cell.
  const Case cases[] = {{4, 1, "1,4 1,4 1,1"}, {1, 4, "4,1 4,1 1,1"}, {1, 2, "2,1 2,1 1,1"}, {2, 1, "1,2 1,2 1,1"}};
  auto f = WalkField({".....", ".....", ".....", ".....", "....."}, 1, 1);
  for (const Case& c : cases) {
    BuildWalkPath(*f, 0, c.row, c.col, 1, 1, 1, 0);
    EXPECT_EQ(PathText(f->Side1[0]), c.path) << c.row << "," << c.col;
    EXPECT_EQ(f->Side1[0].WalkPath.WalkIndex, 2);
  }
}

// The line from the walker meets the block; the path runs from the destination to the last
// clear cell of that line, turning once, and the walker goes straight to that cell first.
TEST(WalkPaths, ABlockedLineTurnsAtTheCorner) {
  auto f = WalkField({
                         "......",
                         "..##..",
                         "..##..",
                         "......",
                         "......",
                     },
                     0, 0);
  // The diagonal passes (1, 1) and meets the block at (2, 2). Read from its end, the path leads to
  // (1, 1), down column 1 to row 4, then along row 4 to column 4.
  BuildWalkPath(*f, 0, 4, 4, 0, 0, 1, 0);
  EXPECT_EQ(PathText(f->Side1[0]), "4,4 1,4 1,1") << "the line's last clear probe fell on row 1, column 1";
  EXPECT_EQ(f->Side1[0].WalkPath.WalkIndex, 2);
}

// Costs are filled ring by ring, so a cell straight behind a wall stays out of reach: a
// destination there finds no cheaper neighbour and the path stops at once.
TEST(WalkPaths, BehindAWallThePathIsStuck) {
  auto f = WalkField({"......", "......", "##.###", "......", "......"}, 0, 0);
  // A preset value, so that finding 4 afterwards shows that the build left the index alone.
  f->Side1[0].WalkPath.WalkIndex = 4;
  BuildWalkPath(*f, 0, 4, 0, 0, 0, 1, 0);
  EXPECT_EQ(PathText(f->Side1[0]), "0,4");
  EXPECT_EQ(f->Side1[0].WalkPath.WalkIndex, 4);
}

TEST(WalkPaths, AStuckPathHasNoGoalAndTheWalkStaysHome) {
  auto f = WalkField({"....", "....", "....", "...."}, 0, 0);
  for (auto& row : f->Cells)
    for (FightCell& cell : row) cell.WalkSteps = 50;  // nothing is cheaper than the destination
  f->Terrain[1][1].StepCost = 99;
  // (1, 1) lies on the diagonal from (0, 0) to (3, 3), and a cost above 10 shuts that line; a
  // clear one would give a direct path without comparing neighbours.
  f->Cell(1, 1).WalkSteps = 99;
  Human& self = f->Side1[0];
  self.WalkPath.WalkIndex = 5;
  BuildWalkPath(*f, 0, 3, 3, 0, 0, 1, 0);
  EXPECT_EQ(PathText(self), "3,3");
  EXPECT_EQ(self.WalkPath.WalkIndex, 5) << "no goal entry: the index stays";
  // Index 5 lies past the single entry of the path. The walk replaces that path by the fighter's
  // own cell.
  AdvanceWalk(*f, 1, 0);
  EXPECT_EQ(self.WalkPath.WalkIndex, 0) << "the cleared entry sends the fighter home";
  EXPECT_EQ(PathText(self), "0,0");
}

TEST(WalkPaths, LineTestIgnoresItsEndCellsAndReportsTheLastClearCell) {
  auto f = WalkField({".....", ".....", ".....", "....."}, 0, 0);
  int row = -1, col = -1;
  f->Cell(0, 0).WalkSteps = f->Cell(0, 1).WalkSteps = 60;
  EXPECT_TRUE(IsLineClear(*f, 0, 1, 0, 0, 0, row, col)) << "two costly cells side by side";
  // Column 1 is now inside the line to column 4 and must be cheap again; (0, 0) keeps its 60
  // because it is still an end.
  f->Cell(0, 1).WalkSteps = 1;
  f->Cell(0, 3).WalkSteps = 11;
  EXPECT_FALSE(IsLineClear(*f, 0, 4, 0, 0, 0, row, col));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(col, 2) << "the last clear cell before the obstacle";
  f->Cell(0, 3).WalkSteps = 10;
  EXPECT_TRUE(IsLineClear(*f, 0, 4, 0, 0, 0, row, col)) << "a cost of 10 still passes";
}

TEST(WalkPaths, AdvanceWalkAimsAtTheWaypointAndTurnsOnArrival) {
  auto f = WalkField({".....", ".....", ".....", ".....", "....."}, 1, 1);
  BuildWalkPath(*f, 0, 4, 1, 1, 1, 1, 0);  // 1,4 1,4 1,1
  Human& self = f->Side1[0];
  const FightCell& home = f->Cell(1, 1);
  self.PixelX = 0;
  self.PixelY = 0;
  self.Facing = 3;
  AdvanceWalk(*f, 1, 0);
  EXPECT_EQ(self.WalkPath.TargetX, home.ScreenX - 81);
  EXPECT_EQ(self.WalkPath.TargetY, home.ScreenY - 91);
  EXPECT_EQ(self.WalkPath.WalkIndex, 2) << "still walking";
  // Ten pixels off on each axis still counts as arrival: the index drops from 2 to 1, and the
  // fighter turns from its home cell towards that entry, the destination.
  self.PixelX = self.WalkPath.TargetX + 10;
  self.PixelY = self.WalkPath.TargetY - 10;
  AdvanceWalk(*f, 1, 0);
  EXPECT_EQ(self.WalkPath.WalkIndex, 1);
  const FightCell& dest = f->Cell(4, 1);
  EXPECT_EQ(self.Facing, TGU_Fight::FacingBetween(dest.ScreenX, dest.ScreenY, home.ScreenX, home.ScreenY, 3));
}

TEST(WalkPaths, StepInDirection) {
  auto f = test::BattleStateBuilder({
                                        " ...",
                                        "....",
                                        "....",
                                    })
               .Build();
  // Rows and columns 0..6, (6, 5) off the field.
  auto six = test::BattleStateBuilder({".......", ".......", ".......", ".......", ".......", ".......", "..... ."}).Build();
  struct Case {
    std::uint8_t direction;
    int row, col;
    int toRow, toCol;
    const TGU_Fight* grid = nullptr;
  };
  // The row is clamped first, then the cell is checked, then the step is mirrored. Direction 4
  // from (1, 1) meets the blank (0, 0) and ends on (2, 2); direction 9 moves nowhere.
  const Case cases[] = {
      {0, 1, 1, 2, 2}, {3, 1, 1, 0, 1}, {5, 2, 2, 2, 1},
      {3, 0, 2, 0, 2},  // clamped at row 0
      {4, 1, 1, 2, 2},  // (0, 0) is off the field: the opposite step
      {3, 0, 0, 1, 0},  // row 0 clamped onto an off-field cell: row + 1
      {7, 2, 3, 1, 3},  // off the field below: the opposite step
      {9, 1, 1, 1, 1},
      {5, 6, 6, 6, 7, six.get()},  // the opposite step passes the last column
  };
  for (const Case& c : cases) {
    // Copies, because StepInDirection overwrites the cell it is given.
    int row = c.row, col = c.col;
    StepInDirection(c.grid != nullptr ? *c.grid : *f, c.direction, row, col);
    EXPECT_EQ(row, c.toRow) << int{c.direction} << " from " << c.row << "," << c.col;
    EXPECT_EQ(col, c.toCol) << int{c.direction} << " from " << c.row << "," << c.col;
  }
  auto g = test::BattleStateBuilder({"..", " "}).Build();
  int row = 0, col = 0;
  StepInDirection(*g, 7, row, col);
  EXPECT_EQ(row, 0) << "the opposite step would leave the grid: the start cell stays";
}

TEST(WalkPaths, OpenCellNearAUnitAvoidsCellsBesideWalls) {
  auto f = test::BattleStateBuilder({
                                        ".....",
                                        "..#..",
                                        ".....",
                                        ".....",
                                    })
               .Fighter(2, 0, 100000001, 2, 2, 0)
               .Build();
  f->Side2[0].MovePoints = 2;
  // The wall at (1, 2) touches columns 1..3 of rows 0..2, so in those rows only columns 0 and 4
  // are left.
  FillMoveCost(*f, 0, 2, 2, 0, 0);
  int row = -1, col = -1;
  FindOpenCellNear(*f, 0, row, col);
  EXPECT_EQ(row, 0) << "the cells beside the unit and the wall are refused; the later of the two cheapest wins";
  EXPECT_EQ(col, 4);
  f->Side2[0].MovePoints = 0;
  // Both outputs are overwritten with 0, so the (0, 4) of the call before does not survive.
  FindOpenCellNear(*f, 0, row, col);
  EXPECT_EQ(row, 0) << "none qualifies";
  EXPECT_EQ(col, 0) << "none qualifies";
}

}  // namespace
}  // namespace xv
