// The thrown-items scene ("thrown-items"): the woodcutter's talk is answered with the event
// message's throw (169/211): twenty items burst out of a point above the own character and
// scatter on a ring around it. The own character's pick-up requests (0x0F) of the landed items
// are granted (16).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::thrown_items_scene {

inline constexpr std::string_view kName = "thrown-items";
inline constexpr int kThrownItems = 20;
// The source point above the start point (1200, 900), and the first item's landing point, left
// of the own man.
inline constexpr std::uint16_t kSourceX = 1200, kSourceY = 820;
inline constexpr std::uint16_t kFirstLandingX = 1100, kFirstLandingY = 900;

ServerScene Scene();
// The throw answering the woodcutter's talk; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);
// The throw's event body (169 with the sub-code 211) from the source point above the start point
// or from another, and the throw as a scene (fuzz seeds).
Bytes ThrowEventBody(std::uint16_t sourceX = kSourceX, std::uint16_t sourceY = kSourceY);
ServerScene AnswerScene();
// The first item's landing point and the rest on a ring around the source, all as far from the
// source given as from the start point's.
std::vector<std::pair<std::uint16_t, std::uint16_t>> LandingPoints(std::uint16_t sourceX = kSourceX,
                                                                   std::uint16_t sourceY = kSourceY);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::thrown_items_scene
