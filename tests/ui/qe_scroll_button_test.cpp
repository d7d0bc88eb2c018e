/*
 * Tests the scroll bar's thumb and the pop-up form. The thumb is dragged with direct mouse calls
 * in screen coordinates, while its Top and limits are relative to the window. The hit and pop-up
 * tests go through the window manager, where painting finds the hit and ProcessQueues shows a
 * queued pop-up.
 */
#include "ui/qe_scroll_button.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cursor.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_pop_form.h"

namespace xv {
namespace {

TEST(ScrollButton, DragStaysBetweenTheLimitsAndFiresEveryMove) {
  test::PictureWindow window;
  window.SetBounds(100, 50, 300, 200);
  auto& thumb = window.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(30, 10, 10, 10);
  thumb.Orientation = 1;
  thumb.SetMinPos(20);
  EXPECT_EQ(thumb.Top, 20);  // raised onto the new limit
  thumb.SetMaxPos(100);
  int moves = 0, releases = 0;
  thumb.OnMove = [&] { ++moves; };
  thumb.OnRelease = [&] { ++releases; };

  thumb.MouseLeftDown({}, 135, 75);  // screen point; grabbed 55 below the thumb's Top
  EXPECT_TRUE(thumb.Dragging);
  // The grab offset of 55 is kept: 115 - 55 gives 60. The next moves give -55 and 345, which are
  // clamped to the limits 20 and 100. OnMove still fires for a clamped move.
  thumb.MouseDrag({}, 135, 115);
  EXPECT_EQ(thumb.Top, 60);
  thumb.MouseDrag({}, 135, 0);
  EXPECT_EQ(thumb.Top, 20);
  thumb.MouseDrag({}, 135, 400);
  EXPECT_EQ(thumb.Top, 100);
  EXPECT_EQ(moves, 3);
  thumb.MouseLeftUp({}, 135, 400);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(thumb.Dragging);
  thumb.MouseDrag({}, 135, 50);  // no longer dragging
  EXPECT_EQ(moves, 3);
  // A release without a drag does not fire OnRelease.
  thumb.MouseLeftUp({}, 0, 0);
  EXPECT_EQ(releases, 1);

  thumb.Enabled = false;
  thumb.MouseLeftDown({}, 135, 75);
  EXPECT_FALSE(thumb.Dragging);
}

TEST(ScrollButton, HorizontalThumbHitOnlyWhereOpaque) {
  std::vector<std::uint16_t> pixels(10 * 10, 0x1234);
  // The thumb's screen origin is (130, 60), so this pixel lies under the second mouse position;
  // the first one hits pixel (5, 5).
  pixels[0] = 0;  // a transparent corner
  test::ToolkitScope scope({{"scr005", test::MenuPictureEntry(10, 10, pixels)}});
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_MenuHandler& handler = *MenuHandler();
  test::PictureWindow window;
  window.SetBounds(100, 50, 300, 200);
  window.Picture = -1;
  auto& thumb = window.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(30, 10, 10, 10);
  thumb.Picture = CachePicDB().PictureByName("scr005");
  handler.AddWindow(&window);
  handler.SetWindowVisible(&window, true);
  handler.SetMousePos(135, 65);
  handler.PaintWindows();
  EXPECT_EQ(handler.Hit, &thumb);
  EXPECT_EQ(scope.canvas().Pixel(135, 65), 0x1234);
  handler.SetMousePos(130, 60);  // the transparent corner: the window takes it
  handler.PaintWindows();
  EXPECT_EQ(handler.Hit, &window);
  handler.RemoveWindow(&window);
}

TEST(PopForm, OpensAsTheCurrentPopUpKeepingItsPlaceOnZero) {
  test::ToolkitScope scope;
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  Tqe_MenuHandler& handler = *MenuHandler();
  Tqe_PopForm first, second;
  first.SetBounds(10, 20, 50, 50);
  handler.AddWindow(&first);
  handler.AddWindow(&second);
  // An x of 0 keeps the whole place, so the y of 150 is ignored as well.
  first.PopupAt(0, 150);
  EXPECT_EQ(first.Left, 10);
  EXPECT_EQ(first.Top, 20);
  handler.ProcessQueues();
  EXPECT_TRUE(first.Visible);
  // A negative x is not the keep-place value: Left is clamped to 0 and Top is taken.
  second.PopupAt(-5, 40);
  EXPECT_EQ(second.Left, 0);
  EXPECT_EQ(second.Top, 40);
  // The old pop-up is hidden at once, without waiting for ProcessQueues.
  EXPECT_FALSE(first.Visible);  // the previous pop-up is hidden
  EXPECT_EQ(handler.Popup, &second);
  handler.RemoveWindow(&first);
  handler.RemoveWindow(&second);
}

}  // namespace
}  // namespace xv
