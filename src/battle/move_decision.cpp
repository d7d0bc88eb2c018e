// The move decision of the computer fighters: from the cell a fighter would like to reach to a
// destination it can walk to in one move, with the maps' refusals, and the start of the walk.
#include <cstdlib>

#include "battle/auto_fight.h"
#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/battle_zones.h"
#include "battle/distance_fields.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/siege_structures.h"
#include "battle/special_cells.h"
#include "battle/walk_paths.h"
#include "core/npc_table.h"

namespace xv {
namespace {

constexpr std::int32_t kMoveBoundUnit = 38179;
constexpr int kMoveFigureOffsetX = 81, kMoveFigureOffsetY = 91;
// DecideMove reads any try count above 3 as "stay where you are"; this is the lowest such value.
constexpr int kMoveStay = 4;
constexpr int kMoveAttempts = 11;

bool MoveIn(std::int32_t v, std::int32_t first, std::int32_t last) { return v >= first && v <= last; }
std::int32_t MoveDraw(std::int32_t n) { return BattleCtrl().Random(n); }
int MoveManhattan(int x1, int y1, int x2, int y2) { return std::abs(x1 - x2) + std::abs(y1 - y2); }

// A weak fighter without an owner loses time when far from its target.
bool MoveWeakUnowned(const Human& h) {
  if (h.OwnerId != 0 || h.Kind == 50001 || h.Kind == kMoveBoundUnit) return false;
  // An index outside the table counts as not weak, which also guards the read below.
  if (h.NpcIndex < 0 || h.NpcIndex >= kNpcTableRoom) return false;
  const NpcRecord& npc = NpcTable[static_cast<std::size_t>(h.NpcIndex)];
  return npc.fighterValue37 < 1000000 && npc.arts[0].level < 100;
}

// Modes 1 and 2 index AllFighters; in mode 3 the same TargetIndex means a field object, so it must
// not be used here.
const Human* MoveTargetFighter(const TGU_Fight& f, const Human& h) {
  if ((h.TargetMode != 1 && h.TargetMode != 2) || h.TargetIndex < 0 || h.TargetIndex >= kAllFighterSlots) return nullptr;
  return &f.AllFighters[static_cast<std::size_t>(h.TargetIndex)];
}

bool MoveOnGrid(int x, int y) { return x >= 0 && y >= 0 && x <= kCellHighest && y <= kCellHighest && x < kTerrainSize && y < kTerrainSize; }

// The grids are indexed row first. Both the walking steps and the camp's weight on the cell must
// fit the fighter's move points.
bool MoveAcceptable(const TGU_Fight& f, const Human& h, int x, int y) {
  if (!MoveOnGrid(x, y)) return false;
  const TerrainCell& ground = f.Terrain[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  return ground.OnField != 0 && f.Cell(y, x).WalkSteps <= h.MovePoints && f.CampWeight(y, x, h.Camp) <= h.MovePoints;
}

bool MoveFortressKind(const TGU_Fight& f) {
  const std::uint8_t k = f.BattleKind;
  return k == 5 || k == 11 || k == 13 || k == 15 || (k == 12 && MoveIn(f.BattleArg, 9601, 9603));
}

// The refusals by battle kind: true when the candidate (cx, cy) may not be taken.
bool MoveRefused(TGU_Fight& f, const Human& h, int cx, int cy) {
  const int y = h.CellY;
  if (const Human* t = MoveTargetFighter(f, h); t != nullptr && t->CellX == cx && t->CellY == cy) return true;
  // Off-grid cells are not refused here, only kept from the zone lookups; DecideMove turns them
  // into staying.
  if (!MoveOnGrid(cx, cy)) return false;
  const std::int32_t arg = f.BattleArg;
  const std::int32_t k = h.Kind;
  if (f.BattleKind == 14) {
    if ((arg == 430200 || arg == 460000 || arg == 480200) && k != 58120 && IsBarredCellA(f, cy, cx)) return true;
    if ((arg == 645500 || arg == 645600 || arg == 819100) && IsBarredCellB(f, cy, cx)) return true;
  }
  if (f.BattleKind == kBattlegroundKind) {
    if (IsBarredCellD(f, cy, cx)) return true;
    const auto& map = BattlePortSet().ownMapId;
    // Without the port the map is 0, which matches neither rule below.
    const std::int32_t ownMap = map ? map() : 0;
    // The limits are rows: on map 17128 kind 60850 may take row 52 but not 53.
    if (ownMap == 17128 && k == 60850 && cy > 52) return true;
    if (ownMap == 17129 && k == 60851 && cy < 68) return true;
  }
  if (f.BattleKind == 26 && IsBarredCellC(f, cy, cx)) return true;
  if (f.BattleKind == 5 && MoveIn(arg, 9606, 9613)) {
    if (IsGuardedCell(f, cy, cx)) return true;
    if (k == kMoveBoundUnit && h.Camp == 3 && MoveIn(h.OwnerId, 1, 99999999) && cy > y && InBufferZone(f, cy)) return true;
  }
  if (MoveFortressKind(f)) {
    // Only steps towards higher rows are refused, so a fighter already inside the zone can still
    // go back.
    if (cy > y && InSafeZone(f, cy)) return true;
    const bool lineKeeper = k == 44001 || k == 44002 || k == 44008 || MoveIn(k, 47001, 49999);
    if (lineKeeper) {
      // Camp 1 beyond row 85 may turn back to lower rows only when the draw gives 0; the next line
      // mirrors this for the other camps below row 35. The draw comes last, so no random number is
      // used up unless the rest holds.
      if (h.Camp == 1 && y > 85 && cy < y && MoveDraw(5) != 0) return true;
      if (h.Camp != 1 && y < 35 && cy > y && MoveDraw(5) != 0) return true;
    }
    if ((k == 44001 || k == 44002 || k == 44008) && h.TargetMode == 3 && h.TargetIndex >= 0 &&
        h.TargetIndex < kFieldObjectSlots) {
      const FieldObject& o = f.FieldObjects[static_cast<std::size_t>(h.TargetIndex)];
      // These kinds keep at least two cells, counted along rows and columns, from their target
      // object's anchor.
      if (MoveManhattan(cx, cy, o.AnchorCol, o.AnchorRow) <= 1) return true;
    }
    if (h.ObjectIndex != -1 && h.Camp == 1 && InBufferZone(f, cy)) return true;
  }
  return false;
}

}  // namespace

// Draws a candidate cell towards the target, lets special rules replace it, tests it, and falls
// back to the current cell when the tries run out or the map refuses. The walk itself starts only
// for a fighter at rest.
void TGU_Fight::DecideMove(int side2Index, int targetX, int targetY) {
  Human& h = Fighter2(side2Index);
  const int x = h.CellX, y = h.CellY;
  FillMoveCost(*this, y, x, h.Camp, 0, h.MovePoints);
  int tries = 0;
  const int d = MoveManhattan(x, y, targetX, targetY);
  // Near the target the steps are kept short: distance 5 with 9 move points gives 4, while
  // distance 7 gives the full 9.
  const int range = d < 7 && h.MovePoints > 4 ? 4 : h.MovePoints;
  const Human* target = MoveTargetFighter(*this, h);
  // Attack shapes other than 0 and 5 look for a cell in the target fighter's row or column.
  const bool lineUp = !(h.AttackShape == 0 || h.AttackShape == 5 || h.TargetMode != 1 || h.TargetIndex == -1);
  const bool weak = d > 5 && MoveWeakUnowned(h);
  int cx = targetX, cy = targetY;
  bool accepted = false;
  while (!accepted && tries <= 3) {
    cx = targetX;
    cy = targetY;
    // Redraws until the candidate shares a row or column with the target; the eleventh draw is
    // kept whatever it is. A coordinate already equal to the target's is not changed.
    for (int attempt = 1; attempt <= kMoveAttempts; ++attempt) {
      if (targetX < x) cx = x - MoveDraw(range);
      if (targetX > x) cx = x + MoveDraw(range);
      if (targetY < y) cy = y - MoveDraw(range);
      if (targetY > y) cy = y + MoveDraw(range);
      if (!lineUp || attempt == kMoveAttempts) break;
      if (target != nullptr && (cx == target->CellX || cy == target->CellY)) break;
    }
    // Clamped before the casts below, where a negative value would wrap to a large cell number.
    if (cx < 0) cx = 0;
    if (cy < 0) cy = 0;
    h.DestCellX = static_cast<std::uint8_t>(cx);
    h.DestCellY = static_cast<std::uint8_t>(cy);
    // A rally cell of (0, 0) means none is set; a set one replaces the drawn cell only within this
    // move's range.
    if (BattleKind == 5 && (h.Kind == 47001 || h.Kind == 48001 || h.Kind == 49001) && (RallyCellX != 0 || RallyCellY != 0) &&
        MoveManhattan(x, y, RallyCellX, RallyCellY) <= range) {
      cx = h.DestCellX = RallyCellX;
      cy = h.DestCellY = RallyCellY;
    }
    bool fleeing = false;
    FleeStep(*this, side2Index, fleeing, cy, cx);
    // A fleeing fighter skips the acceptance test, but the refusals and the grid check after the
    // loop still apply.
    if (fleeing) break;
    if (BattleKind == 8 && MoveIn(h.Kind, 50001, 50005)) SiegeEngineStep(*this, side2Index, cy, cx);
    if (MoveIn(h.Kind, 43002, 43999) && h.OwnerId != 0 && h.ObjectIndex >= 0 && h.ObjectIndex < kSideSlots) {
      // For these kinds ObjectIndex is the owner's slot in Side1, so the range check above must
      // come first.
      const Human& owner = Side1[static_cast<std::size_t>(h.ObjectIndex)];
      int row = owner.CellY, col = owner.CellX;
      if (h.AiMode == 5) {
        StepInDirection(*this, owner.Facing, row, col);
        if (MoveManhattan(x, y, col, row) <= range && col != x && row != y) {
          cx = col;
          cy = row;
        }
      } else if (h.AiMode == 4 || h.AiMode == 6 || h.AiMode == 7) {
        FindOpenCellNear(*this, side2Index, row, col);
        // Cell (0, 0) is taken as no open cell found, and the drawn candidate stays.
        if ((row != 0 || col != 0) && MoveManhattan(x, y, col, row) <= range) {
          cx = col;
          cy = row;
        }
      }
    }
    // Extra tries use up a weak fighter's rounds: a draw of 2 makes the count 3 after the first
    // round, so if that cell fails, the next round passes 3 and the fighter stays.
    if (weak) tries += MoveDraw(3);
    ++tries;
    accepted = MoveAcceptable(*this, h, cx, cy);
  }
  if (MoveRefused(*this, h, cx, cy)) tries = kMoveStay;
  if (tries > 3) {
    cx = x;
    cy = y;
    h.DestCellX = static_cast<std::uint8_t>(x);
    h.DestCellY = static_cast<std::uint8_t>(y);
  }
  // The cell indexes the grid below, so one outside it is replaced by the current cell.
  if (!MoveOnGrid(cx, cy)) {
    cx = x;
    cy = y;
  }
  if (cx == x && cy == y) {
    h.Readiness = weak ? 0 : 43;
  } else {
    h.Readiness = 0;
    h.Performing = 1;
  }
  // A fighter not at rest keeps the destination and readiness set above, but no new walk is
  // started.
  if (h.AtRest == 0) return;
  const FightCell& from = Cell(y, x);
  const FightCell& to = Cell(cy, cx);
  h.WalkFacing = FacingBetween(from.ScreenX, from.ScreenY, to.ScreenX, to.ScreenY, h.Facing);
  // The walk's end relative to the view, less the figure offset: ScreenX 500 with ViewX 100 gives
  // 500 - 100 - 81 = 319.
  h.WalkDX = to.ScreenX - ViewX - kMoveFigureOffsetX;
  h.WalkDY = to.ScreenY - ViewY - kMoveFigureOffsetY;
  // The weights must leave the old cell before CellX and CellY change, and return below with the
  // same size and camp, or the old cell would stay weighted.
  RemoveCellWeights(1, y, h.Size, h.Camp, x);
  // A mere change of facing also comes through here, with a path that ends on its own cell.
  if (cx != x || cy != y || h.WalkFacing != h.Facing) {
    BuildWalkPath(*this, 0, cy, cx, y, x, 2, side2Index);
    h.CellX = static_cast<std::uint8_t>(cx);
    h.CellY = static_cast<std::uint8_t>(cy);
    h.Facing = h.WalkFacing;
    // The bound unit of the first Side1 fighter takes the player along and is reported by command
    // 211 instead of 212.
    if (h.Kind == kMoveBoundUnit && h.OwnerId == Side1[0].Id) {
      PlacePlayerOnUnit(side2Index);
      SendBattleCommand(211, 0, 0);
    } else {
      SendBattleCommand(212, 1, side2Index);
    }
  }
  // Also reached when the fighter stays, which puts its weights back on the same cell.
  AddCellWeights(1, h.CellY, h.Size, h.Camp, h.CellX);
  Side2Changed = 1;
  h.AtRest = 0;
}

}  // namespace xv
