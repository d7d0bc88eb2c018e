// A full sea frame: 2400 player ships moving, 1000 shots and 1000 blasts, the frame's motion
// updates found by id, the tick, the depth list and the effects; and the boat manager's linear id
// scan beside an id -> slot index that keeps its first-match answers.
#include <benchmark/benchmark.h>

#include <memory>
#include <unordered_map>

#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_links.h"

namespace {

constexpr int kSeaBenchUpdates = 100;

std::unique_ptr<xv::TOds_BoatManager> SeaBenchManager() {
  auto manager = std::make_unique<xv::TOds_BoatManager>(std::vector<xv::ShipItemRecord>{}, std::vector<xv::SerShipRecord>{});
  for (int i = 0; i < xv::kPlayerShipSlots; ++i)
    manager->AddShip(1000 + i, 1 + i % 6, 1000, 900, 100 + (i % 60) * 200, 100 + (i / 60) * 200, "ship");
  return manager;
}

std::uint32_t& SeaBenchClock() {
  static std::uint32_t now = 0;
  return now;
}

void BM_SeaFrame(benchmark::State& state) {
  xv::ResetSeaLinks();
  xv::SeaLinks& links = xv::TheSeaLinks();
  links.nowMs = [] { return SeaBenchClock(); };
  links.viewOrigin = [] { return std::pair<std::int32_t, std::int32_t>{4000, 3000}; };
  std::int32_t listed = 0;
  links.addDrawItem = [&listed](const void*, bool, std::int32_t, std::int32_t) { ++listed; };
  std::unique_ptr<xv::TOds_BoatManager> m = SeaBenchManager();
  for (auto _ : state) {
    SeaBenchClock() += 20;
    for (int i = 0; i < xv::kShotSlots; ++i) m->AddShot(i, 1, 45, 4000, 3000, 4100 + i, 3100, 0, 0, 0);
    for (int i = 0; i < xv::kBlastSlots; ++i) m->AddBlast(i, 2, 4000 + i, 3000, 0);
    for (int i = 0; i < kSeaBenchUpdates; ++i) {
      const std::int32_t id = 1000 + (i * 37) % xv::kPlayerShipSlots;
      m->UpdateMotion({id, 50, -20, 500, 500, 900, 300, 7});
    }
    listed = 0;
    m->Tick();
    m->AddToDrawList(4000, 3000);
    m->DrawEffects(4000, 3000);
    m->DrawShots(4000, 3000);
    benchmark::DoNotOptimize(listed);
  }
  xv::ResetSeaLinks();
}
BENCHMARK(BM_SeaFrame)->Unit(benchmark::kMillisecond);

void BM_SeaIndexOfBoatLinear(benchmark::State& state) {
  std::unique_ptr<xv::TOds_BoatManager> m = SeaBenchManager();
  for (auto _ : state) {
    int found = 0;
    for (int i = 0; i < kSeaBenchUpdates; ++i) found += m->IndexOfBoat(1000 + (i * 37) % xv::kPlayerShipSlots);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SeaIndexOfBoatLinear);

// The same answers from an index built once: the lowest slot of an id wins, as the scan's.
void BM_SeaIndexOfBoatById(benchmark::State& state) {
  std::unique_ptr<xv::TOds_BoatManager> m = SeaBenchManager();
  std::unordered_map<std::int32_t, int> index;
  for (int slot = 0; slot < xv::kPlayerShipSlots; ++slot)
    if (const xv::TOds_Boat* ship = m->BoatAt(slot)) index.try_emplace(ship->Id, slot);
  for (auto _ : state) {
    int found = 0;
    for (int i = 0; i < kSeaBenchUpdates; ++i) {
      const auto at = index.find(1000 + (i * 37) % xv::kPlayerShipSlots);
      found += at == index.end() ? -1 : at->second;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_SeaIndexOfBoatById);

}  // namespace
