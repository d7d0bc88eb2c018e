/*
 * Checks the predicates that pick out special cells of a battlefield and the routine that writes
 * fixed obstacles into the terrain. The list tests set BattleKind and BattleArg on a bare state
 * and ask about single cells, row before column. The battleground tests depend instead on the map
 * id from the battle ports, the gate slots of the battle controller and the side-2 units, which
 * the Battleground helper puts in place. The teleport and escape test works on the global battle
 * state and needs none to be set when it starts.
 */
#include "battle/special_cells.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

using CellTest = std::function<bool(const TGU_Fight&, int, int)>;

// A state of the kind and number on a field of 121 cells square (nothing else is needed).
std::unique_ptr<TGU_Fight> SpecialState(std::uint8_t kind, std::int32_t number) {
  // No rows are given to the builder, so the grid's extent is set by hand; GridMax is the highest
  // index, not the number of cells.
  auto f = test::BattleStateBuilder({}).Kind(kind, number).Build();
  f->GridMax = 120;
  return f;
}

TEST(SpecialCells, FixedObstaclesBlockTheirListedCells) {
  struct Case {
    std::uint8_t kind;
    std::int32_t number;
    int blocked;
  };
  const Case cases[] = {{13, 9601, 39}, {13, 9605, 39}, {13, 9606, 0}, {20, 5, 36}, {14, 1713400, 23}, {14, 1713401, 0}, {5, 9601, 0}};
  auto f = SpecialState(0, 0);
  for (const Case& c : cases) {
    // One state serves all the cases, so the terrain is emptied first; otherwise obstacles of an
    // earlier case could be counted again.
    f->Terrain = {};
    f->BattleKind = c.kind;
    f->BattleArg = c.number;
    BlockFixedObstacles(*f);
    int blocked = 0;
    for (int row = 0; row <= f->GridMax; ++row)
      for (int col = 0; col <= f->GridMax; ++col) blocked += f->Ground(row, col).StepCost == kImpassableStep ? 1 : 0;
    EXPECT_EQ(blocked, c.blocked) << int{c.kind} << "/" << c.number;
  }
  f->Terrain = {};
  f->BattleKind = 13;
  f->BattleArg = 9601;
  BlockFixedObstacles(*f);
  EXPECT_EQ(f->Ground(73, 51).StepCost, kImpassableStep);
  EXPECT_EQ(f->Ground(73, 52).StepCost, kImpassableStep);
  EXPECT_EQ(f->Ground(73, 53).StepCost, 0) << "the row's range ends at 52";
  f->Terrain = {};
  f->BattleKind = 20;
  // Row 42 and column 65 both lie past 40, yet Ground still reaches the cell, so a skipped
  // obstacle shows as a step cost of 0.
  f->GridMax = 40;
  BlockFixedObstacles(*f);
  EXPECT_EQ(f->Ground(42, 65).StepCost, 0) << "cells beyond the grid stay";
}

TEST(SpecialCells, ListsHoldTheirFirstLastAndNoNeighbouringCells) {
  struct Case {
    const char* name;
    CellTest test;
    std::uint8_t kind;
    std::int32_t number;
    int row, col;
    bool listed;
  };
  // Pairs of rows pin down what a match needs: (81, 86) is in barred C and (81, 87) is not, and
  // the exit mark at (47, 33) is lost when only the kind changes from 24 to 25.
  const Case cases[] = {
      {"guarded first", IsGuardedCell, 5, 9606, 81, 100, true},
      {"guarded gap", IsGuardedCell, 5, 9606, 82, 101, false},
      {"guarded last", IsGuardedCell, 5, 9606, 88, 106, true},
      {"guarded below", IsGuardedCell, 5, 9606, 89, 106, false},
      {"guarded isolated", IsGuardedCell, 5, 9608, 88, 93, true},
      {"guarded isolated 9612", IsGuardedCell, 5, 9612, 119, 93, true},
      {"guarded other kind", IsGuardedCell, 11, 9608, 119, 93, false},
      {"barred A", IsBarredCellA, 14, 430200, 42, 36, true},
      {"barred A neighbour", IsBarredCellA, 14, 430200, 42, 37, false},
      {"barred A 460000", IsBarredCellA, 14, 460000, 15, 16, true},
      {"barred B shared", IsBarredCellB, 14, 645600, 25, 30, true},
      {"barred B 819100", IsBarredCellB, 14, 819100, 19, 13, true},
      {"barred B 819100 beyond", IsBarredCellB, 14, 819100, 19, 18, false},
      {"barred C", IsBarredCellC, 26, 1733400, 81, 86, true},
      {"barred C end", IsBarredCellC, 26, 1733400, 81, 87, false},
      {"exit mark", IsExitMarkCell, 24, 1711400, 47, 33, true},
      {"exit mark kind", IsExitMarkCell, 25, 1711400, 47, 33, false},
      {"teleport A", IsTeleportCellA, 31, 1712700, 46, 35, true},
      {"teleport A neighbour", IsTeleportCellA, 31, 1712700, 46, 36, false},
      {"teleport B", IsTeleportCellB, 25, 1734500, 77, 92, true},
      {"teleport B none", IsTeleportCellB, 25, 1734000, 77, 92, false},
  };
  auto f = SpecialState(0, 0);
  for (const Case& c : cases) {
    f->BattleKind = c.kind;
    f->BattleArg = c.number;
    EXPECT_EQ(c.test(*f, c.row, c.col), c.listed) << c.name;
  }
}

struct Battleground {
  test::RecordingBattlePorts ports;
  std::unique_ptr<TGU_Fight> f = SpecialState(kBattlegroundKind, 0);

  explicit Battleground(std::int32_t map) {
    ports.mapId = map;
    ResetBattleCtrl();
    // -1 means that no gate stands; 0 would be a valid index into Side2, and the first-gate test
    // uses it. The loop follows the reset so that its values are the ones that stay.
    for (int slot = kFirstGateSlot; slot < kFirstGateSlot + kGateSlots; ++slot) BattleCtrl().AnimCounters[static_cast<std::size_t>(slot)] = -1;
  }
  // The gate of the slot stands as side-2 unit `unit`.
  void Gate(int slot, int unit) {
    BattleCtrl().AnimCounters[static_cast<std::size_t>(slot)] = unit;
    Human& h = f->Side2[static_cast<std::size_t>(unit)];
    // Kind and slot rise together and must agree: a unit of another kind, or one with Hp 0, does
    // not count as the slot's gate.
    h.Kind = kFirstGateKind + slot - kFirstGateSlot;
    h.Hp = 10;
  }
};

TEST(SpecialCells, TheSecondGateOf17002BarsTheFarSideOfItsWall) {
  Battleground bg(17002);
  bg.f->Side1[0].CellY = 71;
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 71, 71)) << "no gate standing";
  bg.Gate(86, 3);
  EXPECT_TRUE(IsPlayerBarredCell(*bg.f, 71, 70));
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 71, 69));
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 10, 60)) << "on the gate's row the player may go anywhere";
  // From row 72 the far side is the rows numbered below the gate's row 71: (0, 57) and (70, 77)
  // are barred, (70, 78) lies past the wall's columns, and the player's own side stays open.
  bg.f->Side1[0].CellY = 72;
  EXPECT_TRUE(IsPlayerBarredCell(*bg.f, 0, 57));
  EXPECT_TRUE(IsPlayerBarredCell(*bg.f, 70, 77));
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 70, 78));
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 72, 60));
  // From row 40 the sides are swapped, so (72, 60), open a moment ago, is now barred.
  bg.f->Side1[0].CellY = 40;
  EXPECT_TRUE(IsPlayerBarredCell(*bg.f, 72, 60));
  bg.f->Side2[3].Hp = 0;
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 72, 60)) << "a fallen gate bars nothing";
  // Puts back Hp 10, so that the changed kind alone accounts for the next answer.
  bg.Gate(86, 3);
  bg.f->Side2[3].Kind = 60329;
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 72, 60)) << "the slot holds another gate kind";
}

// The first gate's crossing is kept as written: it bars its own three cells only.
TEST(SpecialCells, TheFirstGateBarsOnlyItsOwnCells) {
  Battleground bg(17003);
  bg.Gate(87, 0);
  bg.f->Side1[0].CellY = 80;
  EXPECT_TRUE(IsPlayerBarredCell(*bg.f, 71, 56));
  EXPECT_TRUE(IsPlayerBarredCell(*bg.f, 71, 58));
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 60, 57));
  EXPECT_TRUE(IsBarredCellD(*bg.f, 79, 48));
  EXPECT_FALSE(IsBarredCellD(*bg.f, 77, 48));
  EXPECT_TRUE(IsBarredCellD(*bg.f, 101, 68)) << "always";
}

TEST(SpecialCells, BattlegroundMapsByTheOwnCharactersMap) {
  Battleground bg(17339);
  EXPECT_FALSE(IsBarredCellD(*bg.f, 97, 5));
  EXPECT_TRUE(IsBarredCellD(*bg.f, 98, 5));
  EXPECT_FALSE(IsPlayerBarredCell(*bg.f, 98, 5)) << "the player is not held back";
  // The map is read from the ports at each call, so the same state now answers by another map's
  // cells.
  bg.ports.mapId = 17129;
  EXPECT_TRUE(IsBarredCellD(*bg.f, 74, 73));
  EXPECT_TRUE(IsPlayerBarredCell(*bg.f, 88, 58));
  EXPECT_TRUE(IsTeleportCellC(*bg.f, 50, 95));
  EXPECT_FALSE(IsTeleportCellC(*bg.f, 51, 95));
  bg.f->BattleKind = 3;
  EXPECT_FALSE(IsBarredCellD(*bg.f, 74, 73)) << "only on the battleground";
}

TEST(SpecialCells, TeleportAndEscapePairsNeedARunningBattle) {
  auto f = SpecialState(28, 1739000);
  EXPECT_FALSE(IsTeleportOrEscapeCell(45, 34, 28, 1)) << "no battle state";
  // Ownership passes to the global state and f is null from here on, which is why BattleArg is
  // changed through BattleState() below.
  SetBattleState(std::move(f));
  EXPECT_TRUE(IsTeleportOrEscapeCell(45, 34, 28, 1));
  EXPECT_FALSE(IsTeleportOrEscapeCell(45, 34, 28, 2));
  // The state is still of kind 28, so the kind argument decides here, not BattleKind.
  EXPECT_TRUE(IsTeleportOrEscapeCell(15, 19, 29, 2));
  EXPECT_FALSE(IsTeleportOrEscapeCell(15, 20, 29, 2));
  EXPECT_FALSE(IsTeleportOrEscapeCell(45, 34, 27, 1)) << "kinds 28 and 29 only";
  BattleState()->BattleArg = 1595100;
  EXPECT_TRUE(IsTeleportOrEscapeCell(90, 81, 28, 2));
  EXPECT_FALSE(IsTeleportOrEscapeCell(90, 81, 28, 1));
  // Leaves no state behind for later tests.
  SetBattleState(nullptr);
  const CellPair pairs[] = {{1, 2}, {3, 4}};
  EXPECT_TRUE(IsListedCell(3, 4, pairs));
  EXPECT_FALSE(IsListedCell(4, 3, pairs));
}

}  // namespace
}  // namespace xv
