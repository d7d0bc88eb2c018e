// The control bar's view of the world: the own character's gauges, position and states, the
// game clock, the place name of the entered map and the players on line.
#pragma once

namespace xv {

// Fills the control bar's hooks and the scene's map-name hook (start-up).
void ConnectControlBarToWorld();

}  // namespace xv
