// The options and top-up scene: the own character enters with every top-up switch on (2 Alipay,
// 4 WeChat, 8 the top-up window, 16 the bank-transfer links, 32 the card service's links) and a
// point balance query is answered by nothing; the client's option pairs (0x24), its password
// change (20) and its top-up requests reach the report. The login server (the client's
// "-lsname") chooses the top-up ways: a number of 301..400 the top-up window, any other the
// choice of card, Alipay and WeChat.
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server {

namespace options_topup_scene {
inline constexpr std::string_view kName = "options-topup";
inline constexpr std::uint16_t kTopUpFlags = 2 | 4 | 8 | 16 | 32;
}  // namespace options_topup_scene

ServerScene OptionsTopUpScene();

}  // namespace xv::test_server
