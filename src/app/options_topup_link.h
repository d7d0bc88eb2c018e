// The option, password and top-up dialogs reach the game: the system menu's buttons and the
// command menu's entries open them, the own character's record renews the payment pictures; the
// user agreement is shown at start.
#pragma once

#include "client/qe_game.h"
#include "platform/platform.h"

namespace xv::app {

void ConnectOptionsAndTopUp(FormHooks& hooks, platform::Platform& platform);

}  // namespace xv::app
