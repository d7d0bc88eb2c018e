// The duel invitation scene ("duel-invite"): a rival is known and comes onto the map beside the
// own man, the step art (1305) is put in the lantern's movement slot (110), and the step art's
// list comes (185/48) with one remembered place (map 1000) among the ten slots. The memory
// requests (0x99 0x1F, 0x99 0x20) and the duel requests (0x9B 0x14, the party's 0x9B 0x17 and
// their withdrawals 0x9B 0x16, 0x9B 0x19) are reported; each memory request brings the list again,
// with slot 2 remembered.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::duel_invite_scene {

inline constexpr std::string_view kName = "duel-invite";
inline constexpr std::uint32_t kRivalId = 20097;
inline constexpr std::string_view kRivalName = "对手";
// The step art's list comes this long after the scene starts.
inline constexpr int kStepListMs = 300;

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::duel_invite_scene
