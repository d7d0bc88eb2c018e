// The staff's test prompts of the world's hot keys.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

// F10 asks for a scene point to jump to, F11 for an event of the scene to fire. Both need
// game-master mode, a scene and an own id on the configured staff list ("scene.staff_ids", empty
// unless set: nobody). True when the key's handling ends here: F10 always once asked, F11 unless
// a battle is running (its keys go on to the battle).
bool StaffTestKey(std::uint16_t key);

// The answer to the "EvtNO:" prompt: an event number of the scene, fired with the first NPC as its
// actor; a refused prompt or a negative or unreadable number does nothing.
void FireTestEvent(bool ok, std::string_view text);

}  // namespace xv
