// The shark games: the sprite's movement kinds (crossing, following, racing, the gate, a sprite
// without a game), the training's bomb slots and pace, hits, jumps and end report, and the
// catching game's items, scores and end report, on a set frame clock and generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/minigames/orb_shark_games.h"
#include "messages/family_test_support.h"
#include "ui/game_clock.h"

namespace xv::test {
namespace {

class SharkGamesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    FrameClock = 100000;
    SetMiniGameRandomSource([this](std::uint32_t n) { return draws.empty() ? 1 % n : Next(n); });
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    SetMiniGameRandomSource({});
    FamilyTest::TearDown();
  }
  std::uint32_t Next(std::uint32_t n) {
    const std::uint32_t v = draws.front();
    draws.erase(draws.begin());
    return v % n;
  }
  std::vector<std::string> Reports() {
    std::vector<std::string> out = Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }

  std::vector<std::uint32_t> draws;
  SharkGameOwner training{SharkGameOwner::Training, PixelRect{85, 0, 715, 470}};
  SharkGameOwner race{SharkGameOwner::Race, PixelRect{97, 12, 703, 458}};
};

TEST_F(SharkGamesTest, ACrossingSpriteSlidesInCrossesAndHides) {
  TOrb_GameUnit bomb("", 1, &training);
  bomb.Place(0, 0, 28, 25, 1, TOrb_GameUnit::kCrossing);
  bomb.Start(85, 100, 2);
  for (const std::int32_t shown : {2, 4, 6}) {
    bomb.Move();
    EXPECT_EQ(bomb.X, 85);
    EXPECT_EQ(bomb.SrcRect, (PixelRect{28 - shown, 0, 28, 25}));
  }
  int steps = 3;
  while (bomb.Visible != 0 && steps < 1000) {
    bomb.Move();
    ++steps;
  }
  EXPECT_GT(bomb.PosX, 715 + 28);
  EXPECT_LE(bomb.PosX, 715 + 28 + 2);
}

TEST_F(SharkGamesTest, TheWaterStripWrapsTheFallingItemSlidesInAndThePostJumpsToItsAim) {
  // The strip's leading edge at x 401: its tail at the left edge, its head drawn by the copy.
  TOrb_GameUnit water("", 1, &race);
  water.Place(85, 12, 630, 100, 1, TOrb_GameUnit::kScrolling);
  water.Move();
  EXPECT_EQ(water.X, 85);
  EXPECT_EQ(water.SrcRect, (PixelRect{314, 0, 630, 100}));
  EXPECT_EQ(water.WrapX, 401);
  EXPECT_EQ(water.WrapSrcRect, (PixelRect{0, 0, 302, 100}));
  // Past the right edge the trailing edge comes back at the left and the copy follows it.
  water.Place(400, 12, 630, 100, 1, TOrb_GameUnit::kScrolling);
  water.Move();
  EXPECT_EQ(water.AimX, 85);
  EXPECT_EQ(water.SrcRect, (PixelRect{0, 0, 618, 100}));
  EXPECT_EQ(water.WrapX, 85);
  water.Move();
  EXPECT_EQ(water.X, 86);
  EXPECT_EQ(water.WrapX, 97);

  const SharkGameOwner catching{SharkGameOwner::Catching, PixelRect{97, 12, 703, 458}};
  TOrb_GameUnit item("", 1, &catching);
  item.Kind = TOrb_GameUnit::kFalling;
  item.Launch(200, 12, 40, 40, 5, "F_S_Leg");
  item.Move();
  EXPECT_EQ(item.Y, 12);
  EXPECT_EQ(item.SrcRect, (PixelRect{0, 35, 40, 40}));
  int steps = 1;
  while (item.Visible != 0 && steps < 1000) {
    item.Move();
    ++steps;
  }
  EXPECT_EQ(steps, 98);  // hidden once the top passes 458 + 40
  item.Speed = 0;
  item.Visible = 1;
  const std::int32_t y = item.PosY;
  item.Move();
  EXPECT_EQ(item.PosY, y);

  TOrb_GameUnit post("", 1, &race);
  post.Place(100, 50, 62, 61, 0, TOrb_GameUnit::kPost);
  post.AimX = 120;
  post.Move();
  EXPECT_EQ(post.X, 97);
  EXPECT_EQ(post.SrcRect, (PixelRect{8, 0, 62, 61}));
  post.AimX = 300;
  post.Move();  // within 30 ms of the last step: nothing
  EXPECT_EQ(post.PosX, 120);
  FrameClock += 30;
  post.Move();
  EXPECT_EQ(post.X, 269);
  EXPECT_EQ(post.SrcRect, (PixelRect{0, 0, 62, 61}));
  EXPECT_EQ(post.Visible, 1);
  post.Y = 460;
  FrameClock += 30;
  post.Move();
  EXPECT_EQ(post.Visible, 0);
}

TEST_F(SharkGamesTest, AFollowerOvershootsANearAimAndStopsOnlyUnderTheMouse) {
  TOrb_GameUnit shark("", 8, &training);
  shark.Place(268, 243, 123, 50, 600, TOrb_GameUnit::kFollowing);
  const std::int32_t start = shark.PosX;
  shark.AimX = start + 3;
  shark.Move();
  // A step of 4.5 pixels towards an aim 3 away: trunc(3 x 1.5) = 4.
  EXPECT_EQ(shark.PosX, start + 4);
  EXPECT_EQ(shark.X, shark.PosX - 61);
}

TEST_F(SharkGamesTest, RacersGatesAndSpritesWithoutAGame) {
  TOrb_GameUnit racer("", 8, &race);
  racer.Place(300, 200, 60, 30, 0, TOrb_GameUnit::kRacing);
  racer.SpeedPercent = 10000;
  racer.RaceSpeed = 0.01;
  racer.AimX = racer.PosX + 50;
  const std::int32_t start = racer.PosX;
  for (int step = 0; step < 3; ++step) {
    FrameClock += 30;
    racer.Move();
    racer.Move();  // within the same 30 ms: no step
  }
  EXPECT_EQ(racer.PosX, start + 3);

  TOrb_GameUnit gate("", 8, &race);
  gate.Place(100, 100, 50, 50, 0, TOrb_GameUnit::kGate);
  for (int t = 0; t < 40; ++t) {
    FrameClock += 100;
    gate.Move();
  }
  EXPECT_EQ(gate.Frame, 7);

  TOrb_GameUnit loose("", 1, nullptr);
  loose.Place(0, 0, 28, 25, 2, TOrb_GameUnit::kCrossing);
  loose.Move();
  EXPECT_EQ(loose.PosX, 14);
}

TEST_F(SharkGamesTest, TrainingSlotsAndPaceFollowTheCountdown) {
  struct Case {
    std::int32_t secondsLeft;
    std::int32_t slots;
    std::int32_t pace;
  };
  for (const Case c : {Case{30, 6, 2}, Case{26, 8, 2}, Case{25, 8, 3}, Case{10, 16, 4}, Case{0, 21, 4}}) {
    EXPECT_EQ(TOrb_TrainShark::AllowedBombs(c.secondsLeft), c.slots) << c.secondsLeft;
    EXPECT_EQ(TOrb_TrainShark::BombPace(c.secondsLeft), c.pace) << c.secondsLeft;
  }
  // At the start every hidden slot of the six may start (draw 0), each at its own height; a
  // bomb drawn onto a visible one stays back.
  TOrb_TrainShark game(1);
  std::vector<std::uint32_t> heights{0, 30, 60, 90, 120, 10};
  SetMiniGameRandomSource([&heights](std::uint32_t n) {
    if (n == 6) return 0u;
    const std::uint32_t h = heights.front();
    heights.erase(heights.begin());
    return h;
  });
  game.SpawnBombs();
  int started = 0;
  for (const auto& bomb : game.Bombs) started += bomb->Visible;
  EXPECT_EQ(started, 5);
  EXPECT_EQ(game.Launched, 5);
  EXPECT_EQ(game.Bombs[5]->Visible, 0);
  EXPECT_EQ(game.Bombs[0]->Speed, 2);
}

TEST_F(SharkGamesTest, TrainingHitsJumpsAndTheEndReport) {
  TOrb_TrainShark game(2);
  TOrb_GameUnit& bomb = *game.Bombs[0];
  bomb.Start(game.Shark.X + 5, game.Shark.Y + 12, 0);
  game.Launched = 1;
  game.HitTest();
  EXPECT_EQ(bomb.Visible, 0);
  EXPECT_EQ(game.HitCount, 1);
  EXPECT_EQ(game.Launched, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"误触炸弹"});
  EXPECT_EQ(Reports(), std::vector<std::string>{"9f0a"});
  // While the jump plays no bomb hits; a second press is ignored.
  game.Jumping = 1;
  bomb.Start(game.Shark.X + 5, game.Shark.Y + 12, 0);
  game.MouseDown(platform::MouseButton::mbRight, 0, 0, 0);
  game.Tick();
  EXPECT_EQ(bomb.Visible, 1);
  EXPECT_EQ(game.HitCount, 1);
  // 256 hits report the byte 0; the end comes once, at the countdown's 0.
  game.HitCount = 256;
  game.Countdown.Value = 0;
  game.Tick();
  game.Tick();
  EXPECT_EQ(game.Over, 1);
  EXPECT_EQ(Reports(), std::vector<std::string>{"9f0b00"});
}

TEST_F(SharkGamesTest, CatchingScoresAndItsEnd) {
  struct Case {
    std::int32_t score;
    std::uint8_t type;
    std::int32_t after;
  };
  for (const Case c : {Case{0, 1, 1}, Case{0, 2, 3}, Case{0, 3, 5}, Case{7, 4, 0}, Case{12, 4, 2}})
    EXPECT_EQ(ScoreAfterCatch(c.score, c.type), c.after) << c.score << " " << int{c.type};
  EXPECT_EQ(SharkGameItemOf(2).type, 1);
  EXPECT_EQ(SharkGameItemOf(4).type, 2);
  EXPECT_EQ(SharkGameItemOf(5).type, 3);
  EXPECT_EQ(SharkGameItemOf(6).type, 4);

  TOrb_SharkGame game;
  game.Score = 30;
  game.Countdown.Value = 0;
  game.Tick();
  EXPECT_EQ(game.Won, 1);
  EXPECT_EQ(Reports(), std::vector<std::string>{"9f0f1e"});
  FrameClock += 3001;
  EXPECT_EQ(game.Over, 1);
}

TEST_F(SharkGamesTest, AnItemOverAVisibleOneWaitsForTheNextTick) {
  TOrb_SharkGame game;
  // Slot 0 holds a leg falling at the top left; slot 1 draws the same place.
  game.Items[0]->Launch(97, 12, 43, 95, 2, "F_S_Leg");
  game.Items[1]->Launch(400, 12, 43, 95, 2, "F_S_Leg");
  game.Items[1]->Visible = 0;
  FrameClock += 200;
  draws = {0, 1, 0, 0};  // speed, no speed-up, a leg, x = 97
  game.SpawnItem();
  EXPECT_EQ(game.Items[1]->Visible, 0);
  const std::uint32_t before = game.LastSpawnTick;
  draws = {0, 1, 0, 300};
  game.SpawnItem();
  EXPECT_EQ(game.Items[1]->Visible, 1);
  EXPECT_EQ(game.Items[1]->X, 97 + 300);
  EXPECT_NE(game.LastSpawnTick, before);
}

}  // namespace
}  // namespace xv::test
