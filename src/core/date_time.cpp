#include "core/date_time.h"

#include <cmath>

namespace xv {
namespace {

// Days since 1 January 1970 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

constexpr std::int64_t kDays1899To1970 = 25569;
constexpr double kFirstDay = -693593.0;  // 1 January 0001
constexpr double kPastLastDay = 2958466.0;  // 1 January 10000

}  // namespace

std::int64_t DaysSince1899(int year, int month, int day) {
  // A month outside 1..12 (the platform never gives one) rolls into the neighbouring years.
  std::int64_t y = year + (month - 1 >= 0 ? (month - 1) / 12 : (month - 12) / 12);
  const auto m = static_cast<unsigned>(((month - 1) % 12 + 12) % 12 + 1);
  return DaysFromCivil(y, m, 1) + (day - 1) + kDays1899To1970;
}

std::int64_t MsSince1899(const platform::LocalDateTime& t) {
  return DaysSince1899(t.year, t.month, t.day) * kMsPerDay +
         (static_cast<std::int64_t>(t.hour) * 3600 + t.minute * 60 + t.second) * 1000 +
         t.millisecond;
}

double NowDateTime() { return ToDateTime(platform::NowLocal()); }

double ToDateTime(const platform::LocalDateTime& t) {
  const double days = static_cast<double>(DaysSince1899(t.year, t.month, t.day));
  const double time =
      ((t.hour * 3600.0 + t.minute * 60.0 + t.second) * 1000.0 + t.millisecond) / kMsPerDay;
  // Before 1899-12-30 the fraction is taken away from the (negative) day number.
  return days >= 0 ? days + time : days - time;
}

std::optional<platform::LocalDateTime> DecodeDateTime(double dateTime) {
  if (!std::isfinite(dateTime) || dateTime < kFirstDay || dateTime >= kPastLastDay) {
    return std::nullopt;
  }
  const double whole = std::trunc(dateTime);
  auto days = static_cast<std::int64_t>(whole);
  auto ms = static_cast<std::int64_t>(std::llround(std::fabs(dateTime - whole) * kMsPerDay));
  if (ms >= kMsPerDay) {  // rounded up to the next midnight
    ms -= kMsPerDay;
    days += 1;
  }
  platform::LocalDateTime t;
  CivilFromDays(days - kDays1899To1970, t.year, t.month, t.day);
  t.dayOfWeek = static_cast<int>(((days - kDays1899To1970 + 4) % 7 + 7) % 7);
  t.hour = static_cast<int>(ms / 3'600'000);
  t.minute = static_cast<int>(ms / 60'000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

}  // namespace xv
