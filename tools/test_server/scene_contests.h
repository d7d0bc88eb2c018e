// The contest scenes.
// "tournament": the NPC tournament's answers that come by themselves (169/12 the sign-up, 169/13
// a deletion, 169/23 a role taken, 169/24 the line-up afresh, 169/5 and 169/6 without a
// tournament); the woodcutter's talk is granted the NPC tournament window's service (88), and the
// window's queries (0x9B 0x0D) are answered: kind 5 (own team's members) with 169/18, kind 6 (the
// team of a named player) with 169/19, then the encounter battle with NPC 12021 (50/22) and the
// line-up of one player (169/21), which opens the hero-role choice in the individual mode.
// "duel" (the timed steps in play_scenes.cpp) is answered here: the acceptance of its challenge
// (49) brings the challenger's invitation to a single duel (169/33); the own duel challenge
// (0x9B 0x14) is answered with the outcome "开战" (169/34, outcome 6); the answer to the
// invitation (0x9B 0x15) is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server {

struct ContestAnswer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};

namespace tournament_scene {
inline constexpr std::string_view kName = "tournament";
inline constexpr const char* kOwnTeamMembers[] = {"张三", "李四", "王五"};
inline constexpr std::uint32_t kLineUpPlayer = 20031;
ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);
std::optional<ContestAnswer> AnswerRequest(std::uint8_t code, std::string_view body);
}  // namespace tournament_scene

namespace duel_scene {
inline constexpr std::string_view kName = "duel";
inline constexpr std::uint16_t kChallengerX = 1100, kChallengerY = 900;
std::optional<ContestAnswer> AnswerRequest(std::uint8_t code, std::string_view body);
}  // namespace duel_scene

}  // namespace xv::test_server
