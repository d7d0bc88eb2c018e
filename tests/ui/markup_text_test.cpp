/*
 * Checks markup stripping, colour names, font cell sizes and the drawing of marked-up text. The
 * drawing tests call DrawMarkupText on a 200 by 100 canvas and read the pixels back, mostly as the
 * set of colours in a rectangle, so one check shows both that the wanted colours appear and that
 * no other does. With size 0 a glyph cell is 8 pixels wide and lines are 15 pixels apart.
 */
#include "ui/markup_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/ui/toolkit_scope.h"

namespace xv {
namespace {

// The colours found in a rectangle of the canvas.
std::set<std::uint16_t> Colours(const Tqe_PlainPic& pic, int left, int top, int right, int bottom) {
  std::set<std::uint16_t> found;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) found.insert(pic.Pixel(x, y));
  return found;
}

TEST(Markup, StripRemovesWholeGroupsOnly) {
  EXPECT_EQ(StripMarkup("a[[[FontColor=Red]]]b[[[anything at all]]]c"), "abc");
  EXPECT_EQ(StripMarkup("x]]]y[[[z]]]"), "x]]]y[[[z]]]");  // the first "]]]" comes first
  EXPECT_EQ(StripMarkup("a[[[no end"), "a[[[no end");
  EXPECT_EQ(StripMarkup(""), "");
}

TEST(Markup, ColourNamesIgnoreCase) {
  EXPECT_EQ(MarkupColors.size(), 23u);
  EXPECT_EQ(MarkupColorByName("Gold"), 0xFE04);
  EXPECT_EQ(MarkupColorByName("dARKgRAY"), 0x528A);
  EXPECT_EQ(MarkupColorByName("Golden"), std::nullopt);
}

TEST(Markup, FontCells) {
  std::int32_t w = -1, h = -1;
  EXPECT_TRUE(FontCellSize(1, w, h));
  EXPECT_EQ(w, 10);
  EXPECT_EQ(h, 19);
  EXPECT_TRUE(FontCellSize(2, w, h));
  EXPECT_EQ(w, 12);
  // The refused size 3 leaves both outputs as size 2 set them, so only the result tells a caller
  // that the values are stale.
  EXPECT_FALSE(FontCellSize(3, w, h));
  EXPECT_EQ(w, 12);  // unchanged
  EXPECT_EQ(h, 24);
}

class MarkupDrawTest : public ::testing::Test {
 protected:
  test::ToolkitScope scope{{}, 200, 100};
  Tqe_PlainPic& canvas = scope.canvas();
};

TEST_F(MarkupDrawTest, AGroupSetsTheColoursOfWhatFollows) {
  // The group takes no room on the line: three 8-pixel glyphs fill x 0 to 23, in red instead of
  // the green passed in.
  DrawMarkupText(0, 0, 200, 0x07E0, 0, 0, "[[[FontColor=Red BackColor=Black]]]abc");
  EXPECT_EQ(Colours(canvas, 0, 0, 24, 15), (std::set<std::uint16_t>{0, 0xF800}));
  EXPECT_EQ(Colours(canvas, 24, 0, 200, 100), (std::set<std::uint16_t>{0}));
}

TEST_F(MarkupDrawTest, AValueThatIsNoColourEndsTheDrawing) {
  DrawMarkupText(0, 0, 200, 0x07E0, 0, 0, "xy[[[FontColor=Golden]]]abc");
  EXPECT_EQ(Colours(canvas, 0, 0, 16, 15), (std::set<std::uint16_t>{0, 0x07E0}));  // drawn before it
  EXPECT_EQ(Colours(canvas, 16, 0, 200, 100), (std::set<std::uint16_t>{0}));
}

TEST_F(MarkupDrawTest, UnknownCommandsAreSkippedAndSegmentsFollowOnTheLine) {
  // Size=9 leaves the green in force, so a and b fill x 0 to 15 in green and c turns blue from x
  // 16.
  DrawMarkupText(0, 0, 200, 0x07E0, 0, 0, "a[[[Size=9]]]b[[[fontcolor=blue]]]c");
  EXPECT_EQ(Colours(canvas, 0, 0, 16, 15), (std::set<std::uint16_t>{0, 0x07E0}));
  EXPECT_EQ(Colours(canvas, 16, 0, 24, 15), (std::set<std::uint16_t>{0, 0x001F}));
}

TEST_F(MarkupDrawTest, LongSegmentsWrapAtTheLeftEdgeOneCellHeightDown) {
  // A width of 16 holds two cells, so "ab" takes the first line and "cd" starts again at x 10, y
  // 15.
  DrawMarkupText(10, 0, 16, 0xFFFF, 0xF800, 0, "abcd");
  // Two cells a line; the back colour fills each glyph box.
  EXPECT_EQ(canvas.Pixel(10 + 7, 0), 0xF800);
  EXPECT_EQ(canvas.Pixel(10 + 8 + 7, 0), 0xF800);
  EXPECT_EQ(canvas.Pixel(10 + 16, 0), 0);
  EXPECT_EQ(canvas.Pixel(10 + 7, 15), 0xF800);
  EXPECT_EQ(canvas.Pixel(10, 15 + 2), 0xFFFF);
  EXPECT_EQ(canvas.Pixel(10, 30 + 2), 0);
}

TEST_F(MarkupDrawTest, EmptyTextsAndUnknownSizesDrawNothing) {
  DrawMarkupText(0, 0, 200, 0xFFFF, 0, 0, "");
  DrawMarkupText(0, 0, 200, 0xFFFF, 0, 7, "abc");
  EXPECT_EQ(Colours(canvas, 0, 0, 200, 100), (std::set<std::uint16_t>{0}));
}

}  // namespace
}  // namespace xv
