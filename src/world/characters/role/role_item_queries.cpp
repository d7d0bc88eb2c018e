// What the own character holds and carries, and the changes the server's messages make to held
// items: counts, load, wear, compaction and the hot keys that follow moved entries.
#include <algorithm>

#include "client/qe_stage.h"
#include "client/msg_sender.h"
#include "core/item_table.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Answers questions about the role's equipment and numbered item lists, and edits those lists in
// place. Most queries pick a list with ListOfItem and walk its entries through CountEntries with a
// filter on id and state, while the two plain totals read the stored Count fields. Removals only
// zero an entry's ItemId, so lists hold gaps until CompactItemLists closes them. Hot key records
// name an entry by item and index, so a change that moves or wears an entry has to carry its
// record along.
constexpr std::uint8_t kQueryHeld = 0;
constexpr std::uint8_t kQueryOnCursor = StateByte(ItemState::OnCursor);
constexpr std::uint8_t kQueryOnHotKeys = StateByte(ItemState::OnHotKeys);
constexpr std::uint8_t kQueryForAuction = StateByte(ItemState::ForAuction);
constexpr std::uint16_t kTimedEffectItem = 40333;
constexpr int kToolActionEnd = 3;
constexpr int kToolActionLastByte = 32;
constexpr int kPlainWorkKind = 4;

// Limits the stored Length to 0..kRoom, so a negative length reads as an empty list and a too
// large one cannot lead a loop past the entries.
int QueryLength(const RoleItemList& list) { return std::clamp(list.Length, 0, RoleItemList::kRoom); }

// Counted for space and weight: usable, on the hot keys or chosen for an auction.
bool HeldEntry(const RoleItemEntry& e) {
  // State codes below 16 count as held; from 16 up only the hot key and auction codes do. An entry
  // with ItemId 0 is a gap left by a removal.
  const std::uint8_t s = StateCodeOf(e.State);
  return e.ItemId != 0 && (s < 16 || s == kQueryOnHotKeys || s == kQueryForAuction);
}

// Free for a count: state 0, and in list 3 also held on the cursor.
bool FreeEntry(const RoleItemEntry& e, int list) {
  const std::uint8_t s = StateCodeOf(e.State);
  return s == kQueryHeld || (list == 3 && s == kQueryOnCursor);
}

// Visits gaps too, so the filter itself has to reject entries with ItemId 0 where they matter.
template <typename Pred>
int CountEntries(const RoleItemList& list, Pred pred) {
  int n = 0;
  for (int i = 0; i < QueryLength(list); ++i)
    if (pred(list.Entries[static_cast<std::size_t>(i)])) ++n;
  return n;
}

}  // namespace

// Adds up the stored Count fields without looking at entry states; HeldItemCount walks the entries
// and filters them instead.
int Tqe_Role::ItemCount() const { return ItemCountWithoutList5() + ItemList(5).Count; }

int Tqe_Role::ItemCountWithoutList5() const {
  int n = static_cast<int>(
      std::count_if(Equipment.begin(), Equipment.end(), [](const RoleEquipmentSlot& s) { return s.ItemId != 0; }));
  for (int l = 1; l <= 4; ++l) n += ItemList(l).Count;
  return n;
}

// Looks for a bodyguard id in list 3, then a protection id in list 5. The first matching entry
// decides the answer: with 47040 in state 0 in list 3 the result is 0, and list 5 is not looked
// at.
std::uint16_t Tqe_Role::ActiveEncounterItem() const {
  const auto bodyguard = [](std::uint16_t id) {
    return (id >= 47037 && id <= 47072) || (id >= 47085 && id <= 47090) || (id >= 47115 && id <= 47138) ||
           (id >= 47147 && id <= 47161);
  };
  const auto protection = [](std::uint16_t id) {
    return (id >= 51019 && id <= 51054) || (id >= 51204 && id <= 51209) || (id >= 51283 && id <= 51320) || id == 51501;
  };
  // The unary plus turns each lambda into a plain function pointer. Without it the two pairs would
  // have different types and could not share one initializer list.
  for (const auto& [listNumber, contract] : {std::pair{3, +bodyguard}, std::pair{5, +protection}}) {
    const RoleItemList& list = ItemList(listNumber);
    for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (contract(e.ItemId)) return e.State != 0 ? e.ItemId : std::uint16_t{0};
    }
  }
  return 0;
}

// Worn items count whatever their state; list entries must pass HeldEntry. TakeFromPouch compares
// the full total with its limit.
int Tqe_Role::HeldItemCount(bool withoutList5) const {
  int n = static_cast<int>(
      std::count_if(Equipment.begin(), Equipment.end(), [](const RoleEquipmentSlot& s) { return s.ItemId != 0; }));
  for (int l = 1; l <= (withoutList5 ? 4 : 5); ++l) n += CountEntries(ItemList(l), HeldEntry);
  return n;
}

// Counts entries in any state, also those waiting for an answer. Use CountFreeItem for what can be
// spent now.
int Tqe_Role::CountItem(std::uint16_t itemId) const {
  const int l = ListOfItem(itemId);
  if (l == 0) return 0;
  return CountEntries(ItemList(l), [itemId](const RoleItemEntry& e) { return e.ItemId == itemId; });
}

// List 5 gives 0 here, although CountItem does count it.
int Tqe_Role::CountFreeItem(std::uint16_t itemId) const {
  const int l = ListOfItem(itemId);
  if (l == 0 || l == 5) return 0;
  return CountEntries(ItemList(l), [&](const RoleItemEntry& e) { return e.ItemId == itemId && FreeEntry(e, l); });
}

// Id, Value and SubValue must all match, so two copies of one item with different wear are counted
// apart.
int Tqe_Role::CountItemExact(const ItemKey& item) const {
  const int l = ListOfItem(item.id);
  if (l == 0 || l == 5) return 0;
  return CountEntries(ItemList(l), [&](const RoleItemEntry& e) {
    return e.ItemId == item.id && e.Value == item.value && e.SubValue == item.sub && FreeEntry(e, l);
  });
}

int Tqe_Role::CountFreeItemWithSub(std::uint16_t itemId, std::uint8_t sub) const {
  const int l = ListOfItem(itemId);
  if (l == 0 || l == 5) return 0;
  return CountEntries(ItemList(l),
                      [&](const RoleItemEntry& e) { return e.ItemId == itemId && e.SubValue == sub && FreeEntry(e, l); });
}

// Returns the SubValue of the first matching entry. A result of 0 can mean a missing item as well
// as a stored 0.
std::uint8_t Tqe_Role::List5ItemSub(std::uint16_t itemId) const {
  if (itemId == 0 || ListOfItem(itemId) != 5) return 0;
  const RoleItemList& list = ItemList(5);
  for (int i = 0; i < QueryLength(list); ++i)
    if (list.Entries[static_cast<std::size_t>(i)].ItemId == itemId) return list.Entries[static_cast<std::size_t>(i)].SubValue;
  return 0;
}

// Returns -1 when the item is in neither list, 0 for little wear, 1 for middling and 2 for heavy.
// List 3 is searched before list 5, and the first copy found decides, whatever its state.
int Tqe_Role::ItemWearLevel(std::uint16_t itemId) const {
  if (itemId == 0) return -1;
  for (int l : {3, 5}) {
    const RoleItemList& list = ItemList(l);
    for (int i = 0; i < QueryLength(list); ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId != itemId) continue;
      const int full = ItemRecord(itemId).fullValue;
      // An item without a full durability cannot wear.
      if (full == 0) return 0;
      // Thirds compared in whole numbers: share <= 0.33 and <= 0.66 as the game rounds them.
      const int share = e.SubValue * 100;
      // With a full value of 50 the limits are 1650 and 3300: SubValue 16 gives 1600 and level 2,
      // 17 gives 1700 and level 1, 33 gives exactly 3300 and still level 1, 34 gives level 0.
      if (share <= 33 * full) return 2;
      if (share <= 66 * full) return 1;
      return 0;
    }
  }
  return -1;
}

// Each held entry adds its record's weight once; Amount is not multiplied in. Worn items count
// too, so moving an item between list and slot leaves the load as it was, provided its list state
// passes HeldEntry.
int Tqe_Role::CurrentLoad() const {
  int load = 0;
  for (int l = 1; l <= kItemLists; ++l) {
    const RoleItemList& list = ItemList(l);
    for (int i = 0; i < QueryLength(list); ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (HeldEntry(e)) load += ItemRecord(e.ItemId).weight;
    }
  }
  for (const RoleEquipmentSlot& s : Equipment)
    if (s.ItemId != 0) load += ItemRecord(s.ItemId).weight;
  return load;
}

// Accepts state 0 and states from 16 up, so an entry in states 1 to 15 does not count as held
// here.
bool Tqe_Role::HoldsItem40333() const {
  const RoleItemList& list = ItemList(3);
  return CountEntries(list, [](const RoleItemEntry& e) {
           const std::uint8_t s = StateCodeOf(e.State);
           return e.ItemId == kTimedEffectItem && (s == 0 || s >= 16);
         }) > 0;
}

// A positive count adds that many Ready entries with a full SubValue; value is used only on this
// path. A negative count removes entries by id alone, whatever their Value and SubValue, and a
// count of 0 does nothing.
void Tqe_Role::ChangeItemCount(std::uint16_t itemId, int count, std::uint16_t value) {
  if (count >= 0) {
    const ItemKey item{itemId, value, ItemRecord(itemId).fullValue};
    for (int k = 0; k < count; ++k) AddItem(item, ItemState::Ready);
    return;
  }
  const int l = ListOfItem(itemId);
  if (l == 0) return;
  RoleItemList& list = ItemList(l);
  int left = -count, removed = 0;
  // The first pass takes free entries and those on the hot keys, in list order. Asked for -3 with
  // two free entries and one chosen for auction, it removes two and leaves one for the second
  // pass.
  for (int i = 0; i < QueryLength(list) && left > 0; ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != itemId) continue;
    const std::uint8_t s = StateCodeOf(e.State);
    if (s == kQueryOnHotKeys) {
      // The key must let go before the entry is emptied, because the record is found by the
      // entry's own id, value and sub. Only one record is released per removed entry.
      for (HotKeyRecord& r : HotKeys) {
        if (r.ItemId == e.ItemId && r.Value == e.Value && r.SubValue == e.SubValue) {
          r.ItemId = 0;
          break;
        }
      }
    } else if (s != kQueryHeld) {
      continue;
    }
    e.ItemId = 0;
    --left;
    ++removed;
  }
  // Entries chosen for auction are the last resort, and list 5 is left out of this pass.
  for (int i = 0; l <= 4 && i < QueryLength(list) && left > 0; ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != itemId || StateCodeOf(e.State) != kQueryForAuction) continue;
    e.ItemId = 0;
    e.State = 0;
    --left;
    ++removed;
  }
  // Only what was really removed is subtracted, so asking for more than the list holds cannot push
  // the totals too low. Length stays, as the gaps remain in place.
  list.Count -= removed;
  TotalItemCount -= removed;
}

bool Tqe_Role::AddPickedUpItem(const ItemKey& item) { return AddItem(item, ItemState::PickUpPending); }

// Moves entries down over the gaps in their old order. With A, a gap and B, the entry B goes from
// index 2 to 1 and Length drops from 3 to 2. Count is not touched, since gaps were already taken
// off it when they arose.
void Tqe_Role::CompactItemLists() {
  for (int l = 1; l <= kItemLists; ++l) {
    RoleItemList& list = ItemList(l);
    int kept = 0;
    for (int i = 0; i < QueryLength(list); ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId == 0) continue;
      if (kept != i) {
        list.Entries[static_cast<std::size_t>(kept)] = e;
        // The old place is blanked after the copy, so no second copy of the item stays behind. As
        // kept is never above i, no unread entry is overwritten.
        e = RoleItemEntry{};
        const RoleItemEntry& moved = list.Entries[static_cast<std::size_t>(kept)];
        // Moves run in rising index order to a lower place. A record already renumbered is
        // therefore below every later old index and cannot be caught a second time.
        if ((l == 1 || l == 3) && StateCodeOf(moved.State) == kQueryOnHotKeys)
          MoveHotKeyReference({moved.ItemId, moved.Value, moved.SubValue}, i, kept);
      }
      ++kept;
    }
    list.Length = kept;
  }
}

// Both the item and its old index must match, because identical items can lie in several entries
// and only the moved one's record may change.
void Tqe_Role::MoveHotKeyReference(const ItemKey& item, int oldIndex, int newIndex) {
  Tqe_GameSet* settings = GameSet();
  if (settings == nullptr) return;
  // Only the first nine pages follow a moved entry, as the game keeps them.
  constexpr int kFollowedPages = 9;
  int lastChanged = 0;
  for (int p = 1; p <= kFollowedPages; ++p) {
    // Pages are numbered from 1 but stored from 0.
    for (HotKeyRecord& r : settings->HotKeyPages[static_cast<std::size_t>(p - 1)]) {
      if (r.ItemId != item.id || r.Value != item.value || r.SubValue != item.sub || r.EntryIndex != oldIndex) continue;
      r.EntryIndex = static_cast<std::uint16_t>(newIndex);
      lastChanged = p;
    }
  }
  if (lastChanged == 0 || lastChanged != settings->CurrentHotKeyPage) return;
  for (HotKeyRecord& r : HotKeys) {
    if (r.ItemId == item.id && r.Value == item.value && r.SubValue == item.sub && r.EntryIndex == oldIndex) {
      r.EntryIndex = static_cast<std::uint16_t>(newIndex);
      return;
    }
  }
}

// Drops the top bit of each state and keeps the low seven, so 0x91 becomes 0x11.
void Tqe_Role::ClearItemMarks() {
  for (RoleItemList& list : ItemLists)
    for (int i = 0; i < QueryLength(list); ++i) list.Entries[static_cast<std::size_t>(i)].State &= 0x7F;
}

// Updates the tool in hand if it matches, then at most one list 3 entry. Identical copies are told
// apart by state: the one on the cursor goes first, then one on the hot keys, then a free one.
void Tqe_Role::ApplyToolWear(std::uint16_t itemId, std::uint16_t value, std::uint8_t newSub, std::uint8_t oldSub) {
  if (static_cast<std::uint16_t>(Tool.ToolId) == itemId && Tool.ToolValue == value && Tool.ToolSubValue == oldSub)
    Tool.ToolSubValue = newSub;
  if (ListOfItem(itemId) != 3) return;
  RoleItemList& list = ItemList(3);
  auto first = [&](std::uint8_t state) -> RoleItemEntry* {
    for (int i = 0; i < QueryLength(list); ++i) {
      RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId == itemId && e.Value == value && e.SubValue == oldSub && StateCodeOf(e.State) == state) return &e;
    }
    return nullptr;
  };
  if (RoleItemEntry* e = first(kQueryOnCursor)) {
    e->SubValue = newSub;
    // Clears the low seven bits, which takes the entry off the cursor and back to code 0, while
    // the top bit is kept.
    e->State &= 0x80;
  } else if (RoleItemEntry* h = first(kQueryOnHotKeys)) {
    h->SubValue = newSub;
    ApplyHotKeyWear(itemId, value, newSub, oldSub);
  } else if (RoleItemEntry* f = first(kQueryHeld)) {
    f->SubValue = newSub;
  }
}

// Changes only the hot key slot the cursor names, and only if its record still shows the old wear.
// The saved copy on the current page gets the same value, so the two stay equal.
void Tqe_Role::ApplyHotKeyWear(std::uint16_t itemId, std::uint16_t value, std::uint8_t newSub, std::uint8_t oldSub) {
  const Tqe_Cursor* cursor = GameCursor();
  const int slot = cursor ? cursor->HotKeySlot : kNoHotKeySlot;
  if (slot < 0 || slot >= kHotKeySlots) return;
  HotKeyRecord& r = HotKeys[static_cast<std::size_t>(slot)];
  if (r.Bound == 0 || r.ItemId != itemId || r.Value != value || r.SubValue != oldSub) return;
  r.SubValue = newSub;
  if (Tqe_GameSet* settings = GameSet(); settings && settings->CurrentHotKeyPage >= 1 &&
                                          settings->CurrentHotKeyPage <= kHotKeyPageCount)
    settings->HotKeyPages[settings->CurrentHotKeyPage - 1u][static_cast<std::size_t>(slot)].SubValue = newSub;
}

// The weapon in slot 6, stored at index 5, is tried first. One match ends the search, so a second
// identical item keeps its old value.
void Tqe_Role::SetItemValue(const ItemKey& item, std::uint16_t newValue) {
  RoleEquipmentSlot& weapon = Equipment[5];
  if (weapon.ItemId == item.id && weapon.Value == item.value && weapon.SubValue == item.sub) {
    weapon.Value = newValue;
    return;
  }
  const int l = ListOfItem(item.id);
  if (l == 0) return;
  RoleItemList& list = ItemList(l);
  for (int i = 0; i < QueryLength(list); ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId == item.id && e.Value == item.value && e.SubValue == item.sub) {
      e.Value = newValue;
      return;
    }
  }
}

// SubValue serves as the number left on the key: 3 becomes 2, while 1 empties the record by
// zeroing its id. The id 0 test keeps empty records from matching.
void Tqe_Role::DecrementHotKeyItem(const ItemKey& item) {
  for (HotKeyRecord& r : HotKeys) {
    if (r.ItemId != item.id || r.Value != item.value || r.SubValue != item.sub || item.id == 0) continue;
    if (r.SubValue == 1) r.ItemId = 0;
    else --r.SubValue;
  }
}

// Copies the list 3 entry named by EntryIndex into the key's record and marks that entry as being
// on the hot keys. The index is checked against the room of the list, not its Length.
void Tqe_Role::RefreshHotKeySlot(int slot) {
  if (slot < 0 || slot >= kHotKeySlots) return;
  HotKeyRecord& r = HotKeys[static_cast<std::size_t>(slot)];
  if (r.Bound == 0 || r.EntryIndex >= RoleItemList::kRoom) return;
  RoleItemEntry& e = ItemList(3).Entries[r.EntryIndex];
  r.ItemId = e.ItemId;
  r.Value = e.Value;
  r.SubValue = e.SubValue;
  r.Amount = 1;
  e.State = StateByte(ItemState::OnHotKeys);
}

// Reports the running work with the tool's id, value and sub. Work of kind 4 sends zeros for these
// three, and without the hook both kind and target are 0.
void Tqe_Role::SendToolAction(int code) {
  const RoleHooks& hooks = RoleHookSet();
  const auto [kind, target] = hooks.workAction ? hooks.workAction() : std::pair<int, std::int32_t>{0, 0};
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr) {
    if (kind == kPlainWorkKind)
      sender->SendWorkAction(code, kPlainWorkKind, static_cast<std::uint16_t>(target), 0, 0, 0, kToolActionLastByte);
    else
      sender->SendWorkAction(code, kind, static_cast<std::uint16_t>(target), static_cast<std::uint16_t>(Tool.ToolId), Tool.ToolValue,
                             Tool.ToolSubValue, kToolActionLastByte);
  }
  // The clearing comes after the send, because kind and target were read from the running work. It
  // happens for code 3 even when there is no sender.
  if (code == kToolActionEnd && hooks.clearWorkAction) hooks.clearWorkAction();
}

}  // namespace xv
