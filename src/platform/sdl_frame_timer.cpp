/*
 * Keeps ticks on a fixed grid by adding the interval to the last due time, so a slightly late tick
 * does not delay later ones.
 */
#include "platform/sdl_frame_timer.h"

#include <SDL.h>

#include "platform/sdl_input.h"

namespace xv::platform {

SdlFrameTimer::SdlFrameTimer(SdlInput& input) : input_(input), nextMs_(SDL_GetTicks64() + interval_) {}

void SdlFrameTimer::SetInterval(std::uint32_t ms) {
  // Zero would make every tick due at once.
  interval_ = ms == 0 ? 1 : ms;
  nextMs_ = SDL_GetTicks64() + interval_;
}

void SdlFrameTimer::WaitForTick() {
  std::uint64_t now = SDL_GetTicks64();
  while (now < nextMs_) {
    input_.WaitForEvents(static_cast<int>(nextMs_ - now));
    now = SDL_GetTicks64();
  }
  ++ticks_;
  nextMs_ += interval_;
  if (nextMs_ <= now) nextMs_ = now + interval_;  // far behind: start afresh, no burst
}

}  // namespace xv::platform
