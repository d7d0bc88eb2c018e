// The hot-key bar's id rules beside the inventory's: the first-match lookup of each table over
// ids 16000..65000, and the hot-key use chain of an id that no rule takes (through its checks to
// the rule by item kind), without an own character.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "windows/hot_key_use.h"
#include "windows/item_use.h"

namespace {

std::vector<std::uint16_t> HotKeyProbes() {
  std::vector<std::uint16_t> ids;
  for (std::uint32_t id = 16000; id <= 65000; id += 89) ids.push_back(static_cast<std::uint16_t>(id));
  return ids;
}

void BM_HotKeyRuleLookup(benchmark::State& state) {
  const std::vector<std::uint16_t> ids = HotKeyProbes();
  for (auto _ : state)
    for (std::uint16_t id : ids) benchmark::DoNotOptimize(xv::FindHotKeyRuleRow(id));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_HotKeyRuleLookup);

void BM_InventoryRuleLookup(benchmark::State& state) {
  const std::vector<std::uint16_t> ids = HotKeyProbes();
  for (auto _ : state)
    for (std::uint16_t id : ids) benchmark::DoNotOptimize(xv::FindItemUseRow(id));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_InventoryRuleLookup);

void BM_HotKeyChainChecks(benchmark::State& state) {
  const std::vector<std::uint16_t> ids = HotKeyProbes();
  for (auto _ : state)
    for (std::uint16_t id : ids) {
      benchmark::DoNotOptimize(xv::CanPutOnShortcutBar(id));
      const xv::HotKeyUse use{0, id, 0, 0};
      xv::RunHotKeyKindRule(use);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_HotKeyChainChecks);

}  // namespace
