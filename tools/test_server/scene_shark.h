// The shark scene ("shark"): the own pet shark's record (172/14: named, sated, black) shortly
// after the world entry; the woodcutter's talk is granted the shark window's service (147). The
// server notes the training asked (0x9F 0x09), each bomb that hits (0x9F 0x0A) and the
// training's end with its hits (0x9F 0x0B n).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::shark_scene {

inline constexpr std::string_view kName = "shark";
inline constexpr std::uint8_t kSatiety = 50;

ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line of one shark request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::shark_scene
