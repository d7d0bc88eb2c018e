// The sect scene ("sect"): soon after the world entry the server makes the own character one who
// may found a sect (online time 51, attributes 123, basic arts 118, a self-made art 128, ten
// apprentices 185/26, the apprentices' support 191/36). The founding request (161/31) is answered by the support poll
// with ten votes (191/39), the sect's name (161/1) by the founding (191/1), the rules request
// (161/8) by the rules (191/6), the storage request (161/19) by the storage list (191/17) and a
// deposit (161/17) by its receipt (191/15). The status request (161/9) is answered by the sect's
// status (191/7) and the notes request (161/24) by two notes (191/27); the duties (161/7), skill
// points (161/20) and notes (161/25) are reported with their sizes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::sect_scene {

inline constexpr std::string_view kName = "sect";
inline constexpr std::uint16_t kSectId = 120;
inline constexpr std::uint16_t kVotes = 10;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one sect request (161); none for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::sect_scene
