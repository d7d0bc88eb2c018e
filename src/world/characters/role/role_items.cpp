// The own character's item lists, equipment slots and waist pouch: which list an item belongs
// to, adding, removing, finding, marking and settling entries as requests come back.
#include <algorithm>
#include <array>

#include "core/errors.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr auto kEquipChangePending = StateByte(ItemState::EquipChangePending);
constexpr int kChargeWeaponKind = 1;
constexpr int kFullCharge = 1000;
// The high bit of an entry's State, kept beside the state code, so a marked entry can still be in
// any state.
constexpr std::uint8_t kShopMark = 0x80;
// The state code of a pouch slot that SettlePouchSlot looks for and clears.
constexpr int kPouchWaiting = 22;
constexpr std::uint16_t kPouchItem = 40943;
// For these ids AddItem also notes the entry's position in ItemInUseIndex.
constexpr std::uint16_t kReusedIndexItems[] = {48012, 48015};

struct IdRange {
  std::uint16_t first, last;
  // Both ends belong to the range.
  bool Has(std::uint16_t id) const { return id >= first && id <= last; }
};

constexpr IdRange kEscortGoods[] = {{47037, 47072}, {47085, 47090}, {47115, 47138}, {47147, 47160},
                                    {51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}};
// One id per piece. IsWearingSet asks for more than six matches, which means all seven.
constexpr std::array<std::uint16_t, 7> kEquipmentSet1 = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
constexpr std::array<std::uint16_t, 7> kEquipmentSet2 = {20083, 22092, 23044, 24041, 25081, 26096, 27170};

bool ItemsAnyOf(const IdRange* begin, const IdRange* end, std::uint16_t id) {
  return std::any_of(begin, end, [id](const IdRange& r) { return r.Has(id); });
}

// The ids whose removal from the list also frees their hot key; `plain` leaves out 48036.
bool ReleasesHotKey(int list, std::uint16_t id, bool plain) {
  // Lists other than 1 and 3 never release a hot key. RemoveItem passes plain as false and
  // RemoveItems as true, so the two differ for 48036 alone.
  if (list == 1) return id == 16013 || id == 16016 || id == 16017 || id == 16020;
  if (list == 3)
    return (id >= 45001 && id <= 45999) || (id >= 54001 && id <= 54010) || (!plain && id == 48036);
  return false;
}

bool SameKey(const RoleItemEntry& e, const ItemKey& k) {
  return e.ItemId == k.id && e.Value == k.value && e.SubValue == k.sub;
}

// Clamped so that loops over the entries stay inside the array whatever Length holds. Entries
// below this bound may be empty, so it is no count of items.
int UsedLength(const RoleItemList& list) { return std::clamp(list.Length, 0, RoleItemList::kRoom); }

}  // namespace

// Returns the list number starting at 1, or 0 for an id the item table does not know. Callers must
// test for 0 before ItemList.
int Tqe_Role::ListOfItem(std::uint16_t itemId) {
  const std::uint16_t index = ItemIndexOf(itemId);
  if (index == 0) return 0;
  return ItemListOfCategory(ItemTable[index].kind);
}

bool Tqe_Role::IsChargeWeapon(std::uint16_t itemId) { return SpecialItemKind(itemId) == kChargeWeaponKind; }

bool Tqe_Role::IsFullyCharged(const ItemKey& item) {
  // Two forms count as full: a value of 1000 itself, or the low two bits of value as the high part
  // above sub. Value 7 with sub 232 gives 3 * 256 + 232 = 1000. A value of exactly 3 is kept out
  // of the second form.
  return (item.value != 3 && (item.value & 3) * 256 + item.sub == kFullCharge) || item.value == kFullCharge;
}

bool Tqe_Role::IsEscortGoods(std::uint16_t itemId) {
  return ItemsAnyOf(std::begin(kEscortGoods), std::end(kEscortGoods), itemId);
}

// Compares the whole State byte, so a slot with any further bit set would not count as waiting.
bool Tqe_Role::EquipChangeWaiting() const {
  return std::any_of(Equipment.begin(), Equipment.end(),
                     [](const RoleEquipmentSlot& s) { return s.State == kEquipChangePending; });
}

// Each call adds one piece as an entry of its own. False means that nothing was changed: a charge
// weapon during a pending equipment change, no room in total, an unknown id, or a full list.
bool Tqe_Role::AddItem(const ItemKey& item, ItemState state) {
  if (IsChargeWeapon(item.id) && EquipChangeWaiting()) return false;
  if (TotalItemCount >= kTotalItemRoom) return false;
  const int listNumber = ListOfItem(item.id);
  if (listNumber == 0) return false;
  RoleItemList& list = ItemList(listNumber);
  // Looks for the first hole, so places freed by removals are filled before the list grows.
  int at = 0;
  const int length = UsedLength(list);
  while (at < length && list.Entries[static_cast<std::size_t>(at)].ItemId != 0) ++at;
  // No hole was found, so the list grows by one entry. Length must be raised, or the loops bounded
  // by UsedLength would not reach the new entry.
  if (at == length) {
    if (length >= RoleItemList::kRoom) return false;
    list.Length = length + 1;
  }
  RoleItemEntry& e = list.Entries[static_cast<std::size_t>(at)];
  // The shop value stays: a later offer of the NPC shop writes it anew.
  e.ItemId = item.id;
  e.Value = item.value;
  e.SubValue = item.sub;
  e.Amount = 1;
  e.State = StateByte(state);
  // Both counts move together with ItemId wherever an entry is filled or emptied; a new way to add
  // or remove items must keep them in step.
  ++list.Count;
  ++TotalItemCount;
  // SetPouchSlot later stores this number with the pouch slot. List 5 is not recorded.
  if (listNumber <= 4) LastList = static_cast<std::uint8_t>(listNumber);
  if (std::find(std::begin(kReusedIndexItems), std::end(kReusedIndexItems), item.id) != std::end(kReusedIndexItems))
    ItemInUseIndex = at;
  return true;
}

// Takes out the first entry that matches id, value, sub value and state code, and returns false
// when there is none.
bool Tqe_Role::RemoveItem(const ItemKey& item, ItemState wanted) {
  std::uint8_t state = StateByte(wanted);
  // A fully charged weapon waits in the list while its equipment change is pending.
  if (IsChargeWeapon(item.id) && IsFullyCharged(item) && EquipChangeWaiting()) state = kEquipChangePending;
  const int listNumber = ListOfItem(item.id);
  if (listNumber == 0) return false;
  RoleItemList& list = ItemList(listNumber);
  for (int i = 0; i < UsedLength(list); ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (!SameKey(e, item) || StateCodeOf(e.State) != state) continue;
    // An id of 0 is what makes an entry empty. The entries behind it do not move up, so their
    // indexes stay valid, and the old value and state remain until AddItem or SetEntry writes over
    // them.
    e.ItemId = 0;
    --list.Count;
    --TotalItemCount;
    if (state == StateByte(ItemState::OnHotKeys) && ReleasesHotKey(listNumber, item.id, false))
      ReleaseHotKeyRef(item, i);
    return true;
  }
  return false;
}

// Removes up to count matching entries and returns how many it found, which may be fewer. Unlike
// RemoveItem, it does not look for a charged weapon under the pending state.
int Tqe_Role::RemoveItems(const ItemKey& item, int count, ItemState state) {
  const int listNumber = ListOfItem(item.id);
  if (count <= 0 || listNumber == 0) return 0;
  RoleItemList& list = ItemList(listNumber);
  int removed = 0;
  for (int i = 0; i < UsedLength(list) && removed < count; ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (!SameKey(e, item) || StateCodeOf(e.State) != StateByte(state)) continue;
    e.ItemId = 0;
    --list.Count;
    --TotalItemCount;
    ++removed;
    if (state == ItemState::OnHotKeys && ReleasesHotKey(listNumber, item.id, true)) ReleaseHotKeyRef(item, i);
  }
  return removed;
}

// Matches id and state whatever the value and sub value, and leaves hot keys as they are.
int Tqe_Role::RemoveItemsByIdState(std::uint16_t itemId, ItemState state, int count) {
  const int listNumber = ListOfItem(itemId);
  if (count <= 0 || listNumber == 0) return 0;
  RoleItemList& list = ItemList(listNumber);
  int removed = 0;
  for (int i = 0; i < UsedLength(list) && removed < count; ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != itemId || StateCodeOf(e.State) != StateByte(state)) continue;
    e.ItemId = 0;
    --list.Count;
    --TotalItemCount;
    ++removed;
  }
  return removed;
}

// placeMask chooses the places: 1, 2, 4 and 8 are lists 1 to 4, 16 the pouch, 32 list 5, 64 the
// equipment and 128 the hot keys. A mask of 37 is 1 + 4 + 32 and so clears lists 1, 3 and 5. Bit 1
// of options limits the removal to items of the character's own faction.
void Tqe_Role::RemoveItemsByGroup(std::uint8_t placeMask, std::uint8_t group, std::uint8_t options) {
  const std::uint16_t faction = GetFactionId();
  auto inGroup = [&](std::uint16_t id) {
    // Empty places and ids without a table index are sorted out first, so ItemRecord is asked for
    // known items alone.
    if (id == 0 || ItemIndexOf(id) == 0) return false;
    const ItemData& record = ItemRecord(id);
    return ItemGroupOf(record) == group && ((options & 1) == 0 || ItemFactionOf(record) == faction);
  };
  // Indexed by list number less one. The fifth entry is 32 because 16 stands for the pouch.
  constexpr std::uint8_t kListBits[] = {1, 2, 4, 8, 32};
  for (int l = 1; l <= kItemLists; ++l) {
    if ((placeMask & kListBits[l - 1]) == 0) continue;
    RoleItemList& list = ItemList(l);
    for (int i = 0; i < UsedLength(list); ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (!inGroup(e.ItemId)) continue;
      // List 5 entries are reset as a whole; in the other lists the id alone is cleared, as in
      // RemoveItem.
      if (l == 5) e = RoleItemEntry{};
      else e.ItemId = 0;
      --list.Count;
      --TotalItemCount;
    }
  }
  // Pouch, hot keys and equipment are reset without touching TotalItemCount, which this method
  // lowers for list entries alone.
  if ((placeMask & 16) != 0)
    for (RolePouchSlot& s : Pouch)
      if (inGroup(s.ItemId)) s = {};
  if ((placeMask & 128) != 0)
    for (HotKeyRecord& r : HotKeys)
      if (inGroup(r.ItemId)) r = {};
  if ((placeMask & 64) != 0)
    for (RoleEquipmentSlot& s : Equipment)
      if (inGroup(s.ItemId)) s = {};
}

bool Tqe_Role::ClearItemState(const ItemKey& item, ItemState state) {
  const int listNumber = ListOfItem(item.id);
  if (listNumber == 0) return false;
  RoleItemList& list = ItemList(listNumber);
  for (int i = 0; i < UsedLength(list); ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (!SameKey(e, item) || StateCodeOf(e.State) != StateByte(state)) continue;
    // Subtracts the state code instead of writing 0, so a shop mark on the entry survives: 0x80
    // plus the code becomes 0x80.
    e.State = static_cast<std::uint8_t>(e.State - StateByte(state));
    return true;
  }
  return false;
}

// Finds entries on the hot keys alone; the same item in another state is passed over. The result
// holds the list number from 1 and the index from 0.
std::optional<Tqe_Role::FoundEntry> Tqe_Role::FindItem(const ItemKey& item) const {
  for (int l = 1; l <= 4; ++l) {
    const RoleItemList& list = ItemList(l);
    for (int i = 0; i < UsedLength(list); ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (SameKey(e, item) && StateCodeOf(e.State) == StateByte(ItemState::OnHotKeys)) return FoundEntry{l, i};
    }
  }
  return std::nullopt;
}

void Tqe_Role::DeleteItemAt(int list, int index) {
  if (list < 1 || list > 4) return;
  RoleItemList& items = ItemList(list);
  if (index < 0 || index >= RoleItemList::kRoom) return;
  RoleItemEntry& e = items.Entries[static_cast<std::size_t>(index)];
  // An entry with a state code other than 0 is left alone, so a piece that waits for an answer or
  // lies on a hot key cannot be deleted by index.
  if (e.ItemId == 0 || StateCodeOf(e.State) != 0) return;
  e.ItemId = 0;
  --items.Count;
  --TotalItemCount;
}

// Writes straight to a given place, with no check that the item belongs to that list. An item with
// id 0 empties the entry.
void Tqe_Role::SetEntry(int list, const ItemKey& item, int index) {
  if (list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return;
  RoleItemList& items = ItemList(list);
  RoleItemEntry& e = items.Entries[static_cast<std::size_t>(index)];
  const bool wasHeld = e.ItemId != 0;
  e.ItemId = item.id;
  e.Value = item.value;
  e.SubValue = item.sub;
  e.Amount = 1;
  // A filled entry stays in this state until SettleTakenEntry finds it by the same key and sets it
  // to 0.
  e.State = item.id == 0 ? 0 : StateByte(ItemState::FromPouch);
  // The counts follow the change of occupancy, so a second emptying of one entry counts once.
  if (wasHeld && item.id == 0) {
    --items.Count;
    --TotalItemCount;
  } else if (!wasHeld && item.id != 0) {
    ++items.Count;
    ++TotalItemCount;
  }
  // Makes the entry visible to loops bounded by UsedLength: index 7 in a list of Length 5 raises
  // Length to 8, and the places between may be holes.
  if (item.id != 0 && index >= items.Length) items.Length = index + 1;
}

void Tqe_Role::MarkItem(const ItemKey& item, std::int32_t shopValue) {
  const int listNumber = ListOfItem(item.id);
  if (listNumber == 0) return;
  RoleItemList& list = ItemList(listNumber);
  // Runs on after a match, so all entries with this key get the mark and price, whatever their
  // state code.
  for (int i = 0; i < UsedLength(list); ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (!SameKey(e, item)) continue;
    e.State |= kShopMark;
    e.ShopValue = shopValue;
  }
}

// Usable means an occupied entry in lists 1 to 4 whose state code is below 16; escort goods in
// list 3 are refused whatever their state.
bool Tqe_Role::IsItemUsable(int list, int index) const {
  if (list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return false;
  const RoleItemEntry& e = ItemList(list).Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return false;
  if (list == 3 && IsEscortGoods(e.ItemId)) return false;
  return StateCodeOf(e.State) < 16;
}

bool Tqe_Role::IsItemMarked(int list, int index) const {
  if (list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return false;
  const RoleItemEntry& e = ItemList(list).Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return false;
  // In list 3, items of a kind above 39 do not count as marked even when the mark is set.
  if (list == 3 && ItemRecord(e.ItemId).kind > 39) return false;
  return (e.State & kShopMark) != 0 && StateCodeOf(e.State) < 16;
}

bool Tqe_Role::HasEscortGoods() const {
  for (int l : {3, 5}) {
    const RoleItemList& list = ItemList(l);
    for (int i = 0; i < UsedLength(list); ++i) {
      const std::uint16_t id = list.Entries[static_cast<std::size_t>(i)].ItemId;
      if (id != 0 && IsEscortGoods(id)) return true;
    }
  }
  return false;
}

int Tqe_Role::EquipSlotOfItem(std::uint16_t itemId) {
  const std::uint16_t index = ItemIndexOf(itemId);
  // Here -1 stands for an unknown item, where ListOfItem uses 0.
  if (index == 0) return -1;
  return ItemTable[index].equipSlot;
}

// Settles one entry per call, the first in lists 1 and 2 that has the given state and fits the
// slot. Writing 0 also drops a shop mark, unlike ClearItemState.
void Tqe_Role::ClearTakenOffState(int slot, ItemState state) {
  for (int l = 1; l <= 2; ++l) {
    RoleItemList& list = ItemList(l);
    for (int i = 0; i < UsedLength(list); ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId == 0 || StateCodeOf(e.State) != StateByte(state) || EquipSlotOfItem(e.ItemId) != slot) continue;
      e.State = 0;
      return;
    }
  }
}

void Tqe_Role::SettleTakenEntry(const ItemKey& item) {
  for (int l = 1; l <= 4; ++l) {
    RoleItemList& list = ItemList(l);
    for (int i = 0; i < UsedLength(list); ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (!SameKey(e, item) || StateCodeOf(e.State) != StateByte(ItemState::FromPouch)) continue;
      e.State = 0;
      return;
    }
  }
}

// The item is already in its list as pending while the request runs. A yes clears that state and
// keeps the entry; a no takes the entry out again.
void Tqe_Role::SettlePickUp(const ItemKey& item, bool confirmed) {
  if (confirmed) ClearItemState(item, ItemState::PickUpPending);
  else RemoveItem(item, ItemState::PickUpPending);
}

void Tqe_Role::SettleDrop(const ItemKey& item, bool confirmed) {
  if (!confirmed) {
    ClearItemState(item, ItemState::DropPending);
    return;
  }
  // When no entry is pending for this key, a confirmed drop still has to leave the list, so an
  // entry in the Ready state is taken instead.
  if (!RemoveItem(item, ItemState::DropPending)) RemoveItem(item, ItemState::Ready);
}

bool Tqe_Role::RemovePendingPickUp(const ItemKey& item) { return RemoveItem(item, ItemState::PickUpPending); }

void Tqe_Role::SetPouchSlot(const ItemKey& item, std::uint8_t state, int slot) {
  // A slot out of range throws before anything is written; it is not ignored as bad indexes are in
  // SetEntry.
  if (slot < 0 || slot >= kPouchSlots) throw RangeError("pouch slot " + std::to_string(slot) + " outside 0..6");
  Pouch[static_cast<std::size_t>(slot)] = {item.id, item.value, item.sub, state, LastList};
}

// Clears the first slot with this key that is still waiting, so two equal items need two calls.
void Tqe_Role::SettlePouchSlot(const ItemKey& item) {
  for (RolePouchSlot& s : Pouch) {
    if (s.ItemId == item.id && s.Value == item.value && s.SubValue == item.sub && StateCodeOf(s.State) == kPouchWaiting) {
      s.State = 0;
      return;
    }
  }
}

bool Tqe_Role::HasPouchItems() const {
  return std::any_of(Pouch.begin(), Pouch.end(), [](const RolePouchSlot& s) { return s.ItemId != 0; });
}

bool Tqe_Role::IsWearingSet(int set) const {
  if (set != 1 && set != 2) return false;
  const auto& pieces = set == 1 ? kEquipmentSet1 : kEquipmentSet2;
  const auto worn = std::count_if(Equipment.begin(), Equipment.end(), [&](const RoleEquipmentSlot& s) {
    return s.ItemId != 0 && std::find(pieces.begin(), pieces.end(), s.ItemId) != pieces.end();
  });
  return worn > 6;
}

bool Tqe_Role::IsPouchItem(std::uint16_t itemId) { return itemId == kPouchItem; }

}  // namespace xv
