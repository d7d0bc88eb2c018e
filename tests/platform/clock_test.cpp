#include "platform/clock.h"

#include <gtest/gtest.h>

namespace xv::platform {
namespace {

class ClockTest : public ::testing::Test {
 protected:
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

}  // namespace
}  // namespace xv::platform
