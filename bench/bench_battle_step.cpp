// One battle step with both sides full (250 + 250 fighters standing and growing readiness), the
// merge of the two sides alone, and a plain memcpy of both sides for comparison.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/battle_step.h"
#include "battle/gu_fight.h"

namespace {

std::unique_ptr<xv::TGU_Fight> FullField() {
  auto f = std::make_unique<xv::TGU_Fight>();
  f->FieldWidth = 4000;
  f->FieldHeight = 2000;
  // The field's width and height are set first, because LayOutCells takes no arguments and has to
  // find them in the state.
  f->LayOutCells();
  f->ActionTimer = std::make_unique<xv::TGTime>();
  f->ClockTimer = std::make_unique<xv::TGTime>();
  for (auto& t : f->StepTimers) t = std::make_unique<xv::TGTime>();
  f->Side1Timer() = std::make_unique<xv::TGTime>();
  f->Side1Count = f->Side2Count = xv::kSideSlots;
  f->StartPhase = 2;
  for (int i = 0; i < xv::kSideSlots; ++i) {
    for (int side = 1; side <= 2; ++side) {
      xv::Human& h = side == 1 ? f->Side1[static_cast<std::size_t>(i)] : f->Side2[static_cast<std::size_t>(i)];
      h.InUse = h.AtRest = 1;
      h.Camp = static_cast<std::uint8_t>(side);
      h.Speed = 50;
      // Each side stands in three columns of up to 100 rows, 40..42 for side 1 and 80..82 for side
      // 2, so no two fighters share a cell. Fighter 249 of side 1 stands at row 49, column 42.
      h.CellY = static_cast<std::uint8_t>(i % 100);
      h.CellX = static_cast<std::uint8_t>(side * 40 + i / 100);
    }
    // Side 2 has a timer for each slot, while side 1 has the single one made above.
    f->Side2Timers()[static_cast<std::size_t>(i)] = std::make_unique<xv::TGTime>();
  }
  return f;
}

void BM_BattleStep(benchmark::State& state) {
  xv::BattlePortSet().connectionUp = [] { return true; };
  auto f = FullField();
  for (auto _ : state) {
    // The field is built once, so each step goes on from where the last one ended.
    benchmark::DoNotOptimize(xv::BattleStep(*f));
  }
  xv::ResetBattlePorts();
}
BENCHMARK(BM_BattleStep);

void BM_MergeSides(benchmark::State& state) {
  auto f = FullField();
  for (auto _ : state) {
    f->MergeSides();
    benchmark::DoNotOptimize(f->AllFighters[499].Id);
  }
}
BENCHMARK(BM_MergeSides);

void BM_MemcpyBothSides(benchmark::State& state) {
  auto f = FullField();
  for (auto _ : state) {
    std::memcpy(f->AllFighters.data(), f->Side1.data(), sizeof(f->Side1));
    // Side 2 starts right behind side 1's 250 slots, so the destination holds 500 fighters.
    std::memcpy(f->AllFighters.data() + xv::kSideSlots, f->Side2.data(), sizeof(f->Side2));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBothSides);

}  // namespace
