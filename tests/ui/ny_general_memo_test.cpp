// The general multi-line input: the layout from the bounds, SetText's split at line ends, soft
// wrapping with the whole-text limit, and the keys that never join lines.
#include "ui/ny_general_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace xv {
namespace {

constexpr const char* kZhong = "\xD6\xD0";  // one double-byte character

void Type(Tny_GeneralMemo& memo, std::string_view text) {
  for (const char c : text) memo.CharInput(c);
}

void Press(Tny_GeneralMemo& memo, std::uint16_t key) { memo.KeyDown(key, 0); }

std::vector<Bytes> L(std::initializer_list<std::string> lines) { return {lines.begin(), lines.end()}; }

// 20 bytes a line, 4 rows.
void LayTwentyWide(Tny_GeneralMemo& memo) { memo.SetBounds(10, 20, 168, 88); }

TEST(GeneralMemo, LayoutFollowsTheFontKind) {
  const struct {
    std::uint8_t kind;
    std::int32_t width, height, lineBytes, rows;
  } cases[] = {{0, 8, 18, 20, 4}, {1, 10, 22, 16, 3}, {2, 12, 27, 13, 2}};
  for (const auto& c : cases) {
    Tny_GeneralMemo memo;
    memo.SetFontSize(c.kind);
    memo.SetBounds(10, 20, 168, 88);
    EXPECT_EQ(memo.CharWidth, c.width);
    EXPECT_EQ(memo.CharHeight, c.height);
    EXPECT_EQ(memo.LineChars, c.lineBytes) << int(c.kind);
    EXPECT_EQ(memo.VisibleRows, c.rows) << int(c.kind);
    EXPECT_EQ(memo.TextLeft, 14);
    EXPECT_EQ(memo.TextTop, 28);
    EXPECT_EQ(memo.LaidOut, 1);
  }
  // A new memo holds one line with only its CR, so 224 more bytes can be typed.
  Tny_GeneralMemo memo;
  LayTwentyWide(memo);
  EXPECT_EQ(memo.Lines, L({"\r"}));
  EXPECT_EQ(memo.TotalLength, 1);
  EXPECT_EQ(memo.MaxTotal, 225);
  Type(memo, std::string(300, 'x'));
  for (int i = 0; i < 20; ++i) Press(memo, 13);
  EXPECT_EQ(memo.TotalLength, 225);
  EXPECT_EQ(memo.TotalBytes(), 225);
}

TEST(GeneralMemo, SetTextSplitsAtLineEnds) {
  Tny_GeneralMemo memo;
  LayTwentyWide(memo);
  const std::string long25 = std::string(19, 'a') + kZhong + "bcde";
  const struct {
    std::string text;
    std::vector<Bytes> lines;
  } cases[] = {
      {"ab\rcd", L({"ab\r", "cd"})},
      {"ab\r\r", L({"ab\r", "\r"})},
      {std::string(20, 'a') + "\r", L({std::string(20, 'a') + "\r"})},
      // Too long for a line: cut before the character that would straddle byte 20, no byte lost.
      {long25 + "\r", L({std::string(19, 'a') + "\r", std::string(kZhong) + "bcde\r"})},
      {"", L({"\r"})},
  };
  for (const auto& c : cases) {
    memo.SetText(c.text);
    EXPECT_EQ(memo.Lines, c.lines) << c.text;
    EXPECT_EQ(memo.LineCount, static_cast<std::int32_t>(c.lines.size()));
    EXPECT_EQ(memo.TotalLength, memo.TotalBytes());
    EXPECT_EQ(memo.CaretCol, 0);
  }
  memo.SetText(long25 + "\rxy\r");
  EXPECT_EQ(memo.Text(), std::string(19, 'a') + "\r" + kZhong + "bcde\rxy");
  EXPECT_EQ(memo.LineText, std::string(19, 'a'));
  memo.MoveCaretToEnd();
  EXPECT_EQ(memo.CaretCol, 19);
}

TEST(GeneralMemo, TypingWrapsSoftlyAndKeepsCharactersWhole) {
  Tny_GeneralMemo memo;
  LayTwentyWide(memo);
  Type(memo, std::string(20, 'a'));
  EXPECT_EQ(memo.TotalLength, 21);
  // The 21st byte moves alone to a new line; the caret after it on the next row; two bytes more.
  Type(memo, "b");
  EXPECT_EQ(memo.Lines, L({std::string(20, 'a') + "\r", "b\r"}));
  EXPECT_EQ(memo.CaretRow, 1);
  EXPECT_EQ(memo.CaretCol, 1);
  EXPECT_EQ(memo.TotalLength, 23);
  // A double-byte character typed at byte 20 moves whole to the new line.
  memo.Clear();
  Type(memo, std::string(19, 'a'));
  Type(memo, kZhong);
  EXPECT_EQ(memo.Lines, L({std::string(19, 'a') + "\r", std::string(kZhong) + "\r"}));
  EXPECT_EQ(memo.CaretCol, 2);
  EXPECT_EQ(memo.LineText, kZhong);
  // A wrap that takes the caret to the new line with bytes after it: the caret's line holds the
  // whole new line, so the next edit keeps them.
  memo.Clear();
  Type(memo, std::string(20, 'a'));
  Press(memo, 37);  // Left: one byte before the end
  Type(memo, kZhong);
  EXPECT_EQ(memo.Lines, L({std::string(19, 'a') + "\r", std::string(kZhong) + "a\r"}));
  EXPECT_EQ(memo.LineText, std::string(kZhong) + "a");
  EXPECT_EQ(memo.CaretCol, 2);
  Type(memo, "d");
  EXPECT_EQ(memo.Lines, L({std::string(19, 'a') + "\r", std::string(kZhong) + "da\r"}));
  // Overwrite replaces the character after the caret; a two-byte one by a single byte.
  memo.SetText(std::string("a") + kZhong + "b\r");
  Press(memo, 45);
  Press(memo, 39);
  Type(memo, "x");
  EXPECT_EQ(memo.Lines, L({"axb\r"}));
  EXPECT_EQ(memo.TotalLength, 4);
  // Overwriting a full line wraps only when the line grows (a byte over a byte stays).
  memo.SetText(std::string(20, 'a') + "\r");
  Type(memo, "z");
  EXPECT_EQ(memo.Lines, L({"z" + std::string(19, 'a') + "\r"}));
  Press(memo, 36);
  Type(memo, kZhong);
  EXPECT_EQ(memo.Lines, L({std::string(kZhong) + std::string(18, 'a') + "\r", "a\r"}));
  // A double-byte character overwriting the last byte of a full line goes whole to a new line,
  // and the caret with it.
  memo.SetText(std::string(19, 'a') + "b\r");
  Press(memo, 35);
  Press(memo, 37);
  Type(memo, kZhong);
  EXPECT_EQ(memo.Lines, L({std::string(19, 'a') + "\r", std::string(kZhong) + "\r"}));
  EXPECT_EQ(memo.CaretRow, 1);
  EXPECT_EQ(memo.CaretCol, 2);
  EXPECT_EQ(memo.LineText, kZhong);
  // Refused: control codes, non-digits in digit mode, anything when read-only.
  memo.Clear();
  memo.DigitsOnly = 1;
  Type(memo, "1a\t2");
  EXPECT_EQ(memo.Lines, L({"12\r"}));
  memo.ReadOnly = 1;
  Type(memo, "3");
  Press(memo, 8);
  Press(memo, 13);
  EXPECT_EQ(memo.Lines, L({"12\r"}));
}

TEST(GeneralMemo, KeysNeverJoinLines) {
  Tny_GeneralMemo memo;
  LayTwentyWide(memo);
  // Backspace at the start of the second line removes the first line's last character and puts
  // the caret at its new end.
  memo.SetText(std::string("ab") + kZhong + "\rcd\r");
  Press(memo, 40);
  Press(memo, 36);
  Press(memo, 8);
  EXPECT_EQ(memo.Lines, L({"ab\r", "cd\r"}));
  EXPECT_EQ(memo.CaretRow, 0);
  EXPECT_EQ(memo.CaretCol, 2);
  EXPECT_EQ(memo.LineText, "ab");
  EXPECT_EQ(memo.TotalLength, 6);
  // Backspace at the start of a line below an empty line removes the empty line.
  memo.SetText("ab\r\rcd\r");
  Press(memo, 40);
  Press(memo, 40);
  Press(memo, 8);
  EXPECT_EQ(memo.Lines, L({"ab\r", "cd\r"}));
  EXPECT_EQ(memo.LineCount, 2);
  EXPECT_EQ(memo.TotalLength, 6);
  // Delete at the end of a line does nothing; inside it takes a whole character.
  memo.SetText(std::string("a") + kZhong + "\rb\r");
  Press(memo, 35);
  Press(memo, 46);
  EXPECT_EQ(memo.Lines, L({std::string("a") + kZhong + "\r", "b\r"}));
  Press(memo, 37);
  Press(memo, 46);
  EXPECT_EQ(memo.Lines, L({"a\r", "b\r"}));
  EXPECT_EQ(memo.TotalLength, 4);
  // Up from inside the upper line's double-byte character snaps one byte back.
  memo.SetText(std::string("a") + kZhong + "\rbcd\r");
  Press(memo, 40);
  Press(memo, 35);
  Press(memo, 37);  // column 2 on "bcd"
  Press(memo, 38);
  EXPECT_EQ(memo.CaretCol, 1);
  // Enter when the text is at its limit does nothing.
  memo.Clear();
  memo.MaxTotal = 5;
  Type(memo, "abcdef");
  EXPECT_EQ(memo.TotalLength, 5);
  Press(memo, 13);
  EXPECT_EQ(memo.Lines, L({"abcd\r"}));
  // Enter past the last row scrolls the view.
  memo.MaxTotal = 225;
  memo.Clear();
  for (int i = 0; i < 5; ++i) Press(memo, 13);
  EXPECT_EQ(memo.FirstLine, 2);
  EXPECT_EQ(memo.CaretRow, 3);
}

TEST(GeneralMemo, DeleteLastCharAndSnapCaretWalkTheCharacters) {
  const struct {
    std::string line, after;
    std::int32_t result;
  } cases[] = {{"\r", "", -1},
               {"a\r", "\r", 0},
               {"ab\r", "a\r", 1},
               {std::string("a") + kZhong + "\r", "a\r", 1},
               // A trail byte from 0x80 up before an ASCII character stays.
               {std::string(kZhong) + "b\r", std::string(kZhong) + "\r", 2}};
  for (const auto& c : cases) {
    Bytes line = c.line;
    EXPECT_EQ(Tny_GeneralMemo::DeleteLastChar(line), c.result) << c.line;
    EXPECT_EQ(line, c.after) << c.line;
  }
  const std::string text = std::string(kZhong) + "a";
  for (const auto& [pos, snapped] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 3}, std::pair{7, 3}})
    EXPECT_EQ(Tny_GeneralMemo::SnapCaret(pos, text), snapped) << pos;
}

}  // namespace
}  // namespace xv
