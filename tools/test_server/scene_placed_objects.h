// The placed objects scene ("placed-objects"): around the own character's start point (1200,
// 900) the map's wish tree (184/162), two sand castles (184/90), four work areas (189/2: the own
// field and trees, another's ore and fishing water) and a campfire grilling fish (184/20); the
// own 精 is raised (123) so that work may start. The castle of the first builder then grows
// (184/91). Answers: the own field's work start (0xA0 4, action 1) with a work result (189/6)
// of two sample goods, the own trees' worker question (0xA0 7) is reported, joining the
// campfire's barbecue (0x98 18) opens its window with two foods on the grill (184/26), and its
// closing (0x98 19) is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::placed_objects_scene {

inline constexpr std::string_view kName = "placed-objects";
inline constexpr std::uint32_t kOtherBuilder = 20001, kSecondBuilder = 20002, kCampfire = 30011;
inline constexpr std::uint16_t kOwnField = 41, kOwnTrees = 42, kOtherOre = 43, kWater = 44;
// Map points (the view's origin is (800, 600) while the own man stands at the start point).
inline constexpr std::uint16_t kTreeX = 920, kTreeY = 910;
inline constexpr std::uint16_t kFieldX = 1150, kFieldY = 1020, kTreesX = 1480, kTreesY = 1040;
inline constexpr std::uint16_t kOreX = 1450, kOreY = 700, kWaterX = 1300, kWaterY = 760;
inline constexpr std::uint16_t kCastleX = 1020, kCastleY = 1060, kSecondCastleX = 1560, kSecondCastleY = 900;
inline constexpr std::uint16_t kFireX = 1250, kFireY = 930;
inline constexpr int kPlacedMs = 100, kGrownMs = 200;
inline constexpr std::uint8_t kGrownTo = 60;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one request of the scene; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::placed_objects_scene
