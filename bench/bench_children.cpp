// Children: ten simulated seconds (500 frames) of the children table's pass and draw-list
// collection with 2,800 walking children, beside the character table's frame step of 2,800
// walking men over the same ten seconds.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "client/qe_stage.h"
#include "support/world/tile_map_builder.h"
#include "ui/game_clock.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace {

// Ids start far above the OwnId of 1 that both benchmarks set, so no walker shares the stage's own
// id.
constexpr std::int32_t kChildBenchFirstId = 100000;
// At 20 clock units a frame, 500 frames advance FrameClock by 10,000, the ten seconds of one
// iteration.
constexpr int kChildBenchFrames = 500;
constexpr int kChildBenchCount = xv::TOds_ChildManager::kSlots;

// Creates the global tile map, so each caller has to end with DestroyTileMap.
void LoadChildBenchMap() {
  xv::test::TileMapBuilder map(100, 100);
  xv::CreateTileMap().LoadPackedRecord(map.Packed());
}

// Where walker i goes next: across the map and back on its row.
std::pair<std::int32_t, std::int32_t> ChildBenchTarget(int i, std::int32_t x) {
  // The target never equals the current x: a walker at 1999 heads for 4000, one at 2000 for 200,
  // and after arriving it turns round. Walker 300 keeps to row 20, y = 420.
  return {x < 2000 ? 4000 : 200, 100 + (i % 280) * 16};
}

void BM_TenSecondsOf2800WalkingChildren(benchmark::State& state) {
  xv::CreateStageCtrl({}).OwnId = 1;
  LoadChildBenchMap();
  xv::CreateMapView();
  xv::TOds_ChildManager table;
  xv::FrameClock = 1000000;
  for (int i = 0; i < kChildBenchCount; ++i) {
    // The loop adds as many children as the table has slots, which lets the timed loop dereference
    // ChildAt(i) for every i.
    xv::TOds_ChildMan& child = *table.ChildAt(table.AddChild(kChildBenchFirstId + i));
    child.PlaceAt(200 + (i * 37) % 3800, 100 + (i % 280) * 16, 0);
  }
  // Clock and positions carry over between iterations, so a later one continues the walks under
  // way.
  for (auto _ : state) {
    for (int frame = 0; frame < kChildBenchFrames; ++frame) {
      xv::FrameClock += 20;
      for (int i = 0; i < kChildBenchCount; ++i) {
        xv::TOds_ChildMan& child = *table.ChildAt(i);
        // Only a child that stands gets a new target; one still walking keeps its path.
        if (child.MotionState == xv::TOds_ChildMan::kStanding) {
          const auto [x, y] = ChildBenchTarget(i, child.X);
          child.WalkTo(x, y);
        }
      }
      table.Tick();
      // Emptied before collecting, so entries don't pile up over the 500 frames.
      xv::MapView()->DrawCount = 0;
      table.CollectVisible(1000, 1000);
      benchmark::DoNotOptimize(xv::MapView()->DrawCount);
    }
  }
  // An item is one walker in one frame, counted alike in both benchmarks so their rates compare.
  state.SetItemsProcessed(state.iterations() * kChildBenchFrames * kChildBenchCount);
  xv::DestroyMapView();
  xv::DestroyTileMap();
  xv::DestroyStageCtrl();
}
BENCHMARK(BM_TenSecondsOf2800WalkingChildren)->Unit(benchmark::kMillisecond);

// Start positions, targets and clock steps match the children's run, but there is no map view and
// no CollectVisible call, so the children's time includes collection work that has no counterpart
// here.
void BM_TenSecondsOf2800WalkingMen(benchmark::State& state) {
  xv::CreateStageCtrl({}).OwnId = 1;
  LoadChildBenchMap();
  xv::Tqe_ManManager& men = xv::CreateManManager();
  xv::FrameClock = 1000000;
  for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i) {
    xv::Tqe_Man& m = *men.ManAt(men.AddMan(kChildBenchFirstId + i));
    m.PlaceAt(200 + (i * 37) % 3800, 100 + (i % 280) * 16, 0);
  }
  for (auto _ : state) {
    for (int frame = 0; frame < kChildBenchFrames; ++frame) {
      xv::FrameClock += 20;
      for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i) {
        xv::Tqe_Man& m = *men.ManAt(i);
        if (m.MotionState == xv::kMotionStanding) {
          const auto [x, y] = ChildBenchTarget(i, m.GetX());
          m.WalkFromHere(x, y);
        }
      }
      men.FrameUpdate();
    }
  }
  state.SetItemsProcessed(state.iterations() * kChildBenchFrames * xv::Tqe_ManManager::kSlots);
  xv::DestroyManManager();
  xv::DestroyTileMap();
  xv::DestroyStageCtrl();
}
BENCHMARK(BM_TenSecondsOf2800WalkingMen)->Unit(benchmark::kMillisecond);

}  // namespace
