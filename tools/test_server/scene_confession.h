// The confession scene ("confession"): the woodcutter's first two talks are granted the confession
// board's service (kind 19, service 208), his later ones open the migration list (169/151 kind 18); the board's requests are answered as the game server would:
// the confession list (0x31 0xAA 1) with two confessions, the second answered, and the cheer list
// (0x31 0xAA 3) with both confessors (189/63 parts 1 and 2); a cheer (0x31 0xAA 5) is noted. The
// character carries the cheer token and money for the fee.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::confession_scene {

inline constexpr std::string_view kName = "confession";
// The first confession's confessor, the confession a cheer names.
inline constexpr std::int32_t kConfessorId = 20041;

inline constexpr std::uint32_t kMoney = 20000;
inline constexpr int kBoardTalks = 2;

// The own money raised for the cheer's fee.
ServerScene Scene();
// The day's cheer token in the bag.
std::vector<items_scene::WorldItem> Items();
// The records that answer a fired event of the map in this scene; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one board or storage-box request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::confession_scene
