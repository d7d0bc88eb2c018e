// The game hot keys' view of the game: the stage controller's flags, the control bar, the
// message window, the battle's skill keys, the prompts, the screenshot and the map view. What
// is not built yet (the system buttons, the map window, the GM panel, the assistant, the ship
// windows, the editors) keeps the hot keys' "no" answers until its wiring fills it.
#pragma once

namespace xv::app {

void ConnectHotKeysToWorld();

}  // namespace xv::app
