// The own-notices scene: another player comes onto the map beside the own character; the server
// pays a job reward (72), gives an item (75), takes a failed post letter (107), reports an art's
// progress (112), marks the other player for a fight (126), tells the pairing values (179/11),
// lights a firework over the own character (177/1), starts the other player's travel-device show
// (185/33) and a martial-art burst on him (188/65).
#pragma once

#include <cstdint>

#include "test_server/play_scenes.h"

namespace xv::test_server {

namespace own_notices_scene {
inline constexpr const char* kName = "own-notices";
inline constexpr std::uint32_t kOtherId = 20011;
inline constexpr std::uint16_t kOtherX = 1290, kOtherY = 900;
inline constexpr std::uint32_t kMoney = 5000, kExperience = 300, kFame = 20;
inline constexpr std::uint16_t kTakenLetter = 47162;
inline constexpr std::uint8_t kCooperation = 5, kRapport = 6;
// The show starts at this step time; its rise is over 2000 ms later.
inline constexpr int kShowMs = 700;
}  // namespace own_notices_scene

ServerScene OwnNoticesScene(std::uint32_t ownId);

}  // namespace xv::test_server
