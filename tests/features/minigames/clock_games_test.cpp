// The clock and key games on a stepped frame clock and wall clock with a scripted generator: the
// catching game's miss limits, its win at 28, the press and key rules of the catcher, its stop
// short of the target, and the count variants' report to the server (0x98 0xA3); the blade
// duel's rolling, typing, countdown, failures and decided end; the fly swatting's strikes, re-arm,
// edges and time-up; the fruit game's release rhythm, bad fruit, catch band, clicks and full slots;
// the bee game's five bees, their turns and exits, and the cursor states; the fire toad's field,
// fire steps, bats, clock and the toad found too late; the fishing gauge, strikes and fish.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "features/minigames/bee_game.h"
#include "features/minigames/catch_fish.h"
#include "features/minigames/catch_man.h"
#include "features/minigames/fast_blade.h"
#include "features/minigames/fire_toad.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/flap_fly.h"
#include "features/minigames/fruit_game.h"
#include "features/minigames/mini_game_world.h"
#include "features/minigames/minigame_registry.h"
#include "platform/clock.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/weather_manager.h"

namespace xv::test {
namespace {

using platform::MouseButton;

// Shared fixture: a test sets a game's fields directly, advances time by hand through Frame and
// reads the state back. Nothing waits on real time, so a limit can be checked to the millisecond,
// on it and one past it. The fixtures further down add a Start for their own game and, where
// needed, one more clock.
class ClockGamesTest : public MiniGameWorldTest {
 protected:
  void SetUp() override {
    MiniGameWorldTest::SetUp();
    // The lambda reads wallMs through this fixture, so it must not be called after the test object
    // is gone. TearDown ends by resetting the clocks.
    platform::SetWallClockFromElapsedForTests([this] { return wallMs; });
    RegisterMiniGames();
    MiniGameHostPortSet().warResult = [](std::int32_t, std::int32_t) {};
    MiniGameHostPortSet().freeWeather = FreeWeatherManager;
    // Every draw answers 0 unless a test puts in its own source, which makes kinds, places and
    // turns repeatable.
    SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
    // -1 is neither the 0 of a loss nor the 1 of a win, so a check on the result can pass only
    // after something has written it.
    MiniGameResult = -1;
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    MiniGameWorldTest::TearDown();
    FreeWeatherManager();
    platform::ResetClocksForTests();
  }
  // One frame of the mini-game scene after `ms` on both clocks: the tick, then the drawing.
  void Frame(std::uint32_t ms = 20) {
    // Both clocks move before the tick, so the tick and the drawing of one frame see the same
    // time.
    FrameClock += ms;
    wallMs += ms;
    Scene().MiniGameTick();
    Scene().MiniGameDraw();
  }
  void Frames(int count, std::uint32_t ms = 20) {
    for (int i = 0; i < count && RunningMiniGame() != nullptr; ++i) Frame(ms);
  }
  // The catching game of `number` with a 40 x 60 catcher and 20 x 20 people.
  TLF_CatchManHandle& StartCatch(std::int32_t number) {
    // The game belongs to the scene. The returned reference is good only while that game is
    // running, so tests must not touch it after the game has ended or been aborted.
    Scene().StartMiniGame(number);
    auto* game = dynamic_cast<TLF_CatchManHandle*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    // The sizes are fixed here because the expected numbers depend on them: half the catcher's
    // width is 20, which gives the target bounds 80 + 20 = 100 and 720 - 20 = 700, and puts the
    // catcher's middle at CatcherX + 20.
    game->CatcherW = 40;
    game->CatcherH = 60;
    game->PersonW = game->PersonH = 20;
    return *game;
  }
  bool CatchScoreSent() {
    // Looks through the whole normal queue, so other packets before or after the report do not
    // matter. The length is checked before the two bytes are read, and the casts keep 0x98 from
    // comparing as a negative number where char is signed.
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue())
      if (m.size() >= 2 && static_cast<std::uint8_t>(m[0]) == 0x98 && static_cast<std::uint8_t>(m[1]) == 0xA3) return true;
    return false;
  }

  std::uint64_t wallMs = 0;
};

// One person is dropped out of the catcher's reach in each variant. The first frame counts the
// miss and the second shows whether that single miss was enough to finish the game.
TEST_F(ClockGamesTest, CatchEndsAtTheFirstMissOnlyInTheWeatherVariant) {
  const struct {
    std::int32_t number;
    std::uint8_t limit;
    bool weather;
  } cases[] = {{14, 3, false}, {47, 1, true}, {48, 3, false}, {52, 3, false}, {60, 3, false}};
  for (const auto& c : cases) {
    TLF_CatchManHandle& game = StartCatch(c.number);
    EXPECT_EQ(game.MissLimit, c.limit) << c.number;
    EXPECT_EQ(WeatherManager() != nullptr, c.weather) << c.number;
    if (c.weather) {
      EXPECT_EQ(WeatherManager()->Kind(), 1);
      EXPECT_EQ(WeatherManager()->Density(), 2);
    }
    // The catcher covers x 600 to 640 and the person x 100 to 120, so this fall cannot turn into a
    // catch.
    game.CatcherX = 600;
    game.Spawned = 1;
    game.Person(1).Y = 449;
    game.Person(1).X = 100;
    Frame();
    EXPECT_EQ(game.Misses, 1) << c.number;
    Frame();
    EXPECT_EQ(game.Finished, c.limit == 1) << c.number;
    if (c.weather) {
      EXPECT_GT(WeatherManager()->DrawnFrames(), 0u);
    }
    // Aborting has to free the weather as well. Otherwise the variant after 47 would start with a
    // weather manager left over and fail its check for none.
    Scene().AbortMiniGame();
    EXPECT_EQ(WeatherManager(), nullptr);
  }
}

// The result and the report are independent: 60 reports a win, 47 reports a loss with 5 caught,
// and 14 reports nothing in either case.
TEST_F(ClockGamesTest, TwentyEightCaughtWinAndTheCountVariantsReportTheirCount) {
  const struct {
    std::int32_t number;
    std::int32_t caught;
    std::int32_t result;
    bool reported;
  } cases[] = {{14, 28, 1, false}, {14, 27, 0, false}, {60, 28, 1, true}, {47, 5, 0, true}};
  for (const auto& c : cases) {
    // Emptied for each case, or the report of game 60 would still be in the queue and satisfy the
    // check for game 47.
    StageCtrl()->Commute().ClearSendQueues();
    TLF_CatchManHandle& game = StartCatch(c.number);
    // Jumps to the end of the round: everybody has been dropped and the last one is gone. People
    // are numbered from 1, so the last index is kPeople itself.
    game.Spawned = TLF_CatchManHandle::kPeople;
    game.Person(TLF_CatchManHandle::kPeople).PersonState = TCatchPerson::kGone;
    game.Caught = c.caught;
    Frame();
    EXPECT_FALSE(game.Finished);
    Frame(2000);  // the drop attempt after 30 arms the end
    ASSERT_TRUE(game.Finished) << c.number;
    // The finished game stays for exactly 3000 ms more and leaves with the next millisecond, so
    // the wait is "more than 3000".
    Frame(3000);
    ASSERT_NE(RunningMiniGame(), nullptr);
    Frame(1);
    EXPECT_EQ(RunningMiniGame(), nullptr) << c.number;
    EXPECT_EQ(MiniGameResult, c.result) << c.number << " " << c.caught;
    EXPECT_EQ(CatchScoreSent(), c.reported) << c.number;
  }
}

// The band that takes presses is x 80 to 719 and y 350 to 479; each ignored case lies one pixel
// outside one edge. An accepted press is then held within 100 to 700, so 80 becomes 100 and 719
// becomes 700.
TEST_F(ClockGamesTest, CatchPressesOnlyOnTheGroundBandMoveTheTarget) {
  TLF_CatchManHandle& game = StartCatch(14);
  const struct {
    std::int32_t x, y, target;
  } cases[] = {
      {400, 349, 500}, {79, 400, 500}, {720, 400, 500}, {400, 480, 500},  // ignored
      {80, 400, 100},  {400, 350, 400}, {719, 479, 700},                   // bounded by the half width
  };
  for (const auto& c : cases) {
    // No accepted case expects 500, so finding 500 afterwards means that the press was ignored.
    game.TargetX = 500;
    game.MouseDown(MouseButton::mbLeft, {}, c.x, c.y);
    EXPECT_EQ(game.TargetX, c.target) << c.x << "," << c.y;
  }
  std::uint16_t right = 39, left = 37;
  // A key moves the target by 50 within the same bounds: 680 + 50 = 730 is cut to 700, and 700 -
  // 50 gives 650.
  game.TargetX = 680;
  game.KeyDown(right, {});
  EXPECT_EQ(game.TargetX, 700);
  game.KeyDown(left, {});
  EXPECT_EQ(game.TargetX, 650);
}

// The distance is measured from the catcher's middle. With 10 to go, CatcherX is 370 and its
// middle 390, and one step of 16 takes the middle to 406, past the target at 400. The nine pixel
// tolerance keeps it standing there instead of walking back and forth.
TEST_F(ClockGamesTest, TheCatcherWalksSixteenAStepAndStopsWithinNinePixels) {
  TLF_CatchManHandle& game = StartCatch(14);
  const struct {
    std::int32_t middleShort;
    std::int32_t movedBy;
    std::uint8_t state;
  } cases[] = {{9, 0, TLF_CatchManHandle::kStanding}, {10, 16, TLF_CatchManHandle::kWalkRight},
               {-9, 0, TLF_CatchManHandle::kStanding}, {-10, -16, TLF_CatchManHandle::kWalkLeft}};
  for (const auto& c : cases) {
    // The case before may have left the catcher walking, so the state is set back for each one.
    game.CatcherState = TLF_CatchManHandle::kStanding;
    game.TargetX = 400;
    game.CatcherX = 400 - c.middleShort - 20;
    const std::int32_t before = game.CatcherX;
    Frame();  // the step watch starts
    Frame();  // and expires
    EXPECT_EQ(game.CatcherX - before, c.movedBy) << c.middleShort;
    EXPECT_EQ(game.CatcherState, c.state) << c.middleShort;
  }
}

TEST_F(ClockGamesTest, AFallingPersonOverTheCatcherIsCaughtAndTheDebugDropFallsAt500) {
  TLF_CatchManHandle& game = StartCatch(14);
  game.CatcherX = 300;
  game.CatcherY = 320;
  game.TargetX = 320;  // the catcher's middle: it stands
  game.Spawned = 1;
  game.Person(1).X = 300;
  // The person is 20 high, so from 298 its lower edge is at 318, just above the catcher's top at
  // 320.
  game.Person(1).Y = 298;
  game.Person(1).FallSpeed = 1;
  Frame();
  EXPECT_EQ(game.Caught, 1);
  EXPECT_EQ(game.Person(1).PersonState, TCatchPerson::kCaught);
  EXPECT_EQ(game.CatcherState, TLF_CatchManHandle::kCatching);

  DebugFlag = 1;  // the client's debug switch
  // With the flag set, the spawn ignores the generator's place and uses x 500. The flag is cleared
  // straight after, so that the next spawn goes by the generator again and lands at 100.
  game.Spawn();
  DebugFlag = 0;
  EXPECT_EQ(game.Person(2).X, 500);
  game.Spawn();
  EXPECT_EQ(game.Person(3).X, 100);  // kind 1 of the fixed generator
}

// Drives the blade duel through its bouts: the arrows roll, they stop and the input opens, eight
// arrows are typed or a failure ends the typing, an attack plays, and then either the next bout
// rolls or the game is over.
class BladeDuelTest : public ClockGamesTest {
 protected:
  TOma_FastBlade& Start() {
    Scene().StartMiniGame(28);
    auto* game = dynamic_cast<TOma_FastBlade*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    return *game;
  }
  // Frames until the arrows stop and the input opens; then the bout's arrows are set.
  void UntilInput(TOma_FastBlade& game) {
    // The limit of 400 frames, 8 seconds of game time, keeps a broken game from hanging the test.
    // The ASSERT below leaves only this helper, not the test that called it.
    for (int i = 0; i < 400 && !game.InputOpen; ++i) Frame();
    ASSERT_TRUE(game.InputOpen);
    // Replaces the rolled arrows with a known row: 0 is up, 1 down, 2 left and 3 right, the order
    // in which TypeAll presses them. It has to come after the roll has stopped.
    game.Arrows = {0, 1, 2, 3, 0, 1, 2, 3};
  }
  void Type(TOma_FastBlade& game, std::uint16_t key) { game.KeyDown(key, {}); }
  static constexpr std::uint16_t kUp = 0x26, kDown = 0x28, kLeft = 0x25, kRight = 0x27;
  void TypeAll(TOma_FastBlade& game) {
    // A frame is needed after each key, because an accepted arrow closes the input until the next
    // drawing. Without it the second key would be lost.
    for (const std::uint16_t key : {kUp, kDown, kLeft, kRight, kUp, kDown, kLeft, kRight}) {
      Type(game, key);
      Frame();
    }
  }
};

TEST_F(BladeDuelTest, KeysWhileRollingAreIgnoredAndOneKeyCountsPerFrame) {
  TOma_FastBlade& game = Start();
  Frame();
  EXPECT_TRUE(game.Rolling);
  Type(game, kUp);
  EXPECT_EQ(game.Typed, 0);
  UntilInput(game);
  EXPECT_FALSE(game.Rolling);
  EXPECT_TRUE(game.Countdown);
  Type(game, kUp);
  Type(game, kDown);  // the same frame: the input is closed until the next drawing
  EXPECT_EQ(game.Typed, 1);
  Frame();
  // A key that is no arrow costs no life and does not close the input either: the down arrow in
  // the same frame still counts.
  Type(game, 0x41);  // not an arrow
  Type(game, kDown);
  EXPECT_EQ(game.Typed, 2);
  EXPECT_EQ(game.Lives, TOma_FastBlade::kLives);
}

// Steps of 81 ms make the limit visible: 37 frames are 2997 ms and still in time, 38 are 3078 ms
// and too late. By then the shown time has already fallen below zero.
TEST_F(BladeDuelTest, TheShownCountdownGoesBelowZeroBeforeTheTimeRunsOut) {
  TOma_FastBlade& game = Start();
  UntilInput(game);
  const float shownAtOpen = game.TimeLeft;
  int frames = 0;
  while (game.Lives == TOma_FastBlade::kLives && frames < 60) {
    Frame(81);
    ++frames;
    if (game.Lives == TOma_FastBlade::kLives) {
      // As long as no life is lost, the bout must still be open or counting, even while the shown
      // time is negative.
      EXPECT_TRUE(game.InputOpen || game.Countdown);
    }
  }
  EXPECT_LT(game.TimeLeft, 0.0f);
  EXPECT_GT(shownAtOpen - game.TimeLeft, 3.0f);
  // The time-out costs a life as a wrong key does.
  EXPECT_EQ(game.Lives, TOma_FastBlade::kLives - 1);
  EXPECT_TRUE(game.LeftAttacking);
  EXPECT_FALSE(game.InputOpen);
  EXPECT_EQ(frames, 38);  // 38 x 81 ms: the first frame more than 3000 ms after the arrows stopped
}

// The wrong third key is not stored: Typed stays 2 and the second entry is still 1, the down
// arrow.
TEST_F(BladeDuelTest, AWrongKeyAfterARightPrefixCostsALifeAndKeepsTheTypedArrows) {
  TOma_FastBlade& game = Start();
  UntilInput(game);
  Type(game, kUp);
  Frame();
  Type(game, kDown);
  Frame();
  Type(game, kUp);  // 2 (left) was wanted
  EXPECT_EQ(game.Lives, TOma_FastBlade::kLives - 1);
  EXPECT_TRUE(game.LeftAttacking);
  EXPECT_FALSE(game.InputOpen);
  EXPECT_EQ(game.Typed, 2);
  EXPECT_EQ(game.TypedArrows[1], 1);
  Frame();
  // Left would have been the right third arrow, but the bout was decided by the mistake, so it
  // changes nothing.
  Type(game, kLeft);
  EXPECT_EQ(game.Lives, TOma_FastBlade::kLives - 1);  // nothing more is taken in this bout
}

TEST_F(BladeDuelTest, AWholeSequenceHitsAndTheFifthHitWinsAndEndsTheGame) {
  TOma_FastBlade& game = Start();
  UntilInput(game);
  TypeAll(game);
  EXPECT_EQ(game.Hits, 1);
  EXPECT_TRUE(game.RightAttacking);
  // Lets the attack play out. The next bout must start with nothing typed and the full 3 seconds.
  for (int i = 0; i < 400 && !game.Rolling; ++i) Frame();
  EXPECT_TRUE(game.Rolling);  // the next bout
  EXPECT_EQ(game.Typed, 0);
  EXPECT_FLOAT_EQ(game.TimeLeft, 3.0f);

  // Sets the score one hit short of the win, so a single further sequence decides the game instead
  // of four.
  game.Hits = TOma_FastBlade::kHitsToWin - 1;
  UntilInput(game);
  TypeAll(game);
  for (int i = 0; i < 400 && !game.Over; ++i) Frame();
  ASSERT_TRUE(game.Over);
  EXPECT_EQ(game.Outcome, 1);
  // The result is written when the duel is decided, not when the game closes. Closing follows more
  // than 3000 ms later.
  EXPECT_EQ(MiniGameResult, 1);
  Frame(3000);
  ASSERT_NE(RunningMiniGame(), nullptr);
  Frame(1);
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

// Down is wrong against the first arrow, up, so the single life left is lost. Outcome 2 is the
// loss and 1 the win, and no new bout may roll afterwards.
TEST_F(BladeDuelTest, TheLastLifeLostLoses) {
  TOma_FastBlade& game = Start();
  game.Lives = 1;
  UntilInput(game);
  Type(game, kDown);
  for (int i = 0; i < 400 && !game.Over; ++i) Frame();
  ASSERT_TRUE(game.Over);
  EXPECT_EQ(game.Outcome, 2);
  EXPECT_EQ(MiniGameResult, 0);
  EXPECT_FALSE(game.Rolling);
}

class FlySwatTest : public ClockGamesTest {
 protected:
  Trx_FlapFly& Start() {
    Scene().StartMiniGame(27);
    auto* game = dynamic_cast<Trx_FlapFly*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    // Every fly far from the strike areas.
    for (Trx_Fly& f : game->Flies) {
      // At (300, 120) a fly is in none of the three strike areas, so a test kills just the flies
      // it has moved.
      f.X = 300;
      f.Y = 120;
    }
    return *game;
  }
  void Down(Trx_FlapFly& game, std::uint16_t key) { game.KeyDown(key, {}); }
  void Up(Trx_FlapFly& game, std::uint16_t key) { game.KeyUp(key, {}); }
  static constexpr std::uint16_t kLeft = 37, kUp = 38, kRight = 39;
};

// Two separate conditions guard a strike: the key of the last strike must have been released, and
// more than 500 ms must have passed since that strike. The test holds one of them fulfilled while
// it checks the other.
TEST_F(FlySwatTest, AHeldKeyStrikesOnceAndOnlyItsReleaseAfter500MsReArms) {
  Trx_FlapFly& game = Start();
  // The clock is moved without running a frame, so the flies stay exactly where the test puts
  // them.
  FrameClock += 501;
  game.Flies[0].X = 75;  // the left area's corners: left and top inside
  game.Flies[0].Y = 40;
  game.Flies[1].X = 112;
  game.Flies[1].Y = 75;
  game.Flies[2].X = 113;  // the right edge is outside
  game.Flies[2].Y = 50;
  Down(game, kLeft);
  EXPECT_EQ(game.Remaining, Trx_FlapFly::kTotal - 2);
  EXPECT_TRUE(game.Flies[0].Dead && game.Flies[1].Dead);
  EXPECT_FALSE(game.Flies[2].Dead);
  EXPECT_EQ(game.Pose, 1);
  game.Flies[3].X = 250;
  game.Flies[3].Y = 10;
  // 600 ms is past the time limit, so it is the held left key alone that stops the next strikes.
  FrameClock += 600;
  Down(game, kUp);  // held left: no new strike
  Up(game, kUp);    // another key's release does not re-arm
  Down(game, kUp);
  EXPECT_FALSE(game.Flies[3].Dead);
  Up(game, kLeft);
  Down(game, kUp);
  EXPECT_TRUE(game.Flies[3].Dead);
  Up(game, kUp);
  game.Flies[4].X = 480;
  game.Flies[4].Y = 50;
  FrameClock += 500;  // not more than 500 ms since the strike
  Down(game, kRight);
  EXPECT_FALSE(game.Flies[4].Dead);
  FrameClock += 1;
  // The refused press before this one was never released, yet this one strikes. A press refused
  // for time does not count as held.
  Down(game, kRight);
  EXPECT_TRUE(game.Flies[4].Dead);
  EXPECT_EQ(game.Remaining, Trx_FlapFly::kTotal - 4);
}

// The draw picks the change: 0 flies on, 1 turns one heading up, 2 turns one down and 3 rests.
// Headings run from 1 to 8 and wrap, so 8 goes to 1 and 1 goes to 8. A turn also ends a rest.
TEST_F(FlySwatTest, AFlyChangesItsWayOnlyMoreThan1200MsAfterItsLastChange) {
  const struct {
    std::uint32_t draw;
    std::int32_t heading;
    bool resting;
    std::int32_t wantHeading;
    bool wantResting;
  } cases[] = {{0, 4, true, 4, false}, {1, 8, true, 1, false}, {2, 1, false, 8, false}, {3, 6, false, 6, true}};
  for (const auto& c : cases) {
    Trx_FlapFly& game = Start();
    Trx_Fly& fly = game.Flies[0];
    fly.Heading = c.heading;
    fly.Resting = c.resting;
    // Set after Start, so the setup of the game still draws zeros. The lambda refers to the loop's
    // case and is therefore replaced before the round ends.
    SetMiniGameRandomSource([&c](std::uint32_t) { return c.draw; });
    FrameClock += 1200;
    game.Tick();
    EXPECT_EQ(fly.Heading, c.heading) << c.draw;
    EXPECT_EQ(fly.Resting, c.resting) << c.draw;
    FrameClock += 1;
    game.Tick();
    EXPECT_EQ(fly.Heading, c.wantHeading) << c.draw;
    EXPECT_EQ(fly.Resting, c.wantResting) << c.draw;
    EXPECT_EQ(fly.ChangeTime, FrameClock);
    SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
  }
}

// Each edge moves the fly 8 pixels back in and turns it by three headings, wrapping after 8. From
// (10, 10) with heading 6 both the left and the upper edge apply: the fly goes to (18, 18) and
// turns 6 to 1 to 4.
TEST_F(FlySwatTest, FliesTurnOffTheEdgesAndDeadOnesFallAway) {
  Trx_FlapFly& game = Start();
  const struct {
    std::int32_t x, y, heading;
    std::int32_t wantX, wantY, wantHeading;
  } cases[] = {{10, 100, 7, 18, 100, 2}, {300, 150, 1, 300, 142, 4}, {600, 100, 3, 592, 100, 6},
               {10, 10, 6, 18, 18, 4}};  // two edges: two turns
  for (const auto& c : cases) {
    Trx_Fly fly;
    fly.X = c.x;
    fly.Y = c.y;
    fly.Heading = c.heading;
    // The fly is a free-standing one, so nothing else in the game moves it between the cases; the
    // running game only lends its sheet for the drawing.
    fly.FlyAndDraw(game.FlySheet, false);
    EXPECT_EQ(fly.X, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(fly.Y, c.wantY) << c.x << "," << c.y;
    EXPECT_EQ(fly.Heading, c.wantHeading) << c.x << "," << c.y;
  }
  game.Flies[0].Dead = true;
  const std::int32_t y = game.Flies[0].Y;
  Frame();
  EXPECT_EQ(game.Flies[0].Y, y + 3);
}

// One strike kills every fly in its area, so a single key press wins here. After a win the game is
// still there 5000 ms later and gone at 6000; after the time is up it goes at exactly 5000, shown
// by 4999 + 1.
TEST_F(FlySwatTest, AllFliesKilledWinAndKeysAfterTheTimeAreIgnored) {
  {
    Trx_FlapFly& game = Start();
    for (Trx_Fly& f : game.Flies) {
      f.X = 250;
      f.Y = 10;
    }
    FrameClock += 501;
    Down(game, kUp);
    EXPECT_EQ(game.Remaining, 0);
    Frame();
    EXPECT_EQ(MiniGameResult, 1);
    Frame(5000);
    ASSERT_NE(RunningMiniGame(), nullptr);
    Frame(1000);
    EXPECT_EQ(RunningMiniGame(), nullptr);
  }
  Trx_FlapFly& game = Start();
  // This fly sits in the left area, so the left key below would lower Remaining if keys were still
  // taken.
  game.Flies[0].X = 75;
  game.Flies[0].Y = 40;
  Frame(50000);
  EXPECT_EQ(MiniGameResult, 0);
  std::uint16_t escape = 27;
  game.KeyDown(escape, {});
  Down(game, kLeft);
  EXPECT_NE(RunningMiniGame(), nullptr);  // Escape is ignored too
  EXPECT_EQ(game.Remaining, Trx_FlapFly::kTotal);
  Frame(4999);
  EXPECT_NE(RunningMiniGame(), nullptr);
  Frame(1);
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

TEST_F(FlySwatTest, EscapeLeavesAtOnceKeepingTheResult) {
  Start();
  FrameClock += 501;
  MiniGameResult = 7;
  std::uint16_t escape = 27;
  // During play Escape does close the game, within one frame, unlike after the time is up.
  RunningMiniGame()->KeyDown(escape, {});
  Frame();
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

// Adds the monotonic clock that the fruit, bee, toad and fishing games also run on. Moving monoMs
// alone leaves the frame and wall clocks still, so a test chooses which of the steps become due.
class FruitTest : public ClockGamesTest {
 protected:
  void SetUp() override {
    ClockGamesTest::SetUp();
    // The step clocks outlive a single game, so they are reset here to keep a test from depending
    // on the one before it.
    ResetClockStepsForTests();
    platform::SetMonotonicClockForTests([this] { return monoMs; });
  }
  CFruit& Start() {
    Scene().StartMiniGame(54);
    auto* game = dynamic_cast<CFruit*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    return *game;
  }
  int Falling(const CFruit& game) const {
    int n = 0;
    for (const TFruitSlot& s : game.FruitSlots) n += s.State == TFruitSlot::kFalling ? 1 : 0;
    return n;
  }
  // Starts far from 0, so a step clock that still holds 0 is overdue on the first tick.
  std::uint64_t monoMs = 5000000;
};

TEST_F(FruitTest, AFruitIsReleasedAfterMoreThan1400MsAndTheBadOneIsNotCounted) {
  CFruit& game = Start();
  game.Tick();  // the clocks are 0 from the program's start: every step is due at once
  EXPECT_EQ(Falling(game), 1);
  EXPECT_EQ(game.Released, 1);
  // Exactly 1400 ms releases nothing; the one millisecond added further down does.
  monoMs += 1400;
  game.Tick();
  EXPECT_EQ(Falling(game), 1);
  SetMiniGameRandomSource([](std::uint32_t n) { return n - 1; });  // kind 5: the bad fruit
  monoMs += 1;
  game.Tick();
  EXPECT_EQ(Falling(game), 2);
  EXPECT_EQ(game.Released, 1);
  // Landing: the good fruit leaves its splat, the bad one none.
  game.Figure.X = game.Figure.TargetX = 140;
  for (int i = 0; i < 60; ++i) {
    monoMs += 91;
    // Fall is called by itself instead of through Tick, so the two fruits already in the air are
    // the ones that land.
    game.Fall();
  }
  EXPECT_EQ(Falling(game), 0);
  EXPECT_EQ(game.LastDropX, 130);
  EXPECT_EQ(game.LastDropY, 460);
}

// At the figure's own x, heights 390 and 420 are caught while 380 and 425 are not. Sideways, 19 is
// still a catch and 20 is not. From a score of 3 a good fruit gives 4, and the bad one takes it to
// 0 and not below.
TEST_F(FruitTest, TheCatchBandAndTheBadFruitAtAScoreBelowFive) {
  CFruit& game = Start();
  const struct {
    std::int32_t y, dx, kind;
    bool caught;
    std::int32_t score;
  } cases[] = {{380, 0, 0, false, 3}, {390, 0, 0, true, 4}, {420, 0, 0, true, 4}, {425, 0, 0, false, 3},
               {405, 19, 0, true, 4}, {405, -20, 0, false, 3}, {405, 0, 5, true, 0}};
  for (const auto& c : cases) {
    game.Score = 3;
    game.FruitSlots[0] = {TFruitSlot::kFalling, c.kind, game.Figure.X + c.dx, c.y};
    game.Catch();
    EXPECT_EQ(game.FruitSlots[0].State == TFruitSlot::kFree, c.caught) << c.y << " " << c.dx;
    EXPECT_EQ(game.Score, c.score) << c.y << " " << c.dx;
    if (c.caught) {
      EXPECT_EQ(game.Figure.Effect, c.kind == CFruit::kBadFruit ? 1 : 2);
    }
    game.FruitSlots[0].State = TFruitSlot::kFree;
  }
}

// The figure can be sent to x 140 to 660. Clicks beyond are not ignored but cut to the nearer end,
// and the click's height of 300 plays no part in the target.
TEST_F(FruitTest, ClicksOutsideTheRangeGoToTheNearestEndAndANearClickLeavesTheFigureStanding) {
  CFruit& game = Start();
  const struct {
    std::int32_t x, target;
  } cases[] = {{100, 140}, {700, 660}, {139, 140}, {661, 660}, {400, 400}};
  for (const auto& c : cases) {
    game.MouseDown(MouseButton::mbLeft, {}, c.x, 300);
    EXPECT_EQ(game.Figure.TargetX, c.target) << c.x;
  }
  game.MouseDown(MouseButton::mbRight, {}, 600, 300);
  EXPECT_EQ(game.Figure.TargetX, 400);
  game.Figure.TargetX = game.Figure.X + 9;
  game.Figure.Step();
  EXPECT_EQ(game.Figure.Mode, TFruitFigure::kStanding);
  EXPECT_EQ(game.Figure.X, 400);
  // A step is 15 pixels, so with 10 to go the figure ends at 415, 5 past its target. That lies
  // within the distance at which it stands still.
  game.Figure.TargetX = game.Figure.X + 10;
  game.Figure.Step();
  EXPECT_EQ(game.Figure.X, 415);
  EXPECT_EQ(game.Figure.WalkFrame, 1);
}

TEST_F(FruitTest, WithEverySlotFallingTheReleaseIsSkippedAndTheSixtiethGoodFruitEnds) {
  CFruit& game = Start();
  for (TFruitSlot& s : game.FruitSlots) s = {TFruitSlot::kFalling, 0, 300, 0};
  game.Released = 59;
  // With no free slot the release is dropped and not counted, so the round still needs its
  // sixtieth fruit.
  game.AddFruit();
  EXPECT_EQ(game.Released, 59);
  game.FruitSlots[7].State = TFruitSlot::kFree;
  // The score is set before the tick, because the tick both releases the sixtieth fruit and ends
  // the game with the score it finds.
  game.Score = 42;
  game.Tick();
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(MiniGameResult, 1);  // game 54's outcome: the final score 42 is at least 20
}

class BeeTest : public FruitTest {
 protected:
  CBee& Start() {
    Scene().StartMiniGame(13);
    auto* game = dynamic_cast<CBee*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    return *game;
  }
  // -2 stands for no cursor at all, so the check for the default shape 0 cannot pass when the
  // cursor is missing.
  std::int32_t Shown() const { return GameCursor() ? GameCursor()->ShownSlot() : -2; }
};

// A bee below y 440, left of 70 or right of 680 leaves. One above y 200 gets a new target although
// its old one is still 49 away, and so does one within 10 pixels of its target on both axes. New
// targets must lie at y 200 or lower on the screen.
TEST_F(BeeTest, AtMostFiveBeesAndTheyLeaveLowAndTurnHigh) {
  CBee& game = Start();
  for (int i = 0; i < 6; ++i) game.AddBee();
  int flying = 0;
  for (const TBeeSlot& b : game.Bees) flying += b.State == TBeeSlot::kFlying ? 1 : 0;
  EXPECT_EQ(flying, CBee::kBees);
  const struct {
    std::int32_t x, y, targetX, targetY;
    bool stays;
    bool newTarget;
  } cases[] = {{300, 441, 300, 460, false, false}, {300, 440, 300, 460, true, false}, {69, 300, 0, 300, false, false},
               {681, 300, 700, 300, false, false}, {300, 199, 300, 150, true, true},  {300, 300, 310, 310, true, true}};
  for (const auto& c : cases) {
    TBeeSlot bee{TBeeSlot::kFlying, c.x, c.y, 1, c.targetX, c.targetY};
    game.Retarget(bee);
    EXPECT_EQ(bee.State == TBeeSlot::kFlying, c.stays) << c.x << "," << c.y;
    EXPECT_EQ(bee.TargetX != c.targetX || bee.TargetY != c.targetY, c.newTarget) << c.x << "," << c.y;
    if (c.newTarget) {
      EXPECT_GE(bee.TargetY, 200);
    }
  }
}

// Presses and releases are sent without a tick between them, so the bees stay where they are put.
// Each press must be followed by its release: after a miss the cursor stays in the missed state
// and a press right on the bee does nothing.
TEST_F(BeeTest, TheCursorCarriesTheGameStateAndABeeReleasedAwayIsLost) {
  CBee& game = Start();
  EXPECT_EQ(Shown(), CBee::kCursorReady);
  game.TargetHive = 1;  // (400, 86)
  game.Bees[0] = {TBeeSlot::kFlying, 300, 300, 1, 500, 300};
  game.MouseDown(MouseButton::mbLeft, {}, 320, 300);  // 20 away: missed
  EXPECT_EQ(Shown(), CBee::kCursorMissed);
  game.MouseDown(MouseButton::mbLeft, {}, 300, 300);  // ignored until the release
  EXPECT_EQ(game.Bees[0].State, TBeeSlot::kFlying);
  game.MouseUp(MouseButton::mbLeft, {}, 300, 300);
  EXPECT_EQ(Shown(), CBee::kCursorReady);
  game.MouseDown(MouseButton::mbLeft, {}, 312, 288);
  EXPECT_EQ(Shown(), CBee::kCursorCarrying);
  // Picking a bee up frees its slot at once. From then on it exists only as the cursor's carrying
  // state, so a release away from the hive has nothing to put back.
  EXPECT_EQ(game.Bees[0].State, TBeeSlot::kFree);
  game.MouseUp(MouseButton::mbLeft, {}, 430, 86);  // 30 beside the hive: lost
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(Shown(), CBee::kCursorReady);
  game.Bees[1] = {TBeeSlot::kFlying, 300, 300, 1, 500, 300};
  game.MouseDown(MouseButton::mbLeft, {}, 300, 300);
  // 29 pixels off on both axes still counts as the hive, while 30 on one axis above did not.
  game.MouseUp(MouseButton::mbLeft, {}, 429, 57);
  EXPECT_EQ(game.Score, 1);
  EXPECT_EQ(Shown(), CBee::kCursorReady);
}

TEST_F(BeeTest, ABeeComesEachSecondAndTheSixtiethSecondEnds) {
  CBee& game = Start();
  game.Tick();  // every clock due at once
  int flying = 0;
  for (const TBeeSlot& b : game.Bees) flying += b.State == TBeeSlot::kFlying ? 1 : 0;
  EXPECT_EQ(flying, 1);
  EXPECT_EQ(game.SecondsLeft, 59);
  // Skips to the last second. It has to be more than 1000 ms long, so the game is still there at
  // 1000 and gone at 1001.
  game.SecondsLeft = 1;
  monoMs += 1000;
  game.Tick();
  ASSERT_NE(RunningMiniGame(), nullptr);
  monoMs += 1;
  game.Tick();
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(Shown(), 0);  // the default shape again
}

class FireToadTest : public FruitTest {
 protected:
  TLF_FireToadHandle& Start() {
    Scene().StartMiniGame(15);
    auto* game = dynamic_cast<TLF_FireToadHandle*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    // Moves every bat to the upper right, away from the man's start, so that a test meets only the
    // bats it places itself.
    for (TToadBat& bat : game->Bats) {
      bat.X = 700;
      bat.Y = 30;
      bat.BatDir = 1;
    }
    return *game;
  }
  // A frame after `ms` on every clock.
  void ToadFrame(std::uint32_t ms = 20) {
    // The monotonic clock moves first, because Frame runs the tick that reads the clocks.
    monoMs += ms;
    Frame(ms);
  }
};

// Cells are 10 pixels wide and high, but only the inner 8 by 8 burn: in the cell from (80, 10), x
// 81 to 88 and y 11 to 18 are fire and the rim is not. Left of 80 and from 720 on there is no
// fire.
TEST_F(FireToadTest, TheFieldsCellsAndTheStartOnFreeGround) {
  const struct {
    std::int32_t x, y;
    bool fire;
  } cases[] = {{164, 475, false}, {81, 11, true},   {88, 18, true},  {80, 11, false}, {89, 11, false},
               {81, 19, false},   {79, 100, false}, {720, 100, false}, {165, 475, false}, {155, 475, true}};
  for (const auto& c : cases) EXPECT_EQ(TLF_FireToadHandle::OnFire(c.x, c.y), c.fire) << c.x << "," << c.y;
  TLF_FireToadHandle& game = Start();
  ToadFrame();
  EXPECT_EQ(game.FeetX, 164);
  EXPECT_EQ(game.FeetY, 475);
  EXPECT_EQ(game.FireSteps, 0);
  EXPECT_EQ(game.Moving, TLF_FireToadHandle::kNotStarted);
}

TEST_F(FireToadTest, TheThirdFrameOnFireFailsAlsoSquattingStill) {
  TLF_FireToadHandle& game = Start();
  // The feet are 19 right of ManX and 35 below ManY, so 136 puts them at x 155, which the field
  // test above shows as fire.
  game.ManX = 155 - 19;  // the feet on fire in row 46
  game.MouseDown(MouseButton::mbLeft, {}, 0, 0);
  // No arrow is pressed and the feet stay on the same spot, yet each frame counts as a fire step:
  // two are survived and the third ends the game.
  ToadFrame();
  ToadFrame();
  EXPECT_EQ(game.FireSteps, 2);
  EXPECT_NE(game.Moving, TLF_FireToadHandle::kOver);
  ToadFrame();
  EXPECT_EQ(game.Moving, TLF_FireToadHandle::kOver);
  EXPECT_EQ(game.Pose, TLF_FireToadHandle::kFallen);
  std::uint16_t up = 38;
  game.KeyDown(up, {});  // keys no longer act
  EXPECT_EQ(game.ManDir, 1);
  EXPECT_EQ(game.Moving, TLF_FireToadHandle::kOver);
}

// The man stands at (145, 440), so a bat at (140, 440) overlaps him. Squatting alone saves him,
// and the first frame after the key is released is the hit.
TEST_F(FireToadTest, ABatOverASquattingManMissesAndStandingUpUnderItFails) {
  TLF_FireToadHandle& game = Start();
  std::uint16_t space = 32;
  game.KeyDown(space, {});
  // A fresh bat replaces the one parked by Start, so no leftover state decides the hit.
  game.Bats[0] = TToadBat{};
  game.Bats[0].X = 140;
  game.Bats[0].Y = 440;
  game.Bats[0].BatDir = 1;
  ToadFrame();
  EXPECT_EQ(game.Pose, TLF_FireToadHandle::kSquatting);
  EXPECT_NE(game.Moving, TLF_FireToadHandle::kOver);
  game.KeyUp(space, {});
  ToadFrame();
  EXPECT_EQ(game.Pose, TLF_FireToadHandle::kFallen);
  EXPECT_EQ(game.Moving, TLF_FireToadHandle::kOver);
  EXPECT_FALSE(game.Won);
}

TEST_F(FireToadTest, At120SecondsTheGameFailsAndTheShownTimeStaysAtOne) {
  TLF_FireToadHandle& game = Start();
  ToadFrame(119500);
  EXPECT_EQ(ClockSteps().toadTimeLeft, 1);
  // This completes 120000 ms. The game is over at exactly that time, and the shown time is left at
  // 1 rather than brought down to 0.
  ToadFrame(500);
  EXPECT_EQ(game.Moving, TLF_FireToadHandle::kOver);
  EXPECT_EQ(ClockSteps().toadTimeLeft, 1);
  ToadFrame(3000);
  ASSERT_NE(RunningMiniGame(), nullptr);
  ToadFrame(1);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(MiniGameResult, 0);
}

// The find is made at once, but the result is taken at the end, 3001 ms later. Found at 116520 ms
// the game ends at 119521 and is won; found at 117520 it ends at 120521, past the 120 seconds, and
// is lost although Won was set.
TEST_F(FireToadTest, TheToadFoundWithinThreeSecondsOf120TurnsIntoAFailure) {
  for (const std::uint32_t before : {3500u, 2500u}) {
    TLF_FireToadHandle& game = Start();
    ToadFrame(120000 - before);
    game.ManX = 655 - 19;  // the feet in the toad's box, on free ground
    game.ManY = 375 - 35;
    ToadFrame();
    EXPECT_TRUE(game.Won);
    EXPECT_EQ(game.Moving, TLF_FireToadHandle::kOver);
    ToadFrame(3001);  // the end: the clock has passed 120 s only for the later find
    EXPECT_EQ(RunningMiniGame(), nullptr);
    EXPECT_EQ(MiniGameResult, before > 3000 ? 1 : 0) << before;
  }
}

class FishingTest : public FruitTest {
 protected:
  TLF_CatchFishHandle& Start() {
    Scene().StartMiniGame(53);
    auto* game = dynamic_cast<TLF_CatchFishHandle*>(RunningMiniGame());
    EXPECT_NE(game, nullptr);
    return *game;
  }
  void FishFrame(std::uint32_t ms = 20) {
    monoMs += ms;
    Frame(ms);
  }
  // Fills the gauge by calling Update directly. No clock moves, so holding uses up none of the 60
  // seconds.
  void Hold(TLF_CatchFishHandle& game, int frames) {
    game.MouseDown(MouseButton::mbLeft, {}, 0, 0);
    for (int i = 0; i < frames; ++i) game.Update();
  }
  void Release(TLF_CatchFishHandle& game, std::int32_t x, std::int32_t y) { game.MouseUp(MouseButton::mbLeft, {}, x, y); }
};

// A strike needs both a release over the water and enough on the gauge: 18 updates are too few and
// 19 are enough. A refused release empties the gauge just the same, so each hold starts from zero.
TEST_F(FishingTest, TheGaugeFillsToTwentyTwoAndOnlyAGreenReleaseOverTheWaterStrikes) {
  TLF_CatchFishHandle& game = Start();
  Hold(game, 30);
  EXPECT_EQ(game.Power, TLF_CatchFishHandle::kSegments);
  Release(game, 20, 600);  // beside the water
  EXPECT_EQ(game.Power, 0);
  EXPECT_FALSE(game.Strike.Active);
  Hold(game, 18);
  Release(game, 400, 400);
  EXPECT_EQ(game.Power, 0);
  EXPECT_FALSE(game.Strike.Active);
  Hold(game, 19);
  Release(game, 400, 300);  // the upper water strip
  EXPECT_TRUE(game.Strike.Active && game.Hand.Active);
  EXPECT_EQ(game.Strike.Y, 280);
}

// Nine small fish and one far fish make ten, so the second spawn is refused. The five big fish do
// not enter the sum, or the first spawn would have been refused too.
TEST_F(FishingTest, AtMostTenSmallAndFarFishAndFarFishDriftThenTurn) {
  TLF_CatchFishHandle& game = Start();
  game.SmallCount = 9;
  game.BigCount = 5;  // big fish do not count
  game.Spawn();
  EXPECT_EQ(game.FarCount, 1);
  game.Spawn();
  EXPECT_EQ(game.FarCount, 1);
  FishSprite& far = game.FarFish[0];
  EXPECT_EQ(far.Interval, 5);
  EXPECT_EQ(far.Y, 280);
  int frames = 0;
  while (far.Active && frames < 40) {
    FishFrame(10);
    ++frames;
    if (far.Active) {
      EXPECT_EQ(far.Steps, frames - 1);  // drawn 4 pixels lower each step from the second frame
    }
  }
  // The first frame starts the fish's stopwatch and ten steps follow, which makes 11 frames until
  // it lands and becomes a swimming fish.
  EXPECT_EQ(frames, 11);
  EXPECT_EQ(game.FarCount, 0);
  ASSERT_EQ(game.BigFish.size(), 1u);  // a draw of 0 of 5 makes a big fish
  EXPECT_EQ(game.BigFish[0].X, 234 + 35);  // at its lane, then its first swim of the same frame
  EXPECT_EQ(game.BigCount, 6);
}

TEST_F(FishingTest, EachFarFishThatLandsDrawsItsKindThenItsDirectionBeforeTheNextOne) {
  TLF_CatchFishHandle& game = Start();
  for (std::int32_t lane : {0, 2}) game.FarFish.push_back(FishSprite{.X = 234 + 100 * lane, .Y = 280, .Lane = lane, .Interval = 5, .Active = true});
  // The counts are kept apart from the lists, so a test that adds fish to a list has to raise the
  // count as well.
  game.FarCount += 2;
  FishFrame(10);  // their stopwatches start
  const std::size_t first = game.FarFish.size() - 2;
  // One step short of landing, so both fish land in the next frame.
  for (std::size_t i = first; i < game.FarFish.size(); ++i) game.FarFish[i].Frame = 9;
  std::vector<std::uint32_t> asked;
  SetMiniGameRandomSource([&asked](std::uint32_t n) {
    asked.push_back(n);
    return 1u;  // small fish, heading down
  });
  // The recording source is in place for this one frame only, and is replaced before the list it
  // writes to goes away.
  FishFrame(10);
  SetMiniGameRandomSource([](std::uint32_t) { return 0u; });
  ASSERT_GE(asked.size(), 4u);
  // For each fish the kind is drawn out of 5 and then the direction out of 4. Drawing both kinds
  // first would give 5, 5, 4, 4 and change which fish appear for the same random numbers. Further
  // draws may follow in the frame, so the first four are compared.
  EXPECT_EQ(std::vector<std::uint32_t>(asked.begin(), asked.begin() + 4), (std::vector<std::uint32_t>{5, 4, 5, 4}));
  EXPECT_EQ(game.SmallFish.size(), 2u);
}

// Three fish lie on the same spot under the strike. The first small one is taken, and the other
// small one and the big one stay active.
TEST_F(FishingTest, OneStrikeCatchesOneFishSmallBeforeBigAndAMissSplashes) {
  TLF_CatchFishHandle& game = Start();
  Hold(game, 20);
  for (int i = 0; i < 2; ++i) game.SmallFish.push_back(FishSprite{.X = 300, .Y = 380, .Active = true, .Direction = 0});
  game.BigFish.push_back(FishSprite{.X = 300, .Y = 380, .Active = true, .Direction = 0});
  game.SmallCount = 2;
  game.BigCount = 1;
  Release(game, 340, 405);  // on every body
  EXPECT_EQ(game.SmallCaught, 1);
  EXPECT_EQ(game.BigCaught, 0);
  EXPECT_FALSE(game.SmallFish[0].Active);
  EXPECT_TRUE(game.SmallFish[1].Active);
  EXPECT_TRUE(game.BigFish[0].Active);
  // The splash is not there on release; it is checked after seven updates, for a catch and for a
  // miss alike.
  for (int i = 0; i < 7; ++i) game.Update();
  EXPECT_TRUE(game.CatchSplash.Active);
  EXPECT_EQ(game.CatchSplash.X, 250);
  EXPECT_EQ(game.CatchSplash.Y, 145);
  Hold(game, 20);
  Release(game, 700, 480);  // water without a fish
  // The flag must be cleared by the second strike, or the catch before it would turn this miss
  // into a catch splash.
  EXPECT_FALSE(game.CaughtFlag);
  for (int i = 0; i < 7; ++i) game.Update();
  EXPECT_TRUE(game.MissSplash.Active);
}

TEST_F(FishingTest, AfterSixtySecondsStrikesStopAndTheCatchesAreTheResult) {
  TLF_CatchFishHandle& game = Start();
  game.SmallCaught = 3;
  game.BigCaught = 2;
  FishFrame(60000);
  EXPECT_TRUE(game.TimeUp);
  Hold(game, 20);
  // Gauge and place would both allow a strike here, so it is the time-up that prevents it.
  Release(game, 400, 400);
  EXPECT_FALSE(game.Strike.Active);
  // The result is read while the game still exists; 3000 ms later the game is gone and the
  // reference with it.
  const MiniGameFinal final = game.FinalResult();
  EXPECT_EQ(final.firstCatch, 3);
  EXPECT_EQ(final.secondCatch, 2);
  FishFrame(3000);
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

}  // namespace
}  // namespace xv::test
