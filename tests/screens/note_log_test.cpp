/*
 * Checks the two text stores of the message window: a one-line notice scroller and a chat log.
 * Notices queue up with blanks in front, and passing time moves the front one along until it runs
 * out. A chat text has its item links replaced by names, is kept whole in History and is wrapped
 * into Lines, with Records and LineLinks running parallel. Names come from the global item table,
 * which the fixture fills and resets.
 */
#include "screens/note_log.h"

#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/item_table.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kSword = 501;     // 【剑】: 6 bytes
constexpr std::uint16_t kNameless = 503;  // a row with an empty name

// The zero byte announces a link and five record bytes follow, so a marker takes 6 bytes of raw
// text; the raw offsets below count on that.
Bytes Marker(std::uint16_t id, std::uint16_t extra = 0x0102, std::uint8_t last = 7) {
  return Bytes(1, '\0') + ItemLinkRecordBytes({id, extra, last});
}

class NoteLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetItemTables();
    ItemTable[1].name.Assign("剑"_gbk);
    ItemTable[1].id = kSword;
    ItemTable[2].id = kNameless;
    ItemCount = 2;
    ItemIndexMap[kSword] = 1;
    ItemIndexMap[kNameless] = 2;
  }
  void TearDown() override { ResetItemTables(); }
};

TEST(NoticeLineTest, LeadBlanksFollowWhatRemains) {
  NoticeLine line;
  line.Add("first", 0, 1000);
  EXPECT_EQ(line.Queue[0].leadBlanks, 31);  // enters at the right edge
  // 31 + 5 = 36 bytes queued, none scrolled: more than a line remains.
  line.Add("second", 1, 1000);
  // With more than a line still queued, the gap is 6 blanks. In the next case 31 + 40 = 71 less 61
  // leaves 10 columns, and 31 - 10 = 21 blanks bring the new text in at the right edge.
  EXPECT_EQ(line.Queue[1].leadBlanks, 6);

  NoticeLine l2;
  l2.Add(Bytes(40, 'a'), 0, 0);
  l2.Position = 71 - 10;  // 10 bytes left to scroll
  l2.Add("x", 0, 0);
  EXPECT_EQ(l2.Queue[1].leadBlanks, 21);
}

TEST(NoticeLineTest, DoubleByteCharactersWaitTwice) {
  NoticeLine line;
  line.Add("\xC4\xE3", 0, 0);
  line.Position = 31;  // the character is next
  // One byte's wait is not enough here: moving a single byte would leave half a character at the
  // front.
  line.Advance(101);
  EXPECT_EQ(line.Position, 31);
  line.Advance(201);
  EXPECT_TRUE(line.Queue.empty());  // both bytes went at once, and the notice ran out
}

TEST(NoticeLineTest, SpeedFollowsTheQueueAfterANoticeRunsOut) {
  struct Case {
    int queuedAfter;
    int speed;
  };
  for (const Case c : {Case{4, 100}, Case{9, 50}, Case{12, 20}, Case{20, 10}, Case{21, 0}}) {
    NoticeLine line;
    line.Add("a", 0, 0);
    for (int i = 0; i < c.queuedAfter; ++i) line.Add("b", 0, 0);
    // The lead blanks are passed, so one step uses up the single letter. Although 1000 is far more
    // time than that needs, the call ends just this notice and then sets Speed from the number
    // left.
    line.Position = 31;
    line.Advance(1000);
    EXPECT_EQ(line.Queue.size(), static_cast<std::size_t>(c.queuedAfter));
    EXPECT_EQ(line.Speed, c.speed) << c.queuedAfter;
  }
}

TEST(NoticeLineTest, QueueIsCappedDroppingTheOldest) {
  NoticeLine line;
  for (int i = 0; i < 200; ++i) line.Add(std::to_string(i), 0, 0);
  ASSERT_EQ(line.Queue.size(), NoticeLine::kMaxQueued);
  EXPECT_EQ(line.Queue.front().text, std::to_string(200 - NoticeLine::kMaxQueued));
  EXPECT_EQ(line.Queue.back().text, "199");
  EXPECT_EQ(line.Position, 0);
}

TEST(NoticeLineTest, PiecesScrollAcrossTheLine) {
  NoticeLine line;
  line.Add("HELLO", 2, 0);
  line.Add("WORLD", 0, 0);
  line.Position = 28;  // three blanks still ahead of HELLO
  auto pieces = line.Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].text, "HELLO");
  EXPECT_EQ(pieces[0].x, 24);
  EXPECT_EQ(pieces[0].colour, 2);
  // HELLO starts after 3 blanks (24) and is 5 * 8 = 40 wide; WORLD follows 6 blanks later, at 112.
  EXPECT_EQ(pieces[1].x, 24 + 40 + 6 * 8);
  EXPECT_EQ(pieces[1].text, "WORLD");

  line.Position = 33;  // "HE" scrolled out
  pieces = line.Pieces();
  EXPECT_EQ(pieces[0].text, "LLO");
  EXPECT_EQ(pieces[0].x, 0);
  EXPECT_EQ(FitToColumns("ab\xC4\xE3", 3), "ab");
  EXPECT_EQ(FitToColumns("ab\xC4\xE3", 4), "ab\xC4\xE3");
  EXPECT_EQ(FitToColumns("ab", 0), "");
}

TEST_F(NoteLogTest, WrapsChatAndSystemTexts) {
  ChatLog log;
  log.Add(Bytes(31, 'a'), 1, 0, 77);
  ASSERT_EQ(log.LineCount(), 1);
  log.Add(Bytes(32, 'b'), 1, 0, 78);
  ASSERT_EQ(log.LineCount(), 3);
  EXPECT_EQ(log.Lines[1], Bytes(31, 'b'));
  EXPECT_EQ(log.Lines[2], "    b");
  EXPECT_EQ(log.Records[1].senderId, 78);
  // The first piece of a wrapped text carries the sender; the continuation has -1 but shares the
  // history index, so it can still be traced to its whole text.
  EXPECT_EQ(log.Records[2].senderId, -1);
  EXPECT_EQ(log.Records[2].historyIndex, 1);

  log.Add(Bytes(28, 'c'), 12, 0, -1);
  EXPECT_EQ(log.Lines[3], Bytes(27, 'c'));
  EXPECT_EQ(log.Lines[4], "    c");

  log.Add("whisper", 9, 0, 55);  // rumours never keep a sender
  EXPECT_EQ(log.Records.back().senderId, -1);

  log.Add("", 1, 0, 1);  // takes a history entry, stores no line
  EXPECT_EQ(log.LineCount(), 6);
  EXPECT_EQ(log.History.size(), 5u);
}

TEST_F(NoteLogTest, LinksAreShownByNameAndMoveWhole) {
  ChatLog log;
  // 28 bytes, then a link whose 6-byte name would cross column 31: it moves whole.
  const Bytes text = Bytes(28, 'x') + Marker(kSword) + "yz";
  log.Add(text, 1, 0, 5);
  ASSERT_EQ(log.LineCount(), 2);
  EXPECT_EQ(log.Lines[0], Bytes(28, 'x'));
  EXPECT_EQ(log.Lines[1], Bytes("    ") + Bytes("【剑】"_gbk) + "yz");
  EXPECT_EQ(log.LineLinks[1][0].name, "【剑】"_gbk);
  EXPECT_EQ(log.LineLinks[1][0].pixelOffset, 4 * 8);
  EXPECT_EQ(log.LineLinks[1][0].record.extra, 0x0102);
  EXPECT_EQ(log.History[0], Bytes(28, 'x') + Bytes("【剑】"_gbk) + "yz");
}

TEST_F(NoteLogTest, CutOffAndUnknownLinksNeverReadPastTheText) {
  ChatLog log;
  const Bytes cut = Bytes("ab") + Marker(kSword).substr(0, 4);
  EXPECT_EQ(log.ResolveLinks(cut, 0), cut);  // shown as it came
  EXPECT_TRUE(log.Pending.empty());
  // An id without a row gives empty brackets in the whole text; the line keeps the bytes.
  const Bytes unknown = Bytes("a") + Marker(999) + "b";
  EXPECT_EQ(log.ResolveLinks(unknown, 0), Bytes("a") + Bytes("【】"_gbk) + "b");
  log.Add(unknown, 1, 0, 1);
  EXPECT_EQ(log.Lines.back(), unknown);
  log.Add(Bytes("a") + Marker(kNameless) + Marker(kSword), 1, 0, 1);
  EXPECT_EQ(log.Lines.back(), Bytes("a") + Marker(kNameless) + Marker(kSword));
}

TEST_F(NoteLogTest, AtMostFiveLinksPerTextAndFourPerLine) {
  ChatLog log;
  Bytes six;
  for (int i = 0; i < 6; ++i) six += Marker(kSword);
  const Bytes shown = log.ResolveLinks(six, 0);
  EXPECT_EQ(log.Pending.size(), 5u);
  EXPECT_EQ(shown.substr(shown.size() - 6), Marker(kSword));

  Bytes five;
  for (int i = 0; i < 5; ++i) five += Marker(kSword);
  std::array<NoteLineLink, 4> links{};
  // StoreLine is called without resolving this text first, so Pending still holds the links found
  // in six, whose markers stand at the same offsets 0, 6, 12, 18 and 24. The fourth name starts
  // after 3 * 6 = 18 columns.
  log.StoreLine(five, 1, 0, 1);
  EXPECT_EQ(log.Lines.back(), Bytes("【剑】【剑】【剑】【剑】"_gbk) + Marker(kSword));
  EXPECT_EQ(log.LineLinks.back()[3].pixelOffset, 18 * 8);
}

TEST_F(NoteLogTest, UnregisteredLinksVanishWithFlagOne) {
  ChatLog log;
  const Bytes body = Bytes("\x01", 1) + ItemLinkRecordBytes({kSword, 0x0102, 7});
  EXPECT_EQ(log.ReadItemLinks(body), 6u);
  EXPECT_EQ(log.ReadItemLinks(body.substr(0, 4)), 0u);  // cut short: nothing registered
  EXPECT_TRUE(log.Registered.empty());
  log.ReadItemLinks(body);
  // The first marker has the registered id but extra 9 instead of 0x0102, so matching the id alone
  // is not enough. Its 6 bytes count for the raw position (1 + 6 + 1 = 8) but not for the shown
  // one.
  const Bytes text = Bytes("a") + Marker(kSword, 9) + "b" + Marker(kSword) + "c";
  EXPECT_EQ(log.ResolveLinks(text, 1), Bytes("ab") + Bytes("【剑】"_gbk) + "c");
  ASSERT_EQ(log.Pending.size(), 1u);
  EXPECT_EQ(log.Pending[0].displayPosition, 2);
  EXPECT_EQ(log.Pending[0].rawPosition, 8);  // where its marker stands in the raw text
}

// With its brackets the name takes 44 columns, more than an empty line has. Moving such a link
// whole to the next line would repeat without end, so wrapping must place it anyway.
TEST_F(NoteLogTest, ALinkWiderThanALineStillEnds) {
  ItemTable[1].name.Assign(Bytes(40, 'n'));
  ChatLog log;
  log.Add(Bytes("ab") + Marker(kSword) + "cd", 1, 0, 1);
  EXPECT_GE(log.LineCount(), 1);
  EXPECT_LE(log.LineCount(), 2);
}

TEST_F(NoteLogTest, CapacityAndScrolling) {
  ChatLog log;
  for (int i = 0; i < 25; ++i) log.Add(std::to_string(i), 1, 0, -1);
  EXPECT_EQ(log.FirstVisible, 5);  // kept at the end
  log.ScrollUp();
  log.ScrollUp();
  log.Add("new", 1, 0, -1);
  EXPECT_EQ(log.FirstVisible, 3);  // scrolled back: the view stays
  // 26 lines with 20 in view make 6 the last first line, so 3 is halfway: 286 * 3 / 6 = 143 puts
  // the thumb at 179.
  EXPECT_EQ(log.ThumbTopFor(36, 322), 36 + 286 * 3 / 6);
  log.ThumbDragged(322, 36, 322);
  EXPECT_EQ(log.FirstVisible, 6);
  log.ScrollDown();
  EXPECT_EQ(log.FirstVisible, 6);

  for (int i = 0; i < 200; ++i) log.Add("x" + std::to_string(i), 1, 0, -1);
  EXPECT_EQ(log.LineCount(), ChatLog::kCapacity);
  EXPECT_EQ(log.Lines.back(), "x199");
  EXPECT_EQ(log.History.size(), 200u);
  EXPECT_EQ(log.Records.back().historyIndex, 199);
  // 226 texts were added and 200 are kept, so stored indices must shift down as old entries go, or
  // lines would point at the wrong text.
  EXPECT_EQ(log.Records.front().historyIndex, 0);
  log.ScrollUp();
  const int f = log.FirstVisible;
  log.Add("one more", 1, 0, -1);
  EXPECT_EQ(log.FirstVisible, f);  // the oldest line went; the number stays

  log.Clear();
  EXPECT_EQ(log.LineCount(), 0);
  // With no lines the scroll range is 0, which must not be divided by; the thumb rests at the top
  // of the track.
  EXPECT_EQ(log.ThumbTopFor(36, 322), 36);
}

}  // namespace
}  // namespace xv
