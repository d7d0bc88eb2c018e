// The day light's constant tables: the light level and tint of each game double-hour, and the
// maps that take the day light although they are not tile maps.
#pragma once

#include <array>
#include <cstdint>

namespace xv {

// One double-hour's light: the level (64 = colours unchanged) and the tint added to the scene,
// as 5-6-5 components and packed.
struct DayLightEntry {
  std::uint32_t Level;
  std::uint8_t Red;
  std::uint8_t Green;
  std::uint8_t Blue;
  std::uint16_t Packed;
};

inline constexpr std::size_t kDoubleHoursPerDay = 12;
inline constexpr std::size_t kLitMapCount = 227;

// Double-hour 0 is midnight.
extern const std::array<DayLightEntry, kDoubleHoursPerDay> DayLightTable;
// Searched front to back; two ids stand twice.
extern const std::array<std::int32_t, kLitMapCount> LitMaps;

bool InLitMaps(std::int32_t mapId);

}  // namespace xv
