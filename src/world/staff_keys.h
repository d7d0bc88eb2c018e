// The answer of the staff's event test prompt (F10 and F11 are rows of the game hot keys).
#pragma once

#include <string_view>

namespace xv {

// The answer to the "EvtNO:" prompt: an event number of the scene, fired with the first NPC as its
// actor; a refused prompt or a negative or unreadable number does nothing.
void FireTestEvent(bool ok, std::string_view text);

}  // namespace xv
