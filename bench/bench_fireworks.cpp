// The sky effects at their limits: a step and a drawing of the particle system holding 5,000
// sparks, ten character fireworks of 96 bytes each ticked, and beside them a plain loop doing
// the sparks' arithmetic over 5,000 structs (the floor of what the list can cost).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/game_clock.h"
#include "windows/ods_let_char_fire.h"
#include "world/view/particle_system.h"

namespace {

// A system full of young sparks of every burst kind, spread over the ground.
void FillWithSparks(xv::TParticleSystem& particles) {
  particles.Clear();
  const float now = particles.Now();
  for (int i = 0; i < xv::TParticleSystem::kMaxCount; ++i) {
    xv::TParticleSystem::Particle p;
    p.State = static_cast<std::uint16_t>(i % 4 + 1);
    p.Colour = static_cast<std::uint16_t>(i % 5 + 1);
    p.Row = static_cast<std::uint16_t>(i % 12);
    p.Start = {static_cast<float>(i % 800), static_cast<float>(i % 1200), -250.0f};
    p.Pos = p.Start;
    p.Vel = {0.5f, 0.3f, -0.5f};
    p.T0 = now;
    particles.List.push_back(p);
  }
  particles.LiveCount = xv::TParticleSystem::kMaxCount;
}

void BM_FireworkParticlesUpdate(benchmark::State& state) {
  xv::TParticleSystem particles;
  xv::FrameClock = 100000;
  FillWithSparks(particles);
  for (auto _ : state) {
    state.PauseTiming();
    FillWithSparks(particles);
    xv::FrameClock += 10;
    state.ResumeTiming();
    particles.Update();
    benchmark::DoNotOptimize(particles.LiveCount);
  }
}
BENCHMARK(BM_FireworkParticlesUpdate);

void BM_FireworkParticlesDraw(benchmark::State& state) {
  xv::TParticleSystem particles;
  xv::FrameClock = 100000;
  FillWithSparks(particles);
  for (auto _ : state) particles.Draw(0, 0);
}
BENCHMARK(BM_FireworkParticlesDraw);

void BM_FireworkTenTextsTick(benchmark::State& state) {
  xv::CharFireRandom() = [](int bound) { return bound / 2; };
  std::string text;
  for (int i = 0; i < 96; ++i) text += static_cast<char>('A' + i % 26);
  std::uint32_t now = 1000;
  for (auto _ : state) {
    state.PauseTiming();
    if (xv::CharFirework(0) == nullptr)
      for (int slot = 0; slot < 10; ++slot) xv::StartCharFirework(slot, 1, 400, 300, text, 3);
    state.ResumeTiming();
    now += 20;
    for (int slot = 0; slot < 10; ++slot)
      if (xv::TOds_LetCharFire* f = xv::CharFirework(slot); f != nullptr && f->Tick(now, 0, 0)) xv::ClearCharFireworks();
  }
  xv::ClearCharFireworks();
}
BENCHMARK(BM_FireworkTenTextsTick);

// The same arithmetic as a spark's step over a plain array of structs.
void BM_FireworkPlainSparkLoop(benchmark::State& state) {
  struct Spark {
    float sx, sy, sz, vx, vy, vz, t0, x, y, z, frame;
  };
  std::vector<Spark> sparks(xv::TParticleSystem::kMaxCount, Spark{1, 2, -250, 0.5f, 0.3f, -0.5f, 0, 0, 0, 0, 0});
  float now = 10;
  for (auto _ : state) {
    now += 1;
    for (Spark& s : sparks) {
      const float dt = now - s.t0;
      s.frame = dt * 0.1f;
      s.x = s.sx + s.vx * dt;
      s.y = s.sy + s.vy * dt;
      s.z = s.sz + s.vz * dt + 0.004f * dt * dt;
    }
    benchmark::DoNotOptimize(sparks.data());
  }
}
BENCHMARK(BM_FireworkPlainSparkLoop);

}  // namespace
