/*
 * Checks the conversion between calendar fields and a count of days in which 30 December 1899 is
 * day 0 and the fraction is the time of day, in both directions and at the ends of the accepted
 * range.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

namespace xv {
namespace {

TEST(DateTime, DaysSince1899) {
  struct Case {
    int y, m, d;
    std::int64_t days;
  };
  // 1 March 1900 is 61 because February 1900 had 28 days (33 + 28). Months 13 and 0 carry into the
  // next and the previous year.
  const Case cases[] = {
      {1899, 12, 30, 0},  {1899, 12, 29, -1}, {1900, 1, 1, 2},     {1900, 3, 1, 61},
      {2000, 1, 1, 36526}, {2024, 3, 5, 45356}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
      {2024, 13, 1, DaysSince1899(2025, 1, 1)}, {2024, 0, 1, DaysSince1899(2023, 12, 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(DaysSince1899(c.y, c.m, c.d), c.days) << c.y << "-" << c.m;
}

TEST(DateTime, EncodeAndDecode) {
  platform::LocalDateTime t{2024, 3, 5, 10, 20, 30, 456, 0};
  // 10:20:30.456 is 36000000 + 1200000 + 30000 + 456 = 37230456 ms after midnight.
  EXPECT_EQ(MsSince1899(t), 45356 * kMsPerDay + 37230456);
  const double dt = ToDateTime(t);
  EXPECT_NEAR(dt, 45356 + 37230456.0 / kMsPerDay, 1e-9);
  const auto back = DecodeDateTime(dt);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->year, 2024);
  EXPECT_EQ(back->month, 3);
  EXPECT_EQ(back->day, 5);
  EXPECT_EQ(back->hour, 10);
  EXPECT_EQ(back->minute, 20);
  EXPECT_EQ(back->second, 30);
  EXPECT_EQ(back->millisecond, 456);
  EXPECT_EQ(back->dayOfWeek, 2);  // a Tuesday
}

TEST(DateTime, DecodeEdges) {
  // Before the epoch the fraction still counts forward from midnight.
  auto t = DecodeDateTime(-1.25);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->day, 29);
  EXPECT_EQ(t->hour, 6);
  EXPECT_EQ(ToDateTime(*t), -1.25);
  // A time that rounds up to midnight belongs to the next day.
  t = DecodeDateTime(45356.9999999999);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->day, 6);
  EXPECT_EQ(t->hour, 0);
  EXPECT_EQ(DecodeDateTime(0.0)->dayOfWeek, 6);  // 30 December 1899 was a Saturday
  // These days are 1 January of year 1 and 31 December 9999; a time within the last day decodes,
  // the midnight after it does not.
  EXPECT_TRUE(DecodeDateTime(-693593.0));
  EXPECT_TRUE(DecodeDateTime(2958465.5));
  EXPECT_FALSE(DecodeDateTime(-693593.5));
  EXPECT_FALSE(DecodeDateTime(2958466.0));
  EXPECT_FALSE(DecodeDateTime(std::nan("")));
  EXPECT_FALSE(DecodeDateTime(INFINITY));
}

}  // namespace
}  // namespace xv
