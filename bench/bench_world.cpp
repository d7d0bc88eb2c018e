// The map view's draw list filled with 2000 random keys beside std::stable_sort of the same
// keys, and a whole 640 x 480 tile map loaded from its map archive.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "support/resources/resource_scope.h"
#include "support/world/tile_map_builder.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace {

// The fixed seed gives both sorting benchmarks the same keys on every run. Each pair holds y
// first, then x, and there are exactly as many pairs as the draw list has room for.
std::vector<std::pair<int, int>> RandomKeys() {
  std::mt19937 rng(3);
  std::vector<std::pair<int, int>> keys(xv::Tqe_MapCtrl::kMaxDrawItems);
  for (auto& [y, x] : keys) {
    y = static_cast<int>(rng() % 6000);
    x = static_cast<int>(rng() % 8000);
  }
  return keys;
}

void BM_AddDrawItem(benchmark::State& state) {
  const auto keys = RandomKeys();
  auto view = std::make_unique<xv::Tqe_MapCtrl>();
  for (auto _ : state) {
    // Empties the list for the next pass; without it the second pass would add to a list that is
    // already full.
    view->DrawCount = 0;
    for (const auto& [y, x] : keys) view->AddDrawItem(nullptr, xv::DrawKind::MapPiece, 0, x, y);
    benchmark::DoNotOptimize(view->DrawItems.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void BM_StableSortOfTheSameKeys(benchmark::State& state) {
  const auto keys = RandomKeys();
  std::vector<xv::TDrawItem> items(keys.size());
  for (auto _ : state) {
    // Refilled each pass, since sorting an already sorted array would measure another case. The
    // pair is turned round here because TDrawItem takes X before Y.
    for (std::size_t i = 0; i < keys.size(); ++i) items[i] = {keys[i].second, keys[i].first, nullptr, 0, xv::DrawKind::MapPiece};
    // Y decides and X breaks ties, so (y 10, x 500) comes before (y 11, x 2); equal keys keep the
    // order they were added in.
    std::stable_sort(items.begin(), items.end(), [](const xv::TDrawItem& a, const xv::TDrawItem& b) {
      return a.Y < b.Y || (a.Y == b.Y && a.X < b.X);
    });
    benchmark::DoNotOptimize(items.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void BM_LoadTileMap640x480(benchmark::State& state) {
  xv::test::ResourceScope scope;
  xv::test::TileMapBuilder map(640, 480);
  std::mt19937 rng(4);
  // In the first value % and / work from left to right: remainders 0 to 2 give 1 and remainder 3
  // gives 2, so about a quarter of the cells get 2. The fourth value is 1 in about one cell of
  // fifty.
  for (int x = 0; x < 640; ++x)
    for (int y = 0; y < 480; ++y)
      map.Cell(x, y, {static_cast<std::uint8_t>(1 + rng() % 4 / 3), 0, 0, static_cast<std::uint8_t>(rng() % 50 == 0), 0});
  for (int i = 0; i < 3000; ++i) {
    map.LayerEntry(1, static_cast<std::int32_t>(rng() % 900), static_cast<std::int32_t>(rng() % 640),
                   static_cast<std::int32_t>(rng() % 480));
    // Blocking works on sub-cells, three to a cell each way: 3 * 640 is 1920 and 3 * 480 is 1440.
    map.Block(static_cast<int>(rng() % 1920), static_cast<int>(rng() % 1440));
  }
  scope.dir().Write("pic/MapMrg5.mrg", xv::test::BuildMrgArchive({{"1000", map.Packed()}}));
  xv::TVex_Draw tiles;
  for (auto _ : state) {
    tiles.LoadTileMap("1000");
    if (tiles.MapWidth != 640) state.SkipWithError("the map did not load");
    benchmark::DoNotOptimize(tiles.Cells.data());
  }
}

BENCHMARK(BM_AddDrawItem);
BENCHMARK(BM_StableSortOfTheSameKeys);
BENCHMARK(BM_LoadTileMap640x480)->Unit(benchmark::kMillisecond);

}  // namespace
