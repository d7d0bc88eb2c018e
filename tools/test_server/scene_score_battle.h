// The score battle scene ("scorebattle"): a battle of kind 14 on event 211400 starts (209) with
// the own fighter alone; the event message then keeps its state on the control bar: the score
// target (169/122, choice 2: 900), the score (169/123), the boss stage 1 (169/124), three marked
// cells of the boss's verse (169/127 three times), a cell of list C (169/128) and a boss
// announcement (169/133). Later the boss battle ends (169/129), and the bar counts the seconds.
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::score_battle_scene {

inline constexpr std::string_view kName = "scorebattle";
inline constexpr std::int32_t kScoreBattle = 211400;
inline constexpr std::uint16_t kScore = 1300;
inline constexpr int kStartMs = 300, kStateMs = 600, kBossEndMs = 3000;
// The verse's marked cells (first, second) in the order they come.
inline constexpr std::uint8_t kMarked[][2] = {{3, 4}, {5, 6}, {7, 8}};

ServerScene Scene(std::uint32_t ownId);

}  // namespace xv::test_server::score_battle_scene
