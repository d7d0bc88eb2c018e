// Writers of the cart network's files: stations ("dat\CartSta.dat"), routes ("dat\CartRoot.dat")
// and route pieces ("dat\CartPath.dat"), each an int32 count and fixed-size records.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {

struct CartStationRecord {
  std::uint16_t id = 0;
  std::uint16_t stand15x = 0, stand15y = 0, stand26x = 0, stand26y = 0;
  std::uint16_t alight145x = 0, alight145y = 0, alight236x = 0, alight236y = 0;
};
struct CartStopRecord {
  std::uint16_t station = 0;
  std::int32_t arrive = 0, leave = 0;
};
struct CartSectionRecord {
  std::uint16_t map = 0, enter = 0, x = 0, y = 0;
};
struct CartRouteRecord {
  std::vector<CartStopRecord> stops;
  std::vector<CartSectionRecord> sections;
};
struct CartPathRecord {
  std::uint8_t route = 0, piece = 0;
  std::vector<std::pair<std::uint16_t, std::uint16_t>> points;
  int countByte = -1;  // the point count written; -1: the number of points
};

// Without `count` the number of records is written.
Bytes CartStationFile(const std::vector<CartStationRecord>& records, std::optional<std::int32_t> count = std::nullopt);
Bytes CartRouteFile(const std::vector<CartRouteRecord>& records, std::optional<std::int32_t> count = std::nullopt);
Bytes CartPathFile(const std::vector<CartPathRecord>& records, std::optional<std::int32_t> count = std::nullopt);

}  // namespace xv::fixture
