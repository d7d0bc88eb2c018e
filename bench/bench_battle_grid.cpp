// The battle grid's per-command fields on the largest field (251 x 251): the move-cost rings at
// radius 13 beside a plain breadth-first search over the same square, the range marks of
// mode 3, and the area test over a full square.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "battle/distance_fields.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "battle/reach_area.h"

namespace {

// Index 125 is the middle of 0..250, so a square of radius 13 around it spans 112..138 and stays
// clear of the grid's edges.
constexpr int kCentre = 125;
constexpr int kRadius = 13;

// Every cell on the field, one wall in seven, the player's fighter in the middle.
std::unique_ptr<xv::TGU_Fight> LargestField() {
  auto f = std::make_unique<xv::TGU_Fight>();
  // GridMax is the highest index and not the number of cells: loops run to it inclusive, which
  // gives 251 cells each way.
  f->GridMax = 250;
  for (int row = 0; row < xv::kTerrainSize; ++row) {
    for (int col = 0; col < xv::kTerrainSize; ++col) {
      xv::TerrainCell& cell = f->Terrain[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      cell.OnField = 1;
      // 31 and 17 both leave 3 when divided by 7, so the walls are the diagonals where row + col
      // is a multiple of 7. The centre has 125 + 125 = 250, which leaves 5, so the start cell is
      // open.
      cell.StepCost = (row * 31 + col * 17) % 7 == 0 ? xv::kImpassableStep : 1;
    }
  }
  xv::Human& self = f->Side1[0];
  self.InUse = self.AtRest = 1;
  self.CellY = self.CellX = kCentre;
  self.MovePoints = self.Reach = kRadius;
  self.AttackShape = 9;
  self.Camp = 1;
  f->CampCount = 2;
  return f;
}

void BM_FillMoveCost(benchmark::State& state) {
  auto f = LargestField();
  for (auto _ : state) {
    xv::FillMoveCost(*f, kCentre, kCentre, 1, 0, kRadius);
    benchmark::DoNotOptimize(f->Cells[kCentre][kCentre].WalkSteps);
  }
}
BENCHMARK(BM_FillMoveCost);

// The same square by a breadth-first search with a queue, for comparison.
void BM_BreadthFirstSquare(benchmark::State& state) {
  auto f = LargestField();
  constexpr int kSide = 2 * kRadius + 1;
  std::vector<std::uint16_t> cost(kSide * kSide);
  std::vector<int> queue;
  for (auto _ : state) {
    // 99 stands for a cell not reached yet; the first path to it is cheaper and replaces it.
    std::fill(cost.begin(), cost.end(), std::uint16_t{99});
    queue.clear();
    // The queue is read through an index and never popped, so clear() keeps its storage and later
    // runs need no new allocation.
    std::size_t head = 0;
    cost[static_cast<std::size_t>(kRadius * kSide + kRadius)] = 0;
    queue.push_back(kRadius * kSide + kRadius);
    while (head < queue.size()) {
      // Taken as a copy, because push_back below may move the queue's storage.
      const int at = queue[head++];
      const int r = at / kSide, c = at % kSide;
      static constexpr std::array<std::array<int, 2>, 4> kSteps = {{{-1, 0}, {0, -1}, {0, 1}, {1, 0}}};
      for (const auto& step : kSteps) {
        const int nr = r + step[0], nc = c + step[1];
        // Bounds come before indexing. The last test cuts the 27 x 27 square to a diamond: 13
        // steps straight are allowed, 7 + 7 diagonally are not.
        if (nr < 0 || nc < 0 || nr >= kSide || nc >= kSide || std::abs(nr - kRadius) + std::abs(nc - kRadius) > kRadius) continue;
        const auto& ground = f->Terrain[static_cast<std::size_t>(kCentre - kRadius + nr)][static_cast<std::size_t>(kCentre - kRadius + nc)];
        const auto next = static_cast<std::uint16_t>(cost[static_cast<std::size_t>(at)] + ground.StepCost);
        auto& slot = cost[static_cast<std::size_t>(nr * kSide + nc)];
        // Only a strictly cheaper path is stored and queued, which is what ends the search.
        if (ground.StepCost >= xv::kImpassableStep || next >= slot) continue;
        slot = next;
        queue.push_back(nr * kSide + nc);
      }
    }
    benchmark::DoNotOptimize(cost.data());
  }
}
BENCHMARK(BM_BreadthFirstSquare);

void BM_MarkCommandRangeMode3(benchmark::State& state) {
  auto f = LargestField();
  f->Current.ActionCode = xv::kCommandArtAttack;
  // Both fields are filled once, outside the loop, so that only the marking is timed.
  xv::FillMoveCost(*f, kCentre, kCentre, 1, 0, kRadius);
  xv::FillReach(*f, kCentre, kCentre, 1, 9, kRadius);
  f->CursorCellY = f->CursorCellX = kCentre + 3;
  for (auto _ : state) {
    xv::MarkCommandRange(*f, 3, 0);
    benchmark::DoNotOptimize(f->Cells[kCentre][kCentre].TargetMark);
  }
}
BENCHMARK(BM_MarkCommandRangeMode3);

void BM_CellInAreaFullSquare(benchmark::State& state) {
  auto f = LargestField();
  const xv::Cell centre{kCentre, kCentre};
  // A Cell is written column first, so the aim lies four columns from the centre on the same row,
  // whereas Terrain is indexed row first.
  const xv::Cell aim{kCentre + 4, kCentre};
  for (auto _ : state) {
    int inside = 0;
    // Each run tests 251 x 251 = 63,001 cells, and the count keeps the results in use.
    for (int row = 0; row <= f->GridMax; ++row)
      for (int col = 0; col <= f->GridMax; ++col) inside += xv::CellInArea(*f, xv::Cell{col, row}, centre, aim, 3, 1, 0) ? 1 : 0;
    benchmark::DoNotOptimize(inside);
  }
}
BENCHMARK(BM_CellInAreaFullSquare);

}  // namespace
