/*
 * Checks the number rounding, the choice between GBK and BIG5, the conversions between the two,
 * and the date and message texts built on them. The conversions for display depend on the global
 * SimplifiedSystemFlag, which IsSimplifiedSystem sets from the locale and some tests set by hand.
 * The fixture therefore saves and restores it around each test.
 */
#include "core/code_convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "core/gbk_text.h"
#include "platform/message_box.h"
#include "platform/system_locale.h"
#include "support/common/locale_environment.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using test::FromHex;

class CodeConvertTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = SimplifiedSystemFlag; }
  void TearDown() override {
    // Besides the flag, the message box pointer must be cleared: the last test registers a box
    // that is local to its body, and the pointer would otherwise outlive it.
    SimplifiedSystemFlag = saved_;
    SetDisplayMessageBox(nullptr);
  }
  bool saved_ = false;
};

TEST_F(CodeConvertTest, FastRoundHalvesToEven) {
  // A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond the 32-bit
  // range stop at its nearest end, and NaN gives 0.
  const std::pair<double, std::int32_t> cases[] = {
      {2.5, 2},   {3.5, 4},   {-1.5, -2}, {-2.5, -2}, {0.5, 0},    {1.5, 2},
      {-0.5, 0},  {2.4, 2},   {2.6, 3},   {-2.6, -3}, {45356.0, 45356},
      {2147483646.5, 2147483646},         {-2147483648.0, std::numeric_limits<std::int32_t>::min()},
      {1e10, std::numeric_limits<std::int32_t>::max()},
      {-1e10, std::numeric_limits<std::int32_t>::min()},
      {std::nan(""), 0},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(FastRound(value), rounded) << value;
}

TEST_F(CodeConvertTest, RoundQuotientHalvesToEvenInExactIntegers) {
  struct Case {
    std::int64_t numerator, denominator, rounded;
  };
  // 5 * 51 / 10 is 25.5 and rounds to 26, while 15 * 51 / 10 is 76.5 and rounds to 76. The largest
  // value halved also ends in .5, and its even neighbour is one above the truncated quotient; a
  // double could not hold that numerator exactly. A zero denominator gives 0, and so does the
  // minimum divided by -1, whose true result does not fit in 64 bits.
  const Case cases[] = {
      {5 * 51, 10, 26},  {15 * 51, 10, 76}, {100 * 51, 10, 510}, {25, 10, 2},  {35, 10, 4},
      {-5, 2, -2},       {-3, 2, -2},       {-7, 2, -4},         {7, -2, -4},  {-7, -2, 4},
      {1, 3, 0},         {2, 3, 1},         {-2, 3, -1},         {0, 5, 0},    {9, 0, 0},
      {std::numeric_limits<std::int64_t>::max(), 2, std::numeric_limits<std::int64_t>::max() / 2 + 1},
      {std::numeric_limits<std::int64_t>::min(), 1, std::numeric_limits<std::int64_t>::min()},
      {std::numeric_limits<std::int64_t>::min(), -1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundQuotientHalfEven(c.numerator, c.denominator), c.rounded)
        << c.numerator << " / " << c.denominator;
}

// The flag names the code page typed text arrives in: GBK on every system but a traditional
// Chinese one, whose typed text is BIG5.
TEST_F(CodeConvertTest, SimplifiedSystemUnlessTheLocaleIsTraditionalChinese) {
  const std::pair<const char*, bool> cases[] = {
      {"C", true},           {"C.UTF-8", true},      {"POSIX", true},
      {"en_US.UTF-8", true}, {"zh_CN.UTF-8", true},  {"zh_CN.GBK", true},
      {"zh_SG.GBK", true},   {"zh_TW.UTF-8", false}, {"zh_TW.BIG5", false},
      {"zh_HK.BIG5-HKSCS", false}, {"zh_MO.UTF-8", false}, {"", true},
  };
  for (const auto& [name, simplified] : cases) {
    test::LocaleEnvironment env;
    env.Set("LANG", name);
    // This call has to come before the next check, as it is what stores the answer in
    // SimplifiedSystemFlag.
    EXPECT_EQ(IsSimplifiedSystem(), simplified) << name;
    EXPECT_EQ(SimplifiedSystemFlag, simplified) << name;
    EXPECT_EQ(platform::TypedTextCodePage(), simplified ? platform::CodePage::Gbk : platform::CodePage::Big5)
        << name;
  }
}

TEST_F(CodeConvertTest, IsSimplifiedSystemReadsTheLocaleOnce) {
  // One environment is changed step by step, and each call answers for the variables as they stand
  // at that moment. After LC_ALL is emptied, the answer comes from LC_CTYPE again, not from LANG,
  // which still names a traditional locale.
  test::LocaleEnvironment env;
  EXPECT_TRUE(IsSimplifiedSystem());  // no locale at all types GBK
  env.Set("LANG", "zh_TW.UTF-8");
  EXPECT_FALSE(IsSimplifiedSystem());
  EXPECT_FALSE(SimplifiedSystemFlag);
  env.Set("LC_CTYPE", "zh_CN.UTF-8");  // LC_CTYPE wins over LANG
  EXPECT_TRUE(IsSimplifiedSystem());
  env.Set("LC_ALL", "zh_HK.BIG5-HKSCS");  // LC_ALL wins over both
  EXPECT_FALSE(IsSimplifiedSystem());
  env.Set("LC_ALL", "");  // empty counts as unset
  EXPECT_TRUE(IsSimplifiedSystem());
  EXPECT_TRUE(SimplifiedSystemFlag);
}

TEST_F(CodeConvertTest, GbToTraditionalBig5) {
  // The simplified character in the second case comes out as the BIG5 code of its traditional
  // form, so the script changes along with the encoding. The last case passes a length of 2 to the
  // string constructor; without it the text would stop at the zero and nothing would be appended.
  const std::pair<std::string, std::string> cases[] = {
      {GbkString<"版本">(), FromHex("AAA9 A5BB")},
      {GbkString<"爱">(), FromHex("B752")},
      {GbkString<"内">(), FromHex("A4BA")},
      {"plain ASCII 123", "plain ASCII 123"},
      {"", ""},
      {GbkString<"爱">() + std::string("\0" "x", 2), FromHex("B752")},  // ends at a zero
  };
  for (const auto& [gbk, big5] : cases) EXPECT_EQ(TGBBIG5Convert::GBToTraditionalBig5(gbk), big5);
}

TEST_F(CodeConvertTest, Big5ToSimplifiedGB) {
  const std::pair<std::string, std::string> cases[] = {
      {FromHex("B752"), GbkString<"爱">()},
      {FromHex("A4BA"), GbkString<"内">()},
      {FromHex("AAA9 A5BB"), GbkString<"版本">()},
      {"plain ASCII 123", "plain ASCII 123"},
      {"", ""},
  };
  for (const auto& [big5, gbk] : cases) {
    EXPECT_EQ(TGBBIG5Convert::Big5ToSimplifiedGB(big5), gbk);
    EXPECT_EQ(SystemBig5ToGb(big5), gbk);
  }
}

TEST_F(CodeConvertTest, DisplayTextFollowsTheSystemFlag) {
  // The tail after the zero tells the two functions apart: with the flag set, ToDisplayText
  // returns the text whole, zero included, whereas ToDisplayCString cuts it at the zero.
  const std::string text = GbkString<"爱">() + std::string("\0z", 2);
  SimplifiedSystemFlag = true;
  EXPECT_EQ(ToDisplayText(text), text);
  EXPECT_EQ(ToDisplayCString(text), GbkString<"爱">());
  EXPECT_EQ(DisplayCodePage(), platform::CodePage::Gbk);
  SimplifiedSystemFlag = false;
  EXPECT_EQ(ToDisplayText("爱"_gbk), FromHex("B752"));
  EXPECT_EQ(ToDisplayCString(text), FromHex("B752"));
  EXPECT_EQ(DisplayCodePage(), platform::CodePage::Big5);
}

TEST_F(CodeConvertTest, DateTimeTexts) {
  // Values count days from 1899-12-30, with the time of day as the fraction: 37230 seconds is
  // 10:20:30. For a negative value the fraction still runs forward, so -1.25 is one day back and
  // then 6:00, not 18:00 two days back. A time of zero is left out, and NaN or a day out of range
  // gives an empty text.
  const std::pair<double, std::string> cases[] = {
      {45356.0, "2024-3-5"},
      {45356.5, "2024-3-5 12:00:00"},
      {45356.0 + 37230.0 / 86400, "2024-3-5 10:20:30"},
      {45356.000001, "2024-3-5"},  // 86 ms: hour, minute and second are all zero
      {0.0, "1899-12-30"},
      {-1.25, "1899-12-29 6:00:00"},
      {-693593.0, "0001-1-1"},
      {std::nan(""), ""},
      {1e9, ""},
  };
  for (bool flag : {true, false}) {
    // Both settings must give the same bytes, since the texts hold only ASCII characters.
    SimplifiedSystemFlag = flag;
    for (const auto& [value, text] : cases) EXPECT_EQ(DateTimeToGbText(value), text) << value;
  }
}

class RecordingMessageBox : public platform::MessageBox {
 public:
  // The views are copied because they need not stay valid after the call returns.
  void Show(std::string_view title, std::string_view text) override {
    shown.emplace_back(std::string(title), std::string(text));
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

TEST_F(CodeConvertTest, ShowDisplayMessageUsesTheSystemScript) {
  RecordingMessageBox box;
  SetDisplayMessageBox(&box);
  SimplifiedSystemFlag = true;
  ShowDisplayMessage("爱"_gbk);
  SimplifiedSystemFlag = false;
  ShowDisplayMessage("爱"_gbk);
  // The box gets GBK in both cases and only the script differs, unlike ToDisplayText, which
  // returns BIG5 bytes when the flag is off.
  ASSERT_EQ(box.shown.size(), 2u);
  EXPECT_EQ(box.shown[0].second, GbkString<"爱">());
  EXPECT_EQ(box.shown[1].second, GbkString<"愛">());  // the traditional form, in GBK
}

}  // namespace
}  // namespace xv
