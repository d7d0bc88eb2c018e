// Scene "battleground": a round of the battleground mode on map 17001 (the sample yard's alias).
// The own character goes to the map (8, 49); the server sends the roster (252/3: the own
// character and kOtherId), the battle start with both players (252/4 mode 1, which the client
// turns into a battle of kind 19), a tower and a creep (252/35), moves of the other hero and the
// creep (252/22), the other hero's skill (252/24), hits that fell the creep and damage the tower
// (252/8), the tower's loss (252/30) and the own fall (252/48).
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server {

namespace battleground_scene {
inline constexpr std::string_view kName = "battleground";
inline constexpr std::int32_t kOtherId = 20041;
inline constexpr std::int32_t kTowerId = 100000000 + 1 * 100000 + 60328;
inline constexpr std::int32_t kCreepId = 100000000 + 2 * 100000 + 123;
inline constexpr int kStartMs = 400, kUnitsMs = 600, kMovesMs = 800, kActionMs = 1000, kHitsMs = 1200,
                     kTowerLostMs = 1400, kOwnFallMs = 1600;
}  // namespace battleground_scene

// Scene "battleground-full": the own character goes to the full-screen battleground 17011 (the
// sample yard's alias) a while after the world entry, long enough for the player to open a window.
namespace full_battleground_scene {
inline constexpr std::string_view kName = "battleground-full";
inline constexpr int kMovedMs = 1500;
}  // namespace full_battleground_scene

ServerScene BattlegroundScene(std::uint32_t ownId);
ServerScene FullScreenBattlegroundScene();

}  // namespace xv::test_server
