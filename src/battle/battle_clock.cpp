/*
 * Holds the replaceable time source behind BattleNowMs and builds the message of the index error
 * raised by the inline check in the header.
 */
#include "battle/battle_clock.h"

#include <utility>

#include "platform/clock.h"

namespace xv {
namespace {

std::function<std::uint64_t()>& BattleClockSource() {
  // A function-local static is created at first use, so a call during start-up finds it ready.
  static std::function<std::uint64_t()> source;
  return source;
}

}  // namespace

std::uint64_t BattleNowMs() {
  const auto& source = BattleClockSource();
  return source ? source() : platform::MonotonicMs();
}

void SetBattleClock(std::function<std::uint64_t()> clock) { BattleClockSource() = std::move(clock); }

void ThrowBattleIndex(std::int64_t index, std::int64_t lowest, std::int64_t highest, const char* what) {
  throw RangeError(std::string(what) + " index " + std::to_string(index) + " outside " + std::to_string(lowest) +
                   ".." + std::to_string(highest));
}

}  // namespace xv
