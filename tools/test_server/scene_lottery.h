// The lottery scene ("lottery"): the own money raised (123) and the current period announced
// (151/37 detail 1); the woodcutter's talk is granted the ticket window's effect. The server
// answers an own pick (0xA2 0x15) with 151/31, computer picks (0x16) with 151/32 and a full
// package (0x17) with 151/33, after which the period is drawn (151/37 detail 4); the draw's
// purchase query (0x1B) is answered with the bought own pick (151/38, kind 1).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::lottery_scene {

inline constexpr std::string_view kName = "lottery";
inline constexpr std::uint32_t kMoney = 5000000;
inline constexpr std::uint16_t kPeriod = 5;
inline constexpr int kDrawAfterMs = 200;

ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one lottery request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::lottery_scene
