// What every game-room table shares: the own character's id, leaving the table, and the notice
// of a player leaving it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

// The own character's id (the role's, else the stage's before the role exists).
std::uint32_t OwnCharacterId();
// The leave messages (190 with the table and 3, 22 with 5 and 0), then the game's end.
void SendTableLeaveMessages();
void LeaveGameTable();
// A player leaving a table (198: kind, id, reason): the name as the game knows it (else from the
// player table) with the reason's text on the notice line; then `leave` when the game runs.
void TablePlayerLeftNotice(std::string_view body, const Bytes* ownName, const Bytes* otherName,
                           const std::function<void()>& leave);

}  // namespace xv
