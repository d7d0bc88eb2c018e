// Millisecond stopwatches on the local wall clock (TlfTime for rhythms asked every frame,
// TlfTime_New for actions that must not repeat too soon) and the Chinese texts of time spans.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv {

// The local time as one count: whole days since 30 December 1899 times 86,400,000 plus the
// milliseconds of the day. It follows the wall clock, so it jumps when the clock is set.
std::int64_t LocalTimeMs();

// ahead: count - LocalTimeMs() (time left until count); otherwise LocalTimeMs() - count.
// Saturates instead of overflowing for counts that are no times at all.
std::int64_t SpanToNow(bool ahead, std::int64_t count);

// All times are milliseconds since the watch's construction, held in 32 bits (about 49.7
// days). Calling pattern, every frame: Start(), then Expired(n).
class TlfTime {
 public:
  TlfTime();

  // Saturates at 0 when the wall clock has been set back before the construction, and at
  // 4,294,967,295 after 49.7 days, rather than wrapping round.
  std::uint32_t MsSinceCreate() const;
  // Takes a new mark only when idle; a running watch is left alone.
  void Start();
  // True once n ms have passed since the mark; the watch is then idle (the mark stays, so
  // growing thresholds keep measuring from the same moment). A clock set back before the
  // mark counts as no time passed.
  bool Expired(std::uint32_t n);

 private:
  std::int64_t created_;  // LocalTimeMs() at construction
  std::uint32_t mark_ = 0;
  bool idle_ = true;
};

class TlfTime_New {
 public:
  TlfTime_New() = default;

  void Reset() { start_ = 0; }
  void Start();
  // Negative when the clock has been set back since Start(). A new or reset watch answers the
  // whole local-time count, so it has passed every test.
  std::int64_t Elapsed() const;
  // Elapsed() >= n; a negative elapsed time never passes. Changes nothing.
  bool Passed(std::uint32_t n) const;

  // Every non-zero part, largest first, without separators: "1天1时1分1秒". Empty for 0 and
  // negative spans.
  static Bytes FormatMsSpan(bool showMs, std::int64_t ms);
  // The two largest units only: days and hours when either is non-zero, else minutes and
  // seconds (and milliseconds when asked).
  static Bytes FormatMsSpanBrief(bool showMs, std::int64_t ms);

 private:
  std::int64_t start_ = 0;
};

// Seconds as days "天", hours "小时" and minutes "分"; seconds are never shown.
Bytes FormatDuration(std::int32_t seconds);

}  // namespace xv
