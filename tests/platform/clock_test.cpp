/*
 * Checks the monotonic tick, the local wall clock and the sleep, both as the real ones and with
 * replacements put in by a test. A replacement holds for the whole process until
 * ResetClocksForTests puts all three back. The wall clock can also be made to follow an elapsed
 * time that the test supplies.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace xv::platform {
namespace {

class ClockTest : public ::testing::Test {
 protected:
  // The replacements capture a test's local variables by reference and must be gone before another
  // test reads a clock.
  void TearDown() override { ResetClocksForTests(); }
};

TEST_F(ClockTest, RealClocksGiveSaneValues) {
  LocalDateTime now = NowLocal();
  EXPECT_GE(now.year, 2020);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12);
  EXPECT_TRUE(now.day >= 1 && now.day <= 31);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23);
  EXPECT_TRUE(now.minute >= 0 && now.minute <= 59);
  EXPECT_TRUE(now.second >= 0 && now.second <= 59);
  EXPECT_TRUE(now.millisecond >= 0 && now.millisecond <= 999);
  EXPECT_TRUE(now.dayOfWeek >= 0 && now.dayOfWeek <= 6);
  std::uint64_t first = MonotonicMs();
  EXPECT_GE(MonotonicMs(), first);
}

TEST_F(ClockTest, TestsReplaceAndRestoreBothClocks) {
  std::uint64_t fake = 1000;
  // Captured by reference, so adding to fake below moves the tick without setting it again.
  SetMonotonicClockForTests([&] { return fake; });
  LocalDateTime fixed;
  fixed.year = 2008;
  fixed.month = 8;
  fixed.day = 8;
  fixed.hour = 20;
  fixed.millisecond = 8;
  SetWallClockForTests([&] { return fixed; });

  EXPECT_EQ(MonotonicMs(), 1000u);
  fake += 20;
  EXPECT_EQ(MonotonicMs(), 1020u);
  EXPECT_EQ(NowLocal().year, 2008);
  EXPECT_EQ(NowLocal().millisecond, 8);

  ResetClocksForTests();
  EXPECT_NE(NowLocal().year, 2008);
  EXPECT_GT(MonotonicMs(), 1020u);  // the real tick counts from boot, long past a second
}

// The real wait lasts at least its time on the tick; a replaced one is called instead, until reset.
TEST_F(ClockTest, SleepWaitsOrCallsTheReplacedWait) {
  const std::uint64_t before = MonotonicMs();
  SleepMs(20);
  EXPECT_GE(MonotonicMs() - before, 20u);
  std::uint32_t asked = 0;
  SetSleepForTests([&](std::uint32_t ms) { asked += ms; });
  // Returns at once: the replaced wait only adds up what it was asked for, where a real one would
  // take 100 seconds.
  SleepMs(100000);
  EXPECT_EQ(asked, 100000u);
  ResetClocksForTests();
  SleepMs(1);
  // The reset covers the sleep too, so the real wait of 1 ms no longer reaches the counter.
  EXPECT_EQ(asked, 100000u);
}

// A virtual run's wall clock: the real date, moved on by the virtual time alone.
TEST_F(ClockTest, TheWallClockCanFollowAnElapsedTime) {
  std::uint64_t elapsed = 0;
  const LocalDateTime real = NowLocal();
  SetWallClockFromElapsedForTests([&] { return elapsed; });
  const auto msOfDay = [](const LocalDateTime& t) {
    return ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
  };
  const LocalDateTime start = NowLocal();
  EXPECT_EQ(start.year, real.year);
  // The start is a whole minute, which lets the table below expect exact seconds and milliseconds.
  EXPECT_EQ(start.second, 0);
  EXPECT_EQ(start.millisecond, 0);
  EXPECT_EQ(msOfDay(NowLocal()), msOfDay(start)) << "no real time passes";
  struct Case {
    std::uint64_t elapsed;
    int second, millisecond;
  };
  for (const Case& c : {Case{999, 0, 999}, Case{1000, 1, 0}, Case{59'999, 59, 999}}) {
    elapsed = c.elapsed;
    const LocalDateTime now = NowLocal();
    EXPECT_EQ(now.second, c.second) << c.elapsed;
    EXPECT_EQ(now.millisecond, c.millisecond) << c.elapsed;
  }
  elapsed = 60'000;
  // Adding a day before taking the remainder covers a start at 23:59. The minute then ends at
  // 0:00, the difference is -86,340,000, and plus 86,400,000 it is 60,000 again.
  EXPECT_EQ((msOfDay(NowLocal()) - msOfDay(start) + 86'400'000) % 86'400'000, 60'000);
}

}  // namespace
}  // namespace xv::platform
