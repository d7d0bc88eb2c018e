// Ten simulated seconds (500 frames of 20 ms) of the 501 roaming monsters a map's scene may hold,
// wandering about their homes on the meadow map (their line traces and blocked tests included),
// beside the same frames of 501 walking men of the character table.
#include <benchmark/benchmark.h>

#include "support/tile_map_world.h"
#include "ui/game_clock.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"

namespace {

// Steps two equal crowds through the same simulated time, moving the global FrameClock on before
// each FrameUpdate. Both start on one grid of points, 40 to a row and 100 apart, with the clock
// set back for every iteration. Placing them is kept off the timer.
constexpr int kBenchMonsters = 501;
constexpr int kBenchFrames = 500;

void BM_HuntersTenSeconds(benchmark::State& state) {
  xv::bench::TileMapWorld world("1000");
  if (!world.Loaded(state)) return;
  std::uint32_t seed = 7;
  // A small generator with a fixed seed makes runs repeatable. It uses the high bits, as the low
  // ones repeat quickly: seed 7 first gives 52332, so n = 100 yields 32. n must not be 0.
  xv::TheNpcHooks().random = [&seed](std::int32_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::int32_t>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  for (auto _ : state) {
    state.PauseTiming();
    xv::Tqe_HunterManager hunters;
    xv::FrameClock = 1000000;
    for (int i = 0; i < kBenchMonsters; ++i) {
      xv::Tqe_Hunter& h = *hunters.HunterAt(hunters.AddHunter(static_cast<std::uint16_t>(i), 0, 0));
      // Position, home, start and target coincide, so no monster begins partway along a walk;
      // monster 500 stands at 2200, 1400.
      h.X = h.HomeX = h.StartX = h.TargetX = 200 + i % 40 * 100;
      h.Y = h.HomeY = h.StartY = h.TargetY = 200 + i / 40 * 100;
      h.HoursA[3] = 255;
      h.UpdateActive();
    }
    state.ResumeTiming();
    for (int f = 0; f < kBenchFrames; ++f) {
      xv::FrameClock += 20;
      hunters.FrameUpdate();
    }
    benchmark::DoNotOptimize(hunters.HunterAt(0)->X);
  }
  // The hook holds a reference to the local seed, so it must be gone before this function returns.
  xv::ResetNpcHooks();
  state.SetItemsProcessed(state.iterations() * kBenchMonsters * kBenchFrames);
}
BENCHMARK(BM_HuntersTenSeconds)->Unit(benchmark::kMillisecond);

void BM_WalkingMenTenSeconds(benchmark::State& state) {
  xv::bench::TileMapWorld world("1000");
  if (!world.Loaded(state)) return;
  xv::Tqe_ManManager& men = xv::CreateManManager();
  for (auto _ : state) {
    state.PauseTiming();
    xv::FrameClock = 1000000;
    for (int i = 0; i < kBenchMonsters; ++i) {
      xv::Tqe_Man& m = *men.ManAt(men.AddMan(1000 + i));
      m.PlaceAt(200 + i % 40 * 100, 200 + i / 40 * 100, 0);
      // The goal is relative to the place just set, so PlaceAt comes first: man 500 walks from
      // 2200, 1400 towards 2500, 1500.
      m.WalkFromHere(m.GetX() + 300, m.GetY() + 100);
    }
    state.ResumeTiming();
    for (int f = 0; f < kBenchFrames; ++f) {
      xv::FrameClock += 20;
      men.FrameUpdate();
    }
    state.PauseTiming();
    // The manager outlives the iteration, so the men are removed here and the next round can add
    // the same ids.
    for (int i = 0; i < kBenchMonsters; ++i) men.RemoveMan(1000 + i);
    state.ResumeTiming();
  }
  xv::DestroyManManager();
  state.SetItemsProcessed(state.iterations() * kBenchMonsters * kBenchFrames);
}
BENCHMARK(BM_WalkingMenTenSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
