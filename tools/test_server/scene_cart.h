// The cart scene ("cart"): the woodcutter's first talk is granted the timetable board of station
// 10, the next ones the ticket office of station 1. A ticket purchase (0x99 0x05) is answered as
// bought (185/11 result 1); then run 1 of line 1 stands at station 1 beside the own character
// (185/1) and soon leaves along its piece (185/3).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::cart_scene {

inline constexpr std::string_view kName = "cart";

ServerScene Scene();
// The records that answer the woodcutter's talk; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one request of the scene; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::cart_scene
