// The card album scene ("card-album"): the own character carries the sample album and its three
// cards. Placing a card into its set (0x0C 5 with the set and the slot) is answered with the card
// flag of that slot (169/151, 53); a claim (0x0C 4) is only reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"
#include "test_server/scene_game_room.h"

namespace xv::test_server::card_album_scene {

inline constexpr std::string_view kName = "card-album";

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();
// The album's requests; none for other messages.
std::optional<game_room_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::card_album_scene
