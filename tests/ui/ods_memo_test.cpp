// The multi-line input: line breaks while typing, re-flow of an over-long line, the caret's
// steps over double-byte characters, the keys that join, remove and move between lines.
#include "ui/ods_memo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace xv
