// The offline study scene ("offline_study"): shortly after the world entry the server gives the
// own character the offline study item (message 36, the third list), the sword art 1206 at level
// 10 (128), the basic sword skill at 80 (118) and combat experience (123), so that the item opens
// the offline study window and the art passes its checks. The study request ("1" + 168 + art id)
// is reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::offline_study_scene {

inline constexpr std::string_view kName = "offline_study";
inline constexpr std::uint16_t kStudiedArt = 1206;

ServerScene Scene();

// The report line of a study request; none for other messages.
std::optional<std::string> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::offline_study_scene
