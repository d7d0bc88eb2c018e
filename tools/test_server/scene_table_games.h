// The small table games' scenes, one a game: the woodcutter's talk is granted the sample map's
// kind 18 effect of the scene's game ("odd_even" 21, "clay_dolls" 23, "inner_force" 29,
// "sword_run" 30, "river" 31), and the game's leave requests (0x98 0xBE, 0x98 0x16) are reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::table_games_scene {

// The scene names by game, in the order of the sample's effects.
inline constexpr std::string_view kNames[] = {"odd_even", "clay_dolls", "inner_force", "sword_run", "river"};

std::vector<ServerScene> Scenes();
// The effect granted to the woodcutter's talk in the scene of that name; none for other events.
std::vector<Bytes> TalkAnswer(std::string_view scene, std::uint16_t map, std::uint16_t event);
// The town's game keeper: each talk grants the next game's effect, from odd or even round to
// the river crossing and back.
std::vector<Bytes> TownTalkAnswer(std::uint16_t map, std::uint16_t event);
// The note of a leave request (0x98 0xBE or 0x16); none for other messages.
std::optional<std::string> LeaveNote(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::table_games_scene
