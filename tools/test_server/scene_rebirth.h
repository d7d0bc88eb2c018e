// The rebirth scene ("rebirth"): the woodcutter's talk opens the rebirth window in mode 2 (176/4)
// with seven attribute values; the confirmed values (141) are answered with the success result
// (176/2, result 3), which closes the window.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::rebirth_scene {

inline constexpr std::string_view kName = "rebirth";
inline constexpr std::array<std::uint8_t, 7> kOpeningValues = {20, 25, 26, 15, 30, 18, 22};

ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the result for the confirmed values; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::rebirth_scene
