// Milliseconds per frame of the tile map at 800 x 600, drawn by the map view as the world stage
// does it (ground, coast and mountain overlays, the four object layers): a still view, whose
// tiles all come from the tile cache; a view panning 32 pixels a frame, which renders a new
// column of tiles every frame and a half; and a maze-road map, which renders every tile again
// each frame from its flowing textures. Then the presentation of the composed frame through its
// light map, and the 234 opaque 48 x 48 tiles of a frame blitted by SDL beside our own copy.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/support/tile_map_world.h"
#include "platform/display.h"
#include "resources/pixel_routines.h"
#include "resources/qe_plain_pic.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr int kPanStep = 32;
// The tiles a frame puts on the screen: 18 columns by 13 rows.
constexpr int kTileCols = 18;
constexpr int kTileRows = 13;

using bench::kCell;
using bench::kMeadowWidth;
using bench::kViewX;
using bench::kViewY;
using bench::TileMapWorld;

// The same view every frame: the meadow's tiles all come from the cache, the maze-road map's
// are all rendered again.
void BM_TileMapFrameStill(benchmark::State& state, const char* id, bool mazeRoad) {
  TileMapWorld world(id);
  if (!world.Loaded(state)) return;
  if (TileMap()->MazeRoad != mazeRoad) {
    state.SkipWithError("the map is not of the kind measured");
    return;
  }
  world.Frame(kViewX, kViewY);  // tiles rendered and object pictures loaded
  for (auto _ : state) {
    world.Frame(kViewX, kViewY);
    benchmark::DoNotOptimize(world.surface().Pixels());
  }
}
BENCHMARK_CAPTURE(BM_TileMapFrameStill, meadow, "1000", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TileMapFrameStill, maze_road, "9130", true)->Unit(benchmark::kMillisecond);

void BM_TileMapFramePanning(benchmark::State& state) {
  TileMapWorld world("1000");
  if (!world.Loaded(state)) return;
  // Back and forth across the map, so that every frame moves the view.
  constexpr int kLast = (kMeadowWidth * kCell - 800) / kPanStep;
  int step = 0, direction = 1;
  world.Frame(0, kViewY);
  for (auto _ : state) {
    if (step + direction < 0 || step + direction > kLast) direction = -direction;
    step += direction;
    world.Frame(step * kPanStep, kViewY);
    benchmark::DoNotOptimize(world.surface().Pixels());
  }
}
BENCHMARK(BM_TileMapFramePanning)->Unit(benchmark::kMillisecond);

// A composed tile-map frame presented through an evening light map with a tint.
void BM_PresentLit(benchmark::State& state) {
  TileMapWorld world("1000");
  if (!world.Loaded(state)) return;
  world.Frame(kViewX, kViewY);
  Tqe_PlainPic light;
  light.SetSize(800, 600);
  FillRows800(light.Pixels(), 40, 600);
  platform::BackSurface back(800, 600);
  for (auto _ : state) {
    PresentLit(world.surface().Pixels(), back.pixels(), 2 * back.pitch(), light.Pixels(), 600, 0x0841);
    benchmark::DoNotOptimize(back.pixels());
  }
}
BENCHMARK(BM_PresentLit)->Unit(benchmark::kMillisecond);

// The tiles of a still frame of the meadow and where the frame puts them on the screen.
struct FrameTiles {
  std::vector<std::unique_ptr<Tqe_PlainPic>> tiles;
  std::vector<std::array<int, 2>> places;
};

std::optional<FrameTiles> TilesOfAFrame(benchmark::State& state) {
  TileMapWorld world("1000");
  if (!world.Loaded(state)) return std::nullopt;
  world.Frame(kViewX, kViewY);
  TVex_Draw& map = *TileMap();
  FrameTiles frame;
  for (int r = 1; r <= kTileRows; ++r) {
    for (int c = 1; c <= kTileCols; ++c) {
      const TVex_CahPic& cached = map.TileAt(c, r);
      Tqe_PlainPic& tile = *frame.tiles.emplace_back(std::make_unique<Tqe_PlainPic>());
      tile.SetSize(kCell, kCell);
      tile.DrawTo(0, 0, cached.Pictures[static_cast<std::size_t>(cached.Index)], 0);
      frame.places.push_back({(c - 1) * kCell - kViewX % kCell, (r - 1) * kCell - kViewY % kCell});
    }
  }
  return frame;
}

// The frame's tiles copied by the pictures' own opaque draw, as the tile-map frame does it.
void BM_OwnBlitOf234Tiles(benchmark::State& state) {
  const std::optional<FrameTiles> tilesOfAFrame = TilesOfAFrame(state);
  if (!tilesOfAFrame) return;
  const FrameTiles& frame = *tilesOfAFrame;
  Tqe_PlainPic screen;
  screen.SetSize(800, 600);
  for (auto _ : state) {
    for (std::size_t i = 0; i < frame.tiles.size(); ++i) screen.DrawTo(frame.places[i][0], frame.places[i][1], *frame.tiles[i], 0);
    benchmark::DoNotOptimize(screen.Pixels());
  }
  state.counters["tiles"] = static_cast<double>(frame.tiles.size());
}
BENCHMARK(BM_OwnBlitOf234Tiles)->Unit(benchmark::kMillisecond);

// The same tiles as opaque 5-6-5 SDL surfaces blitted onto an 800 x 600 5-6-5 surface.
void BM_SdlBlitOf234Tiles(benchmark::State& state) {
  const std::optional<FrameTiles> tilesOfAFrame = TilesOfAFrame(state);
  if (!tilesOfAFrame) return;
  const FrameTiles& frame = *tilesOfAFrame;
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  std::vector<SDL_Surface*> tiles;
  for (const auto& tile : frame.tiles) {
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, kCell, kCell, 16, SDL_PIXELFORMAT_RGB565);
    if (made == nullptr) break;
    for (int y = 0; y < kCell; ++y)
      for (int x = 0; x < kCell; ++x)
        static_cast<std::uint16_t*>(made->pixels)[y * made->pitch / 2 + x] = tile->Pixel(x, y);
    tiles.push_back(made);
  }
  if (screen == nullptr || tiles.size() != frame.tiles.size()) {
    state.SkipWithError(SDL_GetError());
  } else {
    for (auto _ : state) {
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        SDL_Rect at{frame.places[i][0], frame.places[i][1], kCell, kCell};
        SDL_BlitSurface(tiles[i], nullptr, screen, &at);
      }
      benchmark::DoNotOptimize(screen->pixels);
    }
    state.counters["tiles"] = static_cast<double>(tiles.size());
  }
  for (SDL_Surface* tile : tiles) SDL_FreeSurface(tile);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_SdlBlitOf234Tiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace xv
