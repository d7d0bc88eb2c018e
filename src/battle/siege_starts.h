// Siege and arena battle starts: the castle guard's and the arena keeper's talk choices move the
// player to the battle map at a random entry point and ask the server for the battle.
#pragma once

#include <cstdint>

namespace xv {

inline constexpr std::int32_t kFirstCastleMap = 9601, kLastCastleMap = 9613;
inline constexpr std::uint16_t kSiegeRam = 48038, kCrossbowCart = 48039;

// The talk choices: the castle guard's 1, 2 and 3 (on the window manager's chosen map, ChosenMap,
// which the talk sets first) and the arena keeper's 1 and 2. Each first checks the memory for a battle.
void StartSiegeAttack();
void StartSiegeSideOneBattle();
void StartSiegeKindSixBattle();
void StartArenaBattle();
void StartArenaKindSixBattle();

}  // namespace xv
