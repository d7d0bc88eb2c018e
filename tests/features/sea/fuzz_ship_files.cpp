// The two ship data files' readers on any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "features/sea/ship_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto items = xv::ReadShipItems(bytes, "fuzz");
  if (!items.empty()) (void)xv::FindLastShipItem(items, items.front().ItemId);
  (void)xv::ReadSerShips(bytes);
  return 0;
}
