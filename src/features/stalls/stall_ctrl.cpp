/*
 * Holds the rules and calculations behind both kinds of stall, with no window or network code.
 * StallRulesOf picks the constants of a kind, and the row text and the remembered prices follow
 * them. Pending prices live in one list per kind and are looked up by the pair of item id and
 * extra value. The remaining functions work from their arguments alone: they limit priced goods
 * and purchases, cut text between whole characters and give the area to test for a stall's place.
 */
#include "features/stalls/stall_ctrl.h"

#include <algorithm>

#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr StallRules kPortableRules{20, 21, 22, 23, 25, 27, 24, true, true, 10, ".. X ", true};
constexpr StallRules kRentedRules{41, 42, 43, 44, 46, 48, 44, false, false, 20, ".. x ", false};
constexpr std::size_t kShortName = 10;
constexpr std::uint16_t kBlockedMap = 2465;

// True when byte `at` of `text` starts a double-byte character (GBK lead byte).
std::size_t WholeCharacterCut(std::string_view text, std::size_t limit) {
  // Gives the longest length up to the limit that does not split a two-byte character. With nine
  // ASCII bytes, then a two-byte character and a limit of 10, the character would end at 11, so
  // the cut falls at 9.
  if (text.size() <= limit) return text.size();
  std::size_t at = 0;
  while (at < limit) {
    // A lead byte at the very end of the text has no second byte and counts as one.
    const std::size_t step = static_cast<std::uint8_t>(text[at]) >= 0x81 && at + 1 < text.size() ? 2 : 1;
    if (at + step > limit) break;
    at += step;
  }
  return at;
}

}  // namespace

StallGoodsRecord StallGoodsRecord::From(const StallEntryView& e) {
  return {e.ItemId, e.Value, e.SubValue, e.Count, e.PriceItem, e.PriceCount, e.Money};
}

std::array<std::uint8_t, 8> PendingPriceEntry::PriceBytes() const {
  // Low byte first for all three numbers: a money price of 1000 (0x3E8) ends the record as E8 03
  // 00 00.
  return {static_cast<std::uint8_t>(PriceItemId),      static_cast<std::uint8_t>(PriceItemId >> 8),
          static_cast<std::uint8_t>(PriceItemCount),   static_cast<std::uint8_t>(PriceItemCount >> 8),
          static_cast<std::uint8_t>(MoneyPrice),       static_cast<std::uint8_t>(MoneyPrice >> 8),
          static_cast<std::uint8_t>(MoneyPrice >> 16), static_cast<std::uint8_t>(MoneyPrice >> 24)};
}

const StallRules& StallRulesOf(StallKind kind) { return kind == StallKind::Portable ? kPortableRules : kRentedRules; }

void StallPendingPrices::Remove(std::uint16_t itemId, std::uint16_t extraValue) {
  const int at = IndexOf(itemId, extraValue);
  if (at >= 0) entries_.erase(entries_.begin() + at);
}

int StallPendingPrices::IndexOf(std::uint16_t itemId, std::uint16_t extraValue) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].ItemId == itemId && entries_[i].ExtraValue == extraValue) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the list itself, so use it before the next Add or Remove.
const PendingPriceEntry* StallPendingPrices::Find(std::uint16_t itemId, std::uint16_t extraValue) const {
  const int at = IndexOf(itemId, extraValue);
  return at < 0 ? nullptr : &entries_[static_cast<std::size_t>(at)];
}

void StallPendingPrices::Remember(StallKind kind, const PendingPriceEntry& entry) {
  // Where the rule is set, the new price replaces the old one; otherwise entries for the same
  // goods can stand side by side.
  if (StallRulesOf(kind).onePendingPerGoods) Remove(entry.ItemId, entry.ExtraValue);
  Add(entry);
}

StallPendingPrices& PendingPrices(StallKind kind) {
  static StallPendingPrices portable, rented;
  return kind == StallKind::Portable ? portable : rented;
}

bool HasPrice(const StallGoodsRecord& r) { return r.PriceItemId != 0 || r.PriceItemCount != 0 || r.MoneyPrice != 0; }

int PricedKindLimit(int tradeLevel) {
  if (tradeLevel <= 0 || tradeLevel > 100) return 0;
  // Levels 1 to 9 give 1 kind, level 10 gives 2, and from level 90 on the limit is 10. Levels
  // outside 1..100 give none.
  return std::min(tradeLevel / 10 + 1, 10);
}

bool IsStallTradeClass(std::uint8_t c) { return c == 1 || c == 2 || c == 10 || c == 11; }

void AppendCut(Bytes& text, std::string_view piece, std::size_t limit) {
  text.append(piece);
  // The limit applies to the whole joined text, not just to the added piece.
  text.resize(WholeCharacterCut(text, limit));
}

Bytes StallRowText(StallKind kind, std::string_view name, int count) {
  const StallRules& rules = StallRulesOf(kind);
  Bytes text;
  if (name.size() <= kShortName) {
    text = Bytes(name) + " X ";
  } else {
    text = Bytes(name.substr(0, WholeCharacterCut(name, rules.nameCut))) + Bytes(rules.cutSeparator);
  }
  return text + std::to_string(count);
}

std::int64_t MaxPurchase(const StallGoodsRecord& record, const BuyerState& buyer) {
  constexpr std::int64_t kItemRoom = 300;
  const std::int64_t p = record.PriceItemCount, g = record.MoneyPrice;
  // Stays 0 when the goods have no price at all, so unpriced goods cannot be bought. With both
  // prices the scarcer one decides: at 2 items and 100 money each, 7 items and 250 money allow
  // min(3, 2) = 2.
  std::int64_t affordable = 0;
  if (p > 0 && g > 0)
    affordable = std::min(buyer.heldPriceItems / p, buyer.money / g);
  else if (p > 0)
    affordable = buyer.heldPriceItems / p;
  else if (g > 0)
    affordable = buyer.money / g;
  if (affordable <= 0) return 0;
  const std::int64_t space = kItemRoom - buyer.heldItemCount;
  // Weightless goods put no limit on the load, so the room is used again here and has no further
  // effect.
  const std::int64_t load = buyer.goodsWeight != 0 ? (buyer.maxLoad - buyer.currentLoad) / buyer.goodsWeight : space;
  // A buyer already over the load or the room gives a negative number, which becomes 0.
  return std::max<std::int64_t>(0, std::min({affordable, space, load}));
}

StallPlaceTest StallPlaceAreaOf(StallKind kind, int sceneKind, int mapId, int x, int y) {
  // Pixel bounds are divided into cells: at x = 500 the columns run from 360 / 16 = 22 to 640 / 16
  // = 40. The area reaches to both sides in x but only towards larger y. Both stall kinds share it
  // in this scene kind.
  if (sceneKind == 0) return {StallPlaceArea{16, (x - 140) / 16, (x + 140) / 16, y / 16, (y + 140) / 16, true}};
  if (sceneKind != 1) return {};
  if (kind == StallKind::Portable) {
    if (mapId == kBlockedMap) return {};
    return {StallPlaceArea{20, (x - 125) / 20, (x + 125) / 20, y / 20, (y + 150) / 20, false}};
  }
  return {StallPlaceArea{20, (x - 140) / 20, (x + 140) / 20, y / 20, (y + 140) / 20, false}};
}

}  // namespace xv
