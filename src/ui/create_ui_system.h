// Toolkit start-up: the game cursor, the window manager and the shared windows that every
// later part may use at any time, made once at the first surface initialisation and kept
// until shutdown.
#pragma once

#include <memory>

#include "platform/cursor.h"

namespace xv {

// In the game's order: the cursor, the message window, the window manager (which then
// registers the message window), the text prompt, the yes/no window, the service list, the
// countdown yes/no window, the text input window and the selection window, each registered
// hidden. A shared window whose maker nobody registered is left out. The cursor shows through
// `device`, or the chosen backend's device when none is given.
void CreateUiSystem(std::unique_ptr<platform::CursorDevice> device = nullptr);
// The registered feature windows, then the shared windows, the window manager and the cursor, in
// reverse order.
void DestroyUiSystem();

}  // namespace xv
