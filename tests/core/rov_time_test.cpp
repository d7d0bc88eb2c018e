/*
 * Checks a stopwatch that reads the monotonic clock, replaced here by a millisecond count the
 * tests move by hand. Marks count from the watch's creation. Start sets a mark only while the
 * watch is idle, and an Expired that answers true makes it idle again, so the order of these calls
 * decides which interval is measured.
 */
#include "core/rov_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/clock.h"

namespace xv {
namespace {

class RovTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda keeps this fixture's address, so TearDown has to reset the clock before the
    // fixture is gone.
    platform::SetMonotonicClockForTests([this] { return tick_; });
  }
  void TearDown() override { platform::ResetClocksForTests(); }

  std::uint64_t tick_ = 5'000'000;
};

TEST_F(RovTimeTest, ANewWatchIsIdleAndMeasuresFromCreation) {
  ROVTime t;
  EXPECT_TRUE(t.Idle());
  EXPECT_TRUE(t.Expired(0));
  EXPECT_FALSE(t.Expired(1000));
  tick_ += 999;
  EXPECT_FALSE(t.Expired(1000));
  tick_ += 1;
  // Never started: the mark is creation.
  EXPECT_TRUE(t.Expired(1000));
  EXPECT_EQ(t.Elapsed(), 1000);
}

TEST_F(RovTimeTest, StartKeepsTheFirstMarkUntilAnIntervalEnds) {
  ROVTime t;
  tick_ += 100;
  t.Start();
  tick_ += 400;
  t.Start();  // running: the mark stays at 100
  EXPECT_EQ(t.Mark(), 100);
  EXPECT_FALSE(t.Expired(500));
  tick_ += 100;
  EXPECT_TRUE(t.Expired(500));
  EXPECT_TRUE(t.Idle());
  EXPECT_EQ(t.Mark(), 100);  // Expired never moves the mark
  tick_ += 30;
  t.Start();
  // Expired ended the interval, so this Start takes a new mark: 100 + 400 + 100 + 30 = 630.
  EXPECT_EQ(t.Mark(), 630);
  EXPECT_FALSE(t.Expired(1));
}

TEST_F(RovTimeTest, AClockSetBackAnswersFalseUntilItCatchesUp) {
  ROVTime t;
  tick_ += 2000;
  t.Start();
  tick_ -= 1500;  // behind the mark
  EXPECT_FALSE(t.Expired(0));
  EXPECT_FALSE(t.Idle());
  tick_ += 1500;
  EXPECT_TRUE(t.Expired(0));
  tick_ -= 10'000;  // behind creation itself
  EXPECT_LT(t.Elapsed(), 0);
}

TEST_F(RovTimeTest, ElapsedSaturatesAfterAboutTwentyFiveDays) {
  ROVTime t;
  tick_ += 3'000'000'000ULL;
  // 3,000,000,000 ms is more than a signed 32-bit value holds, so the result stops at the maximum
  // instead of turning negative.
  EXPECT_EQ(t.Elapsed(), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(t.Expired(std::numeric_limits<std::int32_t>::max()));
}

}  // namespace
}  // namespace xv
