// The weather scene ("weather"): 100 ms after the world entry the server announces rain of the
// middle strength on the own map (188/64: code 2, strength 2); the sample character wears the
// light-body item in equipment slot 9, so Alt+J leaps (0x9F 7 reaches the report).
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::weather_scene {

inline constexpr std::string_view kName = "weather";
inline constexpr std::size_t kLeapGearSlot = 8;
inline constexpr std::uint16_t kLeapGear = 26099;
inline constexpr int kRainAfterMs = 100;

ServerScene Scene();

}  // namespace xv::test_server::weather_scene
