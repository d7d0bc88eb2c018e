/*
 * Checks the scene controller: the game clock it derives from a server value, the scene kind,
 * region group and music kind that follow from a map id, and what a map change does to the own
 * man, the stage controller and the wait for the server. The cases steer time by writing
 * FrameClock, so no real time passes. SetClock fixes a base and a base tick, and UpdateClock turns
 * the ticks since then into the date fields. ChangeScene enters the map at once and raises
 * SceChanging; Tick holds back its work until that flag drops or the wait runs out.
 */
#include "core/errors.h"
#include "core/gbk_text.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using SceneTest = WorldTest;

TEST_F(SceneTest, SetClockCountsTheQuartersOfTheCurrentUnit) {
  // Year 3, month 5, day 10, double-hour 7, step 3.
  const std::uint32_t value = 34560 * 3 + 2880 * 5 + 96 * 10 + 8 * 7 + 3;
  // The value is 119099. Its remainder by four, 3, counts the steps already passed, so the base
  // becomes 119096 and the base tick is set back 3 × 75000 = 225000 ms. The fields come from units
  // of 34560 a year, 2880 a month, 96 a day and 8 a double-hour.
  Scene().SetClock(value);
  EXPECT_EQ(GameClockBase, static_cast<std::int32_t>(value - 3));
  EXPECT_EQ(Scene().ClockBaseTick, FrameClock - 225000);
  EXPECT_EQ(Scene().GameYear, 3);
  EXPECT_EQ(Scene().GameMonth, 5);
  EXPECT_EQ(Scene().GameDay, 10);
  EXPECT_EQ(Scene().DoubleHour, 7);
  EXPECT_EQ(Scene().DoubleHourStep, 3);
  FrameClock += 600000;  // no word from the server: the clock stays at base + 3
  Scene().UpdateClock();
  EXPECT_EQ(Scene().DoubleHourStep, 3);
}

TEST_F(SceneTest, TheClockRunsAtMostThreeUnitsPastTheServer) {
  const std::uint32_t start = FrameClock;
  Scene().SetClock(96 * 5);  // a day's start, no quarter passed
  // The pairs sit on both sides of each 75000 ms boundary: 74999 still rounds down to step 0,
  // 75000 gives 1, and from 225000 on the count is held at 3.
  const struct {
    std::uint32_t after;
    std::uint8_t step;
  } steps[] = {{0, 0}, {74999, 0}, {75000, 1}, {149999, 1}, {150000, 2}, {224999, 2},
               {225000, 3}, {600000, 3}};
  for (const auto& s : steps) {
    FrameClock = start + s.after;
    Scene().UpdateClock();
    EXPECT_EQ(Scene().DoubleHourStep, s.step) << s.after;
  }
}

TEST_F(SceneTest, StepEdgeTickMarksTheEdgesAroundADoubleHourChange) {
  const std::uint32_t start = FrameClock;
  Scene().SetClock(8 * 3 + 4);  // double-hour 3, step 4: base 28
  // A marker value: reaching step 6 must leave the edge tick untouched.
  Scene().StepEdgeTick = 1;
  FrameClock = start + 150000;  // step 6
  Scene().UpdateClock();
  EXPECT_EQ(Scene().StepEdgeTick, 1u);
  // The value 31 puts the base tick 225000 ms back, so an edge four steps after it lies 75000 ms
  // ahead of FrameClock.
  Scene().SetClock(8 * 3 + 6 + 1);  // base 28 + 3 quarters: step 7, the unit ends in 75000 ms
  EXPECT_EQ(Scene().DoubleHourStep, 7);
  EXPECT_EQ(Scene().StepEdgeTick, Scene().ClockBaseTick + 4 * 75000);
  Scene().SetClock(8 * 4);  // step 0 of the next double-hour: the unit began now
  EXPECT_EQ(Scene().DoubleHour, 4);
  EXPECT_EQ(Scene().StepEdgeTick, FrameClock);
}

TEST_F(SceneTest, AClockValueBeyondTheBaseRangeLeavesTheClockAlone) {
  Scene().SetClock(96 * 2);
  // One past the largest signed 32-bit value, which the base cannot hold. The throw has to come
  // before anything is stored, so base 192 and day 2 survive.
  EXPECT_THROW(Scene().SetClock(0x80000000u), RangeError);
  EXPECT_EQ(GameClockBase, 96 * 2);
  EXPECT_EQ(Scene().GameDay, 2);
  // A negative base is accepted here and refused only by UpdateClock, which must throw before it
  // touches the date.
  Scene().SetClockBase(-5);
  EXPECT_THROW(Scene().UpdateClock(), RangeError);
  EXPECT_EQ(Scene().GameDay, 2);
}

// The neighbours 9359/9360 and 9363/9364 pin both ends of a run of picture scenes.
TEST_F(SceneTest, SceneKindOfMaps) {
  const struct {
    std::uint16_t map;
    std::uint8_t kind;
  } cases[] = {{1801, 1}, {9360, 1}, {9363, 1}, {9359, 0}, {9364, 0}, {9650, 6}, {9705, 6},
               {23105, 8}, {24105, 8}, {9902, 0}, {1000, 0}, {4000, 0}, {6457, 0}, {109, 0},
               {7, 0}, {1305, 1}, {15046, 0}, {100, 1}};
  for (const auto& c : cases) EXPECT_EQ(Tqe_SceneCtrl::SceneKindOfMap(c.map), c.kind) << c.map;
  // After a battle the ship's scenes are tile maps and the race map and map 109 picture scenes.
  const struct {
    std::uint16_t map;
    std::uint8_t kind;
  } afterBattle[] = {{9902, 0}, {6457, 1}, {109, 1}, {7, 0}, {9360, 1}, {9650, 6}, {23105, 8}, {1000, 0}};
  // Of the maps listed in both tables, only 6457 and 109 change their kind, from 0 to 1.
  for (const auto& c : afterBattle) EXPECT_EQ(Tqe_SceneCtrl::SceneKindAfterBattle(c.map), c.kind) << c.map;
}

// Regions can't be read off the distance between ids: 9612 and 9613 are apart while 9606 and 9701
// belong together. Some groups equal the id divided by 100 (4300 gives 43, 9108 gives 91), others
// are assigned (9106 gives 216, 1235 gives 107).
TEST_F(SceneTest, RegionGroups) {
  EXPECT_TRUE(Tqe_SceneCtrl::SameRegion(9606, 9701));
  EXPECT_FALSE(Tqe_SceneCtrl::SameRegion(9613, 9612));
  EXPECT_TRUE(Tqe_SceneCtrl::SameRegion(4311, 4399));
  EXPECT_FALSE(Tqe_SceneCtrl::SameRegion(4300, 4311));
  EXPECT_TRUE(Tqe_SceneCtrl::SameRegion(100, 5));
  const struct {
    std::int32_t map;
    std::int32_t group;
  } cases[] = {{1, 101},    {8, 28},     {17, 104},   {26, 111},   {55, 115},   {64, 108},
               {1235, 107}, {1305, 13},  {9003, 201}, {9020, 204}, {9106, 216}, {9108, 91},
               {9113, 251}, {9155, 355}, {9211, 218}, {9517, 237}, {9611, 125}, {9650, 96},
               {9713, 124}, {9860, 460}, {101, 1},    {4300, 43}};
  for (const auto& c : cases) EXPECT_EQ(Tqe_SceneCtrl::RegionGroup(c.map), c.group) << c.map;
}

TEST_F(SceneTest, MusicKindFollowsTheOwnMansMap) {
  Own().SetMapId(9850);
  EXPECT_EQ(Scene().MusicKind(), 3);
  Own().SetMapId(1320);
  EXPECT_EQ(Scene().MusicKind(), 2);
  Own().SetMapId(22);
  EXPECT_EQ(Scene().MusicKind(), 2);
  Own().SetMapId(25);
  // On this map the answer also depends on FrameClock, so the tick is pinned before each call.
  FrameClock = 1001;
  EXPECT_EQ(Scene().MusicKind(), 1);
  FrameClock = 1002;
  EXPECT_EQ(Scene().MusicKind(), 4);
}

TEST_F(SceneTest, FirstSceneChangeEntersTheMapAndWaitsForTheServer) {
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(Scene().MapId, 0);
  Tqe_StageCtrl& stage = *StageCtrl();
  // A walk still pending from the old map must be dropped by the change, its coordinates
  // overwritten with 0xFFFFFFFF.
  stage.PendingWalk = {10, 20, 30, 40};
  stage.WalkPending = true;
  Scene().SendChangeScene = 1;
  Scene().ChangeScene(5000);
  EXPECT_EQ(Scene().MapId, 5000);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(Scene().LastTileMapId, 5000u);
  EXPECT_EQ(Scene().SceChanging, 1);
  EXPECT_EQ(Scene().SceChangingTick, FrameClock);
  EXPECT_EQ(Scene().SendChangeScene, 0);
  EXPECT_EQ(Scene().CoordOffsetX, 25600);
  EXPECT_FALSE(stage.WalkPending);
  EXPECT_EQ(stage.PendingWalk[0], 0xFFFFFFFFu);
  EXPECT_EQ(Own().MapId, 5000);
  EXPECT_EQ(windowCloses, 0);

  Scene().ChangeScene(1305);
  EXPECT_EQ(Scene().SceneKind, kScenePicture);
  // A picture scene leaves the last tile map's id standing and uses no coordinate offset.
  EXPECT_EQ(Scene().LastTileMapId, 5000u);
  EXPECT_EQ(Scene().CoordOffsetX, 0);
}

TEST_F(SceneTest, SceneChangeNoticesAndGameMasterMaps) {
  Scene().ChangeScene(9000);
  Scene().ChangeScene(9135);
  ASSERT_EQ(services.Notes.size(), 1u);
  EXPECT_EQ(services.Notes[0].first, Bytes("咻~你哇的一声跌入洞内"_gbk));
  // Entering the map the man is already on must not repeat the notice.
  Scene().ChangeScene(9135);
  EXPECT_EQ(services.Notes.size(), 1u);

  GameMasterFlag = 1;
  Scene().ChangeScene(1801);
  EXPECT_EQ(windowCloses, 0);
  EXPECT_EQ(Scene().SceneKind, kScenePicture);
  GameMasterFlag = 0;
  Scene().ChangeScene(1800);
  EXPECT_EQ(windowCloses, 1);
  // The session closes; the window goes at the end of the frame and the map is entered meanwhile.
  EXPECT_EQ(Scene().MapId, 1800);
  EXPECT_EQ(Own().MapId, 1800);
  EXPECT_EQ(Scene().SceChanging, 1);
}

TEST_F(SceneTest, HomeFlagsFollowTheMap) {
  Scene().ChangeScene(21005);
  EXPECT_EQ(Scene().InHomeLot, 1);
  Scene().ChangeScene(23105);
  EXPECT_EQ(Scene().InHomeLot, 0);
  EXPECT_EQ(Scene().InMultiFloorHome, 1);
  EXPECT_EQ(Scene().SceneKind, kSceneHouse);
  Scene().ChangeScene(22001);
  EXPECT_EQ(Scene().InMultiFloorHome, 0);
}

TEST_F(SceneTest, TickWaitsForTheGoAheadAndEndsTheWaitAfterTwentySeconds) {
  int readies = 0;
  RegisterServerMessageHandler(49, [&](Tqe_StageCtrl&, std::string_view body) {
    EXPECT_TRUE(body.empty());
    ++readies;
    SceneCtrl()->SceChanging = 0;
  });
  Scene().SetClock(96);
  Scene().ChangeScene(1000);
  const std::uint32_t changed = FrameClock;
  // Setting the base tick back makes the clock a witness: step 0 after a Tick proves that it
  // returned before updating the clock.
  Scene().ClockBaseTick = changed - 75000;  // the clock would show step 1 by now
  FrameClock = changed + 20000;
  Scene().Tick();
  EXPECT_EQ(readies, 0);
  EXPECT_EQ(Scene().DoubleHourStep, 0);  // the tick waits
  // The limit is exclusive: 20000 ms still waits, 20001 ms calls the handler of message 49 with an
  // empty body.
  FrameClock = changed + 20001;
  Scene().Tick();
  EXPECT_EQ(readies, 1);
  EXPECT_EQ(Scene().SceChanging, 0);
  EXPECT_EQ(Scene().DoubleHourStep, 1);  // the rest of that same tick runs
}

}  // namespace
}  // namespace xv::test
