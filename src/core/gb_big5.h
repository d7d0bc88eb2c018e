// GB and BIG5 texts converted through the game's two fixed code tables. The glyph files are laid
// out in BIG5 order, so every drawn text goes through GbToBig5; the setters patch single entries.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

inline constexpr int kGBOrderSlots = 13001;
inline constexpr int kBig5OrderSlots = 14758;
// Two ASCII blanks: the code of a character without a counterpart.
inline constexpr std::uint16_t kNoCounterpart = 0x2020;

using GBOrderTable = std::array<std::uint16_t, kGBOrderSlots>;
using Big5OrderTable = std::array<std::uint16_t, kBig5OrderSlots>;

// GB slot -> BIG5 code, and BIG5 slot -> GB code. Complete before main() runs (the contents
// are generated into gb_big5_tables.cpp); written afterwards only through the setters below.
extern GBOrderTable GBOrder;
extern Big5OrderTable Big5Order;

// Puts both tables back to their built-in contents, undoing every setter call.
void ResetCodeTables();

struct GBOrderRedirectEntry {
  std::uint16_t first;
  std::uint16_t second;
  std::uint16_t slot;
};

// Pairs whose formula slot belongs to another character. 薰's slot holds 遊, so that the
// GBK-only code of 遊 (which Big5ToGb produces and which aliases onto that slot) draws right.
inline constexpr std::array<GBOrderRedirectEntry, 1> GBOrderRedirect = {{{0xDE, 0xB9, 13000}}};

// The GBOrder slot of any two bytes: negative or past the table when the pair is no GB2312
// character (callers test the bound; the bytes themselves are not checked).
constexpr int GbSlotOfPair(std::uint8_t first, std::uint8_t second) {
  for (const auto& r : GBOrderRedirect) {
    if (r.first == first && r.second == second) return r.slot;
  }
  return (first - 0xA1) * 94 + (second - 0xA1);
}

// The Big5Order slot of two bytes, or -1 when the second byte is no BIG5 trail byte. The first
// byte is not checked: below 0xA1 gives a negative slot, 0xFF one past the table.
constexpr int Big5SlotOfPair(std::uint8_t first, std::uint8_t second) {
  int column;
  if (second >= 0x40 && second <= 0x7E) {
    column = second - 0x40;
  } else if (second >= 0xA1 && second <= 0xFE) {
    column = 63 + (second - 0xA1);
  } else {
    return -1;
  }
  return (first - 0xA1) * 157 + column;
}

// One character for the glyph renderer: the BIG5 code of a GB pair, or nothing when the pair
// has no slot (GbToBig5 copies such a first byte and looks at the next one).
inline std::optional<std::uint16_t> GbToBig5Code(std::uint8_t first, std::uint8_t second) {
  const int slot = GbSlotOfPair(first, second);
  if (slot < 0 || slot >= kGBOrderSlots) return std::nullopt;
  return GBOrder[static_cast<std::size_t>(slot)];
}

// With convert off, or for an empty text, the text comes back unchanged.
Bytes GbToBig5(std::string_view text, bool convert);
Bytes Big5ToGb(std::string_view text);

bool IsBig5Pair(std::string_view text);
// -1 for a text shorter than two bytes; otherwise the slot of its first two bytes.
std::int32_t GbCodeIndex(std::string_view text);
std::int32_t Big5CodeIndex(std::string_view text);
// High byte first.
Bytes CodeToPair(std::uint16_t code);

// False, storing nothing, for a slot outside the table or a code outside 0..0xFFFF.
bool AddGBOrder(std::int32_t slot, std::int32_t code);
// False for a slot outside the table; a code outside 0..0xFFFF stores kNoCounterpart.
bool AddBID5Order(std::int32_t slot, std::int32_t code);

// Upper-case hexadecimal only: any other character makes the result 0. Raises OverflowError
// when the value leaves the signed 32-bit range.
std::int32_t HexToInt(std::string_view text);

}  // namespace xv
