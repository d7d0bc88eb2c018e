// The multi-line input: line breaks while typing, re-flow of an over-long line, the caret's
// steps over double-byte characters, the keys that join, remove and move between lines.
#include "ui/ods_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fuzz_typing.h"
#include "support/ui/fake_paint.h"

namespace xv {
namespace {

void Type(TOds_Memo& m, std::string_view text) {
  for (char c : text) m.CharInput(c);
}
void Press(TOds_Memo& m, std::uint16_t key) { m.KeyDown(key, {}); }

// 31 cells wide; MaxLine 5 at 100 pixels.
void Size(TOds_Memo& m, std::int32_t height = 100) { m.SetBounds(0, 0, 252, height); }

constexpr char kWide[] = "\xD6\xD0";  // one double-byte character

TEST(OdsMemo, TypingPastTheWrapBreaksTheLine) {
  TOds_Memo m;
  Size(m);
  Type(m, std::string(28, 'a'));
  EXPECT_EQ(m.Lines.size(), 1u);
  Type(m, "b");  // CaretPos 29 > 28
  ASSERT_EQ(m.Lines.size(), 2u);
  EXPECT_EQ(m.CurrentLine, 1);
  EXPECT_EQ(m.CaretPos, 0);
  TOds_Memo wide;
  Size(wide);
  Type(wide, std::string(28, 'a'));
  Type(wide, kWide);  // CaretPos 30
  EXPECT_EQ(wide.Lines[0], std::string(28, 'a') + kWide);
  EXPECT_EQ(wide.CurrentLine, 1);
}

TEST(OdsMemo, InsertingIntoAFullLineReflowsTheText) {
  TOds_Memo m;
  Size(m);
  m.Lines = {std::string(30, 'a'), "bb"};
  m.LoadLine(0);
  m.CaretPos = 5;
  Type(m, "x");
  // 33 bytes in pieces of at most 29 (explicit breaks are not kept).
  ASSERT_EQ(m.Lines.size(), 2u);
  EXPECT_EQ(m.Lines[0].size(), 29u);
  EXPECT_EQ(m.Lines[1], "aabb");
}

// The re-flow drops the empty first line and moves "bbb" up: the caret goes with the character
// it stood before, and the keys that edit at the caret keep working on that line.
TEST(OdsMemo, TheCaretKeepsItsCharacterThroughAReflow) {
  TOds_Memo m;
  Size(m);
  Press(m, 13);
  Type(m, std::string(28, 'a'));
  Press(m, 36);
  Type(m, "bbb");
  ASSERT_EQ(m.Lines, (std::vector<Bytes>{"bbb" + std::string(26, 'a'), "aa"}));
  EXPECT_EQ(m.CurrentLine, 0);
  EXPECT_EQ(m.CaretPos, 3);
  EXPECT_EQ(m.LineText, m.Lines[0]);
  Type(m, "c");
  Press(m, 8);
  Press(m, 46);
  EXPECT_EQ(m.Lines[0], "bbb" + std::string(25, 'a'));
  Press(m, 13);
  EXPECT_EQ(m.Lines, (std::vector<Bytes>{"bbb", std::string(25, 'a'), "aa"}));
}

// Typing sequences that once left the caret outside its line (a byte below 0x30 is a key, as in
// the fuzz target): after every byte the caret stands in its line, the line is in the list and
// no line outgrows the wrap width by more than an overwritten double-byte character.
TEST(OdsMemo, FuzzFoundTypingKeepsTheCaretInItsLine) {
  using namespace std::string_literals;
  const std::string inputs[] = {
      "\x05\x23\xFF\x45\x45\x1D\x3D\x3D\xAB\x1D\x3D\x3D\x1D\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45"
      "\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45\x45\x00"s,
      "\x05\x7A\x05\x1E\xF9\xFF\xFF\xFF\x00\x05\x72\x1E\x05\x25\x7E\x36\xE6\x54\x1C\x26\x54\xFF\xFF\xFF\x5F\x20\x00"
      "\x7A\x5C\x05\x00\x05\x1E\x01\xF0\xFF\xFF\x5F\x20\x00\x01\x5C\xF0"s,
      "\x05\x00\x05\xD3\xD3\xD3\xD3\xD3\xD3\xD3\xD3\x05\x89\x60\x05\x25\x05\xED\xFF\xFF\xFF\x05\x1E\x00\x00\x05\xED"
      "\xFF\xFF\xFF\x05\xFF\xFF\x5F\x20\x00\x01\x5C\xF0\x05\x1E\x00\x00\x9E\x05\x05\x05"s};
  for (const std::string& input : inputs) {
    TOds_Memo m;
    Size(m);
    for (std::size_t i = 0; i < input.size(); ++i) {
      ASSERT_NO_THROW(test::TypeFuzzByte(m, static_cast<std::uint8_t>(input[i]))) << i;
      ASSERT_GE(m.CurrentLine, 0) << i;
      ASSERT_LT(m.CurrentLine, static_cast<std::int32_t>(m.Lines.size())) << i;
      ASSERT_GE(m.CaretPos, 0) << i;
      ASSERT_LE(m.CaretPos, m.LineLength) << i;
      for (const Bytes& line : m.Lines) ASSERT_LE(line.size(), m.WrapBytes + 1u) << i;
    }
  }
}

// An owner that fills the lines may leave the caret past its line's end; no edit trusts it.
TEST(OdsMemo, EditsClampACaretPastTheLine) {
  struct Case {
    std::uint16_t key;  // 0 types an "x"
    std::vector<Bytes> lines;
    std::int32_t caret;
  };
  for (const Case& c : {Case{8, {"a", "cd"}, 1}, Case{13, {"ab", "", "cd"}, 0}, Case{37, {"ab", "cd"}, 1},
                        Case{46, {"ab", "cd"}, 2}, Case{0, {"abx", "cd"}, 3}}) {
    TOds_Memo m;
    Size(m);
    m.Lines = {"ab", "cd"};
    m.LoadLine(0);
    m.CaretPos = 9;
    if (c.key != 0)
      Press(m, c.key);
    else
      Type(m, "x");
    EXPECT_EQ(m.Lines, c.lines) << c.key;
    EXPECT_EQ(m.CaretPos, c.caret) << c.key;
  }
}

TEST(OdsMemo, CaretKeysKeepCharactersWhole) {
  TOds_Memo m;
  Size(m);
  Type(m, std::string(kWide) + "a");
  Press(m, 37);
  Press(m, 37);
  EXPECT_EQ(m.CaretPos, 0);
  Press(m, 39);
  EXPECT_EQ(m.CaretPos, 2);
  // Overwrite mode: a double-byte character replaced by one byte shortens the line by one.
  Press(m, 36);
  Press(m, 45);
  Type(m, "z");
  EXPECT_EQ(m.Lines[0], "za");
  // Up and Down keep the column only where a character starts.
  m.Lines = {std::string(kWide) + "a", "bc", std::string(kWide)};
  m.LoadLine(1);
  m.CaretPos = 1;
  Press(m, 38);
  EXPECT_EQ(m.CaretPos, 0);
  m.LoadLine(1);
  m.CaretPos = 1;
  Press(m, 40);
  EXPECT_EQ(m.CaretPos, 0);
}

TEST(OdsMemo, BackspaceJoinsOrRemovesLines) {
  TOds_Memo m;
  Size(m);
  m.Lines = {std::string(30, 'a'), "b"};
  m.LoadLine(1);
  m.CaretPos = 0;
  Press(m, 8);  // the previous line is full: nothing
  EXPECT_EQ(m.Lines.size(), 2u);
  m.Lines = {"x", "  ", " "};
  m.LoadLine(2);
  m.CaretPos = 0;
  Press(m, 8);  // lines 2 and 3 hold only blanks: both go
  EXPECT_EQ(m.Lines, std::vector<Bytes>{"x"});
  // A join longer than two lines (the second overwritten past the width) loses none of them.
  m.Lines = {std::string(29, 'a'), std::string(31, 'b')};
  m.LoadLine(1);
  m.CaretPos = 0;
  Press(m, 8);
  EXPECT_EQ(m.Lines, (std::vector<Bytes>{std::string(29, 'a'), std::string(29, 'b'), "bb"}));
  EXPECT_EQ(m.CurrentLine, 0);
  EXPECT_EQ(m.CaretPos, 29);
}

TEST(OdsMemo, EnterOnTheLastLinesOnlyFiresItsEvent) {
  TOds_Memo m;
  Size(m, 95);  // MaxLine 4
  int fired = 0;
  m.OnEnter = [&](std::uint16_t&, ShiftState) { ++fired; };
  m.Lines = {"1", "2", "3", "4"};
  m.LoadLine(3);
  Press(m, 13);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(m.Lines.size(), 4u);
  Press(m, 40);  // Down on the last line of the list stays there
  EXPECT_EQ(m.CurrentLine, 3);
}

// The memo takes the mouse over its box, the right and bottom edges left out.
TEST(OdsMemo, TheBoxTakesTheMouseWithoutItsRightAndBottomEdges) {
  TOds_Memo m;
  m.SetBounds(10, 20, 100, 50);
  m.Visible = true;
  struct Case {
    std::int32_t x, y;
    bool hit;
  };
  for (const Case c : {Case{10, 20, true}, Case{109, 69, true}, Case{110, 40, false}, Case{50, 70, false},
                       Case{9, 40, false}}) {
    test::FakePaint paint;
    paint.x = c.x;
    paint.y = c.y;
    m.PaintAndHitTest(paint);
    EXPECT_EQ(paint.hit == &m, c.hit) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace xv
