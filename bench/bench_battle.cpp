// The battle's big steps: entering and leaving a battle (the state made, prepared and freed)
// beside a plain clearing of a block of the state's size; the camp weights of 500 fighters
// added and removed on a full field.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"

namespace {

void BM_EnterAndLeaveBattle(benchmark::State& state) {
  xv::ResetBattlePorts();
  xv::ResetBattleCtrl();
  xv::BattleCtrl().BattleKind = 3;
  for (auto _ : state) {
    xv::BattleCtrl().EnterBattle();
    benchmark::DoNotOptimize(xv::BattleState());
    xv::BattleCtrl().LeaveBattle();
  }
  xv::ResetBattleCtrl();
}
BENCHMARK(BM_EnterAndLeaveBattle)->Unit(benchmark::kMillisecond);

void BM_ClearBlockOfStateSize(benchmark::State& state) {
  std::vector<unsigned char> block(sizeof(xv::TGU_Fight));
  for (auto _ : state) {
    std::memset(block.data(), 0, block.size());
    benchmark::DoNotOptimize(block.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClearBlockOfStateSize)->Unit(benchmark::kMillisecond);

void BM_CampWeightsOf500Fighters(benchmark::State& state) {
  auto field = std::make_unique<xv::TGU_Fight>();
  field->GridMax = 250;
  for (int y = 0; y <= 250; ++y)
    for (int x = 0; x <= 250; ++x) field->Ground(y, x).OnField = 1;
  field->BattleKind = 11;
  for (auto _ : state) {
    for (int i = 0; i < 500; ++i) {
      const int x = (i * 37) % 251, y = (i * 91) % 251;
      field->AddCellWeights(1, y, static_cast<std::uint8_t>(i % 6), static_cast<std::uint8_t>(i % 4), x);
    }
    for (int i = 0; i < 500; ++i) {
      const int x = (i * 37) % 251, y = (i * 91) % 251;
      field->RemoveCellWeights(1, y, static_cast<std::uint8_t>(i % 6), static_cast<std::uint8_t>(i % 4), x);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CampWeightsOf500Fighters)->Unit(benchmark::kMicrosecond);

}  // namespace
