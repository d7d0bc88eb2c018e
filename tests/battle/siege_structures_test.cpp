/*
 * Exercises the siege field: engines that take fixed home cells, map objects that become
 * structures with blocked footprints, the marks on those structures, and the cells that engines
 * cover or step to. Each test fills a TGU_Fight by hand and calls the functions on it, so its
 * fields carry everything from one call to the next. Placing a structure writes its footprint into
 * the ground's step costs and its slot, and later calls find structures by cell. That lookup
 * depends on BattleKind: the tests set 8, and with 3 it finds nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/gu_fight.h"
#include "battle/grid_geometry.h"
#include "battle/siege_structures.h"
#include "core/npc_table.h"

namespace xv {
namespace {

TEST(SiegeStructures, SiegeEnginesTakeTheirFixedHomeCells) {
  struct Case {
    std::int32_t kind;
    int slot;
    std::int32_t map;
    int x, y;  // 5, 6: the cell it was given stays
  };
  // Kind, slot and map together decide the home cell. Kind 50001 on 990200 stands at column 49 in
  // slot 0 and at column 61 in slot 12, both on row 68. The last three cases have no fixed cell,
  // because of the slot, the map and the kind in turn.
  const std::vector<Case> cases = {
      {50001, 0, 990200, 49, 68}, {50003, 4, 990300, 54, 53}, {50001, 12, 990200, 61, 68},
      {50002, 0, 990200, 37, 35}, {50002, 0, 990300, 34, 27}, {50002, 1, 990200, 52, 68},
      {50002, 1, 990300, 48, 53}, {50002, 3, 990200, 43, 35}, {50002, 8, 990300, 42, 27},
      {50002, 2, 990200, 51, 68}, {50002, 7, 990300, 53, 53}, {50002, 9, 990200, 5, 6},
      {50001, 0, 990100, 5, 6},   {41000, 0, 990200, 5, 6},
  };
  auto state = std::make_unique<TGU_Fight>();
  TGU_Fight& f = *state;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " slot " + std::to_string(c.slot) + " map " + std::to_string(c.map));
    f.BattleArg = c.map;
    Human& h = f.Side2[static_cast<std::size_t>(c.slot)];
    h.Kind = c.kind;
    // Position and destination start at 5,6, which is no engine's fixed cell, so an engine left
    // alone can be told from a placed one. It also wipes what an earlier case left in the same
    // slot.
    h.CellX = h.DestCellX = 5;
    h.CellY = h.DestCellY = 6;
    PlaceSiegeEngine(f, c.slot);
    EXPECT_EQ(h.CellX, c.x);
    EXPECT_EQ(h.CellY, c.y);
    EXPECT_EQ(h.DestCellX, c.x) << "the fixed cell is its home";
    EXPECT_EQ(h.DestCellY, c.y);
  }
}

// A map object whose anchor cell (its point plus the type's offsets) is (row, col): picture
// 100 x 80.
StructureObject ObjectAt(std::int32_t type, int row, int col) {
  std::int32_t x = 0, y = 0;
  TGUGridGeometry::CellToPoint(x, y, row, col, 0, 0, 0, 0);
  // The offsets are subtracted here because the set-up adds them to find the anchor cell. Type 107
  // gives 40 and 80 - 43 = 37, type 201 gives 50 and 57, and a type without its own branch 44 and
  // 65. If they differ from those in the tested code, objects land in other cells.
  const std::int32_t offsetX = type == 201 ? 50 : type == 107 ? 40 : 44;
  const std::int32_t offsetY = 80 + (type == 201 ? -23 : type == 205 ? -35 : type == 107 ? -43 : -15);
  return {x - offsetX, y - offsetY, type, 100, 80};
}

TEST(SiegeStructures, TheMapsObjectsBecomeStructuresWithTheirFootprints) {
  auto state = std::make_unique<TGU_Fight>();
  TGU_Fight& f = *state;
  f.BattleKind = 8;
  f.BattleArg = 990000;
  SetUpStructures(f, {ObjectAt(107, 27, 30), ObjectAt(202, 10, 12), ObjectAt(50, 5, 5), ObjectAt(204, 11, 13),
                      ObjectAt(101, 3, 3)});
  // The count includes the type 50 object, which yields no structure, so a slot number stays equal
  // to the object's place in the list.
  ASSERT_EQ(f.StructureCount, 5);
  // The tower below row 26 stands on row 40, column 32: rows 38..40, columns 31..32.
  const BattleStructure& tower = f.Structures[0];
  EXPECT_EQ(tower.InUse, 1);
  EXPECT_EQ(tower.Kind, 50021);
  // Both checked ids fit slot * 100000 + kind + 200000000: slot 0 gives 200050021, and slot 1 with
  // kind 0 gives 200100000.
  EXPECT_EQ(tower.Id, 50021 + 200000000);
  // CellY and CellX name the bottom right cell of a footprint, which grows up and to the left by
  // Height and Width.
  EXPECT_EQ(tower.CellY, 40);
  EXPECT_EQ(tower.CellX, 32);
  EXPECT_EQ(tower.Height, 3);
  EXPECT_EQ(tower.Width, 2);
  // The loops run one cell past the footprint on each side, so a block that spills over is noticed
  // too.
  for (int r = 37; r <= 41; ++r)
    for (int c = 30; c <= 33; ++c)
      EXPECT_EQ(f.Ground(r, c).StepCost, (r >= 38 && r <= 40 && c >= 31 && c <= 32) ? kImpassableStep : 0) << r << "," << c;
  // Types 202 and 204 have no kind but a one-cell footprint at their own cell.
  EXPECT_EQ(f.Structures[1].Kind, 0);
  EXPECT_EQ(f.Structures[1].Id, 1 * 100000 + 200000000);
  EXPECT_EQ(f.Structures[1].CellY, 10);
  EXPECT_EQ(f.Structures[1].CellX, 12);
  EXPECT_EQ(f.Ground(10, 12).StepCost, kImpassableStep);
  EXPECT_EQ(f.Structures[2].InUse, 0);
  EXPECT_EQ(f.Structures[3].Width, 1);
  // Type 101 on 990000: its fixed footprint at row 33, column 31.
  EXPECT_EQ(f.Structures[4].CellY, 33);
  EXPECT_EQ(f.Structures[4].CellX, 31);
  EXPECT_EQ(f.Structures[4].Kind, 50024);

  // The highest slot wins where footprints overlap; a destroyed structure leaves its cells free.
  PlaceStructure(f, 3, 40, 32, 1, 1);
  // Cell 40,32 now belongs to slots 0 and 3, while 38,31 is covered by slot 0 alone.
  EXPECT_EQ(StructureAt(f, 40, 32), 3);
  EXPECT_EQ(StructureAt(f, 38, 31), 0);
  EXPECT_EQ(StructureAt(f, 0, 0), -1);
  f.Structures[1].State = 2;
  // Zeroed by hand, so that a block written by the next call would show.
  f.Ground(20, 20).StepCost = 0;
  PlaceStructure(f, 1, 20, 20, 1, 1);
  EXPECT_EQ(f.Ground(20, 20).StepCost, 0);
  f.BattleKind = 3;
  EXPECT_EQ(StructureAt(f, 40, 32), -1);
}

// The hit-points message measures a structure against the NPC record of its kind, so each
// structure keeps that record's index; a kind the table lacks (and kind 0) keeps none.
TEST(SiegeStructures, EachStructureKeepsTheNpcRecordOfItsKind) {
  // The NPC tables are shared by the whole process, so they are emptied before use and again at
  // the end to keep these entries out of other tests.
  ResetNpcTables();
  NpcSlotIndex[50024] = 7;
  NpcSlotIndex[50023] = 9;
  auto state = std::make_unique<TGU_Fight>();
  TGU_Fight& f = *state;
  f.BattleKind = 8;
  f.BattleArg = 990000;
  // Slots 0 and 1 become kinds 50024 and 50023, which have entries above. Slot 2 becomes 50021,
  // which has none here, and slot 3 has kind 0.
  SetUpStructures(f, {ObjectAt(101, 3, 3), ObjectAt(201, 10, 12), ObjectAt(107, 27, 30), ObjectAt(202, 11, 13)});
  EXPECT_EQ(f.Structures[0].NpcIndex, 7);
  EXPECT_EQ(f.Structures[1].NpcIndex, 9);
  EXPECT_EQ(f.Structures[2].NpcIndex, 0);
  EXPECT_EQ(f.Structures[3].NpcIndex, 0);
  ResetNpcTables();
}

TEST(SiegeStructures, MarksSkipTheOwnCamp) {
  auto state = std::make_unique<TGU_Fight>();
  TGU_Fight& f = *state;
  f.BattleKind = 8;
  f.StructureCount = 2;
  f.Side1[0].Camp = 1;
  for (int i = 0; i < 2; ++i) {
    f.Structures[static_cast<std::size_t>(i)].InUse = 1;
    f.Structures[static_cast<std::size_t>(i)].Camp = static_cast<std::uint8_t>(i + 1);
    // With height 1 and width 2, structure 0 covers columns 4 and 5 of row 5, and structure 1
    // columns 7 and 8.
    PlaceStructure(f, i, 5, 5 + 3 * i, 1, 2);
  }
  // Both cells carry the area mark, so camp alone decides: structure 0 shares camp 1 with the
  // player's side, structure 1 is in camp 2.
  f.Cell(5, 5).AreaMark = f.Cell(5, 8).AreaMark = 1;
  MarkAreaStructure(f, 5, 5);
  MarkAreaStructure(f, 5, 8);
  EXPECT_EQ(f.Structures[0].AreaMarked, 0);
  EXPECT_EQ(f.Structures[1].AreaMarked, 1);
  f.Current.ActionCode = 2;
  f.Cell(5, 8).TargetMark = 1;
  MarkTargetStructure(f, 5, 8);
  EXPECT_EQ(f.Structures[1].TargetMarked, 1);
  // The cell's target mark is still set, but under action code 5 the call takes the structure's
  // earlier mark away.
  f.Current.ActionCode = 5;
  MarkTargetStructure(f, 5, 8);
  EXPECT_EQ(f.Structures[1].TargetMarked, 0);
  ClearAreaMarks(f);
  EXPECT_EQ(f.Structures[1].AreaMarked, 0);
  f.CursorCellY = 5;
  f.CursorCellX = 7;
  UpdateStructureCursor(f);
  EXPECT_EQ(f.Structures[1].UnderCursor, 1);
  EXPECT_EQ(f.Structures[0].UnderCursor, 0);
}

TEST(SiegeStructures, WhatTheEnginesCoverAndWhereTheyStep) {
  auto state = std::make_unique<TGU_Fight>();
  TGU_Fight& f = *state;
  struct Case {
    std::int32_t kind;
    int slot, step, dy, dx;
    bool covers;
  };
  // Kind 41000 is not limited by a pattern and covers even a cell 50 rows and columns away. For
  // the engines the swing step matters: 50001 covers the same cell at step 2 but not at step 3.
  const std::vector<Case> cases = {
      {41000, 0, 0, 50, 50, true},   {50001, 0, 2, -21, -12, true}, {50001, 0, 3, -21, -12, false},
      {50001, 0, 4, -14, -8, true},  {50003, 0, 6, -17, -15, true}, {50003, 0, 2, -18, -5, false},
      {50002, 0, 0, 8, 9, true},     {50002, 1, 1, -14, -11, false}, {50002, 1, 2, -14, -11, true},
      {50002, 2, 3, -17, -13, true}, {50002, 2, 0, -17, -13, true}, {50002, 3, 3, 13, 6, true},
      {50002, 3, 2, 13, 6, false},   {50002, 4, 3, 8, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " slot " + std::to_string(c.slot) + " step " + std::to_string(c.step));
    Human& h = f.Side2[static_cast<std::size_t>(c.slot)];
    h.Kind = c.kind;
    h.CellY = 40;
    h.CellX = 40;
    h.SwingStep = static_cast<std::uint8_t>(c.step);
    EXPECT_EQ(f.SiegeEngineCovers(c.slot, 40 + c.dy, 40 + c.dx), c.covers);
  }
  // The large engines of slots 0 and 3 stand on their size.
  Human& big = f.Side2[0];
  // The loop left slot 0 on row 40, column 40, so size 2 reaches row 42 and not row 43.
  big.Kind = 50002;
  big.SizeY = big.SizeX = 2;
  EXPECT_TRUE(f.OnSiegeEngine(0, 42, 41));
  EXPECT_FALSE(f.OnSiegeEngine(0, 43, 41));

  // An engine keeps its row; kind 50002 on row 37 keeps its column too.
  f.BattleKind = 8;
  f.AllFighters[1].CellX = 20;
  Human& engine = f.Side2[5];
  engine.Kind = 50002;
  engine.CellY = 37;
  engine.CellX = 30;
  engine.TargetIndex = 1;
  engine.TargetMode = 1;
  int y = 50, x = 31;
  // y and x are passed in and overwritten, so each later call starts from the previous result.
  // Here the proposed row 50 is replaced by the engine's row 37, while the proposed column 31
  // comes back unchanged.
  SiegeEngineStep(f, 5, y, x);
  EXPECT_EQ(y, 37);
  EXPECT_EQ(x, 31);
  engine.CellY = 40;
  SiegeEngineStep(f, 5, y, x);
  // The target stands in column 20, and 28 is 8 columns from it; kind 50003 below stops 3 columns
  // away, at 23.
  EXPECT_EQ(x, 28);
  engine.Kind = 50003;
  SiegeEngineStep(f, 5, y, x);
  EXPECT_EQ(x, 23);
  EXPECT_EQ(engine.DestCellX, 23);
}

}  // namespace
}  // namespace xv
