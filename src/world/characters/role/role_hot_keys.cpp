// The hot-key row of eight and the 50 pages of the per-character settings: placing items,
// clearing, swapping and releasing hot keys, keeping the pages in step when items leave the
// lists, and the automatic use of restoring items put on the pages.
#include <algorithm>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/item_table.h"
#include "ui/qe_cursor.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kHotKeyState = StateByte(ItemState::OnHotKeys);
constexpr std::uint8_t kBoundCategory = 35;
constexpr std::uint16_t kUnboundInBoundCategory = 45005;
constexpr std::uint16_t kBoundItem = 48005;
constexpr std::uint16_t kSlotIndexedItem = 48036;
constexpr int kJingEffect = 22;
constexpr int kShenEffect = 26;
constexpr int kMedicineLimit = 14;
constexpr int kMedicineTakenLimit = 13;

bool HotKeyMatchesAnyIndex(std::uint16_t id) {
  return id == 16013 || id == 16016 || id == 16017 || id == 16020 || id == 58216;
}

bool SameItem(const HotKeyRecord& r, const ItemKey& k) {
  return r.ItemId == k.id && r.Value == k.value && r.SubValue == k.sub;
}

ItemKey KeyOf(const HotKeyRecord& r) { return {r.ItemId, r.Value, r.SubValue}; }

// How a row record finds the entry that left its list.
bool RowRecordMatches(const HotKeyRecord& r, const ItemKey& k, int entryIndex) {
  if (!SameItem(r, k) || k.id == 0) return false;
  if (HotKeyMatchesAnyIndex(k.id) || k.id == kSlotIndexedItem) return true;
  // The entry index tells equal items apart: when entry 7 leaves the list, a record for the same
  // item at entry 3 stays.
  if (k.id >= 45001 && k.id <= 45999) return r.Bound == 1 && r.EntryIndex == entryIndex;
  if (k.id >= 54001 && k.id <= 54009) return r.EntryIndex == entryIndex;
  return false;
}

// A bound record stands for one exact entry of list 3, which LoadHotKeyPage and ClearHotKeySlot
// reach through its EntryIndex.
bool IsBoundItem(int list, std::uint16_t id) {
  if (list != 3) return false;
  return (ItemRecord(id).kind == kBoundCategory && id != kUnboundInBoundCategory) || id == kBoundItem;
}

int CurrentPage(const Tqe_GameSet& s) {
  return std::clamp<int>(s.CurrentHotKeyPage, 1, kHotKeyPageCount);
}

HotKeyPage& PageOf(Tqe_GameSet& s, int page) { return s.HotKeyPages[static_cast<std::size_t>(page - 1)]; }

// The amount of the first of `pairs` effect pairs whose code (compared as 16 bits) is `code`.
std::optional<std::int32_t> EffectAmount(std::uint16_t itemId, int code, int pairs) {
  const ItemData& r = ItemRecord(itemId);
  for (int k = 0; k < pairs; ++k)
    if (static_cast<std::uint16_t>(r.effects[k].attribute) == code) return r.effects[k].amount;
  return std::nullopt;
}

}  // namespace

// The row is the working copy of the current page; saving overwrites the whole page with it, Bound
// and EntryIndex included.
void Tqe_Role::SaveHotKeyPage() {
  if (Tqe_GameSet* s = GameSet()) PageOf(*s, CurrentPage(*s)) = HotKeys;
}

// Overwrites the row, so changes to it must be saved first or they are lost. The clamped page
// number is written back, so a stored 0 becomes page 1.
void Tqe_Role::LoadHotKeyPage() {
  Tqe_GameSet* s = GameSet();
  if (s == nullptr) return;
  s->CurrentHotKeyPage = static_cast<std::uint16_t>(CurrentPage(*s));
  HotKeys = PageOf(*s, s->CurrentHotKeyPage);
  // The pages come from a file: a record pointing outside its list, or a bound record whose
  // entry holds another item, reads as empty.
  for (HotKeyRecord& r : HotKeys) {
    if (r.ItemId == 0) continue;
    const bool outside = r.EntryIndex >= RoleItemList::kRoom;
    // The index is tested first because Entries is read with it. Only the row is emptied; the page
    // keeps its record until the next save.
    const bool stale = !outside && r.Bound != 0 && ItemList(3).Entries[r.EntryIndex].ItemId != r.ItemId;
    if (outside || stale) r = {};
  }
}

void Tqe_Role::NextHotKeyPage() {
  Tqe_GameSet* s = GameSet();
  if (s == nullptr) return;
  SaveHotKeyPage();
  // Wraps from the last page to the first: with 50 pages, 3 gives 4 and 50 gives 50 % 50 + 1 = 1.
  s->CurrentHotKeyPage = static_cast<std::uint16_t>(CurrentPage(*s) % kHotKeyPageCount + 1);
  LoadHotKeyPage();
}

void Tqe_Role::PutOnHotKeys(int list, int index) {
  if (list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return;
  Tqe_GameSet* s = GameSet();
  if (s == nullptr) return;
  RoleItemEntry& e = ItemList(list).Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return;
  // Each turn either places the item or moves to another page; one turn per page at most.
  for (int turn = 0; turn <= kHotKeyPageCount; ++turn) {
    const auto free = std::find_if(HotKeys.begin(), HotKeys.end(), [](const HotKeyRecord& r) { return r.ItemId == 0; });
    if (free != HotKeys.end()) {
      const int page = CurrentPage(*s);
      *free = {e.ItemId, e.Value, e.SubValue, 1, static_cast<std::uint16_t>(index),
               static_cast<std::uint8_t>(IsBoundItem(list, e.ItemId) ? 1 : 0), static_cast<std::uint8_t>(page)};
      e.State = kHotKeyState;
      HotKeyRecord& onPage = PageOf(*s, page)[static_cast<std::size_t>(free - HotKeys.begin())];
      const std::uint8_t bound = onPage.Bound;
      onPage = *free;
      onPage.Bound = bound;
      return;
    }
    if (CurrentPage(*s) < kHotKeyPageCount) {
      NextHotKeyPage();
      continue;
    }
    // The last page is full, so FindFreePageSlot searches again from page 1 instead of wrapping.
    // With no free slot the item isn't placed, and the last page stays current.
    const std::optional<PageSlot> spare = FindFreePageSlot();
    if (!spare) return;
    s->CurrentHotKeyPage = static_cast<std::uint16_t>(spare->page);
    LoadHotKeyPage();
  }
}

void Tqe_Role::SetHotKeySlot(int slot, int list, int index) {
  if (slot < 0 || slot >= kHotKeySlots || list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return;
  HotKeyRecord& r = HotKeys[static_cast<std::size_t>(slot)];
  // The old item's mark goes before the new one is set below; in the other order, putting the same
  // item back on its key could lose the mark.
  if (r.ItemId != 0) ClearItemState(KeyOf(r), ItemState::OnHotKeys);
  RoleItemEntry& e = ItemList(list).Entries[static_cast<std::size_t>(index)];
  Tqe_GameSet* s = GameSet();
  const int page = s ? CurrentPage(*s) : 1;
  r.ItemId = e.ItemId;
  r.Value = e.Value;
  r.SubValue = e.SubValue;
  r.Amount = 1;
  r.Page = static_cast<std::uint8_t>(page);
  // A list-1 record keeps the index and flag it had.
  if (list == 2 || list == 4) r.Bound = 0;
  if (list == 3 && IsBoundItem(list, e.ItemId)) {
    r.Bound = 1;
    r.EntryIndex = static_cast<std::uint16_t>(index);
  } else if (list == 3 && e.ItemId == kSlotIndexedItem) {
    r.Bound = 1;
    if (s) PageOf(*s, page)[static_cast<std::size_t>(slot)].EntryIndex = static_cast<std::uint16_t>(index);
  }
  e.State = kHotKeyState;
  if (s == nullptr || r.Page < 1 || r.Page > kHotKeyPageCount) return;
  HotKeyRecord& onPage = PageOf(*s, r.Page)[static_cast<std::size_t>(slot)];
  onPage.ItemId = r.ItemId;
  onPage.Value = r.Value;
  onPage.SubValue = r.SubValue;
  onPage.Amount = r.Amount;
  onPage.Page = r.Page;
}

void Tqe_Role::ClearHotKeySlot(int slot) {
  if (slot < 0 || slot >= kHotKeySlots) return;
  HotKeyRecord& r = HotKeys[static_cast<std::size_t>(slot)];
  const ItemKey key = KeyOf(r);
  r.ItemId = 0;
  // The value goes too, so that a row whose keys were all cleared reads as empty.
  r.Value = 0;
  // A bound record leads straight to its entry, so the mark comes off that one rather than off
  // another entry with the same key. If that entry isn't marked, the key is used.
  if (r.Bound != 0 && r.EntryIndex < RoleItemList::kRoom) {
    RoleItemEntry& e = ItemList(3).Entries[r.EntryIndex];
    if (e.State == kHotKeyState) e.State = 0;
    else ClearItemState(key, ItemState::OnHotKeys);
  } else {
    ClearItemState(key, ItemState::OnHotKeys);
  }
  r.Bound = 0;
  r.EntryIndex = 0;
  // Clearing the last key turns the page: NextHotKeyPage first saves the emptied row, then loads
  // the following page, so HotKeys may hold other records on return.
  if (HotKeysEmpty()) NextHotKeyPage();
}

void Tqe_Role::ClearHotKeySlotRecord(int slot) {
  if (slot >= 0 && slot < kHotKeySlots) HotKeys[static_cast<std::size_t>(slot)] = {};
}

void Tqe_Role::SwapHotKeySlots(int a, int b) {
  if (a < 0 || a >= kHotKeySlots || b < 0 || b >= kHotKeySlots) return;
  HotKeyRecord& ra = HotKeys[static_cast<std::size_t>(a)];
  HotKeyRecord& rb = HotKeys[static_cast<std::size_t>(b)];
  // Comes before the swap, because the cursor names a slot by number and would point at the other
  // record afterwards.
  if (Tqe_Cursor* cursor = GameCursor(); cursor && ra.Bound != 0 && (cursor->HotKeySlot == a || cursor->HotKeySlot == b))
    cursor->CancelAction();
  std::swap(ra, rb);
  const Tqe_GameSet* s = GameSet();
  ra.Page = rb.Page = static_cast<std::uint8_t>(s ? CurrentPage(*s) : 1);
}

bool Tqe_Role::HotKeysEmpty() const {
  return std::all_of(HotKeys.begin(), HotKeys.end(), [](const HotKeyRecord& r) {
    return r.ItemId == 0 && r.Value == 0 && r.EntryIndex == 0 && r.Bound == 0;
  });
}

// A -1 from RemoveRefFromPages means either that no page held the item or that the row was already
// cleared there, so the row is searched only when the record was on the current page.
void Tqe_Role::ReleaseHotKeyRef(const ItemKey& item, int entryIndex) {
  if (RemoveRefFromPages(item, entryIndex) == -1) return;
  for (int k = 0; k < kHotKeySlots; ++k) {
    if (RowRecordMatches(HotKeys[static_cast<std::size_t>(k)], item, entryIndex)) {
      ClearHotKeySlot(k);
      return;
    }
  }
}

// Drops the first matching record, lowest page first, and one per call. A record on another page
// makes that page current, so that ClearHotKeySlot can work on it through the row.
int Tqe_Role::RemoveRefFromPages(const ItemKey& item, int entryIndex) {
  Tqe_GameSet* s = GameSet();
  if (s == nullptr) return -1;
  for (int p = 1; p <= kHotKeyPageCount; ++p) {
    for (int k = 0; k < kHotKeysPerPage; ++k) {
      HotKeyRecord& r = PageOf(*s, p)[static_cast<std::size_t>(k)];
      if (!SameItem(r, item) || item.id == 0) continue;
      if (!HotKeyMatchesAnyIndex(item.id) && r.EntryIndex != entryIndex) continue;
      const bool switched = p != CurrentPage(*s);
      if (switched) {
        SaveHotKeyPage();
        s->CurrentHotKeyPage = static_cast<std::uint16_t>(p);
        LoadHotKeyPage();
        ClearHotKeySlot(k);
      }
      // ClearHotKeySlot works on the row, so the page record is emptied here as well.
      PageOf(*s, p)[static_cast<std::size_t>(k)] = {};
      return switched ? -1 : p;
    }
  }
  return -1;
}

std::optional<Tqe_Role::PageSlot> Tqe_Role::FindFreePageSlot() const {
  const Tqe_GameSet* s = GameSet();
  if (s == nullptr) return std::nullopt;
  for (int p = 1; p <= kHotKeyPageCount; ++p)
    for (int k = 0; k < kHotKeysPerPage; ++k)
      if (s->HotKeyPages[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(k)].ItemId == 0) return PageSlot{p, k};
  return std::nullopt;
}

void Tqe_Role::RemoveFromHotKeyPages(std::uint16_t itemId, int count) {
  Tqe_GameSet* s = GameSet();
  if (s == nullptr || itemId == 0) return;
  // The scan reads the stored pages and reloads the row for each, so the row has to be saved
  // first.
  SaveHotKeyPage();
  const RoleHooks& hooks = RoleHookSet();
  const std::optional<ItemKey> selected = hooks.inventorySelectedItem ? hooks.inventorySelectedItem() : std::nullopt;
  int removed = 0;
  for (int p = 1; p <= kHotKeyPageCount; ++p) {
    s->CurrentHotKeyPage = static_cast<std::uint16_t>(p);
    LoadHotKeyPage();
    if (Tqe_Cursor* cursor = GameCursor()) cursor->HotKeySlot = kNoHotKeySlot;
    for (int k = 0; k < kHotKeysPerPage; ++k) {
      const HotKeyRecord& r = PageOf(*s, p)[static_cast<std::size_t>(k)];
      // Of a charge weapon only records equal to the item selected in the inventory go; with
      // nothing selected none do.
      if (IsChargeWeapon(itemId) && (!selected || !SameItem(r, *selected))) continue;
      if (r.ItemId != itemId) continue;
      RemovePageSlot(p, k);
      // Stops at the wanted number. A count of 0 never equals removed, which is at least 1 here,
      // so it takes out every matching record.
      if (++removed == count) {
        LoadHotKeyPage();
        return;
      }
    }
  }
}

void Tqe_Role::RemovePageSlot(int page, int slot) {
  Tqe_GameSet* s = GameSet();
  if (s == nullptr || page < 1 || page > kHotKeyPageCount || slot < 0 || slot >= kHotKeysPerPage) return;
  HotKeyRecord& r = PageOf(*s, page)[static_cast<std::size_t>(slot)];
  const ItemKey key = KeyOf(r);
  r.ItemId = 0;
  r.Value = 0;
  r.SubValue = 0;
  r.Amount = 0;
  r.EntryIndex = 0;
  LastPageTouched = r.Page;
  r.Page = 0;
  // The current page also stands in the row, where ClearHotKeySlot empties it and lifts the mark;
  // for other pages only the mark is left to lift.
  if (page == CurrentPage(*s)) ClearHotKeySlot(slot);
  else ClearItemState(key, ItemState::OnHotKeys);
}

namespace {

// One pool to refill: pairs is how many effect pairs of an item are searched for the effect code,
// and medicineLimit also applies the limit on medicine taken.
struct RestoreScan {
  int effect = 0;
  int pairs = 0;
  int current = 0;
  int maximum = 0;
  bool medicineLimit = false;
};

}  // namespace

// The scan shared by the two automatic uses: candidates in page order, taken until the pool
// would overflow; the first candidate is taken even then.
static bool AutoUseFromPages(Tqe_Role& role, const RestoreScan& scan) {
  Tqe_GameSet* s = GameSet();
  if (s == nullptr) return false;
  struct Collected {
    ItemKey key;
    int count = 0;
  };
  std::vector<Collected> collected;
  std::vector<Tqe_Role::PageSlot> taken;
  std::int64_t total = 0;
  for (int p = 1; p <= kHotKeyPageCount; ++p) {
    bool stop = false;
    for (int k = 0; k < kHotKeysPerPage && !stop; ++k) {
      const HotKeyRecord& r = PageOf(*s, p)[static_cast<std::size_t>(k)];
      if (r.ItemId == 0) continue;
      const std::optional<std::int32_t> amount = EffectAmount(r.ItemId, scan.effect, scan.pairs);
      if (!amount) continue;
      total += *amount;
      // With 40 of 100 and amounts 30, 20, 20 the pool would reach 70, 90 and 110, so two are
      // taken and the third ends the scan. The medicine test counts what is taken so far: at
      // MedicineTaken 13 one item passes and the next stops at 14 > 13.
      const bool overflow = scan.current + total > scan.maximum ||
                            (scan.medicineLimit && role.MedicineTaken + static_cast<int>(taken.size()) > kMedicineTakenLimit);
      if (overflow) {
        if (taken.empty()) {
          collected.push_back({KeyOf(r), 1});
          taken.push_back({p, k});
          if (scan.medicineLimit) role.RestoreSuppression = 1;
        }
        stop = true;
        break;
      }
      taken.push_back({p, k});
      if (scan.medicineLimit) ++role.RestoreSuppression;
      const auto same = std::find_if(collected.begin(), collected.end(),
                                     [&](const Collected& c) { return c.key.id == r.ItemId; });
      if (same != collected.end() && same->key.sub == r.SubValue) ++same->count;
      else collected.push_back({KeyOf(r), r.Amount});
    }
    if (stop) break;
  }
  // Removal waits until the scan is over, since it empties records and can turn the page while
  // they are being read. The keys in collected are copies, so the messages can still be sent.
  for (const Tqe_Role::PageSlot& t : taken) role.RemovePageSlot(t.page, t.slot);
  if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender())
    for (const Collected& c : collected) stage->MsgSender()->SendUseItem(c.key.id, c.key.value, c.key.sub, c.count, 0);
  if (collected.empty()) return false;
  // Here taken is not empty, as each group in collected came with a slot. The row ends on the page
  // last used, or on the next one if that is now empty.
  s->CurrentHotKeyPage = static_cast<std::uint16_t>(taken.back().page);
  role.LoadHotKeyPage();
  if (role.HotKeysEmpty()) role.NextHotKeyPage();
  return true;
}

bool Tqe_Role::AutoUseRestoreItems() {
  // A count of 14 still gets through, but the scan's own test (14 > 13) then allows just the first
  // candidate; 15 is refused.
  if (MedicineTaken > kMedicineLimit) return false;
  return AutoUseFromPages(*this, {kJingEffect, 2, Jing, MaxJing, true});
}

bool Tqe_Role::AutoUseShenItems() { return AutoUseFromPages(*this, {kShenEffect, 3, Shen, MaxShen, false}); }

}  // namespace xv
