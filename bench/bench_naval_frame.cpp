// The sea frame with its effect slots full (1000 cannon shots in flight, 1000 blasts, 28 deck
// fires, 1000 facilities with their battery shots and damage numbers) beside the same frame with
// the effect slots empty: stepped and drawn.
#include <benchmark/benchmark.h>

#include <memory>

#include "features/sea/ods_ammu_manager.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_fort.h"

namespace {

// A frame here advances a fake clock, tops up the effects if they are wanted, steps the boat
// manager and then runs its draw calls. The sea links are replaced by small lambdas that supply
// the time, view and own ship, and merely count the items handed over for drawing. Both cases have
// the same 200 ships; only the full one gets deck fires, facilities and shots.
constexpr std::int32_t kNavalOwnId = 777;

// Shared by the nowMs link and the frame loop. It is a static that isn't reset between runs, so
// each new manager starts at a later time than the one before.
std::uint32_t& NavalBenchClock() {
  static std::uint32_t now = 1;
  return now;
}

std::unique_ptr<xv::TOds_BoatManager> NavalBenchManager(bool effects) {
  auto m = std::make_unique<xv::TOds_BoatManager>(std::vector<xv::ShipItemRecord>{}, std::vector<xv::SerShipRecord>{});
  m->OwnShipId = kNavalOwnId;
  // Rows of 20 ships, 100 apart: ship 45 stands at (3500, 2700). Ship 0 carries the own id.
  for (int i = 0; i < 200; ++i) m->AddShip(i == 0 ? kNavalOwnId : 1000 + i, 3, 1000, 200, 3000 + (i % 20) * 100, 2500 + (i / 20) * 100, "ship");
  if (!effects) return m;
  m->Burning = 1;
  m->PlaceDeckFires();
  for (int i = 0; i < xv::kFacilitySlots; ++i) {
    auto f = std::make_unique<xv::Tmir_SeaZoneEqu>();
    f->X = static_cast<std::uint16_t>(3000 + (i % 40) * 40);
    f->Y = static_cast<std::uint16_t>(2500 + (i / 40) * 40);
    f->SetKind(i % 10 == 0 ? xv::kKindBattery : xv::kKindBlockhouse);
    // Only every tenth facility, the batteries, gets a shot manager; RefillEffects relies on this
    // when it steps by 10 and uses Shots unchecked.
    f->Shots = i % 10 == 0 ? std::make_unique<xv::TOds_AmmuManager>(xv::ThrowRangeTable{}) : nullptr;
    m->AddFacility(std::move(f));
  }
  return m;
}

// Runs every frame because effects end as the clock moves: the first call fills the slots, later
// ones replace what has finished. This work is inside the timed loop and counts towards the full
// case.
void RefillEffects(xv::TOds_BoatManager& m) {
  for (int i = 0; i < xv::kShotSlots && m.FreeShotSlot() >= 0; ++i)
    m.AddShot(i, 1 + i % 6, 30, 3000 + i, 2500, 3600 + i, 2900, 0, 0, 4);
  for (int i = 0; i < xv::kBlastSlots && m.FreeBlastSlot() >= 0; ++i) m.AddBlast(i, 1 + i % 4, 3000 + i, 2600, 0);
  for (int i = 0; i < m.FacilityCount; i += 10) {
    if (m.FacilityAt(i)->Shots->FreeShotSlot() >= 0) m.FortBatteryShot(i, 3400, 2700);
    m.FacilityAt(i + 1)->Number->Start(1234, 3000, 2500);
  }
}

void NavalFrame(benchmark::State& state, bool effects) {
  xv::ResetSeaLinks();
  xv::BuildArcTable();
  xv::SeaLinks& links = xv::TheSeaLinks();
  links.nowMs = [] { return NavalBenchClock(); };
  links.viewOrigin = [] { return std::pair<std::int32_t, std::int32_t>{3000, 2500}; };
  links.ownId = [] { return kNavalOwnId; };
  std::int32_t drawn = 0;
  links.addDrawItem = [&drawn](const void*, bool, std::int32_t, std::int32_t) { ++drawn; };
  links.addFacilityDrawItem = [&drawn](const void*, std::int32_t, std::int32_t) { ++drawn; };
  std::unique_ptr<xv::TOds_BoatManager> m = NavalBenchManager(effects);
  for (auto _ : state) {
    NavalBenchClock() += 20;
    if (effects) RefillEffects(*m);
    drawn = 0;
    m->Tick();
    m->AddToDrawList(3000, 2500);
    m->DrawFacilities(3000, 2500);
    m->DrawEffects(3000, 2500);
    m->DrawShots(3000, 2500);
    m->DrawDeckFires(3000, 2500);
    benchmark::DoNotOptimize(drawn);
  }
  // The draw links hold a reference to the local drawn, so they must not outlive this function.
  xv::ResetSeaLinks();
}

void BM_NavalFrameEmptyEffects(benchmark::State& state) { NavalFrame(state, false); }
BENCHMARK(BM_NavalFrameEmptyEffects)->Unit(benchmark::kMillisecond);

void BM_NavalFrameFullEffects(benchmark::State& state) { NavalFrame(state, true); }
BENCHMARK(BM_NavalFrameFullEffects)->Unit(benchmark::kMillisecond);

}  // namespace
