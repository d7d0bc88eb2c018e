// The game cursor's view of the world: the notice line, the map view, the NPCs and the own man,
// the own character's hot keys and work messages, the scene's timed action and the windows the
// cursor's actions end in. Installed at start-up; what the game does not have yet keeps the
// cursor's "no" answers.
#pragma once

namespace xv::app {

void ConnectCursorToWorld();

}  // namespace xv::app
