// The prize windows' data files from arbitrary bytes: the first byte picks the file, the rest is
// its content. A file is read whole or refused; nothing reads past it.
#include <cstdint>
#include <string_view>

#include "features/prizes/item_exchange.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_prize_files) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (const auto recipes = xv::ParseExchangeRecipes(bytes)) {
    if (4 + recipes->size() * xv::kExchangeRecordSize > bytes.size()) __builtin_trap();
  }
  return 0;
}
