// The fixed spots at which the roaming event NPCs may stand (map, x, y): one list for the two
// city NPCs and one for the NPCs of the town and field maps. Both lists are ours: the server
// names a spot by its x and y. A constants file may replace single spots as
// "roaming_npc.spot.N = map,x,y" (N 0..103) and "field_roaming_npc.spot.N = map,x,y" (N 0..259).
#pragma once

#include <array>
#include <cstdint>

namespace xv {

struct RoamingSpot {
  std::int32_t map = 0, x = 0, y = 0;
};

inline constexpr std::size_t kRoamingSpotCount = 104;

// The spots in search order, with the configured replacements; a replacement that is not three
// integers is logged and the default spot kept.
std::array<RoamingSpot, kRoamingSpotCount> RoamingSpots();

inline constexpr std::size_t kFieldRoamingSpotCount = 260;
std::array<RoamingSpot, kFieldRoamingSpotCount> FieldRoamingSpots();

}  // namespace xv
