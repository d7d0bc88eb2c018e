// What the scene controller's making and freeing reach in the folder's other units: the event
// pack's link (scene_events.cpp) and the running mini-game (mini_game_host.cpp). Kept apart so
// that the controller includes neither of the units that include it.
#pragma once

namespace xv {

// The event pack's link to the scene controller, installed while the controller exists.
void InstallSceneEventLink(bool on);
// The game object made for the start of a mini-game (start) and freed at its end; tests and the
// scene controller's teardown free it without an end.
void FreeRunningMiniGame();

}  // namespace xv
