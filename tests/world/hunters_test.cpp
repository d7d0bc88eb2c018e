// Roaming monsters: their active hours, the rest-wander cycle, the catch test and the attack
// (0x82), giving up (0x83), the server's state changes, the attack click, drawing and the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/world/recording_man_painter.h"
#include "support/world/tile_map_builder.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_path_finders.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

// Drives the roaming monsters through frame updates on a 60 by 60 map and checks their states, the
// records queued for the server and the scene objects fired. A test places monsters around the own
// man at (600, 600), sets their timers relative to FrameClock, then moves time on with Frames or
// hands a server state to the manager. Sent drains the send queue, so a later call shows just what
// was queued since the one before. The random and scene hooks read the fixture's fields when
// called, so a test can change an answer midway.
class HuntersTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    TileMapBuilder map(60, 60);
    ASSERT_TRUE(TileMap()->LoadPackedRecord(map.Packed()));
    // The answer stays within 0 to n - 1 however large draw is: with draw at 110, n = 200 gives
    // 110 and n = 50 gives 49.
    TheNpcHooks().random = [this](std::int32_t n) { return std::min(draw, n - 1); };
    TheHunterHooks().objectReady = [this](std::uint16_t) { return ready; };
    TheHunterHooks().fireObject = [this](std::uint16_t slot) { fired.push_back(slot); };
    Own().PlaceAt(600, 600, 0);
    // The world's pair of monster path finders, as the scene controller makes them.
    CreatePathFinder(WorldPathFinder::NpcPathTile);
    CreatePathFinder(WorldPathFinder::NpcPathScene);
    Hunters().Clear();
    // Comes last, so that records queued during the set-up are not counted as the monsters' own.
    StageCtrl()->Commute().ClearSendQueues();
  }
  // The hooks hold a pointer to this fixture, so they must be reset before it is destroyed, or a
  // later call would reach a dead object.
  void TearDown() override {
    DestroyPathFinder(WorldPathFinder::NpcPathTile);
    DestroyPathFinder(WorldPathFinder::NpcPathScene);
    Hunters().Clear();
    ResetHunterHooks();
    ResetNpcHooks();
    WorldTest::TearDown();
  }
  Tqe_HunterManager& Hunters() { return *HunterManager(); }
  // A monster with its home at (x, y), always active unless hours are given.
  Tqe_Hunter& Monster(std::int32_t x, std::int32_t y, std::uint8_t first = 255, std::uint8_t last = 255) {
    // Keys follow the table's fill: after Clear the first monster gets key 5 and the second 6,
    // which the tests rely on in the expected record bytes. The 9 is the slot that fireObject
    // later reports.
    Tqe_Hunter& h = *Hunters().HunterAt(Hunters().AddHunter(static_cast<std::uint16_t>(Hunters().HighWater() + 5), 9, 300));
    h.X = h.HomeX = h.StartX = h.TargetX = x;
    h.Y = h.HomeY = h.StartY = h.TargetY = y;
    h.HoursA[3] = first;
    h.HoursB[3] = last;
    // Active is worked out from the hours, so it must be refreshed after they are set.
    h.UpdateActive();
    return h;
  }
  std::vector<Bytes> Sent() { return TakeSent(StageCtrl()->Commute()); }
  // The clock moves before each update, so Frames(1, 3990) is a single update that sees 3990 ms
  // gone, not many small ones.
  void Frames(int n, std::uint32_t ms = 20) {
    for (int i = 0; i < n; ++i) {
      FrameClock += ms;
      Hunters().FrameUpdate();
    }
  }

  std::int32_t draw = 0;
  bool ready = true;
  std::vector<std::uint16_t> fired;
};

TEST_F(HuntersTest, ActiveHoursWrapOverMidnightAndTwoFiftyFiveIsAlways) {
  Tqe_Hunter& night = Monster(100, 100, 11, 2);
  Tqe_Hunter& always = Monster(100, 100);
  Tqe_Hunter& one = Monster(100, 100, 5, 5);
  Tqe_Hunter& day = Monster(100, 100, 3, 6);
  for (std::uint8_t h = 0; h < 12; ++h) {
    Scene().DoubleHour = h;
    for (Tqe_Hunter* m : {&night, &always, &one, &day}) m->UpdateActive();
    // A first hour above the last one wraps: 11 to 2 covers the double-hours 11, 0, 1 and 2. Both
    // ends are included.
    EXPECT_EQ(night.Active, h == 11 || h <= 2) << int(h);
    EXPECT_EQ(always.Active, 1) << int(h);
    EXPECT_EQ(one.Active, h == 5) << int(h);
    EXPECT_EQ(day.Active, h >= 3 && h <= 6) << int(h);
  }
}

TEST_F(HuntersTest, RestingMonstersWanderAndComeBackToRest) {
  draw = 110;  // the roam point is the home point itself
  Tqe_Hunter& h = Monster(200, 200);
  // Moving the home 100 px away from where the monster stands gives the walk a distance that can
  // be checked.
  h.HomeX = 300;
  h.RestPeriod = 900;
  h.StateTime = FrameClock;
  // 40 frames of 20 ms make 800 ms, short of the 900 ms rest; the next ten bring it to 1000 ms.
  Frames(40);
  EXPECT_EQ(h.State, Tqe_Hunter::Resting) << "the rest period has not passed";
  Frames(10);
  EXPECT_EQ(h.State, Tqe_Hunter::Wandering);
  // Within its home square the roam point, moved onto a free cell beside it, is the target.
  EXPECT_NEAR(h.TargetX, 300, 16);
  // The free cell may lie up to 16 px from the home, so arrival is checked against the target
  // really chosen, not against 300.
  const std::int32_t target = h.TargetX;
  Frames(60);
  EXPECT_EQ(h.State, Tqe_Hunter::Resting);
  EXPECT_EQ(h.X, target);
  EXPECT_TRUE(Sent().empty()) << "the catch pause after creation has not passed";
}

TEST_F(HuntersTest, ANearOwnManIsAnnouncedOnceAndTheSilenceEndsInRest) {
  Tqe_Hunter& h = Monster(650, 620);
  // The last catch is put far enough back for the pause to be over; 9000 ms would still be
  // refused, as the refusal cases show.
  h.CatchTime = FrameClock - 20000;
  h.State = Tqe_Hunter::Wandering;
  h.TargetX = 700;
  h.SegmentTime = FrameClock;
  Frames(1);
  EXPECT_EQ(h.State, Tqe_Hunter::Announced);
  // The message code 0x82 is followed by the monster's key as two bytes, low byte first: key 5
  // gives 05 00.
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("82 05 00")});
  // The wait is tested on both sides of its limit: 3990 ms after the announcement it still holds,
  // and 20 ms later, at 4010 ms, it has ended.
  Frames(1, 3990);
  EXPECT_EQ(h.State, Tqe_Hunter::Announced);
  Frames(1, 20);
  EXPECT_EQ(h.State, Tqe_Hunter::Resting) << "no answer within 4000 ms";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HuntersTest, CatchTestRefusals) {
  struct Case {
    const char* what;
    std::function<void(Tqe_Hunter&)> set;
  } cases[] = {
      {"pause after the last catch", [](Tqe_Hunter& h) { h.CatchTime = FrameClock - 9000; }},
      {"too far in y", [this](Tqe_Hunter&) { Own().PlaceAt(600, 1100, 0); }},
      {"outside the home square", [](Tqe_Hunter& h) { h.HomeX = h.X = 1100; }},
      {"checked within 2000 ms", [](Tqe_Hunter& h) { h.CheckTime = FrameClock - 1500; }},
      {"scene object not ready", [this](Tqe_Hunter&) { ready = false; }},
      {"picture scene kind 6", [this](Tqe_Hunter&) { Scene().SceneKind = 6; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same position as the announcing test and spoils one condition. The
    // own man's place, ready and the scene kind outlive a case, so they are put back before the
    // next.
    Hunters().Clear();
    Own().PlaceAt(600, 600, 0);
    ready = true;
    Scene().SceneKind = 0;
    Tqe_Hunter& h = Monster(650, 620);
    h.CatchTime = FrameClock - 20000;
    c.set(h);
    EXPECT_FALSE(h.CanCatch());
  }
  // The last case leaves scene kind 6 behind, so it is cleared once more after the loop.
  Scene().SceneKind = 0;
}

TEST_F(HuntersTest, MerchantsAreNeverAnnouncedButTheMonsterStillWaits) {
  Own().SetProfession(12);
  Tqe_Hunter& h = Monster(650, 620);
  h.CatchTime = FrameClock - 20000;
  h.State = Tqe_Hunter::Wandering;
  h.TargetX = 700;
  h.SegmentTime = FrameClock;
  Frames(1);
  // The state change does not depend on the message: a merchant's client sends nothing, yet the
  // monster enters the same waiting state.
  EXPECT_EQ(h.State, Tqe_Hunter::Announced);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HuntersTest, ChaseReachesTheOwnManAndFiresTheSceneObject) {
  Tqe_Hunter& h = Monster(450, 600);
  Tqe_Hunter& other = Monster(300, 400);
  // State 1 starts a chase of the man with the given id. Both monsters chase the own man, but h is
  // 150 px away and the other about 360 px, so h arrives first.
  Hunters().SetHunterState(h.Key, 1, kOwnId);
  Hunters().SetHunterState(other.Key, 1, kOwnId);
  EXPECT_EQ(h.State, Tqe_Hunter::Chasing);
  EXPECT_EQ(h.FrameInterval, 90);
  Frames(200);
  EXPECT_EQ(h.State, Tqe_Hunter::FightStarted);
  EXPECT_EQ(Hunters().CurrentFightKey, h.Key);
  EXPECT_EQ(fired, std::vector<std::uint16_t>{9});
  EXPECT_EQ(other.State, Tqe_Hunter::GaveUp) << "the other chaser is released";
  EXPECT_EQ(other.X, other.HomeX);
  const std::vector<Bytes> sent = Sent();
  // Key 6 belongs to the second monster, so this is its giving-up record. The list is searched
  // rather than compared whole, as other records may stand beside it.
  EXPECT_NE(std::find(sent.begin(), sent.end(), FromHex("83 06 00")), sent.end());
  EXPECT_GT(PathFinder(WorldPathFinder::NpcPathTile)->Count(), 0) << "the chase walks on the world's monster finder";
}

TEST_F(HuntersTest, ServerStatesAndTheirRefusals) {
  Tqe_Hunter& h = Monster(300, 300);
  Hunters().SetHunterState(h.Key, 1, 4242);  // no such man on the map
  EXPECT_EQ(h.State, Tqe_Hunter::Resting);
  Hunters().SetHunterState(999, 2, 0);  // no such monster
  // An unknown state code leaves the monster as it was.
  Hunters().SetHunterState(h.Key, 9, 0);
  EXPECT_EQ(h.State, Tqe_Hunter::Resting);
  Hunters().SetHunterState(h.Key, 2, 0);
  EXPECT_EQ(h.State, Tqe_Hunter::Fighting);
  Hunters().ResetAll();
  EXPECT_EQ(h.State, Tqe_Hunter::Fighting) << "a fight survives the reset";
  Hunters().SetHunterState(h.Key, 0, 0);
  EXPECT_EQ(h.State, Tqe_Hunter::Hidden);
  EXPECT_EQ(h.Active, 0);
  // Moved away while hidden, so that the return to its home at 300 can be seen after the reset.
  h.X = 900;
  Hunters().ResetAll();
  EXPECT_EQ(h.State, Tqe_Hunter::Resting);
  EXPECT_EQ(h.X, 300) << "a hidden monster is put home";
  EXPECT_EQ(h.Active, 1);
}

TEST_F(HuntersTest, AttackClickNeedsTheAttackCursorAndAFreeMonster) {
  std::int32_t action = 1;
  int cancelled = 0;
  // These hooks refer to locals of this test, so they must not be called once its body has ended.
  TheHunterHooks().cursorActionKind = [&] { return action; };
  TheHunterHooks().cancelCursorAction = [&] { ++cancelled; };
  Tqe_Hunter& h = Monster(300, 300);
  h.AttackClick();
  EXPECT_EQ(h.State, Tqe_Hunter::Resting);
  action = 2;
  // The cursor is now right but the monster is busy: the click is refused and the cursor action
  // stays, so the player can still use it.
  h.State = Tqe_Hunter::Fighting;
  h.AttackClick();
  EXPECT_EQ(cancelled, 0);
  h.State = Tqe_Hunter::Resting;
  h.AttackClick();
  EXPECT_EQ(h.State, Tqe_Hunter::FightStarted);
  EXPECT_EQ(cancelled, 1);
  // One entry after three clicks shows that neither refused click fired the scene object.
  EXPECT_EQ(fired, std::vector<std::uint16_t>{9});
}

TEST_F(HuntersTest, DrawingByScenesAndNamesByMorality) {
  RecordingManPainter painter;
  Tqe_Hunter& h = Monster(300, 300);
  h.Name = "wolf";
  h.Figure = 1234;
  h.Draw(100, 100);
  h.Record.nameColourValue = 400;
  h.DrawName(100, 100);
  h.Record.nameColourValue = -400;
  h.DrawName(100, 100);
  ASSERT_EQ(painter.calls.size(), 3u);
  EXPECT_EQ(painter.calls[0].what, "figure-small");
  // Screen place is map place less the view origin: 300 - 100 = 200. The name then stands 82 px
  // above that point.
  EXPECT_EQ(painter.calls[0].x, 200);
  EXPECT_EQ(painter.calls[1].colour, 0xFFFF);
  EXPECT_EQ(painter.calls[1].y, 200 - 82);
  EXPECT_EQ(painter.calls[2].colour, 0x07FF);
  painter.calls.clear();
  Scene().SceneKind = 8;
  // The monster is given a walk to make, so that standing still for ten frames proves the scene
  // kind stops it.
  h.State = Tqe_Hunter::Wandering;
  h.TargetX = 400;
  h.Draw(100, 100);
  Frames(10);
  EXPECT_TRUE(painter.calls.empty()) << "zone and home maps neither draw nor move monsters";
  EXPECT_EQ(h.X, 300);
  Scene().SceneKind = 0;
}

TEST_F(HuntersTest, TableBoundsAndTheSlotLimit) {
  EXPECT_EQ(Hunters().HunterAt(-1), nullptr);
  Monster(1, 1);
  EXPECT_NE(Hunters().HunterAt(0), nullptr);
  EXPECT_EQ(Hunters().HunterAt(1), nullptr);
  // One slot is already taken, so counting from 1 fills the table exactly; the next AddHunter must
  // answer -1.
  for (int i = 1; i < Tqe_HunterManager::kSlots; ++i) Hunters().AddHunter(static_cast<std::uint16_t>(i + 100), 0, 0);
  EXPECT_EQ(Hunters().AddHunter(1, 0, 0), -1);
  EXPECT_EQ(Hunters().Count(), Tqe_HunterManager::kSlots);
}

TEST_F(HuntersTest, ChaseWindowBringsFarCellsNear) {
  // The window is 51 by 39 cells and centred on the two points: left is 10 - 23 = -13 and top is
  // 10 - 18 = -8, the halves being cut to whole cells.
  const HunterWindow near = HunterWindowOver(true, 10, 10, 14, 12);
  EXPECT_EQ(near.left, 10 - (51 - 4) / 2);
  EXPECT_EQ(near.top, 10 - (39 - 2) / 2);
  // The points are 90 cells apart, too far for one window, so the second is taken as 48 cells
  // away, at 58. The window then starts at 9 and still holds both 10 and 58.
  const HunterWindow far = HunterWindowOver(true, 10, 10, 100, 10);
  EXPECT_EQ(far.left, 10 - (51 - 48) / 2);
  // The scene window is 41 cells wide with a reach of 38, here to the left: 50 - 38 = 12 is the
  // near end, so left is 12 - 1 = 11.
  const HunterWindow scene = HunterWindowOver(false, 50, 5, 0, 5);
  EXPECT_EQ(scene.left, 12 - (41 - 38) / 2);
}

}  // namespace
}  // namespace xv::test
