// What the game master's tools read of the world and start in it: the characters on the own
// map in table order, and the battle joined to watch a player's.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv {

// (id, name) of every character of the table on the own character's map, in slot order.
std::vector<std::pair<std::int32_t, Bytes>> PlayersOnOwnMap();
// The battle field prepared from the scene for the player and the start asked for.
void StartGmWatch(std::int32_t id);

}  // namespace xv
