// The ground-item table as the area messages use it: 10,000 items of message 61, then each
// removed by its place as message 53 names it, the table's slot scan beside a place-indexed map.
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "world/characters/ground_items.h"

namespace {

constexpr int kGroundBenchItems = 10000;

std::vector<xv::GroundPlace> GroundBenchPlaces() {
  std::vector<xv::GroundPlace> places;
  for (int i = 0; i < kGroundBenchItems; ++i)
    places.push_back({{static_cast<std::uint16_t>(20001 + i % 50), static_cast<std::uint16_t>(2 * (i % 7)),
                       static_cast<std::uint8_t>(i % 3)},
                      static_cast<std::uint16_t>(i % 100 * 20), static_cast<std::uint16_t>(i / 100 * 20)});
  return places;
}

void BM_GroundTableFillThenRemoveByPlace(benchmark::State& state) {
  const std::vector<xv::GroundPlace> places = GroundBenchPlaces();
  xv::Tqe_GdItemManager ground;
  for (auto _ : state) {
    ground.ClearForArea();
    for (const xv::GroundPlace& p : places) ground.AddItem(p);
    for (const xv::GroundPlace& p : places) ground.RemovePickedUp(p);
    benchmark::DoNotOptimize(ground.Count());
  }
  state.SetItemsProcessed(state.iterations() * kGroundBenchItems);
}
BENCHMARK(BM_GroundTableFillThenRemoveByPlace)->Unit(benchmark::kMillisecond);

// The same work through a map from the place to its slots.
void BM_PlaceIndexedMapFillThenRemove(benchmark::State& state) {
  const std::vector<xv::GroundPlace> places = GroundBenchPlaces();
  auto keyOf = [](const xv::GroundPlace& p) {
    return (static_cast<std::uint64_t>(p.item.id) << 48) | (static_cast<std::uint64_t>(p.item.value) << 32) |
           (static_cast<std::uint64_t>(p.item.sub) << 24) | ((static_cast<std::uint64_t>(p.x) << 12) ^ p.y);
  };
  std::unordered_map<std::uint64_t, std::vector<int>> byPlace;
  for (auto _ : state) {
    byPlace.clear();
    int slot = 0;
    for (const xv::GroundPlace& p : places) byPlace[keyOf(p)].push_back(slot++);
    for (const xv::GroundPlace& p : places) {
      auto it = byPlace.find(keyOf(p));
      if (it == byPlace.end()) continue;
      it->second.erase(it->second.begin());
      if (it->second.empty()) byPlace.erase(it);
    }
    benchmark::DoNotOptimize(byPlace.size());
  }
  state.SetItemsProcessed(state.iterations() * kGroundBenchItems);
}
BENCHMARK(BM_PlaceIndexedMapFillThenRemove)->Unit(benchmark::kMillisecond);

}  // namespace
