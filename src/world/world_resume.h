// Taking an activity up again at the first map entry after an automatic re-login: the map
// actions' work and cursors, the advanced-skill holder's practice, porter and owl, the furnace run.
#pragma once

#include <cstdint>

#include "client/resume_activity.h"

namespace xv {

// The whole resume of a recorded activity, by its type and then by its flags.
void ResumeActivityInWorld(const ResumeActivityRecord& record);

// The book boy hired again when the resumed practice had him (flags 0x02, 0x04 or 0x10): with
// 1000 money or more the hire goes out and the own character keeps him, otherwise the player is
// told the money is short. Other flags do nothing.
void HireBookBoyAgain(std::uint8_t flags);

}  // namespace xv
