// The battle's big steps: entering and leaving a battle (the state made, prepared and freed)
// beside a plain clearing of a block of the state's size.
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

}  // namespace
