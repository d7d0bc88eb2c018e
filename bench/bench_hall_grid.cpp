// The hall's per-frame work: CollectVisibleObjects over three full drawing lists (2,500 entries
// each) beside a plain loop over the same entries, and 10,000 walk-mask probes of the hall beside
// std::vector<bool> probes of the same cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "features/housing/hall_draw.h"

namespace {

// Times two hall queries, each beside a plain baseline. FullHall fills the drawing layers for the
// first pair, while HallCellPattern and HallProbes give the second pair the same blocked cells and
// the same probes. The generators start from fixed seeds, so both sides of a pair work on equal
// data. All of that is built before the timed loops, and each result goes through DoNotOptimize so
// the compiler cannot drop the work.
constexpr int kHallCells = xv::TVex_KDraw::kGridCells;
constexpr std::size_t kHallProbes = 10000;

std::unique_ptr<xv::TVex_KDraw> FullHall() {
  auto hall = std::make_unique<xv::TVex_KDraw>();
  hall->WorldWidth = 6100;
  hall->WorldHeight = 2000;
  std::mt19937 rng(21);
  std::uniform_int_distribution<int> cell(0, kHallCells - 1);
  for (xv::DrawingLayer& layer : hall->Layers)
    for (int i = 0; i < xv::DrawingLayer::kItems; ++i) {
      xv::DrawingItem item;
      // Pictures run from 1 to 17, so no entry has picture 0, which the plain loop would skip.
      item.Picture = static_cast<std::uint16_t>(1 + i % 17);
      item.Col = cell(rng);
      item.Row = cell(rng);
      item.DepthKey = item.Col + item.Row;
      // Owners repeat after 1,500 entries: entry 1499 has owner 1499 and entry 1500 has owner 0
      // again.
      item.Owner = static_cast<std::int16_t>(i % 1500);
      layer.Insert(item);
    }
  return hall;
}

void BM_HallCollectVisibleObjects(benchmark::State& state) {
  const auto hall = FullHall();
  for (auto _ : state) benchmark::DoNotOptimize(hall->CollectVisibleObjects(3000, 400));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 3 * xv::DrawingLayer::kItems);
}

void BM_HallPlainEntryLoop(benchmark::State& state) {
  const auto hall = FullHall();
  for (auto _ : state) {
    std::vector<int> near;
    // One layer is scanned here, so the item count below has no factor of 3; the rates of the pair
    // compare per entry, not per iteration.
    const xv::DrawingLayer& standing = hall->Layer(1);
    for (int i = 0; i < standing.Count(); ++i)
      if (standing.At(i).Picture != 0 && standing.At(i).Col < 150) near.push_back(i);
    benchmark::DoNotOptimize(near);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * xv::DrawingLayer::kItems);
}

std::vector<xv::Cell> HallProbes() {
  std::mt19937 rng(22);
  // Both bounds are inclusive, so five values below 0 and six from kHallCells up lie outside the
  // grid.
  std::uniform_int_distribution<int> coordinate(-5, kHallCells + 5);
  std::vector<xv::Cell> cells(kHallProbes);
  for (xv::Cell& c : cells) c = {coordinate(rng), coordinate(rng)};
  return cells;
}

// Blocks one cell in five, shifted from column to column: column 0 blocks rows 0, 5, 10 and column
// 1 blocks rows 3, 8, 13.
bool HallCellPattern(int col, int row) { return (2 * col + row) % 5 == 0; }

void BM_HallIsCellBlocked(benchmark::State& state) {
  const auto hall = std::make_unique<xv::TVex_KDraw>();
  for (int c = 0; c < kHallCells; ++c)
    for (int r = 0; r < kHallCells; ++r) hall->SetCellBlocked({c, r}, HallCellPattern(c, r));
  const std::vector<xv::Cell> cells = HallProbes();
  for (auto _ : state) {
    int blocked = 0;
    for (const xv::Cell& c : cells) blocked += hall->IsCellBlocked(c) ? 1 : 0;
    benchmark::DoNotOptimize(blocked);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kHallProbes));
}

void BM_HallVectorBoolProbes(benchmark::State& state) {
  std::vector<bool> mask(static_cast<std::size_t>(kHallCells * kHallCells));
  for (int c = 0; c < kHallCells; ++c)
    for (int r = 0; r < kHallCells; ++r) mask[static_cast<std::size_t>(c * kHallCells + r)] = HallCellPattern(c, r);
  const std::vector<xv::Cell> cells = HallProbes();
  for (auto _ : state) {
    int blocked = 0;
    for (const xv::Cell& c : cells) {
      // This must be tested before the mask is read: a negative index would turn into a huge
      // std::size_t, and a row of kHallCells would land on row 0 of the next column.
      const bool outside = c.col < 0 || c.col >= kHallCells || c.row < 0 || c.row >= kHallCells;
      blocked += (outside || mask[static_cast<std::size_t>(c.col * kHallCells + c.row)]) ? 1 : 0;
    }
    benchmark::DoNotOptimize(blocked);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kHallProbes));
}

}  // namespace

BENCHMARK(BM_HallCollectVisibleObjects);
BENCHMARK(BM_HallPlainEntryLoop);
BENCHMARK(BM_HallIsCellBlocked);
BENCHMARK(BM_HallVectorBoolProbes);
