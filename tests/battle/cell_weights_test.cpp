/*
 * Checks the per-camp weight counters that units leave on cells, then the marks and small cell
 * queries of the battle state. AddCellWeights spreads a unit's weight over the cells its size
 * covers and RemoveCellWeights takes the same pattern away, so the two must be called with
 * matching arguments. AddCellWeight and SubCellWeight change a single counter, and CampWeight
 * reads it. The later tests set cells and the current command by hand before UpdateCellMarks
 * derives the fighters' flags from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

using Weights = std::map<std::pair<int, int>, std::uint16_t>;  // (x, y) -> weight

// Every non-zero weight of the camp on the state's cells 0..GridMax.
Weights WeightsOf(const TGU_Fight& f, std::uint8_t camp) {
  // Keys are (x, y) although CampWeight takes the row first. The scan starts at -1, so a non-zero
  // reading just outside the low edges would spoil the comparison too.
  Weights out;
  for (int y = -1; y <= f.GridMax; ++y)
    for (int x = -1; x <= f.GridMax; ++x)
      if (const std::uint16_t w = f.CampWeight(y, x, camp)) out[{x, y}] = w;
  return out;
}

std::unique_ptr<TGU_Fight> OpenField(std::uint8_t kind = 0, std::int32_t arg = 0) {
  return test::BattleStateBuilder({"......", "......", "......", "......", "......", "......"}).Kind(kind, arg).Build();
}

TEST(CampWeights, UnitSizesTouchTheirCellsInOrder) {
  struct Case {
    std::uint8_t size;
    std::uint8_t kind;
    Weights expected;
  };
  // The unit's cell is the high corner of its block, which grows towards lower x and y: size 4 at
  // (3,3) covers 2 by 2 cells and size 3 covers 3 by 3, all at 99. Size 5 covers x 2..3 and y 1..3
  // in kind 11, but otherwise counts like size 0: 99 on its own cell and 1 on the four neighbours.
  const std::vector<Case> cases = {
      {0, 0, {{{3, 3}, 99}, {{3, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{4, 3}, 1}}},
      {3, 0, {{{3, 3}, 99}, {{3, 2}, 99}, {{2, 3}, 99}, {{2, 2}, 99}, {{2, 1}, 99}, {{3, 1}, 99}, {{1, 2}, 99},
              {{1, 3}, 99}, {{1, 1}, 99}}},
      {4, 0, {{{3, 3}, 99}, {{3, 2}, 99}, {{2, 3}, 99}, {{2, 2}, 99}}},
      {5, 11, {{{3, 3}, 99}, {{3, 2}, 99}, {{2, 3}, 99}, {{2, 2}, 99}, {{2, 1}, 99}, {{3, 1}, 99}}},
      {5, 0, {{{3, 3}, 99}, {{3, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{4, 3}, 1}}},
      {7, 0, {{{3, 3}, 99}, {{3, 2}, 1}, {{2, 3}, 1}, {{3, 4}, 1}, {{4, 3}, 1}}},
  };
  for (const Case& c : cases) {
    auto f = OpenField(c.kind);
    f->AddCellWeights(1, 3, c.size, 2, 3);
    EXPECT_EQ(WeightsOf(*f, 2), c.expected) << "size " << int(c.size) << " kind " << int(c.kind);
    EXPECT_TRUE(WeightsOf(*f, 1).empty());
    f->RemoveCellWeights(1, 3, c.size, 2, 3);
    EXPECT_TRUE(WeightsOf(*f, 2).empty()) << "size " << int(c.size);
  }
  auto f = OpenField(0, 9602);
  f->AddCellWeights(1, 3, 5, 2, 3);
  // Six entries are the 2 by 3 block; the plain cross would give five.
  EXPECT_EQ(WeightsOf(*f, 2).size(), 6u) << "battle argument 9602 counts size 5";
}

TEST(CampWeights, TheCornerCellNeverTouchesNegativeNeighbours) {
  auto f = OpenField();
  f->AddCellWeights(1, 0, 0, 4, 0);
  // The neighbours at x = -1 and y = -1 are left out, and the removal below must leave out the
  // same ones.
  EXPECT_EQ(WeightsOf(*f, 4), (Weights{{{0, 0}, 99}, {{0, 1}, 1}, {{1, 0}, 1}}));
  f->RemoveCellWeights(1, 0, 0, 4, 0);
  EXPECT_TRUE(WeightsOf(*f, 4).empty());
}

TEST(CampWeights, AddedTwiceRemovedThriceClampsAtZero) {
  auto f = OpenField();
  f->AddCellWeights(1, 2, 0, 1, 2);
  f->AddCellWeights(1, 2, 0, 1, 2);
  f->RemoveCellWeights(1, 2, 0, 1, 2);
  // Two additions make 198 in the middle and 2 around it; one removal leaves 99 and 1. The third
  // removal finds zeros, where an unsigned 0 - 99 would wrap to 65437.
  EXPECT_EQ(WeightsOf(*f, 1), (Weights{{{2, 2}, 99}, {{2, 1}, 1}, {{1, 2}, 1}, {{2, 3}, 1}, {{3, 2}, 1}}));
  f->RemoveCellWeights(1, 2, 0, 1, 2);
  f->RemoveCellWeights(1, 2, 0, 1, 2);
  EXPECT_TRUE(WeightsOf(*f, 1).empty());
}

TEST(CampWeights, CountersSaturateAndModesAndTheFieldEdgeDecide) {
  // In the map, '1' at x 2, y 0 is a blocked cell and the blank at x 2, y 2 lies off the field.
  auto f = test::BattleStateBuilder({"..1.", "....", ".. .", "...."}).Build();
  f->CampWeightRef(0, 0, 3) = 65500;
  // 65500 + 99 is 65599, above the 16-bit limit; wrapping would leave 63, so the counter stops at
  // 65535.
  f->AddCellWeight(1, 3, 99, 0, 0);
  EXPECT_EQ(f->CampWeight(0, 0, 3), 65535);
  f->AddCellWeight(0, 3, 99, 2, 0);
  EXPECT_EQ(f->CampWeight(0, 2, 3), 0) << "mode 0 skips a blocked cell";
  f->AddCellWeight(1, 3, 99, 2, 0);
  EXPECT_EQ(f->CampWeight(0, 2, 3), 99) << "mode 1 does not";
  f->AddCellWeight(2, 3, 99, 1, 1);
  EXPECT_EQ(f->CampWeight(1, 1, 3), 0) << "mode 2 changes nothing";
  f->AddCellWeight(1, 3, 5, 2, 2);
  f->SubCellWeight(1, 3, 5, 2, 2);
  EXPECT_EQ(f->CampWeight(2, 2, 3), 5) << "weights off the field are added, never taken away";
  // Coordinates outside the grid are ignored without an error, on adding and on subtracting.
  f->AddCellWeight(1, 3, 5, 251, 0);
  f->AddCellWeight(1, 3, 5, -1, 0);
  f->SubCellWeight(1, 3, 5, 0, -1);
  EXPECT_EQ(f->CampWeight(0, -1, 3), 0);
  EXPECT_EQ(f->CampWeight(0, 2, 4), 0) << "another camp's counters stay apart";
  EXPECT_EQ(f->CampWeight(0, 2, 255), 0) << "no camp 255 has counters";
  // Reading camp 255 gives 0, but adding to it throws, so a caller must rule it out before
  // writing.
  EXPECT_THROW(f->AddCellWeight(1, 255, 5, 0, 0), RangeError);
}

TEST(CellMarks, TheCommandDecidesWhoIsAValidTargetInTheArea) {
  auto f = test::BattleStateBuilder({".....", ".....", "....."})
               .Fighter(1, 0, 500, 1, 0, 0)
               .Fighter(1, 1, 501, 1, 2, 1)
               .Fighter(2, 0, 100000001, 2, 3, 1)
               .Build();
  f->Side1[0].AtRest = 1;
  // Both the friend's and the enemy's cell are marked, so only the command decides who is flagged.
  // Inner force shows that the sub-code counts as well: 2 picks the friend, 4 the enemy.
  f->Cell(1, 2).AreaMark = 1;
  f->Cell(1, 3).AreaMark = 1;
  f->CursorCellX = 3;
  f->CursorCellY = 1;
  struct Case {
    std::uint8_t command, sub;
    bool friendIn, enemyIn;
  };
  const Case cases[] = {{kCommandMedicine, 0, true, false}, {kCommandAttack, 0, false, true},
                        {kCommandInnerForce, 2, true, false}, {kCommandInnerForce, 4, false, true}};
  for (const Case& c : cases) {
    f->Current.ActionCode = c.command;
    f->Current.ActionSub = c.sub;
    f->UpdateCellMarks();
    EXPECT_EQ(f->Side1[1].InArea, c.friendIn ? 1 : 0) << int(c.command) << "/" << int(c.sub);
    EXPECT_EQ(f->Side2[0].InArea, c.enemyIn ? 1 : 0) << int(c.command) << "/" << int(c.sub);
  }
  // The cursor stands on the enemy's cell, x 3 and y 1; OnCursor follows the cell alone.
  EXPECT_EQ(f->Side2[0].OnCursor, 1);
  EXPECT_EQ(f->Side1[1].OnCursor, 0);
}

TEST(CellMarks, BigBattlesNoteAnAvailableTarget) {
  for (const auto& [kind, available] : {std::pair{std::uint8_t{11}, 1}, {std::uint8_t{3}, 0}}) {
    auto f = test::BattleStateBuilder({"....", "...."}).Kind(kind).Fighter(1, 0, 500, 1, 0, 0).Fighter(2, 0, 100000001, 2, 2, 1).Build();
    f->Current.ActionCode = kCommandAttack;
    // The enemy stands on this marked cell in both runs, so the battle kind alone makes the
    // difference.
    f->Cell(1, 2).TargetMark = 1;
    f->UpdateCellMarks();
    EXPECT_EQ(f->TargetAvailable, available) << int(kind);
  }
}

TEST(CellOperations, DistanceVisibilityScreenCampAndEscort) {
  // Steps along both axes are added: 4 + 5 = 9.
  EXPECT_EQ(TGU_Fight::CellDistance(1, 2, 5, 7), 9);
  auto f = OpenField();
  struct Case {
    int sx, sy;
    bool visible;
  };
  // Both ends are inclusive: x from -96 to 899 and y from -32 to 699. The other cases lie one step
  // past an edge.
  const Case cases[] = {{-96, -32, true}, {899, 699, true}, {-97, 0, false}, {900, 0, false}, {0, 700, false}, {0, -33, false}};
  for (const Case& c : cases) {
    f->Cell(1, 1).ScreenX = c.sx;
    f->Cell(1, 1).ScreenY = c.sy;
    EXPECT_EQ(f->UpdateCellVisible(1, 1), c.visible) << c.sx << "," << c.sy;
    EXPECT_EQ(f->Cell(1, 1).Visible, c.visible ? 1 : 0);
  }
  EXPECT_TRUE(TGU_Fight::IsNearScreen(-200, 799));
  EXPECT_FALSE(TGU_Fight::IsNearScreen(1000, 0));
  EXPECT_FALSE(TGU_Fight::IsNearScreen(0, -201));
  f->NoteCamp(4);
  f->NoteCamp(2);
  // NoteCamp keeps the highest camp number, so 4 stays after 2; it does not count calls.
  EXPECT_EQ(f->CampCount, 4);
  test::RecordingBattlePorts ports;
  EXPECT_FALSE(f->IsEscortRobbery());
  f->EscortRobbery = 1;
  // The mark alone is not enough: the held item must be there too, as the last check shows.
  EXPECT_FALSE(f->IsEscortRobbery());
  ports.heldItems[51323] = 1;
  EXPECT_TRUE(f->IsEscortRobbery());
}

}  // namespace
}  // namespace xv
