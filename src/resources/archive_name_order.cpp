/*
 * Compares two names character by character by weight; the first difference decides, and otherwise
 * the longer name comes last. Single bytes take their weight from a table built at compile time,
 * while byte pairs are weighed by value above that whole table.
 */
#include "resources/archive_name_order.h"

#include <array>
#include <cstdint>

namespace xv {
namespace {

constexpr std::string_view kSymbolOrder = " !\"#$%&'()*,-./:;?@[\\]^_`{|}~+<=>";

// Weight of a single byte: controls, symbols, digits, letters (folded), then high bytes.
constexpr std::array<std::uint16_t, 256> MakeWeights() {
  // Weights run on without gaps: symbols 33 to 65, digits 66 to 75, letters 76 to 101. So "a_1"
  // (56 for '_') comes before "a01" (66 for '0').
  std::array<std::uint16_t, 256> w{};
  std::uint16_t next = 0;
  for (int c = 0; c < 0x20; ++c) w[c] = next++;
  w[0x7F] = next++;
  for (char c : kSymbolOrder) w[static_cast<unsigned char>(c)] = next++;
  for (int c = '0'; c <= '9'; ++c) w[c] = next++;
  for (int c = 'a'; c <= 'z'; ++c) {
    w[c] = next;
    w[c - 'a' + 'A'] = next;
    ++next;
  }
  for (int c = 0x80; c <= 0xFF; ++c) w[c] = next++;
  return w;
}

constexpr std::array<std::uint16_t, 256> kWeights = MakeWeights();
constexpr std::uint32_t kPairBase = 0x10000;

// Weight of the character at i, moving i past it.
std::uint32_t NextWeight(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // A lead byte at the very end has no partner and is weighed as a single byte.
  if (b >= 0x81 && b <= 0xFE && i + 1 < s.size()) {
    const auto t = static_cast<unsigned char>(s[i + 1]);
    i += 2;
    return kPairBase + (static_cast<std::uint32_t>(b) << 8 | t);
  }
  ++i;
  return kWeights[b];
}

}  // namespace

int CompareArchiveNames(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const std::uint32_t wa = NextWeight(a, i);
    const std::uint32_t wb = NextWeight(b, j);
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

}  // namespace xv
