/*
 * Checks the conversion between GB and BIG5 text, which turns a byte pair into a slot number and
 * looks that slot up in GBOrder or Big5Order. A GB slot is (lead - A1) * 94 + trail - A1; a BIG5
 * slot is (lead - A1) * 157 plus the trail's place among its 157 values. Both tables are shared,
 * changeable state that the setters write to, so the fixture puts the built-in rows back around
 * each test.
 */
#include "core/gb_big5.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using test::FromHex;

// Without the reset before and after, a slot filled by AddGBOrder, such as 13000, would still be
// filled in whichever test runs next.
class GbBig5Test : public ::testing::Test {
 protected:
  void SetUp() override { ResetCodeTables(); }
  void TearDown() override { ResetCodeTables(); }
};

struct ConversionCase {
  const char* what;
  std::string in;
  std::string out;
};

TEST_F(GbBig5Test, GbToBig5Cases) {
  // A lone last byte is taken as if a blank (20) followed: B0 gives 15 * 94 - 129 = 1281, which
  // has a slot and so becomes two bytes, while A2 gives 94 - 129 = -35 and is copied. B0 41 gives
  // 15 * 94 - 96 = 1314. A zero byte takes itself and the next five bytes over unconverted, or as
  // many as are left.
  const ConversionCase cases[] = {
      {"ASCII is copied", "Hello, world 123", "Hello, world 123"},
      {"爱 becomes 愛", FromHex("B0AE"), FromHex("B752")},
      {"、", FromHex("A1A2"), FromHex("A142")},
      {"一 in a text", "a" + FromHex("D2BB") + "b", "a" + FromHex("A440") + "b"},
      {"ideographic space becomes two blanks", FromHex("A1A1"), "  "},
      {"GBK-only 遊 lands on slot 5758", FromHex("DF5B"), FromHex("B943")},
      {"薰 goes through the redirect to slot 13000, blank until patched", FromHex("DEB9"), "  "},
      {"lone last B0 takes slot 1281 and grows", "a" + FromHex("B0"), "a  "},
      {"lone last A3 takes slot 59", FromHex("A3"), FromHex("A1D8")},
      {"lone last A2 is copied", "x" + FromHex("A2"), "x" + FromHex("A2")},
      {"B0 41 lands on unassigned slot 1314", FromHex("B041"), "  "},
      {"81 40 has a negative slot: copied byte by byte", FromHex("8140"), FromHex("8140")},
      {"A0 FF is slot 0", FromHex("A0FF"), "  "},
      {"a zero byte copies six bytes", FromHex("00 B0AE B0AE B0 B0AE"),
       FromHex("00 B0AE B0AE B0 B752")},
      {"a zero byte at the third-last position", FromHex("B0AE 00 B0AE"),
       FromHex("B752 00 B0AE")},
      {"a zero byte last", FromHex("B0AE 00"), FromHex("B752 00")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GbToBig5(c.in, true), c.out) << c.what;
  }
}

TEST_F(GbBig5Test, GbToBig5WithConversionOffOrEmptyIsACopy) {
  EXPECT_EQ(GbToBig5(FromHex("B0AE"), false), FromHex("B0AE"));
  // With conversion on, the lone A3 would grow to A1 D8; off, it stays one byte.
  EXPECT_EQ(GbToBig5(FromHex("A3"), false), FromHex("A3"));
  EXPECT_EQ(GbToBig5("", true), "");
}

TEST_F(GbBig5Test, Big5ToGbCases) {
  // A trail of 7F, 80 or A0 makes no BIG5 pair, so the first byte alone is copied and reading goes
  // on at the second. FF 40 gives 94 * 157 = 14758, one past the last slot, and is copied too.
  const ConversionCase cases[] = {
      {"ASCII is copied", "Hello, world 123", "Hello, world 123"},
      {"內 becomes 内", FromHex("A4BA"), FromHex("C4DA")},
      {"愛 becomes 爱", FromHex("B752"), FromHex("B0AE")},
      {"遊 stays itself in GBK", FromHex("B943"), FromHex("DF5B")},
      {"slot 0, the ideographic space", FromHex("A140"), FromHex("A1A1")},
      {"slot 471, 一", FromHex("A440"), FromHex("D2BB")},
      {"slot 14757 has no counterpart", FromHex("FEFE"), "  "},
      {"lone last byte is copied", "a" + FromHex("B7"), "a" + FromHex("B7")},
      {"second byte 7F", FromHex("A47F"), FromHex("A47F")},
      {"second byte 80", FromHex("A480"), FromHex("A480")},
      {"second byte A0", FromHex("A4A0"), FromHex("A4A0")},
      {"copied first byte lets the next start a pair", FromHex("A480 A4BA"),
       FromHex("A480 C4DA")},
      {"first byte FF passes the pair test but has no slot", FromHex("FF40"), FromHex("FF40")},
      {"a zero byte copies six bytes", FromHex("00 B752 B752 B7 B752"),
       FromHex("00 B752 B752 B7 B0AE")},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Big5ToGb(c.in), c.out) << c.what;
  }
}

TEST_F(GbBig5Test, YouRoundTripsThroughTheTables) {
  const std::string big5 = FromHex("B943");
  // The GB form in between is DF 5B: 62 * 94 - 70 = 5758, the slot that holds B943.
  EXPECT_EQ(GbToBig5(Big5ToGb(big5), true), big5);
}

TEST_F(GbBig5Test, ConversionsKeepTheLengthButForALoneLastGbByte) {
  std::string all;
  // Zero is left out because it would carry the five bytes after it over unconverted.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  all += 'x';
  EXPECT_EQ(Big5ToGb(all).size(), all.size());
  EXPECT_EQ(GbToBig5(all, true).size(), all.size());
  // F7 alone gives slot 86 * 94 - 129 = 7955 and becomes two bytes, hence 2 more for the 1 byte
  // added.
  EXPECT_EQ(GbToBig5(all + FromHex("F7"), true).size(), all.size() + 2);
}

TEST_F(GbBig5Test, PerCharacterFormAgreesWithTheTextForm) {
  for (int a = 1; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      const std::string pair{static_cast<char>(a), static_cast<char>(b)};
      const auto code = GbToBig5Code(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
      const std::string text = GbToBig5(pair, true);
      if (code) {
        ASSERT_EQ(text, CodeToPair(*code)) << a << "," << b;
      } else {
        // Only the first byte is certain here: in 81 B0 the 81 is copied, but B0 is then a lone
        // last byte and turns into two blanks.
        ASSERT_EQ(text[0], pair[0]) << a << "," << b;
      }
    }
  }
}

TEST_F(GbBig5Test, SlotIndexes) {
  struct Case {
    std::string text;
    std::int32_t gb;
    std::int32_t big5;
    bool big5Pair;
  };
  // DE B9 works out at 61 * 94 + 24 = 5758, the slot DF 5B also gives, so it is redirected to
  // 13000 to have a code of its own. GbCodeIndex can return a negative slot, as -97 for A1 40, so
  // its result needs a range check before it indexes a table. Fewer than two bytes give -1, and
  // bytes after the second are ignored.
  const Case cases[] = {
      {"", -1, -1, false},
      {FromHex("B0"), -1, -1, false},
      {FromHex("A1A1"), 0, 63, true},
      {FromHex("A140"), -97, 0, true},
      {FromHex("A440"), 3 * 94 - 97, 471, true},
      {FromHex("DEB9"), 13000, (0xDE - 0xA1) * 157 + 63 + 0x18, true},
      {FromHex("DF5B"), 5758, 62 * 157 + 27, true},
      {FromHex("FEFE"), 93 * 94 + 93, 14757, true},
      {FromHex("FF40"), 94 * 94 - 97, 14758, true},
      {FromHex("4140"), (0x41 - 0xA1) * 94 - 97, (0x41 - 0xA1) * 157, false},
      {FromHex("A47F"), 3 * 94 - 34, -1, false},
      {FromHex("A4BAFF"), 3 * 94 + 25, 3 * 157 + 63 + 25, true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(GbCodeIndex(c.text), c.gb) << "case " << i;
    EXPECT_EQ(Big5CodeIndex(c.text), c.big5) << "case " << i;
    EXPECT_EQ(IsBig5Pair(c.text), c.big5Pair) << "case " << i;
  }
  EXPECT_EQ(CodeToPair(0xB752), FromHex("B752"));
  EXPECT_EQ(CodeToPair(0x0041), std::string("\0A", 2));
}

TEST_F(GbBig5Test, SettersRefuseOutOfRangeEntriesAndChangeNothing) {
  // Whole copies are compared, so a refused call that wrote to some other slot would show too.
  const GBOrderTable gbBefore = GBOrder;
  const Big5OrderTable big5Before = Big5Order;
  EXPECT_FALSE(AddGBOrder(13001, 0x1234));
  EXPECT_FALSE(AddGBOrder(-1, 0x1234));
  EXPECT_FALSE(AddGBOrder(0, 0x10000));
  EXPECT_FALSE(AddGBOrder(0, -1));
  EXPECT_FALSE(AddBID5Order(14758, 0x1234));
  EXPECT_FALSE(AddBID5Order(-1, 0x1234));
  EXPECT_EQ(GBOrder, gbBefore);
  EXPECT_EQ(Big5Order, big5Before);
}

TEST_F(GbBig5Test, SettersStoreEntries) {
  ASSERT_TRUE(AddGBOrder(13000, 0x2020));
  EXPECT_EQ(GbToBig5(FromHex("DEB9"), true), "  ");
  ASSERT_TRUE(AddGBOrder(13000, 0xC2C8));
  EXPECT_EQ(GbToBig5(FromHex("DEB9"), true), FromHex("C2C8"));
  ASSERT_TRUE(AddGBOrder(0, 0xFFFF));
  EXPECT_EQ(GBOrder[0], 0xFFFF);

  // Unlike AddGBOrder, which refuses 0x10000, this setter takes it and stores kNoCounterpart.
  ASSERT_TRUE(AddBID5Order(0, 0x10000));
  EXPECT_EQ(Big5Order[0], kNoCounterpart);
  ASSERT_TRUE(AddBID5Order(14757, 0xB0AE));
  EXPECT_EQ(Big5ToGb(FromHex("FEFE")), FromHex("B0AE"));

  ResetCodeTables();
  EXPECT_EQ(GBOrder[0], kNoCounterpart);
  EXPECT_EQ(Big5Order[0], 0xA1A1);
  EXPECT_EQ(Big5Order[14757], kNoCounterpart);
}

TEST_F(GbBig5Test, HexToInt) {
  // Digits are 0 to 9 and capital A to F; a small letter, sign or blank makes the whole result 0,
  // while leading zeros cost no room.
  const std::pair<const char*, std::int32_t> cases[] = {
      {"FF", 255}, {"ff", 0},        {"1G", 0},          {"", 0},
      {"0", 0},    {"C2C8", 0xC2C8}, {"7FFFFFF", 0x7FFFFFF}, {"000000000000A", 10},
      {"1-", 0},   {" 1", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(HexToInt(text), value) << text;
  // A letter is added with its character code before 55 is taken off, so 7FFFFFFF overflows.
  EXPECT_THROW(HexToInt("7FFFFFFF"), OverflowError);
  EXPECT_THROW(HexToInt("80000000"), OverflowError);
  EXPECT_THROW(HexToInt("100000000"), OverflowError);
  // A last digit is added by its value, 0x7FFFFFF0 + 9, which still fits in 31 bits.
  EXPECT_EQ(HexToInt("7FFFFFF9"), 0x7FFFFFF9);
  // Characters are taken in order: a bad one before the overflow gives 0, after it too late.
  EXPECT_EQ(HexToInt("GFFFFFFFFF"), 0);
  EXPECT_THROW(HexToInt("FFFFFFFFFG"), OverflowError);
}

bool IsBig5Code(std::uint16_t code) {
  const int lead = code >> 8, trail = code & 0xFF;
  return lead >= 0xA1 && lead <= 0xFE &&
         ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE));
}

TEST_F(GbBig5Test, BuiltInTablesHoldTheTellingRows) {
  static_assert(std::tuple_size_v<GBOrderTable> == 13001);
  static_assert(std::tuple_size_v<Big5OrderTable> == 14758);
  EXPECT_EQ(GBOrder[5758], 0xB943);
  EXPECT_EQ(GBOrder[8178], 0xC2C8);
  // Up to and including slot 13000, the redirect's target, which the start-up patch list fills.
  for (int slot = 8179; slot <= 13000; ++slot) ASSERT_EQ(GBOrder[slot], kNoCounterpart) << slot;
  EXPECT_EQ(Big5Order[0], 0xA1A1);
  EXPECT_EQ(Big5Order[471], 0xD2BB);
  // BIG5 0xA145 (the hyphenation point, which the GB middle dot converts to) comes back as the
  // middle dot, so that a text's dot survives the way back.
  EXPECT_EQ(Big5Order[5], 0xA1A4);
  EXPECT_EQ(GBOrder[GbSlotOfPair(0xA1, 0xA4)], 0xA145);
  EXPECT_EQ(Big5Order[14757], kNoCounterpart);

  // Every GB2312 slot draws as a BIG5 character or as two blanks; every BIG5 slot gives a GBK
  // character or two blanks.
  int blanks = 0;
  // 8178 is 87 rows of 94, the leads A1 to F7; slot 8178 itself already lies behind them.
  for (int slot = 0; slot < 8178; ++slot) {
    const std::uint16_t code = GBOrder[slot];
    if (code == kNoCounterpart) ++blanks;
    else ASSERT_TRUE(IsBig5Code(code)) << slot << " " << code;
  }
  EXPECT_GT(blanks, 600);  // GB2312 leaves 695 codes of its rows unassigned
  for (int slot = 0; slot < kBig5OrderSlots; ++slot) {
    const std::uint16_t code = Big5Order[slot];
    ASSERT_TRUE(code == kNoCounterpart || (code >> 8) >= 0x81) << slot << " " << code;
  }
}

}  // namespace
}  // namespace xv
