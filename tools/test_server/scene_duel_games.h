// The duel-games scene: the woodcutter's first talk is answered with the event message's event
// kind 3 (169/100) and the event game with the values 0x1234, 5, 0 (169/180; 5 + 0 = 1 mod 4
// starts game 62, the drinking contest, whose result reaches the server as 0x31 0x7C); the second
// talk is granted the kind 18 effect with the parameter 20 (the falling-ball duel), later ones
// the one with 32 (spot the difference), then those with 46 (the acupoint lights), 16 (the healing
// game) and 10 (the needle tattoo), and round again from the ball. "duel-spot": every talk is
// granted spot the difference. "duel-puzzles": the talks are granted in turn the acupoint lights,
// the healing game and the needle tattoo.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::duel_games_scene {

inline constexpr std::string_view kName = "duel-games";
inline constexpr std::string_view kSpotName = "duel-spot";
inline constexpr std::string_view kPuzzlesName = "duel-puzzles";
// The talk numbers of the duel-games scene that grant spot the difference and the acupoint lights.
inline constexpr int kSpotTalk = 2, kAcupointTalk = 3;
inline constexpr std::uint16_t kEventValues[3] = {0x1234, 5, 0};

ServerScene Scene();
ServerScene SpotScene();
ServerScene PuzzlesScene();
// The records that answer a fired event of the map and what the server reports; none for other
// events. `talks` counts the woodcutter's earlier talks in the duel-games scene.
struct TalkReply {
  std::vector<Bytes> records;
  std::string report;
};
TalkReply TalkAnswer(std::uint16_t map, std::uint16_t event, int talks);

}  // namespace xv::test_server::duel_games_scene
