// A man's walking speed by level and the restart of his walk segment where he stands.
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
