/*
 * Checks that _gbk literals and GbkString turn source text into the expected GBK bytes, and that
 * the platform's own conversion gives the same ones.
 */
#include "core/gbk_text.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"

namespace xv {
namespace {

using namespace xv::literals;

TEST(GbkText, LiteralsBecomeGbkBytes) {
  EXPECT_EQ("□"_gbk, "\xA1\xF5");
  EXPECT_EQ("１"_gbk, "\xA3\xB1");           // full-width digit one
  EXPECT_EQ("°"_gbk, "\xA1\xE3");
  EXPECT_EQ("abc 岱川币"_gbk, "abc \xE1\xB7\xB4\xA8\xB1\xD2");
  EXPECT_EQ(""_gbk, "");
  EXPECT_EQ((GbkString<"确定">()), std::string("\xC8\xB7\xB6\xA8"));
}

TEST(GbkText, TrailByteBackslashSurvives) {
  // 乗 is 81 5C: the second byte is the ASCII backslash.
  constexpr std::string_view s = "乗"_gbk;
  // Code that looks for a backslash byte by byte would find one inside this character, so such
  // text must be walked by whole characters.
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(s[1]), 0x5C);
}

TEST(GbkText, AgreesWithTheSystemCodePage) {
  constexpr std::string_view samples[] = {"侠客行"_gbk, "【Error】"_gbk, "霁潮"_gbk, "。，！"_gbk};
  const char* utf8[] = {"侠客行", "【Error】", "霁潮", "。，！"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(platform::Utf8ToGbk(utf8[i]), samples[i]) << utf8[i];
}

}  // namespace
}  // namespace xv
