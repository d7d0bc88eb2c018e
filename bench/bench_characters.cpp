// The character table's most used lookup and the walk message: IndexOfId on a full table of
// 2800 men (the id index beside the slot array, the lowest slot kept) beside
// std::unordered_map::find on the same ids, 100,000 lookups per iteration; and message 6 with
// 100 walk records for men on the map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "client/qe_stage.h"
#include "core/qe_util.h"
#include "messages/character_messages.h"
#include "world/characters/qe_man_manager.h"

namespace {

constexpr int kLookups = 100000;
constexpr std::int32_t kFirstId = 100000;

// Ids to look up: present ones in a scattered order, one in eight absent.
std::vector<std::int32_t> LookupIds() {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::int32_t> pick(0, xv::Tqe_ManManager::kSlots * 8 / 7);
  std::vector<std::int32_t> ids(kLookups);
  for (std::int32_t& id : ids) id = kFirstId + pick(random);
  return ids;
}

void BM_ManIndexOfId(benchmark::State& state) {
  xv::Tqe_ManManager men;
  for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i) men.AddMan(kFirstId + i);
  const std::vector<std::int32_t> ids = LookupIds();
  for (auto _ : state) {
    for (const std::int32_t id : ids) benchmark::DoNotOptimize(men.IndexOfId(id));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_ManIndexOfId);

void BM_UnorderedMapFind(benchmark::State& state) {
  std::unordered_map<std::int32_t, int> slots;
  for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i) slots.emplace(kFirstId + i, i);
  const std::vector<std::int32_t> ids = LookupIds();
  for (auto _ : state) {
    for (const std::int32_t id : ids) benchmark::DoNotOptimize(slots.find(id));
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_UnorderedMapFind);

void BM_WalkMessage100Records(benchmark::State& state) {
  constexpr int kWalkers = 100;
  xv::Tqe_StageCtrl& ctrl = xv::CreateStageCtrl({});
  ctrl.OwnId = 1;
  xv::Tqe_ManManager& men = xv::CreateManManager();
  for (int i = 0; i < xv::Tqe_ManManager::kSlots; ++i) men.AddMan(kFirstId + i);
  xv::Bytes body;
  for (int i = 0; i < kWalkers; ++i) {
    body += xv::PackDWord(static_cast<std::uint32_t>(kFirstId + i * 27));
    for (const std::uint16_t v : {std::uint16_t(100 + i), std::uint16_t(200), std::uint16_t(300 + i), std::uint16_t(260)})
      body += xv::PackWord(v);
  }
  for (auto _ : state) xv::HandleMenWalk(ctrl, body);
  state.SetItemsProcessed(state.iterations() * kWalkers);
  xv::DestroyManManager();
  xv::DestroyStageCtrl();
}
BENCHMARK(BM_WalkMessage100Records);

}  // namespace
