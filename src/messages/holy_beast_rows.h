// Message 169's holy-beast sub-codes (51, 53, 54): each city zone's beast kind and level and the
// current zone's feed total, kept for the whole run for the beast windows; and the zone that a
// map of the city zones belongs to.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace xv {

class SubCodeRouter;

inline constexpr int kHolyBeastZones = 8;

// One zone's beast: Stage is its growth stage (0 not grown yet), FigureNumber follows from the
// stage and level (UpdateHolyBeastFigure).
struct HolyBeastZone {
  std::uint8_t Stage = 0;
  std::uint8_t Level = 0;
  std::int32_t FeedTotal = 0;
  std::int32_t FigureNumber = 0;
};
struct HolyBeastTable {
  std::array<HolyBeastZone, kHolyBeastZones> Zones{};  // zone z at z - 1
  std::int32_t LastFeedContribution = 0;
};
HolyBeastTable& HolyBeasts();
// Zone 1..8 (zone 1's record for any other number).
HolyBeastZone& HolyBeastOfZone(int zone);
void ResetHolyBeasts();
// The figure beast 1..8 is drawn with, from its stage and level (nothing for another number);
// RangeError when a grown beast's stage and level make a term beyond a byte (the figure stays).
void UpdateHolyBeastFigure(int beast);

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
