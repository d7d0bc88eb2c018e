// The own character's item lists: which list an item belongs to, adding, removing, compacting.
#include <algorithm>
#include <array>

#include "core/item_ids.h"
#include "core/item_table.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kItemStateCodeMask = 0x7F;
constexpr auto kEquipChangePending = static_cast<std::uint8_t>(ItemState::EquipChangePending);
constexpr int kChargeWeaponKind = 1;
constexpr int kFullCharge = 1000;

bool ChargeWeapon(std::uint16_t id) { return SpecialItemKind(id) == kChargeWeaponKind; }

bool EquipChangePending(const std::array<RoleEquipmentSlot, Tqe_Role::kEquipmentSlots>& slots) {
  return std::any_of(slots.begin(), slots.end(),
                     [](const RoleEquipmentSlot& s) { return s.State == kEquipChangePending; });
}

}  // namespace

int Tqe_Role::ListOfItem(std::uint16_t itemId) {
  const std::uint16_t index = ItemIndexOf(itemId);
  if (index == 0) return 0;
  return ItemListOfCategory(ItemTable[index].kind);
}

bool Tqe_Role::AddItem(const ItemKey& item, ItemState state) {
  const std::uint16_t itemId = item.id;
  if (ChargeWeapon(itemId) && EquipChangePending(Equipment)) return false;
  if (TotalItemCount >= kTotalItemRoom) return false;
  const int listNumber = ListOfItem(itemId);
  if (listNumber == 0) return false;
  RoleItemList& list = ItemList(listNumber);
  int at = 0;
  while (at < list.Length && list.Entries[static_cast<std::size_t>(at)].ItemId != 0) ++at;
  if (at == list.Length) {
    if (list.Length >= RoleItemList::kRoom) return false;
    ++list.Length;
  }
  RoleItemEntry& e = list.Entries[static_cast<std::size_t>(at)];
  e.ItemId = itemId;
  e.Value = item.value;
  e.SubValue = item.sub;
  e.Amount = 1;
  e.State = static_cast<std::uint8_t>(state);
  ++list.Count;
  ++TotalItemCount;
  if (listNumber <= 4) LastList = static_cast<std::uint8_t>(listNumber);
  return true;
}

bool Tqe_Role::RemoveItem(const ItemKey& item, ItemState wanted) {
  const std::uint16_t itemId = item.id, value = item.value;
  const std::uint8_t subValue = item.sub;
  auto state = static_cast<std::uint8_t>(wanted);
  if (ChargeWeapon(itemId)) {
    const bool full = (value != 3 && (value & 3) * 256 + subValue == kFullCharge) || value == kFullCharge;
    if (full && EquipChangePending(Equipment)) state = kEquipChangePending;
  }
  const int listNumber = ListOfItem(itemId);
  if (listNumber == 0) return false;
  RoleItemList& list = ItemList(listNumber);
  for (int i = 0; i < list.Length; ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId == itemId && e.Value == value && e.SubValue == subValue &&
        (e.State & kItemStateCodeMask) == state) {
      e.ItemId = 0;
      --list.Count;
      --TotalItemCount;
      return true;
    }
  }
  return false;
}

int Tqe_Role::RemoveItems(const ItemKey& item, int count, ItemState state) {
  int removed = 0;
  while (removed < count && RemoveItem(item, state)) ++removed;
  return removed;
}

void Tqe_Role::DeleteItemAt(int list, int index) {
  if (list < 1 || list > kItemLists) return;
  RoleItemList& items = ItemList(list);
  if (index < 0 || index >= items.Length) return;
  RoleItemEntry& e = items.Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return;
  e.ItemId = 0;
  --items.Count;
  --TotalItemCount;
}

void Tqe_Role::CompactItemLists() {
  for (RoleItemList& list : ItemLists) {
    int kept = 0;
    for (int i = 0; i < list.Length; ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId == 0) continue;
      if (kept != i) {
        list.Entries[static_cast<std::size_t>(kept)] = e;
        e = RoleItemEntry{};
      }
      ++kept;
    }
    list.Length = kept;
  }
}

bool Tqe_Role::IsSpecialEquipment(std::uint16_t itemId) {
  static constexpr std::array<std::uint16_t, 13> kSpecial = {11128, 12122, 13062, 14050, 15073, 18057, 20047,
                                                             22055, 23032, 24026, 25045, 26062, 27123};
  return std::find(kSpecial.begin(), kSpecial.end(), itemId) != kSpecial.end();
}

void Tqe_Role::PutOn(int kind, std::uint16_t itemId, std::uint8_t state, std::uint16_t value) {
  if (kind < 1 || kind > kEquipmentSlots) return;
  RoleEquipmentSlot& slot = Equipment[static_cast<std::size_t>(kind - 1)];
  slot.ItemId = itemId;
  slot.Value = value;
  slot.SubValue = state;
  slot.State = 0;
}

void Tqe_Role::PutOnSpecial(std::uint16_t itemId, std::uint16_t value, std::uint8_t state, int kind) {
  PutOn(kind, itemId, state, value);
}

void Tqe_Role::TakeOff(int slot) {
  if (slot >= 1 && slot <= kEquipmentSlots) Equipment[static_cast<std::size_t>(slot - 1)] = {};
}

void Tqe_Role::TakeBackEquipped(const ItemKey& item) {
  for (RoleEquipmentSlot& slot : Equipment) {
    if (slot.ItemId != item.id || slot.Value != item.value || slot.State != kEquipChangePending) continue;
    slot = {};
    AddItem(item, ItemState::Ready);
    return;
  }
}

}  // namespace xv
