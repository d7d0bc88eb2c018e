// Path search as the characters run it: the square grid of tile maps (51 x 39, 360 route
// points) refilled and searched, and the diamond grid of homes and halls (28 x 28).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/qe_find_diamond_path.h"
#include "core/qe_find_path.h"
#include "support/core/ascii_grid.h"

namespace {

using xv::test::AsciiGrid;

constexpr std::int32_t kWidth = 51;
constexpr std::int32_t kHeight = 39;

// Vertical walls every eighth column, open at alternating ends: a route of a few hundred
// points that still fits in 360.
AsciiGrid Maze() {
  AsciiGrid grid(kWidth, kHeight);
  for (std::int32_t c = 8, k = 0; c < kWidth; c += 8, ++k) {
    for (std::int32_t r = 0; r < kHeight; ++r) {
      if (r != (k % 2 == 0 ? kHeight - 1 : 0)) grid.Set(c, r, '#');
    }
  }
  return grid;
}

// The walker is shut in a small box, so the wave floods the whole grid before it dies out.
AsciiGrid ShutIn() {
  AsciiGrid grid(kWidth, kHeight);
  for (std::int32_t k = 0; k <= 2; ++k) {
    grid.Set(k, 2, '#');
    grid.Set(2, k, '#');
  }
  return grid;
}

void RunFind(benchmark::State& state, const AsciiGrid& grid, bool expected) {
  xv::Tqe_FindPath finder;
  finder.SetSize(kWidth, kHeight);
  finder.SetCapacity(360);
  for (auto _ : state) {
    for (std::int32_t r = 0; r < kHeight; ++r) {
      for (std::int32_t c = 0; c < kWidth; ++c) finder.SetCell(c, r, grid.Blocked(c, r) ? -1 : 0);
    }
    const bool found = finder.Find(0, 0, kWidth - 1, kHeight - 1);
    if (found != expected) state.SkipWithError("unexpected search result");
    finder.MakeCorners();
    benchmark::DoNotOptimize(finder.CornerCount());
  }
}

void BM_FindPath_OpenFarCorner(benchmark::State& state) { RunFind(state, AsciiGrid(kWidth, kHeight), true); }
void BM_FindPath_Maze(benchmark::State& state) { RunFind(state, Maze(), true); }
void BM_FindPath_Unreachable(benchmark::State& state) { RunFind(state, ShutIn(), false); }

void RunDiamond(benchmark::State& state, const AsciiGrid& grid, std::int32_t targetI, std::int32_t targetJ) {
  xv::Tqe_FindDiamondPath finder;
  finder.SetSize(28, 28);
  finder.SetCapacity(224);
  for (auto _ : state) {
    finder.Reset();
    for (std::int32_t i = 0; i < 28; ++i) {
      for (std::int32_t j = 0; j < 28; ++j) finder.SetBlocked(i, j, grid.Blocked(j, i) ? 1 : 0);
    }
    if (!finder.Find(0, 0, targetI, targetJ)) state.SkipWithError("no route");
    benchmark::DoNotOptimize(finder.CornerCount());
  }
}

void BM_FindDiamondPath_Open(benchmark::State& state) { RunDiamond(state, AsciiGrid(28, 28), 27, 27); }
// Row 27 is a wall; the route's far end is the last cell of row 26.
void BM_FindDiamondPath_Serpentine(benchmark::State& state) {
  RunDiamond(state, xv::test::Serpentine(28, 28), 26, 27);
}

BENCHMARK(BM_FindPath_OpenFarCorner);
BENCHMARK(BM_FindPath_Maze);
BENCHMARK(BM_FindPath_Unreachable);
BENCHMARK(BM_FindDiamondPath_Open);
BENCHMARK(BM_FindDiamondPath_Serpentine);

}  // namespace
