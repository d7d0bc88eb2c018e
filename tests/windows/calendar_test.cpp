/*
 * Checks the game calendar, which packs a date into one number, and two small helpers for facing
 * directions and item lists. Decoding splits the number into year, month and day; the formatters
 * build on the same units and refuse the same out-of-range dates. The tests work on plain values
 * and need no window or world.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "windows/game_calendar.h"
#include "windows/ods_units.h"

namespace xv {
namespace {

// Makes a std::string of the converted literal, so that pieces can be joined with +.
std::string G(std::string_view s) { return std::string(s); }

TEST(GameCalendar, DecodesTheEdgesOfDaysMonthsAndYears) {
  struct Case {
    std::uint32_t date;
    int year, month, day;
  };
  // A day has 96 units, a month 30 days (2880) and a year 12 months (34560). Years count from 0,
  // months and days from 1, so 34559 is the last unit of year 0.
  const Case cases[] = {{0, 0, 1, 1},       {96, 0, 1, 2},         {2880, 0, 2, 1},
                        {34559, 0, 12, 30}, {34560, 1, 1, 1},      {8847359, 255, 12, 30}};
  for (const Case& c : cases) {
    const GameDate d = DecodeGameDate(c.date);
    EXPECT_EQ(d.year, c.year) << c.date;
    EXPECT_EQ(d.month, c.month) << c.date;
    EXPECT_EQ(d.day, c.day) << c.date;
  }
}

TEST(GameCalendar, RefusesDatesWithoutAOneByteYear) {
  // 8847360 is 256 * 34560, the first date whose year no longer fits a byte.
  for (std::uint32_t date : {8847360u, 0xFFFFFFFFu, 0x80000000u}) {
    EXPECT_THROW(DecodeGameDate(date), RangeError) << date;
    EXPECT_THROW(FormatGameDate(date, 2), RangeError) << date;
    EXPECT_THROW(GameDateText(date), RangeError) << date;
  }
}

TEST(GameCalendar, FormatsEachKind) {
  EXPECT_EQ(FormatTwoWide(7), " 7");
  EXPECT_EQ(FormatTwoWide(12), "12");
  EXPECT_EQ(FormatTwoWide(123), "123");
  const std::uint32_t year7hour3 = 7 * 34560 + 3 * 8 + 5;
  struct Case {
    std::uint32_t date;
    std::uint8_t kind;
    std::string text;
  };
  const Case cases[] = {
      {0, 0, G(" 1"_gbk) + G("月"_gbk) + " 1" + G("日子时0刻"_gbk)},
      {34559, 0, G("12月30日亥时7刻"_gbk)},
      {34559, 200, G("12月30日亥时7刻"_gbk)},
      {0, 1, G(" 1月 1日"_gbk)},
      {year7hour3, 2, "7"},
      {2880 * 4, 3, " 5"},
      {96 * 20, 4, "21"},
      {year7hour3, 5, " 3"},
      {year7hour3, 6, " 5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGameDate(c.date, c.kind), c.text) << c.date << "/" << int(c.kind);
}

TEST(GameCalendar, DateTextCountsYearsFromOne) {
  EXPECT_EQ(GameDateText(0), G("岱川1年1月1日子时0刻"_gbk));
  EXPECT_EQ(GameDateText(34559), G("岱川1年12月30日亥时7刻"_gbk));
  EXPECT_EQ(GameDateText(34560), G("岱川2年1月1日子时0刻"_gbk));
}

TEST(OdsUnits, DirectionOfEachSectorAndNoMovement) {
  struct Case {
    int tx, ty, facing;
  };
  // Facing 0 is up the screen and the numbers run counter-clockwise in eighths; a target on the
  // own spot gives 4.
  const Case cases[] = {{100, 50, 0},  {50, 50, 1},   {50, 100, 2},  {50, 150, 3},
                        {100, 150, 4}, {150, 150, 5}, {150, 100, 6}, {150, 50, 7},
                        {100, 100, 4}, {110, 0, 0},   {180, 80, 6}};
  for (const Case& c : cases) EXPECT_EQ(DirectionOf(100, 100, c.tx, c.ty), c.facing) << c.tx << "," << c.ty;
}

TEST(OdsUnits, ItemListOfEachCategory) {
  for (int c = 0; c < 256; ++c) {
    const auto k = static_cast<std::uint8_t>(c);
    const int lists = IsKindOfList1(k) + IsKindOfList2(k) + IsKindOfList3(k) + IsKindOfList4(k);
    // Each category below 40 is in exactly one list, the rest in none.
    EXPECT_EQ(lists, c < 40 ? 1 : 0) << c;
  }
  EXPECT_TRUE(IsKindOfList1(9));
  EXPECT_TRUE(IsKindOfList2(10));
  EXPECT_TRUE(IsKindOfList2(17));
  EXPECT_TRUE(IsKindOfList3(18));
  EXPECT_FALSE(IsKindOfList3(34));
  EXPECT_TRUE(IsKindOfList4(34));
  EXPECT_TRUE(IsKindOfList3(39));
}

}  // namespace
}  // namespace xv
