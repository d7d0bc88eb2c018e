// The activity message's (50) roaming event NPCs and encounter battles (22, the battle with one
// of the NPCs 12021..12026; 90, where an NPC appears): where the NPCs 59000..59024 of the town and
// field maps stand (18), the presence of the NPCs 59005..59010 (19, 20), the counters of the
// counter NPCs of map 2885 (21) and the spot of the wandering NPC 60375 (92). The player table
// and the control bar keep what the server said, so the NPC rules can show the right NPCs when
// a map is entered; an NPC of the current map changes at once.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace xv {

class SubCodeRouter;

// The appearance notices (90): the name of a map (empty for maps without one) and a point of
// the maps 2000..5000 moved onto the world grid (16-bit sums).
std::string_view AppearanceMapName(std::uint16_t map);
std::pair<std::uint16_t, std::uint16_t> AppearanceGridPoint(std::uint16_t map, std::uint16_t x, std::uint16_t y);

void RegisterRoamingNpcSubCodes(SubCodeRouter& router);

}  // namespace xv
