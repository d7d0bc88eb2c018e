/*
 * Keeps the siege structures' records and the cells they block, and places and steers the siege
 * engines. Set-up turns map objects of types 100..299 into the records of the same slots, finds
 * each anchor cell and takes the footprint from a table by map and type; the cursor, target and
 * area functions then test cells against those footprints. Target and area marks also depend on
 * the marks already standing in the grid and on the camp of side-1 slot 0. The cursor and marking
 * functions do nothing outside battle kind 8, while set-up and engine placement do not check the
 * kind.
 */
#include "battle/siege_structures.h"

#include "battle/grid_geometry.h"
#include "battle/gu_fight.h"
#include "core/npc_table.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

constexpr std::uint8_t kSiegeKind = 8;
// An id is kind + slot * 100000 + 200000000, so a type-107 structure in slot 3 gets 200350021. The
// kinds stay below 100000, which keeps slot and kind apart in the digits.
constexpr std::int32_t kStructureIdBase = 200000000, kStructureSlotStep = 100000;
constexpr int kMapObjects = 201;

// A footprint of the siege maps by type 101..107: anchor row, column, rows, columns; a row or
// column of -1 takes the anchor cell found for the object.
struct Footprint {
  // The anchor is the footprint's highest row and column, and the size counts back from it: {33,
  // 31, 2, 3} covers rows 32 to 33 and columns 29 to 31.
  int row, col, height, width;
};
constexpr int kOwn = -1;
// Differs from kOwn so that a type without a footprint on this map is not taken for one that uses
// the found cell.
constexpr int kNone = -2;

Footprint SiegeFootprint(std::int32_t map, std::int32_t type, int ownRow, int ownCol) {
  static constexpr Footprint k990000[] = {{33, 31, 2, 3}, {33, 36, 1, 3}, {34, 41, 2, 2}, {23, 31, 1, 3},
                                          {23, 36, 1, 3}, {23, 39, 2, 2}, {kOwn, 32, 3, 2}};
  static constexpr Footprint k990100[] = {{kNone, 0, 0, 0}, {kNone, 0, 0, 0}, {kNone, 0, 0, 0}, {25, 29, 1, 3},
                                          {25, 34, 1, 3},   {25, 37, 2, 2},   {kOwn, kOwn, 3, 2}};
  static constexpr Footprint k990200[] = {{44, 44, 2, 3}, {44, 49, 2, 3}, {45, 54, 2, 3}, {54, 44, 1, 3},
                                          {54, 48, 1, 3}, {54, 52, 2, 2}, {kOwn, kOwn, 3, 2}};
  // These types take one cell at the anchor on any map, so they are settled before a table is
  // chosen.
  if (type >= 200 && type <= 299) return {ownRow, ownCol, 1, 1};
  if (type < 101 || type > 107) return {kNone, 0, 0, 0};
  const Footprint* table = map == 990000 ? k990000 : map == 990100 ? k990100 : map == 990200 ? k990200 : nullptr;
  if (table == nullptr) return {kNone, 0, 0, 0};
  // A copy, because the next lines fill in the row and column for this object only.
  Footprint fp = table[type - 101];
  // On 990000 the tower stands on row 40 when its object lies below row 26, else on row 20.
  if (map == 990000 && type == 107) fp.row = ownRow > 26 ? 40 : 20;
  if (fp.row == kOwn) fp.row = ownRow;
  if (fp.col == kOwn) fp.col = ownCol;
  return fp;
}

std::uint16_t StructureKind(std::int32_t type) {
  if (type == 107) return 50021;
  if (type == 203 || type == 205) return 50022;
  if (type == 201) return 50023;
  if (type >= 101 && type <= 106) return 50024;
  return 0;
}

// A height or width of 0 covers no cell, so such a record is never hit.
bool InFootprint(const BattleStructure& s, int row, int col) {
  return row > s.CellY - s.Height && row <= s.CellY && col > s.CellX - s.Width && col <= s.CellX;
}

// The count includes objects whose type was passed over, so the loops that test a footprint look
// at InUse first.
int StructureSlots(const TGU_Fight& f) { return f.StructureCount < kStructureSlots ? f.StructureCount : kStructureSlots; }

bool OnGrid(int row, int col) { return row >= 0 && col >= 0 && row < kTerrainSize && col < kTerrainSize; }

}  // namespace

void SetUpStructures(TGU_Fight& f, const std::vector<StructureObject>& objects) {
  const int count = static_cast<int>(objects.size()) < kMapObjects ? static_cast<int>(objects.size()) : kMapObjects;
  f.StructureCount = count;
  for (int i = 0; i < count; ++i) {
    BattleStructure& s = f.Structures[static_cast<std::size_t>(i)];
    s = BattleStructure{};
    const StructureObject& o = objects[static_cast<std::size_t>(i)];
    if (o.Type < 100 || o.Type >= 300) continue;
    s.InUse = 1;
    // The offset picks the point of the picture that decides the anchor cell. A type-107 picture
    // of 200 by 150 gives 90 and 107; a type-203 one of the same size gives 94 and 135.
    s.OffsetX = o.Type == 201 ? o.Width / 2 : o.Type == 107 ? o.Width / 2 - 10 : (o.Width - 12) / 2;
    s.OffsetY = o.Height + (o.Type == 201 ? -23 : o.Type == 205 ? -35 : o.Type == 107 ? -43 : -15);
    int row = 0, col = 0;
    TGUGridGeometry::ScreenToCell(row, col, o.X + s.OffsetX, o.Y + s.OffsetY, f.ViewX, f.ViewY, f.FieldWidth, f.FieldHeight);
    s.CellY = row;
    s.CellX = col;
    s.Type = o.Type;
    s.Kind = StructureKind(o.Type);
    s.Id = s.Kind + i * kStructureSlotStep + kStructureIdBase;
    // The hit-points message compares against this record's maximum.
    s.NpcIndex = NpcSlotIndex[s.Kind];
    const Footprint fp = SiegeFootprint(f.BattleArg, o.Type, row, col);
    // PlaceStructure overwrites the anchor just found with the one from the footprint. Without a
    // footprint the found cell stays and no ground is blocked.
    if (fp.row != kNone) PlaceStructure(f, i, fp.row, fp.col, fp.height, fp.width);
  }
}

void SetUpStructuresFromScene(TGU_Fight& f) {
  TLF_SceneHandle* scene = SceneMap();
  std::int32_t x = 0, y = 0, kind = 0;
  std::int16_t count = 0;
  // Object 0 is read here only for the count; the loop reads it again.
  if (scene == nullptr || !TGUGridGeometry::SceneObjectAt(0, x, y, kind, count)) return;
  std::vector<StructureObject> objects;
  for (int i = 0; i < count && i < kMapObjects; ++i) {
    // Stopping, rather than skipping, keeps list position i equal to the scene's object i, on
    // which the slot and the id rest.
    if (!TGUGridGeometry::SceneObjectAt(i, x, y, kind, count)) break;
    const TElmHandle& e = scene->Element(TLF_SceneHandle::kObjectLayer, i);
    // The object's number names its type (the scene keeps it modulo 1,000).
    objects.push_back({x, y, kind, e.FrameWidth, e.FrameHeight});
  }
  SetUpStructures(f, objects);
}

void PlaceStructure(TGU_Fight& f, int slot, int row, int col, int height, int width) {
  bool destroyed = false;
  if (slot >= 0 && slot < kStructureSlots) {
    BattleStructure& s = f.Structures[static_cast<std::size_t>(slot)];
    s.CellY = row;
    s.CellX = col;
    s.Width = width;
    s.Height = height;
    destroyed = s.State == 2;
  }
  // A destroyed structure (State 2) has its new footprint recorded but leaves the ground's step
  // costs as they are.
  if (destroyed) return;
  for (int r = row - height + 1; r <= row; ++r)
    for (int c = col - width + 1; c <= col; ++c)
      if (OnGrid(r, c)) f.Ground(r, c).StepCost = kImpassableStep;
}

void UpdateStructureCursor(TGU_Fight& f) {
  if (f.BattleKind != kSiegeKind) return;
  for (int i = 0; i < StructureSlots(f); ++i) {
    BattleStructure& s = f.Structures[static_cast<std::size_t>(i)];
    if (s.InUse != 0) s.UnderCursor = InFootprint(s, f.CursorCellY, f.CursorCellX) ? 1 : 0;
  }
}

int StructureAt(const TGU_Fight& f, int row, int col) {
  if (f.BattleKind != kSiegeKind) return -1;
  for (int i = StructureSlots(f) - 1; i >= 0; --i) {
    const BattleStructure& s = f.Structures[static_cast<std::size_t>(i)];
    if (s.InUse != 0 && InFootprint(s, row, col)) return i;
  }
  return -1;
}

void MarkTargetStructure(TGU_Fight& f, int row, int col) {
  if (f.BattleKind != kSiegeKind) return;
  const std::uint8_t code = f.Current.ActionCode;
  // Any other action code, or a non-zero Performing on side-1 slot 0, wipes all target marks
  // whatever cell was passed. Otherwise marks are only added, so one set for a cell outlives calls
  // for other cells.
  if ((code != 2 && code != 3 && code != 27) || f.Side1[0].Performing != 0) {
    for (int i = 0; i < StructureSlots(f); ++i) f.Structures[static_cast<std::size_t>(i)].TargetMarked = 0;
    return;
  }
  // The bounds are tested before the row and column are used to index the grid.
  if (row < kCellLowest || col < kCellLowest || row > kCellHighest || col > kCellHighest) return;
  if (f.Cell(row, col).TargetMark == 0) return;
  const int slot = StructureAt(f, row, col);
  if (slot >= 0 && f.Structures[static_cast<std::size_t>(slot)].Camp != f.Side1[0].Camp)
    f.Structures[static_cast<std::size_t>(slot)].TargetMarked = 1;
}

// Only adds marks: unless ClearAreaMarks runs before a new area is marked, the structures of the
// old area stay marked.
void MarkAreaStructure(TGU_Fight& f, int row, int col) {
  if (f.BattleKind != kSiegeKind) return;
  if (row < kCellLowest || col < kCellLowest || row > kCellHighest || col > kCellHighest) return;
  if (f.Cell(row, col).AreaMark == 0) return;
  const int slot = StructureAt(f, row, col);
  if (slot >= 0 && f.Structures[static_cast<std::size_t>(slot)].Camp != f.Side1[0].Camp)
    f.Structures[static_cast<std::size_t>(slot)].AreaMarked = 1;
}

void ClearAreaMarks(TGU_Fight& f) {
  if (f.BattleKind != kSiegeKind) return;
  for (int i = 0; i < StructureSlots(f); ++i) f.Structures[static_cast<std::size_t>(i)].AreaMarked = 0;
}

void PlaceSiegeEngine(TGU_Fight& f, int side2Index) {
  Human& h = f.Fighter2(side2Index);
  const bool second = f.BattleArg == 990300;
  if (!second && f.BattleArg != 990200) return;
  const int i = side2Index;
  // Adding the slot number to the column spreads the engines along a row: on 990200 kind 50001 in
  // slot 4 gets column 53, row 68, and kind 50002 in slot 3 gets column 43, row 35.
  int x = 0, y = 0;
  if (h.Kind == 50001 || h.Kind == 50003) {
    x = i + (second ? 50 : 49);
    y = second ? 53 : 68;
  } else if (h.Kind == 50002 && i <= 8) {
    // Slot 0 and 1 have their own cells; the odd rest stands on the near row, the even rest on
    // the far one.
    if (i == 0) {
      x = second ? 34 : 37;
      y = second ? 27 : 35;
    } else if (i == 1) {
      x = second ? 48 : 52;
      y = second ? 53 : 68;
    } else if (i == 3 || i == 5 || i == 8) {
      x = i + (second ? 34 : 40);
      y = second ? 27 : 35;
    } else {
      x = i + (second ? 46 : 49);
      y = second ? 53 : 68;
    }
  } else {
    return;
  }
  h.CellX = h.DestCellX = static_cast<std::uint8_t>(x);
  h.CellY = h.DestCellY = static_cast<std::uint8_t>(y);
}

void SiegeEngineStep(TGU_Fight& f, int side2Index, int& cellY, int& cellX) {
  if (f.BattleKind != kSiegeKind) return;
  Human& h = f.Fighter2(side2Index);
  if (h.Kind < 50001 || h.Kind > 50003) return;
  // Without a target only the row is pinned; cellX and DestCellX keep their values.
  if (h.TargetIndex < 0) {
    cellY = h.CellY;
    h.DestCellY = static_cast<std::uint8_t>(cellY);
    return;
  }
  const bool fighter = h.TargetMode == 1 || h.TargetMode == 2;
  const bool structure = h.TargetMode == 4 && h.TargetIndex < kStructureSlots;
  // Stays -1 for an index past the tables or a mode other than 1, 2 and 4; cellX then keeps the
  // column the caller passed.
  int targetX = -1;
  if (fighter && h.TargetIndex < kAllFighterSlots) targetX = f.AllFighters[static_cast<std::size_t>(h.TargetIndex)].CellX;
  if (structure) targetX = f.Structures[static_cast<std::size_t>(h.TargetIndex)].CellX;
  if (targetX >= 0) {
    // Kind 50001 stops 8 columns past its target and kind 50003 stops 3 past it: a target in
    // column 40 gives 48 and 43.
    if (h.Kind == 50001) cellX = targetX + 8;
    if (h.Kind == 50003) cellX = targetX + 3;
    if (h.Kind == 50002) {
      if (h.CellY >= 38) {
        cellX = targetX + 8;
      } else if (h.CellY < 37 && fighter && targetX > 7) {
        // The test for a column above 7 keeps the result from going negative: a target in column 8
        // gives 0.
        cellX = targetX - 8;
      } else if (h.CellY < 37 && structure && h.TargetIndex < kAllFighterSlots &&
                 f.AllFighters[static_cast<std::size_t>(h.TargetIndex)].CellX > 7) {
        cellX = targetX + 8;
      }
    }
  }
  // The engine's own row replaces whatever row the caller put in cellY.
  cellY = h.CellY;
  h.DestCellY = static_cast<std::uint8_t>(cellY);
  h.DestCellX = static_cast<std::uint8_t>(cellX);
}

}  // namespace xv
