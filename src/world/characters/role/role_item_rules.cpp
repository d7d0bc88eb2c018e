// The rules checked before an item request leaves the client (use, drop, equipment changes,
// waist pouch moves), the waiting states they leave behind, and the server's equipment answers
// that settle them.
#include <algorithm>
#include <array>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Checks each item request against battle, map, item class and state, then sends it and changes
// the local lists at once. Changes to equipment and pouch put the moved item in a waiting state,
// which blocks a second request for the same place until it is settled. The answer methods then
// confirm the slot, return its item to the lists or strip faction weapons. Equipping and filling
// the pouch share one time stamp. The last part holds free functions that decide which list
// entries may be shown or handed over.
constexpr std::string_view kRuleFaint = "昏迷中......"_gbk;
constexpr std::string_view kRuleContestDrop = "比赛中无法丢弃物品"_gbk;
constexpr std::string_view kRulePouchFilled = "请先卸下霹雳腰包上的东西"_gbk;
constexpr std::string_view kRuleNoDrop = "此物品无法丢弃"_gbk;
constexpr std::string_view kRuleGunEmpty = "这把枪尚未装填子弹 无法装备"_gbk;
constexpr std::string_view kRuleAttributeWeapon = "属性武器效果尚未结束,无法卸下此装备"_gbk;
constexpr std::string_view kRuleClayFigure = "绝学泥偶效用仍在,不得使用此指令"_gbk;
constexpr std::string_view kRuleSelfMadeWeapon = "自创武功时只能换同性质武器"_gbk;
constexpr std::string_view kRuleTournament = "武林大会中无法使用此装备"_gbk;
constexpr std::string_view kRuleFactionContest = "门派竞技中无法使用此装备"_gbk;
constexpr std::string_view kRuleRequirements = "条件不足，无法装备"_gbk;
constexpr std::string_view kRuleFactionContestOff = "门派竞技中无法卸下此装备"_gbk;
constexpr std::string_view kRuleSelfMadeNoWeapon = "自创武功时不能卸下武器"_gbk;
constexpr std::string_view kRuleCannotStore = "此物品不可存放"_gbk;
constexpr std::string_view kRuleOverloaded = "负重超载，无法拿霹雳腰包上的东西"_gbk;
constexpr std::string_view kRuleUniformGear = "特殊场景,请装备统一装备"_gbk;
constexpr std::string_view kRuleCannotTakeOut = "特殊场景,不能取出此物品"_gbk;
constexpr std::string_view kRuleSceneItem = "特殊场景不能使用此物品"_gbk;
constexpr std::string_view kRuleNoRoom = "空间不足，无法拿霹雳腰包上的东西"_gbk;

// Shared by Equip and PutInPouch through LastEquipTime, so one of them also holds back the other
// for half a second.
constexpr std::uint32_t kEquipWaitMs = 500;
constexpr std::size_t kRuleFaintStatus = 9;
// The status must be above this value to block item use; exactly 30 still passes.
constexpr int kRuleFaintLimit = 30;
constexpr std::uint8_t kSlotWaiting = StateByte(ItemState::EquipChangePending);
constexpr std::uint8_t kPouchMoveWaiting = 22;
// Slots are numbered from 1, so the weapon lies at Equipment[5].
constexpr int kWeaponSlot = 6;
constexpr int kPouchPutIn = 14;
constexpr int kPouchTakeOut = 15;
// Compared with HeldItemCount(false), which takes in worn items and list 5.
constexpr int kHeldItemLimit = 300;
constexpr int kSelfMadeBattle = 9;
constexpr int kFactionContestBattle = 10;
constexpr int kNoWeaponClass = 18;

// The order matters: equipment code 12 and RemoveFactionWeaponsFromList1 look only at the first
// kFirstFactionSet ids, 11128 to 18057. A new id put among the first six would change what they
// remove.
constexpr std::array<std::uint16_t, 13> kFactionWeapons = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                                           22055, 23032, 24026, 25045, 26062, 27123};
constexpr std::size_t kFirstFactionSet = 6;
constexpr std::array<std::uint16_t, 6> kContestFactions = {10, 15, 19, 23, 32, 36};
constexpr std::uint16_t kBannedSingles[] = {11023, 11176, 12176, 12177, 13017, 13101, 14091, 15115, 18070, 18071,
                                            20048, 20085, 20827, 22056, 22093, 23020, 23033, 24027, 24028, 25046,
                                            25082, 26827, 27124, 27125, 27173};
constexpr std::uint16_t kClanBattleShopItems[] = {28055, 28056, 28168, 28170, 28171, 28172, 28173, 28202};

bool InIds(std::uint16_t id, std::initializer_list<std::uint16_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// These ids are barred in contests and from leaving the pouch on some maps, yet they may enter the
// pouch whatever their handling class.
bool IsUniformGear(std::uint16_t id) { return id >= 58404 && id <= 58406; }
bool IsGun(std::uint16_t id) { return id >= 14901 && id <= 14908; }
bool IsAttributeWeapon(std::uint16_t id) {
  return (id >= 11180 && id <= 11184) || (id >= 12181 && id <= 12185) || (id >= 13105 && id <= 13109) ||
         (id >= 14095 && id <= 14099) || (id >= 15119 && id <= 15123) || (id >= 15901 && id <= 15906) ||
         (id >= 18120 && id <= 18124);
}

void RuleNote(std::string_view text) { AddStageNote(text, 0); }

// Empty when no battle runs or the hook is not set. Comparing an empty result with a battle number
// is false, so the callers' battle rules then do not apply.
std::optional<int> RuleBattle() {
  const RoleHooks& h = RoleHookSet();
  return h.runningBattleKind ? h.runningBattleKind() : std::nullopt;
}
// A missing hook counts as no effect running, so the rules built on it let the change through.
bool AttributeEffectRunning() {
  const RoleHooks& h = RoleHookSet();
  return h.attributeWeaponEffectRunning && h.attributeWeaponEffectRunning();
}
bool ClayFigureActive() {
  const RoleHooks& h = RoleHookSet();
  return h.clayFigureValue && h.clayFigureValue() != 0;
}
// Compared with an item id divided by 1000, so 13062 belongs to class 13. Without the hook the
// class is 0.
int SelfMadeWeaponClass() {
  const RoleHooks& h = RoleHookSet();
  return h.selfMadeArtWeaponClass ? h.selfMadeArtWeaponClass() : 0;
}
void RebuildBattleArts() {
  if (const auto& rebuild = RoleHookSet().rebuildSkillTables) rebuild();
}
void RecalcBonuses() {
  if (const auto& recalc = RoleHookSet().recalcSkillBonuses) recalc();
}

// Null when there is no stage or the stage has no sender, so callers test the result before
// sending.
Tqe_MsgSender* RuleSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

// Compares identity only and leaves State out; callers that care about a waiting slot test it
// themselves.
bool SlotHolds(const RoleEquipmentSlot& s, const ItemKey& k) {
  return s.ItemId == k.id && s.Value == k.value && s.SubValue == k.sub;
}

ItemKey SlotKey(const RoleEquipmentSlot& s) { return {s.ItemId, s.Value, s.SubValue}; }

// The own man's drawn copy of a slot emptied (slots 1, 3 and 6 are drawn).
void ClearOwnLook(int slot) {
  Tqe_ManManager* men = ManManager();
  if (men && men->OwnMan) men->OwnMan->ClearLook(slot);
}

}  // namespace

bool Tqe_Role::IsFactionWeapon(std::uint16_t itemId) {
  return itemId != 0 && std::find(kFactionWeapons.begin(), kFactionWeapons.end(), itemId) != kFactionWeapons.end();
}

bool Tqe_Role::IsPrizeTableItem(std::uint16_t itemId) {
  return IsListedItemId(itemId);
}

// Joins the prize table, the school items, a few id ranges and the single ids above. Id 0 is never
// banned.
bool Tqe_Role::IsContestBannedItem(std::uint16_t itemId) {
  if (itemId == 0) return false;
  if (IsPrizeTableItem(itemId)) return true;
  if (IsSchoolItem(itemId)) return true;
  if ((itemId >= 14909 && itemId <= 14911) || (itemId >= 18112 && itemId <= 18116) || IsUniformGear(itemId))
    return true;
  return std::find(std::begin(kBannedSingles), std::end(kBannedSingles), itemId) != std::end(kBannedSingles);
}

// Applies only to members of the six listed factions, for whom everything but a faction weapon is
// forbidden. Equip asks this only during battle kind 10.
bool Tqe_Role::IsForbiddenForFaction(std::uint16_t itemId) const {
  const std::uint16_t faction = GetFactionId();
  const bool contestFaction =
      std::find(kContestFactions.begin(), kContestFactions.end(), faction) != kContestFactions.end();
  return contestFaction && !IsFactionWeapon(itemId);
}

// The mode picks the list: 1 and 5 mean list 1, 3 and 7 list 3, 4 and 8 list 4; other modes are
// ignored. The target is sent with mode 7 only and is 0 otherwise.
void Tqe_Role::UseItem(int mode, int index, std::int32_t target) {
  if (Status[kRuleFaintStatus] > kRuleFaintLimit) {
    RuleNote(kRuleFaint);
    return;
  }
  int list = 0;
  switch (mode) {
    case 1: case 5: list = 1; break;
    case 3: case 7: list = 3; break;
    case 4: case 8: list = 4; break;
    default: return;
  }
  if (index < 0 || index >= RoleItemList::kRoom) return;
  RoleItemEntry& e = ItemList(list).Entries[static_cast<std::size_t>(index)];
  // Modes 1 and 4 add bits to the present state, so 0 becomes 0x11, while 5 and 8 replace it with
  // 0xFF. List 3 entries keep their state.
  if (mode == 1 || mode == 4) e.State |= 0x11;
  if (mode == 5 || mode == 8) e.State = 0xFF;
  if (Tqe_MsgSender* sender = RuleSender())
    sender->SendUseItem(e.ItemId, e.Value, e.SubValue, 1, mode == 7 ? static_cast<std::uint32_t>(target) : 0);
}

// Checks the stage, the entry's state and the item's class in turn, then marks the entry as
// waiting, shows the item on the ground and sends the request. Entry and counts stay until the
// drop is settled elsewhere.
void Tqe_Role::DropItem(int list, int index) {
  if (list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return;
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage && stage->NoDrop) return;
  if (stage && stage->InContest) {
    RuleNote(kRuleContestDrop);
    return;
  }
  RoleItemEntry& e = ItemList(list).Entries[static_cast<std::size_t>(index)];
  const std::uint8_t state = StateCodeOf(e.State);
  // Only a free entry or one held on the cursor can be dropped; others already wait for something
  // or are in use.
  if (e.ItemId == 0 || (state != 0 && state != StateByte(ItemState::OnCursor))) return;
  // The pouch itself may go only when it is empty, since its contents would lose their place.
  if (list == 3 && IsPouchItem(e.ItemId)) {
    if (HasPouchItems()) {
      RuleNote(kRulePouchFilled);
      return;
    }
    if (const auto& layout = RoleHookSet().setInventoryLayout) layout(2, "frm004");
  }
  if (InIds(ItemRecord(e.ItemId).handlingClass, {4, 5, 8, 9, 12})) {
    RuleNote(kRuleNoDrop);
    return;
  }
  const ItemKey key{e.ItemId, e.Value, e.SubValue};
  if (const auto& refuse = RoleHookSet().refuseActivatedItem; refuse && refuse(key)) return;
  e.State = StateByte(ItemState::DropPending);
  // The point is taken once, so the item drawn on the ground and the position sent to the server
  // agree.
  const auto [x, y] = PointNearOwnMan();
  // The item shows on the ground at once, waiting for the server's word.
  if (Tqe_GdItemManager* ground = ::xv::GroundItems())
    ground->AddPlacedItem({key, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)}, 0, -1);
  if (Tqe_MsgSender* sender = RuleSender())
    sender->SendDropItem(key.id, key.value, key.sub, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y));
}

// Moves an item from list 1 or 2 into its slot. All rules run before the first message, so a
// refusal leaves slot and entry untouched. The former item takes over the new one's list entry.
void Tqe_Role::Equip(int slot, int list, int index) {
  // The wait is taken before the checks: a refused change also starts a new one.
  if (EquipTimeTaken && FrameClock - LastEquipTime < kEquipWaitMs) return;
  LastEquipTime = FrameClock;
  EquipTimeTaken = true;
  if ((list != 1 && list != 2) || slot < 1 || slot > kEquipmentSlots || index < 0 || index >= RoleItemList::kRoom) return;
  RoleItemList& items = ItemList(list);
  RoleItemEntry& e = items.Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return;
  const ItemKey key{e.ItemId, e.Value, e.SubValue};
  const std::optional<int> battle = RuleBattle();
  // A gun's low value byte must be at least 4: 0x0103 has 3 there and is refused, 0x0104 passes.
  if (IsGun(key.id) && (key.value & 0xFF) < 4) return RuleNote(kRuleGunEmpty);
  if (list == 1 && battle && AttributeEffectRunning()) return RuleNote(kRuleAttributeWeapon);
  if (battle && ClayFigureActive()) return RuleNote(kRuleClayFigure);
  // An entry that is on the cursor, waiting or otherwise in use is refused without a note.
  if (StateCodeOf(e.State) != 0) return;
  if (slot == kWeaponSlot && battle == kSelfMadeBattle && key.id / 1000 != SelfMadeWeaponClass())
    return RuleNote(kRuleSelfMadeWeapon);
  const std::uint16_t map = TheSceneLink().MapId();
  // The two maps apply the ban even when no battle runs.
  if (IsContestBannedItem(key.id) && (battle == 6 || battle == 18 || map == 64 || map == 1744))
    return RuleNote(kRuleTournament);
  if (battle == kFactionContestBattle && (IsContestBannedItem(key.id) || IsForbiddenForFaction(key.id)))
    return RuleNote(kRuleFactionContest);
  if (EquipSlotOfItem(key.id) != slot) return;
  if (!MeetsItemRequirements(key.id)) return RuleNote(kRuleRequirements);
  RoleEquipmentSlot& worn = Equipment[static_cast<std::size_t>(slot - 1)];
  // A copy is needed, because worn is a reference and is overwritten before the old item is
  // written into the list.
  const RoleEquipmentSlot former = worn;
  Tqe_MsgSender* sender = RuleSender();
  if (former.ItemId != 0) {
    // A slot still waiting for an answer takes no new item, so at most one change per slot is
    // under way.
    if (StateCodeOf(former.State) == kSlotWaiting) return;
    // The old item's take-off goes out before the new item's equip, so the slot is free in the
    // order the server reads them.
    if (sender) sender->SendUnequip(slot);
  }
  if (sender) sender->SendEquip(slot, key.id, key.value, key.sub);
  // The waiting state stays until ConfirmEquip clears it or TakeBackEquipped returns the item.
  worn = {key.id, key.value, key.sub, kSlotWaiting};
  // Reusing the entry means a swap needs no free room. One item leaves the list and one enters, so
  // the counts change only when the slot was empty.
  e.ItemId = former.ItemId;
  e.Value = former.Value;
  e.SubValue = former.SubValue;
  e.Amount = 1;
  if (former.ItemId != 0) {
    e.State = StateByte(ItemState::TakenOff);
  } else {
    e.State = 0;
    --items.Count;
    --TotalItemCount;
  }
  // Runs after the slot has changed, so the rebuild can see the new weapon.
  if (battle && slot == kWeaponSlot) RebuildBattleArts();
}

// Puts a worn item back in its list as TakenOff and asks the server for it. The battle rules come
// first; a slot that is empty or waiting is then passed over without a note.
void Tqe_Role::Unequip(int slot) {
  if (slot < 1 || slot > kEquipmentSlots) return;
  RoleEquipmentSlot& worn = Equipment[static_cast<std::size_t>(slot - 1)];
  const std::optional<int> battle = RuleBattle();
  if (IsAttributeWeapon(worn.ItemId) && battle && AttributeEffectRunning()) return RuleNote(kRuleAttributeWeapon);
  if (battle && ClayFigureActive()) return RuleNote(kRuleClayFigure);
  if (worn.ItemId == 0 || StateCodeOf(worn.State) == kSlotWaiting) return;
  const bool contestFaction =
      std::find(kContestFactions.begin(), kContestFactions.end(), GetFactionId()) != kContestFactions.end();
  // In battle kind 10 members of the listed factions may still take off the weapon, but nothing
  // else.
  if (battle == kFactionContestBattle && contestFaction && slot != kWeaponSlot) return RuleNote(kRuleFactionContestOff);
  // Weapon class 18 is the exception: with it the weapon may come off during battle kind 9.
  if (slot == kWeaponSlot && battle == kSelfMadeBattle && SelfMadeWeaponClass() != kNoWeaponClass)
    return RuleNote(kRuleSelfMadeNoWeapon);
  const ItemKey key = SlotKey(worn);
  // With 515 items held the item would have nowhere to go: the take-off is not asked for.
  const int list = ListOfItem(key.id);
  // A charge weapon is also held back while another equipment change is waiting. These refusals
  // are only logged; the player sees no note.
  if (list == 0 || TotalItemCount >= kTotalItemRoom || (IsChargeWeapon(key.id) && EquipChangeWaiting())) {
    LogError("take-off of slot " + std::to_string(slot) + " refused: no room in the item lists");
    return;
  }
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendUnequip(slot);
  worn.ItemId = 0;
  // The key was copied before the slot's id was zeroed, so the full item reaches the list.
  AddItem(key, ItemState::TakenOff);
  if (battle && slot == kWeaponSlot) RebuildBattleArts();
}

// Empties the slot and sends the take-off, but does not add the item to a list; that is left to
// the caller. True means the slot was emptied. The battle rules of Unequip are not asked here.
bool Tqe_Role::UnequipIfWorn(const ItemKey& item) {
  const int slot = EquipSlotOfItem(item.id);
  if (slot < 1 || slot > kEquipmentSlots) return false;
  RoleEquipmentSlot& worn = Equipment[static_cast<std::size_t>(slot - 1)];
  if (!SlotHolds(worn, item) || StateCodeOf(worn.State) == kSlotWaiting) return false;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendUnequip(slot);
  worn.ItemId = 0;
  return true;
}

// A slot's item goes back into its list in state 0; a full set of lists keeps it in its slot.
static void ReturnSlotItem(Tqe_Role& role, int slot) {
  RoleEquipmentSlot& worn = role.Equipment[static_cast<std::size_t>(slot - 1)];
  if (worn.ItemId == 0) return;
  // The slot is cleared only after the list has accepted the item, so a failed add cannot lose it.
  if (!role.AddItem(SlotKey(worn), ItemState::Ready)) {
    LogError("equipment order for slot " + std::to_string(slot) + " kept item " + std::to_string(worn.ItemId) +
             ": no room in the item lists");
    return;
  }
  worn = {};
}

// Ends the wait begun by Equip when the slot still holds the item the server names. An answer for
// a different item changes nothing, apart from the charge weapon case.
void Tqe_Role::ConfirmEquip(int slot, const ItemKey& item) {
  if (slot < 1 || slot > kEquipmentSlots) return;
  RoleEquipmentSlot& worn = Equipment[static_cast<std::size_t>(slot - 1)];
  if (SlotHolds(worn, item)) {
    worn.State = 0;
    RecalcBonuses();
  }
  // A charge weapon may be confirmed with another value and sub than the fully charged ones in the
  // slot; the server's numbers then replace them.
  if (IsChargeWeapon(item.id) && IsFullyCharged(SlotKey(worn))) {
    worn.State = 0;
    worn.Value = item.value;
    worn.SubValue = item.sub;
  }
}

// Undoes an equip still waiting for its answer: the first waiting slot with this exact item gives
// it back as Ready. Slots already confirmed are left alone.
void Tqe_Role::TakeBackEquipped(const ItemKey& item) {
  for (int slot = 1; slot <= kEquipmentSlots; ++slot) {
    const RoleEquipmentSlot& worn = Equipment[static_cast<std::size_t>(slot - 1)];
    if (worn.State != kSlotWaiting || !SlotHolds(worn, item)) continue;
    ReturnSlotItem(*this, slot);
    return;
  }
}

// Writes the slot with state 0, so no confirmation is awaited, then removes the matching Ready
// copy from the lists.
void Tqe_Role::PutOnFactionWeapon(const ItemKey& item, int slot) {
  if (item.id == 0 || slot < 1 || slot > kEquipmentSlots) return;
  Equipment[static_cast<std::size_t>(slot - 1)] = {item.id, item.value, item.sub, 0};
  RemoveItem(item, ItemState::Ready);
}

// Settles the TakenOff state that Unequip, or a swap in Equip, left on the list entry.
void Tqe_Role::ConfirmUnequip(int slot) {
  ClearTakenOffState(slot, ItemState::TakenOff);
  RecalcBonuses();
}

// Carries out the server's orders by code. Codes 10 to 13 act on groups of slots or on faction
// weapons, and 21 to 29 empty a single slot; other codes do nothing.
void Tqe_Role::ApplyEquipmentCode(int code) {
  switch (code) {
    case 10:
      for (int slot = 1; slot <= kEquipmentSlots; ++slot)
        if (slot != 5 && slot != kWeaponSlot) ReturnSlotItem(*this, slot);
      RefreshOwnMan(false);
      return;
    case 11:
      RemoveAllFactionWeapons();
      return;
    case 12: {
      const std::uint16_t weapon = Equipment[kWeaponSlot - 1].ItemId;
      if (std::find(kFactionWeapons.begin(), kFactionWeapons.begin() + kFirstFactionSet, weapon) !=
          kFactionWeapons.begin() + kFirstFactionSet) {
        // The weapon goes back to its list before the clearing below. If it lands in list 1, it is
        // removed there with the others.
        ReturnSlotItem(*this, kWeaponSlot);
        ClearOwnLook(kWeaponSlot);
      }
      RemoveFactionWeaponsFromList1();
      return;
    }
    case 13:
      // Unlike code 12, this returns whatever weapon is worn and removes nothing from the lists.
      ReturnSlotItem(*this, kWeaponSlot);
      ClearOwnLook(kWeaponSlot);
      return;
    default:
      break;
  }
  if (code < 21 || code > 29) return;
  // Code 26, for example, empties slot 6.
  const int slot = code - 20;
  ReturnSlotItem(*this, slot);
  if (slot == 1 || slot == 3 || slot == kWeaponSlot) ClearOwnLook(slot);
}

// Deletes all thirteen weapons from lists 1 and 2 and from the slots, whatever their state;
// nothing is returned to a list.
void Tqe_Role::RemoveAllFactionWeapons() {
  for (int l : {2, 1}) {
    RoleItemList& list = ItemList(l);
    for (int i = 0; i < std::clamp(list.Length, 0, RoleItemList::kRoom); ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (!IsFactionWeapon(e.ItemId)) continue;
      e.ItemId = 0;
      e.Value = 0;
      e.SubValue = 0;
      e.State = 0;
      --list.Count;
      --TotalItemCount;
    }
  }
  // No count changes here, because worn items are not part of TotalItemCount: Equip already took
  // them off when they left the list.
  for (RoleEquipmentSlot& s : Equipment)
    if (IsFactionWeapon(s.ItemId)) s = {};
}

// Covers only the first six faction weapons and only list 1; the other seven stay.
void Tqe_Role::RemoveFactionWeaponsFromList1() {
  RoleItemList& list = ItemList(1);
  for (int i = 0; i < std::clamp(list.Length, 0, RoleItemList::kRoom); ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (std::find(kFactionWeapons.begin(), kFactionWeapons.begin() + kFirstFactionSet, e.ItemId) ==
        kFactionWeapons.begin() + kFirstFactionSet)
      continue;
    const ItemKey key{e.ItemId, e.Value, e.SubValue};
    // The key and index must be handed over before the id is zeroed, or the hot key holding this
    // entry could not be found.
    if (StateCodeOf(e.State) == StateByte(ItemState::OnHotKeys)) ReleaseHotKeyRef(key, i);
    e.ItemId = 0;
    --list.Count;
    --TotalItemCount;
  }
}

static void SendPouchMove(int subCode, const ItemKey& item) {
  if (Tqe_MsgSender* sender = RuleSender())
    sender->SendTableGameCommand(subCode, PackWord(item.id) + PackWord(item.value) + Bytes(1, static_cast<char>(item.sub)));
}

// Moves a free list entry into a pouch slot and, if the slot was filled, brings the former item
// back. Like Equip it starts a new wait even when the move is then refused.
void Tqe_Role::PutInPouch(int pouchSlot, int list, int index) {
  if (EquipTimeTaken && FrameClock - LastEquipTime < kEquipWaitMs) return;
  LastEquipTime = FrameClock;
  EquipTimeTaken = true;
  if (pouchSlot < 0 || pouchSlot >= kPouchSlots || list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom)
    return;
  RoleItemList& items = ItemList(list);
  RoleItemEntry& e = items.Entries[static_cast<std::size_t>(index)];
  const ItemKey key{e.ItemId, e.Value, e.SubValue};
  if (e.ItemId == 0 || StateCodeOf(e.State) != 0) return;
  if (const auto& refuse = RoleHookSet().refuseActivatedItem; refuse && refuse(key)) return;
  // Classes 5 and 9 may be stored although DropItem refuses them. A pouch item cannot go into the
  // pouch, and uniform gear passes whatever its class.
  if ((InIds(ItemRecord(key.id).handlingClass, {4, 8, 12}) || IsPouchItem(key.id)) && !IsUniformGear(key.id))
    return RuleNote(kRuleCannotStore);
  RolePouchSlot& held = Pouch[static_cast<std::size_t>(pouchSlot)];
  const RolePouchSlot former = held;
  if (former.ItemId != 0) {
    if (StateCodeOf(former.State) == kPouchMoveWaiting) return;
    // The new item still lies in its list here, so its weight counts along with the returning
    // one's. A load of 95 plus a former item of 8 gives 103 and is refused at a limit of 100.
    if (CurrentLoad() + ItemRecord(former.ItemId).weight > MaxLoad()) return RuleNote(kRuleOverloaded);
    // Take-out is sent before put-in, so the pouch slot is emptied before it is filled again.
    SendPouchMove(kPouchTakeOut, {former.ItemId, former.Value, former.SubValue});
  }
  SendPouchMove(kPouchPutIn, key);
  // The source list number is kept with the item, and the waiting state blocks further moves of
  // this slot.
  held = {key.id, key.value, key.sub, kPouchMoveWaiting, static_cast<std::uint8_t>(list)};
  e.ItemId = 0;
  --items.Count;
  --TotalItemCount;
  // Added last, once the entry is freed and the total lowered, so the returning item can use the
  // room just made.
  if (former.ItemId != 0) AddItem({former.ItemId, former.Value, former.SubValue}, ItemState::FromPouch);
}

// Checks map rules, load and room before anything is sent or changed, so a refused item stays in
// the pouch. An empty or waiting slot is passed over without a note.
void Tqe_Role::TakeFromPouch(int pouchSlot) {
  if (pouchSlot < 0 || pouchSlot >= kPouchSlots) return;
  RolePouchSlot& held = Pouch[static_cast<std::size_t>(pouchSlot)];
  const ItemKey key{held.ItemId, held.Value, held.SubValue};
  if (key.id == 0 || StateCodeOf(held.State) == kPouchMoveWaiting || ItemIndexOf(key.id) == 0) return;
  const std::uint16_t map = TheSceneLink().MapId();
  if ((map == 1744 || map == 1755) && IsUniformGear(key.id)) return RuleNote(kRuleUniformGear);
  if (map >= 1706 && map <= 1721 && IsUniformGear(key.id)) return RuleNote(kRuleCannotTakeOut);
  // On these two maps items of kind 18 and the listed shop items stay in the pouch.
  if ((map == 1750 || map == 1751) &&
      (ItemRecord(key.id).kind == 18 ||
       std::find(std::begin(kClanBattleShopItems), std::end(kClanBattleShopItems), key.id) != std::end(kClanBattleShopItems)))
    return RuleNote(kRuleSceneItem);
  if (CurrentLoad() + ItemRecord(key.id).weight > MaxLoad()) return RuleNote(kRuleOverloaded);
  // With 299 items held one more may come out; at 300 the request is refused.
  if (HeldItemCount(false) >= kHeldItemLimit) return RuleNote(kRuleNoRoom);
  SendPouchMove(kPouchTakeOut, key);
  held.ItemId = 0;
  AddItem(key, ItemState::FromPouch);
}

}  // namespace xv

// --- handing items over ---

namespace xv {
namespace {

constexpr std::string_view kRuleItemSwitchedOn = "该物品已启用，无法执行此动作"_gbk;
// The switch value that means "off".
constexpr int kSwitchOff = 1000;
constexpr int kLastEntryIndex = RoleItemList::kRoom - 1;

// Restriction classes refused by mode 0 and mode 1 (class 9 by mode 0 only).
bool ClassRefused(std::uint8_t handlingClass, int mode) {
  // Modes other than 0 and 1 refuse no class at all.
  switch (handlingClass) {
    case 4:
    case 5:
    case 8:
    case 12:
      return mode == 0 || mode == 1;
    case 9:
      return mode == 0;
    default:
      return false;
  }
}

// Third-list items kept out of the handover grids whatever their state.
bool HiddenThirdListItem(std::uint16_t id) {
  return (id >= 47037 && id <= 47072) || (id >= 47085 && id <= 47090) || (id >= 47115 && id <= 47138) ||
         (id >= 47147 && id <= 47160);
}

}  // namespace

bool ItemKindAllowed(std::uint16_t id, int mode) { return !ClassRefused(ItemRecord(id).handlingClass, mode); }

// Returns nothing: it sets the first matching entry that is chosen for auction back to Ready. With
// identical items each call releases one of them.
void FindBagItemSlot(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  // The fifth list is never searched.
  const int list = ItemListOfCategory(ItemRecord(id).kind);
  Tqe_Role* role = Role();
  if (list < 1 || list > 4 || role == nullptr) return;
  RoleItemList& items = role->ItemList(list);
  const int length = std::clamp(items.Length, 0, RoleItemList::kRoom);
  for (int i = 0; i < length; ++i) {
    RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
    if (e.State == StateByte(ItemState::ForAuction) && e.ItemId == id && e.Value == value && e.SubValue == sub) {
      e.State = StateByte(ItemState::Ready);
      return;
    }
  }
}

// An entry shows while its state code is below OfferedForSale, apart from the list 3 ids above.
// The index is checked against the list's room rather than its Length; gaps are sorted out by
// their id 0.
bool IsBagEntryShown(int list, int index) {
  const Tqe_Role* role = Role();
  if (role == nullptr || list < 1 || list > 4 || index < 0 || index > kLastEntryIndex) return false;
  const RoleItemEntry& e = role->ItemList(list).Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return false;
  if (list == 3 && HiddenThirdListItem(e.ItemId)) return false;
  return StateCodeOf(e.State) < StateByte(ItemState::OfferedForSale);
}

// True means the action must stop, and the note has then already been shown. Items not listed here
// have no switch and are let through.
bool RefuseActivatedItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  int switchValue = 0;
  switch (id) {
    case 11178:
    case 12179:
    case 13103:
    case 14093:
    case 15117:
    case 18118:
    case 23053:
    case 24045:
    case 24086:
      // The switch is spread over the low two bits of value and the whole of sub. Value 7 and sub
      // 232 give 3 * 256 + 232 = 1000, which is off; any other sum counts as switched on.
      switchValue = (value % 4) * 256 + sub;
      break;
    case 26098:
    case 26099:
      switchValue = value;
      break;
    default:
      return false;
  }
  if (switchValue == kSwitchOff) return false;
  RuleNote(kRuleItemSwitchedOn);
  return true;
}

// Searches list 3 only and returns the first entry with this id, whatever its state, or -1. The
// index holds only until the list is compacted.
int IndexOfBagItem(std::uint16_t id) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return -1;
  const RoleItemList& items = role->ItemList(3);
  const int length = std::clamp(items.Length, 0, RoleItemList::kRoom);
  for (int i = 0; i < length; ++i)
    if (items.Entries[static_cast<std::size_t>(i)].ItemId == id) return i;
  return -1;
}

}  // namespace xv
