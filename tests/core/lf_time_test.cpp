#include "core/lf_time.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/date_time.h"
#include "core/gbk_text.h"
#include "platform/clock.h"

namespace xv {
namespace {

// A wall clock that the test sets and moves, in milliseconds since 30 December 1899.
class LfTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    now_ = MsSince1899({2024, 3, 5, 10, 20, 30, 456, 2});
    platform::SetWallClockForTests([this] {
      return *DecodeDateTime(static_cast<double>(now_) / static_cast<double>(kMsPerDay));
    });
  }
  void TearDown() override { platform::ResetClocksForTests(); }

  void Advance(std::int64_t ms) { now_ += ms; }

  std::int64_t now_ = 0;
};

TEST_F(LfTimeTest, LocalTimeMsCountsFromDecember1899) {
  EXPECT_EQ(LocalTimeMs(), 45356 * kMsPerDay + ((10 * 60 + 20) * 60 + 30) * 1000 + 456);
  Advance(86'400'000 + 1);
  EXPECT_EQ(LocalTimeMs(), 45357 * kMsPerDay + ((10 * 60 + 20) * 60 + 30) * 1000 + 457);
  EXPECT_EQ(SpanToNow(false, LocalTimeMs() - 500), 500);
  EXPECT_EQ(SpanToNow(true, LocalTimeMs() + 700), 700);
  EXPECT_EQ(SpanToNow(true, std::numeric_limits<std::int64_t>::min()),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(SpanToNow(false, std::numeric_limits<std::int64_t>::min()),
            std::numeric_limits<std::int64_t>::max());
}

TEST_F(LfTimeTest, NeverStartedWatchMeasuresFromItsCreation) {
  TlfTime w;
  EXPECT_TRUE(w.Expired(0));
  Advance(99);
  EXPECT_FALSE(w.Expired(100));
  Advance(1);
  EXPECT_TRUE(w.Expired(100));
  EXPECT_EQ(w.MsSinceCreate(), 100u);
}

TEST_F(LfTimeTest, StartTakesAMarkOnlyWhenIdle) {
  TlfTime w;
  Advance(1000);
  w.Start();  // mark at 1000
  Advance(300);
  w.Start();  // running: the mark stays
  Advance(200);
  EXPECT_FALSE(w.Expired(501));
  EXPECT_TRUE(w.Expired(500));
  // Idle now, mark unchanged: growing thresholds measure from the same moment.
  Advance(1000);
  EXPECT_TRUE(w.Expired(1000));
  EXPECT_TRUE(w.Expired(1500));
  EXPECT_FALSE(w.Expired(1501));
  // The next start takes a new mark.
  w.Start();
  EXPECT_FALSE(w.Expired(1));
}

TEST_F(LfTimeTest, RhythmRepeatsEveryPeriod) {
  TlfTime w;
  int fired = 0;
  for (int frame = 0; frame < 50; ++frame) {  // 1 second of 20 ms frames
    w.Start();
    if (w.Expired(100)) ++fired;
    Advance(20);
  }
  // The frame after a firing takes the new mark: every 120 ms at 20 ms frames (100 ms plus
  // up to one frame), at 100, 220, ... 940 ms.
  EXPECT_EQ(fired, 8);
}

TEST_F(LfTimeTest, ClockSetBackSaturatesAtZero) {
  TlfTime w;
  Advance(5000);
  w.Start();  // mark at 5000
  Advance(-4000);  // the user sets the clock back, behind the mark
  EXPECT_EQ(w.MsSinceCreate(), 1000u);
  EXPECT_FALSE(w.Expired(1));  // no wrap to a huge elapsed time
  EXPECT_TRUE(w.Expired(0));
  Advance(-3600 * 1000);  // behind the creation itself
  EXPECT_EQ(w.MsSinceCreate(), 0u);
  w.Start();
  EXPECT_FALSE(w.Expired(1));
}

TEST_F(LfTimeTest, MoreThan49DaysSaturatesAtTheTop) {
  TlfTime w;
  Advance(60LL * 86'400'000);
  EXPECT_EQ(w.MsSinceCreate(), std::numeric_limits<std::uint32_t>::max());
  EXPECT_TRUE(w.Expired(std::numeric_limits<std::uint32_t>::max()));
}

TEST_F(LfTimeTest, NewWatchHasPassedEveryTest) {
  TlfTime_New w;
  EXPECT_EQ(w.Elapsed(), LocalTimeMs());
  EXPECT_TRUE(w.Passed(std::numeric_limits<std::uint32_t>::max()));
  w.Start();
  EXPECT_EQ(w.Elapsed(), 0);
  Advance(59'999);
  EXPECT_FALSE(w.Passed(60'000));
  Advance(1);
  EXPECT_TRUE(w.Passed(60'000));
  EXPECT_TRUE(w.Passed(60'000));  // asking changes nothing
  w.Reset();
  EXPECT_TRUE(w.Passed(std::numeric_limits<std::uint32_t>::max()));
}

TEST_F(LfTimeTest, NewWatchAfterClockSetBackWaitsUntilItCatchesUp) {
  TlfTime_New w;
  w.Start();
  Advance(-10'000);
  EXPECT_EQ(w.Elapsed(), -10'000);
  EXPECT_FALSE(w.Passed(0));
  Advance(10'000);
  EXPECT_TRUE(w.Passed(0));
}

struct SpanCase {
  bool showMs;
  std::int64_t ms;
  std::string full;
  std::string brief;
};

TEST(TimeTexts, MsSpans) {
  const std::int64_t day = 86'400'000;
  const SpanCase cases[] = {
      {false, 90'061'001, GbkString<"1天1时1分1秒">(), GbkString<"1天1时">()},
      {true, 90'061'001, GbkString<"1天1时1分1秒1毫秒">(), GbkString<"1天1时">()},
      {false, 3'725'000, GbkString<"1时2分5秒">(), GbkString<"1时">()},
      {false, 125'000, GbkString<"2分5秒">(), GbkString<"2分5秒">()},
      {true, 125'042, GbkString<"2分5秒42毫秒">(), GbkString<"2分5秒42毫秒">()},
      {false, day, GbkString<"1天">(), GbkString<"1天">()},
      {false, day + 59 * 60'000, GbkString<"1天59分">(), GbkString<"1天">()},
      {false, 0, "", ""},
      {true, 0, "", ""},
      {false, 999, "", ""},
      {true, 999, GbkString<"999毫秒">(), GbkString<"999毫秒">()},
      {true, -90'061'001, "", ""},
      {false, std::numeric_limits<std::int64_t>::min(), "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TlfTime_New::FormatMsSpan(c.showMs, c.ms), c.full) << c.ms;
    EXPECT_EQ(TlfTime_New::FormatMsSpanBrief(c.showMs, c.ms), c.brief) << c.ms;
  }
  // A span too long for 32-bit day counts is written out in full.
  EXPECT_EQ(TlfTime_New::FormatMsSpanBrief(false, std::numeric_limits<std::int64_t>::max()),
            "106751991167" + GbkString<"天">() + "7" + GbkString<"时">());
}

TEST(TimeTexts, Durations) {
  const std::pair<std::int32_t, std::string> cases[] = {
      {90'061, GbkString<"1天1小时1分">()},
      {3'600, GbkString<"1小时">()},
      {86'400, GbkString<"1天">()},
      {60, GbkString<"1分">()},
      {59, ""},
      {0, ""},
      {-90'061, ""},
      {std::numeric_limits<std::int32_t>::min(), ""},
      {std::numeric_limits<std::int32_t>::max(), GbkString<"24855天3小时14分">()},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatDuration(seconds), text) << seconds;
}

}  // namespace
}  // namespace xv
