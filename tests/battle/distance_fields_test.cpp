/*
 * Pins the values that the grid fills write into a battle state: walking and leaping costs, reach
 * distances, cell types, deploy cells and camp obstacles. Small maps drawn as text become a
 * TGU_Fight, a fill runs on it, and the result is compared as a picture of the field or cell by
 * cell. The fills write into the state's own cells, so a second fill on the same state starts from
 * what the first one left, and values planted beforehand show which cells a fill leaves alone. In
 * the step fields 99 stands for a cell that is no target or was not reached. The obstacle tests
 * also depend on the shared battle control, so they reset it before they build a state.
 */
#include "battle/distance_fields.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// Ring by ring outward: a cell takes its cheapest neighbour of the rings already done, so the
// rough cell behind the wall corner still sees the unreached cells of its own ring.
TEST(DistanceFields, MoveCostGoesRingByRingAroundWallsAndPaysForRoughGround) {
  auto f = test::BattleStateBuilder({
                                        ".....",
                                        ".##..",
                                        ".#~..",
                                        ".....",
                                        ".....",
                                    })
               .Build();
  FillMoveCost(*f, 0, 0, 1, 0, 0);
  // The wall at (1, 1) is its neighbour's 1 plus 99, which makes 100, and the wall at (1, 2) is 2
  // + 99 = 101. The rough cell (2, 2) also shows 101, but as 99 + 2: it adds its own cost to the
  // unreached value. Had it used the finished 101 of the walls beside it, it would show 103.
  EXPECT_EQ(test::FieldPicture(*f, &FightCell::WalkSteps),
            "99  1  2  3  4\n"
            " 1 100 101  4  5\n"
            " 2 101 101  5  6\n"
            " 3  4  5  6  7\n"
            " 4  5  6  7  8\n");
}

TEST(DistanceFields, ForeignWeightIsPaidButTheOwnCampsIsNot) {
  auto f = test::BattleStateBuilder({"....", "....", "....", "...."}).Build();
  f->CampCount = 2;
  f->CampWeightRef(0, 2, 2) = 99;  // a camp-2 fighter holds (0, 2)
  f->CampWeightRef(2, 0, 1) = 99;  // an own fighter holds (2, 0)
  FillMoveCost(*f, 0, 0, 1, 0, 0);
  EXPECT_EQ(f->Cell(0, 2).ForeignWeight, 99);
  EXPECT_EQ(f->Cell(0, 2).WeightSum, 99);
  EXPECT_EQ(f->Cell(0, 2).WalkSteps, 2 + 99);
  EXPECT_EQ(f->Cell(2, 0).WalkSteps, 2) << "own weight is not a cost";
  EXPECT_EQ(f->Cell(2, 0).ForeignWeight, 0);
  EXPECT_EQ(f->Cell(0, 0).WalkSteps, 99) << "the centre is never a move target";
  // CampCount is the highest camp number summed, not a number of entries. At 2 the weight stored
  // under camp 2 adds 99; at 1 the same stored weight is skipped and the cell falls back to two
  // plain steps.
  f->CampCount = 1;
  FillMoveCost(*f, 0, 0, 1, 0, 0);
  EXPECT_EQ(f->Cell(0, 2).WalkSteps, 2) << "camps above the highest in use are not summed";
}

TEST(DistanceFields, LeapCostsOnePlusForeignWeightWithinTheLeapRange) {
  auto f = test::BattleStateBuilder({
                                        "..#..",
                                        "..#..",
                                        "~~#..",
                                    })
               .Build();
  f->Side1[0].LightnessRange = 2;
  f->CampCount = 1;
  f->CampWeightRef(1, 1, 0) = 5;
  f->Cell(4, 4).WalkSteps = 42;  // outside the square: kept
  FillMoveCost(*f, 0, 0, 1, 1, 13);
  // The wall at (0, 2) and the rough cell at (2, 0) both cost 1, so terrain plays no part in a
  // leap. Cell (1, 1) costs 1 + 5 because camp 0 is foreign to camp 1. The filled square ends at
  // index 2, as LightnessRange says, whatever the 13 in the call; inside it, cells too far from
  // the centre get 99.
  EXPECT_EQ(test::FieldPicture(*f, &FightCell::WalkSteps),
            "99  1  1  0  0\n"
            " 1  6 99  0  0\n"
            " 1 99 99  0  0\n"
            " 0  0  0  0  0\n"
            " 0  0  0  0 42\n");
}

TEST(DistanceFields, BattlegroundUsesTheGivenRadiusAndKeepsCellsOutside) {
  auto f = test::BattleStateBuilder({"....", "....", "....", "...."}).Kind(kBattlegroundKind).Build();
  // A planted value, since a 0 here could not tell an untouched cell from a cleared one.
  f->Cell(3, 3).WalkSteps = 7;
  FillMoveCost(*f, 0, 0, 1, 0, 1);
  EXPECT_EQ(f->Cell(0, 1).WalkSteps, 1);
  EXPECT_EQ(f->Cell(1, 1).WalkSteps, 99) << "inside the square, beyond the radius";
  EXPECT_EQ(f->Cell(3, 3).WalkSteps, 7) << "outside the square";
}

TEST(DistanceFields, ReachStopsAtWallsAndShapeThreeDoublesTheRadius) {
  auto f = test::BattleStateBuilder({
                                        ".....",
                                        ".....",
                                        "..#..",
                                        ".....",
                                        ".....",
                                    })
               .Build();
  FillReach(*f, 0, 2, 1, 0, 2);
  // Three results must stay apart: 99 is out of range (or the centre), 100 is in range but
  // blocked, as at the wall two rows down, and 0 is a cell outside the square that the fill did
  // not touch.
  EXPECT_EQ(test::FieldPicture(*f, &FightCell::ReachSteps),
            " 2  1 99  1  2\n"
            "99  2  1  2 99\n"
            "99 99 100 99 99\n"
            " 0  0  0  0  0\n"
            " 0  0  0  0  0\n");
  // The same radius 2 now counts as 4, so (1, 0), one row and two columns away, gets its distance
  // 3 where the fill above left 99.
  FillReach(*f, 0, 2, 1, 3, 2);
  EXPECT_EQ(f->Cell(1, 0).ReachSteps, 3) << "shape 3 reaches distance 4";
  EXPECT_EQ(f->Cell(4, 2).ReachSteps, 100) << "straight behind the wall";
  FillStepReach(*f, 0, 2, 0, 0, 1);
  EXPECT_EQ(f->Cell(0, 1).ReachSteps, 1);
}

TEST(DistanceFields, ReachBehindAnOwnStandingObjectIsBlockedInFortressBattles) {
  test::RecordingBattlePorts ports;
  auto f = test::BattleStateBuilder({"...", "...", "..."}).Kind(5).Object(0, 45001, 7, 1, 2, 1, 1, 1).Build();
  // The stub answers with index 0, the object built above, at (1, 2) alone, so that cell is the
  // one whose result can depend on the object's camp.
  BattlePortSet().listObjectsAt = [](int row, int col) { return row == 1 && col == 2 ? std::vector<int>{0} : std::vector<int>{}; };
  FillReach(*f, 1, 1, 1, 0, 2);
  EXPECT_EQ(f->Cell(1, 2).ReachSteps, 100);
  FillReach(*f, 1, 1, 2, 0, 2);
  EXPECT_EQ(f->Cell(1, 2).ReachSteps, 1) << "another camp's object does not block";
  f->BattleKind = 3;
  FillReach(*f, 1, 1, 1, 0, 2);
  EXPECT_EQ(f->Cell(1, 2).ReachSteps, 1) << "only the fortress battles";
}

TEST(DistanceFields, CellTypesSetTheirStepCostButStartAreasKeepTheirs) {
  auto f = test::BattleStateBuilder({"....1"}).Build();
  struct Case {
    std::uint8_t type;
    std::uint8_t cost;
  };
  const Case cases[] = {{0, 1}, {1, 2}, {2, 99}, {7, 99}, {9, 99}, {8, 1}, {10, 1}};
  for (const Case& c : cases) {
    // Both values are reset because one cell serves all cases: the 99 from type 9 would otherwise
    // still be there when type 8 expects 1. An expected 1 therefore covers a cost left alone as
    // well as a cost written.
    f->Ground(0, 0).StepCost = 1;
    f->Cell(0, 0).AreaType = {};
    SetCellType(*f, c.type, 3, 0, 0);
    EXPECT_EQ(f->Ground(0, 0).StepCost, c.cost) << int{c.type};
    EXPECT_EQ(f->Cell(0, 0).AreaType[1], c.type) << int{c.type};
    // The third argument is stored beside the type, except that type 0 leaves both bytes 0.
    EXPECT_EQ(f->Cell(0, 0).AreaType[0], c.type == 0 ? 0 : 3);
  }
  SetCellType(*f, 2, 1, 0, 4);
  EXPECT_EQ(f->Ground(0, 4).StepCost, 1);
  EXPECT_EQ(f->Cell(0, 4).AreaType[1], 0) << "a start-area cell is never retyped";
}

TEST(DistanceFields, DeployCellsByKindAndDigits) {
  auto f = test::BattleStateBuilder({}).Build();
  struct Case {
    std::uint8_t kind;
    std::uint8_t side;
    std::int32_t modeDigit;
    int row, col;
    bool deploy;
  };
  // Cells (5, 17) and (17, 5), like (31, 5) and (5, 31), swap row and column, so a mix-up of the
  // axes fails here. Rows 93 and 92 pin the exact edge for kind 11, and kinds 15 and 16 disagree
  // about the same cell.
  const Case cases[] = {
      {1, 0, 0, 5, 5, true},    {22, 0, 0, 5, 5, true},  {2, 0, 0, 5, 5, false},  {4, 0, 3, 5, 5, true},
      {4, 0, 0, 5, 17, true},   {4, 0, 0, 17, 5, false}, {9, 1, 0, 31, 5, true},  {9, 1, 0, 5, 31, false},
      {11, 0, 0, 93, 0, true},  {11, 0, 0, 92, 0, false}, {15, 0, 0, 20, 7, true}, {16, 0, 0, 20, 7, false},
  };
  for (const Case& c : cases) {
    f->BattleKind = c.kind;
    f->SideDigit = c.side;
    f->ModeDigit = c.modeDigit;
    EXPECT_EQ(IsDeployCell(*f, c.row, c.col), c.deploy) << int{c.kind} << " " << c.row << "," << c.col;
  }
}

TEST(DistanceFields, CampObstaclesComeFromTheSharedTableAndLaneTwentyEightTakesEveryFourth) {
  ResetBattleCtrl();
  const std::vector<std::string> rows(40, std::string(40, '.'));
  const std::vector<std::string_view> views(rows.begin(), rows.end());
  const auto typed = [](const TGU_Fight& f, int row, std::uint8_t type) {
    return test::CellPicture(1, 40, [&](int, int c) { return f.Cell(row, c).AreaType[1] == type; });
  };
  // Every draw answers 0: each candidate cell turns rough ground (v = 1).
  auto f = test::BattleStateBuilder(views).Kind(4).Build();
  PlaceCampObstacles(*f);
  // Candidates on this lane satisfy r + c = 3 mod 4: 28 + 19 = 47, then 51 and 55. The next match
  // would be column 31, past the last candidate column, 29.
  EXPECT_EQ(typed(*f, 28, 1), "...................*...*...*............\n");
  EXPECT_EQ(typed(*f, 20, 1), "...................*********.*..........\n") << "column 28 only where r + c is 3 mod 4";
  EXPECT_EQ(typed(*f, 22, 1), "........................................\n") << "row 22 is no lane";
  EXPECT_EQ(f->Ground(20, 19).StepCost, 2);
  // Entry 58 of the table (2r + c of cell 19, 20) draws v = 14: a wall on lane 19, none in mode 2.
  BattleCtrl().RandomTable[58 * 256 + 58] = 13;
  auto g = test::BattleStateBuilder(views).Kind(4).Build();
  PlaceCampObstacles(*g);
  EXPECT_EQ(g->Cell(19, 20).AreaType[1], 2);
  EXPECT_EQ(g->Ground(19, 20).StepCost, 99);
  auto h = test::BattleStateBuilder(views).Kind(4).Build();
  h->ModeDigit = 2;
  PlaceCampObstacles(*h);
  EXPECT_EQ(h->Cell(19, 20).AreaType[1], 0);
  auto none = test::BattleStateBuilder(views).Kind(4).Build();
  none->ModeDigit = 3;
  PlaceCampObstacles(*none);
  EXPECT_EQ(typed(*none, 20, 1), "........................................\n") << "mode digit 3 places nothing";
  // Takes the planted 13 out again, so tests that run later do not draw it.
  ResetBattleCtrl();
}

TEST(DistanceFields, CampObstaclesOnTheLargestFieldStayInsideTheTable) {
  ResetBattleCtrl();
  auto f = test::BattleStateBuilder({}).Kind(4).Build();
  f->GridMax = 250;
  // The empty map gives no field to place on, so each terrain cell is put on the field by hand.
  for (auto& row : f->Terrain)
    for (TerrainCell& cell : row) cell.OnField = 1;
  f->RandomCursor = 255;
  EXPECT_NO_THROW(PlaceCampObstacles(*f)) << "first indexes up to 3 x 250 + 29 wrap into the table";
  // Shows that the placement really ran; a call that returned early would pass the no-throw check
  // too.
  EXPECT_EQ(f->Cell(20, 20).AreaType[1], 1);
}

}  // namespace
}  // namespace xv
