/*
 * Turns held items into battle actions and works out the lightness range. BeginItemUse copies a
 * chosen item into the UseItem fields of the fighter in slot 0, picks the command and art from the
 * item's kind, and marks the cells it can reach; ReleaseUsedItem clears those fields and cancels
 * the action. Hidden weapon arts come the other way: PrepareHiddenWeapon lets FindHiddenWeapon
 * search the role's lists for a weapon that suits the art and fills the same fields. The last two
 * functions keep the state of items that act on the battle as a whole.
 */
#include <array>
#include <cmath>

#include "battle/battle_actions.h"
#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "messages/rule_checks.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kItemsPoisonSkill = 8, kItemsMedicineSkill = 9, kItemsHiddenSkill = 14;
constexpr std::size_t kItemsLightnessSlot = 7;
constexpr std::uint16_t kItemsCountdownItem = 48007, kItemsBodyguardItem = 48005;
constexpr std::uint8_t kItemsCountdownLast = 7, kItemsCountdownOutcome = 6;

void ItemsNote(std::string_view text) {
  if (const auto& note = BattlePortSet().addNoteLine) note(text);
}

std::int32_t ItemsBasicLevel(const Tqe_Role& role, std::size_t skill) { return role.BasicSkills[skill].Level; }

// The weapon an art throws; 0 any plain hidden weapon.
std::uint16_t ItemsWeaponOfArt(std::int32_t art) {
  switch (art) {
    case 1331: case 1337: return 33814;
    case 2509: return 16016;
    case 3309: return 16013;
    case 3607: case 3613: case 3616: return 16020;
    case 3833: return 16017;
    case 3941: return 16050;
    case 3942: return 16051;
    default: return 0;
  }
}

bool ItemsPlainHiddenWeapon(std::uint16_t item) {
  // The gaps are deliberate: 16013, 16016, 16017 and 16020 each belong to particular arts in
  // ItemsWeaponOfArt and must not be thrown as plain weapons.
  return (item >= 16001 && item <= 16012) || item == 16014 || item == 16015 || item == 16018 || item == 16019 ||
         (item >= 16021 && item <= 16032);
}

// Each held entry of the own lists, in list order, until `take` answers true.
template <typename Fn>
bool ItemsFirstHeld(const Tqe_Role& role, Fn&& take) {
  for (int list = 1; list <= Tqe_Role::kItemLists; ++list) {
    const RoleItemList& l = role.ItemList(list);
    // Bounded by the list's room as well as its length, so an oversized length cannot read past
    // the entries. The lists themselves are numbered from 1.
    for (int i = 0; i < l.Length && i < RoleItemList::kRoom; ++i) {
      const RoleItemEntry& e = l.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId != 0 && take(e)) return true;
    }
  }
  return false;
}

bool ItemsKnowsArtAt(const Tqe_Role& role, std::uint16_t art, int level) {
  if (art == 0) return true;
  const auto known = [&](std::uint16_t a) { return a != 0 && role.SkillLevel(a) >= level; };
  // The substitution works one way: 1337 meets a demand for 1331 and 3616 one for 3607, not the
  // reverse.
  return known(art) || (art == 1331 && known(1337)) || (art == 3607 && known(3616));
}

}  // namespace

// Answers 0 when a weapon is found, 1 when the special weapon of arts 3941 and 3942 is not held,
// and 2 when there is no role or no other weapon fits. The result is written only with answer 0.
int FindHiddenWeapon(TGU_Fight&, std::int32_t art, HiddenWeapon& found) {
  Tqe_Role* role = Role();
  if (role == nullptr) return 2;
  const std::uint16_t needed = ItemsWeaponOfArt(art);
  // These two arts skip the level and art requirements and take the entry's own SubValue instead
  // of the item record's full value.
  if (art == 3941 || art == 3942) {
    const bool held = ItemsFirstHeld(*role, [&](const RoleItemEntry& e) {
      if (e.ItemId != needed) return false;
      found = {e.ItemId, 1, e.SubValue, e.Value};
      return true;
    });
    return held ? 0 : 1;
  }
  const std::int32_t hiddenLevel = ItemsBasicLevel(*role, kItemsHiddenSkill);
  // The count grows with both levels: hidden weapon skill 45 and art level 38 give 83 / 10 + 1 =
  // 9. It is capped at 255 before it is narrowed to a byte.
  const auto count = static_cast<std::uint8_t>(std::min<std::int32_t>(
      (hiddenLevel + role->SkillLevel(static_cast<std::uint16_t>(art))) / 10 + 1, 255));
  const auto levelMet = [&](std::uint16_t item) { return ItemRecord(item).secondRequirementMin <= hiddenLevel; };
  if (needed == 0) {
    const bool held = ItemsFirstHeld(*role, [&](const RoleItemEntry& e) {
      if (!ItemsPlainHiddenWeapon(e.ItemId) || !levelMet(e.ItemId)) return false;
      found = {e.ItemId, count, ItemRecord(e.ItemId).fullValue, e.Value};
      return true;
    });
    return held ? 0 : 2;
  }
  // Compacting changes the role's lists, so it comes before the search and not inside it, where
  // entries are being walked.
  role->CompactItemLists();
  const bool held = ItemsFirstHeld(*role, [&](const RoleItemEntry& e) {
    if (e.ItemId != needed || !levelMet(e.ItemId)) return false;
    const ItemData& record = ItemRecord(e.ItemId);
    if (!ItemsKnowsArtAt(*role, record.requiredArt, record.requiredArtLevel)) return false;
    found = {e.ItemId, 1, record.fullValue, e.Value};
    return true;
  });
  return held ? 0 : 2;
}

bool PrepareHiddenWeapon(TGU_Fight& f, std::int32_t art) {
  HiddenWeapon found;
  const int result = FindHiddenWeapon(f, art, found);
  if (result != 0) {
    // Arts from 8000 up and the two special arts fail without a note; the caller learns of it just
    // from the false result.
    if (art < 8000 && art != 3941 && art != 3942) ItemsNote(result == 1 ? "武术搭配暗器种类不符"_gbk : "暗器数量不足"_gbk);
    return false;
  }
  Human& h = f.Side1[0];
  // Written only after a successful search, so a failure leaves the previously chosen item as it
  // was.
  h.UseItem = found.item;
  h.UseItemValue = found.value;
  h.UseItemSlot = found.slot;
  h.UseItemCount = found.count;
  h.UseItemIndex = ItemIndexOf(found.item);
  h.UseItemClass = ItemRecord(found.item).kind;
  return true;
}

void BeginItemUse(TGU_Fight& f, std::uint16_t item, std::uint16_t value, std::uint8_t slot) {
  BattlePorts& ports = BattlePortSet();
  if (!(ports.selfReady && ports.selfReady())) return;
  f.ContinuousArmed = 0;
  ClearAttackMarks(f);
  f.ItemTargeting = 1;
  f.ActionStarted[0] = 1;
  Human& h = f.Side1[0];
  h.UseItem = item;
  h.UseItemValue = value;
  h.UseItemSlot = slot;
  h.UseItemIndex = ItemIndexOf(item);
  const ItemData& record = ItemRecord(item);
  h.UseItemClass = record.kind;
  h.UseItemCount = 1;
  // These items are poison by their id. The switch on the kind follows and has the last word: a
  // kind it names replaces this command, another kind leaves it.
  if ((item >= 58027 && item <= 58031) || item == 58179) {
    f.PendingItemId = item;
    f.Current.ActionCode = kCommandPoison;
  }
  switch (record.kind) {
    case 6: f.Current.ActionCode = kCommandHiddenWeapon; break;
    case 18: case 19: case 20: f.Current.ActionCode = kCommandMedicine; break;
    case 32: f.Current.ActionCode = kCommandPoison; break;
    default: break;
  }
  f.Current.Open = 0;
  const Tqe_Role* role = Role();
  switch (f.Current.ActionCode) {
    case kCommandHiddenWeapon:
      h.ArtId = 801401;
      h.ArtLevel = static_cast<std::uint16_t>(role ? ItemsBasicLevel(*role, kItemsHiddenSkill) : 0);
      break;
    case kCommandPoison:
      h.ArtId = 800901;
      h.ArtLevel = static_cast<std::uint16_t>(role ? ItemsBasicLevel(*role, kItemsPoisonSkill) : 0);
      break;
    case kCommandMedicine:
      h.ArtId = 801001;
      h.ArtLevel = static_cast<std::uint16_t>(role ? ItemsBasicLevel(*role, kItemsMedicineSkill) : 0);
      break;
    default:
      break;
  }
  switch (item) {
    // These items need no target: the action is started at once and the function returns before a
    // range is marked.
    case 28267: case 28268: case 28271: case 28272: case 28331: case 30004:
      f.Current.SelectedCommand = kCommandArtAttack;
      h.ArtId = 801001;
      DoAction(f, true);
      return;
    default:
      break;
  }
  SetupAttack(f, false, 0);
  const int code = f.Current.ActionCode;
  // The minimum reach is applied after SetupAttack so that it holds for the final value: a hidden
  // weapon with reach 1 gets 3. FillReach below works from Reach, so both floors must be in place
  // before it.
  if (code == kCommandHiddenWeapon && h.Reach < 3) h.Reach = 3;
  if ((code == kCommandPoison || code == kCommandMedicine) && h.Reach < 2) h.Reach = 2;
  h.Spread = record.battleBaseValue;
  FillReach(f, h.CellY, h.CellX, h.Camp, static_cast<std::uint8_t>(h.AttackShape), h.Reach);
  MarkCommandRange(f, 2, 0);
  MarkCommandRange(f, 5, 0);
  f.UpdateCellMarks();
}

void ReleaseUsedItem(TGU_Fight& f) {
  BattlePorts& ports = BattlePortSet();
  Human& h = f.Side1[0];
  // The controller's flag that holds the battle is the talk's: while it shows, the item stays chosen.
  if (h.Performing || !(ports.selfReady && ports.selfReady()) || BattleCtrl().TalkActive != 0) return;
  const std::uint8_t cls = h.UseItemClass;
  if (cls == 6 || cls == 18 || cls == 19 || cls == 20 || cls == 32) {
    // Class 6 and the items 16050 and 16051 are forgotten without being given back. The others
    // return to the shortcut bar on maps 1750 and 1751, and elsewhere to the role, one AddItem for
    // each unit of UseItemCount.
    if (cls != 6 && h.UseItem != 16050 && h.UseItem != 16051) {
      const std::int32_t map = ports.ownMapId ? ports.ownMapId() : 0;
      if (map == 1750 || map == 1751) {
        AddToShortcutBar(h.UseItem, h.UseItemValue, h.UseItemSlot);
      } else if (Tqe_Role* role = Role()) {
        for (int i = 0; i < h.UseItemCount; ++i) role->AddItem({h.UseItem, h.UseItemValue, h.UseItemSlot}, ItemState::Ready);
      }
    }
    // Clearing the fields, the class above all, keeps a second call from giving the same item back
    // again.
    h.UseItem = 0;
    h.UseItemValue = 0;
    h.UseItemSlot = 0;
    h.UseItemCount = 0;
    h.UseItemIndex = 0;
    h.UseItemClass = 0;
  }
  if (f.Current.ActionCode != 0) CancelAction(f);
}

std::uint8_t LightnessRangeFor(int lightnessClass, int level) {
  struct Band {
    int upTo;
    std::uint8_t range;
  };
  // One row for each lightness class; the first band whose upper level is not below the given
  // level decides. Class 3 at level 60 passes the bands of 20 and 50 and gets range 4 from the
  // band up to 75. Short rows are padded with zero bands, which the loop skips.
  static constexpr std::array<std::array<Band, 6>, 6> kBands = {{
      {{{30, 1}, {60, 2}, {600, 3}}},
      {{{25, 1}, {50, 2}, {75, 3}, {600, 4}}},
      {{{20, 2}, {50, 3}, {600, 4}}},
      {{{20, 2}, {50, 3}, {75, 4}, {600, 5}}},
      {{{20, 2}, {40, 3}, {60, 4}, {600, 5}}},
      {{{20, 1}, {40, 2}, {60, 3}, {80, 4}, {99, 6}, {600, 8}}},
  }};
  if (lightnessClass < 0 || lightnessClass > 5 || level < 1 || level > 600) return 0;
  for (const Band& b : kBands[static_cast<std::size_t>(lightnessClass)])
    if (b.upTo != 0 && level <= b.upTo) return b.range;
  return 0;
}

void ComputeLightnessRange(TGU_Fight& f) {
  const Tqe_Role* role = Role();
  const std::uint16_t art = role ? role->EquippedArts[kItemsLightnessSlot] : 0;
  int lightnessClass = 1;
  // Arts from 9999 up keep class 1. Below that the class is the art's rounded power factor, or 0
  // when the art is unknown. Without a role the level is 0, which makes the range 0 whatever the
  // class.
  if (art < 9999) {
    lightnessClass = 0;
    if (const TLF_KFManager* kf = KFManager()) {
      const int index = kf->SkillIndex(art);
      if (index >= 0) lightnessClass = static_cast<int>(std::lround(kf->Attributes()[static_cast<std::size_t>(index)].PowerFactor()));
    }
  }
  std::uint8_t range = LightnessRangeFor(lightnessClass, role ? role->SkillLevel(art) : 0);
  const auto& halved = BattlePortSet().rangeHalved;
  // Halving rounds down, so 5 becomes 2; a range of 1 is left alone because it would drop to 0.
  if (range > 1 && halved && halved()) range = static_cast<std::uint8_t>(range / 2);
  f.Side1[0].LightnessRange = range;
}

void NoteOncePerBattleItem(TGU_Fight& f, std::int32_t item) {
  // Starts the countdown only from 0, so using the item again while it runs does not restart it.
  if (item == kItemsCountdownItem && f.ItemCountdown == 0) f.ItemCountdown = 1;
  if (item == kItemsBodyguardItem) {
    if (f.BodyguardSummoned) ItemsNote("贴身护卫己经被召唤"_gbk);
    else f.BodyguardSummoned = 1;
  }
}

void ItemCountdownStep(TGU_Fight& f) {
  // Acts once the counter has gone past 7, so from 8 on. The outcome and its request are stored
  // before CheckOutcome is called, and the counter then returns to 0, which allows a new
  // countdown.
  if (f.ItemCountdown <= kItemsCountdownLast) return;
  f.OutcomeCode = kItemsCountdownOutcome;
  f.OutcomeCheckNow = 1;
  f.CheckOutcome();
  f.ItemCountdown = 0;
}

}  // namespace xv
