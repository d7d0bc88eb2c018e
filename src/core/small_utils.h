// Small stateless helpers shared by several features: the local address, byte reversal,
// upper-casing of latin letters, wrapping of double-byte text, digit tests, byte sorting,
// quadrants, stepping along a line and list indexes as grid cells.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

// The last address that the resolver gives for this host's name, dotted; empty when none.
std::string GetLocalIP();
// Of a resolver's address list, the one GetLocalIP answers: the last of the first eleven, each
// address replacing the one before it (repeats count like any other); empty for none.
std::string LastListedAddress(std::span<const std::string> addresses);

// The bytes in reverse order; the two bytes of a double-byte character swap places too.
Bytes ReverseStr(std::string_view text);

// a..z become A..Z (through UpperLetterTable); double-byte characters, full-width letters
// included, pass unchanged.
Bytes UpcaseLatin(std::string_view text);

// Inserts CR line breaks so that a character that would start at column `width` or later
// (columns from 1) begins a new line: lines of width - 1 single-byte or up to `width` bytes of
// double-byte characters, never splitting one. A CR already in the text takes column 1.
// Every byte of the text is examined, so no line runs past the width.
void WrapText(Bytes& text, std::uint8_t width);

// True for a non-empty text of ASCII digits only.
bool IsDigitString(std::string_view text);

// The professions of the merchants (11..18 and 138..145), whom duels, parties, roaming monsters
// and encounters leave alone.
bool IsMerchantProfession(std::uint8_t profession);

// Ascending, in place.
void SortBytes(std::span<std::uint8_t> bytes);
// Entries 0..highestIndex ascending, in place; nothing for fewer than two (an index past the
// end sorts to the end).
void SortByteArray(std::span<std::uint8_t> bytes, std::int32_t highestIndex);

struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const ScreenPoint&) const = default;
};

// Where p2 lies seen from p1, y growing downward: 0 the same point, 1 upper right (straight up
// and straight right included), 2 lower right (straight down), 3 lower left (straight left),
// 4 upper left.
int QuadrantOf(ScreenPoint p1, ScreenPoint p2);

// The point n steps of (sx, sy) from (x1, y1) along the line towards (x2, y2): the step's main
// axis moves by n steps and the other follows the line, truncated toward zero. A result
// outside 32 bits raises OverflowError; end points level along the main axis raise GameError
// (division by zero).
ScreenPoint PointOnLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t sx, std::int32_t sy, std::int32_t n);

// The points of the line from (x1, y1) toward (x2, y2), `step` pixels apart along the longer
// axis (the start left out, the end only where a whole step lands on it), visited in order until
// `visit` answers false; false when a point was refused.
template <typename Visit>
bool VisitLinePoints(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t step,
                     Visit visit) {
  const std::int32_t dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) return true;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const std::int32_t n = (alongX ? std::abs(dx) : std::abs(dy)) / step;
  const std::int32_t sx = alongX ? (dx > 0 ? step : -step) : 0;
  const std::int32_t sy = alongX ? 0 : (dy > 0 ? step : -step);
  for (std::int32_t i = 1; i <= n; ++i) {
    const ScreenPoint p = PointOnLine(x1, y1, x2, y2, sx, sy, i);
    if (!visit(p.x, p.y)) return false;
  }
  return true;
}

struct GridCell {
  std::uint32_t column = 0;  // 0-based
  std::uint32_t row = 0;     // 0-based
  bool operator==(const GridCell&) const = default;
};

// Entry `index` (1-based) of a list laid out in `columns` columns. Index 0 raises
// OverflowError, a column count of 0 GameError (division by zero).
GridCell IndexToCell(std::uint32_t columns, std::uint32_t index);

}  // namespace xv
