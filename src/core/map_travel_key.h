// The fixed 32-bit value that every map-travel request carries after its codes. Ours to choose
// (the test server uses the same module); the constants file may replace it as
// "map_travel.fixed_value" (0..2147483647).
#pragma once

#include <cstdint>

namespace xv {

inline constexpr std::uint32_t kDefaultMapTravelFixedValue = 0x2A6D5401;

std::uint32_t MapTravelFixedValue();

}  // namespace xv
