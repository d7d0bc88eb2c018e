// The refreshable storage's 50 slots: a reward list of 50 records read in, every other record
// claimed and the rest compacted into place, and the list lines made; beside them the same
// removal as an erase-remove over a std::vector of the records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/net_common.h"
#include "features/economy/back_handle.h"
#include "fixture_writers/post_bodies.h"

namespace {

xv::Bytes FiftyRewards() {
  std::vector<xv::fixture::RewardRecord> records;
  for (int i = 1; i <= xv::kBackRecords; ++i) records.push_back({i, 0, 10006, i});
  xv::Bytes body = xv::fixture::RewardListBody(1, records);
  return body.substr(2);  // from the refreshed flag on, as the notice family hands it over
}

void BM_ReadRewardList(benchmark::State& state) {
  xv::TLF_BackHandle back;
  const xv::Bytes body = FiftyRewards();
  for (auto _ : state) {
    xv::TNetCommon_Read in;
    in.SetBuffer(body);
    back.ReadRewardList(in);
    benchmark::DoNotOptimize(back.RecordCount);
  }
}
BENCHMARK(BM_ReadRewardList);

// Every other slot cleared, then the records moved together.
void BM_CompactHalfClaimed(benchmark::State& state) {
  xv::TLF_BackHandle back;
  for (int i = 1; i <= xv::kBackRecords; ++i) back.StoreRecord({i, 0, 10006, i});
  const auto full = back.Records;
  for (auto _ : state) {
    back.Records = full;
    for (std::size_t i = 0; i < back.Records.size(); i += 2) back.Records[i] = {};
    back.Compact();
    benchmark::DoNotOptimize(back.Records.data());
  }
}
BENCHMARK(BM_CompactHalfClaimed);

void BM_EraseRemoveHalfClaimed(benchmark::State& state) {
  std::vector<xv::BackRecord> full;
  for (int i = 1; i <= xv::kBackRecords; ++i) full.push_back({i, 0, 10006, i});
  for (auto _ : state) {
    std::vector<xv::BackRecord> records = full;
    records.erase(std::remove_if(records.begin(), records.end(), [](const xv::BackRecord& r) { return r.Key % 2 == 1; }),
                  records.end());
    benchmark::DoNotOptimize(records.data());
  }
}
BENCHMARK(BM_EraseRemoveHalfClaimed);

void BM_ListItems(benchmark::State& state) {
  xv::TLF_BackHandle back;
  for (int i = 1; i <= xv::kBackRecords; i += 2) back.StoreRecord({i, 0, 10006, i});
  for (auto _ : state) {
    back.ListItems();
    benchmark::DoNotOptimize(back.Window->ListBox->Lines.data());
  }
}
BENCHMARK(BM_ListItems);

}  // namespace
