// The strongbox code window drawn on a memory surface: its background under the mode's text and
// its controls, and the window taking the presses on it.
#include "features/storage/strongbox.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/screen_drawing.h"
#include "screens/screen_fixtures.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

// Before, the window drew its text and controls but never its background, and presses on its
// empty parts went past it.
TEST(StrongboxWindowTest, TheCodeWindowDrawsItsBackgroundAndTakesThePressesOnIt) {
  ScreensScope screens({{"add006", 238, 150}, {"yes003", 140, 32}, {"flw002", 48, 20}, {"flw003", 48, 20}});
  Tqe_PlainPic& canvas = screens.canvas();
  // The background's pixel at a point of the window clear of the text and the controls.
  constexpr std::int32_t kX = 300 + 200, kY = 200 + 130;
  DrawMenuPicture(MenuPicture("add006"), 300, 200, true);
  const std::uint16_t background = canvas.Pixel(kX, kY);
  ASSERT_NE(background, 0);
  std::fill_n(canvas.Pixels(), canvas.Width() * canvas.Height(), std::uint16_t{0});

  OpenApplyStrongBox(Tmir_ApplyStrongBox::kApply);
  Tqe_MenuHandler& menus = *MenuHandler();
  menus.ProcessQueues();
  menus.MouseX = kX;
  menus.MouseY = kY;
  menus.PaintWindows();
  EXPECT_EQ(canvas.Pixel(kX, kY), background);
  EXPECT_EQ(menus.Hit, ApplyStrongBoxWindow());
  DiscardApplyStrongBox();
}

}  // namespace
}  // namespace xv::test
