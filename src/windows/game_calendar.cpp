/*
 * Splits a game date number into year, month and day, or turns it into GBK display text.
 * DecodeGameDate checks the range before it divides, and FormatGameDate builds on it, taking the
 * double hour and the quarter from what is left of the day. No state is kept, so the calls may
 * come in any order.
 */
#include "windows/game_calendar.h"

#include <array>
#include <string_view>

#include "core/errors.h"
#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr std::array<std::string_view, 12> kDoubleHours = {
    "子"_gbk, "丑"_gbk, "寅"_gbk, "卯"_gbk, "辰"_gbk, "巳"_gbk,
    "午"_gbk, "未"_gbk, "申"_gbk, "酉"_gbk, "戌"_gbk, "亥"_gbk};

// Has to run before the year is narrowed to one byte: 8847360 / 34560 is 256, which would wrap to
// year 0.
void CheckHasYear(std::uint32_t date) {
  if (date >= kFirstDateWithoutYear) throw RangeError("game date beyond year 255");
}

}  // namespace

std::string_view DoubleHourName(std::uint32_t hour) {
  return kDoubleHours[hour < kDoubleHours.size() ? hour : kDoubleHours.size() - 1];
}

GameDate DecodeGameDate(std::uint32_t date) {
  CheckHasYear(date);
  // Date 37537 is 34560 + 2880 + 97, which gives year 1, month 2, day 2.
  return {static_cast<std::uint8_t>(date / kTicksPerYear),
          static_cast<std::uint8_t>(date % kTicksPerYear / kTicksPerMonth + 1),
          static_cast<std::uint8_t>(date % kTicksPerMonth / kTicksPerDay + 1)};
}

std::string FormatTwoWide(std::uint8_t n) {
  std::string text = std::to_string(n);
  return n < 10 ? " " + text : text;
}

std::string FormatGameDate(std::uint32_t date, std::uint8_t kind) {
  const GameDate d = DecodeGameDate(date);
  const auto tick = static_cast<std::uint8_t>(date % kTicksPerDay);
  // tick is at most 95, so hour stays within 0..11 and quarter within 0..7; tick 37 gives hour 4
  // and quarter 5.
  const auto hour = static_cast<std::uint8_t>(tick / 8);
  const auto quarter = static_cast<std::uint8_t>(tick % 8);
  const std::string monthDay =
      FormatTwoWide(d.month) + std::string("月"_gbk) + FormatTwoWide(d.day) + std::string("日"_gbk);
  switch (kind) {
    case 1: return monthDay;
    case 2: return std::to_string(d.year);
    case 3: return FormatTwoWide(d.month);
    case 4: return FormatTwoWide(d.day);
    case 5: return FormatTwoWide(hour);
    case 6: return FormatTwoWide(quarter);
    default:
      return monthDay + std::string(DoubleHourName(hour)) + std::string("时"_gbk) +
             std::to_string(quarter) + std::string("刻"_gbk);
  }
}

}  // namespace xv
