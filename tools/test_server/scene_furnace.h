// The furnace scene ("furnace"): shortly after the world entry the server gives the own
// character the furnace item, four herbs and two ores (message 36, the third list) and makes him
// a tool alchemist of level 30 (189/34). Each synthesis start (160/29) is answered at once with
// the step's timer (189/35) and, a moment later, its result (189/36), standing in for the step's
// time: the first step makes a first-level treasure, the second fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::furnace_scene {

inline constexpr std::string_view kName = "furnace";
inline constexpr int kGivenMs = 100;

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to a synthesis start; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::furnace_scene
