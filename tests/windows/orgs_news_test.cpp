// The war news window: the war row by the own organisation's part in the war, the blank rows a
// long status wraps into, the allies, the end time's text and the eleven-row scrolling.
#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "ui/qe_scroll_button.h"
#include "windows/ods_orgs_news.h"

namespace xv::test {
namespace {

Bytes G(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

// The 703-byte record: allies, A, B, C, the end time.
Bytes NewsRecord(const std::vector<Bytes>& allies, const Bytes& a, const Bytes& b, const Bytes& c, std::int32_t end) {
  Bytes out;
  const auto put = [&out](const Bytes& name, std::size_t room) {
    out += static_cast<char>(name.size());
    out += name;
    out += Bytes(room - name.size(), '\0');
  };
  for (std::size_t k = 0; k < 30; ++k) put(k < allies.size() ? allies[k] : Bytes(), 20);
  for (const Bytes& name : {a, b, c}) put(name, 22);
  for (int k = 0; k < 4; ++k) out += static_cast<char>((static_cast<std::uint32_t>(end) >> (8 * k)) & 0xFF);
  return out;
}

TEST(OrgsNews, RowsByTheOwnOrganisationsPart) {
  const Bytes own(G("青龙")), other(G("白虎")), helper(G("玄武"));
  const Bytes tail(G("，战争结束时间："));
  struct Case {
    Bytes a, b, c;
    std::vector<Bytes> names;
    Bytes firstState;
  };
  const Case cases[] = {
      {{}, {}, {}, {G("朱雀")}, G("结盟")},
      // 4 + 2 + 8 + the tail's 16 bytes: 30, one blank row before the ally.
      {other, own, {}, {G("白虎(宣战)"), {}, G("朱雀")}, G("白虎向我方宣战") + tail},
      {own, other, helper, {G("白虎(被宣战)"), {}, {}, G("朱雀")},
       G("本组织向白虎宣战_而白虎向玄武求援") + tail},
      {other, helper, own, {G("白虎(求援)"), {}, G("朱雀")}, G("白虎向玄武宣战_玄武向我方求援") + tail},
      {other, helper, {}, {G("朱雀")}, G("结盟")},
  };
  for (const Case& c : cases) {
    TOds_OrgsNews news;
    news.ShowNews(NewsRecord({G("朱雀")}, c.a, c.b, c.c, 0), own);
    EXPECT_EQ(news.Names, c.names) << c.a.size() << c.b.size() << c.c.size();
    EXPECT_EQ(news.States.at(0), c.firstState);
    EXPECT_EQ(news.TotalRows, static_cast<std::int32_t>(c.names.size()));
  }
  EXPECT_EQ(TOds_OrgsNews::GameTimeText(100), G("1月2日子时4刻"));
  EXPECT_EQ(TOds_OrgsNews::GameTimeText(0), "");
}

TEST(OrgsNews, ElevenRowsScrollAndAShortRecordReadsAsZeros) {
  std::vector<Bytes> allies;
  for (int k = 0; k < 16; ++k) allies.push_back("A" + std::to_string(k));
  TOds_OrgsNews news;
  news.ShowNews(NewsRecord(allies, {}, {}, {}, 0), "x");
  EXPECT_EQ(news.DrawnRows, 11);
  for (int k = 0; k < 6; ++k) news.ScrollDown();
  EXPECT_EQ(news.TopRow, 5);
  EXPECT_EQ(news.Thumb->Top, TOds_OrgsNews::kThumbBottom);
  TOds_OrgsNews empty;
  empty.ShowNews("", "x");
  EXPECT_TRUE(empty.Names.empty());
  EXPECT_EQ(empty.Thumb->Top, TOds_OrgsNews::kThumbTop);
  TOds_OrgsNews cut;
  cut.ShowNews(NewsRecord({}, G("白虎"), G("青龙"), {}, 100).substr(0, 700), G("青龙"));
  EXPECT_EQ(cut.States.at(0), G("白虎向我方宣战，战争结束时间：1月2日子时4刻"));
}

}  // namespace
}  // namespace xv::test
