// Date-times as the game keeps and sends them: days since 30 December 1899 in a double, the
// time of day as its fraction; and the same instant as a whole count of milliseconds.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/clock.h"

namespace xv {

inline constexpr std::int64_t kMsPerDay = 86'400'000;

// Whole days from 30 December 1899 to the date (negative before it), proleptic Gregorian.
std::int64_t DaysSince1899(int year, int month, int day);
// Milliseconds from 30 December 1899 00:00 to the date and time of day.
std::int64_t MsSince1899(const platform::LocalDateTime& t);
double ToDateTime(const platform::LocalDateTime& t);
// The wall clock now as a date-time: the one clock of the own character's pill timers (tests
// set it through platform::SetWallClockForTests).
double NowDateTime();

// The calendar fields of a date-time, the time rounded to the millisecond. Before the date of
// 30 December 1899 the fraction still counts forward from midnight (-1.25 is 29 December
// 06:00). Nothing for NaN, infinities and dates outside the years 1 to 9999.
std::optional<platform::LocalDateTime> DecodeDateTime(double dateTime);

}  // namespace xv
