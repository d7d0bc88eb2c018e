// The ground-item table as the area messages use it: 10,000 items of message 61, then each
// removed by its place as message 53 names it, the table's slot scan beside a place-indexed map;
// and the frame's collection of the visible items and remains beside a plain pass over their
// positions.
#include <benchmark/benchmark.h>

#include <unordered_map>
#include <vector>

#include "world/characters/ground_items.h"
#include "world/view/qe_map_ctrl.h"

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

// 10,000 ground items and 2,800 remains spread over a 2000 x 2000 map, a view at its middle.
void BM_GroundCollectVisible(benchmark::State& state) {
  const std::vector<xv::GroundPlace> places = GroundBenchPlaces();
  xv::Tqe_GdItemManager ground;
  xv::Tqe_BodyManager remains;
  for (const xv::GroundPlace& p : places) ground.AddItem(p);
  for (int i = 0; i < xv::Tqe_BodyManager::kSlots; ++i)
    remains.AddBody(0, 40937, 1, static_cast<std::uint16_t>(i % 50 * 40), static_cast<std::uint16_t>(i / 50 * 35));
  xv::Tqe_MapCtrl& view = xv::CreateMapView();
  for (auto _ : state) {
    view.DrawCount = 0;
    ground.CollectVisible(600, 700);
    remains.CollectVisible(600, 700);
    benchmark::DoNotOptimize(view.DrawCount);
  }
  xv::DestroyMapView();
  state.SetItemsProcessed(state.iterations() * (kGroundBenchItems + xv::Tqe_BodyManager::kSlots));
}
BENCHMARK(BM_GroundCollectVisible)->Unit(benchmark::kMicrosecond);

// The same rectangle test over plain position arrays, without the tables or the draw list.
void BM_GroundPlainPositionPass(benchmark::State& state) {
  const std::vector<xv::GroundPlace> places = GroundBenchPlaces();
  std::vector<std::pair<std::uint16_t, std::uint16_t>> points;
  for (const xv::GroundPlace& p : places) points.emplace_back(p.x, p.y);
  for (int i = 0; i < xv::Tqe_BodyManager::kSlots; ++i)
    points.emplace_back(static_cast<std::uint16_t>(i % 50 * 40), static_cast<std::uint16_t>(i / 50 * 35));
  for (auto _ : state) {
    int inside = 0;
    for (const auto& [x, y] : points) inside += x >= 600 - 14 && x < 600 + 814 && y >= 700 - 14 && y < 700 + 554;
    benchmark::DoNotOptimize(inside);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_GroundPlainPositionPass)->Unit(benchmark::kMicrosecond);

}  // namespace
