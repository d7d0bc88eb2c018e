// The rented stall scene ("rented-stall"): the rented stall's item is given (36) and the money
// the rented stall holds is told (189/53); the withdrawal the player then asks for (0xA0 0x32) is
// logged as it comes.
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::rented_stall_scene {

inline constexpr std::string_view kName = "rented-stall";
inline constexpr std::uint32_t kStallMoney = 2000;

ServerScene Scene();

}  // namespace xv::test_server::rented_stall_scene
