// The two ship data files' readers on any bytes: a ShipItem.dat image refused or read within its
// size, a SerShip.Dat image read as at most 500 whole records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "features/sea/ship_files.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_ship_files) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto items = xv::ReadShipItems(bytes, "fuzz");
  if (!items.empty()) (void)xv::FindLastShipItem(items, items.front().ItemId);
  (void)xv::ReadSerShips(bytes);
  return 0;
}
