// The system buttons and the system menu reach the rest of the game: the settings keep the
// column's collapsed state and the on-screen chat switch, the frame names the own character
// whose settings are written at shutdown, and the battle shows and presses the buttons.
#pragma once

#include "client/qe_game.h"

namespace xv::app {

void ConnectSystemButtonsToGame(FormHooks& hooks);

}  // namespace xv::app
