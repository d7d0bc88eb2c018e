/*
 * Drives a cursor device with explicit times and checks what it showed or drew. ShapeOf parses
 * generated file bytes into a shared shape; the device receives it through Show, moves along its
 * steps in Animate and, in software mode, paints it into a BackSurface in DrawOverlay. The carried
 * icon is set apart from the shape and drawn over it.
 */
#include "platform/cursor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <span>

#include "platform/platform.h"
#include "support/ui/cursor_file_writer.h"

namespace xv::platform {
namespace {

std::shared_ptr<const CursorShape> ShapeOf(const std::string& file) {
  auto shape = ParseCursorFile(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()));
  return shape ? std::make_shared<const CursorShape>(std::move(*shape)) : nullptr;
}

std::shared_ptr<const CursorShape> TwoFrameAnimation() {
  test::CursorImageSpec red, blue;
  red.argb.assign(4, 0xFFFF0000u);
  blue.argb.assign(4, 0xFF0000FFu);
  blue.hotX = 1;
  test::AniSpec ani;
  ani.frames = {test::CurFileBytes(red), test::CurFileBytes(blue)};
  ani.jiffies = 6;  // 100 ms a step
  return ShapeOf(test::AniFileBytes(ani));
}

// Time counts from the Show at 1000: 1050 is still step 0, 1100 starts step 1, and 1200 completes
// the 200 ms loop and returns to step 0. Frames are compared by address, so the device has to hand
// on the shape's own frames, not copies.
TEST(CursorDevice, AnimationStepsFollowTheClockFromTheMomentOfShowing) {
  NullCursorDevice device;
  const auto shape = TwoFrameAnimation();
  ASSERT_TRUE(shape);
  device.Show(shape, 1000);
  device.Animate(1050);
  device.Animate(1100);
  device.Animate(1150);
  device.Animate(1200);
  ASSERT_EQ(device.Shown().size(), 3u);  // only step changes reach the system
  EXPECT_EQ(device.Shown()[0], &shape->frames[0]);
  EXPECT_EQ(device.Shown()[1], &shape->frames[1]);
  EXPECT_EQ(device.Shown()[2], &shape->frames[0]);
  device.Show(nullptr, 1300);
  EXPECT_EQ(device.Shown().back(), nullptr);
  EXPECT_EQ(device.Shape(), nullptr);
}

TEST(CursorDevice, SoftwareModeDrawsTheShapeAtItsHotSpotAndTheCarriedIconOnTop) {
  NullCursorDevice device(true);
  test::CursorImageSpec spec;
  spec.hotX = 1;
  spec.hotY = 1;
  spec.argb = {0xFFFF0000u, 0x00000000u, 0xFFFF0000u, 0xFFFF0000u};
  device.Show(ShapeOf(test::CurFileBytes(spec)), 0);
  BackSurface back(8, 8);
  back.Fill(0x1234);
  // Hot spot (1, 1) at (5, 5) puts the shape's top left pixel at (4, 4). Red 0xFFFF0000 becomes
  // 0xF800 in 5-6-5 colour.
  device.DrawOverlay(back, 5, 5);
  EXPECT_EQ(back.Row(4)[4], 0xF800);
  EXPECT_EQ(back.Row(4)[5], 0x1234);  // transparent pixel of the shape
  EXPECT_EQ(back.Row(5)[5], 0xF800);
  EXPECT_EQ(back.Row(3)[3], 0x1234);

  const std::uint16_t icon[] = {0x07E0, 0, 0x07E0, 0x07E0};
  // The left column falls at x = -1, so the right one lands at x = 0: icon[1] on row 6, which is 0
  // and leaves the background, and icon[3] on row 7.
  device.SetCarriedIcon(icon, 2, 2, -1, 6);  // partly off the surface
  device.DrawOverlay(back, 0, 0);
  EXPECT_EQ(back.Row(7)[0], 0x07E0);
  EXPECT_EQ(back.Row(6)[0], 0x1234);  // icon pixel 0 is transparent
  device.ClearCarriedIcon();
  EXPECT_FALSE(device.CarryingIcon());
}

TEST(CursorDevice, TheArrowIsDrawnInSoftwareModeWithoutAShape) {
  NullCursorDevice device(true);
  BackSurface back(4, 4);
  back.Fill(0x1234);
  device.DrawOverlay(back, 0, 0);
  EXPECT_EQ(back.Row(0)[0], 0x0000);  // the tip is black
  EXPECT_EQ(back.Row(2)[1], 0xFFFF);
  // Hot spot near the edge: nothing is written outside.
  device.DrawOverlay(back, 3, 3);
}

// A 2 by 2 icon needs four pixels and gets three; drawing it would read past the array.
TEST(CursorDevice, ACarriedIconShorterThanItsSizeIsNotShown) {
  NullCursorDevice device;
  const std::uint16_t icon[] = {1, 2, 3};
  device.SetCarriedIcon(icon, 2, 2, 0, 0);
  EXPECT_FALSE(device.CarryingIcon());
}

TEST(CursorDevice, SdlWithoutCursorSupportFallsBackToSoftware) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  Platform platform(Backend::Sdl);
  auto device = MakeCursorDevice(Backend::Sdl);
  device->Show(TwoFrameAnimation(), 0);
  EXPECT_TRUE(device->Software());
  BackSurface back(40, 40);
  back.Fill(0);
  device->DrawOverlay(back, 10, 10);
  EXPECT_EQ(back.Row(10)[10], 0xF800);
}

}  // namespace
}  // namespace xv::platform
