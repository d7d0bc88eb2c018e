// The cart scene ("cart"): the woodcutter's first talk is granted the timetable board of station
// 10, the next ones the ticket office of station 1. A ticket purchase (0x99 0x05) is answered as
// bought (185/11 result 1), and run 1 of line 1 then stands at station 1 beside the own
// character (185/1). Boarding it (0x99 0x01) seats the own character (185/4); the cart leaves
// (185/3) and later arrives at station 10 (185/2); the leave request there (0x99 0x02) lets the
// own character off (185/5). The sample character holds a ticket of line 1.
// The ferry scene ("ferry"): run 1 of line 6 stands at port 14 below the own character (185/1);
// boarding it (0x99 0x01) seats the own character (185/4), the ferry leaves (185/3) and lands
// its passenger at port 15 (185/2 with the own character getting off). The sample character
// holds a ticket of line 6.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::cart_scene {

inline constexpr std::string_view kName = "cart";
inline constexpr std::string_view kFerryName = "ferry";

ServerScene Scene();
ServerScene FerryScene();
// The sample character's items in the two scenes: the line's ticket.
std::vector<items_scene::WorldItem> Items();
std::vector<items_scene::WorldItem> FerryItems();
// The records that answer the woodcutter's talk; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one request of either scene (`ownId`: the sample
// character's); none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body, std::uint32_t ownId);

}  // namespace xv::test_server::cart_scene
