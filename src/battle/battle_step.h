// The battle's per-frame entry: one step for every fighter (readiness, walking, the display
// counters, the outcome), then the action frames, the talk, the view and the snap pass.
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;

// Paused (nothing else done) or 0.
std::uint8_t BattleStep(TGU_Fight& f);

// The rise-and-bounce of a floating text: its y offset moved for step `c` (before the step's
// increment).
std::int32_t BounceOffset(std::int32_t y, std::int32_t c);

}  // namespace xv
