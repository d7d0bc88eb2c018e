// The scroll bar, the list box, the pop-up list and the row scroller with its list box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/shown_window_test.h"
#include "support/ui/test_windows.h"
#include "ui/game_clock.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_list_box.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_pop_form.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_scroll_button.h"
#include "ui/scroll_list_box.h"

namespace xv {
namespace {

class ListControlsTest : public test::ShownWindowTest {};

// ---- Tqe_ScrollBar ----

TEST_F(ListControlsTest, ScrollBarThumbFollowsThePositionAndTheDragInSteps) {
  Tqe_ScrollBar& bar = CreateGameScrollBar(window, 10, 10);
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  bar.SetParams(0, 10, 5);
  EXPECT_EQ(bar.ThumbOffset, 45);  // 5 x 90 div 10
  // Grab the thumb 5 pixels below its top and drag it to offset 44.
  const int grabY = 50 + 10 + kScrollTrackTop + 45 + 5;
  bar.MouseLeftDown({}, 120, grabY);
  EXPECT_TRUE(bar.ThumbDragging);
  bar.MouseDrag({}, 120, grabY - 1);
  EXPECT_EQ(bar.ThumbOffset, 44);
  EXPECT_EQ(bar.ScrollPos, 4);  // 10 x 44 div 90
  EXPECT_EQ(changes, 1);
  bar.MouseDrag({}, 120, grabY - 2);
  EXPECT_EQ(bar.ScrollPos, 4);
  EXPECT_EQ(changes, 1);  // the position did not change
  bar.MouseLeftUp({}, 120, grabY);
  EXPECT_EQ(bar.ThumbOffset, 36);  // snapped to the spot of position 4
  EXPECT_FALSE(bar.ThumbDragging);
}

TEST_F(ListControlsTest, ScrollBarAreasAndTheRangeRules) {
  Tqe_ScrollBar& bar = CreateGameScrollBar(window, 10, 10);
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  bar.SetParams(0, 10, 5);
  // Points relative to the bar, and what a press there does to position 5.
  struct Case {
    int x, y;
    int pos;
    bool dragging;
  };
  const Case cases[] = {
      {10, 28 + 45 + 2, 5, true},   // thumb
      {8, 30, 5, false},            // track above the thumb: no paging
      {8, 28 + 45 + 20 + 3, 5, false},  // track below the thumb
      {10, 6, 4, false},            // up arrow
      {10, 166 - 6, 6, false},      // down arrow
  };
  for (const Case& c : cases) {
    bar.SetParams(0, 10, 5);
    bar.ThumbDragging = false;
    bar.MouseLeftDown({}, 110 + c.x, 60 + c.y);
    EXPECT_EQ(bar.ScrollPos, c.pos) << c.x << "," << c.y;
    EXPECT_EQ(bar.ThumbDragging, c.dragging) << c.x << "," << c.y;
  }
  EXPECT_EQ(changes, 2);
  // (0, 10, 15): kept unclamped, the thumb beyond the track; the first arrow press clamps.
  bar.SetParams(0, 10, 15);
  EXPECT_EQ(bar.ScrollPos, 15);
  EXPECT_EQ(bar.ThumbOffset, 135);
  bar.MouseLeftDown({}, 120, 66);
  EXPECT_EQ(bar.ScrollPos, 10);
  EXPECT_EQ(bar.ThumbOffset, 90);
  // SetPosition and SetMax clamp without moving the thumb or firing.
  changes = 0;
  bar.SetPosition(-3);
  EXPECT_EQ(bar.ScrollPos, 0);
  bar.SetPosition(4);
  bar.SetMax(2);
  EXPECT_EQ(bar.ScrollPos, 2);
  EXPECT_EQ(bar.ThumbOffset, 90);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(bar.Enabled);
  // (3, 3, 3) disables the bar: drawn at the top, no mouse; SetMax never enables it.
  bar.SetParams(3, 3, 3);
  EXPECT_FALSE(bar.Enabled);
  EXPECT_EQ(bar.ThumbOffset, 0);
  bar.SetMax(8);
  EXPECT_FALSE(bar.Enabled);
  bar.MouseLeftDown({}, 120, 66);
  EXPECT_EQ(bar.ScrollPos, 3);
  handler->SetMousePos(112, 100);
  Frame();
  EXPECT_NE(handler->Hit, &bar);
  EXPECT_NE(scope.canvas().Pixel(110 + 2, 60 + 28 + 2), 0);  // the thumb at the top
  bar.SetParams(0, 3, 0);
  Frame();
  EXPECT_EQ(handler->Hit, &bar);
  // A thumb as long as its track has no travel: a drag leaves the position.
  bar.ThumbLength = bar.TrackLength;
  bar.SetParams(0, 10, 3);
  bar.DragThumb(500);
  EXPECT_EQ(bar.ScrollPos, 3);
}

TEST_F(ListControlsTest, PressedArrowShowsForOneFrameAlsoAtTheRangeEnd) {
  Tqe_ScrollBar& bar = CreateGameScrollBar(window, 10, 10);
  int changes = 0;
  bar.OnChange = [&] { ++changes; };
  bar.SetParams(0, 10, 0);
  bar.MouseLeftDown({}, 120, 66);  // up arrow at RangeMin
  EXPECT_EQ(bar.ScrollPos, 0);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(bar.UpPressed);
  // The pressed frame is the strip's second 18-pixel frame: seeded pixel (18 + x, y).
  Frame();
  const std::uint16_t pressed = static_cast<std::uint16_t>(100 + 18 + 64 * 0);
  EXPECT_EQ(scope.canvas().Pixel(114, 64), pressed);
  EXPECT_FALSE(bar.UpPressed);
  scope.canvas().Pixel(114, 64) = 0;
  Frame();
  EXPECT_EQ(scope.canvas().Pixel(114, 64), 0);
}

// ---- Tqe_ListBox ----

TEST_F(ListControlsTest, ListBoxGrowsSelectsAndFiresAlsoWithoutARow) {
  auto& list = window.NewChild<Tqe_ListBox>();
  list.Visible = true;
  EXPECT_EQ(list.Width, 50);
  list.AddItem("0123456789");
  EXPECT_EQ(list.Width, 96);
  EXPECT_EQ(list.Height, 70);
  list.AddItem("ab");
  std::vector<int> selected;
  list.OnSelect = [&](int i) { selected.push_back(i); };
  list.MouseLeftDown({}, 100 + 20 + 4, 50 + 10 + 15 + 3);  // row 1
  list.MouseLeftDown({}, 100 + 20 + 40, 50 + 10 + 15 + 3);  // right of row 1's text
  list.MouseLeftDown({}, 100 + 25, 50 + 10 + 2);  // row 0
  list.MouseLeftDown({}, 100 + 25, 50 + 80);  // below the last row
  EXPECT_EQ(selected, (std::vector<int>{1, 1, 0, 0}));
  list.SetFontSize(2);
  EXPECT_EQ(list.CharWidth, 12);
  list.SetFontSize(7);
  EXPECT_EQ(list.FontSizeKind, 7);
  EXPECT_EQ(list.CharWidth, 12);
  list.Clear();
  EXPECT_TRUE(list.Items.empty());
  EXPECT_EQ(list.ItemIndex, -1);
  handler->SetMousePos(140, 60);
  Frame();
  EXPECT_EQ(handler->Hit, &list);
  EXPECT_EQ(scope.canvas().Pixel(101, 51), 0x07E0);
}

// ---- TOds_PopForm ----

class TestPopList : public TOds_PopForm {
 public:
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }
};

TEST_F(ListControlsTest, PopListRowsPerPageRoundHalvesToEven) {
  struct Case {
    int height, rows;
  };
  for (const Case c : {Case{200, 8}, Case{210, 8}, Case{230, 10}, Case{190, 8}, Case{250, 10}})
    EXPECT_EQ(PopListRowsPerPage(c.height), c.rows) << c.height;
}

TEST_F(ListControlsTest, PopListScrollsByButtonsAndThumb) {
  TestPopList list;
  list.SetBounds(300, 100, 150, 200);
  list.CreateScrollParts();
  EXPECT_EQ(list.RowsPerPage, 8);
  EXPECT_EQ(list.UpButton->Left, 132);
  EXPECT_EQ(list.DownButton->Top, 181);
  EXPECT_EQ(list.Thumb->MinPos, 20);
  EXPECT_EQ(list.Thumb->MaxPos, 169);
  EXPECT_EQ(list.Thumb->Picture, CachePicDB().PictureByName("scr005"));
  list.SetItemCount(20);
  EXPECT_EQ(list.VisibleRows, 8);
  for (int i = 0; i < 15; ++i) list.DownButton->OnClick();
  EXPECT_EQ(list.FirstRow, 12);
  EXPECT_EQ(list.Thumb->Top, 169);
  list.ScrollUp();
  EXPECT_EQ(list.FirstRow, 11);
  EXPECT_EQ(list.Thumb->Top, 20 + 149 * 11 / 12);
  // Dragging the thumb moves the rows; the release puts the thumb on the row's spot.
  list.Thumb->MouseLeftDown({}, 440, 100 + list.Thumb->Top);
  list.Thumb->MouseDrag({}, 440, 100 + 95);
  EXPECT_EQ(list.FirstRow, (95 - 20) * 12 / 149);
  list.Thumb->MouseLeftUp({}, 440, 195);
  EXPECT_EQ(list.Thumb->Top, 20 + 149 * list.FirstRow / 12);
  // Five items in eight rows: nothing scrolls, the thumb goes back to the top.
  list.SetItemCount(5);
  list.ScrollDown();
  EXPECT_EQ(list.FirstRow, 0);
  list.Thumb->MouseLeftDown({}, 440, 100 + list.Thumb->Top);
  list.Thumb->MouseDrag({}, 440, 180);
  EXPECT_EQ(list.FirstRow, 0);
  EXPECT_GT(list.Thumb->Top, 20);
  list.Thumb->MouseLeftUp({}, 440, 180);
  EXPECT_EQ(list.Thumb->Top, 20);
  // A thumb without travel leaves the first row.
  list.SetItemCount(20);
  list.FirstRow = 3;
  list.Thumb->MaxPos = list.Thumb->MinPos;
  list.ThumbMoved();
  EXPECT_EQ(list.FirstRow, 3);
}

TEST_F(ListControlsTest, PopListOpensAsTheListAndKeepsItselfForItsScrollParts) {
  TestPopList list;
  list.SetBounds(300, 100, 150, 200);
  list.CreateScrollParts();
  list.SetItemCount(20);
  list.PopupAt(0, 150);
  EXPECT_EQ(list.Left, 300);
  list.PopupAt(320, 120);
  EXPECT_EQ(list.Left, 320);
  EXPECT_EQ(handler->PopList, &list);
  handler->AddWindow(&list);
  handler->ProcessQueues();
  test::ScriptedInput input;
  const WidgetRect down = list.DownButton->ScreenRect();
  input.Press(down.left + 3, down.top + 3);
  input.Release(down.left + 3, down.top + 3);
  input.Run(*handler);
  EXPECT_EQ(list.FirstRow, 1);
  EXPECT_EQ(handler->PopList, &list);
  EXPECT_TRUE(list.Visible);
  input.Press(110, 60);  // elsewhere: the list closes
  input.Release(110, 60);
  input.Run(*handler);
  EXPECT_EQ(handler->PopList, nullptr);
  EXPECT_FALSE(list.Visible);
  handler->RemoveWindow(&list);
}

// ---- TOds_ScrollBar ----

TEST_F(ListControlsTest, RowScrollerRepeatDelaysFollowTheCount) {
  struct Case {
    int count;
    int delay;
  };
  TOds_ScrollBar& bar = TOds_ScrollBar::Create(window);
  for (const Case c : {Case{10, 200}, Case{11, 150}, Case{20, 150}, Case{21, 100}, Case{30, 100}, Case{31, 60},
                       Case{-1, 60}, Case{0, 200}}) {
    bar.SetCount(c.count);
    EXPECT_EQ(bar.RepeatDelay, c.delay) << c.count;
  }
}

TEST_F(ListControlsTest, RowScrollerLayoutScrollingAndThumb) {
  TOds_ScrollBar& bar = TOds_ScrollBar::Create(window);
  EXPECT_EQ(bar.Down()->Top, -32);
  EXPECT_EQ(bar.ThumbPart()->MinPos, 78);
  EXPECT_EQ(window.Children.Items(window.ChildCount - 1), &bar);  // the bar comes last
  bar.SetBounds(200, 20, 15, 133);
  // Up at 20..35, down at 138..153: a track of 138 - 35 - 4 = 99 rows.
  EXPECT_EQ(bar.Down()->Top, 138);
  EXPECT_EQ(bar.TrackLength, 99);
  EXPECT_EQ(bar.ThumbPart()->MinPos, 38);
  EXPECT_EQ(bar.ThumbPart()->MaxPos, 35 + 2 + 99 - 13);
  EXPECT_EQ(bar.VisibleRows, 4);
  EXPECT_EQ(bar.TrackY, 37);
  EXPECT_EQ(bar.RowCount, 0);
  bar.ScrollDown();
  EXPECT_EQ(bar.TopRow, 0);  // no count yet
  bar.SetCount(10);
  for (int i = 0; i < 9; ++i) bar.Down()->OnClick();
  EXPECT_EQ(bar.TopRow, 6);
  EXPECT_EQ(bar.ThumbPart()->Top, bar.ThumbPart()->MaxPos);
  bar.ScrollToTop();
  EXPECT_EQ(bar.TopRow, 0);
  EXPECT_EQ(bar.ThumbPart()->Top, 38);
  bar.ScrollToEnd();
  EXPECT_EQ(bar.TopRow, 6);
  // The thumb dragged to the middle of a 100-pixel range with 5 rows to scroll: row 2.
  bar.ThumbPart()->MinPos = 40;
  bar.ThumbPart()->MaxPos = 140;
  bar.SetCount(9);
  bar.ThumbPart()->Top = 90;
  bar.ThumbPart()->OnMove();
  EXPECT_EQ(bar.TopRow, 2);
  // An empty thumb range leaves the top row.
  bar.ThumbPart()->MaxPos = 40;
  bar.TopRow = 3;
  bar.ThumbMoved();
  EXPECT_EQ(bar.TopRow, 3);
  // A down button over the up button gives no track rather than a negative one.
  bar.SetDownButtonBounds(200, 25, 15, 15);
  EXPECT_EQ(bar.TrackLength, 0);
  EXPECT_EQ(bar.VisibleRows, 0);
}

TEST_F(ListControlsTest, RowScrollerTrackIsDrawnInTwoPieces) {
  TOds_ScrollBar& bar = TOds_ScrollBar::Create(window);
  bar.SetBounds(200, 20, 15, 15 + 4 + 150 + 15);
  ASSERT_EQ(bar.TrackLength, 150);
  EXPECT_EQ(bar.TrackTopPart, 130);
  EXPECT_EQ(bar.TrackBottomFrom, 180);
  bar.SetAllVisible(true);
  bar.Paint();
  // "cwugon21" is seeded: pixel (x, y) of the picture is its seed + x + 64 y.
  const std::uint16_t seed = 100 + 997 * 7;
  auto pictureRow = [&](int screenY) { return static_cast<std::uint16_t>(scope.canvas().Pixel(302, screenY) - seed - 2); };
  const int top = 50 + bar.TrackY;
  EXPECT_EQ(pictureRow(top) / 64, 0);
  EXPECT_EQ(pictureRow(top + 129), static_cast<std::uint16_t>(129 * 64));
  EXPECT_EQ(pictureRow(top + 130), static_cast<std::uint16_t>(180 * 64));
  EXPECT_EQ(pictureRow(top + 149), static_cast<std::uint16_t>(199 * 64));
  // A long track draws the picture's first 180 rows and its last rows after them.
  bar.SetBounds(200, 20, 15, 15 + 4 + 250 + 15);
  EXPECT_EQ(bar.TrackTopPart, 180);
  EXPECT_EQ(bar.TrackBottomFrom, 400 - 20 - 250);
}

TEST_F(ListControlsTest, HeldTrackRepeatsOnTheGameTickUntilReleased) {
  TOds_ScrollBar& bar = TOds_ScrollBar::Create(window);
  bar.SetBounds(200, 20, 15, 133);
  bar.SetCount(10);
  bar.SetAllVisible(true);
  test::ScriptedInput input;
  FrameClock = 100000;
  Frame();
  // Below the thumb, in window coordinates measured from the window's Left/Top.
  const int x = 100 + 205, y = 50 + 120;
  input.Press(x, y);
  input.Run(*handler);
  EXPECT_EQ(bar.TopRow, 1);
  EXPECT_TRUE(bar.DownHeld);
  FrameClock += 200;
  Frame();
  EXPECT_EQ(bar.TopRow, 1);
  FrameClock += 1;
  Frame();
  EXPECT_EQ(bar.TopRow, 2);
  input.Release(10, 10);  // anywhere: the release goes to the focused bar
  input.Run(*handler);
  EXPECT_FALSE(bar.DownHeld);
  FrameClock += 5000;
  Frame();
  EXPECT_EQ(bar.TopRow, 2);
}

// ---- TScrollListBox ----

TEST_F(ListControlsTest, ScrollListBoxCountsOneRowFewerAndSelectsThroughTheBar) {
  TScrollListBox& list = TScrollListBox::Create(window);
  list.SetBounds(10, 10, 200, 15 + 4 + 60 + 15);
  list.SetRowGap(5);
  TOds_ScrollBar& bar = *list.ScrollBar;
  EXPECT_EQ(bar.Left, 10 + 200 - 15);
  EXPECT_EQ(bar.RowStep, 20);
  EXPECT_EQ(bar.VisibleRows, 3);
  for (const char* item : {"zero", "one", "[[[FontColor=Gold]]]two", "three", "four"}) list.AddItem(item);
  EXPECT_EQ(bar.RowCount, 4);
  std::vector<int> selected;
  list.OnSelect = [&](int i) { selected.push_back(i); };
  bar.ScrollToEnd();
  EXPECT_EQ(list.TopRow(), 1);  // items 1..4 shown
  const int x0 = 100 + 10 + 20, y0 = 50 + 10 + 10;
  list.MouseLeftDown({}, x0 + 2, y0 + 20 + 3);  // second shown row: item 2
  list.MouseLeftDown({}, x0 + 150, y0 + 3);     // past the text
  EXPECT_EQ(selected, (std::vector<int>{2, 2}));
  list.ClickSelect = false;
  list.MouseLeftDown({}, x0 + 2, y0 + 3);
  EXPECT_EQ(selected.back(), 2);
  // The hit excludes the bar's strip; the selected item is drawn on its colours.
  list.SetVisible(true);
  EXPECT_TRUE(bar.Up()->Visible);
  handler->SetMousePos(100 + 10 + 190, y0);
  Frame();
  EXPECT_NE(handler->Hit, &list);
  handler->SetMousePos(100 + 10 + 100, y0);
  Frame();
  EXPECT_EQ(handler->Hit, &list);
  list.Clear();
  EXPECT_EQ(list.TopRow(), 0);
  EXPECT_EQ(list.ItemIndex, -1);
}

}  // namespace
}  // namespace xv
