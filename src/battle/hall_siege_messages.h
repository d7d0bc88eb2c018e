// The event message's sub-code 72: the hall's objects of a hall siege set up with 32-bit hit
// points, for every hall battle number (battle message 240 does the same for the siege battles).
#pragma once

#include "battle/battle_messages.h"

namespace xv {

class SubCodeRouter;

// Sub-code 72 into the event table.
void RegisterHallSiegeEventSubCodes(SubCodeRouter& router);

}  // namespace xv
