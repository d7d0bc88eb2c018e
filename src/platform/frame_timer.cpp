#include "platform/frame_timer.h"

#include <chrono>
#include <thread>

namespace xv::platform {

void NullFrameTimer::WaitForTick() {
  if (paceMs_ != 0) {
    using Clock = std::chrono::steady_clock;
    const std::int64_t now = Clock::now().time_since_epoch().count();
    if (ticks_ == 0) paceStartNs_ = now;
    const auto due = Clock::time_point(Clock::duration(paceStartNs_)) +
                     std::chrono::milliseconds(static_cast<std::int64_t>(ticks_) * paceMs_);
    std::this_thread::sleep_until(due);
  }
  ++ticks_;
  virtualMs_ += interval_;
}

}  // namespace xv::platform
