// The campfires scene ("campfires"): three campfires beside the own character's start point
// (184/20: a big one grilling fish, a medium one, an unlit one), then the medium one burns big
// (184/23) and a fourth, listed apart, is put out (184/25). Played at night, the lit fires glow.
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::campfires_scene {

inline constexpr std::string_view kName = "campfires";
inline constexpr std::uint32_t kFishFire = 30001, kMediumFire = 30002, kUnlitFire = 30003, kGoneFire = 30004;
// Map points around the start point (1200, 900).
inline constexpr std::uint16_t kFishX = 1050, kFishY = 850, kMediumX = 1350, kMediumY = 860, kUnlitX = 1200,
                               kUnlitY = 1050, kGoneX = 1250, kGoneY = 760;
inline constexpr int kListedMs = 100, kChangedMs = 200, kRemovedMs = 250;

ServerScene Scene();

}  // namespace xv::test_server::campfires_scene
