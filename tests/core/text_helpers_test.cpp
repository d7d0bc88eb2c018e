/*
 * Checks the text helpers for numbers, delimited fields, account names, file versions and
 * trimming. The number helpers meet in NormalizeAccountName, whose cases follow from the limits of
 * the others: what counts as all digits, what converts to 0 and which numbers are too long to pad.
 * The version test also changes the shared settings and has to clear them again.
 */
#include "core/text_helpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/constants_config.h"
#include "core/file_version.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

TEST(TextHelpers, StrToIntOrZero) {
  // Leading spaces are skipped, but a tab or anything after the number gives 0. A $, x or 0x
  // starts a hexadecimal number, which may use all 32 bits, so $FFFFFFFF is -1. Out-of-range
  // values give 0 and are not clamped, so 0 can also mean unreadable text.
  const std::pair<std::string_view, std::int32_t> cases[] = {
      {"", 0},          {"42", 42},         {"  42", 42},     {"42 ", 0},
      {"-17", -17},     {"+5", 5},          {"\t5", 0},       {"12a", 0},
      {"$1F", 31},      {"x10", 16},        {"X10", 16},      {"0x10", 16},
      {"-$10", -16},    {"$", 0},           {"-", 0},         {"0", 0},
      {"2147483647", INT32_MAX},            {"2147483648", 0},
      {"-2147483648", INT32_MIN},           {"-2147483649", 0},
      {"$FFFFFFFF", -1},                    {"$100000000", 0},
      {"99999999999999999999", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToIntOrZero(text), value) << text;
}

TEST(TextHelpers, StripBlanksLowerAndIsAllDigits) {
  EXPECT_EQ(StripBlanksLower("Ab C"), "abc");
  EXPECT_EQ(StripBlanksLower("A\tB"), "a\tb");
  // Byte by byte: the trailing byte of a double-byte character is lowered too.
  EXPECT_EQ(StripBlanksLower("\xB0\x41"), "\xB0\x61");
  // Blanks at the ends are ignored and what is left may be empty, so a true answer does not
  // promise that there is a digit.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("   "));
  EXPECT_TRUE(IsAllDigits(" 123\t"));
  EXPECT_FALSE(IsAllDigits("12a"));
  EXPECT_FALSE(IsAllDigits("1 2"));
}

TEST(TextHelpers, NthField) {
  EXPECT_EQ(NthField("a;;b", 2, ";"), "");
  EXPECT_EQ(NthField("a;;b", 3, ";"), "b");
  EXPECT_EQ(NthField("a;b;", 3, ";"), "");
  EXPECT_EQ(NthField("a;b;", 2, ";"), "b");
  EXPECT_EQ(NthField("a", 1, ";"), "a");
  // Fields count from 1. An index outside the text gives the same empty result as an empty field,
  // so the two cannot be told apart.
  EXPECT_EQ(NthField("a;b", 0, ";"), "");
  EXPECT_EQ(NthField("a;b", 3, ";"), "");
  EXPECT_EQ(NthField("a;b", -1, ";"), "");
  EXPECT_EQ(NthField("", 1, ";"), "");
  EXPECT_EQ(NthField("x\ty z", 2, "\t"), "y z");
  EXPECT_EQ(NthField("x\ty z", 2, " "), "z");
  EXPECT_EQ(CopyText(""), "");
  EXPECT_EQ(CopyText("ab"), "ab");
}

TEST(TextHelpers, PrefixPadNumber) {
  Bytes r = "kept";
  // With 8 digits the number must stay below ten to the power 9, one digit more than the padding:
  // 123456789 passes unpadded, 1000000000 is refused. A refused number leaves the result as it
  // was, which the text "kept" makes visible.
  PrefixPadNumber("p", 12, 8, r);
  EXPECT_EQ(r, "p00000012");
  PrefixPadNumber("p", 123456789, 8, r);
  EXPECT_EQ(r, "p123456789");
  r = "kept";
  PrefixPadNumber("p", 1000000000, 8, r);
  EXPECT_EQ(r, "kept");
  PrefixPadNumber("", -12, 8, r);
  // The minus sign stands before the zeros and is not counted among the eight digits.
  EXPECT_EQ(r, "-00000012");
  PrefixPadNumber("q", 5, 5, r);
  EXPECT_EQ(r, "q00005");
  PrefixPadNumber("q", 5, 10, r);
  EXPECT_EQ(r, "q0000000005");
  // Digits 3: eight digits wide, but only numbers below 10,000.
  PrefixPadNumber("d", 9999, 3, r);
  EXPECT_EQ(r, "d00009999");
  r = "kept";
  PrefixPadNumber("d", 10000, 3, r);
  EXPECT_EQ(r, "kept");
  PrefixPadNumber("w", INT32_MAX, 40, r);
  EXPECT_EQ(r, "w2147483647");
}

TEST(TextHelpers, NormalizeAccountName) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"123", "p00000123"},
      {"", "p00000000"},
      {" 12", "p00000012"},
      {"12 ", "p00000000"},                 // the test trims, the conversion does not
      {"99999999999", "p00000000"},         // does not fit in 32 bits
      {"1000000000", "1000000000"},         // too long for eight digits: as typed
      {"AB 12", "ab00000012"},
      {"abc123456", "abc00123456"},
      {"a1b2", "a1b2"},
      {"abcdefgh123", "abcdefgh123"},
      {"Name", "Name"},
      {"x-7", "x-00000007"},  // the letters part is whatever precedes the first digit
  };
  // Digits alone get the prefix p and eight places. Otherwise the name is stripped, lowered and
  // cut at the first digit: "AB 12" becomes ab and 12, hence ab00000012. When what follows that
  // digit is not a number, as in a1b2, the name is returned as typed, capitals included if there
  // are any.
  for (const auto& [typed, sent] : cases) EXPECT_EQ(NormalizeAccountName(typed, "p"), sent) << typed;
}

TEST(TextHelpers, FileVersion) {
  ClearConstants();
  EXPECT_EQ(GetFileVersionText(""), "");
  EXPECT_EQ(GetFileVersionText("/proc/self/exe"), "2.0.3.27");
  test::TempDir dir;
  EXPECT_EQ(GetFileVersionText(dir.Write("other.exe", "MZ").string()), "");
  EXPECT_EQ(GetFileVersionText((dir.path() / "missing").string()), "");
  SetConstant("file_version", "9.9.9.9");
  EXPECT_EQ(GetFileVersionText("/proc/self/exe"), "9.9.9.9");
  ClearConstants();
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// A1 A1 is the double-byte blank. Searching for those two bytes from the end would cut B0 A1 A1 B0
// apart, so the trimming has to follow character boundaries. Blanks between other characters stay,
// and so does a lone lead byte at the end.
TEST(TextHelpers, TrimWideBlanksTakesBlanksAndDoubleByteBlanksFromBothEnds) {
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""},
               {" \t ", ""},
               {"\xA1\xA1 \xA1\xA1", ""},
               {" \xA1\xA1\xC6\xBD\xB0\xB2 \xA1\xA1", "\xC6\xBD\xB0\xB2"},
               {"a \xA1\xA1 b", "a \xA1\xA1 b"},
               // A1 A1 as the trail of one character and the lead of the next is no blank.
               {"\xB0\xA1\xA1\xB0", "\xB0\xA1\xA1\xB0"},
               {"x\xA1", "x\xA1"}};
  for (const Case& c : cases) EXPECT_EQ(TrimWideBlanks(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace xv
