// The porter scene ("porter"): the sample character carries 120 teas. The porter's hire notice
// (158/37) is reported; the porter window's fee query (153/39) is answered with a fee of 1 per tea
// (185/37); each load the porter carries to the bank (0x22) is taken from the bag (39).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::porter_scene {

inline constexpr std::string_view kName = "porter";
inline constexpr int kTeas = 120;
inline constexpr std::uint32_t kPorterMoney = 1000;

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one porter request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::porter_scene
