// Time for the game: the local wall clock with milliseconds and a monotonic millisecond tick.
// Both can be replaced in tests (set a source, then reset it).
#pragma once

#include <cstdint>
#include <functional>

namespace xv::platform {

struct LocalDateTime {
  int year = 0, month = 0, day = 0;  // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 0;  // 0 = Sunday
};

LocalDateTime NowLocal();
// Milliseconds from an arbitrary start; never goes back.
std::uint64_t MonotonicMs();

// Waits `ms` milliseconds of real time on the calling thread (a replaced wait in tests).
void SleepMs(std::uint32_t ms);

void SetWallClockForTests(std::function<LocalDateTime()> source);
// The wall clock as it stands at this call (cut to its whole minute), moved on from then by
// `elapsedMs()` alone: a run whose time is virtual keeps the real date but measures spans on
// the virtual time.
void SetWallClockFromElapsedForTests(std::function<std::uint64_t()> elapsedMs);
void SetMonotonicClockForTests(std::function<std::uint64_t()> source);
void SetSleepForTests(std::function<void(std::uint32_t ms)> sleep);
// Puts the real clocks and the real wait back.
void ResetClocksForTests();

}  // namespace xv::platform
