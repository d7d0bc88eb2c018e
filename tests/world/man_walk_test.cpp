// A man's walking speed by level and the restart of his walk segment where he stands.
#include "client/qe_comm.h"
#include "support/common/temp_dir.h"
#include "support/world/tile_map_builder.h"
#include "world/tilemap/vex_draw.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using ManWalkTest = WorldTest;

TEST_F(ManWalkTest, SpeedLevelsGiveSpeedAndFrameInterval) {
  const struct {
    std::uint8_t level;
    std::int32_t speed;
    std::uint32_t interval;
  } cases[] = {{0, 20, 100}, {2, 20, 100}, {3, 22, 100}, {20, 260, 100},
               {21, 274, 94}, {30, 400, 65}, {255, 3550, 7}};
  Tqe_Man man;
  for (const auto& c : cases) {
    man.SetSpeedLevel(c.level);
    EXPECT_EQ(man.Speed, c.speed) << int(c.level);
    EXPECT_EQ(man.WalkFrameInterval, c.interval) << int(c.level);
  }
}

TEST_F(ManWalkTest, RebaseMovesTheSegmentStartOnByTheWalkedTime) {
  Tqe_Man man;
  man.PlaceAt(100, 100, 0);
  man.RebaseWalk();  // standing: nothing changes
  EXPECT_EQ(man.SegmentStartTime, FrameClock);

  const std::uint32_t start = FrameClock;
  man.MotionState = kMotionWalking;
  man.SetX(230);  // 130 px at 260 px per 2000 ms: 1000 ms of walking
  FrameClock = start + 1500;
  man.RebaseWalk();
  EXPECT_EQ(man.SegmentStartTime, start + 1000);
  EXPECT_EQ(man.SegmentStartX, 230);
  EXPECT_EQ(man.SegmentStartY, 100);

  man.SetX(360);  // as long again but only 400 ms passed: the segment starts now
  FrameClock = start + 1400;
  man.RebaseWalk();
  EXPECT_EQ(man.SegmentStartTime, start + 1400);

  man.SetY(100 + 10001);  // beyond the reach of the reckoning: starts now
  FrameClock = start + 9000;
  man.RebaseWalk();
  EXPECT_EQ(man.SegmentStartTime, start + 9000);
  EXPECT_EQ(man.SegmentStartY, 10101);
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// Walks and their frames on a small tile map: 16-pixel cells (8, 8) .. (9, 9) blocked.
class ManFrameTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    TileMapBuilder map(20, 20);
    for (int sx = 8; sx <= 9; ++sx)
      for (int sy = 8; sy <= 9; ++sy) map.Block(sx, sy);
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
    StageCtrl()->Commute().ClearSendQueues();
  }
  // Another man walking from (x, y) toward (toX, toY), `ms` into the walk after one frame.
  Tqe_Man& Walker(std::int32_t x, std::int32_t y, std::int32_t toX, std::int32_t toY, std::uint32_t ms) {
    Tqe_Man& m = *ManManager()->ManAt(ManManager()->AddMan(500));
    m.PlaceAt(x, y, 0);
    m.WalkFromHere(toX, toY);
    FrameClock += ms;
    m.FrameUpdate();
    return m;
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return {queue.begin(), queue.end()};
  }
};

TEST_F(ManFrameTest, AWalkIsInterpolatedFromItsStartTime) {
  const struct {
    const char* what;
    std::int32_t x, y, toX, toY;
    std::uint32_t ms;
    std::int32_t atX, atY;
    std::uint8_t state;
  } cases[] = {
      {"half a second at 260", 100, 100, 360, 100, 500, 166, 100, kMotionWalking},
      {"two seconds: arrived", 100, 100, 360, 100, 2000, 360, 100, kMotionStanding},
      {"long past the end: not beyond it", 100, 100, 360, 100, 9000, 360, 100, kMotionStanding},
      {"an odd sum moves one pixel right", 0, 100, 200, 100, 777, 102, 100, kMotionWalking},
      {"leftwards and up", 400, 300, 140, 40, 1000, 308, 208, kMotionWalking},
      {"3000 px away: placed at once", 0, 0, 3000, 0, 20, 3000, 0, kMotionStanding},
      {"2999 px away: walks", 0, 0, 2999, 0, 20, 4, 0, kMotionWalking},
      {"3000 px up: placed at once", 0, 3000, 0, 0, 20, 0, 0, kMotionStanding},
      {"no way to go", 50, 50, 50, 50, 500, 50, 50, kMotionStanding},
  };
  for (const auto& c : cases) {
    const Tqe_Man& m = Walker(c.x, c.y, c.toX, c.toY, c.ms);
    EXPECT_EQ(m.GetX(), c.atX) << c.what;
    EXPECT_EQ(m.GetY(), c.atY) << c.what;
    EXPECT_EQ(m.MotionState, c.state) << c.what;
  }
}

TEST_F(ManFrameTest, AManNeverStepsBackFromWhereHeIsDrawn) {
  Tqe_Man& m = Walker(100, 100, 360, 100, 0);
  m.SetX(150);  // ahead of the segment's time
  FrameClock += 100;
  m.FrameUpdate();
  EXPECT_EQ(m.GetX(), 150);
}

TEST_F(ManFrameTest, AnotherManStopsOnABlockedCell) {
  // Cell (8, 5) .. the blocked cells (8, 8), (9, 9): walking down column 8.
  const struct {
    const char* what;
    std::int32_t toY;
    std::int32_t atY;
  } cases[] = {
      {"the destination is free: put there", 200, 200},
      {"the destination is blocked too: back where he stood", 152, 123},
  };
  for (const auto& c : cases) {
    Tqe_Man& m = Walker(136, 100, 136, c.toY, 0);
    FrameClock += 180;  // from y 100 to 123 ...
    m.FrameUpdate();
    ASSERT_EQ(m.GetY(), 123) << c.what;
    FrameClock += 80;  // ... to 134: cell row 8, blocked
    m.FrameUpdate();
    EXPECT_EQ(m.GetY(), c.atY) << c.what;
    EXPECT_EQ(m.MotionState, kMotionStanding) << c.what;
    ManManager()->RemoveMan(500);
  }
  DebugFlag = 1;  // the debug switch lets him walk through
  Tqe_Man& m = Walker(136, 100, 136, 200, 260);
  EXPECT_EQ(m.GetY(), 134);
  EXPECT_EQ(m.MotionState, kMotionWalking);
  DebugFlag = 0;
}

TEST_F(ManFrameTest, TheOwnManHaltsOffABlockedCellAndReportsWhereHeStands) {
  Own().PlaceAt(136, 136, 3);  // cell (8, 8): blocked; (9, 8) also blocked, (8, 7) is free
  ManManager()->RouteLeg = 2;
  Own().Halt();
  EXPECT_EQ(Own().GetX(), 8 * 16 + 8);
  EXPECT_EQ(Own().GetY(), 7 * 16 + 8);
  EXPECT_EQ(ManManager()->RouteLeg, -1);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("07 01 88 00 78 00 03")}));
  // Another man just stops, unreported.
  StageCtrl()->Commute().ClearSendQueues();
  Tqe_Man& m = Walker(300, 300, 400, 300, 500);
  m.Halt();
  EXPECT_EQ(m.DestX, m.GetX());
  EXPECT_EQ(m.MotionState, kMotionStanding);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ManFrameTest, TheOwnManCountsHisWalkedDistance) {
  float walked = 0;
  TheCharacterHooks().addOwnWalkedDistance = [&walked](float d) { walked += d; };
  Own().PlaceAt(100, 100, 0);
  Own().WalkFromHere(360, 100);
  FrameClock += 500;
  Own().FrameUpdate();
  EXPECT_FLOAT_EQ(walked, 66.0f);
  Own().WalkFromHere(4000, 100);  // far: placed at once, counted as 1000
  FrameClock += 20;
  Own().FrameUpdate();
  EXPECT_FLOAT_EQ(walked, 1066.0f);
}

TEST_F(ManFrameTest, JumpsFlyAnArcAndLand) {
  Own().PlaceAt(100, 100, 0);
  Own().JumpTo(100, 100, 300, 100);
  EXPECT_EQ(Own().MotionState, kMotionJumping);
  EXPECT_EQ(Own().Direction, 6);
  FrameClock += 200;
  Own().FrameUpdate();
  EXPECT_GT(Own().GetX(), 100);
  EXPECT_LT(Own().GetX(), 300);
  EXPECT_LT(Own().GetY(), 100);  // above the line while in the air
  FrameClock += 5000;
  Own().FrameUpdate();
  EXPECT_EQ(Own().GetX(), 300);
  EXPECT_EQ(Own().GetY(), 100);
  EXPECT_EQ(Own().MotionState, kMotionStanding);
  // A jump from the destination onto itself lands there at once.
  Own().PlaceAt(50, 50, 0);
  Own().JumpTo(200, 200, 200, 200);
  EXPECT_EQ(Own().GetX(), 200);
  EXPECT_EQ(Own().MotionState, kMotionStanding);
}

TEST_F(ManFrameTest, PlacementsMountingAndTheSeaView) {
  Tqe_Man& m = Own();
  m.PlaceAt(100, 100, 0);
  m.PlaceFacing(300, 100);  // facing the way from the old position
  EXPECT_EQ(m.Direction, 6);
  EXPECT_EQ(m.GetX(), 300);
  m.Mount();  // no horse: nothing
  EXPECT_EQ(m.Riding, 0);
  m.AttachHorse(1);
  m.Mount();
  EXPECT_EQ(m.Riding, 1);
  EXPECT_EQ(m.Horse->State, Tqe_Horse::kRidden);
  m.SetSpeedLevel(40);
  m.Dismount();
  EXPECT_EQ(m.Riding, 0);
  EXPECT_EQ(m.Speed, 260);
  EXPECT_EQ(m.Horse->State, 0);

  m.SeaX = 100;
  m.SeaY = 100;
  m.WalkFromSea(360, 100);
  FrameClock += 500;
  m.FrameUpdateSea();
  EXPECT_EQ(m.SeaX, 166);
  EXPECT_EQ(m.GetX(), 300);  // the land position stays
  m.PlaceAtSea(40, 40);
  EXPECT_EQ(m.SeaX, 40);
  EXPECT_EQ(m.MotionState, kMotionStanding);
}

TEST_F(ManFrameTest, TheTimedEffectEndsWithoutItsItemAndIsToldToTheServer) {
  Own().TimedEffectKind = 1;
  Own().TimedEffectTime = FrameClock;
  Own().TimedEffectPeriod = 1000;
  bool holds = true;
  TheCharacterHooks().ownHoldsTimedEffectItem = [&holds] { return holds; };
  FrameClock += 1001;
  Own().FrameUpdate();
  EXPECT_EQ(Own().TimedEffectKind, 1);
  EXPECT_EQ(Own().TimedEffectTime, FrameClock);
  holds = false;
  FrameClock += 1001;
  Own().FrameUpdate();
  EXPECT_EQ(Own().TimedEffectKind, 0);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].substr(0, 2), FromHex("70 01"));
}

}  // namespace
}  // namespace xv::test
