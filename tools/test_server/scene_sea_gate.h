// The water-gate scene ("seagate"): the own character goes into the sea zone 9857 (8, then 49)
// below the first water gate, his ship is put to sea (186/30) and sails (25), the zone's one
// facility arrives (194/1: the gate at its fixed point) and his ship is told it attacks (188/86,
// camp 2), so the gate's band is closed to it. The server answers the default duties (20), the
// sails and each steering (156/16) with the ship's motion toward the point steered to (27); the
// first steering also brings the gate's fall (188/84, strength 0) a few seconds later.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::sea_gate_scene {

inline constexpr std::string_view kName = "seagate";
inline constexpr std::uint8_t kShipKind = 3;
// The ship's start: block cell (2, 8) of the first gate's mask block, below its band.
inline constexpr std::uint16_t kStartX = 5160, kStartY = 5640;
inline constexpr std::uint16_t kGateX = 5344, kGateY = 5584;
// After the first steering: the gate falls.
inline constexpr int kGateFallsAfterMs = 3000;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one ship request while the scene plays; none for other
// messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::sea_gate_scene
