// The porter window's gathering of all items of one id (CollectItems, into its table of groups by
// sub-value) and the auction selection's gathering of the free entries like the chosen one
// (CollectMatching, at most 24), each over four full bags, beside a plain scan that only counts
// the id in the same bags.
#include <benchmark/benchmark.h>

#include "features/economy/auction.h"
#include "features/storage/save_stuff_form.h"
#include "world/characters/role/qe_role.h"

namespace {

constexpr std::uint16_t kCollectedId = 10006, kOtherId = 10007;

// Every third entry the collected id (sub-values 0..4 in turn, one in seven on the hot keys),
// the rest another item.
void FillBenchBags() {
  xv::Tqe_Role& role = xv::CreateRole();
  for (int list = 1; list <= 4; ++list) {
    xv::RoleItemList& items = role.ItemList(list);
    for (int i = 0; i < xv::RoleItemList::kRoom; ++i) {
      xv::RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
      const bool collected = i % 3 == 0;
      e.ItemId = collected ? kCollectedId : kOtherId;
      e.SubValue = static_cast<std::uint8_t>(collected ? (i / 3) % 5 : 0);
      e.State = static_cast<std::uint8_t>(i % 7 == 0 ? xv::StateByte(xv::ItemState::OnHotKeys) : 0);
    }
    items.Count = xv::RoleItemList::kRoom;
    items.Length = xv::RoleItemList::kRoom;
  }
}

void BM_PorterCollectItems(benchmark::State& state) {
  FillBenchBags();
  xv::Tmir_SaveStuffForm form;
  for (auto _ : state) {
    int n = 0;
    for (int list = 1; list <= 4; ++list) n += form.CollectItems(kCollectedId, list);
    benchmark::DoNotOptimize(n);
    for (std::size_t r = 0; r < 8; ++r) form.Collected[r] = {};
  }
  xv::DestroyRole();
}
BENCHMARK(BM_PorterCollectItems);

void BM_AuctionCollectMatching(benchmark::State& state) {
  FillBenchBags();
  xv::TLF_SellsSelectObjForm form;
  // The last sub-value's entries lie furthest apart: the scan runs deep into each bag.
  form.Chosen.ItemId = kCollectedId;
  form.Chosen.SubValue = 4;
  for (auto _ : state) {
    int n = 0;
    for (int list = 1; list <= 4; ++list) n += form.CollectMatching(list);
    benchmark::DoNotOptimize(n);
  }
  xv::DestroyRole();
}
BENCHMARK(BM_AuctionCollectMatching);

void BM_PlainCountOfTheId(benchmark::State& state) {
  FillBenchBags();
  const xv::Tqe_Role& role = *xv::Role();
  for (auto _ : state) {
    int n = 0;
    for (int list = 1; list <= 4; ++list)
      for (const xv::RoleItemEntry& e : role.ItemList(list).Entries) n += e.ItemId == kCollectedId;
    benchmark::DoNotOptimize(n);
  }
  xv::DestroyRole();
}
BENCHMARK(BM_PlainCountOfTheId);

}  // namespace
