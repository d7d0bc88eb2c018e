// The dock store's categories rebuilt from 50 records as the store message does it after every
// confirmed install (texts "id#durability" in a sorted list, then grouped by id div 10), beside a
// plain sort of the (id, durability) pairs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "features/sea/ods_build_ship.h"
#include "features/sea/sea_links.h"
#include "fixture_writers/dock_bodies.h"

namespace {

std::vector<std::pair<std::uint8_t, std::uint8_t>> DockBenchParts() {
  std::vector<std::pair<std::uint8_t, std::uint8_t>> parts;
  for (int i = 0; i < xv::kStoreLimit; ++i)
    parts.emplace_back(static_cast<std::uint8_t>(10 + (i * 37) % 110), static_cast<std::uint8_t>((i * 13) % 100));
  return parts;
}

void BM_DockStoreRebuild(benchmark::State& state) {
  xv::ResetSeaLinks();
  const xv::Bytes store = xv::fixture::ship_body::DockStore(DockBenchParts());
  auto dock = std::make_unique<xv::TOds_BuildShip>(std::vector<xv::ShipItemRecord>{});
  for (auto _ : state) {
    dock->StoreParts = {};
    dock->HandleMessage(store);
    benchmark::DoNotOptimize(dock->StoreParts[1][1].Id);
  }
}
BENCHMARK(BM_DockStoreRebuild);

void BM_DockStorePlainSort(benchmark::State& state) {
  const std::vector<std::pair<std::uint8_t, std::uint8_t>> parts = DockBenchParts();
  for (auto _ : state) {
    std::vector<std::pair<std::uint8_t, std::uint8_t>> sorted = parts;
    std::sort(sorted.begin(), sorted.end());
    benchmark::DoNotOptimize(sorted.data());
  }
}
BENCHMARK(BM_DockStorePlainSort);

}  // namespace
