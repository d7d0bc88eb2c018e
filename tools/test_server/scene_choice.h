// The choice scene: the woodcutter's talk is answered as the weapon-nurturing NPC's, with the
// event message that opens the weapon-category choice list (169/151, kind 5) in place of his
// question; the player's pick then reaches the server as 0x31 0x35 and the row.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::choice_scene {

inline constexpr std::string_view kName = "choice";
inline constexpr std::uint8_t kWeaponCategoryKind = 5;

ServerScene Scene();
// The records that answer a fired event of the map in this scene; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

}  // namespace xv::test_server::choice_scene
