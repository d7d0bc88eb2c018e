// A burst of event messages 169/202 in the torch battle: cell list 2 filled to its 100 entries
// and emptied again, one message an entry, through the event message's table; beside the same
// adds and removes (find, move the last entry into the place) on a plain array.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/event_state_messages.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/running_battle_events.h"
#include "client/qe_stage.h"
#include "messages/family_common.h"

namespace {

constexpr int kCells = xv::kListCapacity;

// The 200 bodies: op 0 for each cell (i mod 10, i div 10), then op 1 for each in the same order.
std::vector<std::string> Burst() {
  std::vector<std::string> bodies;
  for (int op = 0; op <= 1; ++op)
    for (int i = 0; i < kCells; ++i)
      bodies.push_back({static_cast<char>(op), static_cast<char>(i % 10), static_cast<char>(i / 10)});
  return bodies;
}

void BM_TorchListBurstThroughTheEventTable(benchmark::State& state) {
  xv::ResetBattlePorts();
  xv::ResetBattleCtrl();
  xv::Tqe_StageCtrl& ctrl = xv::CreateStageCtrl({});
  xv::SubCodeRouter router;
  xv::RegisterEventStateSubCodes(router);
  xv::SetBattleState(std::make_unique<xv::TGU_Fight>());
  xv::BattleState()->BattleArg = xv::kTorchBattle;
  const std::vector<std::string> bodies = Burst();
  for (auto _ : state) {
    for (const std::string& body : bodies) router.Route(ctrl, 202, body);
    benchmark::DoNotOptimize(xv::BattleState()->List2.Count);
  }
  xv::TakeBattleState();
  xv::DestroyStageCtrl();
  xv::ResetBattlePorts();
}
BENCHMARK(BM_TorchListBurstThroughTheEventTable)->Unit(benchmark::kMicrosecond);

struct PlainEntry {
  std::int32_t keyA = 0, keyB = 0;
};

void BM_TheSameOnAPlainArray(benchmark::State& state) {
  std::array<PlainEntry, kCells> list{};
  int count = 0;
  const std::vector<std::string> bodies = Burst();
  for (auto _ : state) {
    for (const std::string& body : bodies) {
      const std::int32_t keyA = static_cast<std::uint8_t>(body[2]), keyB = static_cast<std::uint8_t>(body[1]);
      if (body[0] == 0) {
        list[static_cast<std::size_t>(count++)] = {keyA, keyB};
        continue;
      }
      for (int i = 0; i < count; ++i)
        if (list[static_cast<std::size_t>(i)].keyA == keyA && list[static_cast<std::size_t>(i)].keyB == keyB) {
          list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(count - 1)];
          list[static_cast<std::size_t>(--count)] = {};
          break;
        }
    }
    benchmark::DoNotOptimize(count);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TheSameOnAPlainArray)->Unit(benchmark::kMicrosecond);

}  // namespace
