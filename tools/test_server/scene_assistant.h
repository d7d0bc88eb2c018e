// The assistant scene ("assistant"): the sample character carries the sample hit-point medicine
// in the third list; 100 ms into the scene his hit points fall to kLoweredHitPoints (123). With
// the fight scene's battle under way the client's assistant uses the medicine by itself: the
// use (0x0B) is answered as used (11) and reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"
#include "test_server/scene_hot_keys.h"

namespace xv::test_server::assistant_scene {

inline constexpr std::string_view kName = "assistant";
inline constexpr std::uint32_t kLoweredHitPoints = 100;

std::vector<items_scene::WorldItem> Items();
ServerScene Scene(std::uint32_t ownId);

using UseAnswer = hot_keys_scene::UseAnswer;
// The answer to a use of the sample medicine (0x0B); nothing for other messages.
std::optional<UseAnswer> Answer(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::assistant_scene
