/*
 * Derives a millisecond tick from the monotonic clock less a start time set on first need, plus
 * the head start, and keeps one reading in FrameClock, which stays 0 until TakeFrameClock first
 * runs.
 */
#include "ui/game_clock.h"

#include <optional>

#include "platform/clock.h"

namespace xv {
namespace {

std::optional<std::uint64_t>& StartMs() {
  static std::optional<std::uint64_t> start;
  return start;
}

}  // namespace

std::uint32_t FrameClock = 0;

void StartGameClock() { StartMs() = platform::MonotonicMs(); }

std::uint64_t GameTickMs64() {
  if (!StartMs()) StartGameClock();
  return platform::MonotonicMs() - *StartMs() + kGameClockHeadStartMs;
}

std::uint32_t GameTickMs() { return static_cast<std::uint32_t>(GameTickMs64()); }

std::uint32_t TakeFrameClock() {
  FrameClock = GameTickMs();
  return FrameClock;
}

void ResetGameClockForTests() {
  StartMs().reset();
  FrameClock = 0;
}

}  // namespace xv
