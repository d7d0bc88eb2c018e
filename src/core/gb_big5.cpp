#include "core/gb_big5.h"

#include <algorithm>
#include <limits>

#include "core/errors.h"

namespace xv {
namespace {

void AppendCode(Bytes& out, std::uint16_t code) {
  out.push_back(static_cast<char>(code >> 8));
  out.push_back(static_cast<char>(code & 0xFF));
}

// A zero byte starts a run of six bytes that both conversions copy as they are (binary fields
// embedded in a text); near the end of the text the run is shorter.
constexpr std::size_t kZeroRun = 6;

// The loop both conversions share. `slotOf` gives the table slot of a pair, or a value outside
// the table when the first byte is to be copied alone. A last byte is paired with a blank.
template <typename Table, typename SlotOf>
Bytes ConvertPairs(std::string_view text, const Table& table, SlotOf slotOf) {
  // Every step writes as many bytes as it reads, but for a converted lone last byte.
  Bytes out(text.size() + 1, '\0');
  std::size_t o = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::uint8_t first = ByteAt0(text, i);
    const std::uint8_t second = i + 1 < text.size() ? ByteAt0(text, i + 1) : 0x20;
    if (first == 0) {
      const std::string_view run = text.substr(i, kZeroRun);
      out.replace(o, run.size(), run);
      o += run.size();
      i += kZeroRun;
      continue;
    }
    const int slot = slotOf(first, second);
    if (slot >= 0 && slot < static_cast<int>(table.size())) {
      const std::uint16_t code = table[static_cast<std::size_t>(slot)];
      out[o++] = static_cast<char>(code >> 8);
      out[o++] = static_cast<char>(code & 0xFF);
      i += 2;
    } else {
      out[o++] = static_cast<char>(first);
      i += 1;
    }
  }
  out.resize(o);
  return out;
}

bool IsBig5PairBytes(std::uint8_t first, std::uint8_t second) {
  if (first < 0xA1) return false;
  return (second >= 0x40 && second <= 0x7E) || (second >= 0xA1 && second <= 0xFE);
}

}  // namespace

Bytes GbToBig5(std::string_view text, bool convert) {
  if (text.empty() || !convert) return Bytes(text);
  return ConvertPairs(text, GBOrder, GbSlotOfPair);
}

Bytes Big5ToGb(std::string_view text) {
  return ConvertPairs(text, Big5Order, [](std::uint8_t first, std::uint8_t second) {
    return IsBig5PairBytes(first, second) ? Big5SlotOfPair(first, second) : -1;
  });
}

bool IsBig5Pair(std::string_view text) {
  return text.size() >= 2 && IsBig5PairBytes(ByteAt0(text, 0), ByteAt0(text, 1));
}

std::int32_t GbCodeIndex(std::string_view text) {
  if (text.size() < 2) return -1;
  return GbSlotOfPair(ByteAt0(text, 0), ByteAt0(text, 1));
}

std::int32_t Big5CodeIndex(std::string_view text) {
  if (text.size() < 2) return -1;
  return Big5SlotOfPair(ByteAt0(text, 0), ByteAt0(text, 1));
}

Bytes CodeToPair(std::uint16_t code) {
  Bytes out;
  AppendCode(out, code);
  return out;
}

bool AddGBOrder(std::int32_t slot, std::int32_t code) {
  if (slot < 0 || slot >= kGBOrderSlots || code < 0 || code > 0xFFFF) return false;
  GBOrder[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(code);
  return true;
}

bool AddBID5Order(std::int32_t slot, std::int32_t code) {
  if (slot < 0 || slot >= kBig5OrderSlots) return false;
  const bool fits = code >= 0 && code <= 0xFFFF;
  Big5Order[static_cast<std::size_t>(slot)] =
      fits ? static_cast<std::uint16_t>(code) : kNoCounterpart;
  return true;
}

std::int32_t HexToInt(std::string_view text) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t result = 0;
  for (const char c : text) {
    std::int64_t step;  // what is added to result * 16, before a letter's offset is taken off
    std::int64_t value;
    if (c >= '0' && c <= '9') {
      step = c - '0';
      value = step;
    } else if (c >= 'A' && c <= 'F') {
      // The letter's character code is added first and 55 taken off afterwards, so the
      // overflow test sees the larger intermediate value (7FFFFFFF overflows as well).
      step = c;
      value = c - 55;
    } else {
      return 0;
    }
    if (result * 16 > kMax || result * 16 + step > kMax) {
      throw OverflowError("hexadecimal value out of range");
    }
    result = result * 16 + value;
  }
  return static_cast<std::int32_t>(result);
}

}  // namespace xv
