// The jigsaw scene: the server gives the own character the jigsaw item (message 36, one entry
// of the third list) shortly after the world entry; using it from the bag starts the jigsaw.
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server {

namespace jigsaw_scene {
inline constexpr std::string_view kName = "jigsaw";
inline constexpr std::uint16_t kJigsawItem = 58464;
inline constexpr int kGivenMs = 100;
}  // namespace jigsaw_scene

ServerScene JigsawScene();

}  // namespace xv::test_server
