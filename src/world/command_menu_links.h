// The command menu's view of the world: what its general checks read of the scene, the own man
// and character and the connection, the character under the mouse and the own man's emotes.
#pragma once

namespace xv {

// Fills the command menu's ports (start-up).
void ConnectCommandMenuToWorld();

}  // namespace xv
