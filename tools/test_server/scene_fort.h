// The fort scene ("fort"): the own character goes into the sea zone 9857 (8, then 49), where his
// ship is put to sea (186/30) in good repair (53), stocked and sailing, and the sea zone's
// facilities arrive (194/1): a blockhouse, a water gate, a gun battery and a mine. The battery
// fires at the ship (188/82) and hits (83), the gate loses strength (84) down to 0; the player's
// own cannon shot is answered (51) and its impact report (156/32) checked and answered with a
// landing and a hit on the battery; a click on the blockhouse (158/67) is refused (188/87).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::fort_scene {

inline constexpr std::string_view kName = "fort";
inline constexpr std::uint8_t kShipKind = 3;
// The facilities (map points) and their numbers in the 194 message.
inline constexpr std::uint16_t kBlockhouseX = 1000, kBlockhouseY = 820;
inline constexpr std::uint16_t kGateX = 1350, kGateY = 1000;
inline constexpr std::uint16_t kBatteryX = 1450, kBatteryY = 780;
inline constexpr std::uint16_t kMineX = 900, kMineY = 700;
inline constexpr std::uint16_t kBlockhouse = 1, kGate = 2, kBattery = 3, kMine = 4;
// The battery's target: the ship's place, and the gate's strength steps.
inline constexpr std::uint16_t kTargetX = 1200, kTargetY = 900;
inline constexpr int kBatteryFiresMs = 500, kHitMs = 1100, kGateHitMs = 1150, kGateFallsMs = 1500;
inline constexpr std::int32_t kGateStrength = 6500;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one client message while the scene plays; none for other
// messages. The impact report's check byte is the sea zone's, where the scene plays.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::fort_scene
