/*
 * Checks a set of independent helpers: choosing a local address, reversing and upper-casing bytes,
 * wrapping text, sorting bytes, and working out quadrants, points on a line and grid cells. Texts
 * are GBK bytes, so several cases make sure a double-byte character is not taken for two letters.
 * The two functions at the top split wrapped text at carriage returns, the break WrapText inserts,
 * so the tests can compare line lengths.
 */
#include "core/small_utils.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace xv::literals;

std::vector<std::string> Lines(const Bytes& text) {
  // Starting with one empty line makes a text without breaks count as one line, and a trailing
  // break yield an empty last one.
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

std::vector<std::size_t> LineLengths(const Bytes& text) {
  std::vector<std::size_t> lengths;
  for (const std::string& line : Lines(text)) lengths.push_back(line.size());
  return lengths;
}

TEST(SmallUtils, LocalAddressIsDottedOrEmpty) {
  const std::string ip = GetLocalIP();
  if (ip.empty()) return;  // a host whose name does not resolve
  int dots = 0;
  for (char c : ip) {
    if (c == '.') ++dots;
    else EXPECT_TRUE(c >= '0' && c <= '9') << ip;
  }
  EXPECT_EQ(dots, 3) << ip;
}

TEST(SmallUtils, LocalAddressIsTheLastOfTheFirstElevenListed) {
  std::vector<std::string> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back("10.0.0." + std::to_string(i));
  // The eleventh entry has index 10, so both the list of eleven and the list of twelve answer
  // 10.0.0.10.
  const std::vector<std::string> eleven(twelve.begin(), twelve.begin() + 11);
  struct Case {
    const char* name;
    std::vector<std::string> listed;
    std::string answer;
  };
  const Case cases[] = {
      {"none", {}, ""},
      {"one", {"192.168.1.5"}, "192.168.1.5"},
      {"a repeat replaces like any other", {"10.1.1.1", "10.2.2.2", "10.1.1.1"}, "10.1.1.1"},
      {"eleven", eleven, "10.0.0.10"},
      {"the twelfth is never looked at", twelve, "10.0.0.10"},
  };
  for (const Case& c : cases) EXPECT_EQ(LastListedAddress(c.listed), c.answer) << c.name;
}

TEST(SmallUtils, ReverseAndUpcase) {
  EXPECT_EQ(ReverseStr(test::FromHex("41 42 C4 E3")), test::FromHex("E3 C4 42 41"));
  EXPECT_EQ(ReverseStr(""), "");
  EXPECT_EQ(UpcaseLatin("a1b-z"), "A1B-Z");
  const Bytes chinese = GbkString<"中文ａｂ">();  // full-width letters stay
  EXPECT_EQ(UpcaseLatin(chinese), chinese);
  // 81 61 is one double-byte character whose trail byte has the code of a small a.
  EXPECT_EQ(UpcaseLatin(test::FromHex("81 61 61")), test::FromHex("81 61 41"));
  EXPECT_EQ(UpcaseLatin(test::FromHex("61 81")), test::FromHex("41 81"));  // a lone lead byte
}

TEST(SmallUtils, WrapText) {
  Bytes letters(50, 'a');
  WrapText(letters, 20);
  // A break goes before a character that would start at offset 19 or later. Single-byte lines
  // therefore hold 19 bytes, while a double-byte character starting at offset 18 still fits and
  // fills its line to 20.
  EXPECT_EQ(LineLengths(letters), (std::vector<std::size_t>{19, 19, 12}));

  Bytes wide;
  for (int i = 0; i < 30; ++i) wide += "中"_gbk;
  WrapText(wide, 20);
  EXPECT_EQ(LineLengths(wide), (std::vector<std::size_t>{20, 20, 20}));

  Bytes withBreak = "abc\r" + std::string(33, 'x');
  WrapText(withBreak, 20);
  // The carriage return already in the text counts as the first byte of its new line, so 18
  // letters follow it rather than 19.
  EXPECT_EQ(LineLengths(withBreak), (std::vector<std::size_t>{3, 18, 15}));

  // Every byte is examined, so the last line keeps to the width too.
  Bytes hundred(100, 'a');
  WrapText(hundred, 20);
  EXPECT_EQ(LineLengths(hundred), (std::vector<std::size_t>{19, 19, 19, 19, 19, 5}));
  Bytes twenty(20, 'a');
  WrapText(twenty, 20);
  EXPECT_EQ(LineLengths(twenty), (std::vector<std::size_t>{19, 1}));

  Bytes tiny = "ab";
  WrapText(tiny, 1);
  // With width 1 even offset 0 is too far, so a break stands before the first letter too.
  EXPECT_EQ(tiny, "\ra\rb");

  // A long text is no trouble.
  Bytes big(70000, 'a');
  WrapText(big, 20);
  // One break for each full 19 letters: 70000 / 19 = 3684, with 4 letters after the last one.
  EXPECT_EQ(big.size(), 70000u + 70000u / 19);
}

TEST(SmallUtils, DigitsAndSorting) {
  EXPECT_FALSE(IsDigitString(""));
  EXPECT_TRUE(IsDigitString("007"));
  EXPECT_FALSE(IsDigitString("12a"));
  EXPECT_FALSE(IsDigitString("-5"));
  EXPECT_FALSE(IsDigitString(GbkString<"１">()));
  // The characters are tested without converting them to a number, so 300 digits cannot overflow.
  EXPECT_TRUE(IsDigitString(std::string(300, '9')));

  std::array<std::uint8_t, 4> numbers{9, 3, 3, 1};
  SortBytes(numbers);
  EXPECT_EQ(numbers, (std::array<std::uint8_t, 4>{1, 3, 3, 9}));
  std::array<std::uint8_t, 1> one{7};
  SortBytes(one);
  EXPECT_EQ(one[0], 7);
  std::vector<std::uint8_t> many(300);
  // The cast wraps at 256, so the values fall from 43 to 0 and then from 255 to 0, which gives the
  // sort repeats as well as a reversed order.
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = static_cast<std::uint8_t>(299 - i);
  SortBytes(many);
  EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
}

TEST(SmallUtils, Quadrants) {
  const ScreenPoint from{10, 10};
  struct Case {
    ScreenPoint to;
    int quadrant;
  };
  // Y grows downwards. Straight right or straight up belongs to 1, straight down to 2 and straight
  // left to 3; 4 needs both left and up, and 0 means the same point.
  const Case cases[] = {{{10, 10}, 0}, {{15, 10}, 1}, {{10, 5}, 1}, {{15, 5}, 1},
                        {{10, 15}, 2}, {{15, 15}, 2}, {{5, 10}, 3}, {{5, 15}, 3},
                        {{5, 5}, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuadrantOf(from, c.to), c.quadrant) << c.to.x << "," << c.to.y;
  }
  // Far-apart points have a quadrant too.
  EXPECT_EQ(QuadrantOf({0, 0}, {100000, -100000}), 1);
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The difference of these coordinates does not fit in 32 bits, so a plain 32-bit subtraction
  // would overflow.
  EXPECT_EQ(QuadrantOf({kMax, kMax}, {kMin, kMin}), 4);
}

TEST(SmallUtils, PointOnLine) {
  // The axis with the larger step leads and the other follows the slope: x = 3 * 6 = 18, then y =
  // 30 * 18 / 60 = 9. In the next case y leads, giving 12, and x = 30 * 12 / 60 = 6.
  EXPECT_EQ(PointOnLine(0, 0, 60, 30, 6, 0, 3), (ScreenPoint{18, 9}));
  EXPECT_EQ(PointOnLine(0, 0, 30, 60, 0, 6, 2), (ScreenPoint{6, 12}));
  EXPECT_EQ(PointOnLine(0, 0, -60, 30, -6, 0, 3), (ScreenPoint{-18, 9}));
  EXPECT_EQ(PointOnLine(0, 0, 7, -3, 5, 0, 1), (ScreenPoint{5, -2}));  // -15/7 toward zero
  EXPECT_EQ(PointOnLine(10, 10, 17, 13, 1, 0, 2), (ScreenPoint{12, 10}));
  // Ties step along x.
  EXPECT_EQ(PointOnLine(0, 0, 10, 20, 2, 2, 1), (ScreenPoint{2, 4}));
  // The leading axis has no extent here, so the slope would divide by zero; this is raised as
  // GameError.
  EXPECT_THROW(PointOnLine(0, 5, 0, 50, 6, 0, 1), GameError);  // level along x
  EXPECT_THROW(PointOnLine(0, 0, 100, 0, 0, 6, 1), GameError);
  EXPECT_THROW(PointOnLine(0, 0, 60, 30, 6, 0, std::numeric_limits<std::int32_t>::max()),
               OverflowError);
  // A large intermediate product with a result in range is fine.
  EXPECT_EQ(PointOnLine(0, 0, 2000000000, 2000000000, 6, 0, 300000000),
            (ScreenPoint{1800000000, 1800000000}));
}

TEST(SmallUtils, IndexToCell) {
  // The first argument is the number of columns and the index counts from 1: column (index - 1) %
  // 5, row (index - 1) / 5. Index 6 gives column 0 of row 1.
  EXPECT_EQ(IndexToCell(5, 1), (GridCell{0, 0}));
  EXPECT_EQ(IndexToCell(5, 5), (GridCell{4, 0}));
  EXPECT_EQ(IndexToCell(5, 6), (GridCell{0, 1}));
  EXPECT_THROW(IndexToCell(5, 0), OverflowError);
  EXPECT_THROW(IndexToCell(0, 3), GameError);
}

}  // namespace
}  // namespace xv
