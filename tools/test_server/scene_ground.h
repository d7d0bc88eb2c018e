// The ground scene ("ground"): the area's ground items (61: a book and a cloth beside the own
// character), another player's dropped sword (13) and his remains (66). The own character's
// pick-up requests (0x0F) are answered: the first refused (168), later ones granted (16); a
// request for remains (value 1) is granted by taking them off the ground (53). The own drop
// (0x0D) is confirmed (13). The own character carries one medicine to drop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::ground_scene {

inline constexpr std::string_view kName = "ground";
inline constexpr std::uint32_t kOtherPlayer = 20001;
inline constexpr int kLaidMs = 100, kDroppedMs = 150, kRemainsMs = 200;
// Map points, beside the start point (1200, 900).
inline constexpr std::uint16_t kBookX = 1140, kBookY = 880, kClothX = 1260, kClothY = 880;
inline constexpr std::uint16_t kSwordX = 1260, kSwordY = 960, kRemainsX = 1140, kRemainsY = 960;

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the reply to a pick-up or drop request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::ground_scene
