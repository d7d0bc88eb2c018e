// The wish-lanterns scene ("wish-lanterns"): the own character goes to the lantern gate (map
// 2808, a picture scene) and the lanterns are hung (188/77) with two players' wishes (188/75:
// lantern 10 of a player not on line, lantern 30 of another). The own character's request to
// wish at a lantern (0x9E 0x3F) is granted (188/76 with the lantern), and his written wish
// (0x9E 0x3E) is hung on that lantern (188/74).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::wish_lanterns_scene {

inline constexpr std::string_view kName = "wish-lanterns";
inline constexpr std::uint32_t kFarWisher = 20001, kOtherWisher = 20002;
// Where the own character stands on the gate: the view's origin is then (600, 320).
inline constexpr std::uint16_t kOwnX = 1000, kOwnY = 620;
inline constexpr int kMovedMs = 100, kHungMs = 250;

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the reply to a wish request or a written wish; none for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::wish_lanterns_scene
