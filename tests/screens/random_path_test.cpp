// The wandering point of the character sheets: the dead end at point 0, a leg's time and the
// frame flag at speed 0.
#include <gtest/gtest.h>

#include <vector>

#include "screens/qe_random_path.h"
#include "ui/game_clock.h"

namespace xv::test {
namespace {

// A walker whose random draws come from `draws` in turn (then 0), started at `now`.
Tqe_RandomPath WalkerAt(std::uint32_t now, std::vector<std::int32_t> draws, float speed) {
  FrameClock = now;
  Tqe_RandomPath walker;
  walker.Speed = speed;
  walker.Random = [draws, i = std::size_t{0}](std::int32_t) mutable { return i < draws.size() ? draws[i++] : 0; };
  walker.Start();
  return walker;
}

TEST(RandomPath, FromTheDeadEndToPointOneAndBackAgain) {
  // Point 0 leads to point 1 only; the leg of 18 pixels at 0.004 px/ms takes 4500 ms.
  Tqe_RandomPath walker = WalkerAt(1000, {0}, 0.004f);
  EXPECT_EQ(walker.Previous, 0);
  EXPECT_EQ(walker.Target, 1);
  std::int32_t x = 0, y = 0;
  walker.GetPosition(x, y);
  EXPECT_EQ(x, 43);
  EXPECT_EQ(y, 15);
  FrameClock = 1000 + 2250;
  walker.Step();
  walker.GetPosition(x, y);
  EXPECT_EQ(x, 43);
  EXPECT_EQ(y, 24);
  EXPECT_EQ(walker.Target, 1);
  FrameClock = 1000 + 4499;
  walker.Step();
  EXPECT_EQ(walker.Target, 1) << "still under way a millisecond early";
  FrameClock = 1000 + 4500;
  walker.Step();
  walker.GetPosition(x, y);
  EXPECT_EQ(y, 33);
  EXPECT_EQ(walker.Previous, 1);
  // Point 1 has four neighbours: draw 0 takes the one after point 0 in its list.
  EXPECT_EQ(walker.Target, 2);

  // Arriving back at point 0, it turns back to point 1.
  walker.Previous = 1;
  walker.Target = 0;
  walker.LegStart = FrameClock;
  FrameClock += 4500;
  walker.Step();
  EXPECT_EQ(walker.Previous, 0);
  EXPECT_EQ(walker.Target, 1);
}

TEST(RandomPath, AtSpeedZeroOnlyTheFrameFlips) {
  Tqe_RandomPath walker = WalkerAt(5000, {9, 1}, 0.0f);
  EXPECT_EQ(walker.Previous, 9);
  EXPECT_EQ(walker.Target, 7);
  for (std::uint32_t t : {5100u, 5250u}) {
    FrameClock = t;
    walker.Step();
    EXPECT_EQ(walker.Frame, 0);
  }
  FrameClock = 5251;
  walker.Step();
  EXPECT_EQ(walker.Frame, 1);
  FrameClock = 100000;
  walker.Step();
  std::int32_t x = 0, y = 0;
  walker.GetPosition(x, y);
  EXPECT_EQ(x, 28);
  EXPECT_EQ(y, 64);
  EXPECT_EQ(walker.Previous, 9);
  EXPECT_EQ(walker.Frame, 0);
}

}  // namespace
}  // namespace xv::test
