/*
 * Parses, trims, splits and pads byte strings, and answers the version question for the running
 * executable. NormalizeAccountName ties the number helpers together: IsAllDigits picks the path,
 * StrToIntOrZero reads the number and PrefixPadNumber or a fixed eight-digit format writes it
 * back. Bad input gives zero, an empty string or the unchanged text rather than an exception. The
 * functions share no state and can be called in any order.
 */
#include "core/text_helpers.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/file_version.h"

namespace xv {
namespace {

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Returns -1 for a byte that is no hex digit, which makes StrToIntOrZero give up on the whole
// text.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// "-$10" gives -16, "$FFFFFFFF" gives -1, and a bare sign or prefix gives 0. One byte that is not
// a digit of the chosen base, even a closing space, makes the whole result 0.
std::int32_t StrToIntOrZero(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= text.size()) return 0;
  // Decimal must fit the signed range; hexadecimal may use all 32 bits.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = hex ? HexValue(text[i]) : (IsAsciiDigit(text[i]) ? text[i] - '0' : -1);
    if (d < 0) return 0;
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
    // Testing after each digit keeps value below 2^36 at this point, so the 64-bit arithmetic
    // cannot wrap however long the text is.
    if (value > limit) return 0;
  }
  const auto bits = static_cast<std::uint32_t>(value);
  // Negating as unsigned avoids signed overflow for -2147483648, whose bits 0x80000000 negate to
  // themselves.
  return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

Bytes StripBlanksLower(std::string_view text) {
  Bytes out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  }
  return out;
}

bool IsAllDigits(std::string_view text) {
  // The unsigned cast keeps bytes from 0x80 up, negative where char is signed, from counting as
  // blanks.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  for (char c : text)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

Bytes NthField(std::string_view text, std::int32_t n, std::string_view separator) {
  if (text.empty() || separator.empty() || n <= 0) return {};
  // The added separator closes the last field: "a,b" becomes "a,b,", so n = 2 finds "b" and n = 3
  // finds nothing. The view below points into this string, which must outlive the loop.
  const Bytes whole = Bytes(text) + Bytes(separator);
  std::string_view work = whole;
  for (std::int32_t k = 1;; ++k) {
    const std::size_t pos = work.find(separator);
    if (pos == std::string_view::npos) return {};
    if (k == n) return Bytes(work.substr(0, pos));
    // The search resumes one byte after the separator's first byte.
    work.remove_prefix(pos + 1);
  }
}

Bytes CopyText(std::string_view text) { return Bytes(text); }

Bytes TrimWideBlanks(std::string_view text) {
  // Characters are walked from the start so that a trail byte is never taken for a lead.
  std::size_t begin = std::string_view::npos, end = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto b = static_cast<std::uint8_t>(text[at]);
    // A lead byte at the very end has no partner and counts as a single byte.
    const std::size_t width = b >= 0x81 && at + 1 < text.size() ? 2 : 1;
    const bool blank = b <= 32 || (width == 2 && b == 0xA1 && static_cast<std::uint8_t>(text[at + 1]) == 0xA1);
    if (!blank) {
      if (begin == std::string_view::npos) begin = at;
      // The end moves on non-blanks alone, so inner blanks stay: bytes A1 A1 41 20 42 20 give
      // begin 2 and end 5, which is "A B".
      end = at + width;
    }
    at += width;
  }
  return begin == std::string_view::npos ? Bytes() : Bytes(text.substr(begin, end - begin));
}

Bytes TrimControlBytes(std::string_view text) {
  std::size_t first = 0, last = text.size();
  while (first < last && static_cast<std::uint8_t>(text[first]) <= 32) ++first;
  while (last > first && static_cast<std::uint8_t>(text[last - 1]) <= 32) --last;
  return Bytes(text.substr(first, last - first));
}

void PrefixPadNumber(std::string_view prefix, std::int32_t number, std::int32_t digits,
                     Bytes& result) {
  // 10^(digits+1) in 64 bits; from 10^19 on it no longer fits, and every number is accepted.
  const std::int32_t exponent = digits + 1;
  // The number is 32-bit, so the limit can reject something only for digits up to 8; with 8,
  // 999999999 passes and 1000000000 is refused.
  if (exponent < 19) {
    std::int64_t limit = 1;
    for (std::int32_t i = 0; i < exponent; ++i) limit *= 10;
    if (number >= limit) return;
  }
  const int width = (digits >= 5 && digits <= 10) ? digits : 8;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*d", width, number);
  result = Bytes(prefix) + buffer;
}

// Digits alone get the prefix: "42" becomes prefix + "00000042", and an empty text becomes prefix
// + "00000000". Letters before digits are kept and lowered without the prefix: "AB 12" becomes
// "ab00000012". Text with no digits, with letters after the digits, or with ten or more bytes once
// blanks are gone comes back as typed.
Bytes NormalizeAccountName(std::string_view text, std::string_view prefix) {
  Bytes result(text);
  if (IsAllDigits(text)) {
    PrefixPadNumber(prefix, StrToIntOrZero(text), 8, result);
    return result;
  }
  const Bytes t = StripBlanksLower(text);
  if (t.size() >= 10) return result;
  std::size_t first = 0;
  while (first < t.size() && !IsAsciiDigit(t[first])) ++first;
  if (first == t.size()) return result;
  const std::string_view number = std::string_view(t).substr(first);
  if (!IsAllDigits(number)) return result;
  char buffer[32];
  // Fewer than ten bytes are left here, so the number has at most nine digits and fits 32 bits.
  std::snprintf(buffer, sizeof buffer, "%.8d", StrToIntOrZero(number));
  return t.substr(0, first) + buffer;
}

Bytes GetFileVersionText(std::string_view fileName) {
  if (fileName.empty()) return {};
  std::error_code ec;
  // File identity is compared, not the spelling of the path, so a link to the executable matches
  // too. The error_code overload turns a missing file into an empty result instead of an
  // exception.
  const bool self = std::filesystem::equivalent(std::filesystem::path(std::string(fileName)),
                                                "/proc/self/exe", ec);
  return (self && !ec) ? ProgramFileVersion() : Bytes();
}

}  // namespace xv
