/*
 * Checks the geometry behind showing an 800 by 600 surface in a window of another size, the choice
 * of present path and backend, and the null devices that stand in for a real screen, clock and
 * input. LetterboxRect places the picture, and OutputToSurface uses that box to turn window points
 * back into surface points. The null devices record what reaches them, which lets the platform
 * test check that the general accessors and the null ones lead to the same objects.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include "platform/frame_timer.h"
#include "platform/null_display.h"
#include "platform/platform.h"

namespace xv::platform {
namespace {

// The smaller of the two ratios sets the scale and the rest is split evenly: at 1366 by 768 the
// height allows 768 * 4 / 3 = 1024 columns, 342 are left over, and x is 171. A 1 by 1 window still
// gets one pixel, while a window without width gives an empty box.
TEST(Letterbox, KeepsTheAspectAndCentres) {
  struct Case {
    int width, height;
    Rect box;
  };
  const Case cases[] = {
      {800, 600, {0, 0, 800, 600}},
      {1600, 1200, {0, 0, 1600, 1200}},
      {1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
      {800, 800, {0, 100, 800, 600}},      // bars above and below
      {1366, 768, {171, 0, 1024, 768}},
      {1, 1, {0, 0, 1, 1}},
      {0, 600, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_EQ(LetterboxRect(c.width, c.height, kScreenWidth, kScreenHeight), c.box);
  }
}

// A match must count anywhere in the string: zink names llvmpipe in brackets and still draws on
// the processor. With an empty string the software flag decides.
TEST(PresentPath, WindowSurfaceOnlyForProcessorRasterisers) {
  struct Case {
    bool software;
    const char* glRenderer;
    PresentPath want;
  };
  const Case cases[] = {
      {true, "", PresentPath::WindowSurface},  // SDL's own software renderer
      {false, "llvmpipe (LLVM 15.0.6, 256 bits)", PresentPath::WindowSurface},
      {false, "zink (llvmpipe (LLVM 15.0.6, 256 bits))", PresentPath::WindowSurface},
      {false, "softpipe", PresentPath::WindowSurface},
      {false, "Software Rasterizer", PresentPath::WindowSurface},
      {false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", PresentPath::StreamingTexture},
      {false, "NVIDIA GeForce GTX 1060/PCIe/SSE2", PresentPath::StreamingTexture},
      {false, "", PresentPath::StreamingTexture},  // Direct3D, Metal: no GL string, a GPU
  };
  for (const auto& c : cases) EXPECT_EQ(ChoosePresentPath(c.software, c.glRenderer), c.want) << c.glRenderer;
}

// The box has 1440 columns for 800, a scale of 1.8: (960 - 240) / 1.8 = 400, and 1439 / 1.8 =
// 799.4 is rounded down to 799, the last column. An empty box has no scale to divide by and gives
// (0, 0).
TEST(Letterbox, MapsWindowPointsOntoTheSurface) {
  Rect box = LetterboxRect(1920, 1080, kScreenWidth, kScreenHeight);
  EXPECT_EQ(OutputToSurface({240, 0}, box, kScreenWidth, kScreenHeight), (Point{0, 0}));
  EXPECT_EQ(OutputToSurface({960, 540}, box, kScreenWidth, kScreenHeight), (Point{400, 300}));
  EXPECT_EQ(OutputToSurface({1679, 1079}, box, kScreenWidth, kScreenHeight), (Point{799, 599}));
  // On the bars: the nearest edge.
  EXPECT_EQ(OutputToSurface({10, 540}, box, kScreenWidth, kScreenHeight), (Point{0, 300}));
  EXPECT_EQ(OutputToSurface({1900, -5}, box, kScreenWidth, kScreenHeight), (Point{799, 0}));
  EXPECT_EQ(OutputToSurface({5, 5}, Rect{}, kScreenWidth, kScreenHeight), (Point{0, 0}));
}

TEST(NullDisplay, KeepsWhatWasPresented) {
  NullDisplay display;
  BackSurface& back = display.Back();
  ASSERT_EQ(back.width(), 800);
  ASSERT_EQ(back.height(), 600);
  ASSERT_GE(back.pitch(), 800);
  back.Fill(0xF800);
  back.Row(599)[799] = 0x07E0;
  EXPECT_EQ(display.Flips(), 0u);
  EXPECT_EQ(display.Presented().Row(0)[0], 0);
  display.Flip();
  back.Fill(0);  // drawing the next frame does not touch the presented one
  EXPECT_EQ(display.Flips(), 1u);
  EXPECT_EQ(display.Presented().Row(0)[0], 0xF800);
  EXPECT_EQ(display.Presented().Row(599)[799], 0x07E0);

  display.SetTitle("\xA1\xF5");
  EXPECT_EQ(display.Title(), "\xA1\xF5");
  display.SetFullScreen(true);
  EXPECT_TRUE(display.FullScreen());
  display.SetCanDraw(false);
  EXPECT_FALSE(display.CanDraw());
}

TEST(NullFrameTimer, TicksAtOnceInVirtualTime) {
  NullFrameTimer timer;
  EXPECT_EQ(timer.Interval(), 20u);
  for (int i = 0; i < 50; ++i) timer.WaitForTick();
  EXPECT_EQ(timer.Ticks(), 50u);
  EXPECT_EQ(timer.VirtualMs(), 1000u);
}

class BackendTest : public ::testing::Test {
 protected:
  // A choice made by ChooseBackend outlasts the test that made it; left in place, it would hide
  // the environment's choice from the next one.
  void TearDown() override { ClearBackendChoice(); }
};

TEST_F(BackendTest, ChosenInCodeOrByTheEnvironment) {
  EXPECT_EQ(ParseBackend("SDL"), Backend::Sdl);
  EXPECT_EQ(ParseBackend("null"), Backend::Null);
  EXPECT_FALSE(ParseBackend("dx"));
  // The tests run with XV_PLATFORM=null.
  EXPECT_EQ(ChosenBackend(), Backend::Null);
  ChooseBackend(Backend::Sdl);
  EXPECT_EQ(ChosenBackend(), Backend::Sdl);
}

TEST_F(BackendTest, NullPlatformWiresTheNullDevices) {
  ChooseBackend(Backend::Null);
  Platform platform;
  ASSERT_EQ(platform.backend(), Backend::Null);
  ASSERT_NE(platform.nullDisplay(), nullptr);
  ASSERT_NE(platform.nullInput(), nullptr);
  ASSERT_NE(platform.nullTimer(), nullptr);
  // A default InputEvent is a quit event, which is what Poll has to return.
  platform.nullInput()->Push(InputEvent{});
  EXPECT_EQ(platform.input().Poll()->kind, InputKind::Quit);
  platform.timer().WaitForTick();
  EXPECT_EQ(platform.nullTimer()->Ticks(), 1u);
  platform.display().Back().Fill(1);
  platform.display().Flip();
  EXPECT_EQ(platform.nullDisplay()->Presented().Row(300)[400], 1);
}

}  // namespace
}  // namespace xv::platform
