// The fighters a player's strike reaches on a full field (250 + 250 fighters, every cell
// target-marked), as its hit list collects them, beside a plain scan of the same array that only
// tests the camp and the mark.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/gu_fight.h"

namespace {

std::unique_ptr<xv::TGU_Fight> StrikeField() {
  auto f = std::make_unique<xv::TGU_Fight>();
  f->FieldWidth = 4000;
  f->FieldHeight = 2000;
  f->LayOutCells();
  f->GridMax = 120;
  f->Side1Count = f->Side2Count = xv::kSideSlots;
  for (int i = 0; i < xv::kSideSlots; ++i)
    for (int side = 1; side <= 2; ++side) {
      xv::Human& h = side == 1 ? f->Side1[static_cast<std::size_t>(i)] : f->Side2[static_cast<std::size_t>(i)];
      h.InUse = 1;
      h.Camp = static_cast<std::uint8_t>(side);
      h.Id = side == 1 ? 1000 + i : 100000000 + i;
      h.CellY = static_cast<std::uint8_t>(i % 100);
      h.CellX = static_cast<std::uint8_t>(side * 40 + i / 100);
    }
  for (int r = 0; r <= f->GridMax; ++r)
    for (int c = 0; c <= f->GridMax; ++c) f->Cell(r, c).TargetMark = 1;
  xv::Human& self = f->Side1[0];
  self.Performing = 3;
  self.Reach = 50;
  self.ActionCellY = self.CellY;
  self.ActionCellX = self.CellX;
  f->MergeSides();
  f->FighterCount = 250;  // the merged entries the battle loops visit at most
  return f;
}

void BM_StrikeHitTargets(benchmark::State& state) {
  auto f = StrikeField();
  for (auto _ : state) {
    const std::vector<std::int32_t> ids = xv::CollectHitTargets(*f, 0, 0);
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(BM_StrikeHitTargets);

void BM_PlainCampScan(benchmark::State& state) {
  auto f = StrikeField();
  for (auto _ : state) {
    std::vector<std::int32_t> ids;
    for (int i = 1; i < f->FighterCount; ++i) {
      const xv::Human& h = f->AllFighters[static_cast<std::size_t>(i)];
      if (h.InUse && h.Camp != f->Side1[0].Camp && f->Cell(h.CellY, h.CellX).TargetMark) ids.push_back(h.Id);
    }
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(BM_PlainCampScan);

}  // namespace
