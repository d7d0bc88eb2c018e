/*
 * Checks the helpers that turn numbers into little-endian byte strings and back, and those that
 * copy text into fixed character fields. The reading helpers differ mainly in how they take a
 * wrong length: the checked ones throw RangeError on short input and ignore extra bytes, the
 * length-exact ones answer 0, and the copying ones fill missing bytes with zeros. Each test pins
 * one such group.
 */
#include "core/qe_util.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/errors.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using test::FromHex;

TEST(FieldHelpers, PackingIsLittleEndian) {
  EXPECT_EQ(PackWord(0x1234), FromHex("34 12"));
  EXPECT_EQ(PackDWord(static_cast<std::uint32_t>(-1)), FromHex("FF FF FF FF"));
  EXPECT_EQ(PackInt64(0x0102030405060708LL), FromHex("08 07 06 05 04 03 02 01"));
  EXPECT_EQ(PackEightBytes(std::int64_t{-2}), PackInt64(-2));
  EXPECT_EQ(BytesToStr("abc", 2), "ab");
  EXPECT_EQ(BytesToStr("abc", 0), "");
  EXPECT_EQ(BytesToStr("abc", -3), "");
}

TEST(FieldHelpers, CheckedReaders) {
  EXPECT_EQ(DWordOf(FromHex("FF FF FF FF")), -1);
  EXPECT_EQ(DWordOf(FromHex("01 00 00 00 05")), 1);
  EXPECT_EQ(IntOf(FromHex("FE FF FF FF")), -2);
  EXPECT_EQ(WordOf(FromHex("34 12 99")), 0x1234);
  // Positions count from 1, so position 2 skips the 00 and reads 34 12. In a three-byte string
  // position 3 leaves one byte for a two-byte word and throws, as does position 0.
  EXPECT_EQ(WordAt(FromHex("00 34 12"), 2), 0x1234);
  EXPECT_TRUE(BoolOf(FromHex("01")));
  EXPECT_FALSE(BoolOf(FromHex("02")));

  EXPECT_THROW(WordOf(FromHex("01")), RangeError);
  EXPECT_THROW(WordOf(""), RangeError);
  EXPECT_THROW(WordAt(FromHex("01 02 03"), 3), RangeError);  // last position
  EXPECT_THROW(WordAt(FromHex("01 02 03"), 0), RangeError);
  EXPECT_THROW(DWordOf(FromHex("01 02 03")), RangeError);
  EXPECT_THROW(BoolOf(""), RangeError);
}

TEST(FieldHelpers, LengthExactReaders) {
  struct Case {
    const char* hex;
    std::int32_t expected;
  } cases[] = {
      {"", 0}, {"7F", 127}, {"34 12", 0x1234}, {"01 02 03", 0},
      {"00 00 00 80", -2147483647 - 1}, {"01 00 00 00 00", 0},
  };
  // Lengths 0, 1, 2 and 4 are read; three or five bytes answer 0, so a zero result does not tell a
  // wrong length from a stored zero.
  for (const auto& c : cases) EXPECT_EQ(BytesToInt(FromHex(c.hex)), c.expected) << c.hex;
  EXPECT_EQ(BytesToInt64(FromHex("01 02 03 04 05 06 07")), 0);
  EXPECT_EQ(BytesToInt64(PackInt64(-5)), -5);
}

TEST(FieldHelpers, CopyingReadersZeroFillShortStrings) {
  EXPECT_EQ(Int64Of(FromHex("01 02")), 0x0201);
  EXPECT_EQ(Int16Of(FromHex("FF")), 0xFF);
  EXPECT_EQ(Int16Of(""), 0);
  EXPECT_EQ(DoubleOf(PackEightBytes(2.5)), 2.5);
  EXPECT_EQ(DoubleOf(""), 0.0);
  EXPECT_EQ(FlaggedIntOf(FromHex("00 FF")), 255);  // value bytes missing read as zero
}

// The first byte is 01 for zero and above and 00 below zero; the low 32 bits follow. Four FF bytes
// therefore mean 4294967295 after 01 and -1 after 00.
TEST(FieldHelpers, FlaggedValues) {
  EXPECT_EQ(PackFlaggedInt(0), FromHex("01 00 00 00 00"));
  EXPECT_EQ(PackFlaggedInt(-1), FromHex("00 FF FF FF FF"));
  EXPECT_EQ(PackFlaggedInt(4294967295LL), FromHex("01 FF FF FF FF"));
  EXPECT_EQ(PackFlaggedInt(-2147483648LL), FromHex("00 00 00 00 80"));
  EXPECT_THROW(PackFlaggedInt(4294967296LL), RangeError);
  EXPECT_THROW(PackFlaggedInt(-2147483649LL), RangeError);
  EXPECT_EQ(FlaggedIntOf(FromHex("02 05 00 00 00")), 5);
  EXPECT_EQ(FlaggedIntOf(FromHex("00 FF FF FF FF")), -1);
  EXPECT_EQ(FlaggedIntOf(FromHex("01 FF FF FF FF")), 4294967295LL);
  for (std::int64_t v : {0LL, 1LL, -1LL, 4294967295LL, -2147483648LL, 123456789LL})
    EXPECT_EQ(FlaggedIntOf(PackFlaggedInt(v)), v);
}

TEST(FieldHelpers, TakeCommandBytes) {
  char dest[8] = {};
  Bytes s = "abcd";
  try {
    TakeCommandBytes(s, dest, 5);
    FAIL() << "expected an exception";
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), "command string size too small: 5 4");
  }
  // A short command changes neither the string nor the target, so the same call can be made again
  // once more bytes are there.
  EXPECT_EQ(s, "abcd");
  EXPECT_EQ(dest[0], 0);

  s = "abcdefg";
  TakeCommandBytes(s, dest, 5);
  EXPECT_EQ(std::string(dest, 5), "abcde");
  EXPECT_EQ(s, "fg");
}

TEST(FieldHelpers, FixedFields) {
  char field[8];
  std::memset(field, 'x', sizeof field);
  EXPECT_TRUE(StrToFixedField("abc", field, 5));
  EXPECT_EQ(std::string(field, 6), std::string("abc\0\0x", 6));

  std::memset(field, 'x', sizeof field);
  // A text that fills the field gets no terminating zero, so a reader needs the field's length.
  EXPECT_TRUE(StrToFixedField("abcdef", field, 4));
  EXPECT_EQ(std::string(field, 5), "abcdx");

  std::memset(field, 'x', sizeof field);
  EXPECT_FALSE(StrToFixedField("", field, 4));
  EXPECT_FALSE(StrToFixedField("abc", field, 0));
  EXPECT_FALSE(StrToFixedField("abc", field, 1025));
  EXPECT_EQ(field[0], 'x');

  // A text over 1024 bytes keeps its first n bytes rather than turning into zeros.
  const std::string longText(2000, 'q');
  EXPECT_TRUE(StrToFixedField(longText, field, 4));
  EXPECT_EQ(std::string(field, 4), "qqqq");

  char small[3] = {'.', '.', '.'};
  EXPECT_EQ(StrToCharArray("ab", small, 3), 2);
  EXPECT_EQ(std::string(small, 3), "ab.");
  // The result is the text's full length, 4, although nothing is copied when that exceeds the 3
  // bytes; comparing it with the size is how a caller notices.
  EXPECT_EQ(StrToCharArray("abcd", small, 3), 4);
  EXPECT_EQ(std::string(small, 3), "ab.");
}

TEST(FieldHelpers, BitsAndIds) {
  EXPECT_TRUE(IntHasAllBits(0, 0));
  EXPECT_TRUE(IntHasAllBits(0xFFFFFFFF, 0));
  EXPECT_TRUE(IntHasAllBits(0b1110, 0b0110));
  EXPECT_FALSE(IntHasAllBits(0b1010, 0b0110));
  EXPECT_TRUE(WordHasAllBits(0x8001, 0x8000));
  EXPECT_FALSE(ByteHasAllBits(0x01, 0x03));
  EXPECT_TRUE(ByteToBool(1));
  EXPECT_FALSE(ByteToBool(2));
  EXPECT_FALSE(ByteToBool(255));
  EXPECT_EQ(JoinIdParts(0x1234, 5), 0x21234u);
  // The second part loses its lowest bit before it goes above the 16 low bits: 5 and 4 both become
  // 2, and 2 * 65536 + 4660 = 135732.
  EXPECT_EQ(JoinIdParts(0x1234, 4), 135732u);
  EXPECT_EQ(JoinIdParts(0xFFFF, 0xFF), 8388607u);
}

}  // namespace
}  // namespace xv
