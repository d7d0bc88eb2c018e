// What the clock and key games share: their texts with the glyphs' style and line step, and the
// step clocks that live as long as the program rather than one game.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class TlfTime;

// The stopwatch started when idle and asked in the same frame: true once `ms` have passed.
bool WatchExpires(TlfTime& watch, std::uint32_t ms);
// A text into the frame's picture, the back colour 0 keyed out; style 1 outlines the glyphs.
void DrawGameText(bool large, std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour,
                  std::int32_t wrapWidth, std::int32_t lineStep, std::string_view text);

// Milliseconds of the monotonic clock at each game's last step, 0 at program start; a new game
// does not reset them, so its first steps come at once. Also what a game shows past its end.
struct ClockGameSteps {
  std::uint32_t fruitFall = 0, fruitRelease = 0, fruitWalk = 0, fruitEffect = 0;
  std::uint32_t beeBlink = 0, beeMove = 0, beeSecond = 0;
  // The fire toad's seconds shown as remaining.
  std::int32_t toadTimeLeft = 0;
};
ClockGameSteps& ClockSteps();
void ResetClockStepsForTests();
// The monotonic clock cut to 32 bits, as the step clocks hold it.
std::uint32_t ClockGameNow();
// True once more than `ms` have passed since the step clock, which then takes the present.
bool ClockStepDue(std::uint32_t& clock, std::uint32_t ms);

}  // namespace xv
