// Walking: one frame step of 2800 men walking on a tile map (the interpolation and the blocked-
// cell test of other men), and the planning of a ground click across a maze that fills the
// 51 x 39 cells of the planning window.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "client/qe_stage.h"
#include "support/world/tile_map_builder.h"
#include "ui/game_clock.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_path_finders.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace {

constexpr std::int32_t kWalkingFirstId = 100000;

// A tile map of `cellsWide` x `cellsHigh` map cells; `wall(sx, sy)` tells the blocked 16-pixel
// sub-cells.
template <typename Wall>
void LoadTileMap(int cellsWide, int cellsHigh, Wall wall) {
  xv::test::TileMapBuilder map(cellsWide, cellsHigh);
  for (int sx = 0; sx < 3 * cellsWide; ++sx)
    for (int sy = 0; sy < 3 * cellsHigh; ++sy)
      if (wall(sx, sy)) map.Block(sx, sy);
  xv::CreateTileMap().LoadPackedRecord(map.Packed());
}

void BM_FrameUpdate2800WalkingMen(benchmark::State& state) {
  xv::CreateStageCtrl({}).OwnId = 1;
  LoadTileMap(100, 100, [](int, int) { return false; });
  xv::Tqe_ManManager& men = xv::CreateManManager();
  xv::FrameClock = 1000000;
  for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i) men.AddMan(kWalkingFirstId + i);
  // Each man walks across the map and back, turned round whenever he arrives.
  const auto aim = [&men](int i) {
    xv::Tqe_Man& m = *men.ManAt(i);
    const std::int32_t row = 100 + (i % 280) * 16;
    m.WalkFromHere(m.GetX() < 2000 ? 4000 : 200, row);
  };
  for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i) {
    men.ManAt(i)->PlaceAt(200 + (i * 37) % 3800, 100 + (i % 280) * 16, 0);
    aim(i);
  }
  for (auto _ : state) {
    xv::FrameClock += 20;
    men.FrameUpdate();
    state.PauseTiming();
    for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i)
      if (men.ManAt(i)->MotionState == xv::kMotionStanding) aim(i);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * xv::Tqe_ManManager::kSlots);
  xv::DestroyManManager();
  xv::DestroyTileMap();
  xv::DestroyStageCtrl();
}
BENCHMARK(BM_FrameUpdate2800WalkingMen);

// A serpentine maze over the whole 51 x 39 window: walls every eighth column, open at the top
// and the bottom in turn (the route, over 300 cells, fits the finder's 360); the own man clicks
// from the first corridor to the last.
void BM_ClickRouteAcrossA51x39Maze(benchmark::State& state) {
  xv::CreateStageCtrl({}).OwnId = 1;
  LoadTileMap(17, 13, [](int sx, int sy) {
    if (sx % 8 != 7) return false;
    const bool openAtTop = (sx / 8) % 2 == 1;
    return openAtTop ? sy != 0 : sy != 38;
  });
  xv::CreatePathFinder(xv::WorldPathFinder::ManPathTile);
  xv::CreateMapView();
  xv::Tqe_ManManager& men = xv::CreateManManager();
  men.OwnId = 1;
  men.OwnMan = men.ManAt(men.AddMan(1));
  for (auto _ : state) {
    men.OwnMan->PlaceAt(24, 24, 0);
    men.WalkToOnTileMap(50 * 16 + 8, 38 * 16 + 8);
    benchmark::DoNotOptimize(men.RouteLeg);
  }
  state.counters["legs"] = static_cast<double>(men.RouteLegs.size());
  xv::DestroyManManager();
  xv::DestroyMapView();
  xv::DestroyPathFinder(xv::WorldPathFinder::ManPathTile);
  xv::DestroyTileMap();
  xv::DestroyStageCtrl();
}
BENCHMARK(BM_ClickRouteAcrossA51x39Maze);

}  // namespace
