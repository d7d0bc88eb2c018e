#include "platform/frame_timer.h"

#include <cstdio>

namespace xv::platform {

void NullFrameTimer::WaitForTick() {
  // The frames done so far: everything they sent is on its way before their number is.
  if (lockstep_ && !(lockstep_->Send(ticks_) && lockstep_->WaitFor(ticks_, lockstepTimeoutMs_))) {
    std::fprintf(stderr, "xiaverse: frame %llu was not acknowledged in lockstep within %d ms; going on without it\n",
                 static_cast<unsigned long long>(ticks_), lockstepTimeoutMs_);
    lockstep_.reset();
  }
  ++ticks_;
  virtualMs_ += interval_;
}

}  // namespace xv::platform
