// The mover games on a stepped frame clock with a scripted generator: the poison jars, the eagle
// flight, dodging arrows, light-foot jumping, grabbing birds and paper cutting, their rules'
// edges, and the ends that report to the server (0x31 0x7C of games 63 and 64, 0x9B 0x37 of 51).
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "features/minigames/big_eagle.h"
#include "features/minigames/dodge_arrows.h"
#include "features/minigames/grab_birds.h"
#include "features/minigames/light_jump.h"
#include "features/minigames/minigame_registry.h"
#include "features/minigames/ods_paper.h"
#include "features/minigames/poison_game.h"
#include "platform/cursor.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "features/minigames/mini_game_world.h"
#include "support/resources/game_archives.h"
#include "support/resources/resource_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/scene/mini_game_host.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using platform::MouseButton;

// The queue is static and outlives a test, which is why SetUp clears it before installing the
// generator.
std::deque<std::uint32_t>& Draws() {
  static std::deque<std::uint32_t> draws;
  return draws;
}
// The scripted draws in turn, then 0.
std::uint32_t Scripted(std::uint32_t n) {
  // With nothing scripted each draw gives 0, so a test has to queue values only where another
  // choice matters.
  if (Draws().empty()) return 0;
  const std::uint32_t d = Draws().front();
  Draws().pop_front();
  // The remainder keeps a scripted value within 0 to n - 1, as a real draw would be; n must not be
  // 0 here.
  return d % n;
}

// Runs the real games, either started through the host or built directly by a test that needs to
// set their fields. Time moves only when a test advances FrameClock, so limits can be checked to
// the millisecond.
class MoverGamesTest : public MiniGameWorldTest {
 protected:
  void SetUp() override {
    MiniGameWorldTest::SetUp();
    // The sheets and backgrounds are written into the test's own resource directory before a game
    // is started that could ask for them.
    scope.dir().Write("pic/OdsGame.mrg", GameSheetArchive());
    scope.dir().Write("pic/OdsGB.mrg", MoverBackgroundArchive());
    scope.dir().Write("pic/OdsGB2.mrg", EagleValleyArchive());
    scope.dir().Write("pic/OdsGame2.mrg", EagleSheetArchive());
    RegisterMiniGames();
    // An end may report a war result; these tests don't look at it, so the port just swallows it.
    MiniGameHostPortSet().warResult = [](std::int32_t, std::int32_t) {};
    Draws().clear();
    SetMiniGameRandomSource(Scripted);
    MiniGameResult = 0;
    StageCtrl()->Commute().ClearSendQueues();
  }
  // One frame of the mini-game scene after `ms`: the tick, then the drawing.
  void Frame(std::uint32_t ms = 20) {
    // The clock moves before the tick, so the tick already sees the new time and the drawing shows
    // the state after it.
    FrameClock += ms;
    Scene().MiniGameTick();
    Scene().MiniGameDraw();
  }
  void Frames(int count) {
    // Stops early once the game has ended, so a generous count does no harm. At 20 ms a frame, 110
    // frames are 2.2 seconds.
    for (int i = 0; i < count && RunningMiniGame() != nullptr; ++i) Frame();
  }
  template <class Game>
  Game& Running() {
    // The cast gives null when no game runs or another type does, and the result is dereferenced
    // unchecked, so the caller must know which game is running. The reference is dead once the
    // game has ended.
    return *dynamic_cast<Game*>(RunningMiniGame());
  }
  void MouseAt(std::int32_t areaX, std::int32_t areaY) {
    // The game area begins at (74, 4) on the screen. The presses and releases in the tests add the
    // same offset by hand.
    MenuHandler()->MouseX = areaX + 74;
    MenuHandler()->MouseY = areaY + 4;
  }
  bool ItemUsed(std::uint16_t item) {
    // The item number is searched as two bytes, low byte first, anywhere in a queued message;
    // neither the kind of the message nor the position is checked.
    const std::string id{static_cast<char>(item & 0xFF), static_cast<char>(item >> 8)};
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue())
      if (std::string(m).find(id) != std::string::npos) return true;
    return false;
  }
};

// --- the host's starts ---

TEST_F(MoverGamesTest, TheFactionGamesStartWithTheirArgumentsWithoutTheArts) {
  // Without art 2503 game 5 has 18 birds at level 2; without art 3202 game 6 cuts at level 1.
  Scene().StartMiniGame(5);
  EXPECT_EQ(Running<TBird>().Birds.size(), 18u);
  EXPECT_EQ(Running<TBird>().BirdSpeed, 9);
  Scene().StartMiniGame(6);
  EXPECT_EQ(Running<TOds_Paper>().Level, 1);
  Scene().StartMiniGame(7);
  // The type is checked on the pointer before Running() dereferences it in the next line.
  EXPECT_NE(dynamic_cast<TPoison*>(RunningMiniGame()), nullptr);
  EXPECT_EQ(Running<TPoison>().SecondsLeft, 60);
}

// --- poison ---

TEST_F(MoverGamesTest, PoisonWalksPassTheirMidwayByTheHolesTheyWalkBetween) {
  TPoison game;
  struct Row {
    std::uint8_t hole, target;
    std::int32_t cx, cy;
    bool passes;
  };
  // The rows sit on both sides of each limit. From hole 1 to 2 the creature passes at x 301 but
  // not at 300, and on the way back 299 passes while -10 does not. From 2 to 3 a y of 162 passes
  // and 161 does not. The last row is a pair that does not pass at (0, 0).
  const Row rows[] = {
      {1, 2, 301, 0, true},   {1, 2, 300, 0, false},  {2, 1, 299, 0, true},   {2, 1, -10, 0, false},
      {1, 3, 0, 186, true},   {1, 3, 208, 185, false}, {3, 2, 0, 160, true},   {3, 2, 387, 161, false},
      {2, 3, 387, 162, true}, {2, 3, 387, 161, false}, {3, 4, 207, 0, true},   {4, 3, 209, 400, true},
      {3, 5, 449, 0, true},   {5, 3, 448, 298, false}, {4, 5, 351, 0, true},   {5, 4, 350, 0, false},
      {1, 4, 0, 0, false},
  };
  for (const Row& r : rows) {
    TPoisonCreature& c = game.Creatures[1];
    c.Hole = r.hole;
    c.TargetHole = r.target;
    // The rows give the creature's centre, which lies 46 right of and 30 below its corner: a
    // centre x of 301 becomes X = 255.
    c.X = r.cx - 46;
    c.Y = r.cy - 30;
    EXPECT_EQ(game.PassesMidway(1), r.passes) << int(r.hole) << "->" << int(r.target) << " at " << r.cx << "," << r.cy;
  }
}

TEST_F(MoverGamesTest, PoisonPressesAndReleasesGrabOneCreatureAndOnlyTheWantedOneScores) {
  struct Row {
    const char* name;
    std::uint8_t wanted;
    std::int32_t releaseX, releaseY;  // game area; the press is at (220, 220)
    bool grabbedAfter, caught;  // after the release
    std::uint16_t score;
  };
  const Row rows[] = {
      {"no release on the left edge", 0, 0, 400, true, false, 0},
      {"another creature in the jar", 1, 250, 400, false, false, 0},
      {"the wanted one outside the jar", 0, 400, 300, false, false, 0},
      {"the wanted one in the jar", 0, 250, 400, true, true, 1},
      {"the jar's right edge is outside", 0, 340, 400, false, false, 0},
  };
  for (const Row& r : rows) {
    TPoison game;
    // Each character names a creature by its index, so "01" puts creatures 0 and 1 in the wave,
    // and WaveSize has to match the length.
    game.WaveCreatures = "01";
    game.WaveSize = 2;
    game.Wanted = r.wanted;
    for (int n : {0, 1}) {
      TPoisonCreature& c = game.Creatures[static_cast<std::size_t>(n)];
      c.Gone = false;
      // Both creatures stand on the same spot, so the press at (220, 220) hits both and the choice
      // between them is what gets tested.
      c.X = c.StartX = 200;
      c.Y = c.StartY = c.DrawY = 200;
      c.TargetX = 600;
      c.TargetY = 400;
      // The clock does not move in this test, so neither creature walks away before the press and
      // the release are handled.
      c.MoveStart = FrameClock;
    }
    game.MouseDown(MouseButton::mbLeft, 0, 220 + 74, 220 + 4);
    game.Tick();
    // Both creatures lie under the press: the lower number is taken, and only one.
    ASSERT_TRUE(game.Creatures[0].Grabbed) << r.name;
    EXPECT_FALSE(game.Creatures[1].Grabbed) << r.name;
    EXPECT_EQ(game.HeldCreature, 0) << r.name;
    game.MouseUp(MouseButton::mbLeft, 0, r.releaseX + 74, r.releaseY + 4);
    // A release at x 0 is ignored and the creature stays held. At (250, 400) it falls in the jar
    // and scores if it is the wanted one; at (340, 400) it is already outside.
    game.Tick();
    const TPoisonCreature& c = game.Creatures[0];
    // A caught creature keeps its grab mark until its next wave; it is gone from the field.
    EXPECT_EQ(c.Grabbed, r.grabbedAfter) << r.name;
    EXPECT_EQ(c.Caught, r.caught) << r.name;
    EXPECT_EQ(game.Score, r.score) << r.name;
    if (!r.grabbedAfter && !r.caught) {
      // Let go near the drop: it walks to a point near it and later into its target hole.
      EXPECT_EQ(c.X, r.releaseX - 55 / 2) << r.name;
      EXPECT_GE(c.TargetX, r.releaseX - 25) << r.name;
      EXPECT_LT(c.TargetY, r.releaseY - 19) << r.name;
    }
    if (r.caught) {
      // Creature 0 was the wanted one and is now in the jar, so the choice has to move to another.
      EXPECT_NE(game.Wanted, 0) << "a new wanted creature";
    }
  }
}

TEST_F(MoverGamesTest, PoisonWaveEndsWhenItsCreaturesEscapeAndTheClockEndsTheGameWithTheScore) {
  Scene().StartMiniGame(7);
  TPoison& game = Running<TPoison>();
  game.WaveCreatures = "3";
  game.WaveSize = 1;
  TPoisonCreature& c = game.Creatures[3];
  c.Gone = false;
  c.Hole = 1;
  c.TargetHole = 2;
  c.TargetX = 508;
  c.TargetY = 23;
  // Puts the centre at (507, 24), one pixel short of the target at (508, 23) in both directions,
  // so the next frame brings it into the hole.
  c.X = c.StartX = 508 - 46 - 1;
  c.Y = c.StartY = 23 - 30 + 1;
  c.MoveStart = FrameClock;
  Draws() = {1, 0};  // the next wave: two creatures
  Frame(200);
  EXPECT_TRUE(c.Gone);
  EXPECT_EQ(c.Hole, 2);
  // The count is back at 0 because the next wave of two begins in the same frame in which the last
  // creature of this one escapes.
  EXPECT_EQ(game.WaveGone, 0);
  EXPECT_EQ(game.WaveSize, 2);
  // The board shows no digit at 0: only its plate.
  const std::uint16_t plate = SheetColour(kNumberBoardIndex);
  game.Score = 9;
  game.SecondsLeft = 1;
  Frame(1001);
  EXPECT_EQ(game.SecondsLeft, 0);
  Frame(20);
  EXPECT_EQ(ScreenPic().Pixel(84 + 20, 14 + 20), plate);
  EXPECT_EQ(MiniGameResult, 9);
  // 20 + 2980 is exactly 3000 ms, and the game still runs. The end comes only when more than 3000
  // ms have passed, one millisecond later.
  Frame(2980);  // 3000 ms since the time was up
  ASSERT_NE(RunningMiniGame(), nullptr);
  Frame(1);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
}

// --- eagle ---

TEST_F(MoverGamesTest, EagleClicksJumpOnlyFromAStandingManOffTheScroll) {
  struct Row {
    const char* name;
    std::uint8_t pose;
    bool jumping, falling, scrolling, jumps;
  };
  const Row rows[] = {
      {"standing", 1, false, false, false, true},  {"just fell", 0, false, false, false, false},
      {"recovering", 4, false, false, false, false}, {"scrolling", 1, false, false, true, false},
      {"in the air", 2, true, false, false, false}, {"falling", 3, false, true, false, false},
  };
  for (const Row& r : rows) {
    TBigEagle game;
    game.Pose = r.pose;
    game.Jumping = r.jumping;
    game.Falling = r.falling;
    game.Scrolling = r.scrolling;
    // 5 is a marker the clock does not equal, so JumpStart equal to FrameClock means that the
    // press started a jump.
    game.JumpStart = 5;
    game.MouseDown(MouseButton::mbLeft, 0, 0, 0);
    EXPECT_EQ(game.JumpStart == FrameClock, r.jumps) << r.name;
    // Holds for the refused presses too: a click at the wrong moment is not kept for later.
    EXPECT_FALSE(game.JumpRequested) << r.name;
  }
}

TEST_F(MoverGamesTest, EagleJumpRisesFastestAt630MsAndTurnsToAFallAt1260OffAStillEagle) {
  TBigEagle game;
  game.Eagles[1].X = 600;  // out of the man's way
  game.Eagles[1].Pattern = 1;
  game.Tick();
  game.MouseDown(MouseButton::mbLeft, 0, 0, 0);
  const std::uint32_t start = FrameClock;
  std::int32_t bestRise = 0;
  std::uint32_t bestFrom = 0, bestTo = 0, fallAt = 0;
  // Limits the wait to 80 steps, or 1600 ms. If the fall never began, fallAt would stay 0 and the
  // check against 1260 would fail instead of the loop running on.
  for (int i = 0; i < 80 && fallAt == 0; ++i) {
    const std::int32_t before = game.ManY;
    FrameClock += 20;
    game.Tick();
    // Y grows downwards, so the rise of a step is the old value less the new one.
    if (before - game.ManY > bestRise) {
      bestRise = before - game.ManY;
      bestFrom = FrameClock - start;
    }
    // Positions are whole pixels, so several steps can share the highest rise. The first and the
    // last of them are kept and their middle is compared with 630 ms, which evens out the
    // rounding.
    if (before - game.ManY == bestRise) bestTo = FrameClock - start;
    if (game.Falling) fallAt = FrameClock - start;
  }
  // The steps of the highest rise lie round 630 ms.
  EXPECT_NEAR((bestFrom + bestTo) / 2.0, 630.0, 40.0);
  // The clock moves in steps of 20 ms, so the turn at 1260 ms may show up to two steps late.
  EXPECT_GE(fallAt, 1260u);
  EXPECT_LE(fallAt, 1300u);
  EXPECT_EQ(game.Eagles[0].X, 250) << "pattern 1 stays still";
}

TEST_F(MoverGamesTest, EagleLandsOnlyOnTheEagleRightAbove) {
  for (const std::size_t under : {std::size_t{1}, std::size_t{2}}) {
    TBigEagle game;
    game.Jumping = true;
    // The jump starts at the current clock, so no time has passed and the man is still where the
    // eagle is placed under his landing point.
    game.JumpStart = FrameClock;
    for (TEagleState& e : game.Eagles) {
      e.X = 600;
      e.Pattern = 1;
    }
    // The man's landing point (ManX + 30, ManY + 42) inside the box of eagle `under`.
    game.Eagles[under].X = game.ManX + 30 - 70;
    game.Eagles[under].Y = game.ManY + 42 - 70;
    game.Tick();
    EXPECT_EQ(game.Eagles[under].Carrying, under == 1) << under;
    EXPECT_EQ(game.Eagles[0].Carrying, under != 1) << under;
  }
}

TEST_F(MoverGamesTest, EagleFallSoundAskedEveryTickPlaysOncePer720Ms) {
  ResetSoundForTests();
  // The sound form gets the test's clock, so the pause between two plays is measured in stepped
  // time and not in real time.
  CreateSoundForm({}, nullptr, {.frameTick = [] { return FrameClock; }});
  SoundForm()->ToggleSound();
  TBigEagle game;
  for (TEagleState& e : game.Eagles) {
    e.X = 600;
    e.Pattern = 1;
  }
  game.Falling = true;  // carried by eagle 0, low enough for the sound, above the ground
  const std::uint32_t first = FrameClock;
  std::vector<std::uint32_t> played;
  for (int i = 0; i <= 37; ++i) {
    // The man is put back to the same height before every tick; otherwise he would fall on and
    // reach the ground during the 740 ms.
    game.ManY = 300;
    game.Tick();
    // The last sound's name stays set between plays, so a new play is recognised by its tick
    // differing from the one noted last.
    if (LastSoundName() == "SG09" && (played.empty() || played.back() != LastSoundTick()))
      played.push_back(LastSoundTick());
    FrameClock += 20;
  }
  // Asked in each of the 38 frames (740 ms): played at the first and again after 720 ms.
  EXPECT_EQ(played, (std::vector<std::uint32_t>{first, first + 740}));
  ResetSoundForTests();
}

TEST_F(MoverGamesTest, EagleTenthLifeLostEndsWithTheClimbsMade) {
  Scene().StartMiniGame(8);
  TBigEagle& game = Running<TBigEagle>();
  game.Stage = 5;
  // The same fall is made with two lives and then with one: both times a life goes, but only the
  // second fall loses the game.
  for (const std::uint8_t lives : {std::uint8_t{2}, std::uint8_t{1}}) {
    game.Lives = lives;
    game.Pose = 1;
    game.Falling = true;
    // Low enough to reach the ground within the next frame of 40 ms.
    game.ManY = 470;
    Frame(40);
    EXPECT_EQ(game.Pose, 0);
    EXPECT_EQ(game.Lives, lives - 1);
    EXPECT_EQ(game.Lost, lives == 1);
  }
  // The game is still there after 2990 ms and gone 20 ms later, so the end waits about three
  // seconds after the loss.
  Frame(2990);
  ASSERT_NE(RunningMiniGame(), nullptr);
  Frame(20);
  EXPECT_EQ(RunningMiniGame(), nullptr);
  EXPECT_EQ(MiniGameResult, 2);
}

// --- dodging ---

TEST_F(MoverGamesTest, DodgeFigureFollowsTheMouseInsideItsRegionAndSnapsWithin18Pixels) {
  struct Follow {
    std::int32_t mx, my, x, y;  // the mouse and the followed point reached
  };
  // The mouse is outside the region or above its upper border in these rows. Followed points stop
  // at x 135 and 600 and at y 435, and the upper limit depends on x: 345 at x 300 but 120 at x
  // 600.
  for (const Follow& f : {Follow{0, 0, 135, 435}, Follow{700, 0, 600, 120}, Follow{400, 500, 400, 435},
                          Follow{300, 200, 300, 345}}) {
    TPlayer player;
    player.X = player.Y = 0;
    // A move time far in the past lets one tick cover the whole way, so the final position is
    // tested and not the walking.
    player.MoveTime = FrameClock - 100000;
    player.Tick(f.mx, f.my, 30);
    // The point that follows the mouse lies 54 right of and 72 below the figure's corner.
    EXPECT_EQ(player.X + 54, f.x) << f.mx << "," << f.my;
    EXPECT_EQ(player.Y + 72, f.y) << f.mx << "," << f.my;
  }
  struct Snap {
    std::int32_t gap, y;  // followed point below the mouse; figure's Y after one 20 ms step
  };
  // With a gap of 17 the figure starts at 400 + 17 - 72 = 345 and jumps straight to 328, which is
  // 400 - 72. With a gap of 100 it starts at 428 and takes a normal step to 420.
  for (const Snap& s : {Snap{17, 328}, Snap{100, 420}}) {
    TPlayer player;
    player.X = 300 - 54;
    player.Y = 400 + s.gap - 72;
    player.MoveTime = FrameClock - 20;
    player.Tick(300, 400, 30);
    EXPECT_EQ(player.Y, s.y) << s.gap;
  }
}

TEST_F(MoverGamesTest, DodgeFigureStepIsWorkedOutInDoublePrecision) {
  // 29 ms at speed 50 is 10.15 pixels: 20 x 10.15 / 29 is 7 exactly, one pixel less in single precision.
  TPlayer player;
  player.X = player.Y = 300;
  player.MoveTime = FrameClock - 29;
  // The target is 20 right and 21 down, a distance of exactly 29. The second part, 21 x 10.15 /
  // 29, is 7.35 and loses its fraction, so both coordinates end at 307.
  player.Tick(300 + 54 + 20, 300 + 72 + 21, 30);
  EXPECT_EQ(player.X, 307);
  EXPECT_EQ(player.Y, 307);
}

TEST_F(MoverGamesTest, DodgeArrowsHitBeforeTheFirstVolleyAndTheHitEndsTheGame) {
  Draws() = {};
  Scene().StartMiniGame(3);
  TDodgeGame& game = Running<TDodgeGame>();
  TArcher& a = game.Archers[0];
  EXPECT_EQ(a.ArrowX, a.X + 20);
  TPlayer& player = *game.Player;
  // Lays the point (86, 44) of the arrow on the point (40, 40) of the figure, which makes them
  // overlap.
  a.ArrowX = player.X + 40 - 86;
  a.ArrowY = player.Y + 40 - 44;
  // The mouse is held on the figure's own follow point, so the figure doesn't walk out from under
  // the arrow during the frame.
  MouseAt(player.X + 54, player.Y + 72);
  Frame();
  // The hit counts although the volleys have not started: the arrow waiting at the archer is
  // tested as well.
  EXPECT_FALSE(game.Enemy->Arrows->Started);
  EXPECT_TRUE(player.Hit);
  EXPECT_EQ(MiniGameResult, 0);
  EXPECT_EQ(game.Enemy->Countdown, 62);
  Frame(3001);
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

// --- jumping ---

class JumpTest : public MoverGamesTest {
 protected:
  void SetUp() override {
    MoverGamesTest::SetUp();
    // Built directly and not started by the host, so RunningMiniGame() knows nothing of it and the
    // tests call the parts themselves.
    game = std::make_unique<TLightJumpGame>();
    stones().Countdown = 30;
    stones().Active = 1;
  }
  void TearDown() override {
    // The game is freed before the base class takes down the pictures and windows it was built
    // among.
    game.reset();
    MoverGamesTest::TearDown();
  }
  TFlyStone& stones() { return *game->Stones; }
  TPlayerJump& figure() { return *game->Figure; }
  // Object 0 of the kind at (x, y), swinging toward neither end; the figure standing on it.
  void StandOn(std::int32_t kind, std::int32_t x, std::int32_t y) {
    TDriftObject& o = stones().Objects[0];
    o.Kind = kind;
    o.X = x;
    o.Y = y;
    o.LeftX = -1000;
    o.RightX = 1000;
    o.Dest = 5;
    TPlayerJump& f = figure();
    // The base position is set together with the current one, since movement is reckoned from it;
    // a stale base would pull the figure back.
    f.X = f.BaseX = x + 50;
    f.Y = f.BaseY = y - 70;
    f.InAir = false;
    f.MoveTime = FrameClock;
  }
  void Step(std::uint32_t ms = 20) {
    FrameClock += ms;
    // Resetting the move time leaves no time for walking, while guards such as StumbleTime still
    // see the milliseconds pass.
    figure().MoveTime = FrameClock;
    // Aims at the figure's own follow point, 42 right of X, so the step doesn't turn into a walk.
    figure().Tick(figure().X + 42);
  }
  std::unique_ptr<TLightJumpGame> game;
};

TEST_F(JumpTest, ASinkingTrunkCarriesTheFigureDownAfter1500Ms) {
  StandOn(4, 100, 300);
  Step();
  ASSERT_TRUE(stones().Sinking);
  EXPECT_EQ(figure().Y, 300 + 7 - 75);
  const std::int32_t base = figure().BaseY;
  // One millisecond past the 1500 ms the trunk holds; the move time 100 ms back then gives a sink
  // of 45.5 pixels, cut to 45.
  FrameClock += 1501;
  figure().MoveTime = FrameClock - 100;
  // Drawing the stones also moves the sinking trunk and the figure on it, so this call changes
  // state and its order matters.
  stones().Draw();
  EXPECT_TRUE(figure().InAir);
  EXPECT_EQ(figure().Y, base + 45);  // 100 ms at 0.455 px/ms
  FrameClock += 500;
  stones().Draw();
  EXPECT_FALSE(stones().Sinking);
}

TEST_F(JumpTest, RocksCost5AndTheHazardStrip1SharingOne1500MsGuardTheEighthRockLoses) {
  StandOn(2, 100, 300);
  // Puts the last stumble beyond the 1500 ms guard, so the rock takes its 5 points and 37 becomes
  // 32.
  figure().StumbleTime = FrameClock - 2000;
  Step();
  EXPECT_EQ(figure().Life, 32);
  EXPECT_EQ(figure().X, 100 + 188) << "a kind-2 rock puts the figure on its right end";
  // The strip within the same 1500 ms costs nothing.
  stones().Objects[0].Y = 2000;
  TPlayerJump& f = figure();
  f.X = f.BaseX = 12 - 10;
  f.Y = f.BaseY = 0;
  f.InAir = true;
  Step();
  EXPECT_EQ(f.Life, 32);
  for (int hit = 2; hit <= 8; ++hit) {
    StandOn(3, 100, 300);
    // Reopens the guard before each hit; without this the rocks after the first would cost
    // nothing.
    f.StumbleTime = FrameClock - 1501;
    Step();
    // The second hit leaves 27 and the seventh 2. The eighth takes it to -3, which is not held at
    // 0, and that loses the game.
    EXPECT_EQ(f.Life, 37 - 5 * hit) << hit;
    EXPECT_EQ(f.Lost, hit == 8) << hit;
  }
}

TEST_F(JumpTest, EachOfTheSeventeenHazardPointsCostsOnePoint) {
  stones().Objects[0].Y = 2000;
  TPlayerJump& f = figure();
  for (const std::int32_t hx : TPlayerJump::HazardX()) {
    f.X = f.BaseX = hx - 10;
    f.Y = f.BaseY = 0;
    f.InAir = true;
    // Life and guard are restored for each point, so every point is judged alone and a loss of
    // exactly 1 is expected each time.
    f.Life = 37;
    f.StumbleTime = FrameClock - 1501;
    Step();
    EXPECT_EQ(f.Life, 36) << hx;
  }
  f.X = f.BaseX = 606;  // right of the last point
  f.Life = 37;
  f.StumbleTime = FrameClock - 1501;
  Step();
  EXPECT_EQ(f.Life, 37);
}

// --- birds ---

TEST_F(MoverGamesTest, BirdsJoinInThirdsAndOnePressGrabsTheFirstBird) {
  TBird game(9, 1, 5);
  game.Countdown = 30;
  EXPECT_EQ(game.Visible, 3);
  // With nine birds, three are out at first. The next three join by the time 7 remain, and the
  // last three by the time 4 remain.
  game.Remaining = 7;
  game.Tick();
  EXPECT_EQ(game.Visible, 6);
  game.Remaining = 4;
  game.Tick();
  EXPECT_EQ(game.Visible, 9);
  for (TBirdRec& b : game.Birds) {
    // All nine lie on one spot, so the press hits every one of them and the first in the list has
    // to be chosen.
    b.X = b.BaseX = 200;
    b.Y = b.BaseY = 200;
    b.MoveTime = FrameClock;
  }
  game.FlapFrame = 1;
  game.MouseDown(MouseButton::mbLeft, 0, 74 + 100, 4 + 100);  // a miss
  game.Tick();
  for (const TBirdRec& b : game.Birds) EXPECT_FALSE(b.Held);
  game.MouseDown(MouseButton::mbLeft, 0, 74 + 220, 4 + 220);
  game.Tick();
  EXPECT_TRUE(game.Birds[0].Held);
  for (std::size_t i = 1; i < game.Birds.size(); ++i) EXPECT_FALSE(game.Birds[i].Held) << i;
  // Released in another cage it flies on; in the blinking one it is caged and the blinking moves.
  game.Cage = 1;
  const auto other = TBird::Cages()[3];
  game.MouseUp(MouseButton::mbLeft, 0, 74 + other.first + 5, 4 + other.second + 5);
  game.Tick();
  EXPECT_FALSE(game.Birds[0].Held);
  EXPECT_FALSE(game.Birds[0].Caught);
  // The bird has been carried to the other cage, so the second press is aimed at its current
  // position.
  game.MouseDown(MouseButton::mbLeft, 0, 74 + game.Birds[0].X + 20, 4 + game.Birds[0].Y + 20);
  game.Tick();
  ASSERT_TRUE(game.Birds[0].Held);
  const auto blinking = TBird::Cages()[0];
  game.MouseUp(MouseButton::mbLeft, 0, 74 + blinking.first + 5, 4 + blinking.second + 5);
  game.Tick();
  EXPECT_TRUE(game.Birds[0].Caught);
  EXPECT_EQ(game.Remaining, 3);
  EXPECT_NE(game.Cage, 1);
}

TEST_F(MoverGamesTest, TheEventBirdGameSendsItsResultOnlyWhenStartedByTheEvent) {
  struct Row {
    const char* name;
    std::uint8_t eventKind;
    bool allCaught;
    std::vector<std::string> sent;
  };
  const std::vector<Row> rows = {
      {"won", 3, true, {"31 7C 34 12 05 00 07 00 00"}},
      {"lost", 3, false, {"31 7C 34 12 05 00 07 00 01"}},
      {"not an event start", 0, true, {}},
  };
  for (const Row& r : rows) {
    StageCtrl()->Commute().ClearSendQueues();
    ControlForm()->EventKind = r.eventKind;
    // The values go out as 16 bits, low byte first: 0x1234 becomes 34 12, and 0x10005 loses its
    // upper part and becomes 05 00. The last byte is 00 for a win and 01 for a loss.
    ControlForm()->EventState.MiniGameValues = {0x1234, 0x10005, 7};
    Scene().StartMiniGame(64);
    TBird& game = Running<TBird>();
    EXPECT_EQ(game.Birds.size(), 15u);
    EXPECT_EQ(game.BirdSpeed, 10);
    // A win needs time on the clock and no birds remaining; a countdown of 0 ends the game as
    // lost.
    game.Countdown = r.allCaught ? 30 : 0;
    if (r.allCaught) game.Remaining = 0;
    Frame();
    EXPECT_EQ(MiniGameResult, r.allCaught ? 15 : 0) << r.name;
    Frame(3001);
    EXPECT_EQ(RunningMiniGame(), nullptr) << r.name;
    EXPECT_EQ(SentWith(0x31, 0x7C), r.sent) << r.name;
  }
}

// --- paper ---

TEST_F(MoverGamesTest, PaperBandByLevelWithBothEdgesInside) {
  struct Row {
    std::int32_t level;
    std::uint16_t top, bottom, shrink;
  };
  // Each level above 1 moves both edges 5 pixels inwards and lowers the shrink by 1: level 10
  // gives 147 + 45 = 192 and 327 - 45 = 282 with a shrink of 7. Levels below 1 act as 1, and 40
  // acts as 16.
  for (const Row& r : {Row{1, 147, 327, 16}, Row{10, 192, 282, 7}, Row{0, 147, 327, 16}, Row{13, 207, 267, 4},
                          Row{16, 222, 252, 1}, Row{40, 222, 252, 1}}) {
    TOds_Paper game(r.level, 6);
    EXPECT_EQ(game.BandTop, r.top) << r.level;
    EXPECT_EQ(game.BandBottom, r.bottom) << r.level;
    EXPECT_EQ(game.Shrink, r.shrink) << r.level;
  }
  struct Cut {
    std::int32_t cut;  // relative to the band's edges: top + cut, or bottom + cut when positive
    bool fromBottom, good;
  };
  for (const Cut& c : {Cut{0, false, true}, Cut{-1, false, false}, Cut{0, true, true}, Cut{1, true, false}}) {
    TOds_Paper game(1, 6);
    game.Countdown = 30;
    game.Started = true;
    game.CutLock = 0;
    // The cutting line lies 7 pixels below BladeY. At level 1 a BladeY of 140 cuts at 147, right
    // on the top edge, and is good; 139 cuts at 146 and fails.
    game.BladeY = (c.fromBottom ? game.BandBottom : game.BandTop) + c.cut - 7;
    game.Tick();
    EXPECT_EQ(game.Failed, !c.good) << c.cut << c.fromBottom;
    EXPECT_EQ(game.SheetsLeft, c.good ? 9 : 10);
    if (c.good) {
      // A good cut narrows the band for the next sheet by the shrink value, so the top moves from
      // 147 to 163.
      EXPECT_EQ(game.BandTop, 147 + 16);
    }
  }
}

TEST_F(MoverGamesTest, PaperBladeBouncesAndAPressInTheAnnouncementOnlyRestartsItsClock) {
  TOds_Paper game(1, 26);
  // Moves the clock away from the time of construction, so that BladeTime equal to FrameClock
  // shows that the press restarted it.
  FrameClock += 50;
  game.MouseDown(MouseButton::mbLeft, 0, 0, 0);
  EXPECT_FALSE(game.ButtonHeld);
  EXPECT_EQ(game.BladeTime, FrameClock);
  game.Countdown = 30;
  game.Started = true;
  game.ButtonHeld = true;
  // Eleven pixels on from 330 take the blade to its lower end, where it is stopped and turned
  // upwards. The second half does the same from 125 at the upper end.
  game.BladeStartY = 330;
  game.BladeTime = FrameClock - 20;  // 11 pixels
  game.Tick();
  EXPECT_EQ(game.BladeY, TOds_Paper::kBladeBottom);
  EXPECT_TRUE(game.BladeUp);
  game.BladeStartY = 125;
  game.BladeTime = FrameClock - 20;
  game.Tick();
  EXPECT_EQ(game.BladeY, TOds_Paper::kBladeTop);
  EXPECT_FALSE(game.BladeUp);
}

TEST_F(MoverGamesTest, PaperTenCutsWinAndTheContestAndEventGamesReportTheirEnd) {
  struct Row {
    const char* name;
    std::int32_t number;
    bool item, win;
    std::vector<std::string> contest, event;
  };
  const std::vector<Row> rows = {
      {"contest won with the item", 51, true, true, {"9B 37 01"}, {}},
      {"contest lost without the item", 51, false, false, {"9B 37 02"}, {}},
      {"event won", 63, false, true, {}, {"31 7C 01 00 02 00 03 00 00"}},
      {"event lost", 63, false, false, {}, {"31 7C 01 00 02 00 03 00 01"}},
      {"plain game", 26, true, true, {}, {}},
  };
  for (const Row& r : rows) {
    StageCtrl()->Commute().ClearSendQueues();
    RoleItemList& bag = OwnRole().ItemList(3);
    // Writing 0 matters as well, because the bag still holds the item of the row before.
    bag.Entries[1].ItemId = r.item ? kContestPaperItem : 0;
    bag.Length = 2;
    // The event values are set for every row, so the empty event lists show that the number 63,
    // and not the event state alone, brings the report.
    ControlForm()->EventKind = 3;
    ControlForm()->EventState.MiniGameValues = {1, 2, 3};
    Scene().StartMiniGame(r.number);
    TOds_Paper& game = Running<TOds_Paper>();
    Frames(110);  // the announcement
    ASSERT_TRUE(game.Started) << r.name;
    for (int cut = 0; cut < (r.win ? 10 : 1); ++cut) {
      Scene().MiniGameMouseDown(MouseButton::mbLeft, 0, 300, 300);
      Frame();
      // The edge is read again for each cut, since every good cut moves it. The winning line lies
      // 7 below the top edge; the losing one lies 12 below the bottom edge.
      game.BladeY = r.win ? game.BandTop : game.BandBottom + 5;
      game.BladeStartY = game.BladeY;
      // The sheet is cut on the release and not on the press, so the blade is placed between the
      // two.
      Scene().MiniGameMouseUp(MouseButton::mbLeft, 0, 300, 300);
      Frame();
    }
    EXPECT_EQ(MiniGameResult, r.win ? 10 : 0) << r.name;
    // 160 frames are 3.2 seconds, enough for the pause after the result, and Frames() stops as
    // soon as the game is gone.
    Frames(160);
    EXPECT_EQ(RunningMiniGame(), nullptr) << r.name;
    EXPECT_EQ(SentWith(0x9B, 0x37), r.contest) << r.name;
    EXPECT_EQ(SentWith(0x31, 0x7C), r.event) << r.name;
    // The item is used up only in the contest game 51; the plain game leaves it in the bag even
    // when it is won.
    EXPECT_EQ(ItemUsed(kContestPaperItem), r.item && r.number == 51) << r.name;
  }
}

TEST_F(MoverGamesTest, PaperTimeUpWithSheetsLeftEndsWithTheSheetsCut) {
  Scene().StartMiniGame(6);
  TOds_Paper& game = Running<TOds_Paper>();
  // With the countdown already at 0 the next full second is the one too many. Of ten sheets 7 are
  // left, so the result is 3.
  game.Countdown = 0;
  game.Started = true;
  game.SheetsLeft = 7;
  Frame(1001);
  EXPECT_TRUE(game.Failed);
  EXPECT_EQ(MiniGameResult, 3);
  Frame(3001);
  EXPECT_EQ(RunningMiniGame(), nullptr);
}

}  // namespace
}  // namespace xv::test
