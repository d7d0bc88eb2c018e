// The game calendar: a date number counts quarters ("刻") since the start of year 0; 8 make a
// double hour, 96 a day, 30 days a month, 12 months a year. The year is a one-byte field, so a
// date of 256 years or more has no valid year and is refused with RangeError.
#pragma once

#include <cstdint>
#include <string>

namespace xv {

inline constexpr std::uint32_t kTicksPerDay = 96;
inline constexpr std::uint32_t kTicksPerMonth = 2880;
inline constexpr std::uint32_t kTicksPerYear = 34560;
inline constexpr std::uint32_t kFirstDateWithoutYear = 8847360;  // 256 years

struct GameDate {
  std::uint8_t year = 0;   // from 0
  std::uint8_t month = 1;  // 1..12
  std::uint8_t day = 1;    // 1..30
};

// RangeError for a date of 256 years or more.
GameDate DecodeGameDate(std::uint32_t date);
// Decimal text, one-digit numbers with a blank in front.
std::string FormatTwoWide(std::uint8_t n);
// Kind 1 month and day, 2 the year, 3 month, 4 day, 5 double hour, 6 quarter; 0 and 7..255 the
// full text with the double hour's name. RangeError for a date without a valid year.
std::string FormatGameDate(std::uint32_t date, std::uint8_t kind);
// The double hour's name (0..11; other values give the last).
std::string_view DoubleHourName(std::uint32_t hour);

}  // namespace xv
