// The advanced repair scene ("repair"): the sample character carries a damaged sun-series sword,
// two grade-3 sun crystals, three of the material an NPC's repair asks for, and the money it asks
// (123). A repairer asks to repair his item (189/11), which opens the repair window; the item and
// crystals the owner puts in (160/12, 160/13) are reported, and his agreement (160/17) is
// answered by the repairer's (189/17 result 1), which ends the deal. The woodcutter's talk is
// granted the NPC's repair service (125).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::repair_scene {

inline constexpr std::string_view kName = "repair";
inline constexpr std::uint32_t kRepairerId = 30001;
// Above the NPC repair's fee, and the materials it counts.
inline constexpr std::uint32_t kMoney = 600000;
inline constexpr int kMaterials = 3;

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();
// The woodcutter's talk: the NPC repair service granted; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one repair request (160/12..17); none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::repair_scene
