// The server's word on the hall's objects in a hall siege: battle message 240 (the objects set up
// from the hall with their hit points) and the event message's sub-code 72 (the same set-up with
// 32-bit hit points, for every hall battle number).
#pragma once

#include "battle/battle_messages.h"

namespace xv {

class SubCodeRouter;

namespace battle_messages {
void FieldObjectsSetup(TGU_Fight& state, const BattleBody& body);  // 240
}  // namespace battle_messages

// Sub-code 72 into the event table.
void RegisterHallSiegeEventSubCodes(SubCodeRouter& router);

}  // namespace xv
