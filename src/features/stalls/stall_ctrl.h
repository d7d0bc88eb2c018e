// The two stalls as one family: the portable stall (b_StallCtrl) and the rented stall
// (k_StallCtrl) share their records, their windows and their rules; what differs between them
// (sub-codes, the pending-price policy, the priced-kind limit, the row names, the place test, the
// closing from outside) is one row of StallRulesOf.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/characters/role/role_features.h"

namespace xv {

enum class StallKind : std::uint8_t { Portable, Rented };

inline constexpr std::uint16_t kStallItem = 58257;
inline constexpr std::uint16_t kRentedStallItem = 37148;
inline constexpr std::uint16_t kAnyClassGoods = 58276;
inline constexpr std::uint16_t kWaistPouchItem = 40943;
inline constexpr int kStallKinds = 50;
inline constexpr int kStallUnitCap = 1000;

// One kind of goods in a stall, copied between the own character's stall list, the rows and the
// purchase window.
struct StallGoodsRecord {
  std::uint16_t ItemId = 0;
  std::uint16_t ExtraValue = 0;
  std::uint8_t SubValue = 0;
  std::uint16_t Count = 0;
  std::uint16_t PriceItemId = 0;
  std::uint16_t PriceItemCount = 0;
  std::uint32_t MoneyPrice = 0;
  static StallGoodsRecord From(const StallEntryView& e);
};

// A price change sent and not answered yet.
struct PendingPriceEntry {
  std::uint16_t ItemId = 0;
  std::uint16_t ExtraValue = 0;
  std::uint16_t PriceItemId = 0;
  std::uint16_t PriceItemCount = 0;
  std::uint32_t MoneyPrice = 0;
  // The eight price bytes as the stall entry keeps them.
  std::array<std::uint8_t, 8> PriceBytes() const;
};

struct StallRules {
  std::uint8_t putIn, takeOut, price, shout, takeDown, buy;
  // The server's answer sub-codes (message 189) of the price change and the sale.
  std::uint8_t priceAnswer;
  // Portable: one pending entry per goods (a new change replaces the older); rented: queued.
  bool onePendingPerGoods;
  bool pricedKindLimit;
  // Names longer than 10 bytes are cut to `nameCut` bytes and followed by `cutSeparator`.
  std::size_t nameCut;
  std::string_view cutSeparator;
  // Closed by entering map 66 and by the activity reset.
  bool closedFromOutside;
};
const StallRules& StallRulesOf(StallKind kind);

// The pending price list of one stall kind.
class StallPendingPrices {
 public:
  void Add(const PendingPriceEntry& entry) { entries_.push_back(entry); }
  // The first match removed (nothing without one).
  void Remove(std::uint16_t itemId, std::uint16_t extraValue);
  int IndexOf(std::uint16_t itemId, std::uint16_t extraValue) const;
  const PendingPriceEntry* Find(std::uint16_t itemId, std::uint16_t extraValue) const;
  // A price request remembered by the kind's policy.
  void Remember(StallKind kind, const PendingPriceEntry& entry);
  std::size_t Size() const { return entries_.size(); }
  const std::vector<PendingPriceEntry>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<PendingPriceEntry> entries_;
};
StallPendingPrices& PendingPrices(StallKind kind);

bool HasPrice(const StallGoodsRecord& record);
// Trade level 1..9 → 1, … 90..100 → 10; 0 and above 100 → 0.
int PricedKindLimit(int tradeLevel);
bool IsStallTradeClass(std::uint8_t tradeClass);
// "name X count", a long name cut by the kind's rule.
Bytes StallRowText(StallKind kind, std::string_view name, int count);
// Appends `piece` to `text` and cuts the whole to at most `limit` bytes without splitting a
// double-byte character.
void AppendCut(Bytes& text, std::string_view piece, std::size_t limit);

// What the largest purchase reads of the buyer.
struct BuyerState {
  std::int64_t heldPriceItems = 0;
  std::int64_t money = 0;
  std::int64_t heldItemCount = 0;
  std::int64_t maxLoad = 0;
  std::int64_t currentLoad = 0;
  std::int64_t goodsWeight = 0;
};
// Computed in 64 bits; never below 0.
std::int64_t MaxPurchase(const StallGoodsRecord& record, const BuyerState& buyer);

// The cells the setting-out place test scans (inclusive, truncated toward zero), or a refusal.
struct StallPlaceArea {
  int cellSize = 16;
  int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
  bool tileMap = true;
};
struct StallPlaceTest {
  std::optional<StallPlaceArea> area;  // none: refused with "此地不宜摆摊"
};
StallPlaceTest StallPlaceAreaOf(StallKind kind, int sceneKind, int mapId, int x, int y);

}  // namespace xv
