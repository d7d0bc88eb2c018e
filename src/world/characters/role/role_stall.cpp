// The own character's stall list: the goods put into the stall with their counts and prices.
#include <algorithm>
#include <cstring>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Keeps the stall as a fixed set of slots, each holding a packed entry: id at byte 0, value at 2,
// sub-value at 4, count at 5 and the price from 7 on, words low byte first. StallEntryView
// translates such an entry to named fields and back. Adding, taking and pricing all find their row
// by id and value through IndexOfStallItem. A slot is free when it was never allocated or its id
// is 0, so emptied rows keep their buffer and the other rows keep their index. Adding and taking
// also report the row through a hook.
std::uint16_t StallWordAt(const RoleStallState::Entry& e, std::size_t at) {
  return static_cast<std::uint16_t>(e[at] | e[at + 1] << 8);
}

// The inverse of StallWordAt: 300 is 0x012C and is stored as 0x2C, then 0x01.
void PutStallWord(RoleStallState::Entry& e, std::size_t at, std::uint16_t v) {
  e[at] = static_cast<std::uint8_t>(v);
  e[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

constexpr std::size_t kStallCountAt = 5;

// The hook gets a freshly decoded view and not the stored entry, so it sees the row as it is at
// the moment of the call.
void NotifyRentedStallRow(const RoleStallState::Entry& e, bool putBack, bool shownOnly) {
  if (const auto& hook = RoleHookSet().rentedStallRowChanged) hook(StallEntryView::Of(e), putBack, shownOnly);
}

}  // namespace

StallEntryView StallEntryView::Of(const RoleStallState::Entry& e) {
  StallEntryView v;
  v.ItemId = StallWordAt(e, 0);
  v.Value = StallWordAt(e, 2);
  v.SubValue = e[4];
  v.Count = StallWordAt(e, kStallCountAt);
  v.PriceItem = StallWordAt(e, 7);
  v.PriceCount = StallWordAt(e, 9);
  // The high word is widened before the shift, since 16 bits moved up by 16 would not fit a signed
  // int. For 100000 (0x186A0) the words are 0x86A0 and 1.
  v.Money = static_cast<std::uint32_t>(StallWordAt(e, 11)) | static_cast<std::uint32_t>(StallWordAt(e, 13)) << 16;
  return v;
}

// Writes the same offsets that Of reads, so a view turned into an entry and back keeps its fields.
RoleStallState::Entry StallEntryView::ToEntry() const {
  RoleStallState::Entry e{};
  PutStallWord(e, 0, ItemId);
  PutStallWord(e, 2, Value);
  e[4] = SubValue;
  PutStallWord(e, kStallCountAt, Count);
  PutStallWord(e, 7, PriceItem);
  PutStallWord(e, 9, PriceCount);
  PutStallWord(e, 11, static_cast<std::uint16_t>(Money));
  PutStallWord(e, 13, static_cast<std::uint16_t>(Money >> 16));
  return e;
}

// Two rows are the same kind when id and value agree; the sub-value is not compared. Id 0 never
// matches, and an index of 0 or more guarantees an allocated entry, which the callers rely on when
// they dereference it.
int Tqe_Role::IndexOfStallItem(std::uint16_t itemId, std::uint16_t value) const {
  for (std::size_t i = 0; i < RoleStallState::kSlots; ++i) {
    const auto& e = StallItems.Entries[i];
    if (!e) continue;
    const std::uint16_t id = StallWordAt(*e, 0);
    if (id != 0 && id == itemId && StallWordAt(*e, 2) == value) return static_cast<int>(i);
  }
  return -1;
}

int Tqe_Role::FreeStallSlot() const {
  for (std::size_t i = 0; i < RoleStallState::kSlots; ++i) {
    const auto& e = StallItems.Entries[i];
    if (!e || StallWordAt(*e, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

// A kind already in the stall only gains count and keeps its own price; a new kind takes the whole
// entry, price included. With no free slot the player gets a note and no row is reported.
void Tqe_Role::AddStallItem(const RoleStallState::Entry& entry) {
  const std::uint16_t id = StallWordAt(entry, 0), value = StallWordAt(entry, 2);
  int index = IndexOfStallItem(id, value);
  RoleStallState::Entry* target = nullptr;
  if (index < 0) {
    index = FreeStallSlot();
    if (index < 0) {
      AddStageNote("随身摊内的物品种类已达上限"_gbk);
      return;
    }
    auto& slot = StallItems.Entries[static_cast<std::size_t>(index)];
    // Allocated on first use; a slot emptied earlier reuses its buffer and is overwritten.
    if (!slot) slot = std::make_unique<RoleStallState::Entry>();
    *slot = entry;
    target = slot.get();
  } else {
    target = StallItems.Entries[static_cast<std::size_t>(index)].get();
    // Both counts are 16-bit: the sum is taken in a wider type before the cap.
    const std::uint32_t sum = std::uint32_t{StallWordAt(*target, kStallCountAt)} + StallWordAt(entry, kStallCountAt);
    // What exceeds the cap is dropped, and the row is still reported below with the capped count.
    if (sum > RoleStallState::kMaxCount) {
      PutStallWord(*target, kStallCountAt, RoleStallState::kMaxCount);
      AddStageNote("再也放不下这样物品"_gbk);
    } else {
      PutStallWord(*target, kStallCountAt, static_cast<std::uint16_t>(sum));
    }
  }
  NotifyRentedStallRow(*target, true, true);
}

void Tqe_Role::TakeStallItem(std::uint16_t itemId, std::uint16_t value, int windowFlag, int count) {
  const int index = IndexOfStallItem(itemId, value);
  if (index < 0) return;
  RoleStallState::Entry& e = *StallItems.Entries[static_cast<std::size_t>(index)];
  const int held = StallWordAt(e, kStallCountAt);
  // Taking more than is held leaves 0, and a negative count takes nothing: from 10, a count of 3
  // leaves 7, 15 leaves 0 and -5 leaves 10.
  PutStallWord(e, kStallCountAt, static_cast<std::uint16_t>(count >= held ? 0 : held - std::max(count, 0)));
  // Has to come before the id is cleared, so that the hook can still tell which item ran out.
  NotifyRentedStallRow(e, windowFlag != 0, false);
  if (StallWordAt(e, kStallCountAt) == 0) PutStallWord(e, 0, 0);
}

// Copies only the bytes from kPriceAt on; everything before them in the row stays.
void Tqe_Role::SetStallPrice(const RoleStallState::Entry& entry) {
  const int index = IndexOfStallItem(StallWordAt(entry, 0), StallWordAt(entry, 2));
  if (index < 0) {
    AddStageNote("随身摊内无此样物品"_gbk);
    return;
  }
  RoleStallState::Entry& e = *StallItems.Entries[static_cast<std::size_t>(index)];
  std::copy(entry.begin() + RoleStallState::kPriceAt, entry.end(), e.begin() + RoleStallState::kPriceAt);
}

// Unlike SetStallPrice it gives no note when the row is absent. A null price leaves the old one in
// place.
void Tqe_Role::ApplyStallPrice(std::uint16_t itemId, std::uint16_t value, const std::array<std::uint8_t, 8>* price) {
  const int index = IndexOfStallItem(itemId, value);
  if (index < 0 || price == nullptr) return;
  RoleStallState::Entry& e = *StallItems.Entries[static_cast<std::size_t>(index)];
  std::copy(price->begin(), price->end(), e.begin() + RoleStallState::kPriceAt);
}

int Tqe_Role::StallKindCount() const {
  int n = 0;
  // Adds 1 for each occupied row, so this counts kinds of goods and not pieces.
  for (const auto& e : StallItems.Entries) n += e && StallWordAt(*e, 0) != 0;
  return n;
}

int Tqe_Role::PricedStallKindCount() const {
  int n = 0;
  for (const auto& e : StallItems.Entries) n += e && StallWordAt(*e, 0) != 0 && StallEntryView::Of(*e).HasPrice();
  return n;
}

// Slots are 0-based. An index out of range, a slot never used and an emptied one all give no
// entry.
std::optional<StallEntryView> Tqe_Role::StallEntry(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(RoleStallState::kSlots)) return std::nullopt;
  const auto& e = StallItems.Entries[static_cast<std::size_t>(slot)];
  if (!e || StallWordAt(*e, 0) == 0) return std::nullopt;
  return StallEntryView::Of(*e);
}

}  // namespace xv
