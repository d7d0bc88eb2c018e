// The home grid's per-step queries: the walk-mask test of random cells beside a std::vector<bool>
// of the same cells, the world point to cell conversion, and the walk mask rebuilt from a floor
// of 120 furniture records.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "features/housing/home_grid.h"

namespace {

// Times the home grid's cell test, its point conversion and the rebuilding of its walk mask. The
// cell test has a std::vector<bool> baseline, which gets the same pattern and the same seeded
// cells, so the two differ only in the lookup. Inputs are made before the timed loops, and sums or
// pointers are handed to DoNotOptimize to keep the measured calls alive.
constexpr int kHomeCells = xv::TROV_KDraw::kGridCells;
constexpr std::size_t kHomeQueries = 4096;

std::vector<xv::Cell> HomeRandomCells() {
  std::mt19937 rng(11);
  // The range includes both ends, so a few coordinates fall off the grid on either side: -5 to -1,
  // and kHomeCells to kHomeCells + 5.
  std::uniform_int_distribution<int> coordinate(-5, kHomeCells + 5);
  std::vector<xv::Cell> cells(kHomeQueries);
  for (xv::Cell& c : cells) c = {coordinate(rng), coordinate(rng)};
  return cells;
}

// Every third cell blocked, in the mask and in the vector alike.
bool HomeCellPattern(int col, int row) { return (col + 2 * row) % 3 == 0; }

void BM_HomeIsCellBlocked(benchmark::State& state) {
  xv::TROV_KDraw drawer;
  for (int c = 0; c < kHomeCells; ++c)
    for (int r = 0; r < kHomeCells; ++r) drawer.SetCellBlocked({c, r}, HomeCellPattern(c, r));
  const std::vector<xv::Cell> cells = HomeRandomCells();
  for (auto _ : state) {
    int blocked = 0;
    for (const xv::Cell& c : cells) blocked += drawer.IsCellBlocked(c) ? 1 : 0;
    benchmark::DoNotOptimize(blocked);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kHomeQueries));
}

void BM_HomeVectorBoolLookup(benchmark::State& state) {
  std::vector<bool> mask(static_cast<std::size_t>(kHomeCells * kHomeCells));
  // Cells are stored column by column, so the lookup below must use the same c * kHomeCells + r
  // order.
  for (int c = 0; c < kHomeCells; ++c)
    for (int r = 0; r < kHomeCells; ++r) mask[static_cast<std::size_t>(c * kHomeCells + r)] = HomeCellPattern(c, r);
  const std::vector<xv::Cell> cells = HomeRandomCells();
  for (auto _ : state) {
    int blocked = 0;
    for (const xv::Cell& c : cells) {
      // The short circuit on this flag keeps cells off the grid from indexing the vector; they
      // count as blocked.
      const bool outside = c.col < 0 || c.col >= kHomeCells || c.row < 0 || c.row >= kHomeCells;
      blocked += (outside || mask[static_cast<std::size_t>(c.col * kHomeCells + c.row)]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(blocked);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kHomeQueries));
}

void BM_HomePointToCell(benchmark::State& state) {
  xv::TROV_KDraw drawer;
  drawer.WorldWidth = 1920;
  drawer.WorldHeight = 1280;
  std::mt19937 rng(12);
  // The upper ends are one less than the world's width and height, so each point lies inside the
  // world set above.
  std::uniform_int_distribution<int> x(0, 1919), y(0, 1279);
  std::vector<xv::MapPoint> points(kHomeQueries);
  for (xv::MapPoint& p : points) p = {x(rng), y(rng)};
  for (auto _ : state) {
    int sum = 0;
    for (const xv::MapPoint& p : points) sum += drawer.PointToCell(p.x, p.y).col;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kHomeQueries));
}

void BM_HomeRebuildBlockMap120(benchmark::State& state) {
  xv::TROV_KDraw drawer;
  drawer.Rect = {10, 10, 40, 40};
  // Taken by reference, so the records go into the store the drawer hands out and not into a copy.
  xv::TROV_KBuildingNPC& store = drawer.Buildings();
  store.SelectSlot(2);
  // The second argument cycles through 11 to 39 and the third grows by one every four records, so
  // record 119 is added with 52, 14 and 40.
  for (int k = 0; k < xv::TROV_KBuildingNPC::kRecords; ++k)
    store.AddFloorRecord(1 + k % 68, 11 + k % 29, 11 + k / 4, 1, 2, 2);
  for (auto _ : state) {
    drawer.RebuildBlockMap();
    benchmark::DoNotOptimize(drawer.Mask().data());
  }
}

}  // namespace

BENCHMARK(BM_HomeIsCellBlocked);
BENCHMARK(BM_HomeVectorBoolLookup);
BENCHMARK(BM_HomePointToCell);
BENCHMARK(BM_HomeRebuildBlockMap120);
