// The map view's firework show: the slots a firework takes, their ageing while a show runs, the
// single firework's show that ends with its slot, and the spawning steps of the shows.
#include <gtest/gtest.h>

#include <vector>

#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/command_menu_links.h"
#include "world/scene/qe_scene.h"
#include "world/view/qe_map_ctrl.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class MapViewFireworksTest : public ::testing::Test {
 protected:
  MapViewFireworksTest() {
    FrameClock = 50000;
    view.ShowRandom = [](int bound) { return 3 % bound; };
  }
  ~MapViewFireworksTest() override { FrameClock = savedClock; }
  int SlotsInUse() const {
    int n = 0;
    for (const auto& slot : view.Fireworks) n += slot.Kind != 0 ? 1 : 0;
    return n;
  }
  Tqe_MapCtrl view;
  std::uint32_t savedClock = FrameClock;
};

TEST_F(MapViewFireworksTest, AFireworkTakesTheFirstFreeSlotWithItsKindsParticlesAndStylesSpread) {
  struct Case {
    int kind, style;
    int count, spread;  // count 0: dropped
  };
  const Case cases[] = {
      {1, 1, 30, 10}, {4, 2, 40, 20}, {5, 3, 30, 5}, {2, 5, 30, 1},
      {0, 2, 0, 0},   {6, 2, 0, 0},   {3, 0, 0, 0},  {3, 6, 0, 0},
  };
  for (const Case& c : cases) {
    Tqe_MapCtrl fresh;
    fresh.AddFirework(100, 100, c.kind, c.style);
    EXPECT_EQ(fresh.Fireworks[0].Kind, c.count == 0 ? 0 : c.kind) << c.kind << "/" << c.style;
    EXPECT_EQ(fresh.Fireworks[0].Count, c.count) << c.kind << "/" << c.style;
    EXPECT_EQ(fresh.Fireworks[0].Spread, c.spread) << c.kind << "/" << c.style;
    EXPECT_EQ(fresh.FireAge[0], c.count == 0 ? 0 : 1) << c.kind << "/" << c.style;
  }
  for (int i = 0; i < Tqe_MapCtrl::kFireworkSlots + 1; ++i) view.AddFirework(10, 10, 1 + i % 5, 2);
  EXPECT_EQ(SlotsInUse(), Tqe_MapCtrl::kFireworkSlots) << "the 101st firework is dropped";
  view.Fireworks[42] = {};
  view.AddFirework(10, 10, 4, 1);
  EXPECT_EQ(view.Fireworks[42].Kind, 4);
}

TEST_F(MapViewFireworksTest, ASingleFireworksShowEndsWhenItsSlotAgesOut) {
  view.AddFirework(10, 10, 2, 2);
  view.UpdateFireworks();
  EXPECT_EQ(view.FireAge[0], 1) << "no show running: nothing ages";
  view.ShowOn = 1;
  view.ShowCount = 1000;
  for (int frame = 0; frame < 98; ++frame) view.UpdateFireworks();
  EXPECT_EQ(view.FireAge[0], 99);
  view.UpdateFireworks();
  EXPECT_EQ(view.FireAge[0], 100);
  EXPECT_EQ(view.ShowOn, 1);
  view.UpdateFireworks();
  EXPECT_EQ(view.Fireworks[0].Kind, 0) << "aged out";
  EXPECT_EQ(view.ShowOn, 1);
  view.UpdateFireworks();
  EXPECT_EQ(view.ShowOn, 0) << "every slot free ends the show";
  view.StepFireworkShow();
  EXPECT_EQ(SlotsInUse(), 0) << "a show at 1000 spawns nothing";
}

TEST_F(MapViewFireworksTest, TheShowsSpawnAFireworkAFrameAndCountAStepEvery300Ms) {
  // The random show: first the fixed one, then (kind by step, the random style 3 + 1).
  view.ShowOn = 1;
  view.ShowFirst = 1;
  view.ShowTick = FrameClock;
  view.StepFireworkShow();
  EXPECT_EQ(view.Fireworks[0].Kind, 5);
  EXPECT_EQ(view.Fireworks[0].Spread, 20);
  EXPECT_EQ(view.ShowFirst, 0);
  const int kindByStep[] = {5, 2, 3, 1, 4};
  const int spreadByStep[] = {20, 1, 1, 1, 1};  // step 0 in style 2, the others in style 4
  for (int step = 0; step < 5; ++step) {
    view.ShowCount = static_cast<std::int16_t>(step);
    view.StepFireworkShow();
    EXPECT_EQ(view.Fireworks[static_cast<std::size_t>(step + 1)].Kind, kindByStep[step]) << step;
    EXPECT_EQ(view.Fireworks[static_cast<std::size_t>(step + 1)].Spread, spreadByStep[step]) << step;
  }
  EXPECT_EQ(view.ShowCount, 4) << "no 300 ms passed";
  FrameClock += 301;
  view.StepFireworkShow();
  EXPECT_EQ(view.ShowCount, 5);
  EXPECT_EQ(view.ShowTick, FrameClock);

  // The styled shows of the sky fireworks: (first, second) kinds by style, steps 0..2 and 3..4.
  struct Styled {
    std::uint8_t style;
    int first, second;
  };
  const Styled styled[] = {{1, 2, 3}, {2, 4, 5}, {3, 1, 4}};
  for (const Styled& s : styled) {
    Tqe_MapCtrl sky;
    sky.ShowOn = 1;
    sky.ShowStyle = s.style;
    sky.ShowTick = FrameClock;
    for (int step = 0; step < 5; ++step) {
      sky.ShowCount = static_cast<std::int16_t>(step);
      sky.StepFireworkShow();
      EXPECT_EQ(sky.Fireworks[static_cast<std::size_t>(step)].Kind, step <= 2 ? s.first : s.second) << int(s.style);
    }
  }
  view.ShowCount = Tqe_MapCtrl::kShowSteps;
  const int before = SlotsInUse();
  view.StepFireworkShow();
  EXPECT_EQ(SlotsInUse(), before) << "a show at its 75th step spawns no more";
}

// The command menu's item answers reach the world: the sky show's style, the single firework at
// the mouse with the map point under it, the ten character-firework slots, the ring slot, the
// spouse, the men's positions and the own man's pose.
class WorldFireworksTest : public WorldTest {
 protected:
  void TearDown() override {
    CommandMenuPortSet() = {};
    SetMenuHandler(nullptr);
    WorldTest::TearDown();
  }
};

TEST_F(WorldFireworksTest, TheMenusFireworkPortsStartTheMapViewsShowsAndTheTextSlots) {
  ASSERT_NE(MapView(), nullptr);
  ConnectCommandMenuToWorld();
  const CommandMenuPorts& p = CommandMenuPortSet();
  Tqe_MapCtrl& view = *MapView();
  view.ShowCount = 40;
  p.startSkyFirework(3);
  EXPECT_EQ(view.ShowOn, 1);
  EXPECT_EQ(view.ShowCount, 0);
  EXPECT_EQ(view.ShowStyle, 3);

  SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  MenuHandler()->MouseX = 250;
  MenuHandler()->MouseY = 120;
  view.OriginX = 1000;
  view.OriginY = 2000;
  EXPECT_EQ(p.startGroundFirework(4, 2), (std::pair<std::int32_t, std::int32_t>{1250, 2120}));
  EXPECT_EQ(view.ShowCount, 1000);
  EXPECT_EQ(view.Fireworks[0].Kind, 4);

  for (int i = 1; i <= 10; ++i) EXPECT_GE(p.launchCharacterFirework(500, 600, "Hi"), 1) << i;
  EXPECT_EQ(p.launchCharacterFirework(500, 600, "Hi"), 0) << "the eleventh finds no slot";
  EXPECT_EQ(Scene().TextFireworks[10].Length, 2);
}

// The ring question's and the divorce's reads, and the end of the command cursor mode's pose.
TEST_F(WorldFireworksTest, TheMenuReadsTheRingSlotSpouseAndPositionsAndClearsTheOwnPose) {
  ConnectCommandMenuToWorld();
  const CommandMenuPorts& p = CommandMenuPortSet();
  OwnRole().Equipment[7].ItemId = 23045;
  OwnRole().SpouseName = "Ann";
  EXPECT_EQ(p.ownRingItem(), 23045);
  EXPECT_EQ(p.ownSpouseName(), "Ann");
  Own().SetX(300);
  Own().SetY(400);
  EXPECT_EQ(p.manPosition(kOwnId), (std::pair<std::int32_t, std::int32_t>{300, 400}));
  EXPECT_EQ(p.manPosition(9999), std::nullopt);
  Own().PoseMark = 1;
  Own().PosePartnerId = 20021;
  p.clearOwnPose();
  EXPECT_EQ(Own().PoseMark, 0);
  EXPECT_EQ(Own().PosePartnerId, 0);
}

}  // namespace
}  // namespace xv::test
