// The daily gift scene: shortly after the world entry the server sends the own daily login
// state (message 93, sub-codes 4 and 1): gift day 2 not yet taken, holding for today. The gift
// window opens by itself; its claim is the raw request 0xC1 4 2.
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server {

namespace day_login_scene {
inline constexpr std::string_view kName = "day-login";
inline constexpr std::uint8_t kGiftDay = 2;
inline constexpr int kStateMs = 100;
}  // namespace day_login_scene

ServerScene DayLoginScene();

}  // namespace xv::test_server
