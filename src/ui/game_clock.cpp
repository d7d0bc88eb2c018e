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

std::uint32_t GameTickMs() {
  if (!StartMs()) StartGameClock();
  const std::uint64_t elapsed = platform::MonotonicMs() - *StartMs();
  return static_cast<std::uint32_t>(elapsed + kGameClockHeadStartMs);
}

std::uint32_t TakeFrameClock() {
  FrameClock = GameTickMs();
  return FrameClock;
}

void ResetGameClockForTests() {
  StartMs().reset();
  FrameClock = 0;
}

}  // namespace xv
