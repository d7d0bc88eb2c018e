// The shop answers (9, 10, 27, 52) and the points answers (151, 157) on any body, with a shop
// open: the first byte picks the message, the rest is its body. A body cut short inside a field
// ends with RangeError; whole records only are read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "features/shop/shop_messages.h"
#include "features/shop/vex_store.h"
#include "features/shop/vex_store_form.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_shop_bodies) {
  if (size == 0) return 0;
  using Handler = void (*)(std::string_view);
  constexpr std::array<Handler, 6> kHandlers{xv::HandleShopStock,   xv::HandleBuyResults,       xv::HandleShopOffer,
                                             xv::HandleSellResults, xv::HandleTextMessageResult, xv::HandlePointsToMonthFee};
  const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
  xv::TVex_Store::Create();
  try {
    kHandlers[data[0] % kHandlers.size()](body);
  } catch (const xv::RangeError&) {
  }
  xv::CloseStoreForm();
  xv::FreeStore();
  return 0;
}
