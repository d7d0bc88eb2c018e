// One tick of the shark training with all 40 bombs crossing the water and the hit test against
// the shark, beside the least such a tick could do: 40 plain rectangles moved by their pace.
#include <benchmark/benchmark.h>

#include <array>

#include "features/minigames/orb_shark_games.h"
#include "resources/pixel_routines.h"
#include "support/resources/resource_scope.h"
#include "world/scene/mini_game_host.h"

namespace {

struct TrainingBench {
  TrainingBench() {
    xv::SetMiniGameRandomSource([](std::uint32_t) { return 1u; });
    // Every bomb crosses above the shark, none hits it: the tick's work stays the same.
    for (std::size_t i = 0; i < game.Bombs.size(); ++i) Restart(i);
    game.Launched = static_cast<std::int32_t>(game.Bombs.size());
  }
  ~TrainingBench() { xv::SetMiniGameRandomSource({}); }
  void Restart(std::size_t i) { game.Bombs[i]->Start(game.OriginX, 45 + 4 * static_cast<std::int32_t>(i), 4); }
  xv::test::ResourceScope scope;
  xv::TOrb_TrainShark game{1};
};

void BM_TrainingTickWith40Bombs(benchmark::State& state) {
  TrainingBench bench;
  for (auto _ : state) {
    bench.game.Tick();
    for (std::size_t i = 0; i < bench.game.Bombs.size(); ++i)
      if (bench.game.Bombs[i]->Visible == 0) bench.Restart(i);
    benchmark::DoNotOptimize(bench.game.HitCount);
  }
}
BENCHMARK(BM_TrainingTickWith40Bombs);

void BM_FortyPlainRectangleMoves(benchmark::State& state) {
  std::array<xv::PixelRect, 40> rects{};
  for (std::size_t i = 0; i < rects.size(); ++i) rects[i] = {85, 45 + 4 * static_cast<std::int32_t>(i), 113, 70 + 4 * static_cast<std::int32_t>(i)};
  for (auto _ : state) {
    for (xv::PixelRect& r : rects) {
      r.left += 4;
      r.right += 4;
      if (r.left > 715) {
        r.left = 85;
        r.right = 113;
      }
    }
    benchmark::DoNotOptimize(rects);
  }
}
BENCHMARK(BM_FortyPlainRectangleMoves);

}  // namespace
