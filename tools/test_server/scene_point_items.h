// The point items scene ("point-items"): shortly after the world entry the server gives the own
// character the martial-art point item 武曲周天丹(小) (message 36, the third list) and eleven
// arts at level 10 (128), more than the point window shows at once, and three points in the third
// resistance with seven left (50/43, 50/44). The window's cap request
// (0x31 0x10) is answered with a cap for every art (50/23), and the assignments it sends
// (0x31 0x9E: art word, points) are reported, as is a resistance point given back (0x31 0x1D).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::point_items_scene {

inline constexpr std::string_view kName = "point-items";

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The caps for the cap request, the report line of the assignments; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::point_items_scene
