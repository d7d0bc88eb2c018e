// The hot-key scene ("hot-keys"): the sample character carries the hot-key sample items (the
// full-meal item first in the third list); at 100 ms its 精 falls to 40 (message 123). A use of
// an item (0x0B) is answered as used (11) and, 100 ms later, by the recovery tick (138/2); a tool
// taken in hand (0x5F) is only reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::hot_keys_scene {

inline constexpr std::string_view kName = "hot-keys";
inline constexpr std::uint16_t kLoweredJing = 40;
inline constexpr int kTickAfterMs = 100;

std::vector<items_scene::WorldItem> Items();
ServerScene Scene(std::uint32_t ownId);

struct UseAnswer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The answer to a client message: item uses (0x0B) with their whole body and tools in hand (0x5F).
std::optional<UseAnswer> Answer(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::hot_keys_scene
