// The rented stall scene ("rented-stall"): the rented stall's item is given (36), the money the
// rented stall holds is told (189/53), its rent term (189/54) and its priced goods (189/41, 52);
// the withdrawal and the setting out the player then asks for (0xA0 0x32, 0x2D) are logged as
// they come.
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::rented_stall_scene {

inline constexpr std::string_view kName = "rented-stall";
inline constexpr std::uint32_t kStallMoney = 2000;
// Two sample teas, at 50 money each.
inline constexpr std::uint16_t kGoodsItem = 10006, kGoodsCount = 2;
inline constexpr std::uint32_t kGoodsPrice = 50;

ServerScene Scene();

}  // namespace xv::test_server::rented_stall_scene
