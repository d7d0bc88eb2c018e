// The companions scene ("companions"): the own character is moved north-west on the tile map
// (8, 49), east of the sample map's first roaming monster; his horse record (172/9), a kept pet
// chosen (183/22, then 183/14) and a mercenary following him (183/9) arrive. A monster's attack
// (0x82) is answered by its chase (161 kind 1), its giving up (0x83) by its rest (161 kind 3);
// the mount request (0x9F 2) is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::companions_scene {

inline constexpr std::string_view kName = "companions";
inline constexpr std::uint16_t kOwnX = 1300, kOwnY = 400;
inline constexpr int kMoveMs = 100, kHorseMs = 400, kPetMs = 450, kMercenaryMs = 500;
inline constexpr std::uint8_t kHorseKindByte = 2;  // kind 1, 流云马
inline constexpr std::uint16_t kPetKind = 52001;
inline constexpr std::uint16_t kMercenaryKind = 43001;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the reply to a monster's attack or giving up and to a mount request; none
// for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::companions_scene

// The stable scene ("stable"): the companions scene, and later the stable's list of two horses
// (172/8). The companions' answers serve it, and the horse requests (0x9F 5, 0x9F 6) and the
// mercenary list request (0x97 0x1A) are reported.
namespace xv::test_server::stable_scene {

inline constexpr std::string_view kName = "stable";
inline constexpr int kStableMs = 18000;
inline constexpr std::uint8_t kFirstHorse = 3, kSecondHorse = 8;

ServerScene Scene(std::uint32_t ownId);

}  // namespace xv::test_server::stable_scene
