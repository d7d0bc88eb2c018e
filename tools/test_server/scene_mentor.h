// The mentorship scene ("mentor"): the own character's basic arts are set (118) and a master
// comes onto the map; his invitation (185/17) with his sect features (185/28), his offer (185/12)
// and introduction (185/15) open the offer window. The accept (0x99 0x11) is answered with the
// master's record (185/25). Then an apprentice comes onto the map and asks to become the own
// character's apprentice (185/16); the yes (0x99 0x10) is answered by the apprentice list
// (185/26) and the reply (185/14). The master's requests are reported: the command list (0x99
// 0x0F), the teaching looked up (0x99 0x14), the teaching levels (0x99 0x0C), the introduction
// (0x99 0x0D) and the learning conditions (0x99 0x0E). A newcomer stands left of the own man for
// the master's world click; the apprentice requests (0x99 0x08 … 0x0B) are reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::mentor_scene {

inline constexpr std::string_view kName = "mentor";
inline constexpr std::uint32_t kMasterId = 20094, kApprenticeId = 20095, kNewcomerId = 20096;
inline constexpr int kOfferMs = 400;
// After the accept: the apprentice's request.
inline constexpr int kRequestMs = 600;

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::mentor_scene
