// The strongbox scene ("strongbox"): the woodcutter keeps the strongbox. His talk tells the
// sample character's money as 3,500,000 (185/35) and offers the application (185/34); the
// application with a code (153/36) is answered with the strongbox's list of three teas and two
// price items (185/36); a withdrawal (153/38) with the items given (185/38). The codes are never
// reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::strongbox_scene {

inline constexpr std::string_view kName = "strongbox";
inline constexpr std::uint32_t kStrongboxMoney = 3500000;

ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one strongbox request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::strongbox_scene
