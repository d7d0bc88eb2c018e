/*
 * Fills the battle's object table from hall records, stamps each object's footprint onto the
 * terrain step costs, and then serves the battle's queries and events on that table. The shared
 * state is TGU_Fight: FieldObjects, Terrain and the Side2 units, one of which can carry the hit
 * points of a core object. Set-up has to run first, because marking, targeting and destruction
 * read the anchors, sizes and depths it stores. The hall is reached through optional ports, which
 * are tested before use, so an unset port means no objects or no notification. Damage flows from a
 * unit to its bound object and, at zero, on to the terrain and the hall.
 */
#include "battle/battle_objects.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/battle_zones.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/npc_table.h"

namespace xv {
namespace {

constexpr std::int32_t kObjectFullHp = 35;
constexpr std::uint8_t kObjectDestroyed = 2;
// Equal to kObjectDestroyed but a different thing: this value goes into Flags[0] once a trap or
// tower command is sent, while kObjectDestroyed goes into State.
constexpr std::uint8_t kObjectReported = 2;
constexpr std::uint8_t kObjectTargetType = 3;
constexpr std::uint8_t kObjectStructureCost = 30;
constexpr std::size_t kObjectPassabilityByte = 4;  // byte 51 of the NPC record
constexpr std::int32_t kRetreatingKind = 60393;
constexpr std::uint8_t kRetreatTactic = 7;
constexpr std::uint16_t kFlagItem = 40941;
constexpr std::uint16_t kFirstFlagItem = 40421, kSecondFlagItem = 40422;
constexpr std::uint16_t kKind7Item = 24025;
constexpr std::uint8_t kTrapCommand = 241, kTowerCommand = 243, kObjectCommandMode = 3;

bool ObjectKinds5Or15(const TGU_Fight& f) { return f.BattleKind == 5 || f.BattleKind == 15; }

bool IsTallyItem(std::uint16_t item) { return (item >= 40421 && item <= 40425) || (item >= 33731 && item <= 33733); }

// The stored count is clamped before it bounds a loop, so a negative or oversized value cannot
// index outside FieldObjects.
int ObjectCount(const TGU_Fight& f) { return std::clamp(f.FieldObjectCount, 0, kFieldObjectSlots); }

bool ObjectStanding(const FieldObject& o) { return o.State != kObjectDestroyed; }

// An object set up from a hall record: a record in use whose code is 0 is an empty hall slot.
bool ObjectPresent(const FieldObject& o) { return o.InUse != 0 && o.Number != 0; }

// The kinds drawn see-through when they hide something.
bool ObjectOccludes(std::int32_t kind) {
  switch (kind) {
    case 45001: case 45002: case 45006: case 45007: case 45010: case 45011: case 45019: case 45020: return true;
    default: return kind >= 45023 && kind <= 45029;
  }
}

// Visits the field cells of the object's footprint (row - i, column - j) that lie in 0..GridMax.
template <typename Visit>
void ForFootprint(const TGU_Fight& f, const FieldObject& o, Visit visit) {
  for (int i = 0; i < o.Rows; ++i) {
    for (int j = 0; j < o.Cols; ++j) {
      const int r = o.AnchorRow - i, c = o.AnchorCol - j;
      if (r < 0 || c < 0 || r > f.GridMax || c > f.GridMax) continue;
      visit(r, c, j);
    }
  }
}

std::uint8_t ObjectPassability(std::int32_t npcIndex) {
  // An index outside the table, or index 0, yields 0, which FootprintCost turns into an impassable
  // footprint while the object stands.
  if (npcIndex <= 0 || npcIndex >= kNpcTableRoom) return 0;
  return NpcTable[static_cast<std::size_t>(npcIndex)].byteAttributes47[kObjectPassabilityByte];
}

// The footprint rules, each overriding the one before.
std::uint8_t FootprintCost(const TGU_Fight& f, const FieldObject& o, int j) {
  const std::uint8_t passability = ObjectPassability(o.NpcIndex);
  std::uint8_t cost = passability;
  if (IsCoreObjectKind(o.Kind) || (o.Kind >= 45001 && o.Kind <= 45020) || (o.Kind >= 45023 && o.Kind <= 45029))
    cost = kObjectStructureCost;
  // The order decides the result. A standing 45019 of the player's camp with passability 5 goes
  // from 5 to 30 and then to 1 at column offsets 1 and 2, which leaves a two-cell passage; with
  // passability 0 the same cells end up impassable. The destroyed rule comes last so that a fallen
  // object can be walked over whatever the earlier rules said.
  if (o.Kind == 45010 && InSafeZone(f, o.AnchorRow)) cost = 1;
  if ((o.Kind == 45019 || o.Kind == 45020) && o.Tag == f.Side1[0].Camp && (j == 1 || j == 2)) cost = 1;
  if (passability == 0) cost = kImpassableStep;
  if (!ObjectStanding(o)) cost = 1;
  return cost;
}

// The side-2 unit that carries a core object's hit points, or -1.
int CoreUnitFor(const TGU_Fight& f, std::uint16_t objectKind) {
  for (int k = 0; k < f.Side2Count && k < kSideSlots; ++k) {
    const Human& unit = f.Side2[static_cast<std::size_t>(k)];
    if (objectKind >= 41391 && objectKind <= 41399) return k;
    if (unit.Kind >= 44003 && unit.Kind <= 44999 && unit.Kind != 44008) return k;
  }
  return -1;
}

}  // namespace

bool IsFortressBattle(const TGU_Fight& f) {
  const std::uint8_t kind = f.BattleKind;
  return kind == 5 || kind == 11 || kind == 13 || kind == 15 || (kind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603);
}

bool IsCoreObjectKind(std::int32_t kind) {
  return (kind >= 41391 && kind <= 41399) || (kind >= 44003 && kind <= 44999 && kind != 44008);
}

bool IsTowerKind(std::int32_t kind) {
  switch (kind) {
    case 45006: case 45007: case 45023: case 45024: case 45025: case 45026: case 45027: return true;
    default: return false;
  }
}

bool IsTrapKind(std::int32_t kind) { return kind >= 46001 && kind <= 46999; }

// Indices outside the table are dropped here, so callers may index FieldObjects with the results
// directly.
std::vector<int> ListObjectsAt(int row, int col) {
  const auto& list = BattlePortSet().listObjectsAt;
  if (!list) return {};
  std::vector<int> found = list(row, col);
  std::erase_if(found, [](int i) { return i < 0 || i >= kFieldObjectSlots; });
  return found;
}

std::uint8_t ObjectOcclusionDepth(const TGU_Fight& f, int index) {
  struct DepthRow {
    std::uint16_t kind;
    std::uint8_t depth;
  };
  static constexpr DepthRow kDepths[] = {{45001, 6},  {45002, 4},  {45006, 8},  {45007, 9},  {45010, 7},
                                         {45019, 10}, {45020, 14}, {45023, 14}, {45024, 13}, {45025, 19},
                                         {45026, 19}, {45027, 19}, {45028, 9},  {45029, 6}};
  const std::uint16_t kind = f.FieldObjects[BattleIndex(index, 0, kFieldObjectSlots - 1, "field object")].Kind;
  for (const DepthRow& row : kDepths)
    if (row.kind == kind) return row.depth;
  // Kinds without a row get 4; 45011, which ObjectOccludes accepts, is one of them.
  return 4;
}

void SetUpBattleObjects(TGU_Fight& f) {
  if (!IsFortressBattle(f)) return;
  BattlePorts& ports = BattlePortSet();
  f.LiveTowers = 0;
  // With roles 5 and 6 the kind, number, state, id and tag already in the table are kept, and only
  // geometry, depth, variant and step costs are derived from the hall records. In other roles the
  // whole entry is written here.
  const bool delivered = f.SelfRole == 5 || f.SelfRole == 6;
  // A siege on a hall map fights among that floor's objects: its stored layer becomes the table read.
  const std::int32_t map = f.BattleArg;
  const bool hallMap = (map >= 9601 && map <= 9613) || (map >= 9701 && map <= 9705) || (map >= 9711 && map <= 9713);
  // Has to happen before hallObjects is read, since it selects the layer that call returns. The
  // argument is twice the last two digits of the map: 9603 gives 6, 9711 gives 22.
  if (hallMap && ports.restoreHallLayer) ports.restoreHallLayer((map % 100) * 2);
  const std::vector<HallObjectRecord> hall = ports.hallObjects ? ports.hallObjects() : std::vector<HallObjectRecord>{};
  if (!delivered) f.FieldObjectCount = std::min<std::int32_t>(static_cast<std::int32_t>(hall.size()), kFieldObjectSlots);
  // A delivered count may differ from the number of hall records, so the loop stops at the smaller
  // of the two.
  const int count = std::min<int>(ObjectCount(f), static_cast<int>(hall.size()));
  const bool enlargeKinds = ObjectKinds5Or15(f);
  for (int index = 0; index < count; ++index) {
    const HallObjectRecord& h = hall[static_cast<std::size_t>(index)];
    if (h.Code == 0) continue;
    FieldObject& o = f.FieldObjects[static_cast<std::size_t>(index)];
    if (!delivered) {
      o.InUse = 1;
      o.Kind = h.Kind;
      o.Number = h.Code;
      o.State = h.State;
      o.NpcIndex = FindNpc(h.Kind);
      // The slot is packed into the id so that FieldObjectSlotOf can recover it. With a base of
      // 200,000,000 and a step of 100,000, code 42 in slot 3 becomes 200,300,042.
      o.Id = h.Code + index * kIdSlotStep + kFieldObjectIdBase;
      o.Hp = kObjectFullHp;
      o.Tag = 1;
      const int unit = IsCoreObjectKind(o.Kind) ? CoreUnitFor(f, o.Kind) : -1;
      // The base number comes from a battle message: a value outside the objects binds nothing.
      if (unit >= 0 && f.GuardObject >= 0 && f.GuardObject < kFieldObjectSlots) {
        Human& bound = f.Side2[static_cast<std::size_t>(unit)];
        f.GuardKind = static_cast<std::uint16_t>(bound.Kind);
        // The id is rebuilt with the guard's object slot in place of the loop index, and unit and
        // object then share it. ApplyObjectDamage later follows ObjectIndex from the unit back to
        // the table.
        o.Id = h.Code + f.GuardObject * kIdSlotStep + kFieldObjectIdBase;
        bound.OwnerId = o.Id;
        bound.ObjectIndex = f.GuardObject;
      }
    }
    if (IsTowerKind(o.Kind) && ObjectStanding(o)) ++f.LiveTowers;
    o.AnchorRow = h.Row;
    o.AnchorCol = h.Col;
    o.Rows = h.Rows;
    o.Cols = h.Cols;
    const bool grows = enlargeKinds && ports.hallEnlargement &&
                       ((o.Kind == 44005 && ports.hallEnlargement(1) > 0) || (o.Kind == 44007 && ports.hallEnlargement(2) > 0));
    // Raising size and anchor together keeps the low edge fixed and adds one row and one column on
    // the high side: anchor row 10 with 3 rows covers 8..10 before and 8..11 after.
    if (grows) {
      ++o.Rows;
      ++o.Cols;
      ++o.AnchorRow;
      ++o.AnchorCol;
    }
    o.Depth = ObjectOcclusionDepth(f, index);
    // The index depends only on the object's number and anchor, so no fresh random draw is made
    // here: number 200 at row 20, column 30 gives 280 % 256 = 24. The anchor must already have its
    // final value.
    o.Variant = f.RandomByte((o.Number + o.AnchorRow + 2 * o.AnchorCol) % 256, 3);
    // Runs after anchor, size, state and tag are settled, because FootprintCost reads them. Where
    // footprints overlap, the later slot's cost stays.
    ForFootprint(f, o, [&](int r, int c, int j) { f.Terrain[r][c].StepCost = FootprintCost(f, o, j); });
  }
}

void MarkObjectsInReach(TGU_Fight& f, int row, int col) {
  if (!IsFortressBattle(f)) return;
  const std::uint8_t command = f.Current.ActionCode;
  const Human& self = f.Side1[0];
  // While one of the three attack commands is chosen and the player's fighter is not performing,
  // marks accumulate from call to call, one cell at a time. A call in any other situation clears
  // the mark on the whole table, whichever cell was passed.
  if ((command == kCommandAttack || command == kCommandArtAttack || command == kCommandUltimate) && self.Performing == 0) {
    if (f.Cell(row, col).TargetMark == 0) return;
    for (int i : ListObjectsAt(row, col)) {
      FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
      if (o.Tag != self.Camp && !InSafeZone(f, o.AnchorRow)) o.TargetMarked = 1;
    }
    return;
  }
  for (FieldObject& o : f.FieldObjects) o.TargetMarked = 0;
}

// Only sets marks; they stay until ClearObjectAreaMarks removes them.
void MarkObjectsInArea(TGU_Fight& f, int row, int col) {
  if (!ObjectKinds5Or15(f) || f.Cell(row, col).AreaMark == 0) return;
  for (int i : ListObjectsAt(row, col)) {
    FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    if (o.Tag != f.Side1[0].Camp && !InSafeZone(f, o.AnchorRow)) o.AreaMarked = 1;
  }
}

void ClearObjectAreaMarks(TGU_Fight& f) {
  if (!ObjectKinds5Or15(f)) return;
  for (FieldObject& o : f.FieldObjects) o.AreaMarked = 0;
}

bool AreaCoversFlagItem(const TGU_Fight& f, int row, int col) {
  const std::uint8_t kind = f.BattleKind;
  // The fortress kinds without kind 5.
  const bool flagKind = kind == 11 || kind == 13 || kind == 15 || (kind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603);
  if (!flagKind) return false;
  const FightCell& cell = f.Cell(row, col);
  return cell.AreaMark != 0 && cell.ObjectKind == kFlagItem;
}

void MarkObjectsUnderCursor(TGU_Fight& f) {
  if (!IsFortressBattle(f)) return;
  const int row = f.CursorCellY, col = f.CursorCellX;
  for (FieldObject& o : f.FieldObjects) {
    o.UnderCursor = 0;
    // The same rectangle ForFootprint walks, written as bounds. The mark is reset for each object
    // first, so leaving an object clears it on the next call.
    if (o.Number != 0 && row >= o.AnchorRow - o.Rows + 1 && row <= o.AnchorRow && col >= o.AnchorCol - o.Cols + 1 &&
        col <= o.AnchorCol)
      o.UnderCursor = 1;
  }
}

// For each occluding object, walks the diagonal from the anchor toward lower rows and columns,
// Depth + 1 cells long, and stops at the first cell with something worth seeing. Anchor (20, 20)
// with depth 6 checks (20, 20) down to (14, 14). Depth comes from SetUpBattleObjects.
void TGU_Fight::MarkOccludingObjects() {
  if (!IsFortressBattle(*this)) return;
  const Human& self = Side1[0];
  for (FieldObject& o : FieldObjects) {
    o.SeeThrough = 0;
    if (!ObjectPresent(o) || !ObjectOccludes(o.Kind)) continue;
    for (int i = 0; i <= o.Depth; ++i) {
      const int r = o.AnchorRow - i, c = o.AnchorCol - i;
      // Below zero the walk can end, since both coordinates only fall. Above GridMax it goes on,
      // because a later step may come back onto the field.
      if (r < 0 || c < 0) break;
      if (r > GridMax || c > GridMax) continue;
      const FightCell& cell = Cells[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 1)];
      // Tests the player's fighter against a window of Rows + 1 by Cols + 1 cells ending at the
      // current diagonal cell, so the fighter need not stand on the diagonal itself.
      const bool selfBehind = self.CellY >= r - o.Rows && self.CellY <= r && self.CellX >= c - o.Cols && self.CellX <= c;
      const bool marked = TargetAvailable != 0 && (cell.TargetMark != 0 || cell.AreaMark != 0);
      if (selfBehind || cell.WalkMark != 0 || cell.ObjectKind != 0 || marked) {
        o.SeeThrough = 1;
        break;
      }
    }
  }
}

void MarkObjectsNearCore(TGU_Fight& f) {
  if (!ObjectKinds5Or15(f)) return;
  TGU& ctrl = BattleCtrl();
  // Once an object has fallen the anchors stay as they were, but the count they reached still
  // decides whether the core area is shown.
  for (int i = 0; f.ObjectDestroyed == 0 && i < ObjectCount(f); ++i) {
    FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    if (!ObjectPresent(o)) continue;
    if (IsCoreObjectKind(o.Kind) && o.AnchorRow != 0 && o.AnchorCol != 0) {
      ctrl.CoreAnchorCol = o.AnchorCol;
      ctrl.CoreAnchorRow = o.AnchorRow;
      // The count lives in the shared control object, carries over between calls and stops at 2,
      // the value that shows the core area after the loop.
      ctrl.CoreAnchorCount = static_cast<std::uint8_t>(std::min(ctrl.CoreAnchorCount + 1, 2));
    }
    if (ctrl.CoreAnchorCount == 0) continue;
    const int dr = o.AnchorRow - ctrl.CoreAnchorRow, dc = o.AnchorCol - ctrl.CoreAnchorCol;
    // Near means 0 to 5 cells beyond the latest core anchor in both directions, so an object at a
    // lower row or column does not qualify. Nothing in this function resets NearCore.
    if (dr >= 0 && dr <= 5 && dc >= 0 && dc <= 5) o.NearCore = 1;
  }
  if (ctrl.CoreAnchorCount == 2) ctrl.CoreAreaShown = 1;
}

// hp is what the unit has left, not the amount lost. It is scaled to the object's 35-point range:
// with MaxHp 7000 the divisor is 200, so 3500 becomes 17. Units that are not core objects, or are
// bound to none, are ignored.
void ApplyObjectDamage(TGU_Fight& f, int unit, std::int32_t hp) {
  const Human& h = f.Fighter2(unit);
  if (!IsCoreObjectKind(h.Kind) || h.ObjectIndex == -1) return;
  const int index = static_cast<int>(BattleIndex(h.ObjectIndex, 0, kFieldObjectSlots - 1, "field object"));
  FieldObject& o = f.FieldObjects[static_cast<std::size_t>(index)];
  const std::int32_t scale = std::max(1, h.MaxHp / kObjectFullHp);
  std::int32_t value = std::max(0, hp / scale);
  // Integer division would turn a small remainder into 0 and destroy the object early: 50 of 7000
  // gives 0 and is raised to 1.
  if (value == 0 && hp > 0) value = 1;
  // Full health is pinned to 35 because the rounded divisor can overshoot: MaxHp 100 gives divisor
  // 2 and a quotient of 50.
  if (hp == h.MaxHp) value = kObjectFullHp;
  o.Hp = value;
  if (value != 0) return;
  o.State = kObjectDestroyed;
  f.ObjectDestroyed = 1;
  ForFootprint(f, o, [&](int r, int c, int) { f.Terrain[r][c].StepCost = 1; });
  if (const auto& set = BattlePortSet().setObjectState) set(index, kObjectDestroyed);
  f.MarksDirty = 1;
  f.Side2Changed = 1;
}

void CheckUnitRetreat(TGU_Fight& f, int unit) {
  Human& h = f.Fighter2(unit);
  // Retreat begins at a fifth of MaxHp, rounded down: with 1003 the limit is 200, so 200 triggers
  // it and 201 does not. The AiMode test keeps the tactics from being initialised again on later
  // calls.
  if (h.Kind != kRetreatingKind || h.MaxHp / 5 < h.Hp || h.AiMode == kRetreatTactic) return;
  h.AiMode = kRetreatTactic;
  InitFighterTactics(f, unit);
  // Copied after InitFighterTactics so that the copy reflects the retreat mode.
  h.TacticsCopy = f.Tactics[static_cast<std::size_t>(unit)];
}

void TriggerTraps(TGU_Fight& f, int row, int col, std::uint8_t camp) {
  // Commands for traps and towers are sent only where DrivesNpcs is set; elsewhere both functions
  // return without touching the table.
  if (f.DrivesNpcs == 0 || !IsFortressBattle(f)) return;
  for (int i : ListObjectsAt(row, col)) {
    FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    if (!IsTrapKind(o.Kind) || o.Tag == camp || o.State != 0) continue;
    o.ShakeFrames = 0;
    if (const auto& clear = BattlePortSet().clearDrawnTrapByte) clear();
    o.Flags[0] = kObjectReported;
    SendBattleCommand(kTrapCommand, kObjectCommandMode, i);
  }
}

void TowersChooseShots(TGU_Fight& f) {
  if (f.DrivesNpcs == 0 || !ObjectKinds5Or15(f)) return;
  for (int i = 0; i < ObjectCount(f); ++i) {
    FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    // A nonzero Flags[0] means a shot has been reported, and the tower stays out of later passes
    // until that byte is cleared.
    if (!IsTowerKind(o.Kind) || o.Flags[0] != 0) continue;
    // Each idle tower acts only when the draw is 0. The bound grows by one for every ten towers
    // counted at set-up, so 25 towers use 10, and a larger number of towers makes each one fire
    // less often.
    if (BattleCtrl().Random(f.LiveTowers / 10 + 8) != 0) continue;
    const int target = ChooseTowerTarget(f, i);
    f.LastTowerTarget = target;
    // LastTowerTarget records the choice even when it is -1 or too large, although no command
    // follows then.
    if (target == -1 || target >= 256) continue;
    const Human& h = f.AllFighters[static_cast<std::size_t>(target)];
    // The target's cell is stored row first, before the command is sent.
    o.Flags[1] = h.CellY;
    o.Flags[2] = h.CellX;
    o.Flags[0] = kObjectReported;
    SendBattleCommand(kTowerCommand, kObjectCommandMode, i);
  }
}

// Returns an index into AllFighters or -1. Fighters must be in use, not fallen, outside the buffer
// zone, of another camp and within the kind's range. The choice is deliberately loose: random
// draws may end the scan early or forget the current best, so the nearest fighter is favoured but
// not guaranteed, and -1 is possible even with fighters in range.
int ChooseTowerTarget(TGU_Fight& f, int tower) {
  const FieldObject& o = f.FieldObjects[BattleIndex(tower, 0, kFieldObjectSlots - 1, "field object")];
  int range = 10;
  if (o.Kind == 45023 || o.Kind == 45024) range = 6;
  if (o.Kind == 45025) range = 8;
  if (o.Kind == 45026 || o.Kind == 45027) range = 7;
  TGU& ctrl = BattleCtrl();
  int best = -1;
  for (int i = 0; i < f.FighterCount && i < kAllFighterSlots; ++i) {
    const Human& h = f.AllFighters[static_cast<std::size_t>(i)];
    const int d = TGU_Fight::CellDistance(o.AnchorRow - 1, o.AnchorCol - 1, h.CellX, h.CellY);
    if (h.InUse == 0 || h.Fallen != 0 || InBufferZone(f, h.CellY) || h.Camp == o.Tag || d > range) continue;
    if (best != -1) {
      const Human& b = f.AllFighters[static_cast<std::size_t>(best)];
      if (TGU_Fight::CellDistance(o.AnchorRow, o.AnchorCol, b.CellX, b.CellY) <= d) continue;
    }
    best = i;
    if (ctrl.Random(3) == 0) return i;
    // The nearer the candidate, the more draws can discard it. Distance 10 gives e = 7 and one
    // draw, 8 gives 5 and two, 5 gives 3 and all three. After a discard the next eligible fighter
    // is accepted without a distance comparison.
    const int e = std::max(3, d - 3);
    if (ctrl.Random(e) < 2) best = -1;
    if (e <= 4 && ctrl.Random(4) < 2) best = -1;
    if (e <= 6 && ctrl.Random(5) < 2) best = -1;
  }
  return best;
}

// Returns an object index or -1 and writes the distance used for the decision. TargetType is set
// on success, but the index is not stored in TargetObject here.
int FindObjectTarget(TGU_Fight& f, int unit, int& distance) {
  Human& h = f.Fighter2(unit);
  const auto& tactics = f.Tactics[static_cast<std::size_t>(unit)];
  int bestDistance = tactics.SearchRange;
  int best = -1;
  for (int i = 0; i < ObjectCount(f); ++i) {
    const FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    if (o.InUse == 0 || !ObjectStanding(o) || InSafeZone(f, o.AnchorRow) || o.Tag == h.Camp || IsTrapKind(o.Kind)) continue;
    const int d = TGU_Fight::CellDistance(h.CellY, h.CellX, o.AnchorCol, o.AnchorRow);
    // Starting from SearchRange with "<=" lets an object exactly at that range count, and on equal
    // distances the higher slot wins.
    if (d <= bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  distance = bestDistance;
  const bool remembered = h.TargetObject >= 0 && h.TargetObject < kFieldObjectSlots;
  if (best == -1) {
    const FieldObject* kept = remembered ? &f.FieldObjects[static_cast<std::size_t>(h.TargetObject)] : nullptr;
    // With nothing in range, the remembered object is kept if it still stands. The distance then
    // remains SearchRange, so the ChaseRange test below compares against that and not the real
    // distance.
    if (h.TargetType == kObjectTargetType && kept != nullptr && kept->InUse != 0 && ObjectStanding(*kept)) best = h.TargetObject;
  }
  // A remembered object that has fallen is forgotten, and this call returns -1 even if the scan
  // found another; the next call can pick that one.
  if (remembered && !ObjectStanding(f.FieldObjects[static_cast<std::size_t>(h.TargetObject)])) {
    h.TargetObject = -1;
    best = -1;
  }
  if (tactics.MayTarget == 0 || tactics.ChaseRange < distance) best = -1;
  if (best != -1) h.TargetType = kObjectTargetType;
  return best;
}

bool HasOwnObjectAt(const TGU_Fight& f, int row, int col, std::uint8_t camp) {
  for (int i : ListObjectsAt(row, col)) {
    const FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    // State must be exactly 0, which is stricter than ObjectStanding, where anything but 2 passes.
    if (o.State == 0 && o.Tag == camp && !IsTrapKind(o.Kind)) return true;
  }
  return false;
}

bool IsObjectAnchorCell(const TGU_Fight& f, int index, int row, int col) {
  // Terrain is indexed directly below, so the bounds have to be checked first.
  if (row < 0 || col < 0 || row >= kTerrainSize || col >= kTerrainSize) return false;
  const TerrainCell& ground = f.Terrain[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
  const FieldObject& o = f.FieldObjects[BattleIndex(index, 0, kFieldObjectSlots - 1, "field object")];
  return ground.OnField != 0 && ground.StepCost <= 98 && o.AnchorRow == row && o.AnchorCol == col;
}

// Reads the item from the cell, so it has to be there already. Columns become X and rows become Y.
void NoteItemPlaced(TGU_Fight& f, int row, int col) {
  const std::uint16_t item = f.Cell(row, col).ObjectKind;
  const auto cellX = static_cast<std::uint8_t>(col), cellY = static_cast<std::uint8_t>(row);
  if (f.BattleKind == 5 && IsTallyItem(item)) {
    f.TallyCellX = cellX;
    f.TallyCellY = cellY;
    f.MarkOccludingObjects();
  } else if (f.BattleKind == 7 && item == kKind7Item) {
    // No occlusion refresh here: kind 7 is not a fortress battle, so MarkOccludingObjects would
    // return at once.
    f.TallyCellX = cellX;
    f.TallyCellY = cellY;
  } else if ((f.BattleKind == 11 || f.BattleKind == 13) && (item == kFirstFlagItem || item == kSecondFlagItem)) {
    (item == kFirstFlagItem ? f.ItemCell1X : f.ItemCell2X) = cellX;
    (item == kFirstFlagItem ? f.ItemCell1Y : f.ItemCell2Y) = cellY;
    f.MarkOccludingObjects();
  }
}

void NoteItemTaken(TGU_Fight& f, int row, int col) {
  FightCell& cell = f.Cell(row, col);
  const std::uint16_t item = cell.ObjectKind;
  if (f.BattleKind == 5 && IsTallyItem(item)) {
    f.TallyCellX = f.TallyCellY = 0;
    // The item is cleared before the refresh, since a nonzero ObjectKind on its diagonal would
    // keep an object see-through.
    cell.ObjectKind = cell.ObjectExtra = 0;
    f.MarkOccludingObjects();
  } else if (f.BattleKind == 7 && item == kKind7Item) {
    // Unlike kind 5, this keeps the cell where the item was taken and leaves the cell's contents
    // alone.
    f.TallyCellX = static_cast<std::uint8_t>(col);
    f.TallyCellY = static_cast<std::uint8_t>(row);
  } else if ((f.BattleKind == 11 || f.BattleKind == 13) && (item == kFirstFlagItem || item == kSecondFlagItem)) {
    cell.ObjectKind = cell.ObjectExtra = 0;
    f.MarkOccludingObjects();
  }
}

void TakeHallObjects(TGU_Fight& f, std::uint8_t tag) {
  const BattlePorts& ports = BattlePortSet();
  const std::int32_t map = f.BattleArg;
  const bool hallMap = (map >= 9601 && map <= 9613) || (map >= 9701 && map <= 9705) || (map >= 9711 && map <= 9713);
  if (hallMap && ports.restoreHallLayer) ports.restoreHallLayer((map % 100) * 2);
  const std::vector<HallObjectRecord> hall = ports.hallObjects ? ports.hallObjects() : std::vector<HallObjectRecord>{};
  // The limit is one below the table size, so a completely full table is refused too. The check
  // precedes the first write to the fight, and nothing is truncated as it is in
  // SetUpBattleObjects.
  if (hall.size() > static_cast<std::size_t>(kFieldObjectSlots - 1))
    throw RangeError("hall siege: " + std::to_string(hall.size()) + " hall objects, more than the field's table");
  f.FieldObjectCount = static_cast<std::int32_t>(hall.size());
  for (std::size_t i = 0; i < hall.size(); ++i) {
    const HallObjectRecord& h = hall[i];
    // Only identity and state are written; anchors, sizes and step costs are left to
    // SetUpBattleObjects. Records with code 0 are copied as well, and ObjectPresent filters them
    // out later.
    FieldObject& o = f.FieldObjects[i];
    o.InUse = 1;
    o.Kind = h.Kind;
    o.Number = h.Code;
    o.Id = h.Code + static_cast<std::int32_t>(i) * kIdSlotStep + kFieldObjectIdBase;
    o.NpcIndex = FindNpc(h.Kind);
    o.State = h.State;
    o.Hp = kObjectFullHp;
    o.Tag = tag;
    if (!IsCoreObjectKind(o.Kind)) continue;
    // Every core object binds the same first guard, renumbered after the guard's object.
    const int unit = CoreUnitFor(f, o.Kind);
    if (unit < 0 || f.GuardObject < 0 || f.GuardObject >= kFieldObjectSlots) continue;
    Human& guard = f.Side2[static_cast<std::size_t>(unit)];
    f.GuardKind = static_cast<std::uint16_t>(guard.Kind);
    o.Id = h.Code + f.GuardObject * kIdSlotStep + kFieldObjectIdBase;
    guard.OwnerId = o.Id;
    guard.ObjectIndex = f.GuardObject;
  }
}

int StructureSlotOf(std::int32_t id) {
  const std::int32_t slot = (id % kFieldObjectIdBase) / kIdSlotStep;
  // An id can be negative, and % keeps the sign, so the lower bound is tested as well.
  if (slot < 0 || slot >= kStructureSlots) throw RangeError("structure slot " + std::to_string(slot));
  return slot;
}

void OpenObjectArea(TGU_Fight& f, int index) {
  const FieldObject& o = f.FieldObjects[BattleIndex(index, 0, kFieldObjectSlots - 1, "field object")];
  ForFootprint(f, o, [&](int r, int c, int) { f.Terrain[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].StepCost = 1; });
}

// CellY and CellX are the high corner, as with field objects: CellY 10 with height 3 opens rows
// 8..10.
void OpenStructureFootprint(TGU_Fight& f, int slot) {
  const BattleStructure& b = f.Structures[BattleIndex(slot, 0, kStructureSlots - 1, "structure")];
  for (int r = b.CellY - b.Height + 1; r <= b.CellY; ++r)
    for (int c = b.CellX - b.Width + 1; c <= b.CellX; ++c)
      if (r >= 0 && c >= 0 && r <= f.GridMax && c <= f.GridMax)
        f.Terrain[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].StepCost = 1;
}

void ShowObjectDamage(const TGU_Fight& f, int index) {
  const FieldObject& o = f.FieldObjects[BattleIndex(index, 0, kFieldObjectSlots - 1, "field object")];
  std::uint8_t picture = 0;
  // Hit points 1..12 give picture 4 and 13..25 give picture 3. At 0 or above 25 the hall is not
  // called, so an earlier picture is not reset from here.
  if (o.Kind >= 45023 && o.Kind <= 45028) picture = o.Hp >= 1 && o.Hp <= 12 ? 4 : (o.Hp >= 13 && o.Hp <= 25 ? 3 : 0);
  if (o.Kind == 45029 && o.Hp >= 1 && o.Hp <= 15) picture = 3;
  if (picture == 0) return;
  if (const auto& set = BattlePortSet().setObjectState) set(index, picture);
}

int FieldObjectSlotOf(std::int32_t id) {
  const std::int64_t slot = (static_cast<std::int64_t>(id) % kFieldObjectIdBase) / kIdSlotStep;
  return static_cast<int>(BattleIndex(slot, 0, kFieldObjectSlots - 1, "field object slot"));
}

// Accepts the same kinds as IsTowerKind.
bool IsSacredObjectKind(std::int32_t kind) { return kind == 45006 || kind == 45007 || (kind >= 45023 && kind <= 45027); }

// Leaves Hp, the fight's ObjectDestroyed flag and the redraw flags untouched, unlike the zero
// branch of ApplyObjectDamage, so a caller that needs those has to set them.
void DestroyFieldObject(TGU_Fight& f, int index) {
  FieldObject& o = f.FieldObjects[BattleIndex(index, 0, kFieldObjectSlots - 1, "field object")];
  o.State = kObjectDestroyed;
  OpenObjectArea(f, index);
  if (const auto& set = BattlePortSet().setObjectState) set(index, kObjectDestroyed);
}

}  // namespace xv
