/*
 * Compares and prints raw byte strings by plain arithmetic on the bytes, without the locale.
 */
#include "core/byte_string.h"

namespace xv {

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string HexDump(std::string_view bytes, std::size_t maxBytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  const std::size_t n = bytes.size() < maxBytes ? bytes.size() : maxBytes;
  // n bytes take 3n - 1 characters and the cut mark 4 more, so this covers the whole result.
  out.reserve(n * 3 + 8);
  for (std::size_t i = 0; i < n; ++i) {
    if (i) out += ' ';
    // A plain char may be negative, and b >> 4 would then index before kDigits.
    auto b = static_cast<unsigned char>(bytes[i]);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  if (n < bytes.size()) out += " ...";
  return out;
}

}  // namespace xv
