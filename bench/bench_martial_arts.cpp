// Art names over 2,000 name records: the catalogue's id index beside the plain first-match scan
// it stands for.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "world/martial/lf_kf_manager.h"

namespace {

std::vector<xv::KFNameRecord> BenchNames() {
  std::vector<xv::KFNameRecord> names;
  for (int i = 0; i < 2000; ++i) names.push_back({1000 + (i * 7) % 8999, "art" + std::to_string(i)});
  return names;
}

std::vector<std::int64_t> BenchIds() {
  std::mt19937 rng(5);
  std::vector<std::int64_t> ids(1024);
  for (auto& id : ids) id = 1000 + static_cast<std::int64_t>(rng() % 9000);
  return ids;
}

void BM_SkillNameIndexed(benchmark::State& state) {
  const xv::TLF_KFManager kf(BenchNames(), {}, {});
  const auto ids = BenchIds();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(kf.SkillName(ids[i++ & 1023]));
}
BENCHMARK(BM_SkillNameIndexed);

void BM_SkillNameScan(benchmark::State& state) {
  const auto names = BenchNames();
  const auto ids = BenchIds();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::int64_t id = ids[i++ & 1023];
    std::string found;
    for (const auto& record : names)
      if (record.ArtId == id) {
        found = record.Name;
        break;
      }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SkillNameScan);

}  // namespace
