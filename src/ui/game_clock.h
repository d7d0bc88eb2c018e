// The game's millisecond clock: GameTickMs counts from the client's start time, which lies
// 432,000 ms (0.005 days) before the moment it is taken; FrameClock holds it once per frame.
#pragma once

#include <cstdint>

namespace xv {

// The start time's distance before the real start, so the first frames read about 432,000.
inline constexpr std::uint32_t kGameClockHeadStartMs = 432000;

// Takes the start time now (the main window's creation). Runs on the platform's monotonic
// clock, so setting the wall clock does not make game timers jump.
void StartGameClock();
// Milliseconds since the start time, kept in 64 bits so that nothing inside overflows however
// long the client runs. Before StartGameClock the clock starts on its first reading.
std::uint64_t GameTickMs64();
// The same wrapping at 32 bits like the game's tick; timers compare such ticks by unsigned
// difference, which stays right across the wrap after 49.7 days.
std::uint32_t GameTickMs();

// The frame's tick, taken once at the start of each frame; every per-frame timer reads it.
extern std::uint32_t FrameClock;
// FrameClock := GameTickMs(); returns it.
std::uint32_t TakeFrameClock();

void ResetGameClockForTests();

}  // namespace xv
