// The restart of a man's walk segment where he stands.
#include <cmath>

#include "ui/game_clock.h"
#include "world/characters/qe_man.h"

namespace xv {
namespace {

constexpr std::int32_t kRebaseReach = 10000;
constexpr double kSpeedTimeBase = 2000.0;

}  // namespace

void Tqe_Man::RebaseWalk() {
  if (MotionState != kMotionWalking) return;
  const std::int32_t dx = x_ - SegmentStartX;
  const std::int32_t dy = y_ - SegmentStartY;
  const std::uint32_t now = FrameClock;
  if (dx < -kRebaseReach || dx > kRebaseReach || dy < -kRebaseReach || dy > kRebaseReach) {
    SegmentStartTime = now;
  } else {
    // The time the distance already walked takes at the present speed.
    const double walked = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const auto d = static_cast<std::uint32_t>(std::lround(walked * kSpeedTimeBase / Speed));
    if (d < now - SegmentStartTime) {
      SegmentStartTime += d;
    } else {
      SegmentStartTime = now;
    }
  }
  SegmentStartX = x_;
  SegmentStartY = y_;
}

}  // namespace xv
