/*
 * Reads each clock through a replaceable source: the public function copies the source under one
 * mutex, then calls the copy, or the system clock when it is empty. The setters and the reset take
 * the same mutex, so a source may be swapped while other threads read. A call that has already
 * copied the old source still finishes with it.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>
#include <utility>

namespace xv::platform {
namespace {

// Sources replaced by tests; empty means the real clocks.
std::mutex g_mutex;
std::function<LocalDateTime()> g_wallClock;
std::function<std::uint64_t()> g_monotonicClock;
std::function<void(std::uint32_t)> g_sleep;

// The local calendar time `ms` milliseconds after the epoch.
LocalDateTime LocalAtEpochMs(std::int64_t ms) {
  const time_t seconds = static_cast<time_t>(ms / 1000);
  tm local{};
  localtime_r(&seconds, &local);
  LocalDateTime out;
  // tm_year counts from 1900 and tm_mon from 0, so 100 and 11 become year 2000, month 12.
  out.year = local.tm_year + 1900;
  out.month = local.tm_mon + 1;
  out.day = local.tm_mday;
  out.hour = local.tm_hour;
  out.minute = local.tm_min;
  // A leap second shows as 60; the game's time fields know only 0..59.
  out.second = local.tm_sec > 59 ? 59 : local.tm_sec;
  // The part that the division into seconds dropped: 61234 ms is 61 s and 234 ms.
  out.millisecond = static_cast<int>(ms % 1000);
  out.dayOfWeek = local.tm_wday;
  return out;
}

std::int64_t RealEpochMs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

LocalDateTime RealNowLocal() { return LocalAtEpochMs(RealEpochMs()); }

std::uint64_t RealMonotonicMs() {
  timespec now{};
  // Unlike CLOCK_REALTIME, this clock does not jump when the system time is set.
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
         static_cast<std::uint64_t>(now.tv_nsec / 1000000);
}

}  // namespace

LocalDateTime NowLocal() {
  std::function<LocalDateTime()> source;
  {
    // The lock covers the copy alone. A source that itself called into these functions would
    // deadlock if it ran under this mutex.
    std::lock_guard lock(g_mutex);
    source = g_wallClock;
  }
  return source ? source() : RealNowLocal();
}

std::uint64_t MonotonicMs() {
  std::function<std::uint64_t()> source;
  {
    std::lock_guard lock(g_mutex);
    source = g_monotonicClock;
  }
  return source ? source() : RealMonotonicMs();
}

void SleepMs(std::uint32_t ms) {
  std::function<void(std::uint32_t)> sleep;
  {
    std::lock_guard lock(g_mutex);
    // Copied out as well so that a long wait does not block the other clock functions.
    sleep = g_sleep;
  }
  if (sleep) {
    sleep(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

void SetWallClockForTests(std::function<LocalDateTime()> source) {
  std::lock_guard lock(g_mutex);
  g_wallClock = std::move(source);
}

void SetWallClockFromElapsedForTests(std::function<std::uint64_t()> elapsedMs) {
  // From a whole minute, so that a rhythm read off the clock's seconds starts alike in every run.
  const std::int64_t start = RealEpochMs() / 60000 * 60000;
  // Each reading asks `elapsed` anew and adds it to the fixed start: set at 125000 ms, the start
  // is 120000, and an elapsed 1500 reads as 121500.
  SetWallClockForTests([start, elapsed = std::move(elapsedMs)] {
    return LocalAtEpochMs(start + static_cast<std::int64_t>(elapsed()));
  });
}

void SetMonotonicClockForTests(std::function<std::uint64_t()> source) {
  std::lock_guard lock(g_mutex);
  g_monotonicClock = std::move(source);
}

void SetSleepForTests(std::function<void(std::uint32_t ms)> sleep) {
  std::lock_guard lock(g_mutex);
  g_sleep = std::move(sleep);
}

void ResetClocksForTests() {
  std::lock_guard lock(g_mutex);
  g_wallClock = nullptr;
  g_monotonicClock = nullptr;
  g_sleep = nullptr;
}

}  // namespace xv::platform
