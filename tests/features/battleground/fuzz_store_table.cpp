// Arbitrary bytes as a store table: a short file is refused, a long one is read to 48,000 bytes,
// and the goods never exceed 255 nor name an empty entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "features/battleground/rov_dota_store.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_store_table) {
  // Short inputs are padded by a repeated last byte so that whole tables are reached too.
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size > 0 && data[0] == 0xFF) bytes.resize(xv::kStoreTableSize + (size & 7), static_cast<char>(data[size - 1]));
  const auto table = xv::ParseStoreTable(bytes);
  if (table.has_value() != (bytes.size() >= xv::kStoreTableSize)) std::abort();
  if (!table) return 0;
  const auto goods = xv::StoreGoods(*table);
  if (goods.size() > 255) std::abort();
  for (const auto& g : goods)
    if (g.Id == 0) std::abort();
  return 0;
}
