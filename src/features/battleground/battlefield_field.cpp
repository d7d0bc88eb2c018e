// Message 252's field actions: hit points, moves, actions and plain attacks, placings, units
// added, structures' states, status marks, party markers and misses.
#include <array>
#include <optional>
#include <string>

#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/gu.h"
#include "battle/walk_paths.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_frame.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_dota_store.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "world/scene/qe_scene.h"
#include "world/scene/weather_manager.h"

namespace xv::battlefield {
namespace {

// Same form as the codes Action builds, skill * 100 + 1, here with 8012 in the skill's place.
constexpr std::int32_t kPlainAttackCode = 801201;
constexpr std::uint32_t kStructureNoticeGapMs = 10000;
constexpr std::int32_t kFieldBoundUnit = 38179, kOwnerHpUnit = 38520;

// Without a clock port the time reads 0.
std::uint32_t FieldNowMs() {
  const auto& clock = BattlePortSet().frameClockMs;
  return clock ? clock() : 0;
}

void FieldSound(std::string_view name) {
  if (const auto& port = BattlegroundPortSet().playSound) port(name);
}

void FieldClick() {
  if (const auto& click = BattlePortSet().handleClick) click(0, 0, 1);
}

// The cells within the radius of (row, col), as seen by the player when the camp is his.
void RevealAround(TGU_Fight& f, int row, int col, std::uint8_t camp, int radius) {
  // Side1[0] is the own hero, so movements of other camps uncover nothing.
  if (camp != f.Side1[0].Camp) return;
  // A square, not a circle: radius 2 covers up to 5 x 5 cells, clipped to 0..GridMax inclusive.
  // Cells are only uncovered here, not hidden again.
  for (int r = row - radius; r <= row + radius; ++r)
    for (int c = col - radius; c <= col + radius; ++c)
      if (r >= 0 && c >= 0 && r <= f.GridMax && c <= f.GridMax) f.Cell(r, c).Visible = 1;
}

// The target is relative to the view position at the time of the call: ScreenX 500 with ViewX 100
// gives 500 - 81 - 100 = 319.
void SetTarget(const TGU_Fight& f, Human& h, int row, int col) {
  const FightCell& cell = f.Cell(row, col);
  h.WalkDX = cell.ScreenX - 81 - f.ViewX;
  h.WalkDY = cell.ScreenY - 91 - f.ViewY;
}

// A fighter or unit steps to the new cell: readiness anew when it changes, a walk path from the
// old cell (the move costs laid from there first, as the path finder reads them), facing along the
// step, walking toward the cell's spot.
void StepTo(TGU_Fight& f, Human& h, int side, int slot, int oldRow, int oldCol, int row, int col) {
  const FightCell& from = f.Cell(oldRow, oldCol);
  const FightCell& to = f.Cell(row, col);
  // Compares with the cell stored in the fighter, not with the old cell the message names, so it
  // must run before CellY and CellX are overwritten.
  if (h.CellY != row || h.CellX != col) RestartReadiness(h);
  FillMoveCost(f, oldRow, oldCol, h.Camp, 0, h.MovePoints);
  BuildWalkPath(f, 0, row, col, oldRow, oldCol, side, slot);
  h.Facing = TGU_Fight::FacingBetween(from.ScreenX, from.ScreenY, to.ScreenX, to.ScreenY, h.Facing);
  // Narrowed to a byte; Moves has already checked the row and column against the grid.
  h.CellY = static_cast<std::uint8_t>(row);
  h.CellX = static_cast<std::uint8_t>(col);
  SetTarget(f, h, row, col);
  h.Stance = 0;
  h.ActionStage = 1;
  h.PathState = 0;
}

void SetActionCells(Human& h, int row1, int col1, int row2, int col2) {
  h.ActionCellY = static_cast<std::uint8_t>(row1);
  h.ActionCellX = static_cast<std::uint8_t>(col1);
  h.AimCellY = static_cast<std::uint8_t>(row2);
  h.AimCellX = static_cast<std::uint8_t>(col2);
}

// Fighters without a flash keep their step unchanged.
void StartFlash(Human& h) {
  if (h.Battleground.HasFlash != 0) h.Battleground.FlashStep = 5;
}

// A fighter (side 1, slot) or unit (side 2) of the id; side 0 when none.
struct FieldTarget {
  // `h` points into the battle's own arrays and is owned by them; test `side` before using it.
  int side = 0, slot = -1;
  Human* h = nullptr;
};
// The id alone decides the side: from kSide2IdBase upward it is a unit, below that a fighter,
// searched among the first FighterCount slots.
FieldTarget FindOnField(TGU_Fight& f, std::int32_t id) {
  if (id >= kSide2IdBase) {
    const int u = UnitSlot(f, id);
    return u < 0 ? FieldTarget{} : FieldTarget{2, u, &f.Side2[static_cast<std::size_t>(u)]};
  }
  const int s = FighterSlot(f, id, f.FighterCount);
  return s < 0 ? FieldTarget{} : FieldTarget{1, s, &f.Side1[static_cast<std::size_t>(s)]};
}

// The store spots: the own hero standing on one opens the store of its kind.
struct StoreSpot {
  // Both ends of the row and column ranges belong to the spot: on map 17128, row 41 and column 51
  // still match kind 3.
  std::int32_t map;
  int rowFirst, rowLast, colFirst, colLast;
  int kind;
};
constexpr std::array<StoreSpot, 7> kStoreSpots = {{
    {17001, 73, 74, 43, 45, 0},
    {17128, 37, 41, 51, 51, 3},
    {17128, 37, 41, 75, 75, 4},
    {17129, 71, 74, 72, 72, 3},
    {17129, 71, 75, 52, 52, 4},
    {17339, 78, 82, 43, 44, 5},
    {17341, 80, 84, 42, 43, 6},
}};

int StoreKindAt(std::int32_t map, int row, int col) {
  for (const StoreSpot& s : kStoreSpots)
    if (s.map == map && row >= s.rowFirst && row <= s.rowLast && col >= s.colFirst && col <= s.colLast) return s.kind;
  // -1 rather than 0, since 0 is a store kind of its own.
  return -1;
}

void OpenStoreAt(int kind) {
  Trov_Warkind_19_Form* panel = Panel();
  // The click and the mode change happen only on entering mode 2, so stepping from one store cell
  // to the next does not click again. The store itself opens with or without a panel.
  if (panel && panel->CommandMode != 2) {
    FieldClick();
    panel->CommandMode = 2;
  }
  OpenDotaStore(kind);
}

// The start time is stamped even when there is no scene to flag.
void SetWeather(std::uint8_t kind) {
  CreateWeatherManager().SetWeather(kind, 2);
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->BattleWeather = 1;
  BattleCtrl().WeatherStartMs = FieldNowMs();
}

// The scene effects of the skills an action may carry.
void SkillSceneEffect(std::int32_t skill, bool own) {
  // Runs for any fighter's action, so weather, sounds and counters also follow what other players
  // do. Skills not listed change nothing.
  TGU& gu = BattleCtrl();
  const BattlegroundPorts& ports = BattlegroundPortSet();
  switch (skill) {
    case 4083:
    case 4100:
    case 4117:
      SetWeather(8);
      FieldSound("sound004");
      break;
    case 4093:
    case 4109:
      SetWeather(7);
      FieldSound("lighten");
      break;
    case 4118:
      SetWeather(9);
      if (ports.setSecondWeather) ports.setSecondWeather(FieldNowMs());
      FieldSound("sound002");
      break;
    case 4089:
    case 4091:
    case 4157:
    case 4253:
      // Another player's use of these skills must not reset the command mode of the own panel.
      if (!own) break;
      FieldClick();
      if (Trov_Warkind_19_Form* panel = Panel()) panel->CommandMode = 0;
      break;
    case 4090:
      ++gu.AnimCounters[kSecondCounter];
      FieldSound("Ammu08");
      break;
    case 4098:
      // The flag and its start time are set together, so a repeated use restarts the timing.
      gu.TwentySecondFlag = 1;
      gu.TwentySecondStartMs = FieldNowMs();
      ++gu.AnimCounters[kThirdCounter];
      break;
    default:
      break;
  }
}

// A structure unit's loss reaches the panel (and, for the governor's hall, the notice line).
void StructureHit(TGU_Fight& f, int unit, std::int32_t before, std::int32_t after) {
  const Human& u = f.Side2[static_cast<std::size_t>(unit)];
  const std::int32_t map = CurrentMap();
  // -1 means the unit is no structure with a picture on this map; both branches below replace it.
  int number = -1;
  if (MapIn(map, 17001, 17003) && u.Kind >= 60328 && u.Kind <= 60332) {
    const BattlegroundPorts& ports = BattlegroundPortSet();
    const std::uint32_t now = FieldNowMs();
    // The unsigned difference stays right when the millisecond clock wraps: now 5 and last
    // 0xFFFFFFF0 give 21.
    const std::uint32_t last = ports.structureNoticeMs ? ports.structureNoticeMs() : 0;
    // Healing raises no notice, and a further loss within ten seconds of the last notice stays
    // silent.
    if (u.Kind == 60328 && after < before && now - last > kStructureNoticeGapMs) {
      Notice("「总督府」遭受攻击！"_gbk, 1);
      if (ports.setStructureNoticeMs) ports.setStructureNoticeMs(now);
    }
    number = 0;
  } else if (map == 17340 && (u.Kind == 60880 || u.Kind == 60881)) {
    // Kind 60880 gives 6 and 60881 gives 7, the same numbers StructureStates uses for map 17340.
    number = u.Kind - 60874;
  }
  if (number < 0) return;
  // A destroyed structure's entry is set to -1 so that it no longer points at the unit.
  if (after < 1) StructureSlot(StructureSlotOfKind(u.Kind)) = -1;
  if (Panel()) Trov_Warkind_19_Form::UpdateStructurePictures(unit, after, number);
}

// The marker's screen point stays until the marker is placed again.
void SetMarker(PartyMarker& m, std::int32_t id, int row, int col, std::int32_t map) {
  m.Id = id;
  m.Row = row;
  m.Column = col;
  m.Map = map;
}

void MarkHitOrHeal(Human& h, std::int32_t after) {
  // Must run before the new value is stored, because it compares with the current Hp. An equal
  // value sets neither mark.
  if (after < h.Hp) h.HurtMark = 1;
  if (after > h.Hp) h.HealMark = 1;
}

}  // namespace

void HitPoints(Context& c) {
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    // Both numbers are read before the battle is tested: skipping an entry without reading it
    // would leave the loop at the same place in the message.
    const std::int32_t hp = c.in.Id();
    TGU_Fight* f = BattleState();
    if (!f) continue;
    const FieldTarget t = FindOnField(*f, id);
    if (t.side == 2) {
      Human& u = *t.h;
      // Saved because the structure notice and the shown loss both need the old value.
      const std::int32_t before = u.Hp;
      // A unit already at zero gets no hit or heal mark, though its new hit points are still
      // stored.
      if (u.Hp >= 1) MarkHitOrHeal(u, hp);
      StructureHit(*f, t.slot, before, hp);
      // Subtracted in 64 bits, as both values come as full 32-bit numbers: 2,000,000,000 minus
      // -2,000,000,000 would overflow 32.
      u.DamageValue = ShownHpLoss(std::int64_t{before} - hp);
      u.Hp = hp;
      u.Battleground.Changed = 1;
      f->KnockOutFighter(t.slot, 2);
      if (hp < 1) {
        // A fallen unit loses its status flags and gives up the weight it laid on the cells around
        // it.
        u.StateFlags.fill(0);
        f->RemoveCellWeights(1, u.CellY, u.Size, u.Camp, u.CellX);
      }
    } else if (t.side == 1 && t.h->Hp >= 1) {
      // Unlike a unit, a fighter already at zero is passed over, so this message cannot raise it
      // again.
      Human& h = *t.h;
      MarkHpChange(h, hp);
      h.Hp = hp;
      // Keeps the player record in step with the fighter. The range test lets a fighter without a
      // record through; BattlefieldPlayerRecord would throw for it.
      if (const int r = h.Battleground.Record; r >= 1 && r <= kBattlefieldPlayerCount) BattlefieldPlayerRecord(r).HitPoints = hp;
      // Keeps the maximum from falling below the current value: 900 arriving at a maximum of 800
      // raises it to 900.
      if (h.MaxHp < hp) h.MaxHp = hp;
      h.Battleground.Changed = 1;
      f->KnockOutFighter(t.slot, 1);
    }
    f->StatusDirty = 1;
  }
}

void Moves(Context& c) {
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    const int oldRow = c.in.U16(), oldCol = c.in.U16(), newRow = c.in.U16(), newCol = c.in.U16();
    TGU_Fight* f = BattleState();
    // Moves belong to a running battle: without one the entry (marker and store spot too) goes.
    if (!f) continue;
    // Both cells are checked before this entry changes anything. A bad cell ends the message, but
    // the entries before it stay applied.
    CheckCell(*f, oldRow, oldCol);
    CheckCell(*f, newRow, newCol);
    if (id >= kSide2IdBase) {
      if (const int slot = UnitSlot(*f, id); slot >= 0) {
        Human& u = f->Side2[static_cast<std::size_t>(slot)];
        RevealAround(*f, u.CellY, u.CellX, u.Camp, u.Battleground.SightRadius);
        // The weights have to go while CellY and CellX still name the old cell; StepTo overwrites
        // them. They are added again afterwards at the new cell.
        f->RemoveCellWeights(1, u.CellY, u.Size, u.Camp, u.CellX);
        StepTo(*f, u, 2, slot, oldRow, oldCol, newRow, newCol);
        // A standing unit adds its weight only while its camp's weight on the new cell is below
        // 61; the fighters' branch has no such limit.
        if (u.Fallen == 0 && f->CampWeight(newRow, newCol, u.Camp) < 61)
          f->AddCellWeights(1, u.CellY, u.Size, u.Camp, u.CellX);
        f->Side2Changed = 1;
      }
      // Units leave here, since party markers and stores concern players only.
      continue;
    }
    // Slot 0 is never searched: the own hero walks by its own commands.
    if (const int slot = FighterSlot(*f, id, f->FighterCount, 1); slot >= 0) {
      Human& h = f->Side1[static_cast<std::size_t>(slot)];
      // Uncovers the cells around the place the fighter leaves, as the message names it.
      RevealAround(*f, oldRow, oldCol, h.Camp, h.Battleground.SightRadius);
      f->RemoveCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
      StepTo(*f, h, 1, slot, oldRow, oldCol, newRow, newCol);
      // Comes after the step, when the fighter already holds its new cell.
      f->SyncBoundUnit(slot);
      if (h.Fallen == 0) f->AddCellWeights(1, h.CellY, 0, h.Camp, h.CellX);
      f->Side1Changed = 1;
    }
    const std::int32_t map = CurrentMap();
    // Markers are left alone on maps 17011 to 17090.
    if (Trov_Warkind_19_Form* panel = Panel(); panel && !MapIn(map, 17011, 17090)) {
      if (const int m = panel->MarkerFor(id); m != 0) {
        SetMarker(panel->Marker(m), id, newRow, newCol, map);
        panel->PlaceGroupMarker(m);
      }
    }
    // The own id gets this far although its fighter was not moved above: the message still tells
    // where the hero stands, which is enough to open a store.
    if (id == OwnId())
      if (const int kind = StoreKindAt(map, newRow, newCol); kind >= 0) OpenStoreAt(kind);
  }
}

void Action(Context& c) {
  const std::int32_t id = c.in.Id();
  const int skill = c.in.U16();
  const int row1 = c.in.U16(), col1 = c.in.U16(), row2 = c.in.U16(), col2 = c.in.U16();
  TGU_Fight* f = BattleState();
  if (!f) return;
  // Checked before the lookup, so a bad cell raises an error even when the id is not on the field.
  CheckCell(*f, row1, col1);
  CheckCell(*f, row2, col2);
  const FieldTarget t = FindOnField(*f, id);
  if (t.side == 0) return;
  Human& h = *t.h;
  // Slot 0 of side 1 is the own hero; a unit in slot 0 of side 2 must not count as him.
  const bool unit = t.side == 2, own = !unit && t.slot == 0;
  if (!unit) StartFlash(h);
  // The own hero keeps his stance.
  if (!own) h.Stance = 0;
  h.ActionStage = 3;
  h.Performing = 1;
  // Skill 4083 becomes 408301.
  h.ArtId = skill * 100 + 1;
  if (unit) {
    RestartReadiness(h);
  } else {
    // Only the own hero's skills start a cooldown on the panel.
    if (own)
      if (Trov_Warkind_19_Form* panel = Panel()) panel->StartSkillCooldown(skill);
    SkillSceneEffect(skill, own);
  }
  h.Battleground.ActionKind = 4;
  SetActionCells(h, row1, col1, row2, col2);
}

// The running battle and the fighter `id` of a message that names the cell (row, col): side 0
// without a battle or with the fighter off the field; RangeError for a cell outside the grid.
FieldTarget FieldTargetOnCell(TGU_Fight*& f, std::int32_t id, int row, int col) {
  // `f` is filled for the caller and may be null; it can be used once the returned side is not 0.
  f = BattleState();
  if (!f) return {};
  CheckCell(*f, row, col);
  return FindOnField(*f, id);
}

void PlainAttack(Context& c) {
  const std::int32_t id = c.in.Id();
  const int row = c.in.U16(), col = c.in.U16();
  const std::uint8_t facing = c.in.U8();
  TGU_Fight* f = nullptr;
  const FieldTarget t = FieldTargetOnCell(f, id, row, col);
  if (t.side == 0) return;
  Human& h = *t.h;
  // Units and fighters take different stage and kind values for the same attack: 2 and 5 for a
  // unit, 3 and 8 for a fighter. Only units restart their readiness here.
  if (t.side == 2) {
    h.Stance = 0;
    h.ActionStage = 2;
    h.Battleground.ActionKind = 5;
    RestartReadiness(h);
  } else {
    StartFlash(h);
    if (t.slot != 0) h.Stance = 0;
    h.ActionStage = 3;
    h.Battleground.ActionKind = 8;
  }
  h.Performing = 1;
  h.ArtId = kPlainAttackCode;
  // A plain attack has one cell, which serves as both the action cell and the aim cell.
  SetActionCells(h, row, col, row, col);
  h.Facing = facing;
}

void PlaceOnCell(Context& c) {
  const std::int32_t id = c.in.Id();
  const int row = c.in.U16(), col = c.in.U16();
  TGU_Fight* f = nullptr;
  const FieldTarget t = FieldTargetOnCell(f, id, row, col);
  if (t.side == 0) return;
  Human& h = *t.h;
  // Fighters count as size 0. The same size must serve for removing and adding weights, or some
  // would stay behind on the cells.
  const std::uint8_t size = t.side == 2 ? h.Size : 0;
  if (t.side == 1) h.Battleground.Watch = 0;
  // Taken off before the cell changes, since the stored cell tells where the weights lie.
  f->RemoveCellWeights(1, h.CellY, size, h.Camp, h.CellX);
  h.CellY = static_cast<std::uint8_t>(row);
  h.CellX = static_cast<std::uint8_t>(col);
  f->PlaceOnCell(h);
  if (t.side == 2) h.InUse = 1;
  if (h.Fallen == 0) f->AddCellWeights(1, h.CellY, size, h.Camp, h.CellX);
  if (t.side == 1 && t.slot == 0) {
    // A jump of the own hero hides the whole grid, because what he saw from the old place no
    // longer holds. Both loops include GridMax.
    for (int r = 0; r <= f->GridMax; ++r)
      for (int col2 = 0; col2 <= f->GridMax; ++col2) f->Cell(r, col2).Visible = 0;
    f->CenterViewOnSelf(h.PixelX, h.PixelY);
  }
  MarkChanged(*f);
}

void AddUnit(Context& c) {
  const std::int32_t id = c.in.Id();
  // The optional placing is read (and its cell checked) before the unit changes.
  struct Placing {
    std::uint8_t camp = 0, row = 0, col = 0, facing = 0, sight = 0;
    std::int32_t owner = 0;
    std::string_view hp;
  };
  std::optional<Placing> placing;
  if (c.in.More()) {
    Placing p;
    p.camp = c.in.U8();
    p.row = c.in.U8();
    p.col = c.in.U8();
    p.facing = c.in.U8();
    // Read and dropped; without it the sight radius and all fields after it would be read one byte
    // early.
    c.in.U8();
    p.sight = c.in.U8();
    p.owner = c.in.Id();
    p.hp = c.in.Take(20);
    placing = p;
  }
  TGU_Fight* f = BattleState();
  // Without a battle, or for an id below the unit range, nothing is stored.
  if (!f || id < kSide2IdBase) return;
  // The slot is part of the id: the remainder after the base, divided by the step, is the index,
  // and what remains below the step is the kind.
  const int index = (id % kSide2IdBase) / kIdSlotStep;
  if (index >= kSideSlots) throw RangeError("message 252/35: unit index outside 0..249");
  if (placing) CheckCell(*f, placing->row, placing->col);
  const std::int32_t kind = id % kIdSlotStep;
  Human& u = f->Side2[static_cast<std::size_t>(index)];
  u.InUse = 1;
  u.Id = id;
  u.Kind = kind;
  // Slot 0 means the kind is no structure.
  if (const int slot = StructureSlotOfKind(kind); slot != 0) StructureSlot(slot) = index;
  const std::int32_t map = CurrentMap();
  // On other maps no structure is tracked, so all entries are emptied, including one set just
  // above.
  if (!MapIn(map, 17001, 17003) && map != 17340)
    for (int s = 1; s <= kBattlegroundStructures; ++s) StructureSlot(s) = -1;
  const auto& npc = BattlegroundPortSet().npcRecord;
  // Without a port or a record for the kind, the entry keeps its earlier name, figure and size.
  const std::optional<BattlegroundNpcRecord> record = npc ? npc(kind) : std::nullopt;
  if (record) {
    u.NpcValue2 = static_cast<std::int16_t>(record->figure);
    u.NpcValue1 = static_cast<std::int16_t>(record->figure2);
    u.ShortName.Assign(kind == f->AddNpc.Value1 ? std::string_view(f->AddNpc.Text) : std::string_view(record->name));
    u.Hp = record->hp;
    u.MaxHp = record->maxHp;
    u.SizeRaw = record->classByte;
    // The class byte packs two decimal digits: 23 gives Size 2 and SizeSub 3.
    u.Size = static_cast<std::uint8_t>(record->classByte / 10);
    u.SizeSub = static_cast<std::uint8_t>(record->classByte % 10);
  }
  f->SetUnitSize(index);
  u.Fallen = 0;
  if (placing) {
    u.Camp = placing->camp;
    f->NoteCamp(u.Camp);
    u.CellY = placing->row;
    u.CellX = placing->col;
    u.Facing = placing->facing;
    u.WalkPath = {};
    u.Battleground.StepCount = 1;
    u.Battleground.SightRadius = placing->sight;
    u.OwnerId = placing->owner;
    // Cleared first, because the entry may still hold the links of an earlier unit; -1 stays when
    // no owner is found.
    u.BoundIndex = -1;
    u.TargetIndex = -1;
    u.PathState = 0;
    if (u.OwnerId >= 1 && u.OwnerId <= 199999999)
      if (const int owner = FighterSlot(*f, u.OwnerId, f->Side1Count); owner >= 0) u.BoundIndex = owner;
    f->LinkUnitToOwner(index);
    if (kind == kOwnerHpUnit && u.BoundIndex >= 0) u.Hp = u.MaxHp = f->Side1[static_cast<std::size_t>(u.BoundIndex)].MaxHp;
    f->PlaceOnCell(u);
    u.Battleground.StepValue = 1 + RandomFraction();
    u.Battleground.SightValue = u.Battleground.SightRadius + RandomFraction();
    // The first number is the current hit points, the next 4 bytes are skipped, then comes the
    // maximum. They replace the values taken from the NPC record.
    Reader hp(placing->hp);
    u.Hp = hp.I32();
    hp.Take(4);
    u.MaxHp = hp.I32();
    // The test for 0 keeps a unit without an owner from matching an own slot that has no id yet.
    if (kind == kFieldBoundUnit && u.OwnerId == f->Side1[0].Id && f->Side1[0].Id != 0)
      f->CenterViewOnSelf(u.PixelX, u.PixelY);
  }
  // A unit of another camp than the player's cancels an outcome not yet reported.
  f->CancelOutcome(u.Camp);
  if (const auto& tactics = BattlePortSet().initFighterTactics) tactics(index);
  f->UpdateFighterCounts();
  MarkChanged(*f);
}

void StructureStates(Context& c) {
  TGU_Fight* f = BattleState();
  // Indexed by structure number, with entry 0 unused; -1 stands for no living unit reported.
  std::array<int, kBattlegroundStructures + 1> live;
  live.fill(-1);
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    const std::string_view block = c.in.Take(20);
    // The block is already taken, so the loop moves on through the message without a battle.
    if (!f) continue;
    const int slot = UnitSlot(*f, id);
    if (slot < 0) continue;
    Human& u = f->Side2[static_cast<std::size_t>(slot)];
    Reader hp(block);
    u.Hp = hp.I32();
    hp.Take(4);
    u.MaxHp = hp.I32();
    // The slot goes both into the lasting table and into this message's list, and only for a
    // structure with hit points left.
    if (const int s = StructureSlotOfKind(u.Kind); s != 0 && u.Hp >= 1) live[static_cast<std::size_t>(s)] = StructureSlot(s) = slot;
  }
  if (Panel() && f) {
    // At most two structures have pictures on a map; 0 marks an unused place.
    std::array<int, 2> shown{};
    switch (CurrentMap()) {
      case 17001: shown = {1, 0}; break;
      case 17002: shown = {2, 3}; break;
      case 17003: shown = {4, 5}; break;
      case 17340: shown = {6, 7}; break;
      default: break;
    }
    for (const int s : shown) {
      if (s == 0) continue;
      // A structure the message did not report alive is shown with 0 hit points: on map 17002 with
      // only number 2 reported, number 3 is drawn as gone.
      const int unit = live[static_cast<std::size_t>(s)];
      if (unit >= 0)
        Trov_Warkind_19_Form::UpdateStructurePictures(unit, f->Side2[static_cast<std::size_t>(unit)].Hp, s);
      else
        Trov_Warkind_19_Form::UpdateStructurePictures(0, 0, s);
    }
  }
  // Emptied after each such message, even without a battle or panel.
  BattleCtrl().EffectSlots = {};
}

void UnitMarks(Context& c) {
  TGU_Fight* f = BattleState();
  if (!f) return;
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    const std::string_view marks = c.in.Take(12);
    // Only the unit that still holds the id takes the marks: a stale id whose entry another unit
    // has taken would mark that other unit.
    const int slot = UnitSlot(*f, id);
    if (slot < 0) continue;
    Human& u = f->Side2[static_cast<std::size_t>(slot)];
    // The twelve bytes are the unit's whole set, so marks missing from them must go.
    u.StateFlags.fill(0);
    for (const char m : marks) {
      // Made unsigned first: where char is signed, a byte such as 200 would be negative. Zero
      // bytes are empty places.
      const auto n = static_cast<std::uint8_t>(m);
      // Mark numbers beyond 74 name no status and are ignored.
      if (n >= 1 && n <= 74) u.StateFlags[n] = 1;
    }
  }
}

void PartyMarkers(Context& c) {
  while (c.in.More()) {
    const std::int32_t id = c.in.Id();
    const int row = c.in.U16(), col = c.in.U16();
    const std::uint8_t map = c.in.U8();
    Trov_Warkind_19_Form* panel = Panel();
    // The entry has been read in full, so the next one starts at the right byte.
    if (!panel) continue;
    if (const int m = panel->MarkerFor(id); m != 0) {
      // The map comes as one byte above 17000: 11 means map 17011.
      SetMarker(panel->Marker(m), id, row, col, 17000 + map);
      panel->PlaceGroupMarker(m);
    }
  }
}

void Miss(Context& c) {
  const std::int32_t id = c.in.Id();
  TGU_Fight* f = BattleState();
  if (!f) return;
  const FieldTarget t = FindOnField(*f, id);
  if (t.side == 0) return;
  // The fighter has one result text, so a miss replaces whatever stood there.
  Human::FloatingText& text = t.h->ResultText;
  text.Text.Assign("未命中"_gbk);
  // Placed from the fighter's position at this moment, 110 to the right and 12 up.
  text.X = t.h->PixelX + 110;
  text.Y = t.h->PixelY - 12;
  text.Step = 1;
}

}  // namespace xv::battlefield
