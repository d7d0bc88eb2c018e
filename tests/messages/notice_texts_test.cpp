// The numbered notice texts: their numbering, the empty and shared entries, every entry a GBK
// text that survives a round trip, and the parameter slots.
#include "messages/notice_texts.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "platform/code_page.h"

namespace xv {
namespace {

TEST(NoticeTexts, EmptyEntriesAndNumbersBeyondTheTableGiveNothing) {
  EXPECT_EQ(NoticeTexts.Entries().size(), 313u);
  for (std::uint16_t number : {0, 15, 101, 312, 313, 65535}) EXPECT_EQ(GetNoticeText(number), "") << number;
  EXPECT_EQ(GetNoticeText(1), "门派生死场马上开始，请玩家做好准备"_gbk);
  EXPECT_EQ(GetNoticeText(311), "已中化内状态，无法修炼内力"_gbk);
}

TEST(NoticeTexts, SharedAndJoinedEntries) {
  for (std::uint16_t number : {20, 21, 132}) EXPECT_EQ(GetNoticeText(number), "药效还在,效用持续中"_gbk) << number;
  EXPECT_EQ(GetNoticeText(275), GetNoticeText(278));
  const auto joined = [](std::initializer_list<std::uint16_t> parts) {
    Bytes text;
    for (std::uint16_t p : parts) text += GetNoticeText(p);
    return text;
  };
  EXPECT_EQ(GetNoticeText(12), joined({4, 5, 6}));
  EXPECT_EQ(GetNoticeText(13), joined({5, 6}));
  EXPECT_EQ(GetNoticeText(14), joined({7, 8}));
}

// Every entry is GBK that converts to UTF-8 and back unchanged, and the whole table matches,
// byte for byte, the texts as an independent GBK encoder writes them (FNV-1a over each entry
// and a line end).
TEST(NoticeTexts, EveryEntryRoundTripsAndTheTableIsByteExact) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  std::size_t bytes = 0;
  for (int n = 0; n <= 312; ++n) {
    const std::string_view text = NoticeTexts[n];
    const std::string utf8 = platform::GbkToUtf8(text);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << n;
    EXPECT_EQ(platform::Utf8ToGbk(utf8), text) << n;
    for (unsigned char c : Bytes(text) + "\n") {
      hash = (hash ^ c) * 0x100000001b3ull;
      ++bytes;
    }
  }
  EXPECT_EQ(bytes, 7236u);
  EXPECT_EQ(hash, 0xe3a3385b152a66b9ull);
  EXPECT_THROW(NoticeTexts[313], RangeError);
}

TEST(NoticeTexts, ClearingTheParametersEmptiesEverySlot) {
  NoticeParam(1) = {7, "a"};
  NoticeParam(5) = {-3, "e"};
  ClearNoticeParams();
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(NoticeParam(slot).Number, 0);
    EXPECT_EQ(NoticeParam(slot).Text, "");
  }
  EXPECT_THROW(NoticeParam(0), RangeError);
  EXPECT_THROW(NoticeParam(6), RangeError);
}

}  // namespace
}  // namespace xv
