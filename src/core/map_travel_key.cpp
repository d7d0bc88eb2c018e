/*
 * Looks the value up on each call; the accepted range ends where WriteDWord would start to raise
 * RangeError.
 */
#include "core/map_travel_key.h"

#include "core/constants_config.h"

namespace xv {

std::uint32_t MapTravelFixedValue() {
  const std::int64_t value = ConstantInt("map_travel.fixed_value", kDefaultMapTravelFixedValue);
  return value >= 0 && value <= 0x7FFFFFFF ? static_cast<std::uint32_t>(value)
                                           : kDefaultMapTravelFixedValue;
}

}  // namespace xv
