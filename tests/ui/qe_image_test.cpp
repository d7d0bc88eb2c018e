/*
 * Exercises image widgets through real frames of the window handler: dragging an item icon,
 * inactive images, pictures drawn from the menu set, and event bindings that outlive their object.
 * Scripted input is queued first and takes effect in Run, after which the tests read the handler's
 * hit and drag widget, the cursor and the canvas. Mouse and canvas positions are screen
 * coordinates, while image bounds count from the window, whose client origin is at 100,50.
 */
#include "ui/qe_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/shown_window_test.h"
#include "support/ui/test_windows.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

class ImageTest : public test::ShownWindowTest {
 protected:
  // The icon files go into the resource directory of the base fixture's scope, which exists by now
  // because base classes are constructed first.
  ImageTest() : icons(scope.resources().dir(), {{501, 1}, {502, 1}}) {}

  // The images share one row and are 36 wide, so lefts of 10 and 60 cover screen columns 110 to
  // 145 and 160 to 195 without overlap.
  Tqe_Image& AddImage(std::int32_t left, std::int32_t item) {
    auto& image = window.NewChild<Tqe_Image>();
    image.SetBounds(left, 20, 36, 36);
    image.Picture = item;
    image.Visible = true;
    return image;
  }

  test::ItemIconScope icons;
};

TEST_F(ImageTest, DraggedIconRidesTheCursorAndDropsOnWhatLiesUnderIt) {
  Tqe_Image& first = AddImage(10, 501);
  Tqe_Image& second = AddImage(60, 502);
  std::vector<std::string> log;
  first.OnDragStart = [&] {
    // Runs inside the callback, so it proves that the cursor already carries the icon when
    // OnDragStart is called.
    log.push_back(std::string("start carrying ") + (GameCursor()->Carrying && GameCursor()->DrawCarried ? "yes" : "no"));
  };
  first.OnDrop = [&](Tqe_Image& dragged, Tqe_GrBasic* target) {
    // The target is null when the icon is released over no widget, so a drop handler has to test
    // it before use.
    log.push_back(std::string(&dragged == &first ? "first" : "other") + " on " +
                  (target == &second ? "second" : target == &window ? "window" : target == nullptr ? "none" : "?"));
  };
  test::ScriptedInput input;
  test::ScriptedInput::Frame(*handler);
  EXPECT_EQ(scope.canvas().Pixel(130, 90), test::IconColorOf(501));
  input.Press(125, 85);
  input.Move(170, 90);
  input.Run(*handler);
  EXPECT_TRUE(first.Dragging);
  EXPECT_EQ(handler->DragWidget, &first);
  EXPECT_EQ(handler->Hit, &second);  // the dragged icon is transparent to the mouse
  input.Release(170, 90);
  input.Run(*handler);
  EXPECT_FALSE(first.Dragging);
  EXPECT_FALSE(GameCursor()->Carrying);
  EXPECT_EQ(handler->DragWidget, nullptr);
  // Released where it started: the image never claims the hit while dragged.
  input.DragAndDrop(125, 85, 126, 86);
  // The release at 126,86 lies within the first icon's own box, yet the drop reports the window
  // behind it.
  input.Run(*handler);
  // Released over empty screen.
  input.DragAndDrop(125, 85, 700, 500);
  input.Run(*handler);
  EXPECT_EQ(log, (std::vector<std::string>{"start carrying yes", "first on second", "start carrying yes",
                                           "first on window", "start carrying yes", "first on none"}));
}

TEST_F(ImageTest, InactiveImageDrawsNothingIgnoresPressesButTakesTheMouse) {
  Tqe_Image& image = AddImage(10, 501);
  image.SetInactive(true);
  int starts = 0;
  image.OnDragStart = [&] { ++starts; };
  handler->SetMousePos(125, 85);
  test::ScriptedInput::Frame(*handler);
  EXPECT_EQ(scope.canvas().Pixel(130, 90), 0);
  EXPECT_EQ(handler->Hit, &image);
  // Called directly, past the handler, to show that the image itself refuses the press. A double
  // click is still reported, with the image's Id.
  image.MouseLeftDown({}, 125, 85);
  EXPECT_FALSE(image.Dragging);
  EXPECT_EQ(starts, 0);
  std::vector<std::int32_t> ids;
  image.Id = 8;
  image.OnDblClick = [&](std::int32_t id) { ids.push_back(id); };
  image.DblClick();
  EXPECT_EQ(ids, (std::vector<std::int32_t>{8}));
}

TEST_F(ImageTest, MenuPictureImageIsDrawnOpaque) {
  auto& image = window.NewChild<TVex_Image>();
  image.SetBounds(10, 20, 240, 170);
  image.Picture = CachePicDB().PictureByName("grid");
  image.Visible = true;
  // Unlike the item icon above, this kind of image is still drawn when inactive.
  image.SetInactive(true);
  test::ScriptedInput::Frame(*handler);
  const std::uint16_t seed = 100 + 997 * 21;
  EXPECT_EQ(scope.canvas().Pixel(110, 70), seed);
  // The test picture's value grows by 1 per column and 64 per row, so the pixel two right and one
  // down is seed + 2 + 64. Both matches together fix the picture's place and its row order.
  EXPECT_EQ(scope.canvas().Pixel(112, 71), static_cast<std::uint16_t>(seed + 2 + 64));
}

TEST_F(ImageTest, EventsBoundToAFreedObjectDoNothing) {
  struct Owner : Tqe_Image {
    int moves = 0;
    // Returns true for 1 while the object lives, so the false after the reset can only come from
    // the binding.
    bool Accept(int v) { return v > 0 && ++moves > 0; }
    void Move() { ++moves; }
  };
  auto owner = std::make_unique<Owner>();
  std::function<void()> move = BoundTo(owner.get(), &Owner::Move);
  std::function<bool(int)> accept = BoundTo(owner.get(), &Owner::Accept);
  std::function<void()> lambda = BoundTo(owner.get(), [](Owner& o) { o.moves += 10; });
  move();
  EXPECT_TRUE(accept(1));
  lambda();
  // One from move, one from accept and ten from the lambda.
  EXPECT_EQ(owner->moves, 12);
  auto copy = move;
  // The bindings do not keep the object alive. Calls after this must not reach it, including those
  // through a copy made earlier.
  owner.reset();
  move();
  copy();
  lambda();
  EXPECT_FALSE(accept(1));  // a freed target answers the default
}

}  // namespace
}  // namespace xv
