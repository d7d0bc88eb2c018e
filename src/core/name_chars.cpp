/*
 * Checks name bytes against fixed rules: a pair lookup for double-byte characters, and a scan that
 * steps over one or two bytes at a time.
 */
#include "core/name_chars.h"

#include <algorithm>
#include <array>

namespace xv {
namespace {

// Lead byte in the high half, trail byte in the low half.
constexpr std::array<std::uint16_t, 60> kBarredPairs = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8,
    0xA1C9, 0xA1DF, 0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE,
    0xA3F8, 0xC6BF, 0xC6D9, 0xC73E, 0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF,
    0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3, 0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9,
    0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC, 0xFCDE, 0xFCF8,
    0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61,
};

}  // namespace

bool IsForbiddenNameChar(int kind, std::uint8_t a, std::uint8_t b) {
  if (kind == 1) return a == 0 || a == 32;
  if (kind != 2) return false;
  // Lead 0xA1 and trail 0x40 give 0xA140, which is in the list.
  const std::uint16_t pair = static_cast<std::uint16_t>(a << 8 | b);
  // The list is not in ascending order (0xC858 follows 0xFFFF), so a binary search would miss
  // entries.
  return std::find(kBarredPairs.begin(), kBarredPairs.end(), pair) != kBarredPairs.end();
}

bool IsPrintableText(std::string_view text) {
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    // Reached only for single bytes and lead bytes.
    if (b <= 32) return false;
    if (b >= 0x80) ++i;  // the second byte of a two-byte character goes unchecked
  }
  return true;
}

}  // namespace xv
