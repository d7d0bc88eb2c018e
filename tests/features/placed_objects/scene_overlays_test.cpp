// The scene overlays: the wish lanterns' making and draw list, the fog's drift, the arrow
// volley's life and the trap's frames.
#include "features/placed_objects/scene_overlays.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "resources/qe_plain_pic.h"
#include "resources/screen_pictures.h"
#include "support/common/test_paths.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/ui/golden_image.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

struct SceneOverlaysTest : ::testing::Test {
  void TearDown() override { FreeAllWishLights(); }
};

TEST_F(SceneOverlaysTest, LanternsAreMadeByTheirMessageAndListedOnlyOnTheirMap) {
  ResetLanterns(std::string_view("\x02", 1));  // another feature's
  EXPECT_EQ(WishLights(), nullptr);
  ResetLanterns(std::string_view("\x01", 1));
  Tmir_WhishLightHandler* lights = WishLights();
  ASSERT_NE(lights, nullptr);
  lights->WishedToday = 1;
  ResetLanterns(std::string_view("\x01", 1));  // kept
  EXPECT_EQ(WishLights()->WishedToday, 1);
  ResetLanterns(std::string_view("\x03", 1));  // made anew
  EXPECT_EQ(WishLights()->WishedToday, 0);
  EXPECT_EQ(WishLights()->Lantern(1)->X, 103);
  EXPECT_EQ(WishLights()->Lantern(36)->Y, 656);
  EXPECT_EQ(WishLights()->Lantern(0), nullptr);
  EXPECT_EQ(WishLights()->Lantern(37), nullptr);
  Tqe_MapCtrl view;
  view.OriginX = 0;
  view.OriginY = 300;
  WishLights()->AddToDrawList(view, 1000);
  EXPECT_EQ(view.DrawCount, 0);
  WishLights()->AddToDrawList(view, kWishLanternMap);
  // Within (-95, 96)..(895, 1044): lanterns 1..8 and 21..28 (x below 895).
  EXPECT_EQ(view.DrawCount, 16);
  for (int i = 0; i < view.DrawCount; ++i) EXPECT_EQ(view.DrawItem(i).Kind, DrawKind::WishLight);
}

TEST_F(SceneOverlaysTest, FogDriftsUpLeftAndComesBackAtTheRight) {
  int draw = 0;
  const auto random = [&draw](int n) { return draw++ % 2 == 0 ? 0 : n - 1; };
  Tmir_MovingPic fog(random, 0, 0);
  fog.Xs = {-396, 100, 100, 100};
  fog.Ys = {0, 0, 0, -299};
  fog.Update(100, random);
  EXPECT_EQ(fog.Xs[1], 95);
  EXPECT_EQ(fog.Ys[1], -2);
  // x -401: back between 700 and 1499; y -301 likewise.
  EXPECT_GE(fog.Xs[0], 700);
  EXPECT_LE(fog.Xs[0], 1499);
  EXPECT_GE(fog.Xs[3], 700);
  EXPECT_LE(fog.Xs[3], 1499);
  fog.Update(150, random);  // 50 ms later: no move
  EXPECT_EQ(fog.Xs[1], 95);
}

// A palette picture entry of the given indices (0 keyed).
Bytes PaletteEntry(int width, int height, std::vector<std::uint16_t> palette, const std::vector<std::uint8_t>& indices) {
  return test::PalettePictureEntry(
      {.width = width, .height = height, .palette = std::move(palette), .packedRows = test::PackPaletteRows(indices, width, height)});
}

// A soft fog cloud: an ellipse of three palette rings, lighter towards its middle, keyed outside.
Bytes FogCloud(int width, int height, std::uint16_t tint) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height), 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const double dx = (x - width / 2.0) / (width / 2.0), dy = (y - height / 2.0) / (height / 2.0);
      const double d = dx * dx + dy * dy;
      indices[static_cast<std::size_t>(y * width + x)] = d >= 1 ? 0 : d > 0.6 ? 1 : d > 0.25 ? 2 : 3;
    }
  return PaletteEntry(width, height,
                      {0, static_cast<std::uint16_t>(0x4208 | tint), static_cast<std::uint16_t>(0x8410 | tint), 0xC618}, indices);
}

// The fog of the battle ground over a dark field: two big and two small clouds at their drawn
// places, moved twice up and left, each drawn at its place plus the battle view's offset.
TEST_F(SceneOverlaysTest, GoldenBattleFog) {
  test::ResourceScope resources;
  resources.dir().Write("pic/ItemNpc3.mrg", test::BuildMrgArchive({{"BFog1", FogCloud(360, 200, 0x0010)},
                                                                   {"BFog2", FogCloud(300, 180, 0x0200)},
                                                                   {"SFog1", FogCloud(160, 90, 0x0010)},
                                                                   {"SFog2", FogCloud(140, 80, 0x0200)}}));
  // The draws of the making: (x, y) of each cloud, less the offset's 200 margin.
  std::vector<int> draws{300, 250, 700, 500, 500, 520, 820, 300};
  std::size_t next = 0;
  const auto random = [&](int n) { return next < draws.size() ? draws[next++] % n : 0; };
  Tmir_MovingPic fog(random, -60, -40);
  EXPECT_EQ(fog.Xs[0], 300 - 60 - 200);
  EXPECT_EQ(fog.Ys[3], 300 - 40 - 200);
  Tqe_PlainPic frame;
  frame.SetSize(800, 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) frame.Pixels()[y * frame.Pitch() / 2 + x] = static_cast<std::uint16_t>(0x0120 + (y / 40) * 0x0020);
  fog.Update(100, random);
  fog.Draw(frame, 200, 60, 40, random);
  EXPECT_EQ(fog.Xs[0], 300 - 60 - 200 - 10);
  EXPECT_EQ(test::CompareWithGolden(frame, test::GoldenFolder("features/placed_objects") / "battle_fog.ppm"), "");
  EXPECT_TRUE(resources.errors().empty());
}

TEST_F(SceneOverlaysTest, TheArrowVolleyEndsWhenAnArrowLeaves) {
  Tmir_MovingArrow volley(0, 0);
  EXPECT_EQ(volley.Xs[1], 800);
  EXPECT_EQ(volley.Ys[6], 400);
  std::uint32_t now = 0;
  for (int step = 1; step <= 10; ++step) {
    volley.Update(now += 10);
    EXPECT_EQ(volley.Alive, 1) << step;
  }
  volley.Update(now += 10);  // arrow 7 passes y -80
  EXPECT_EQ(volley.Alive, 0);
}

TEST_F(SceneOverlaysTest, ATrapShowsThreeFramesThenEnds) {
  Tmir_MovinGjiguan trap(6, 100, 200);
  EXPECT_EQ(trap.FrameHeight(), 46);
  EXPECT_EQ(Tmir_MovinGjiguan(5, 0, 0).FrameHeight(), 46);
  EXPECT_EQ(Tmir_MovinGjiguan(7, 0, 0).FrameHeight(), 50);
  std::uint32_t now = 561;
  for (int frame = 1; frame <= 3; ++frame, now += 561) {
    EXPECT_FALSE(trap.Update(now));
    EXPECT_EQ(trap.Frame, frame);
    EXPECT_FALSE(trap.Update(now + 560));
  }
  EXPECT_TRUE(trap.Update(now));
  EXPECT_EQ(trap.Alive, 0);
  EXPECT_EQ(trap.Frame, 3);
  EXPECT_EQ(TrapPictureName(1), "jiguan11");
  EXPECT_EQ(TrapPictureName(10), "jiguan5");
  EXPECT_TRUE(TrapPictureName(0).empty());
  EXPECT_TRUE(TrapPictureName(11).empty());
  StartTrap(11, 0, 0);
  EXPECT_EQ(Trap(), nullptr);
}

// A solid palette picture of one colour.
Bytes SolidPicture(int width, int height, std::uint16_t colour) {
  return PaletteEntry(width, height, {0, colour}, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 1));
}

// The volley and the trap of the scene are drawn into the frame picture, which the stage then
// presents: one step on, arrow 0 at (61, 35) and the trap's frame 1 at its place.
TEST_F(SceneOverlaysTest, TheVolleyAndTheTrapGoIntoTheFramePicture) {
  test::ResourceScope resources;
  resources.dir().Write("pic/ItemNpc5.mrg", test::BuildMrgArchive({{"FlyEr", SolidPicture(8, 8, 0xF800)},
                                                                   {"FlyEr2", SolidPicture(8, 8, 0xF800)},
                                                                   {"FlyEr3", SolidPicture(8, 8, 0xF800)},
                                                                   {"FlyEr4", SolidPicture(8, 8, 0xF800)},
                                                                   {"jiguan3", SolidPicture(38, 46 * 4, 0x07E0)}}));
  CreateScreenPictures();
  Tqe_PlainPic& frame = ScreenPic();
  const auto at = [&frame](int x, int y) { return frame.Pixels()[y * frame.Pitch() / 2 + x]; };
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) frame.Pixels()[y * frame.Pitch() / 2 + x] = 0x0001;
  StartArrowVolley(0, 0);
  StartTrap(6, 300, 300);
  ASSERT_NE(ArrowVolley(), nullptr);
  ASSERT_NE(Trap(), nullptr);
  int ended = 0;
  DrawSceneVolleys(600, 0, 0, [&ended] { ++ended; });
  EXPECT_EQ(at(62, 36), 0xF800);
  EXPECT_EQ(at(60, 36), 0x0001);
  EXPECT_EQ(at(310, 310), 0x07E0);
  EXPECT_EQ(at(339, 310), 0x0001);
  EXPECT_EQ(ended, 0);
  // Both end by themselves: the trap after its third frame, the volley when an arrow leaves.
  for (std::uint32_t now = 1200; (ArrowVolley() != nullptr || Trap() != nullptr) && now < 20000; now += 600)
    DrawSceneVolleys(now, 0, 0, [&ended] { ++ended; });
  EXPECT_EQ(ArrowVolley(), nullptr);
  EXPECT_EQ(Trap(), nullptr);
  EXPECT_EQ(ended, 1);
  DestroyScreenPictures();
  EXPECT_TRUE(resources.errors().empty());
}

}  // namespace
}  // namespace xv
