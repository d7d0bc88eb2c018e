// The map's fireworks below the show: the sprite particle's parameter rows, flight, landing and
// frames; the rockets and sparks of the particle system with its limit and its projection.
#include <gtest/gtest.h>

#include <vector>

#include "ui/game_clock.h"
#include "world/view/ods_fire.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

// Draws that return a fixed value (modulo the bound).
TOds_Fire::Random Fixed(int value) {
  return [value](int bound) { return bound <= 0 ? 0 : value % bound; };
}

TEST(FireSprite, RowsSpeedsAndLandings) {
  // Row 4: no speed of its own (random(1)); the burst's lift gives it 15.
  TOds_Fire row4(4, 100, 200, 4, Fixed(7));
  EXPECT_EQ(row4.Speed, 0);
  EXPECT_EQ(row4.Lift, 15);
  row4.Move(Fixed(0));
  EXPECT_EQ(row4.Travel, 0);  // no speed: nothing moves

  // Row 1 has no gravity: the particle never comes down, its flight only goes on upwards.
  TOds_Fire rising(1, 100, 200, 1, Fixed(3));
  rising.Speed = 4;
  std::int32_t lastTravel = 0;
  for (int i = 0; i < 60; ++i) {
    rising.Move(Fixed(3));
    EXPECT_GT(rising.Travel, lastTravel) << i;
    lastTravel = rising.Travel;
  }
  EXPECT_LT(rising.Y, rising.Y0 - 100);

  // A bouncing particle of speed 1 halves to 0 at its first landing and stays there.
  TOds_Fire slow(3, 100, 200, 3, Fixed(0));
  slow.Speed = 1;
  slow.Drag = -3;
  std::int32_t landedX = 0, landedY = 0;
  for (int i = 0; i < 50 && slow.Speed != 0; ++i) {
    slow.Move(Fixed(0));
    landedX = slow.X;
    landedY = slow.Y;
  }
  ASSERT_EQ(slow.Speed, 0);
  slow.Move(Fixed(0));
  EXPECT_EQ(slow.X, landedX);
  EXPECT_EQ(slow.Y, landedY);
}

TEST(FireSprite, LateStepsShowTheLastFrame) {
  TOds_Fire fire(2, 0, 0, 2, Fixed(0));
  for (int draw = 0; draw < 17; ++draw) {
    int calls = 0;
    fire.PickFrame(80, [&calls, draw](int bound) { return calls++ == 0 ? 4 % bound : draw % bound; });
    EXPECT_EQ(fire.Frame, draw >= 11 ? 15 : 4) << draw;
  }
  fire.Frame = 3;
  fire.SetFrameRect();
  EXPECT_EQ(fire.FrameRect.left, 60);
  EXPECT_EQ(fire.FrameRect.right, 80);
  EXPECT_EQ(fire.FrameRect.bottom, 22);
}

TEST(FireSprite, AStepRunsAtMostOnceIn30Ms) {
  TOds_Fire fire(5, 0, 0, 5, Fixed(1));
  fire.Speed = 2;
  fire.Step(1, 1000, Fixed(1));
  const std::int32_t travel = fire.Travel;
  fire.Step(2, 1030, Fixed(1));
  EXPECT_EQ(fire.Travel, travel);
  fire.Step(3, 1031, Fixed(1));
  EXPECT_GT(fire.Travel, travel);
}

TEST(FireSprite, TheShowsBurstsHoldTheirParticles) {
  Tqe_MapCtrl view;
  view.ShowRandom = [](int bound) { return bound > 1 ? 1 : 0; };
  view.OriginX = 1000;
  view.OriginY = 500;
  view.AddFirework(100, 50, 4, 4);
  ASSERT_EQ(view.Fireworks[0].Particles.size(), 40u);
  const TOds_Fire& first = view.Fireworks[0].Particles[0];
  EXPECT_EQ(first.X0, 1101);
  EXPECT_EQ(first.Y0, 551);
  EXPECT_EQ(first.Speed, 15);  // row 4: random(1) plus the lift
}

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() {
    FrameClock = 100000;
    particles.RandomInt = [](int bound) { return bound > 7 ? 7 : 0; };
    particles.RandomReal = [] { return 0.5; };
  }
  ~ParticleSystemTest() override { FrameClock = savedClock; }
  int Count(std::uint16_t state) const {
    int n = 0;
    for (const auto& p : particles.List) n += p.State == state ? 1 : 0;
    return n;
  }
  TParticleSystem particles;
  std::uint32_t savedClock = FrameClock;
};

TEST(ParticleProjection, ThePlaneIsTiltedOntoTheScreenAndHalvesRoundToEven) {
  struct Case {
    TParticleSystem::Vec p;
    std::int32_t ox, oy, x, y;
  };
  const Case cases[] = {
      {{200, 400, 0}, 0, 0, 200, 200},      // the ground plane: a map point (X, 2Y)
      {{200, 400, -250}, 50, 10, 150, -26},  // 200 - 0.866 x 250 is about -16.5: -16, less the origin
      {{100.5f, 1, 0}, 0, 0, 100, 0},        // 100.5 and 0.5 go to the even neighbour
      {{101.5f, 3, 0}, 0, 0, 102, 2},
  };
  for (const Case& c : cases) {
    const auto [x, y] = TParticleSystem::ScreenPoint(c.p, c.ox, c.oy);
    EXPECT_EQ(x, c.x) << c.p.x << "," << c.p.y << "," << c.p.z;
    EXPECT_EQ(y, c.y) << c.p.x << "," << c.p.y << "," << c.p.z;
  }
}

TEST_F(ParticleSystemTest, ABurstSchedulesRocketsTwoSecondsApart) {
  particles.Burst(500, 300, 0, 7);
  ASSERT_EQ(particles.List.size(), 7u);
  std::vector<int> colours, kinds, launches;
  for (const auto& p : particles.List) {
    colours.push_back(p.Colour);
    kinds.push_back(p.BurstKind);
    launches.push_back(static_cast<int>(p.T0 - particles.Now()));
    EXPECT_EQ(p.State, TParticleSystem::kWaiting);
    EXPECT_EQ(p.TopZ, -250.0f);
  }
  EXPECT_EQ(colours, (std::vector<int>{2, 3, 4, 5, 1, 2, 3}));
  EXPECT_EQ(kinds, (std::vector<int>{2, 3, 4, 1, 2, 3, 4}));
  EXPECT_EQ(launches, (std::vector<int>{0, 200, 400, 600, 800, 1000, 1200}));
  // Cell 7 of the 6 x 3 grid over 400 x 150 around (500, 600) on the ground plane.
  EXPECT_FLOAT_EQ(particles.List.front().Start.x, 300.0f + 400.0f / 6 + 5);
  EXPECT_FLOAT_EQ(particles.List.front().Start.y, 525.0f + 50.0f + 5);
  particles.Burst(500, 300, 2, 3);  // no such area
  EXPECT_EQ(particles.List.size(), 7u);
}

TEST_F(ParticleSystemTest, ARocketRisesBurstsAndItsSourceEmitsForFourSeconds) {
  particles.Burst(500, 300, 0, 1);
  FrameClock += 10;
  particles.Update();
  EXPECT_EQ(Count(TParticleSystem::kRising), 1);
  FrameClock += 240;  // 24 units: z -240, not yet past the top
  particles.Update();
  EXPECT_EQ(Count(TParticleSystem::kRising), 1);
  FrameClock += 20;
  particles.Update();
  EXPECT_EQ(Count(TParticleSystem::kSource), 1);
  EXPECT_EQ(particles.LiveCount, 51);
  int emissions = 1;
  for (int t = 0; t < 600 && Count(TParticleSystem::kSource) == 1; ++t) {
    FrameClock += 10;
    particles.Update();
    int fresh = 0;
    for (const auto& p : particles.List) fresh += p.State >= 1 && p.State <= 4 && p.T0 == particles.Now() ? 1 : 0;
    if (fresh == 50) ++emissions;
  }
  EXPECT_EQ(emissions, 21);
  EXPECT_EQ(Count(TParticleSystem::kSource), 0);
}

TEST_F(ParticleSystemTest, TheLimitStopsAnEmissionAndAFailedStepClears) {
  particles.Burst(500, 300, 0, 1);
  particles.LiveCount = 4990;
  FrameClock += 10;
  particles.Update();
  FrameClock += 300;
  particles.Update();
  EXPECT_EQ(particles.LiveCount, 5000);
  EXPECT_EQ(particles.List.size(), 11u);
  particles.AddParticle(1, 1, {}, 0, -250);
  EXPECT_EQ(particles.List.size(), 11u);
  particles.Clear();
  EXPECT_TRUE(particles.List.empty());
  EXPECT_EQ(particles.LiveCount, 0);
}

TEST_F(ParticleSystemTest, SparksFallAndDieAfterTwentyFrames) {
  particles.Burst(500, 300, 0, 4);  // the fourth rocket: burst kind 1 at 0.5
  particles.List.erase(particles.List.begin(), std::prev(particles.List.end()));
  particles.LiveCount = 1;
  particles.List.front().T0 = particles.Now();
  FrameClock += 10;
  particles.Update();
  FrameClock += 260;
  particles.Update();
  ASSERT_EQ(Count(1), 50);
  const TParticleSystem::Particle spark = *std::next(particles.List.begin());
  EXPECT_EQ(spark.Row, 0);
  FrameClock += 100;
  particles.Update();
  EXPECT_GT(Count(1), 0);
  FrameClock += 1910;  // the first sparks are past their 20th frame (2 s)
  particles.Update();
  EXPECT_GT(Count(1), 0);
  for (const auto& p : particles.List)
    if (p.State == 1) { EXPECT_LE(particles.Now() - p.T0, 200.0f); }
}

}  // namespace
}  // namespace xv::test
