// The reach test between two men: the two-sided search over its 45 x 34 window on open ground
// and through a serpentine maze, beside one plain fill of the same window (the floor the search
// cannot go below).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "world/characters/man_reach.h"

namespace {

bool ReachBenchOpen(std::int32_t, std::int32_t) { return false; }

// Walls every fourth column, open alternately at the top and the bottom row of the window.
bool ReachBenchMaze(std::int32_t column, std::int32_t row) {
  if (column % 4 != 2) return false;
  const bool openAtTop = (column / 4) % 2 == 0;
  return openAtTop ? row != 1 : row != xv::kReachRows - 2;
}

void BM_ReachOpenWindow(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(xv::MeetInReachWindow({1, 16}, {43, 16}, false, ReachBenchOpen));
}
BENCHMARK(BM_ReachOpenWindow);

void BM_ReachMaze(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(xv::MeetInReachWindow({1, 16}, {43, 16}, false, ReachBenchMaze));
}
BENCHMARK(BM_ReachMaze);

void BM_ReachGridFill(benchmark::State& state) {
  std::array<std::uint8_t, xv::kReachColumns * xv::kReachRows> grid{};
  for (auto _ : state) {
    for (std::int32_t y = 0; y < xv::kReachRows; ++y)
      for (std::int32_t x = 0; x < xv::kReachColumns; ++x)
        grid[static_cast<std::size_t>(y * xv::kReachColumns + x)] = ReachBenchMaze(x, y) ? 255 : 0;
    benchmark::DoNotOptimize(grid.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReachGridFill);

}  // namespace
