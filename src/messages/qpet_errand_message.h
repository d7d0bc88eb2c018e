// A Q-pet's trips away from its man, as message 183 reports them: the own pet's errand start (33)
// and its practice (34, 43) and errand results (38), other men's pets leaving, coming back and
// going out of sight (40..42), and the visit of another player's pet (44). They set the pet
// followers' trip flags, the carried items and money, the scene's errand start tick and the
// found-person marker, and queue the notices.
#pragma once

#include <cstdint>
#include <string>

#include "core/byte_string.h"

namespace xv {

// The rest of the finding notice after the name, by the map number the person is on; at sea
// the place is hidden (true).
Bytes FoundPersonPlace(std::int32_t map, bool& hidden);

// Sub-codes 33, 34, 38 and 40..44 into the companion message's table.
void RegisterQPetErrandRows();

}  // namespace xv
