/*
 * Precomputes, for each effect, a table from every 16-bit colour to its tinted colour, so drawing
 * needs one look-up per pixel. BuildEffectTables fills the shared state once through EffectColour,
 * and EffectTable hands out pointers into it.
 */
#include "resources/effect_tables.h"

#include <array>
#include <memory>
#include <vector>

namespace xv {
namespace {

constexpr std::size_t kColours = 65536;

using Table = std::array<std::uint16_t, kColours>;

struct Tables {
  // Index 0 stays null, as effects count from 1.
  std::array<const std::uint16_t*, kEffectTableCount + 1> byEffect{};
  // Filled tables own their memory; every other effect shares the one table of zeros.
  std::vector<std::unique_ptr<Table>> owned;
  std::unique_ptr<Table> zeros = std::make_unique<Table>();
};

Tables& State() {
  static Tables tables;
  return tables;
}

bool IsFilled(std::int32_t e) { return (e >= 1 && e <= 9) || (e >= 21 && e <= 28); }

// Nearest integer of n / d for n, d > 0 (no caller's quotient falls on a half).
constexpr std::int32_t Rounded(std::int32_t n, std::int32_t d) { return (2 * n + d) / (2 * d); }

// Does not mask, so each part must already fit its 5, 6 or 5 bits.
std::uint16_t Pack(std::int32_t r, std::int32_t g, std::int32_t b) {
  return static_cast<std::uint16_t>((r << 11) | (g << 5) | b);
}

}  // namespace

std::uint16_t EffectColour(std::int32_t e, std::uint16_t colour) {
  if (!IsFilled(e)) return 0;
  // Brightness from 0 to 93, with green halved to the range of the others. White gives 31 + 31 +
  // 31 = 93, hence R = 31, G = 63 and g23 = 42.
  const std::int32_t s = (colour >> 11) + ((colour >> 5) & 63) / 2 + (colour & 31);
  const std::int32_t R = Rounded(s * 31, 93);
  const std::int32_t G = Rounded(s * 63, 93);
  const std::int32_t g23 = Rounded(2 * G, 3);
  switch (e) {
    case 1: return Pack(R, 0, 0);
    case 2: return Pack(0, G, 0);
    case 3: return Pack(0, g23, R);
    case 4: return Pack(R, G, 0);
    case 5: return Pack(R, 0, R);
    case 6: return Pack(0, G, R);
    case 7: return Pack(R, G, R);
    case 8: return Pack(R, g23, Rounded(2 * R, 3));
    // Cuts where g23 rounds: G = 22 gives 14 here but 15 there.
    case 9: return Pack(R, 2 * G / 3, 0);
    // The limit keeps red within 5 bits: 24 gives 30, but 25 would give 32.
    case 21: return Pack(R > 24 ? 31 : 9 * R / 7, 3 * G / 7, 6 * R / 7);
    case 22: return Pack(R, G, 2 * R / 3);
    case 23: return Pack(0, g23, 2 * R / 3);
    case 24: return Pack(R, 3 * G / 7, 0);
    case 25: return Pack(0, g23, 3 * R / 7);
    case 26: return Pack(Rounded(2 * R, 3), 0, 0);
    case 27: return Pack(0, g23, 0);
    default: return Pack(0, G, R);  // 28
  }
}

void BuildEffectTables() {
  Tables& t = State();
  // Effect 1 is set first, so its pointer shows that the tables exist.
  if (t.byEffect[1] != nullptr) return;
  for (std::int32_t e = 1; e <= kEffectTableCount; ++e) {
    if (!IsFilled(e)) {
      t.byEffect[e] = t.zeros->data();
      continue;
    }
    auto table = std::make_unique<Table>();
    for (std::size_t c = 0; c < kColours; ++c)
      (*table)[c] = EffectColour(e, static_cast<std::uint16_t>(c));
    // The pointer stays valid after the move, which passes on ownership without moving the array.
    t.byEffect[e] = table->data();
    t.owned.push_back(std::move(table));
  }
}

const std::uint16_t* EffectTable(std::int32_t effect) {
  Tables& t = State();
  // An unknown effect, or a call before the tables are built, gets the zero table, never null.
  if (effect < 1 || effect > kEffectTableCount || t.byEffect[effect] == nullptr) return t.zeros->data();
  return t.byEffect[effect];
}

}  // namespace xv
