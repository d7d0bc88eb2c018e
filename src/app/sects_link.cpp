// The player-founded sects joined to the game: the sect windows' sub-codes of 191 and their
// lists, and the sect mail's editor.
#include "app/game_wiring.h"
#include "client/stage_services.h"
#include "features/economy/mail_editor.h"
#include "features/sects/sect_windows.h"

namespace xv::app {

void ConnectSects() {
  RegisterSectWindows();
  // The editor addressed to the whole sect, its recipient fixed, and the control bar's mail button
  // in sect-mail mode.
  Services().openSectMailEditor = [] { OpenSectMailEditor(); };
}

}  // namespace xv::app
