// Message 252's ground items, heroes' item slots, field effects and skill cooldowns.
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_frame.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_dota_store.h"
#include "features/battleground/rov_warkind_19_form.h"

namespace xv::battlefield {
namespace {

// The record keeps a count of 200 as it came; only the number handed to the store is lowered, on
// taking and putting alike, so that the two match.
constexpr std::uint8_t kFullStack = 200, kShownStack = 199;
constexpr std::size_t kNoticeItemNameBytes = 68;

// Places count from 1 while Items counts from 0, so callers run this before indexing with slot -
// 1u: a slot of 0 would wrap to 4294967295.
void CheckItemPlace(std::uint8_t slot) {
  if (slot < 1 || slot > kBattlefieldItemPlaces) throw RangeError("message 252: item place outside 1..6");
}

// The field-effect slot (0..4) a skill fills and the effect kind it places; -1 for other skills.
struct EffectPlace {
  // The default of -1 is what an unknown skill returns, and callers then do nothing.
  int slot = -1;
  std::int32_t kind = 0;
};
// The slot must be found by skill, not by kind: 60269 is placed in slot 1 by skill 4102 and in
// slot 4 by 4158 and 4254. Those last two share slot 4, so either one replaces the other.
EffectPlace EffectPlaceOf(int skill) {
  switch (skill) {
    case 4086: return {0, 60267};
    case 4102: return {1, 60269};
    case 4106: return {2, 60270};
    case 4116: return {3, 60271};
    case 4158:
    case 4254: return {4, 60269};
    default: return {};
  }
}

void FillEffect(std::uint16_t first, std::uint16_t second, int skill, std::uint8_t byte) {
  const EffectPlace place = EffectPlaceOf(skill);
  if (place.slot < 0) return;
  TGU& gu = BattleCtrl();
  TGU::EffectSlot& e = gu.EffectSlots[static_cast<std::size_t>(place.slot)];
  e.Kind = place.kind;
  e.CellX = first;
  e.CellY = second;
  e.Radius = byte;
  // Each placing draws a new phase, so the effect does not carry on from where an earlier one
  // stood.
  if (skill == 4086) gu.AnimCounters[kFirstEffectPhase] = gu.Random(30);
  if (skill == 4106) gu.AnimCounters[kSecondEffectPhase] = gu.Random(30);
}

// One effect entry (u16 first value, u16 second value, u16 skill, u8 byte) into its skill's slot.
void ReadEffect(Context& c) {
  // The fields are read in separate statements because C++ does not fix the order in which call
  // arguments are evaluated.
  const std::uint16_t first = c.in.U16();
  const std::uint16_t second = c.in.U16();
  const int skill = c.in.U16();
  const std::uint8_t byte = c.in.U8();
  FillEffect(first, second, skill, byte);
}

}  // namespace

// Only compares the server's item with the record and shows a notice on a difference; the record
// stays as it is.
void ItemCheck(Context& c) {
  const std::int32_t id = c.in.Id();
  const std::uint8_t slot = c.in.U8();
  const std::uint16_t item = c.in.U16();
  CheckItemPlace(slot);
  const auto& check = BattlegroundPortSet().itemCheckOn;
  const BattlefieldPlayer* r = RecordOf(id);
  if (check && check() && r && r->Items[slot - 1u].Id != item) Notice("物品号码不对"_gbk, 1);
}

// The values are dropped, but a payload shorter than ten bytes still raises RangeError.
void Ignored25(Context& c) {
  c.in.I32();
  c.in.U16();
  c.in.I32();
}

void ItemSlot(Context& c) {
  const std::int32_t id = c.in.Id();
  const std::uint8_t slot = c.in.U8();
  const std::uint16_t item = c.in.U16();
  const std::uint8_t count = c.in.U8();
  CheckItemPlace(slot);
  BattlefieldPlayer* r = RecordOf(id);
  if (!r) return;
  BattlefieldItem& place = r->Items[slot - 1u];
  // Every player's record is updated, but the store follows the own character only.
  TRov_DotaStore* store = id == OwnId() ? DotaStore() : nullptr;
  // The store shows a full stack of 200 as 199.
  if (item == 0 && store) store->TakeItem(place.Id, place.Count == kFullStack ? kShownStack : place.Count);
  // The store was asked above to take the old id and count, so the record may be overwritten only
  // now.
  place.Id = item;
  place.Count = item == 0 ? 0 : count;
  if (item >= 1 && store) store->PutItem(item, count == kFullStack ? kShownStack : count);
}

void GroundItems(Context& c) {
  while (c.in.More()) {
    const std::uint16_t item = c.in.U16();
    const int row = c.in.U16(), col = c.in.U16();
    const std::uint8_t kind = c.in.U8();
    TGU_Fight* f = BattleState();
    // The entry is read before this test, so the loop moves on seven bytes and ends even when no
    // battle runs.
    if (!f) continue;
    CheckCell(*f, row, col);
    FightCell& cell = f->Cell(row, col);
    cell.ObjectKind = item;
    cell.ObjectClass = kind;
    f->GroundDirty = 1;
  }
}

void PickUp(Context& c) {
  const std::int32_t id = c.in.Id();
  const std::uint16_t item = c.in.U16();
  const int row = c.in.U16(), col = c.in.U16();
  TGU_Fight* f = BattleState();
  if (!f || id >= kSide2IdBase) return;
  CheckCell(*f, row, col);
  const int slot = FighterSlot(*f, id, f->Side1Count);
  if (slot < 0) return;
  if (slot == 0 && id == OwnId()) {
    const auto& name = BattlePortSet().itemName;
    Notice(std::string("捡到"_gbk) + (name ? name(item) : std::string()).substr(0, kNoticeItemNameBytes), 0);
  }
  FightCell& cell = f->Cell(row, col);
  cell.ObjectKind = cell.ObjectExtra = 0;
  cell.ObjectClass = 0;
}

void PlaceEffect(Context& c) { ReadEffect(c); }

// The skill alone picks the slot, so the two leading values are read only to reach it: skill 4106
// empties slot 2 wherever its effect lies.
void ClearEffect(Context& c) {
  c.in.U16();
  c.in.U16();
  const EffectPlace place = EffectPlaceOf(c.in.U16());
  if (place.slot < 0) return;
  TGU::EffectSlot& e = BattleCtrl().EffectSlots[static_cast<std::size_t>(place.slot)];
  e.Kind = e.CellX = e.CellY = e.Radius = 0;
}

// The list replaces the whole set: effects it does not name vanish, and an empty payload clears
// all slots.
void AllEffects(Context& c) {
  BattleCtrl().EffectSlots = {};
  while (c.in.More()) ReadEffect(c);
}

void Cooldown(Context& c) {
  const std::uint8_t slot = c.in.U8();
  Trov_Warkind_19_Form* panel = Panel();
  // A slot out of range is ignored here without an error, and must be stopped before the panel is
  // asked for it.
  if (!panel || !BattleState() || slot < 1 || slot > kHeroSkills) return;
  if (const BattlegroundSkillSlot& s = panel->Slot(slot); s.Kind == 1) panel->StartSkillCooldown(s.SkillId);
}

}  // namespace xv::battlefield
