// The mail scene ("mail"): soon after the world entry the server tells of new mail (63); the
// mail button's fetch (0x38) is answered with a mailbox of three (62), the request for one mail
// (0x3A) with its text (70), and a deletion (0x42) is noted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::mail_scene {

inline constexpr std::string_view kName = "mail";

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one mail request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::mail_scene
