// One frame's pass over a full table of 2000 flying sky lanterns (the setting off, so only their
// flight is timed), beside one frame of 2000 standing men of the character table.
#include <benchmark/benchmark.h>

#include "ui/game_clock.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"

namespace {

constexpr int kBenchSkyCount = 2000;

void BM_SkyLanternsUpdateAll(benchmark::State& state) {
  xv::Tny_AirLightManager table;
  for (int i = 0; i < kBenchSkyCount; ++i)
    table.Add("lantern", 40497, 1000, 0, 100 + i % 50 * 20, 100 + i / 50 * 20, "wish", 0);
  xv::LanternScene frame{0, 1000, false, 0};
  for (auto _ : state) {
    // Kept inside the lifetime so that the table stays full.
    frame.now = (frame.now + 20) % 40000;
    table.UpdateAll(0, 0, frame);
    benchmark::DoNotOptimize(table.LanternAt(0)->RiseSteps);
  }
  state.SetItemsProcessed(state.iterations() * kBenchSkyCount);
}
BENCHMARK(BM_SkyLanternsUpdateAll);

void BM_StandingMenFrameUpdate(benchmark::State& state) {
  xv::Tqe_ManManager& men = xv::CreateManManager();
  for (int i = 0; i < kBenchSkyCount; ++i) men.ManAt(men.AddMan(1000 + i))->PlaceAt(100 + i % 50 * 20, 100 + i / 50 * 20, 0);
  xv::FrameClock = 1000000;
  for (auto _ : state) {
    xv::FrameClock += 20;
    men.FrameUpdate();
  }
  xv::DestroyManManager();
  state.SetItemsProcessed(state.iterations() * kBenchSkyCount);
}
BENCHMARK(BM_StandingMenFrameUpdate);

}  // namespace
