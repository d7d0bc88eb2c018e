/*
 * Drives the toolkit's buttons with direct mouse calls and a hand-moved FrameClock, checking when
 * callbacks run, which pixels take the mouse, when a window is queued for hiding and where
 * captions land. The fixture supplies a one-picture archive, a UI system and a visible window that
 * holds most of the buttons. A press starts a pressed look that ends in a Paint once the clock has
 * moved far enough, so the tests advance the clock first and paint afterwards. Callbacks append to
 * a shared event list, which shows both their number and their order.
 */
#include "ui/qe_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// A 20 x 10 button strip of two frames: seeded pixels, the top-left pixel of frame 0 clear.
test::MrgEntrySpec Strip() {
  // A pixel's value is 100 + x + 64 * y over the whole 40-pixel strip, so frame 1 starts at column
  // 20 and the frames can be told apart by value.
  std::vector<std::uint16_t> pixels = test::SeededPixels(40, 10, 100);
  pixels[0] = 0;
  return {"btn001", test::MenuPictureEntry(40, 10, pixels)};
}

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() : scope({Strip()}) {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    window.SetBounds(100, 50, 300, 200);
    window.Picture = -1;
    MenuHandler()->AddWindow(&window);
    MenuHandler()->SetWindowVisible(&window, true);
  }
  ~ButtonTest() override {
    // The window is still alive here, because members are destroyed after this body; the handler
    // must let go of it before that.
    if (MenuHandler() != nullptr) MenuHandler()->RemoveWindow(&window);
  }

  template <class B>
  B& MakeButton() {
    auto& b = window.NewChild<B>();
    b.SetBounds(10, 20, 20, 10);
    b.Picture = CachePicDB().PictureByName("btn001");
    b.Id = 7;
    b.Visible = true;
    return b;
  }
  HitObject* HitAt(std::int32_t x, std::int32_t y) {
    // The hit is found while the windows are painted, so the position has to be set first and Hit
    // read last.
    MenuHandler()->SetMousePos(x, y);
    MenuHandler()->PaintWindows();
    return MenuHandler()->Hit;
  }
  bool HideQueued(const Tqe_GrBasic* w) const {
    const auto& q = MenuHandler()->HideQueue;
    return std::find(q.begin(), q.end(), w) != q.end();
  }

  // Declared first so that it is built before the window and destroyed after it.
  test::ToolkitScope scope;
  test::PictureWindow window;
  std::vector<std::string> events;
};

TEST_F(ButtonTest, APressFiresAtOnceAndIsIgnoredDuringThePressedLook) {
  auto& b = MakeButton<Tqe_Button>();
  EXPECT_EQ(b.FontColor, 0x0841);
  b.OnClick = [this] { events.push_back("click"); };
  b.OnClickId = [this](std::int32_t id) { events.push_back("id " + std::to_string(id)); };
  b.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"click", "id 7"}));
  EXPECT_EQ(b.State, 1);
  FrameClock += 100;
  b.MouseLeftDown(0, 0, 0);
  // 100 ms into the pressed look a second press adds no event, so the count stays at the two from
  // the first press.
  EXPECT_EQ(events.size(), 2u);
  FrameClock += 150;  // 250 ms: still pressed
  b.Paint();
  EXPECT_EQ(b.State, 1);
  FrameClock += 50;
  b.Paint();
  EXPECT_EQ(b.State, 0);
  b.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(events.size(), 4u);

  b.Enabled = false;
  b.State = 0;
  b.OnRightClick = [this] { events.push_back("right"); };
  b.MouseLeftDown(0, 0, 0);
  b.MouseRightDown(0, 0, 0);
  EXPECT_EQ(events.size(), 4u);
  b.Enabled = true;
  b.MouseRightDown(0, 0, 0);
  EXPECT_EQ(events.back(), "right");
  EXPECT_EQ(b.State, 0);  // no pressed look for the right button
}

TEST_F(ButtonTest, OnlyOpaquePixelsOfTheFrameOnShowTakeTheMouse) {
  auto& b = MakeButton<Tqe_Button>();
  const std::int32_t x = 100 + 10, y = 50 + 20;  // the button's top-left on the screen
  EXPECT_EQ(HitAt(x + 5, y + 5), &b);
  EXPECT_EQ(scope.canvas().Pixel(x + 5, y + 5), 100 + 5 + 64 * 5);  // frame 0
  EXPECT_EQ(HitAt(x, y), &window);                                  // its clear pixel
  EXPECT_EQ(HitAt(x + 20, y + 5), &window);                         // right edge excluded
  b.MouseLeftDown(0, 0, 0);
  // Frame 1 begins at strip pixel (20, 0), whose value is 120 and not 0, so the same corner now
  // takes the mouse.
  EXPECT_EQ(HitAt(x, y), &b);  // the pressed frame is opaque there
  EXPECT_EQ(scope.canvas().Pixel(x + 5, y + 5), 100 + 25 + 64 * 5);

  auto& bare = window.NewChild<Tqe_Button>();
  bare.SetBounds(100, 100, 60, 20);
  bare.SetCaption("ok");
  bare.Visible = true;
  EXPECT_EQ(HitAt(100 + 105, 50 + 105), &window);  // no picture: never hit
}

TEST_F(ButtonTest, ModalButtonHidesItsWindowWhenThePressedLookEnds) {
  auto& b = MakeButton<Tqe_ModalButton>();
  b.OnClick = [this] { events.push_back("click"); };
  b.MouseLeftDown(0, 0, 0);
  EXPECT_EQ(events.size(), 1u);
  // A Paint during the pressed look must not queue the hide; the click itself has already fired on
  // the press.
  b.Paint();
  EXPECT_FALSE(HideQueued(&window));
  FrameClock += 251;
  b.Paint();
  EXPECT_TRUE(HideQueued(&window));
}

TEST_F(ButtonTest, DoCloseButtonFiresOnlyWhenThePressedLookEnds) {
  auto& b = MakeButton<Tqe_DoCloseButton>();
  // The callback looks at the hide queue while it runs, so the recorded text proves that the
  // window is queued before the click is reported.
  b.OnClick = [this] { events.push_back(HideQueued(&window) ? "click after hide" : "click"); };
  b.MouseLeftDown(0, 0, 0);
  EXPECT_TRUE(events.empty());
  FrameClock += 251;
  b.Paint();
  EXPECT_EQ(events, std::vector<std::string>{"click after hide"});
  EXPECT_EQ(b.State, 0);
}

TEST_F(ButtonTest, ModalButton2KeysItsPictureOnlyWhenTransparent) {
  auto& b = MakeButton<Tqe_ModalButton2>();
  b.Transparent = 0;
  // The marker lies under the strip's clear pixel: opaque drawing overwrites it with 0, keyed
  // drawing leaves it.
  scope.canvas().Pixel(110, 70) = 0x4321;
  b.Paint();
  EXPECT_EQ(scope.canvas().Pixel(110, 70), 0);  // drawn opaque
  b.Transparent = 1;
  scope.canvas().Pixel(110, 70) = 0x4321;
  b.Paint();
  EXPECT_EQ(scope.canvas().Pixel(110, 70), 0x4321);
  b.MouseLeftDown(0, 0, 0);
  FrameClock += 300;
  b.Paint();
  // Unlike Tqe_ModalButton, this one leaves its window alone when the pressed look ends.
  EXPECT_FALSE(HideQueued(&window));
}

TEST_F(ButtonTest, DragButtonClicksOrDrops) {
  Tqe_DragButton drag;
  drag.SetBounds(660, 5, 44, 44);
  drag.Id = 1;
  std::vector<std::string> got;
  drag.OnClick = [&got](std::int32_t id, std::int32_t x) {
    got.push_back("click " + std::to_string(id) + " " + std::to_string(x));
  };
  drag.OnDrop = [&got](Tqe_DragButton&, Tqe_GrBasic* target) {
    got.push_back(target == nullptr ? "drop on nothing" : "drop on a widget");
  };
  drag.MouseLeftDown(0, 670, 10);
  drag.MouseLeftUp(0, 670, 10);
  EXPECT_EQ(got, std::vector<std::string>{"click 1 670"});

  drag.MouseLeftDown(0, 670, 10);
  // Dragging centres the 44-pixel button on the mouse wherever it was grabbed: 300 - 22 = 278 and
  // 400 - 22 = 378. The move also turns the following release from a click into a drop.
  drag.MouseDrag(0, 300, 400);
  EXPECT_EQ(drag.Left, 278);
  EXPECT_EQ(drag.Top, 378);
  MenuHandler()->Hit = &window;
  drag.MouseLeftUp(0, 300, 400);
  EXPECT_EQ(got.back(), "drop on a widget");
  EXPECT_EQ(drag.Moved, 0);
  drag.MouseDrag(0, 10, 10);
  MenuHandler()->Hit = nullptr;
  drag.MouseLeftUp(0, 10, 10);
  EXPECT_EQ(got.back(), "drop on nothing");
  EXPECT_EQ(drag.Left, -12);  // stays where it was dropped
}

TEST_F(ButtonTest, BoundsAndCaptionCentring) {
  auto& b = window.NewChild<Tqe_Button>();
  b.SetBounds(5, 6, -3, 10);
  EXPECT_EQ(b.Width, -3);  // stored unchanged
  b.SetWidth(-3);
  EXPECT_EQ(b.Width, 0);
  b.SetBounds(30, 40, 60, 21);
  // Text wider than the button starts left of it: (60 - 80) / 2 = -10, which is not held at 0.
  b.SetCaption("abcdefghij");  // 10 bytes of 8 pixels on 60
  EXPECT_EQ(b.TextX, 30 - 10);
  EXPECT_EQ(b.TextY, 40 + 3);
  b.SetFontSize(2);  // does not centre again
  EXPECT_EQ(b.TextX, 20);
  b.SetLeft(50);
  // Moving centres again with the 12-pixel characters of the new size. The result is 20 once more;
  // with 8-pixel characters it would be 40.
  EXPECT_EQ(b.TextX, 50 + (60 - 120) / 2);
  b.SetFontSize(5);
  EXPECT_EQ(b.CharWidth, 12);
  EXPECT_EQ(b.FontSizeKind, 5);
}

}  // namespace
}  // namespace xv
