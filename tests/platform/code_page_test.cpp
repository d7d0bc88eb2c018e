/*
 * Checks the conversions between the GBK and BIG5 code pages and UTF-8 or UTF-16. Valid text must
 * survive both directions byte for byte. Bad input never stops a conversion: undecodable bytes
 * become U+FFFD, characters that cannot be encoded become '?', and the text around them is kept.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <string>

#include "core/gbk_text.h"

namespace xv::platform {
namespace {

using namespace xv::literals;

// One text in both forms. A row must hold in either direction, so only characters with a single
// encoding in the code page fit here.
struct RoundTrip {
  const char* utf8;
  const char* bytes;
  CodePage cp;
};

TEST(CodePage, RoundTripsThroughUtf8AndUtf16) {
  const RoundTrip cases[] = {
      {"", "", CodePage::Gbk},
      {"plain ASCII 123", "plain ASCII 123", CodePage::Gbk},
      {"□", "\xA1\xF5", CodePage::Gbk},
      {"１", "\xA3\xB1", CodePage::Gbk},                      // full-width digit
      {"誠a\\b", "\xD5\x5C" "a\\b", CodePage::Gbk},          // trail byte is '\'
      {"乗A", "\x81\x5C" "A", CodePage::Gbk},                // lowest lead byte, trail '\'
      {"确定", "\xC8\xB7\xB6\xA8", CodePage::Gbk},
      {"€", "\x80", CodePage::Gbk},                          // as Windows' code page 936
      {"中文", "\xA4\xA4\xA4\xE5", CodePage::Big5},
      {"€", "\xA3\xE1", CodePage::Big5},
      {"ok", "ok", CodePage::Big5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(CodePageToUtf8(c.bytes, c.cp), c.utf8);
    EXPECT_EQ(Utf8ToCodePage(c.utf8, c.cp), c.bytes);
    // The way through UTF-16 is checked by coming back to the same bytes.
    std::u16string wide = CodePageToUtf16(c.bytes, c.cp);
    EXPECT_EQ(Utf16ToCodePage(wide, c.cp), c.bytes);
  }
  EXPECT_EQ(CodePageToUtf16("\xA1\xF5" "A", CodePage::Gbk), u"□A");
}

// The _gbk literals are converted when the program is compiled, Utf8ToGbk when it runs. Both must
// give the same bytes, or texts from the two sources would not compare equal.
TEST(CodePage, AgreesWithTheCompiledGameTexts) {
  EXPECT_EQ(Utf8ToGbk("确定"), std::string("确定"_gbk));
  EXPECT_EQ(GbkToUtf8("□１誠"_gbk), "□１誠");
}

TEST(CodePage, BadBytesBecomeReplacementsAndTheRestSurvives) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case {
    const char* name;
    std::string bytes;
    std::string utf8;
  };
  // A lead byte with no valid trail byte uses up only itself, so the space after 0x81 survives.
  // The zero-byte row gives its length, as the literal would otherwise end at the zero.
  const Case cases[] = {
      {"byte that is never a lead", "A\xFF" "B", "A" + fffd + "B"},
      {"lead byte at the end", "AB\x81", "AB" + fffd},
      {"lead byte before ASCII keeps the ASCII", "\x81 x", fffd + " x"},
      {"zero bytes pass", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CodePageToUtf8(c.bytes, CodePage::Gbk), c.utf8);
  }
  EXPECT_EQ(CodePageToUtf16("A\xFF", CodePage::Gbk), u"A\uFFFD");
  EXPECT_EQ(CodePageToUtf8("\xA4\xA4\xFF", CodePage::Big5), "中" + fffd);
}

TEST(CodePage, UnencodableOrMalformedTextBecomesQuestionMarks) {
  // One '?' per character the code page lacks, one per malformed byte.
  EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80" "b"), "a?b");  // emoji
  // 0xC3 announces one more byte, but '(' cannot continue it and is kept as a character of its
  // own.
  EXPECT_EQ(Utf8ToGbk("\xC3(x"), "?(x");                   // cut-off sequence
  EXPECT_EQ(Utf8ToGbk("x\xE7\xA1"), "x?");                 // cut off at the end
  EXPECT_EQ(Utf8ToCodePage("们", CodePage::Big5), "?");    // simplified form is not in BIG5
  // The literal is split because 'b' is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(Utf16ToCodePage(u"a\xD800" "b", CodePage::Gbk), "a?b");  // lone surrogate
  // A proper surrogate pair is one character and gives one '?', not two.
  EXPECT_EQ(Utf16ToCodePage(u"a\U0001F600b", CodePage::Gbk), "a?b");
}

TEST(CodePage, LongTextsConvertWhole) {
  std::string gbk;
  std::string utf8;
  for (int i = 0; i < 5000; ++i) {
    // Split for the same reason: 'a' would join the hex escape. The loop builds 15000 bytes of GBK
    // against 20000 of UTF-8, so a buffer of fixed or wrongly guessed size would show.
    gbk += "\xA1\xF5" "a";
    utf8 += "□a";
  }
  EXPECT_EQ(GbkToUtf8(gbk), utf8);
  EXPECT_EQ(Utf8ToGbk(utf8), gbk);
}

}  // namespace
}  // namespace xv::platform
