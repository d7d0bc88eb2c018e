// The shipyard scenes. "dock": the own character is made captain of a new hull and enters its
// dock (186/1, 186/4, 186/6) with a player standing near him; the captain hires that player to
// build a part, and the server answers every dock request as the game server would: the hired
// builder starts and finishes the part (7, 9), the install and the discard are confirmed
// (11, 10) and the leave closes the dock (13). "depart": the own ship of kind 3, with twelve
// crew positions, is put to sea (186/30) and its departure supply opened (186/33); the server
// answers the supply (21), the invitation of a clicked player (13: he accepts and comes aboard,
// 16 and 18), the duties (15) and the departure (18) with the sailing's start (25).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::dock_scene {

inline constexpr std::string_view kDockName = "dock", kDepartName = "depart";
inline constexpr std::uint32_t kHelperId = 20011;
inline constexpr std::string_view kHelperName = "Hank";
inline constexpr std::uint16_t kHelperX = 1300, kHelperY = 900;
inline constexpr std::uint8_t kShipNumber = 1, kDockType = 2, kDepartKind = 3;
inline constexpr std::uint8_t kBuiltDurability = 33;
inline constexpr int kBuildMs = 300;

// The helper stands at (helperX, helperY) of the start map: near the own character, whom the
// dock's hire finds only there.
ServerScene DockScene(std::uint32_t ownId, std::uint16_t helperX = kHelperX, std::uint16_t helperY = kHelperY);
ServerScene DepartScene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one ship request (156) while a scene plays.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::dock_scene
