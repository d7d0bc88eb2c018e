// The frame timer on SDL2: waits for SDL events until the next tick is due, so input is
// gathered while waiting and the ticks go on whether or not the window is active.
#pragma once

#include "platform/frame_timer.h"

namespace xv::platform {

class SdlInput;

class SdlFrameTimer : public FrameTimer {
 public:
  explicit SdlFrameTimer(SdlInput& input);

  void WaitForTick() override;
  void SetInterval(std::uint32_t ms) override;
  std::uint32_t Interval() const override { return interval_; }
  std::uint64_t Ticks() const override { return ticks_; }

 private:
  SdlInput& input_;
  std::uint32_t interval_ = kFrameIntervalMs;
  std::uint64_t ticks_ = 0;
  std::uint64_t nextMs_;
};

}  // namespace xv::platform
