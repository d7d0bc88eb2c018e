/*
 * Covers the text labels: measuring and alignment, blinking, the mouse, the hint box and loading
 * from a window's record. The fixture puts a 300 by 200 window at 100,50 into the menu handler,
 * and the tests add labels to it. A caption change on an auto-sized label measures the text,
 * aligns it using the old width and only then resizes, and several expected positions depend on
 * that order. Blinking is driven by moving the shared FrameClock by hand, so no test waits for
 * real time.
 */
#include "ui/qe_label.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cursor.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

class LabelTest : public ::testing::Test {
 protected:
  LabelTest() {
    // The UI system has to exist before MenuHandler() is used below. The null cursor device stands
    // in for a real mouse cursor.
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    window.SetBounds(100, 50, 300, 200);
    window.Picture = -1;
    MenuHandler()->AddWindow(&window);
    MenuHandler()->SetWindowVisible(&window, true);
  }
  ~LabelTest() override {
    // The handler was given a plain pointer to the window, which is a member of this fixture, so
    // it is taken out before the members are destroyed.
    if (MenuHandler() != nullptr) MenuHandler()->RemoveWindow(&window);
  }

  void Paint(std::int32_t mouseX, std::int32_t mouseY) {
    // The hit is decided during the paint pass, so the mouse position has to be set first.
    MenuHandler()->SetMousePos(mouseX, mouseY);
    MenuHandler()->PaintWindows();
  }

  // Declared before the window so that it is built earlier and destroyed later than the window and
  // its labels.
  test::ToolkitScope scope;
  test::PictureWindow window;
};

TEST_F(LabelTest, AutoSizeFollowsTheMeasuredText) {
  auto& label = window.NewChild<Tqe_Label>();
  EXPECT_EQ(label.BackColor, 0xFFFF);
  EXPECT_EQ(label.Transparent, 1);
  label.SetCaption("abc");
  // Three characters of 8 pixels. The outlined label below needs three pixels more for the same
  // text.
  EXPECT_EQ(label.Width, 24);
  EXPECT_EQ(label.Height, 15);
  auto& outlined = window.NewChild<Tqe_Label>();
  outlined.Outline = 1;
  outlined.SetCaption("abc");
  EXPECT_EQ(outlined.Width, 27);
  outlined.SetFontSize(2);
  EXPECT_EQ(outlined.Height, 24);
  outlined.SetFontSize(7);  // no such kind: measurements stay
  EXPECT_EQ(outlined.Height, 24);

  // The same caption again neither measures nor aligns.
  label.MeasuredWidth = 99;
  label.TextX = 5;
  label.SetCaption("abc");
  // A marker value: measuring again would have put 24 back.
  EXPECT_EQ(label.MeasuredWidth, 99);
  EXPECT_EQ(label.TextX, 5);
}

TEST_F(LabelTest, ACentredLabelLandsCentredAfterTheResize) {
  auto& label = window.NewChild<Tqe_Label>();
  label.SetCaption("aaaaaaaaaa");  // 80 pixels
  label.SetAlignment(1);
  EXPECT_EQ(label.Left, 110);
  // The new text is centred in the old 80 pixel width, giving TextX (80 - 40) / 2 = 20, and Left
  // stays at (300 - 80) / 2 = 110. The text therefore starts at 130, the centred place for 40
  // pixels, although the label's own box is no longer centred.
  label.SetCaption("aaaaa");  // 40 pixels: aligned with the old width, then resized
  EXPECT_EQ(label.Left, 110);
  EXPECT_EQ(label.TextX, 20);
  EXPECT_EQ(label.Width, 40);
  EXPECT_EQ(label.Left + label.TextX, (300 - 40) / 2);
}

TEST_F(LabelTest, RightAlignedTextKeepsItsRightEdge) {
  auto& label = window.NewChild<Tqe_Label>();
  label.SetCaption("aaaaaaaaaa");
  label.SetPos(200, 10);
  label.SetAlignment(2);
  // The edge to keep is 200 + 80 = 280. With the 24 pixel caption, Left + TextX has to become 256.
  EXPECT_EQ(label.Left + label.TextX + label.MeasuredWidth, 280);
  label.SetCaption("aaa");
  EXPECT_EQ(label.Left + label.TextX + label.MeasuredWidth, 280);
  EXPECT_EQ(label.Width, 24);

  auto& fixed = window.NewChild<Tqe_Label>();
  fixed.SetAutoSize(0);
  fixed.SetBounds(10, 10, 100, 20);
  fixed.SetCaption("aaaa");
  fixed.SetAlignment(2);
  EXPECT_EQ(fixed.Left, 10);
  // Without auto-size the box stays put and the text moves inside it: 100 - 4 * 8 = 68.
  EXPECT_EQ(fixed.TextX, 68);
  EXPECT_EQ(fixed.TextY, 2);
}

TEST_F(LabelTest, FixedLabelAlignsByteCells) {
  auto& label = window.NewChild<Tqe_FixedLabel>();
  label.SetBounds(0, 0, 100, 15);
  label.SetCaption("abcdef");
  label.SetAlignment(1);
  // Six cells of 8 pixels take 48, so centring gives (100 - 48) / 2 = 26 and right alignment 100 -
  // 48 = 52.
  EXPECT_EQ(label.TextX, 26);
  label.SetAlignment(2);
  EXPECT_EQ(label.TextX, 52);
  label.SetCaption("\xD6\xD0\xCE\xC4" "ab");  // two double-byte characters count as four cells
  EXPECT_EQ(label.TextX, 52);
  label.SetFontSize(2);
  EXPECT_EQ(label.CharWidth, 12);
  EXPECT_EQ(label.TextX, 100 - 72);
  label.SetFontSize(9);  // keeps the cell size
  EXPECT_EQ(label.CharWidth, 12);
  // With AutoAlign off the old offset stays. Aligning again would give 100 - 12 = 88.
  label.AutoAlign = 0;
  label.SetCaption("a");
  EXPECT_EQ(label.TextX, 28);
}

// Colours are 16-bit values with 5 bits of red, 6 of green and 5 of blue. White changes by only
// the lowest green bit, and black maps to itself, so blinking black text shows no change.
TEST(LabelColours, BlinkColour) {
  struct Case {
    std::uint16_t font, blink;
  };
  for (Case c : {Case{0xFFFF, 0xFFDF}, Case{0xF800, 0x001F}, Case{0x07E0, 0xF800}, Case{0xFFE0, 0xF81F},
                 Case{0x8410, 0xFA1F}, Case{0x0000, 0x0000}})
    EXPECT_EQ(BlinkColorOf(c.font), c.blink) << std::hex << c.font;
}

TEST_F(LabelTest, BlinkingChangesPhaseAtTheFirstPaintAfter250Ms) {
  auto& label = window.NewChild<Tqe_Label>();
  label.SetCaption("a");
  label.SetFontColor(0xF800);
  EXPECT_EQ(label.BlinkColor, 0x001F);
  label.Blinking = 1;
  // Starts the interval at the current clock. The phase flips only when more than 250 have passed,
  // so exactly 250 leaves it alone, and the flip restarts the interval from the clock of that
  // paint.
  label.BlinkTime = FrameClock;
  label.Paint();
  EXPECT_EQ(label.BlinkPhase, 0);
  FrameClock += 250;
  label.Paint();
  EXPECT_EQ(label.BlinkPhase, 0);
  FrameClock += 1;
  label.Paint();
  EXPECT_EQ(label.BlinkPhase, 1);
  EXPECT_EQ(label.BlinkTime, FrameClock);
}

TEST_F(LabelTest, WhichLabelsTakeTheMouse) {
  auto& plain = window.NewChild<Tqe_Label>();
  plain.SetCaption("abc");
  plain.SetPos(10, 10);
  auto& fixed = window.NewChild<Tqe_FixedLabel>();
  fixed.SetBounds(10, 40, 50, 15);
  auto& ods = window.NewChild<TOds_Label>();
  ods.SetBounds(10, 70, 50, 15);
  for (Tqe_GrBasic* w : {static_cast<Tqe_GrBasic*>(&plain), static_cast<Tqe_GrBasic*>(&fixed),
                         static_cast<Tqe_GrBasic*>(&ods)})
    w->Visible = true;
  // Without a border the labels' positions count straight from the window's corner at 100,50.
  window.BorderWidth = 0;
  Paint(100 + 12, 50 + 12);
  EXPECT_EQ(MenuHandler()->Hit, &plain);
  Paint(100 + 12, 50 + 42);
  EXPECT_EQ(MenuHandler()->Hit, &window);  // the fixed label is never hit
  // The last pixel inside the box: 100 + 10 + 50 - 1 across and 50 + 70 + 15 - 1 down.
  Paint(100 + 59, 50 + 84);
  EXPECT_EQ(MenuHandler()->Hit, &ods);
  Paint(100 + 60, 50 + 84);  // right edge excluded
  EXPECT_EQ(MenuHandler()->Hit, &window);
}

TEST_F(LabelTest, OdsLabelHintIsAYellowBoxUnderIt) {
  window.BorderWidth = 0;
  auto& label = window.NewChild<TOds_Label>();
  label.SetBounds(10, 10, 40, 15);
  label.SetHint("ab");
  // Drawn directly, without a paint of the window, so the canvas holds no label or window picture
  // from this test.
  label.DrawHint();
  const std::int32_t x = 110, y = 60 + 20;  // 20 below the label's top
  Tqe_PlainPic& canvas = scope.canvas();
  EXPECT_EQ(canvas.Pixel(x, y), 0xFFE0);
  // The box is 20 by 19: the 16 by 15 text with two pixels on each side. The scan below covers
  // just that inner area and accepts a single pixel in the text colour.
  EXPECT_EQ(canvas.Pixel(x + 19, y + 18), 0xFFE0);
  EXPECT_NE(canvas.Pixel(x + 20, y), 0xFFE0);
  EXPECT_NE(canvas.Pixel(x, y + 19), 0xFFE0);
  EXPECT_NE(canvas.Pixel(x, y - 1), 0xFFE0);
  bool text = false;
  for (std::int32_t yy = y + 2; yy < y + 17; ++yy)
    for (std::int32_t xx = x + 2; xx < x + 18; ++xx) text = text || canvas.Pixel(xx, yy) == 0x0841;
  EXPECT_TRUE(text);
}

TEST_F(LabelTest, WindowStreamsMakeLabels) {
  RegisterLabelWidgetKind();
  auto& label = window.NewChild<Tqe_Label>();
  label.SetCaption("abc");
  WidgetStream stream;
  window.SaveToStream(stream);
  // Saving leaves the stream at its end, so it is taken back to the start before loading.
  stream.Rewind();
  test::PictureWindow copy;
  copy.LoadFromStream(stream);
  ASSERT_EQ(copy.Children.Count(), 1);
  const auto* read = dynamic_cast<const Tqe_Label*>(copy.Children.Items(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Caption, "abc");
}

TEST_F(LabelTest, WindowStreamsKeepLabelsAndTextInputsApart) {
  RegisterLabelWidgetKind();
  RegisterEditorWidgetKind();
  window.NewChild<Tqe_Label>().SetCaption("name");
  window.NewChild<Tqe_Editor>().SetCaption("typed");
  WidgetStream stream;
  window.SaveToStream(stream);
  stream.Rewind();
  test::PictureWindow copy;
  copy.LoadFromStream(stream);
  // An assertion that stops the test, because the lines below read both children by index.
  ASSERT_EQ(copy.Children.Count(), 2);
  // The saved kind decides which class is made, so a label and a text input come back as their own
  // types and in their old order.
  EXPECT_NE(dynamic_cast<const Tqe_Label*>(copy.Children.Items(0)), nullptr);
  const auto* input = dynamic_cast<const Tqe_Editor*>(copy.Children.Items(1));
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Caption, "typed");
}

}  // namespace
}  // namespace xv
