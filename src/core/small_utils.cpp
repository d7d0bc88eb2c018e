/*
 * Implements the helpers as functions that keep no state between calls. The line arithmetic runs
 * in 128 bits and is narrowed through one range check, so a result that does not fit raises an
 * error instead of wrapping. Text is walked character by character, with separate double-byte
 * tests for wrapping and for upper-casing.
 */
#include "core/small_utils.h"

#include <algorithm>
#include <limits>

#include "core/errors.h"
#include "core/text_tables_general.h"
#include "platform/host_address.h"

namespace xv {

namespace {

// The game's double-byte test for wrapping: any byte from 0x7F starts a two-byte character.
bool StartsDoubleByte(char c) { return static_cast<unsigned char>(c) >= 0x7F; }

// Narrower than StartsDoubleByte: 0x7F, 0x80 and 0xFF count as single bytes here.
bool IsGbkLeadByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x81 && b <= 0xFE;
}

std::int32_t Checked32(__int128 value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw OverflowError();
  }
  return static_cast<std::int32_t>(value);
}

[[noreturn]] void ThrowDivisionByZero() { throw GameError("division by zero"); }

// from + (steps * towardsOther) / along, exactly, then checked to 32 bits.
std::int32_t FollowLine(std::int32_t from, __int128 steps, std::int32_t otherFrom,
                        std::int32_t otherTo, std::int32_t alongFrom, std::int32_t alongTo) {
  const __int128 along = static_cast<__int128>(alongTo) - alongFrom;
  if (along == 0) ThrowDivisionByZero();
  const __int128 across = static_cast<__int128>(otherTo) - otherFrom;
  // Multiplying before dividing keeps the fraction: 3 steps with across 5 and along 10 give 15 /
  // 10 = 1, while 5 / 10 first would give 0.
  return Checked32(from + steps * across / along);
}

}  // namespace

std::string LastListedAddress(std::span<const std::string> addresses) {
  // The walk looks at the list's first eleven entries only.
  constexpr std::size_t kExamined = 11;
  const std::size_t examined = std::min(addresses.size(), kExamined);
  return examined == 0 ? std::string() : addresses[examined - 1];
}

std::string GetLocalIP() { return LastListedAddress(platform::LocalHostAddresses()); }

Bytes ReverseStr(std::string_view text) { return Bytes(text.rbegin(), text.rend()); }

Bytes UpcaseLatin(std::string_view text) {
  Bytes out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A lead byte that ends the text has no trail byte and is copied alone by the last branch.
    if (IsGbkLeadByte(c) && i + 1 < text.size()) {
      out += c;
      out += text[++i];  // the trail byte may look like a latin letter; it is not one
    } else if (c >= 'a' && c <= 'z') {
      out += UpperLetterTable[c];
    } else {
      out += c;
    }
  }
  return out;
}

void WrapText(Bytes& text, std::uint8_t width) {
  std::size_t i = 0;       // 0-based position of the character examined
  std::size_t column = 1;  // its column, from 1
  while (i < text.size()) {
    if (text[i] == '\r') column = 1;
    // With width 5, "abcdef" breaks before the e, which would start at column 5. Widths 0 and 1
    // break before every character, yet the loop ends because each pass moves past one.
    if (column >= width) {
      text.insert(i, 1, '\r');
      ++i;
      column = 1;
    }
    // A double-byte start in the last byte carries i beyond the end, which the loop condition
    // accepts.
    const std::size_t step = StartsDoubleByte(text[i]) ? 2 : 1;
    i += step;
    column += step;
  }
}

bool IsDigitString(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void SortBytes(std::span<std::uint8_t> bytes) { std::sort(bytes.begin(), bytes.end()); }

void SortByteArray(std::span<std::uint8_t> bytes, std::int32_t highestIndex) {
  if (highestIndex < 1 || bytes.size() < 2) return;
  // The index is widened before 1 is added, so the largest index cannot overflow; index 2 sorts
  // three entries.
  SortBytes(bytes.first(std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(highestIndex) + 1)));
}

int QuadrantOf(ScreenPoint p1, ScreenPoint p2) {
  // The tests below overlap on the axes, so their order decides where a straight direction falls.
  if (p1 == p2) return 0;
  if (p2.x >= p1.x && p2.y <= p1.y) return 1;
  if (p2.x >= p1.x && p2.y >= p1.y) return 2;
  if (p2.x <= p1.x && p2.y >= p1.y) return 3;
  return 4;
}

ScreenPoint PointOnLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                        std::int32_t sx, std::int32_t sy, std::int32_t n) {
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  const auto magnitude = [](std::int32_t v) { return v < 0 ? -static_cast<std::int64_t>(v) : v; };
  if (magnitude(sx) < magnitude(sy)) {
    const __int128 dy = static_cast<__int128>(n) * sy;
    return {FollowLine(x1, dy, x1, x2, y1, y2), Checked32(y1 + dy)};
  }
  // Equal magnitudes also come here, with x as the main axis. From (0, 0) to (10, 5) with sx 2, sy
  // 0 and n 3, dx is 6 and y is 6 * 5 / 10 = 3.
  const __int128 dx = static_cast<__int128>(n) * sx;
  return {Checked32(x1 + dx), FollowLine(y1, dx, y1, y2, x1, x2)};
}

GridCell IndexToCell(std::uint32_t columns, std::uint32_t index) {
  // Tested first, since index - 1 would wrap to a huge unsigned number. Index 6 in 4 columns gives
  // column 1, row 1.
  if (index == 0) throw OverflowError();
  if (columns == 0) ThrowDivisionByZero();
  return {(index - 1) % columns, (index - 1) / columns};
}

bool IsMerchantProfession(std::uint8_t profession) {
  return (profession >= 11 && profession <= 18) || (profession >= 138 && profession <= 145);
}

}  // namespace xv
