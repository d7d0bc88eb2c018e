// The self-made arts scene ("self-made-arts"): shortly after the world entry the server sends
// the rows of message 182 a client meets before building an art: the catalogue's first page of
// two arts and a single record, the war flags and the two value slots, an ordinary art's
// result, another player's effect demonstration, a failed effect change, a refused creation,
// the end of the art flag and the sea-building answer.
#pragma once

#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::self_made_arts_scene {

inline constexpr std::string_view kName = "self-made-arts";
inline constexpr int kFirstMs = 100;
inline constexpr std::uint32_t kDemonstratorId = 20001;

ServerScene Scene();

}  // namespace xv::test_server::self_made_arts_scene
