#include "platform/frame_timer.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace xv::platform {

void NullFrameTimer::WaitForTick() {
  // The frames done so far: everything they sent is on its way before their number is.
  if (lockstep_ && !(lockstep_->Send(ticks_) && lockstep_->WaitFor(ticks_, lockstepTimeoutMs_))) {
    std::fprintf(stderr, "xiaverse: frame %llu was not acknowledged in lockstep within %d ms; going on without it\n",
                 static_cast<unsigned long long>(ticks_), lockstepTimeoutMs_);
    lockstep_.reset();
  }
  if (paceMs_ != 0) {
    // Measured from the previous tick, not from the first: after a slow frame (a map loading)
    // the frames go on at the pace instead of hurrying to catch up, so a peer's answer that
    // comes some milliseconds after a message still falls the same number of frames later.
    using Clock = std::chrono::steady_clock;
    if (ticks_ != 0)
      std::this_thread::sleep_until(Clock::time_point(Clock::duration(lastTickNs_)) + std::chrono::milliseconds(paceMs_));
    lastTickNs_ = Clock::now().time_since_epoch().count();
  }
  ++ticks_;
  virtualMs_ += interval_;
}

}  // namespace xv::platform
