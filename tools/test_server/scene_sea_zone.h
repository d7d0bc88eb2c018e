// The sea-zone layout scene ("seazone"): the own character goes into the sea zone 9857 (its ship at
// sea there, which the facility lists need); the headquarters' facility list (194/1, none placed) and
// stock (194/2: two of each) arrive and the server opens the layout editor (194/3 with 1), as it
// does after the headquarters NPC's first row. The layout the player confirms (0xA6 1) is
// reported with its objects and stock and answered with success (194/3 with 4) and the new list,
// a water gate at the first gate point among them (194/1); an edit ended unchanged (0xA6 3) is
// reported too. The headquarters menu's layout row (0xA6 2) is answered as the scene opens, its
// feeding row (0xA6 4) with the holy beast at level 1 and half its feed (194/4); a feeding
// (0xA6 5) and a feeding reward set (0xA6 7) are reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::sea_zone_scene {

inline constexpr std::string_view kName = "seazone";
inline constexpr int kOpenMs = 300;
inline constexpr std::uint16_t kStockEach = 2;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one headquarters request (0xA6); none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::sea_zone_scene
