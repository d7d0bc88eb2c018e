// The mail memo: SetText's fixed 24-byte cut, the layout from the bounds, the GBK character
// tests that keep the caret whole, and typing (wrapping, Enter, Backspace, the total limit).
#include "ui/vex_memo.h"

#include <gtest/gtest.h>

namespace xv {
namespace {

TEST(VexMemo, SetTextCutsAtTwentyFourBytesWithoutSplittingACharacter) {
  TVex_Memo memo;
  memo.SetBounds(0, 0, 200, 108);
  EXPECT_EQ(memo.LineChars, 24);
  EXPECT_EQ(memo.VisibleRows, 5);
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"abcdefghijklmnopqrstuvwxyz0123 ", {"abcdefghijklmnopqrstuvwx ", "yz0123 "}},
      {std::string(24, 'a'), {std::string(24, 'a') + " "}},
      // A double-byte character starting at byte 24 goes whole with the first line.
      {std::string(23, 'a') + "\xD6\xD0" + "b", {std::string(23, 'a') + "\xD6\xD0 ", "b"}},
      {"", {"\r"}},
  };
  for (const auto& c : cases) {
    memo.SetText(c.text);
    EXPECT_EQ(memo.Lines, std::vector<Bytes>(c.lines.begin(), c.lines.end())) << c.text;
    EXPECT_EQ(memo.LineCount, static_cast<std::int32_t>(c.lines.size()));
    EXPECT_EQ(memo.CaretCol, 0);
  }
  memo.SetText("abcdefghijklmnopqrstuvwxyz0123 ");
  EXPECT_EQ(memo.LineText, "abcdefghijklmnopqrstuvwx");
  EXPECT_EQ(memo.TotalLength, 32);
}

TEST(VexMemo, CharacterTestsFollowTheDoubleByteCharacters) {
  TVex_Memo memo;
  memo.SetText("a\xD6\xD0" "b ");  // a, one Chinese character, b
  ASSERT_EQ(memo.LineText, "a\xD6\xD0" "b");
  for (const auto& [n, end, start] : {std::tuple{1, true, true}, std::tuple{2, false, true}, std::tuple{3, true, false},
                                      std::tuple{4, true, true}, std::tuple{5, false, true}, std::tuple{0, false, true}}) {
    EXPECT_EQ(memo.IsCharEnd(n), end) << n;
    EXPECT_EQ(memo.IsCharStart(n), start) << n;
  }
  EXPECT_EQ(memo.UnitAfter(1), 2);
  EXPECT_EQ(memo.UnitAfter(0), 1);
  EXPECT_EQ(memo.UnitAfter(4), 0);
  EXPECT_EQ(memo.UnitBefore(3), 2);
  EXPECT_EQ(memo.UnitBefore(1), 1);
  EXPECT_EQ(memo.UnitBefore(0), 0);
  // The column lands before a character, never between its bytes.
  const std::string two = "\xD6\xD0\xCE\xC4";
  for (const auto& [c, snapped] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 2}, std::pair{9, 4}})
    EXPECT_EQ(TVex_Memo::SnapColumn(c, two), snapped) << c;
}

TEST(VexMemo, TrimmingAndSplittingKeepCharactersWhole) {
  const struct {
    std::string line, after;
    std::int32_t result;
  } trims[] = {{"\r", "", -1}, {"a\r", "\r", 0}, {"ab\r", "a\r", 1}, {"a\xD6\xD0\r", "a\r", 1}, {"\xD6\xD0" "b\r", "\xD6\xD0\r", 2}};
  for (const auto& t : trims) {
    Bytes line = t.line;
    EXPECT_EQ(TVex_Memo::TrimLastChar(line), t.result) << t.line;
    EXPECT_EQ(line, t.after) << t.line;
  }
  TVex_Memo memo;
  memo.SetBounds(0, 0, 200, 108);
  Bytes line = std::string(23, 'a') + "\xD6\xD0" + "cd";
  EXPECT_EQ(memo.SplitLine(line), std::string(23, 'a'));
  EXPECT_EQ(line, "\xD6\xD0" "cd");
  EXPECT_EQ(memo.SplitLine(line), "\xD6\xD0" "cd");
  EXPECT_EQ(line, "");
}

void Type(TVex_Memo& memo, std::string_view text) {
  for (const char c : text) memo.CharInput(c);
}

void Press(TVex_Memo& memo, std::uint16_t key) { memo.KeyDown(key, 0); }

TEST(VexMemo, TypingWrapsAtTheBoxWidthAndEnterSplitsTheLine) {
  TVex_Memo memo;
  memo.SetBounds(0, 0, 200, 108);  // 24 bytes a line, 5 rows
  Type(memo, std::string(24, 'a'));
  EXPECT_EQ(memo.Lines, (std::vector<Bytes>{std::string(24, 'a') + "\r"}));
  // The 25th byte opens a new line and takes the caret with it.
  Type(memo, "b");
  EXPECT_EQ(memo.Lines, (std::vector<Bytes>{std::string(24, 'a') + "\r", "b\r"}));
  EXPECT_EQ(memo.CaretRow, 1);
  EXPECT_EQ(memo.CaretCol, 1);
  EXPECT_EQ(memo.TotalLength, 27);
  // Enter in the middle of a line moves its rest to a new line.
  Type(memo, "cd");
  Press(memo, 37);  // Left
  Press(memo, 13);
  EXPECT_EQ(memo.Lines, (std::vector<Bytes>{std::string(24, 'a') + "\r", "bc\r", "d\r"}));
  EXPECT_EQ(memo.LineText, "d");
  EXPECT_EQ(memo.CaretCol, 0);
  // Backspace at the start of a line takes the last character of the line before.
  Press(memo, 8);
  EXPECT_EQ(memo.Lines, (std::vector<Bytes>{std::string(24, 'a') + "\r", "b\r", "d\r"}));
  EXPECT_EQ(memo.CaretRow, 1);
  EXPECT_EQ(memo.CaretCol, 1);
  // Control characters and a read-only memo take nothing.
  Type(memo, "\t\x1b");
  memo.ReadOnly = 1;
  Type(memo, "x");
  Press(memo, 8);
  EXPECT_EQ(memo.Lines, (std::vector<Bytes>{std::string(24, 'a') + "\r", "b\r", "d\r"}));
}

TEST(VexMemo, TypingStopsAtTheTotalLimitAndScrollsPastTheLastRow) {
  TVex_Memo memo;
  memo.SetBounds(0, 0, 200, 108);
  memo.MaxTotal = 10;
  Type(memo, std::string(20, 'x'));
  EXPECT_EQ(memo.TotalLength, 10);
  EXPECT_EQ(memo.Lines, (std::vector<Bytes>{std::string(9, 'x') + "\r"}));
  memo.Clear();
  memo.MaxTotal = 225;
  for (int i = 0; i < 6; ++i) {
    Type(memo, "r");
    Press(memo, 13);
  }
  // Six Enters on five rows: the first visible line moved on by two, the caret on the last row.
  EXPECT_EQ(memo.LineCount, 7);
  EXPECT_EQ(memo.FirstLine, 2);
  EXPECT_EQ(memo.CaretRow, 4);
  Press(memo, 38);  // Up
  EXPECT_EQ(memo.LineText, "r");
  EXPECT_EQ(memo.CaretLine(), 5);
}

}  // namespace
}  // namespace xv
