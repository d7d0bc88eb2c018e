// The frame timer: one tick every 20 ms (the game's frame), which keeps ticking while the
// window is inactive or minimised.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/frame_lockstep.h"

namespace xv::platform {

constexpr std::uint32_t kFrameIntervalMs = 20;

class FrameTimer {
 public:
  virtual ~FrameTimer() = default;
  // Returns when the next tick is due. The SDL timer gathers input events while it waits;
  // a late tick starts a new period instead of firing a burst of ticks to catch up.
  virtual void WaitForTick() = 0;
  virtual void SetInterval(std::uint32_t ms) = 0;
  virtual std::uint32_t Interval() const = 0;
  // Ticks so far.
  virtual std::uint64_t Ticks() const = 0;
};

// Ticks at once and counts virtual time, so runs without a screen go as fast as they can. In
// lockstep with a peer (a scripted server), a tick first publishes the number of frames done and
// waits for the peer's acknowledgement, so the peer's answers fall on the same frames on every
// run, however fast or slow the frames themselves are.
class NullFrameTimer : public FrameTimer {
 public:
  void WaitForTick() override;
  void SetInterval(std::uint32_t ms) override { interval_ = ms == 0 ? 1 : ms; }
  std::uint32_t Interval() const override { return interval_; }
  std::uint64_t Ticks() const override { return ticks_; }
  // Milliseconds of virtual time: the ticks so far times the interval.
  std::uint64_t VirtualMs() const { return virtualMs_; }
  // A peer that has not acknowledged a frame within `timeoutMs` is given up once, with one line
  // on standard error, and the frames go on without it: a dead peer never hangs the run.
  static constexpr int kLockstepTimeoutMs = 5000;
  void SetLockstep(std::unique_ptr<FrameChannel> channel, int timeoutMs = kLockstepTimeoutMs) {
    lockstep_ = std::move(channel);
    lockstepTimeoutMs_ = timeoutMs;
  }
  bool InLockstep() const { return lockstep_ != nullptr; }

 private:
  std::uint32_t interval_ = kFrameIntervalMs;
  std::uint64_t ticks_ = 0;
  std::uint64_t virtualMs_ = 0;
  std::unique_ptr<FrameChannel> lockstep_;
  int lockstepTimeoutMs_ = kLockstepTimeoutMs;
};

}  // namespace xv::platform
