// The mover-game scenes: the woodcutter's talk starts one of the mover mini-games.
// "mover-games": the first talk is answered with the event message's event kind 3 (169/100) and
// the event game with the values 0x1234, 5, 2 (169/180; 5 + 2 = 3 mod 4 starts game 64, the
// birds, whose result reaches the server as 0x31 0x7C); later talks are granted the kind 18
// effect with the parameter 26 (the paper cutting of game 26).
// "mover-dodge", "mover-jump", "mover-eagle", "mover-paper": every talk is granted the effect
// that starts game 3, 4, 8 or 26.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::mover_games_scene {

inline constexpr std::string_view kName = "mover-games";
inline constexpr std::string_view kDodgeName = "mover-dodge";
inline constexpr std::string_view kJumpName = "mover-jump";
inline constexpr std::string_view kEagleName = "mover-eagle";
inline constexpr std::string_view kPaperName = "mover-paper";
inline constexpr std::uint16_t kEventValues[3] = {0x1234, 5, 2};

ServerScene Scene(std::string_view name);
// Every mover scene.
std::vector<ServerScene> Scenes();
// The records that answer a fired event of the map in the named scene, and what the server
// reports; none for other events and scenes. `talks` counts the woodcutter's earlier talks.
struct TalkReply {
  std::vector<Bytes> records;
  std::string report;
};
TalkReply TalkAnswer(std::string_view scene, std::uint16_t map, std::uint16_t event, int talks);

// The town's juggler: each talk is granted the next of the paper cutting, the dodging, the
// jumping and the eagle flight, in turn (answered as to the woodcutter's event).
std::vector<Bytes> TownTalkAnswer(std::uint16_t map, std::uint16_t event);

}  // namespace xv::test_server::mover_games_scene
