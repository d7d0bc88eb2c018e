// ROVTime: the millisecond stopwatch of the games and the main window's periodic notice. It
// measures on the monotonic tick rather than the wall clock, so setting the system clock or a
// change of daylight-saving time moves no running interval.
#pragma once

#include <cstdint>

namespace xv {

class ROVTime {
 public:
  // Idle, with its mark at 0 (the moment of creation).
  ROVTime() { Create(); }

  void Create();
  // Milliseconds since creation; saturates at the 32-bit limit (about 24.8 days) instead of
  // wrapping, and reads a tick that went back before creation (tests only) as negative time.
  std::int32_t Elapsed() const;
  // Takes a new mark only when idle; a running interval keeps its first mark.
  void Start();
  // True once n ms have passed since the mark; the watch is then idle (the mark stays). A tick
  // behind the mark counts as no time passed.
  bool Expired(std::int32_t n);

  std::int32_t Mark() const { return mark_; }
  bool Idle() const { return idle_; }

 private:
  std::uint64_t startTime_ = 0;  // the monotonic tick at creation
  std::int32_t mark_ = 0;
  bool idle_ = true;
};

}  // namespace xv
