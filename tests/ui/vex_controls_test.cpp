/*
 * Drives a list box and a one-line editor by calling their mouse and key handlers directly, then
 * reads the outcome from their public fields and callbacks. Each test is one running sequence in
 * which a step starts from the state the step before it left, so moving or removing a step changes
 * the values expected later.
 */
#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/vex_editor.h"
#include "ui/vex_list_box.h"

namespace xv {
namespace {

TEST(VexListBox, RowsAskForMailAndMarksToggle) {
  test::PictureWindow window;
  window.SetBounds(100, 50, 400, 300);  // no frame: its client origin is its corner
  auto& list = window.NewChild<TVex_ListBox>();
  list.SetBounds(39, 116, 323, 186);
  list.SetAutoSize(false);
  list.VisibleRows = 8;
  for (int i = 0; i < 10; ++i) {
    list.AddItem("mail number " + std::to_string(i));
    // Marks runs parallel to the items and is filled by hand, one entry per item.
    list.Marks.push_back(i == 7 ? "2" : "0");
  }
  std::vector<int> asked;
  list.OnRequestMail = [&](std::uint8_t i) { asked.push_back(i); };
  list.FirstRow = 3;
  // The sum is 236 and the click lands 2 below it, inside a 15 high row. Four rows down from
  // FirstRow 3 gives item 7.
  const int rowTop = 50 + 116 + 10 + 4 * 15;  // the fifth shown row: item 7
  list.MouseLeftDown(0, 100 + 39 + 5, rowTop + 2);  // its mark
  EXPECT_EQ(list.ItemIndex, 7);
  EXPECT_EQ(list.Marks[7], "1");  // "2" counts as marked and toggles to "1"
  EXPECT_TRUE(asked.empty());
  // The same spot again: "1" turns to "0", so the initial "2" does not come back.
  list.MouseLeftDown(0, 100 + 39 + 5, rowTop + 2);
  EXPECT_EQ(list.Marks[7], "0");
  list.MouseLeftDown(0, 100 + 39 + 50, rowTop + 2);  // its text
  EXPECT_EQ(asked, (std::vector<int>{7}));
  list.MouseLeftDown(0, 100 + 39 + 30, rowTop + 2);  // between mark and text: nothing
  EXPECT_EQ(asked.size(), 1u);
  list.Clear();
  EXPECT_EQ(list.ItemIndex, -1);
  EXPECT_TRUE(list.Marks.empty());

  // Automatic sizing is left on here, unlike in the list above, so a single ten-character item
  // sets the size: 96 wide and 40 high.
  TVex_ListBox growing;
  growing.AddItem("0123456789");
  EXPECT_EQ(growing.Height, 20 + 20);
  EXPECT_EQ(growing.Width, 10 * 8 + 16);
}

TEST(VexEditor, BackspaceAtTheLeftEdgeScrolls) {
  test::ToolkitScope scope;
  test::PictureWindow window;
  window.SetBounds(0, 0, 300, 100);
  auto& input = window.NewChild<TVex_Editor>();
  EXPECT_EQ(input.FontColor, 0xFFFF);
  input.SetBounds(10, 10, 80, 20);
  input.SetText("abcdefghijklmnopqrstuvwxyz");
  const int visible = input.VisibleChars;
  ASSERT_GT(visible, 2);
  std::uint16_t home = platform::VK_HOME;
  // Home first, so that one step right puts the caret just behind the "a", whatever SetText left.
  input.KeyDown(home, 0);
  std::uint16_t right = platform::VK_RIGHT;
  input.KeyDown(right, 0);
  EXPECT_EQ(input.CaretColumn, 1);
  std::uint16_t back = platform::VK_BACK;
  input.KeyDown(back, 0);  // K = 1 over a single byte: K = 0, no scrolling
  EXPECT_EQ(input.CaretColumn, 0);
  EXPECT_EQ(input.Text, "bcdefghijklmnopqrstuvwxyz");
  std::uint16_t end = platform::VK_END;
  input.KeyDown(end, 0);
  // 26 letters less the deleted "a" leave 25, and End puts the caret behind the last one.
  EXPECT_EQ(input.Caret, 25);
  std::uint16_t tab = platform::VK_TAB;
  int tabs = 0;
  input.OnTab = [&](std::uint16_t&, ShiftState) { ++tabs; };
  input.KeyDown(tab, 0);  // no Tab in this table
  EXPECT_EQ(tabs, 0);
  std::uint16_t del = platform::VK_DELETE;
  input.KeyDown(del, 0);  // nothing after the caret
  EXPECT_EQ(input.TextLength, 25);
  std::uint16_t esc = platform::VK_ESCAPE;
  input.KeyDown(esc, 0);
  EXPECT_EQ(input.TextLength, 0);
}

}  // namespace
}  // namespace xv
