// The game hot keys' view of the game: the stage controller's flags, the control bar, the
// message window, the battle's skill keys, the prompts, the screenshot, the map view, the GM
// panel, the ship windows and the editors. One answer keeps the hot keys' default: the own
// character's busy value, which nothing writes (the arrows always scroll).
#pragma once

namespace xv::app {

void ConnectHotKeysToWorld();

}  // namespace xv::app
