// The game master's scene ("gm"): the account "gmaster" plays character 100 with the GM switch. A GM
// command (0x73) is authorised by the server's own account table: from the GM account it is
// reported with its fields, command 15 (a player's attributes) is answered by the player's record
// (172/1) and command 3 (a jump to a player) by a map change onto the training ground 2000, where
// the drill master's click opens the battle talk menu; from any other account it is refused and
// reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::gm_scene {

inline constexpr std::string_view kName = "gm";
// The login screen takes accounts of four bytes or more.
inline constexpr std::string_view kAccount = "gmaster";
inline constexpr std::uint32_t kGmId = 100;

struct GmAnswer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The answer to a client message; none when it is no GM command.
std::optional<GmAnswer> Answer(std::uint8_t code, std::string_view body, bool gameMaster);

}  // namespace xv::test_server::gm_scene
