// What the screens ask of the layers above them (the scene, the control bar, the own
// character): filled at start-up by those layers; an empty hook answers "no" or 0.
#pragma once

#include <cstdint>
#include <functional>

namespace xv {

struct ScreenHooks {
  // The scene controller's mode (2 battle, 3 a mini-game runs); 0 while there is no scene.
  std::function<std::int32_t()> sceneMode;
};
ScreenHooks& ScreensHooks();

// The scene mode through the hook; 0 without one.
std::int32_t CurrentSceneMode();

}  // namespace xv
