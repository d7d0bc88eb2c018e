// The meeting test behind Tqe_ManManager::CanWalkToMan: two searches grow from the two men's
// cells over a 45 x 34 cell window until they meet (reachable) or one runs out (not).
#pragma once

#include <cstdint>
#include <functional>

namespace xv {

inline constexpr int kReachColumns = 45;
inline constexpr int kReachRows = 34;
inline constexpr int kReachMaxDx = 43;
inline constexpr int kReachMaxDy = 32;

struct ReachCell {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The map cells `own` and `other`; `blocked` answers for a map cell. `shift` moves the window one
// cell further up and left (the object form). Same cell: true; more than 43 columns or 32 rows
// apart: false without a look at the ground. Cells outside the window count as blocked, also
// around a man who stands on its border.
bool MeetInReachWindow(ReachCell own, ReachCell other, bool shift,
                       const std::function<bool(std::int32_t column, std::int32_t row)>& blocked);

}  // namespace xv
