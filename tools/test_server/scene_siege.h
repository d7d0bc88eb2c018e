// The siege scene ("siege"): the server starts a siege battle (209, kind 8) on the battle map
// 990200 of the sample data, whose seven structures stand on the field; the roster (220) holds the
// own fighter, below the type-104 wall, and two siege engines of side 2 (a catapult, kind 50002,
// in slot 0 and a battering engine, kind 50001, in slot 1), which the client puts on their own
// cells; speeds (213) and readiness (223) follow. The player's attack declaration (215) is
// answered with the start of the action (215); the strike on structures (246) is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::siege_scene {

inline constexpr std::string_view kName = "siege";
inline constexpr std::uint8_t kKind = 8;
inline constexpr std::int32_t kBattleMap = 990200;
// Side-2 fighters: 100,000,000 + slot x 100,000 + kind.
inline constexpr std::int32_t kCatapultId = 100050002, kRamId = 100150001;
// The own fighter's cell: the first of the sample field's side-1 start area, below the wall of
// type 104 (row 54, columns 42..44).
inline constexpr std::uint8_t kOwnRow = 55, kOwnColumn = 43;
inline constexpr int kStartMs = 300;
// Later the server hands the computer fighters to the client (235): a bandit (kind 123) joins in
// side-2 slot 2 (233) below the own fighter, the engines get a walking range of 3 (213), the
// seven structures are the engines' own camp's (250), and the client decides for all of side 2:
// the bandit walks to the own fighter (212) and strikes (215), the ram strikes, the catapult
// walks along its row. Then the type-104 wall falls (251).
inline constexpr int kHandoverMs = 12000;
inline constexpr int kWallFallsMs = kHandoverMs + 8000;
inline constexpr std::int32_t kBanditId = 100200123;
inline constexpr std::uint8_t kBanditRow = 58, kBanditColumn = 43;
inline constexpr std::int32_t kFallingWallId = 200350024;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one battle message of the client while the scene plays;
// none for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::siege_scene
