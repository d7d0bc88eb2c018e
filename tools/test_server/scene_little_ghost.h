// The little-ghost scene ("little-ghost"): the sample character learns basic poison at level 20
// (118) and carries the ghost item, two of its first food and a disguise item. The ghost's naming
// (0x97 40) is answered with its name and values (183/51, 183/50 growth, hit points, hunger and
// experience); a feeding (0x97 43) with the hunger filled; the disguise request (0x98 0x96) is
// reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"
#include "test_server/scene_pets.h"

namespace xv::test_server::little_ghost_scene {

inline constexpr std::string_view kName = "little-ghost";
inline constexpr std::uint8_t kNamedHunger = 12, kFedHunger = 24;

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();
// The report line and the replies to a ghost or disguise request; none for other messages.
std::optional<pets_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::little_ghost_scene
