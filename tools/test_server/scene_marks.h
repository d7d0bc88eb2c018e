// The marks scenes. "marks": another player comes onto the sample map beside the own character
// (2) and the server gives him a mark byte (50/110), a title (150) and a life-skill title number
// (167). "found": the person search finds him on the sample map (190/17).
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::marks_scene {

inline constexpr std::string_view kName = "marks";
inline constexpr std::string_view kFoundName = "found";
inline constexpr std::uint32_t kMarkedId = 20011;
inline constexpr std::uint8_t kMark = 5, kSkillTitle = 23;
inline constexpr std::uint16_t kTitle = 7;
inline constexpr std::uint16_t kFoundX = 1500, kFoundY = 1000;

ServerScene Scene();
ServerScene FoundScene();

}  // namespace xv::test_server::marks_scene
