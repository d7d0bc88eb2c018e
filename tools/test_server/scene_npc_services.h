// The NPC-services scene: the woodcutter's talk is granted the sample map's service effects in
// place of his question, a kind 19 service that refuses with its notice, the shop's kind 10
// effect (its request 0x09 answered as the shop scene answers it) and, once the shop is closed, a
// kind 18 effect that starts the jigsaw (its start reaches the server as 0x24 05 02).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::npc_services_scene {

inline constexpr std::string_view kName = "npc_services";

ServerScene Scene();
// The records that answer a fired event of the map in this scene; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

}  // namespace xv::test_server::npc_services_scene
