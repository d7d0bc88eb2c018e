// The virtual item exchange's four tabs: one list of 7-byte offers (item id, batch size, price in
// points, stock) shown a category at a time.
#include <cstdio>
#include <string>

#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "ui/ods_form.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::size_t kExchangeOfferBytes = 7;

// The tab (1..4) an item category is listed under; 0 for none.
std::uint8_t ExchangeTabOfCategory(std::uint8_t category) {
  if (category <= 9) return 1;
  if (category <= 17) return 2;
  if (category == 34 || category == 45) return 4;
  if (category <= 39 || category == 44 || category == 46 || category == 47) return 3;
  return 0;
}

std::string ExchangePadded(const char* format, std::string_view text) {
  char out[64];
  std::snprintf(out, sizeof out, format, std::string(text).c_str());
  return out;
}

}  // namespace

void TOds_Form::FillExchangeTab(std::uint8_t tab) {
  const Bytes offers = TabData;  // a copy: a row's text never changes what is read
  ClearLines();
  ScrollBar->TopRow = 0;
  std::int32_t k = 0;
  // A cut-off last offer is not read.
  for (std::size_t at = 0; offers.size() - at >= kExchangeOfferBytes; at += kExchangeOfferBytes) {
    const std::string_view offer = std::string_view(offers).substr(at, kExchangeOfferBytes);
    const std::uint16_t itemId = WordOf(offer.substr(0, 2));
    const auto batch = static_cast<std::uint8_t>(offer[2]);
    const std::uint16_t price = WordOf(offer.substr(3, 2));
    const std::uint16_t stock = WordOf(offer.substr(5, 2));
    const ItemData& item = ItemRecord(itemId);
    // An offer of an item that the item table has no record of has no category: no tab lists it.
    if (ItemIndexOf(itemId) == 0 || ExchangeTabOfCategory(item.kind) != tab) continue;
    ++k;
    const std::string_view name = item.name.View();
    Bytes row = ExchangePadded("%-20s", std::to_string(k) + "." + std::string(name));
    row += ExchangePadded("%8s", std::to_string(price) + std::string("点"_gbk));
    row += "/" + std::to_string(batch) + std::string("个"_gbk);
    row += ExchangePadded(batch <= 1 ? "%13s" : "%12s", std::to_string(stock));
    AddLine(row);
    ValueTexts.emplace_back(name);
    Values1.push_back(itemId);
    Values2.push_back(0);
    Values3.push_back(item.fullValue);
  }
  ScrollBar->ScrollToTop();
  ScrollBar->SetCount(k);
}

}  // namespace xv
