// One whole world frame as the client composes it: the meadow's still tile-map view (its
// ground the copy kept from the frames before), 50 figures from the figure cache, the composed
// picture presented through an evening light map with a tint, then the control bar and 30
// windows with their captions painted over it. Beside
// it the floor every frame pays at least once, a copy of the 800 x 600 x 2-byte frame, and what
// the display adds when it copies into the window surface: the frame converted by SDL into the
// 32-bit pixels of an X11 window.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/support/figure_files.h"
#include "bench/support/frame_copy.h"
#include "bench/support/tile_map_world.h"
#include "bench/support/ui_world.h"
#include "platform/display.h"
#include "platform/pixel_widen.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_plain_pic.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

constexpr int kFigures = 50;

class WorldFrame {
 public:
  // Skips the benchmark when the map does not load. Checked before the toolkit is made, whose
  // cursor files are missing here on purpose and logged as such.
  explicit WorldFrame(benchmark::State& state) : map_("1000"), back_(800, 600) {
    loaded_ = map_.Loaded(state);
    if (!loaded_) return;
    bench::WriteFigureFiles(map_.dir().path());
    role_ = &CreateMainRole();
    role_->SetBudgets({1u << 30, 1u << 30, 1u << 30});
    ui_ = std::make_unique<bench::UiWorld>(map_.dir(), back_, bench::UiWorldParts{.windows = true, .controlBar = true});
    light_.SetSize(800, 600);
    FillRows800(light_.Pixels(), 40, 600);
  }
  ~WorldFrame() {
    ui_.reset();
    if (role_ != nullptr) DestroyMainRole();
  }
  WorldFrame(const WorldFrame&) = delete;
  WorldFrame& operator=(const WorldFrame&) = delete;

  bool loaded() const { return loaded_; }

  void Frame() {
    ++FrameClock;
    // As the game's world frame: the lit present writes all of the back surface, which is
    // therefore not cleared first.
    map_.Frame(bench::kViewX, bench::kViewY);
    // Ten columns by five rows over the ground, each figure at its own step of the walk.
    for (int i = 0; i < kFigures; ++i) {
      role_->DrawNpcFrame({60 + 75 * (i % 10), 90 + 100 * (i / 10), nullptr, bench::kFigureCode, 1, 2,
                           static_cast<std::int32_t>(FrameClock) + i, 0, 0},
                          map_.surface());
    }
    PresentLit(map_.surface().Pixels(), back_.pixels(), 2 * back_.pitch(), light_.Pixels(), 600, 0x0841);
    ui_->Paint();
  }
  platform::BackSurface& back() { return back_; }

 private:
  bench::TileMapWorld map_;
  platform::BackSurface back_;
  Tmainrole* role_ = nullptr;
  std::unique_ptr<bench::UiWorld> ui_;
  Tqe_PlainPic light_;
  bool loaded_ = false;
};

void BM_WorldFrame(benchmark::State& state) {
  WorldFrame world(state);
  if (!world.loaded()) return;
  world.Frame();  // tiles rendered, figures unpacked, pictures and glyphs cached
  for (auto _ : state) {
    world.Frame();
    benchmark::DoNotOptimize(world.back().pixels());
  }
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMillisecond);

void BM_CopyOfTheFrame(benchmark::State& state) { bench::CopyOfTheFrame(state); }
BENCHMARK(BM_CopyOfTheFrame)->Unit(benchmark::kMillisecond);

void BM_ConvertToWindowPixels(benchmark::State& state) {
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGB888);
  if (from == nullptr || to == nullptr) {
    state.SkipWithError(SDL_GetError());
  } else {
    for (auto _ : state) {
      SDL_BlitSurface(from, nullptr, to, nullptr);
      benchmark::DoNotOptimize(to->pixels);
      benchmark::ClobberMemory();
    }
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
}
BENCHMARK(BM_ConvertToWindowPixels)->Unit(benchmark::kMillisecond);

// What the window-surface path does instead of SDL's blit: the frame widened in vector lanes.
void BM_WidenToWindowPixels(benchmark::State& state) {
  std::vector<std::uint16_t> from(800 * 600);
  for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<std::uint16_t>(i * 2654435761u >> 16);
  std::vector<std::uint32_t> to(800 * 600);
  for (auto _ : state) {
    xv::platform::WidenRgb565Row(from.data(), to.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_WidenToWindowPixels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xv
