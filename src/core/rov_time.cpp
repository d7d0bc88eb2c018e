/*
 * Counts time from the creation tick; Start stores a mark on that scale and Expired tests against
 * it.
 */
#include "core/rov_time.h"

#include <algorithm>
#include <limits>

#include "platform/clock.h"

namespace xv {

void ROVTime::Create() {
  startTime_ = platform::MonotonicMs();
  mark_ = 0;
  idle_ = true;
}

std::int32_t ROVTime::Elapsed() const {
  // Two's-complement difference: a tick set back before creation gives a small negative span.
  const auto span = static_cast<std::int64_t>(platform::MonotonicMs() - startTime_);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      span, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void ROVTime::Start() {
  if (!idle_) return;
  mark_ = Elapsed();
  idle_ = false;
}

bool ROVTime::Expired(std::int32_t n) {
  // Widened first, since a negative reading minus a large mark could leave 32 bits. With the mark
  // at 500, Expired(1000) turns true at 1500.
  const std::int64_t passed = static_cast<std::int64_t>(Elapsed()) - mark_;
  if (passed < n) return false;
  idle_ = true;
  return true;
}

}  // namespace xv
