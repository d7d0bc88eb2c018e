// The sea-zone editor's placement with 999 facilities already placed (the footprint test over the
// occupancy grid, the ordered insertion, then the demolition that frees the cells again), beside
// the plain scan of the new rectangle against every placed rectangle.
#include <benchmark/benchmark.h>

#include <vector>

#include "features/sea/naval_links.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_edit.h"
#include "fixture_writers/fort_records.h"

namespace {

std::vector<xv::fixture::fort_body::Facility> SeaZoneBenchMines() {
  std::vector<xv::fixture::fort_body::Facility> mines;
  for (int i = 0; i < 999; ++i)
    mines.push_back({50, static_cast<std::uint16_t>(500 + (i % 37) * 64), static_cast<std::uint16_t>(300 + (i / 37) * 64), 100});
  return mines;
}

void BM_SeaZoneTryPlaceAt(benchmark::State& state) {
  xv::ResetSeaLinks();
  xv::ResetNavalLinks();
  xv::TheSeaLinks().isBlocked16 = [](std::int32_t, std::int32_t) { return false; };
  xv::TPMW_SeaZoneEdit editor;
  editor.LoadElements(xv::fixture::fort_body::Records(SeaZoneBenchMines()));
  for (auto _ : state) {
    editor.Kind = 5;
    editor.Armed = true;
    editor.TryPlaceAt(8000, 5000);
    editor.Picked = static_cast<std::int32_t>(editor.Elements.size()) - 1;
    editor.DemolishPicked();
    benchmark::DoNotOptimize(editor.Elements.size());
  }
  xv::ResetSeaLinks();
}
BENCHMARK(BM_SeaZoneTryPlaceAt);

void BM_SeaZoneRectangleScan(benchmark::State& state) {
  std::vector<xv::SeaZoneRect> placed;
  for (const auto& m : SeaZoneBenchMines()) placed.push_back(xv::TPMW_SeaZoneEdit::FacilityRect(m.x, m.y, 2));
  const xv::SeaZoneRect wanted = xv::TPMW_SeaZoneEdit::FacilityRect(8000, 5000, 5);
  for (auto _ : state) {
    bool overlap = false;
    for (const xv::SeaZoneRect& r : placed)
      overlap |= r.Left < wanted.Right && wanted.Left < r.Right && r.Top < wanted.Bottom && wanted.Top < r.Bottom;
    benchmark::DoNotOptimize(overlap);
  }
}
BENCHMARK(BM_SeaZoneRectangleScan);

}  // namespace
