// The sect storage list's order: 5,000 records sorted by the text of "%.5d%.5d%.3d%.5d" of their
// fields, as the list builds it, beside std::sort on (id, value, sub, count) tuples.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "fixture_writers/sect_bodies.h"
#include "windows/sect_lists.h"

namespace {

constexpr int kRecords = 5000;

std::vector<xv::fixture::SectStoredItem> StorageRecords() {
  std::mt19937 random(7);
  std::vector<xv::fixture::SectStoredItem> items;
  for (int i = 0; i < kRecords; ++i)
    items.push_back({static_cast<std::uint16_t>(random() % 60000), static_cast<std::uint16_t>(random() % 100),
                     static_cast<std::uint8_t>(random() % 200), static_cast<std::uint16_t>(1 + random() % 999)});
  return items;
}

void BM_SectStorageTextKeys(benchmark::State& state) {
  const xv::Bytes body = xv::fixture::SectStorageList(StorageRecords());
  for (auto _ : state) benchmark::DoNotOptimize(xv::SortedSectStorage(body));
}
BENCHMARK(BM_SectStorageTextKeys);

void BM_SectStorageTuples(benchmark::State& state) {
  const std::vector<xv::fixture::SectStoredItem> items = StorageRecords();
  for (auto _ : state) {
    std::vector<xv::fixture::SectStoredItem> sorted = items;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      return std::tie(a.id, a.value, a.sub, a.count) < std::tie(b.id, b.value, b.sub, b.count);
    });
    benchmark::DoNotOptimize(sorted);
  }
}
BENCHMARK(BM_SectStorageTuples);

}  // namespace
