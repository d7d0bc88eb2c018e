// The tile-map benchmarks' world: a resource root holding a meadow map (fields, roads, ponds,
// peaks and objects; map "1000") and a maze-road map of flowing textures ("9130"), with their
// textures, pieces and catalogue, drawn onto an 800 x 600 picture by a map view as the world
// stage does it. Shared by bench_tile_map and bench_world_frame.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "resources/qe_plain_pic.h"
#include "support/common/temp_dir.h"
#include "support/resources/resource_scope.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::bench {

constexpr int kCell = TVex_Draw::kCellPixels;
constexpr int kMeadowWidth = 160;  // cells: a pan of 32 pixels a frame crosses it in 215 frames
constexpr int kMeadowHeight = 60;
constexpr int kMazeWidth = 60;
constexpr int kMazeHeight = 40;
// The view's top-left map pixel, off the cell grid as a walking character's view usually is.
constexpr int kViewX = 40 * kCell + 20;
constexpr int kViewY = 20 * kCell + 12;

// A resource root with the files, the world's tile map loaded with map `id` and drawn onto an
// 800 x 600 picture by a map view.
class TileMapWorld {
 public:
  explicit TileMapWorld(const char* id);
  ~TileMapWorld();
  TileMapWorld(const TileMapWorld&) = delete;
  TileMapWorld& operator=(const TileMapWorld&) = delete;

  // Whether the map and its pictures loaded cleanly (the archives the benchmark does not need
  // are missing, as they may be in a game's folder); if not, the benchmark is skipped.
  bool Loaded(benchmark::State& state) const;
  void Frame(int x, int y);

  Tqe_PlainPic& surface() { return surface_; }
  // The resource root, for a benchmark that adds files of its own.
  const test::TempDir& dir() const { return scope_.dir(); }

 private:
  test::ResourceScope scope_;
  Tqe_PlainPic surface_;
  std::unique_ptr<Tqe_MapCtrl> view_;
};

}  // namespace xv::bench
