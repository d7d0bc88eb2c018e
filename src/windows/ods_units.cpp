/*
 * Formats game time, finds the eight-way facing of a movement and sorts item categories into four
 * lists. The functions keep no state, so their results depend on the arguments alone. The facing
 * is found by testing on which side of four boundary lines the movement lies.
 */
#include "windows/ods_units.h"

#include "core/gbk_text.h"
#include "windows/game_calendar.h"

namespace xv {
namespace {

// tan 22.5 degrees, as the facing sectors were drawn with it.
constexpr long double kTan22 = 0.41421L;

int SignOf(long double v) { return v > 0 ? 30000 : v < 0 ? -30000 : 0; }

int SideOf22Line(long double dx, long double dy) { return SignOf(kTan22 * dx - dy); }
int SideOf67Line(long double dx, long double dy) { return SignOf(dx - kTan22 * dy); }
int SideOf112Line(long double dx, long double dy) { return SignOf(dx + kTan22 * dy); }
int SideOf157Line(long double dx, long double dy) { return SignOf(kTan22 * dx + dy); }

// Each test pairs a strict comparison with a loose one, so a movement exactly on a boundary line
// falls into one octant. For length zero all four signs are 0, no test matches and octant 0 stays.
std::int32_t OctantOf(long double dx, long double dy) {
  const int s1 = SideOf22Line(dx, dy), s2 = SideOf67Line(dx, dy);
  const int s3 = SideOf112Line(dx, dy), s4 = SideOf157Line(dx, dy);
  std::int32_t octant = 0;
  if (s3 >= 0 && s2 < 0) octant = 0;
  if (s4 >= 0 && s3 < 0) octant = 1;
  if (s1 <= 0 && s4 < 0) octant = 2;
  if (s2 <= 0 && s1 > 0) octant = 3;
  if (s3 <= 0 && s2 > 0) octant = 4;
  if (s4 <= 0 && s3 > 0) octant = 5;
  if (s1 >= 0 && s4 > 0) octant = 6;
  if (s2 >= 0 && s1 < 0) octant = 7;
  return octant;
}

}  // namespace

// A day's ticks split into double hours of eight: tick 20 is double hour 2, quarter 4. The decoded
// year counts from 0, hence the 1 added.
std::string GameDateText(std::uint32_t t) {
  const GameDate d = DecodeGameDate(t);
  const std::uint32_t tick = t % kTicksPerDay;
  return std::string("岱川"_gbk) + std::to_string(d.year + 1) + std::string("年"_gbk) +
         std::to_string(d.month) + std::string("月"_gbk) + std::to_string(d.day) +
         std::string("日"_gbk) + std::string(DoubleHourName(tick / 8)) + std::string("时"_gbk) +
         std::to_string(tick % 8) + std::string("刻"_gbk);
}

std::int32_t DirectionOf(std::int32_t x, std::int32_t y, std::int32_t targetX, std::int32_t targetY) {
  // Widened to 64 bits so that the difference of two far apart coordinates cannot overflow. X is
  // taken backwards, start minus target, and the half turn below makes up for it: a move right by
  // 10 gives dx -10, dy 0, octant 2, facing 6.
  const auto dx = static_cast<long double>(static_cast<std::int64_t>(x) - targetX);
  const auto dy = static_cast<long double>(static_cast<std::int64_t>(targetY) - y);
  return (OctantOf(dx, dy) + 4) % 8;
}

bool IsKindOfList1(std::uint8_t c) { return c <= 9; }
bool IsKindOfList2(std::uint8_t c) { return c >= 10 && c <= 17; }
// Category 34 is cut out of the range because it has list 4 to itself; the four lists do not
// overlap.
bool IsKindOfList3(std::uint8_t c) { return c >= 18 && c <= 39 && c != 34; }
bool IsKindOfList4(std::uint8_t c) { return c == 34; }

}  // namespace xv
