// The clock-games scene ("clock-games"): the woodcutter's talks are granted in turn the kind 18
// effects with the parameters 60 (the catching game of game 60, whose count reaches the server
// as 0x98 163) and 28 (the blade duel). "clock-toad": every talk is granted the fire toad (15).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::clock_games_scene {

inline constexpr std::string_view kName = "clock-games";
inline constexpr std::string_view kToadName = "clock-toad";

ServerScene Scene();
ServerScene ToadScene();
// The grant answering the woodcutter's talk; none for other events. `talks` counts the
// woodcutter's earlier talks in the clock-games scene; -1 grants the fire toad.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks);

}  // namespace xv::test_server::clock_games_scene
