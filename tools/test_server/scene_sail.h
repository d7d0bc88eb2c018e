// The sailing scene ("sail"): the own character's ship is put to sea at his place (186/30), its
// ammunition stocked (186/76) and the sailing started (186/25); the player then sets the sails,
// steers, weighs anchor, loads, aims and fires, and lands, and the server answers each ship
// request (156) as the game server would: the default duties with the duty assignment (20), the
// steering with the ship's motion (27) and its stop, the load with the reload (50), the shot with
// its firing and landing (51, 52), the landing with the own character leaving the ship (26), the
// going to sea from a shore point (54) with the ship put to sea again (30).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::sail_scene {

inline constexpr std::string_view kName = "sail";
inline constexpr std::uint8_t kShipMessage = 186, kShipRequest = 156;
inline constexpr std::uint8_t kShipKind = 1;
inline constexpr std::uint16_t kStopX = 1190, kStopY = 900;  // where the steered ship stops
inline constexpr int kStopAfterMs = 400;
inline constexpr std::uint8_t kReloadSeconds = 1;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one client message while the scene plays; none for other
// messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::sail_scene
