// The battle's one clock and its one generator. Battle timers read monotonic 64-bit
// milliseconds, so a wall clock set back or a long run never turns them negative or wraps them;
// tests put a fake clock and a scripted generator in their place.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/errors.h"

namespace xv {

// Milliseconds from an arbitrary start (the platform's monotonic clock unless replaced).
std::uint64_t BattleNowMs();
// An empty function restores the platform clock.
void SetBattleClock(std::function<std::uint64_t()> clock);

// Raises the RangeError of an index outside lowest..highest (kept out of line, so that the
// check itself stays small enough to be inlined into every grid loop).
[[noreturn]] void ThrowBattleIndex(std::int64_t index, std::int64_t lowest, std::int64_t highest, const char* what);

// A checked index into one of the battle's fixed arrays: RangeError outside lowest..highest.
inline std::size_t BattleIndex(std::int64_t index, std::int64_t lowest, std::int64_t highest, const char* what) {
  if (index < lowest || index > highest) [[unlikely]]
    ThrowBattleIndex(index, lowest, highest, what);
  return static_cast<std::size_t>(index - lowest);
}

}  // namespace xv
