/*
 * Each pass waits for a tick, drains the input, then draws; a quit ends the loop before that pass
 * is drawn or counted.
 */
#include "app/empty_stage.h"

#include "platform/platform.h"

namespace xv::app {

std::uint64_t RunEmptyStage(platform::Platform& platform, std::optional<std::uint64_t> maxFrames) {
  std::uint64_t frames = 0;
  // A limit of 0 returns 0 without waiting for a tick.
  while (!maxFrames || frames < *maxFrames) {
    platform.timer().WaitForTick();
    bool quit = false;
    while (auto event = platform.input().Poll()) {
      if (event->kind == platform::InputKind::Quit) quit = true;
    }
    if (quit) break;
    platform::Display& display = platform.display();
    if (display.CanDraw()) {
      display.Back().Fill(0);
      display.Flip();
    }
    // Passes that cannot draw count too, so a limit still ends the loop.
    ++frames;
  }
  return frames;
}

}  // namespace xv::app
