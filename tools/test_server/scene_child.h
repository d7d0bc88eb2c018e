// The child scene ("child"): a married sample character. The own pregnancy is marked (191/95),
// the birth announced (191/61) and the child's name asked (191/85); the typed name (0xA4 23) is
// answered with the name (191/65) and the own child's profile (191/68), which puts the child
// beside the own man. Another player's child appears near him (191/82) and later sets off on an
// errand (191/76, activity 5).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::child_scene {

inline constexpr std::string_view kName = "child";
inline constexpr std::int32_t kSpouseId = 4242;
inline constexpr std::int32_t kOtherParentId = 5151;
inline constexpr std::int32_t kChildIdOffset = 30000000;
inline constexpr std::uint16_t kOtherChildX = 1100, kOtherChildY = 840;
inline constexpr int kPregnancyMs = 200, kBirthMs = 4000, kNameMs = 4400, kOtherChildMs = 5000, kErrandMs = 12000;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The typed name of the child (0xA4 23): its name and the own child's profile; none for other
// messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::child_scene
