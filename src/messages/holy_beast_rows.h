// Message 169's holy-beast sub-codes (51, 53, 54): each city zone's beast kind and level and the
// current zone's feed total, kept in the stage controller for the beast windows; and the zone
// that a map of the city zones belongs to.
#pragma once

#include <cstdint>
#include <functional>

namespace xv {

class SubCodeRouter;

inline constexpr int kHolyBeastZones = 8;

// Maps 9601..9613 give zones 1..8 (map - 9600, less 5 above 5); 0 for any other map.
int HolyBeastZoneOfMap(int map);
// The zone of the map the own character stands on (0 off the zones).
int CurrentHolyBeastZone();

void RegisterHolyBeastSubCodes(SubCodeRouter& events);

// The beast window's shown feed total follows the reports (unset: no window).
struct HolyBeastPorts {
  std::function<void(std::int32_t total)> showFeedTotal;
};
HolyBeastPorts& HolyBeastPortSet();

}  // namespace xv
