// The scene overlays: the wish lanterns' making and draw list, the fog's drift, the arrow
// volley's life and the trap's frames.
#include "features/placed_objects/scene_overlays.h"

#include <gtest/gtest.h>

#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

struct SceneOverlaysTest : ::testing::Test {
  void TearDown() override { FreeAllWishLights(); }
};

TEST_F(SceneOverlaysTest, LanternsAreMadeByTheirMessageAndListedOnlyOnTheirMap) {
  HandleWishLanterns(std::string_view("\x02", 1));  // another feature's
  EXPECT_EQ(WishLights(), nullptr);
  HandleWishLanterns(std::string_view("\x01", 1));
  Tmir_WhishLightHandler* lights = WishLights();
  ASSERT_NE(lights, nullptr);
  lights->WishedToday = 1;
  HandleWishLanterns(std::string_view("\x01", 1));  // kept
  EXPECT_EQ(WishLights()->WishedToday, 1);
  HandleWishLanterns(std::string_view("\x03", 1));  // made anew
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

}  // namespace
}  // namespace xv
