#include "core/bit_field.h"

#include <gtest/gtest.h>

#include <array>

#include "core/errors.h"

namespace xv {
namespace {

TEST(WriteBits, ClearsAndSetsSingleBits) {
  std::array<std::uint8_t, 4> flags{0xFF, 0xFF, 0xFF, 0xFF};
  WriteBits(flags, 1, 0, 0);
  WriteBits(flags, 1, 13, 0);
  WriteBits(flags, 1, 31, 0);  // the last bit: the field stays in the last byte
  EXPECT_EQ(flags, (std::array<std::uint8_t, 4>{0xFE, 0xDF, 0xFF, 0x7F}));
  WriteBits(flags, 1, 13, 1);
  WriteBits(flags, 1, 31, 7);  // only the masked bit of the value counts
  EXPECT_EQ(flags, (std::array<std::uint8_t, 4>{0xFE, 0xFF, 0xFF, 0xFF}));
}

TEST(WriteBits, AFieldAcrossTwoBytes) {
  std::array<std::uint8_t, 3> buffer{0x0F, 0xF0, 0x55};
  WriteBits(buffer, 0xFF, 4, 0xA6);  // low nibble into the first byte's high half
  EXPECT_EQ(buffer, (std::array<std::uint8_t, 3>{0x6F, 0xFA, 0x55}));
  // Mask bits shifted beyond bit 15 are lost; the 8-bit value fills bits 7..14 and clears 15.
  std::array<std::uint8_t, 3> word{0x00, 0xFF, 0x00};
  WriteBits(word, 0xFFFF, 7, 0xFF);
  EXPECT_EQ(word, (std::array<std::uint8_t, 3>{0x80, 0x7F, 0x00}));
}

TEST(WriteBits, AFieldOutsideTheBufferChangesNothing) {
  std::array<std::uint8_t, 2> buffer{0x11, 0x22};
  EXPECT_THROW(WriteBits(buffer, 1, 16, 1), RangeError);
  EXPECT_THROW(WriteBits(buffer, 0xFF, 12, 0), RangeError);  // runs past the last byte
  EXPECT_THROW(WriteBits(buffer, 0x100, 8, 0), RangeError);
  EXPECT_THROW(WriteBits(std::span<std::uint8_t>(), 1, 0, 1), RangeError);
  EXPECT_THROW(WriteBits(buffer, 1, 0xFFFFFFFF, 1), RangeError);
  EXPECT_EQ(buffer, (std::array<std::uint8_t, 2>{0x11, 0x22}));
  WriteBits(buffer, 0x0F, 12, 0);  // ends exactly at the last bit
  EXPECT_EQ(buffer, (std::array<std::uint8_t, 2>{0x11, 0x02}));
}

}  // namespace
}  // namespace xv
