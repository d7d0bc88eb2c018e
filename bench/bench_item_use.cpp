// Item use's dispatch: the first-match walk over the ordered table of rows beside a look-up in
// the index built from it, over the table as it stands and over one of several hundred rows,
// the size the table reaches once every family has added its rows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "windows/item_use.h"

namespace {

xv::UseOutcome BenchCase(const xv::ItemUse&) { return xv::UseOutcome::Done; }

// 400 rows of single ids and short ranges spread over 28000..60000.
const std::vector<xv::ItemUseRow>& LargeTable() {
  static const std::vector<xv::ItemUseRow> rows = [] {
    std::vector<xv::ItemUseRow> out;
    for (std::uint16_t i = 0; i < 400; ++i) {
      const auto first = static_cast<std::uint16_t>(28000 + i * 80);
      out.push_back({first, static_cast<std::uint16_t>(first + (i % 4)), BenchCase, "bench"});
    }
    return out;
  }();
  return rows;
}

// The ids of one frame's worth of presses: hits early and late in the table, and misses.
std::vector<std::uint16_t> Probes() {
  std::vector<std::uint16_t> ids;
  for (std::uint32_t id = 27000; id < 62000; id += 97) ids.push_back(static_cast<std::uint16_t>(id));
  return ids;
}

const xv::ItemUseRow* WalkRows(const std::vector<xv::ItemUseRow>& rows, std::uint16_t id) {
  for (const xv::ItemUseRow& row : rows)
    if (id >= row.first && id <= row.last) return &row;
  return nullptr;
}

void BM_DispatchWalkTable(benchmark::State& state) {
  const std::vector<std::uint16_t> ids = Probes();
  for (auto _ : state)
    for (std::uint16_t id : ids) benchmark::DoNotOptimize(xv::FindItemUseRow(id));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_DispatchWalkTable);

void BM_DispatchIndexTable(benchmark::State& state) {
  const std::vector<std::uint16_t> ids = Probes();
  const std::vector<std::uint16_t> index = xv::BuildItemUseIndex(xv::ItemUseRows());
  for (auto _ : state)
    for (std::uint16_t id : ids) benchmark::DoNotOptimize(index[id]);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_DispatchIndexTable);

void BM_DispatchWalkLargeTable(benchmark::State& state) {
  const std::vector<std::uint16_t> ids = Probes();
  for (auto _ : state)
    for (std::uint16_t id : ids) benchmark::DoNotOptimize(WalkRows(LargeTable(), id));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_DispatchWalkLargeTable);

void BM_DispatchIndexLargeTable(benchmark::State& state) {
  const std::vector<std::uint16_t> ids = Probes();
  const std::vector<std::uint16_t> index = xv::BuildItemUseIndex(LargeTable());
  for (auto _ : state)
    for (std::uint16_t id : ids) benchmark::DoNotOptimize(index[id]);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ids.size()));
}
BENCHMARK(BM_DispatchIndexLargeTable);

void BM_BuildIndexLargeTable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(xv::BuildItemUseIndex(LargeTable()));
}
BENCHMARK(BM_BuildIndexLargeTable);

}  // namespace
