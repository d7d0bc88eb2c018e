// The formation scene ("formation"): the own character enters the world with the group
// formation art 4127 set in its formation slot; the server starts a battle of kind 8 on the
// sample battle map 990200 with the own fighter alone (209, 220, 213, 223). The formation
// command the player chooses sends 236 (the formation, then the byte 1); the server answers
// that the group formation stands (226 at position 9), and a cooperation art is announced (229).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::formation_scene {

inline constexpr std::string_view kName = "formation";
inline constexpr std::uint16_t kFormationArt = 4127;
inline constexpr int kStartMs = 300;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to the client's 236 while the scene plays; none for other
// messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::formation_scene
