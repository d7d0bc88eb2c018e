// What the NPC rules read of the windows and tables around the world: the control bar's event
// state, the command menu's event switches, the player table's roaming records and presence
// flags, the main window's edition flags and the picture scene's statue footprints; and the
// control bar's shuffle of the event NPCs' places.
#pragma once

namespace xv {

// Fills the NPC hooks that read that state (start-up).
void ConnectNpcsToWorldState();

}  // namespace xv
