/*
 * Drives the game clock from a hand-set monotonic time and checks its starting value, the frame's
 * snapshot and the 32-bit tick across a full wrap.
 */
#include "ui/game_clock.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace xv {
namespace {

TEST(GameClock, StartsNear432000AndKeepsCountingPastThirtyTwoBits) {
  std::uint64_t now = 5'000'000'000ULL;
  // The lambda refers to the local now, so it must not stay installed after this test.
  platform::SetMonotonicClockForTests([&] { return now; });
  ResetGameClockForTests();
  StartGameClock();
  EXPECT_EQ(GameTickMs(), 432000u);
  now += 1500;
  EXPECT_EQ(TakeFrameClock(), 433500u);
  EXPECT_EQ(FrameClock, 433500u);
  now += 1ULL << 32;
  EXPECT_EQ(GameTickMs64(), 433500u + (1ULL << 32));
  EXPECT_EQ(GameTickMs(), 433500u);  // the 32-bit tick wraps; differences stay right
  platform::ResetClocksForTests();
  ResetGameClockForTests();
}

}  // namespace
}  // namespace xv
