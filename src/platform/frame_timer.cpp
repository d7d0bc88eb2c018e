#include "platform/frame_timer.h"

namespace xv::platform {

void NullFrameTimer::WaitForTick() {
  ++ticks_;
  virtualMs_ += interval_;
}

}  // namespace xv::platform
