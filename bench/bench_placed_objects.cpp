// The placed objects of a crowded map (all 2500 slots in use): one frame's draw-list pass and
// animation step over every item, and the walk planner's work-area question per tile, the
// table's linear scan beside a tile index built from the same footprints (same answers).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "features/placed_objects/ods_item_npc.h"
#include "features/stalls/stall_objects.h"
#include "world/view/qe_map_ctrl.h"

namespace {

constexpr int kPlacedBenchItems = xv::TOds_ItemNpcManager::kItemSlots;
// The tiles the walk planner asks about: a 64 x 64 block of 16-pixel tiles.
constexpr int kPlannerTiles = 64;

// Campfires, castles and the four work-area kinds spread over a 4000 x 4000 map.
xv::TOds_ItemNpcManager& FillPlacedBenchMap(bool workAreasOnly) {
  xv::FreeItemNpcManager();
  xv::TOds_ItemNpcManager& m = xv::EnsureItemNpcManager();
  for (int i = 0; i < kPlacedBenchItems; ++i) {
    const std::int32_t x = 40 + (i * 97) % 3900, y = 40 + (i * 61) % 3900;
    const int pick = workAreasOnly ? 2 + i % 4 : i % 6;
    if (pick == 0) m.AddItemNpc(static_cast<std::uint32_t>(i), xv::kCampfireKind, x, y, 3, 0);
    else if (pick == 1) m.AddItemNpc(static_cast<std::uint32_t>(i), xv::kSandCastleKind, x, y, 1, 50);
    else m.AddItemNpc(static_cast<std::uint32_t>(i), xv::kWorkAreaKind, x, y, 1, static_cast<std::uint8_t>(pick - 1));
  }
  return m;
}

void BM_PlacedObjectsDrawListAndAnimation(benchmark::State& state) {
  xv::TOds_ItemNpcManager& m = FillPlacedBenchMap(false);
  xv::Tqe_MapCtrl view;
  view.OriginX = 1600;
  view.OriginY = 1600;
  std::uint32_t now = 0;
  for (auto _ : state) {
    view.DrawCount = 0;
    xv::AddItemNpcsToDrawList(view);
    now += 20;
    for (int slot = 0; slot < m.HighWater(); ++slot)
      if (xv::ItemNpc* item = m.ItemNpcAt(slot)) xv::AnimateItemNpc(*item, now, &m);
    benchmark::DoNotOptimize(view.DrawCount);
  }
  state.SetItemsProcessed(state.iterations() * kPlacedBenchItems);
  xv::FreeItemNpcManager();
}
BENCHMARK(BM_PlacedObjectsDrawListAndAnimation)->Unit(benchmark::kMicrosecond);

std::uint64_t TileKey(std::int32_t tx, std::int32_t ty) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tx)) << 32) | static_cast<std::uint32_t>(ty);
}

// Every tile of every footprint: five wide and two high from each point.
std::unordered_set<std::uint64_t> WorkAreaTileIndex(const xv::TOds_ItemNpcManager& m) {
  std::unordered_set<std::uint64_t> tiles;
  for (int slot = 0; slot < m.HighWater(); ++slot) {
    const xv::ItemNpc* item = m.ItemNpcAt(slot);
    if (item == nullptr || item->Kind != xv::kWorkAreaKind) continue;
    for (int p = 0; p < item->TileCount; ++p)
      for (int dx = 0; dx < 5; ++dx)
        for (int dy = 0; dy < 2; ++dy)
          tiles.insert(TileKey(item->TilePoints[static_cast<std::size_t>(p)].x + dx,
                               item->TilePoints[static_cast<std::size_t>(p)].y + dy));
  }
  return tiles;
}

void BM_WorkAreaTileLinearScan(benchmark::State& state) {
  const xv::TOds_ItemNpcManager& m = FillPlacedBenchMap(true);
  for (auto _ : state) {
    int covered = 0;
    for (int ty = 0; ty < kPlannerTiles; ++ty)
      for (int tx = 0; tx < kPlannerTiles; ++tx) covered += m.IsWorkAreaTile(tx, ty) ? 1 : 0;
    benchmark::DoNotOptimize(covered);
  }
  state.SetItemsProcessed(state.iterations() * kPlannerTiles * kPlannerTiles);
  xv::FreeItemNpcManager();
}
BENCHMARK(BM_WorkAreaTileLinearScan)->Unit(benchmark::kMillisecond);

void BM_WorkAreaTileIndex(benchmark::State& state) {
  const xv::TOds_ItemNpcManager& m = FillPlacedBenchMap(true);
  const std::unordered_set<std::uint64_t> index = WorkAreaTileIndex(m);
  for (int ty = 0; ty < kPlannerTiles; ++ty)
    for (int tx = 0; tx < kPlannerTiles; ++tx)
      if (m.IsWorkAreaTile(tx, ty) != index.contains(TileKey(tx, ty))) {
        state.SkipWithError("the tile index and the table disagree");
        xv::FreeItemNpcManager();
        return;
      }
  for (auto _ : state) {
    int covered = 0;
    for (int ty = 0; ty < kPlannerTiles; ++ty)
      for (int tx = 0; tx < kPlannerTiles; ++tx) covered += index.contains(TileKey(tx, ty)) ? 1 : 0;
    benchmark::DoNotOptimize(covered);
  }
  state.SetItemsProcessed(state.iterations() * kPlannerTiles * kPlannerTiles);
  xv::FreeItemNpcManager();
}
BENCHMARK(BM_WorkAreaTileIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
