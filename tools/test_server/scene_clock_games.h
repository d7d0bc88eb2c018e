// The clock-games scene ("clock-games"): the woodcutter's talks are granted in turn the kind 18
// effects with the parameters 60 (the catching game of game 60, whose count reaches the server
// as 0x98 163) and 28 (the blade duel). "clock-toad": every talk is granted the fire toad (15).
// "clock-catch": the talks are granted in turn the catching game's variants 47 (with the weather,
// ended by the first miss, its count reported), 48 and 52.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::clock_games_scene {

inline constexpr std::string_view kName = "clock-games";
inline constexpr std::string_view kToadName = "clock-toad";
inline constexpr std::string_view kCatchName = "clock-catch";

ServerScene Scene();
ServerScene ToadScene();
ServerScene CatchScene();
// The grant answering the woodcutter's talk; none for other events. `talks` counts the
// woodcutter's earlier talks in the clock-games scene; -1 grants the fire toad.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks);
// The clock-catch scene's grant of the catching game `game` (47, 48, 52 for the talks 0, 1, 2,
// then round again) answering the woodcutter's talk; none for other events.
std::vector<Bytes> CatchTalkAnswer(std::uint16_t map, std::uint16_t event, int talks, int& game);

}  // namespace xv::test_server::clock_games_scene
