// Every constant text the client draws goes through the code tables in both scripts (the script
// only picks the glyph file): each must be whole GBK characters, each character one of the
// GB2312 table's, converted to a BIG5 character, and the converted text must read back through
// the BIG5 table with no character lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "support/core/source_texts.h"

namespace xv {
namespace {

using namespace xv::literals;

bool GameTextTrailByte(std::uint8_t b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }
bool GameTextInGb2312(std::uint8_t lead, std::uint8_t trail) {
  return lead >= 0xA1 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}
bool GameTextBig5Code(std::uint16_t code) { return IsBig5Pair(CodeToPair(code)); }

// What is wrong with a GBK text for the text renderer; nothing when it draws in both scripts.
std::optional<std::string> DrawingFault(std::string_view gbk) {
  for (std::size_t i = 0; i < gbk.size();) {
    const auto lead = static_cast<std::uint8_t>(gbk[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 >= gbk.size() || lead == 0x80 || lead == 0xFF || !GameTextTrailByte(static_cast<std::uint8_t>(gbk[i + 1])))
      return "a stray half character at byte " + std::to_string(i);
    const auto trail = static_cast<std::uint8_t>(gbk[i + 1]);
    const std::string pair = platform::GbkToUtf8(gbk.substr(i, 2));
    if (!GameTextInGb2312(lead, trail)) return "\"" + pair + "\" is no character of the GB2312 table";
    const std::uint16_t code = GbToBig5Code(lead, trail).value_or(0);
    if (code != kNoCounterpart && !GameTextBig5Code(code)) return "\"" + pair + "\" converts to no BIG5 character";
    if (code != kNoCounterpart) {
      const Bytes back = Big5ToGb(CodeToPair(code));
      if (back == CodeToPair(kNoCounterpart) || static_cast<std::uint8_t>(back[0]) < 0x81)
        return "\"" + pair + "\" does not come back from BIG5";
    }
    i += 2;
  }
  return std::nullopt;
}

TEST(GameTexts, TheFaultsOfADrawnTextAreFound) {
  const Bytes cut = GbkString<"本地测试">();
  const std::string big5 = platform::Utf8ToCodePage("測試", platform::CodePage::Big5);
  struct Case {
    std::string text;
    bool fault;
  };
  const Case cases[] = {
      {GbkString<"战斗插槽">(), false},
      {GbkString<"本地测试服务器 (※目前)">(), false},
      {GbkString<"·ATM购点">(), false},
      {platform::Utf8ToGbk("戰鬥插槽"), true},  // GBK-only codes outside the table
      {platform::Utf8ToGbk("解鎖"), true},
      {cut.substr(0, cut.size() - 1), true},  // cut in the middle of a character
      {big5.substr(0, 3), true},              // BIG5 bytes read as GB, cut
  };
  for (const Case& c : cases) EXPECT_EQ(DrawingFault(c.text).has_value(), c.fault) << platform::GbkToUtf8(c.text);
}

TEST(GameTexts, EveryConstantTextDrawsInBothScripts) {
  const std::vector<test::SourceText> texts = test::ConstantGameTexts();
  // The scan reads the program's literals: the game master's command names are among them.
  ASSERT_TRUE(std::any_of(texts.begin(), texts.end(), [](const test::SourceText& t) {
    return t.utf8 == "战斗插槽" && t.where.rfind("src/core/text_tables_chat.cpp:", 0) == 0;
  }));
  for (const test::SourceText& t : texts) {
    const std::optional<std::string> fault = DrawingFault(t.gbk);
    EXPECT_FALSE(fault) << t.where << " \"" << t.utf8 << "\": " << fault.value_or("");
  }
}

}  // namespace
}  // namespace xv
