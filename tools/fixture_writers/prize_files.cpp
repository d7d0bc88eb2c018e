/*
 * Writes the three data files of the prize windows into memory, each as a 4-byte head and then
 * rows of fixed width. The exchange and bonus rows hold binary numbers, low byte first, while the
 * card set rows hold numbers as decimal text in padded strings. Since rows have no separators,
 * each row must keep its exact width or all later rows are misread.
 */
#include "fixture_writers/prize_files.h"

#include <algorithm>
#include <string>

namespace xv::fixture {
namespace {

void PutWord(Bytes& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

// Low word first, and each word low byte first: 0x12345678 becomes 78 56 34 12.
void PutDWord(Bytes& out, std::uint32_t v) {
  PutWord(out, v & 0xFFFF);
  PutWord(out, v >> 16);
}

Bytes Head(std::size_t rows, std::optional<std::uint16_t> count) {
  Bytes out;
  PutWord(out, 0);
  // A given count replaces only the stored number; the callers still write all their rows, so a
  // file can claim more or fewer rows than it holds.
  PutWord(out, count.value_or(static_cast<std::uint16_t>(rows)));
  return out;
}

// A length byte and the text, padded to `width` bytes after the length byte.
void PutShortString(Bytes& out, std::string_view text, std::size_t width) {
  const std::size_t n = std::min(text.size(), width);
  out += static_cast<char>(n);
  out += Bytes(text.substr(0, n));
  out += Bytes(width - n, '\0');
}

// The number 1234 at width 5 becomes the length byte 4, the characters "1234" and one zero byte,
// six bytes in all.
void PutNumberText(Bytes& out, std::int64_t v, std::size_t width) { PutShortString(out, std::to_string(v), width); }

}  // namespace

Bytes ExchangeFileBytes(const std::vector<ExchangeRow>& rows, std::optional<std::uint16_t> count) {
  Bytes out = Head(rows.size(), count);
  for (const ExchangeRow& r : rows) {
    PutWord(out, r.id);
    out += static_cast<char>(r.category);
    // Unused conditions and materials are written too, as zeros, which holds the row at 3 + 5 * 5
    // + 3 + 4 * 3 + 4 = 47 bytes.
    for (const auto& [type, value] : r.conditions) {
      out += static_cast<char>(type);
      PutDWord(out, value);
    }
    PutWord(out, r.product);
    out += static_cast<char>(r.productCount);
    for (const auto& [item, n] : r.materials) {
      PutWord(out, item);
      out += static_cast<char>(n);
    }
    PutDWord(out, r.price);
  }
  return out;
}

Bytes CardSetFileBytes(const std::vector<CardSetRow>& rows, std::optional<std::uint16_t> count) {
  Bytes out = Head(rows.size(), count);
  for (const CardSetRow& r : rows) {
    PutNumberText(out, r.id, 5);
    PutShortString(out, r.name, 20);
    for (std::uint16_t card : r.cards) PutNumberText(out, card, 10);
    PutNumberText(out, r.reward1, 10);
    PutNumberText(out, r.count1, 10);
    PutNumberText(out, r.reward2, 10);
    PutNumberText(out, r.count2, 10);
    PutNumberText(out, r.reward3, 10);
    // Ten bare zero bytes with no length byte, unlike the 11-byte number texts before them. The
    // row comes to 6 + 21 + 14 * 11 + 5 * 11 + 10 + 161 = 407 bytes.
    out += Bytes(10, '\0');
    PutShortString(out, r.description, 160);
  }
  return out;
}

Bytes CardBonusFileBytes(const std::vector<CardBonusRow>& rows, std::optional<std::uint16_t> count) {
  Bytes out = Head(rows.size(), count);
  for (const CardBonusRow& r : rows) {
    // This word is written as zero for every row; with it a row takes 10 bytes.
    PutWord(out, 0);
    PutWord(out, r.sets);
    out += static_cast<char>(r.attribute1);
    PutWord(out, r.value1);
    out += static_cast<char>(r.attribute2);
    PutWord(out, r.value2);
  }
  return out;
}

}  // namespace xv::fixture
