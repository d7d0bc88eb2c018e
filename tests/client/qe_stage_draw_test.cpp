// The stage's picture on the back surface: the login backgrounds drawn with their key colour
// left out, and the world stage's composed picture presented through its light picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "platform/display.h"
#include "resources/display_format.h"
#include "resources/pixel_routines.h"
#include "resources/resource_root.h"
#include "resources/screen_pictures.h"
#include "support/common/temp_dir.h"
#include "support/resources/jpeg_writer.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

constexpr std::uint16_t kUntouched = 0x1234;

class StageDrawTest : public ::testing::Test {
 protected:
  StageDrawTest() {
    ResolveResourceRoot(dir.path().string());
    FrameClock = 600000;
    ResetStageServices();
    // Left half black (the key colour), right half white, in whole 8x8 blocks so that the
    // decoded colours are exact.
    dir.Write("backpic.jpg", test::MakeJpeg(16, 8, test::JpegKind::Colour, [](int x, int) {
                const std::uint8_t v = x < 8 ? 0 : 255;
                return std::array<std::uint8_t, 4>{v, v, v, 0};
              }, 100));
    ctrl = std::make_unique<Tqe_StageCtrl>();
    back.Fill(kUntouched);
  }
  ~StageDrawTest() override {
    ctrl.reset();
    SetDisplay555(false);
    DestroyScreenPictures();
    ClearStageParts();
    ResetStageWorldHooks();
    ResetStageServices();
    DestroyGameSet();
    ResetResourceRootsForTests();
  }

  std::uint16_t At(int x, int y) const { return back.Row(y)[x]; }

  test::TempDir dir;
  std::unique_ptr<Tqe_StageCtrl> ctrl;
  platform::BackSurface back{800, 600};
};

TEST_F(StageDrawTest, TheLoginBackgroundIsDrawnWithItsKeyColourLeftOut) {
  ctrl->LeaveStage();  // intro -> login
  ASSERT_NE(ctrl->Background(), nullptr);
  ctrl->DrawStage(back);
  EXPECT_EQ(At(0, 0), kUntouched);
  EXPECT_EQ(At(7, 7), kUntouched);
  EXPECT_EQ(At(8, 0), 0xFFFF);
  EXPECT_EQ(At(15, 7), 0xFFFF);
  EXPECT_EQ(At(16, 0), kUntouched);  // beyond the picture
  EXPECT_EQ(At(8, 8), kUntouched);

  // A 5-5-5 display gets the picture's pixels converted.
  SetDisplay555(true);
  back.Fill(kUntouched);
  ctrl->DrawStage(back);
  EXPECT_EQ(At(8, 0), To555(0xFFFF));
  EXPECT_EQ(At(0, 0), kUntouched);

  // The new-role stage keeps showing it.
  SetDisplay555(false);
  ctrl->LeaveStage();
  ASSERT_EQ(ctrl->Stage(), kStageNewRole);
  back.Fill(kUntouched);
  ctrl->DrawStage(back);
  EXPECT_EQ(At(8, 0), 0xFFFF);
}

TEST_F(StageDrawTest, AStageWithoutPicturesLeavesTheSurfaceAlone) {
  ASSERT_EQ(ctrl->Stage(), kStageIntro);  // no intro archive here
  ctrl->DrawStage(back);
  EXPECT_EQ(At(0, 0), kUntouched);
  EXPECT_EQ(At(700, 300), kUntouched);
}

TEST_F(StageDrawTest, TheWorldStagePresentsTheScenePictureLitAndTinted) {
  CreateScreenPictures();
  ctrl->EnterStage(kStageLogin);
  ctrl->EnterStage(kStageWorld);
  std::vector<std::string> calls;
  std::uint16_t tint = 0;
  StageServices& s = Services();
  s.drawScene = [&] {
    calls.push_back("scene");
    ScreenPic().Pixels()[10 * 800 + 10] = 0xF800;
    ScreenPic().Pixels()[20 * 800 + 30] = 0x07E0;
    ScreenPic().Pixels()[599 * 800 + 799] = 0x001F;
  };
  s.sceneTint = [&] { return tint; };
  s.afterDrawScene = [&] { calls.push_back("after, presented " + std::to_string(At(10, 10) == 0xF800)); };
  Tqe_PlainPic& light = ScreenPic2();
  for (std::int32_t i = 0; i < 800 * 600; ++i) light.Pixels()[i] = 64;
  light.Pixels()[20 * 800 + 30] = 32;

  ctrl->DrawStage(back);
  EXPECT_EQ(calls, (std::vector<std::string>{"scene", "after, presented 1"}));
  EXPECT_EQ(At(10, 10), 0xF800);
  EXPECT_EQ(At(799, 599), 0x001F);
  EXPECT_EQ(At(0, 0), 0);  // the work picture was cleared, and the whole of it is presented
  // The light picture and the tint reach the presentation.
  std::vector<std::uint16_t> expected(800 * 600);
  PresentLit(ScreenPic().Pixels(), expected.data(), 1600, light.Pixels(), 600, 0);
  EXPECT_EQ(At(30, 20), expected[20 * 800 + 30]);
  EXPECT_NE(At(30, 20), 0x07E0);

  tint = 0x0841;
  ctrl->DrawStage(back);
  PresentLit(ScreenPic().Pixels(), expected.data(), 1600, light.Pixels(), 600, tint);
  EXPECT_EQ(At(10, 10), expected[10 * 800 + 10]);
  EXPECT_EQ(At(0, 0), expected[0]);
  EXPECT_NE(At(0, 0), 0);

  SetDisplay555(true);
  ctrl->DrawStage(back);
  PresentLit555(ScreenPic().Pixels(), expected.data(), 1600, light.Pixels(), 600, tint);
  EXPECT_EQ(At(10, 10), expected[10 * 800 + 10]);
}

// Under the kept unchanged light without a tint the present is the composed picture itself,
// and under another kept plain fill the present multiplies by its one factor; each gives what
// the multiplying present gives, and a tint, a writer into the light, another fill or a 5-5-5
// display in between takes the present that fits again.
TEST_F(StageDrawTest, TheUnchangedLightPresentsTheComposedPictureAsItIs) {
  CreateScreenPictures();
  ctrl->EnterStage(kStageLogin);
  ctrl->EnterStage(kStageWorld);
  std::uint16_t tint = 0;
  Services().drawScene = [] {
    for (std::int32_t i = 0; i < 800 * 600; ++i) ScreenPic().Pixels()[i] = static_cast<std::uint16_t>(i * 40503u);
  };
  Services().sceneTint = [&] { return tint; };
  struct Case {
    const char* what;
    LightFill fill;
    std::uint16_t tint;
    bool lampAfter;
    bool display555 = false;
  };
  for (const Case& c : {Case{"unchanged", {64, false}, 0, false}, Case{"tinted", {64, false}, 0x0841, false},
                        Case{"a lamp", {64, false}, 0, true}, Case{"dimmer", {40, false}, 0, false},
                        Case{"dimmer, tinted", {40, false}, 0x0841, false},
                        Case{"dimmer, a lamp", {40, false}, 0, true}, Case{"dimmer again", {40, false}, 0, false},
                        Case{"dimmer, 5-5-5", {40, false}, 0, false, true}, Case{"brighter", {90, false}, 0, false},
                        Case{"dithered", {64, true}, 0, false}, Case{"dithered, dimmer", {40, true}, 0, false},
                        Case{"unchanged, 5-5-5", {64, false}, 0, false, true}}) {
    FillLightPicture(c.fill);
    if (c.lampAfter) ScreenPic2().Pixel(400, 300) = 90;
    tint = c.tint;
    SetDisplay555(c.display555);
    back.Fill(kUntouched);
    ctrl->DrawStage(back);
    std::vector<std::uint16_t> expected(800 * 600);
    (c.display555 ? PresentLit555 : PresentLit)(ScreenPic().Pixels(), expected.data(), 1600, LightPicture().Pixels(),
                                                600, c.tint);
    bool same = true;
    for (int y = 0; y < 600; ++y) same = same && std::equal(expected.begin() + y * 800, expected.begin() + y * 800 + 800, back.Row(y));
    EXPECT_TRUE(same) << c.what;
  }
  SetDisplay555(false);
}

// The frame leaves the back surface uncleared only where the world's present writes all of it.
TEST_F(StageDrawTest, OnlyTheWorldsPresentOverASurfaceOfItsSizeCoversTheBack) {
  platform::BackSurface shorter{800, 599};
  EXPECT_FALSE(ctrl->DrawCoversBack(back));  // the intro
  ctrl->EnterStage(kStageLogin);
  ctrl->EnterStage(kStageWorld);
  EXPECT_FALSE(ctrl->DrawCoversBack(back));  // no pictures to present
  CreateScreenPictures();
  EXPECT_TRUE(ctrl->DrawCoversBack(back));
  EXPECT_FALSE(ctrl->DrawCoversBack(shorter));
  ScreenPic2().SetSize(800, 599);
  EXPECT_FALSE(ctrl->DrawCoversBack(back));
}

TEST_F(StageDrawTest, TheWorldStageWithoutItsPicturesStillRunsTheScene) {
  ctrl->EnterStage(kStageLogin);
  ctrl->EnterStage(kStageWorld);
  int scenes = 0;
  Services().drawScene = [&] { ++scenes; };
  ctrl->DrawStage(back);
  EXPECT_EQ(scenes, 1);
  EXPECT_EQ(At(0, 0), kUntouched);
}

}  // namespace
}  // namespace xv
