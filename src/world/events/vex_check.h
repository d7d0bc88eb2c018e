// TVex_Check: the test of one condition (the event pack's current condition) against the own
// character, its pets, its faction and the game clock.
#pragma once

#include <cstdint>

namespace xv {

struct TVex_Condition;

class TVex_Check {
 public:
  bool Check(const TVex_Condition& condition) const;
  // Comparisons numbered 1 (>=), 2 (<), 3 (==), 4 (!=); any other number fails.
  static bool CompareByOp(std::int64_t value, std::int32_t op, std::int64_t reference);
};

}  // namespace xv
