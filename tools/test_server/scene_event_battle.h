// The event battle scene ("event-battle"): the server starts a field game (209, battle kind 15 on
// the sample hall 9601) with the own fighter and one enemy, then feeds it by the event message:
// the own field-game tally (169/59), items on the cells beside the own fighter (169/58), a mark
// by an unknown player (169/55, no cast), the kind-1 banner with state 10 (169/70), a mark shown
// on a battle cell (169/57) and state 8, the wide move range (169/70).
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::event_battle_scene {

inline constexpr std::string_view kName = "event-battle";
inline constexpr std::uint16_t kHallMap = 9601;
inline constexpr std::uint8_t kOwnRow = 40, kOwnColumn = 66;
inline constexpr std::int32_t kEnemyId = 100000000 + 0 * 100000 + 60001;
inline constexpr std::uint8_t kEnemyRow = 36, kEnemyColumn = 68;
inline constexpr std::int32_t kUnknownPlayer = 4242;
inline constexpr std::uint16_t kTally = 40;
inline constexpr int kStartMs = 300, kFeedMs = 600, kBannerMs = 2000, kMarkShownMs = 2100, kSlowMs = 2200;

ServerScene Scene(std::uint32_t ownId);

}  // namespace xv::test_server::event_battle_scene
