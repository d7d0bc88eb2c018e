/*
 * Recomputes the field marks for the command being chosen, one cell at a time. MarkCommandRange
 * either moves the cursor cell or walks a square window around a side-1 fighter and calls the cell
 * functions for the mode. Walk, leap, attack and area marks are judged for Side1[0], whichever
 * fighter the window is centred on. Attack marks must be up to date before area marks, because
 * MarkAreaCell reads TargetMark.
 */
#include "battle/range_marking.h"

#include <algorithm>

#include "battle/battle_objects.h"
#include "battle/battle_zones.h"
#include "battle/formations.h"
#include "battle/grid_geometry.h"
#include "battle/gu_fight.h"
#include "battle/reach_area.h"
#include "battle/siege_structures.h"

namespace xv {
namespace {

constexpr int kMarkFormationRadius = 2;
constexpr int kMarkUnusedRadius = 10;
constexpr std::uint16_t kMarkReachLimit = 99;

bool MarkTargetCommand(std::uint8_t command) {
  switch (command) {
    case 2: case 3: case 4: case 5: case 6: case 17: case 19: case 20: case 27: return true;
    default: return false;
  }
}

bool MarkFortressKind(std::uint8_t kind) { return kind == 5 || kind == 11 || kind == 13 || kind == 15; }

bool MarkEnterableType(std::uint8_t type) { return type == 0 || type == 1 || type == 5; }

// The bounds are tested first, so Terrain is not indexed with a row or column outside the table.
bool MarkOnField(const TGU_Fight& f, int row, int col) {
  return row >= 0 && col >= 0 && row < kTerrainSize && col < kTerrainSize && f.Terrain[row][col].OnField != 0;
}

// The player's fighter can be steered now (its control flag, not fallen) and no command list waits.
bool MarkSelfFree(const TGU_Fight& f) {
  const Human& self = f.Side1[0];
  return f.CommandChoosing == 0 && self.AtRest != 0 && self.Fallen == 0;
}

}  // namespace

void MarkCommandRange(TGU_Fight& f, std::uint8_t mode, int fighter) {
  if (mode == 0) {
    // The old cursor cell is saved as the pick cell before it is overwritten; the other order
    // would make both the same.
    f.PickCellY = f.CursorCellY;
    f.PickCellX = f.CursorCellX;
    int y = 0, x = 0;
    TGUGridGeometry::ScreenToCell(y, x, f.MouseX, f.MouseY, f.ViewX, f.ViewY, f.FieldWidth, f.FieldHeight);
    f.CursorCellY = static_cast<std::uint8_t>(std::min(y, kCellHighest));
    f.CursorCellX = static_cast<std::uint8_t>(std::min(x, kCellHighest));
    return;
  }
  const Human& h = f.Fighter1(fighter);
  int radius = kMarkUnusedRadius;
  switch (mode) {
    case 1: radius = h.MovePoints; break;
    case 2: case 5: radius = h.Reach; break;
    // One window has to hold both move and attack cells: with Reach 3 and MovePoints 6 the radius
    // is 6.
    case 3: radius = std::max(h.Reach, h.MovePoints); break;
    case 4: radius = kMarkFormationRadius; break;
    case 8: radius = h.LightnessRange; break;
    // A mode without a case keeps the radius of 10; its cells get their screen points refreshed
    // but no marks.
    default: break;
  }
  const std::uint8_t kind = f.BattleKind;
  const bool areaModes = mode == 2 || mode == 3 || mode == 5;
  // The clears stand before the cell loop so that they cannot wipe what the loop's calls mark.
  if ((kind == 5 || kind == 15) && areaModes) ClearObjectAreaMarks(f);
  // In these kinds the walk marks stay as they are, and the occlusion step at the end is skipped
  // too.
  if ((kind == 6 || kind == 10) && (mode == 1 || mode == 8)) return;
  if (kind == 8 && areaModes) ClearAreaMarks(f);
  // The window is cut to the grid: a fighter at row 1 with radius 3 gives rows 0 to 4 when GridMax
  // is at least 4.
  const int top = std::max(0, h.CellY - radius), bottom = std::min<int>(f.GridMax, h.CellY + radius);
  const int left = std::max(0, h.CellX - radius), right = std::min<int>(f.GridMax, h.CellX + radius);
  for (int row = top; row <= bottom; ++row) {
    for (int col = left; col <= right; ++col) {
      if (f.Terrain[row][col].OnField == 0) continue;
      if (mode != 8) {
        // Cells is indexed one further than Terrain on both axes, so grid cell (4, 7) is
        // Cells[5][8].
        FightCell& cell = f.Cells[row + 1][col + 1];
        cell.ScreenX = cell.BaseX + f.ViewX;
        cell.ScreenY = cell.BaseY + f.ViewY;
      }
      switch (mode) {
        case 1: MarkMoveCell(f, row, col); break;
        case 2: MarkAttackCell(f, row, col); break;
        case 3:
          MarkMoveCell(f, row, col);
          MarkAttackCell(f, row, col);
          MarkAreaCell(f, row, col);
          break;
        case 4: UpdateFormationCell(f, row, col, fighter); break;
        case 5: MarkAreaCell(f, row, col); break;
        case 8: MarkLeapCell(f, row, col); break;
        default: break;
      }
    }
  }
  const std::uint8_t command = f.Current.ActionCode;
  if ((MarkFortressKind(kind) || kind == 12) && (command == kCommandWalk || command == kCommandLightness))
    f.MarkOccludingObjects();
}

// WalkSteps is only read here and must already hold the path lengths. Both limits are inclusive:
// MovePoints 5 accepts 5 steps and refuses 6. MoveMarksShown is raised but not lowered, so
// resetting it is up to other code.
void MarkMoveCell(TGU_Fight& f, int row, int col) {
  const Human& self = f.Side1[0];
  FightCell& cell = f.Cell(row, col);
  const bool marked = f.Current.ActionCode == kCommandWalk && MarkSelfFree(f) && cell.WalkSteps <= self.MovePoints &&
                      MarkEnterableType(cell.AreaType[1]) && f.CampWeight(row, col, self.Camp) <= self.MovePoints;
  cell.WalkMark = marked ? 1 : 0;
  if (marked) f.MoveMarksShown = 1;
  LimitMoveByZone(f, row, col);
}

// Only the path length is measured against LightnessRange; the cell's own step cost and the camp
// weight still have to fit MovePoints. With LightnessRange 8 and MovePoints 5, a cell 7 steps away
// passes at step cost 3 but not at 6. The result goes into the same WalkMark that MarkMoveCell
// writes.
void MarkLeapCell(TGU_Fight& f, int row, int col) {
  const Human& self = f.Side1[0];
  FightCell& cell = f.Cell(row, col);
  const bool marked = f.Current.ActionCode == kCommandLightness && MarkSelfFree(f) && cell.WalkSteps <= self.LightnessRange &&
                      MarkEnterableType(cell.AreaType[1]) && f.Ground(row, col).StepCost <= self.MovePoints &&
                      f.CampWeight(row, col, self.Camp) <= self.MovePoints;
  cell.WalkMark = marked ? 1 : 0;
  if (marked) f.MoveMarksShown = 1;
  LimitMoveByZone(f, row, col);
}

void MarkAttackCell(TGU_Fight& f, int row, int col) {
  const Human& self = f.Side1[0];
  FightCell& cell = f.Cell(row, col);
  const std::uint8_t command = f.Current.ActionCode;
  // While the player's fighter is performing, the mark from before is kept. The trailing 1 and 0
  // given to CellInReach name side 1, index 0, which is this same fighter.
  if (self.Performing == 0) {
    const bool marked = self.AtRest != 0 && MarkOnField(f, row, col) && f.CommandChoosing == 0 && MarkTargetCommand(command) &&
                        cell.ReachSteps <= kMarkReachLimit &&
                        CellInReach(f, Cell{col, row}, Cell{self.CellX, self.CellY}, command, 1, 0);
    cell.TargetMark = marked ? 1 : 0;
    if (marked) f.AttackMarksShown = {1, 1};
  }
  if (MarkFortressKind(f.BattleKind)) {
    // A fighter outside the safe zone may not aim into it. The mark is taken back and the notice
    // flag raised, so the notice comes up only when a cell was really refused.
    if (!InSafeZone(f, self.CellY) && InSafeZone(f, row) && cell.TargetMark != 0) {
      cell.TargetMark = 0;
      f.SafeZoneNoticeB = 1;
    }
    MarkObjectsInReach(f, row, col);
  }
  if (f.BattleKind == 8) MarkTargetStructure(f, row, col);
}

// Covers the whole grid, while a MarkCommandRange pass rewrites only its window; marks left
// outside that window go away here.
void ClearAttackMarks(TGU_Fight& f) {
  for (int r = 0; r <= f.GridMax; ++r)
    for (int c = 0; c <= f.GridMax; ++c) {
      FightCell& cell = f.Cell(r, c);
      cell.TargetMark = 0;
      cell.AreaMark = 0;
    }
}

void MarkAreaCell(TGU_Fight& f, int row, int col) {
  const Human& self = f.Side1[0];
  FightCell& cell = f.Cell(row, col);
  const std::uint8_t command = f.Current.ActionCode;
  // Cleared first, so a cell that fails a later test ends unmarked.
  cell.AreaMark = 0;
  const Cell cursor{f.CursorCellX, f.CursorCellY};
  const bool open = self.Performing == 0 && self.AtRest != 0 && MarkOnField(f, row, col) && f.CommandChoosing == 0 &&
                    cell.TargetMark != 0 && f.Cell(cursor.row, cursor.col).TargetMark != 0 && MarkTargetCommand(command);
  if (open) {
    const Cell here{col, row};
    // The cursor serves as both centre and aim here. Shape 1 needs an aim beyond the centre and so
    // cannot match; the second test, centred on the fighter, is what marks it.
    if (CellInArea(f, here, cursor, cursor, command, 1, 0)) {
      cell.AreaMark = 1;
    } else if (command == kCommandArtAttack || command == kCommandUltimate) {
      // The line or cone from the fighter toward the cursor.
      const std::int32_t shape = self.AttackShape;
      const bool lineShape = (shape >= 0 && shape <= 4) || shape == 6 || shape == 7 || shape == 9;
      if (lineShape && CellInArea(f, here, Cell{self.CellX, self.CellY}, cursor, command, 1, 0)) cell.AreaMark = 1;
    }
  }
  const std::uint8_t kind = f.BattleKind;
  // These calls run whether or not the cell was marked, even when the player cannot act.
  if (kind == 5 || kind == 15) MarkObjectsInArea(f, row, col);
  if (kind == 8) MarkAreaStructure(f, row, col);
  const bool flagKind = kind == 11 || kind == 13 || kind == 15 || (kind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603);
  // The flag item under the area is the hit on the capture zone that the capture form of 242 reports.
  if (flagKind && AreaCoversFlagItem(f, row, col)) f.ZoneHit = 1;
}

// Compares the cells under the camp's own effect with the formation's member count: 6 members on 5
// cells raise the flag, on 6 cells they do not. In the 9601 to 9603 battles outside the fortress
// kinds nothing is counted, so a formation with members raises it at once.
void CountFormationCells(TGU_Fight& f) {
  const Human& self = f.Side1[0];
  const bool fortress = MarkFortressKind(f.BattleKind);
  int count = 0;
  const bool campBattle = f.BattleArg >= 9601 && f.BattleArg <= 9603;
  if (!campBattle || fortress) {
    for (int row = 0; row <= f.GridMax; ++row) {
      if (fortress && InSafeZone(f, row)) continue;
      for (int col = 0; col <= f.GridMax; ++col) {
        const FightCell& cell = f.Cells[row + 1][col + 1];
        if (f.Terrain[row][col].OnField != 0 && cell.EffectOn != 0 && cell.EffectCamp == self.Camp) ++count;
      }
    }
  }
  if (self.FormationArt != 0 && FormationMembers(self.FormationArt) > count) f.FormationTouched = 1;
}

void MarkPickedCell(TGU_Fight& f, int row, int col) {
  // A pick outside the grid is ignored and leaves ZoneHit unchanged.
  if (row < 0 || col < 0 || row > f.GridMax || col > f.GridMax) return;
  MarkAreaCell(f, row, col);
}

}  // namespace xv
