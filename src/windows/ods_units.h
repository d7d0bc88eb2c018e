// Small routines the scrolling feature windows share: the calendar text with the era name,
// the eight-way facing of a movement, and the item lists an item category lands in.
#pragma once

#include <cstdint>
#include <string>

namespace xv {

// "岱川" year 年 month 月 day 日 double hour 时 quarter 刻, the year counted from 1.
// RangeError for a time of 256 years or more.
std::string GameDateText(std::uint32_t t);

// Facing 0..7 (0 up, then turning left: 2 left, 4 down, 6 right) of a movement from (x, y) to
// (targetX, targetY) on the screen; a movement of length zero faces 4.
std::int32_t DirectionOf(std::int32_t x, std::int32_t y, std::int32_t targetX, std::int32_t targetY);

// Narrower than the own character's list rules: categories 40 and above belong to none.
bool IsKindOfList1(std::uint8_t category);
bool IsKindOfList2(std::uint8_t category);
bool IsKindOfList3(std::uint8_t category);
bool IsKindOfList4(std::uint8_t category);

}  // namespace xv
