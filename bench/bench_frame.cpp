// One frame's window painting: 30 windows of a test class, each with its picture from the menu
// picture cache and its caption, about 2,000 glyphs in all, painted by the window manager onto
// the 800 x 600 back surface and followed by the cache's ageing, as the frame loop does it.
// Once with picture surface copies (the largest video memory class) and once drawing straight
// from the cache's block (the smallest). Beside it the control bar's paint of a frame (four
// gauges, eight quick buttons, eight hot-key cells with item icons, the clock, position, date
// and place texts) over the 800 x 600 clear that every frame pays anyway, and the battleground
// panel that stands in for the bar on the battleground maps.
#include <benchmark/benchmark.h>

#include "bench/support/ui_world.h"
#include "platform/display.h"
#include "support/common/temp_dir.h"
#include "ui/game_clock.h"

namespace {

using namespace xv;

// The UI world painting onto its own back surface after the frame's clear.
class PaintingWorld {
 public:
  explicit PaintingWorld(bench::UiWorldParts parts) : back_(800, 600), ui_(root_, back_, parts) {}

  void Frame() {
    ++FrameClock;
    back_.Fill(0);
    ui_.Paint();
  }
  platform::BackSurface& back() { return back_; }

 private:
  test::TempDir root_;
  platform::BackSurface back_;
  bench::UiWorld ui_;
};

void BM_PaintThirtyWindows(benchmark::State& state) {
  PaintingWorld world({.windows = true, .videoMemoryClass = static_cast<std::int32_t>(state.range(0))});
  world.Frame();  // pictures loaded and glyphs cached, as after the first frames of a game
  for (auto _ : state) {
    world.Frame();
    benchmark::DoNotOptimize(world.back().pixels());
  }
  state.SetItemsProcessed(state.iterations() * bench::kWindows);
  state.counters["glyphs_per_frame"] = bench::kWindows * bench::kCaptionBytes;
}
BENCHMARK(BM_PaintThirtyWindows)->Arg(2)->Arg(0)->Unit(benchmark::kMicrosecond);

// The floor: what the frame loop spends on the surface before anything is drawn.
void BM_ClearFrame(benchmark::State& state) {
  platform::BackSurface back(800, 600);
  for (auto _ : state) {
    back.Fill(0);
    benchmark::DoNotOptimize(back.pixels());
  }
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMicrosecond);

void BM_PaintControlBar(benchmark::State& state) {
  PaintingWorld world({.controlBar = true});
  world.Frame();  // pictures, icons and glyphs cached, as after the first frames of a game
  for (auto _ : state) {
    world.Frame();
    benchmark::DoNotOptimize(world.back().pixels());
  }
}
BENCHMARK(BM_PaintControlBar)->Unit(benchmark::kMicrosecond);

// The battleground panel in the bar's place: the shown hero's texts, bars, 12 status and 12
// item-effect icons, six items, the command and skill buttons and the attack button's help text.
void BM_PaintBattlegroundPanel(benchmark::State& state) {
  PaintingWorld world({.battlegroundPanel = true});
  world.Frame();
  for (auto _ : state) {
    world.Frame();
    benchmark::DoNotOptimize(world.back().pixels());
  }
}
BENCHMARK(BM_PaintBattlegroundPanel)->Unit(benchmark::kMicrosecond);

}  // namespace
