/*
 * Holds one shared hook table, created on first use with empty hooks.
 */
#include "screens/screen_hooks.h"

namespace xv {

ScreenHooks& ScreensHooks() {
  static ScreenHooks hooks;
  return hooks;
}

std::int32_t CurrentSceneMode() {
  const auto& hook = ScreensHooks().sceneMode;
  return hook ? hook() : 0;
}

}  // namespace xv
