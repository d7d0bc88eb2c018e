// The home's drawing layers and overlay: a layout of 120 parts (2,500 pieces) rebuilt with the
// ordered insertion beside the exchange sort after every insertion (at a tenth of the pieces, as
// it is cubic), and the blocked-cell overlay's scan of 160,801 cells beside a walk over a list of
// the same marker points made beforehand.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "features/housing/drawing_layers.h"
#include "features/housing/home_grid.h"

namespace {

std::vector<xv::DrawingItem> HomeLayoutPieces(int count) {
  std::mt19937 rng(21);
  std::uniform_int_distribution<int> depth(0, 4800), x(0, 14400);
  std::vector<xv::DrawingItem> items(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) items[static_cast<std::size_t>(i)] = {static_cast<std::uint16_t>(1 + i % 500), 0, 0, x(rng), depth(rng), static_cast<std::int16_t>(i % 120)};
  return items;
}

void BM_HomeLayerOrderedInsertion(benchmark::State& state) {
  const std::vector<xv::DrawingItem> items = HomeLayoutPieces(static_cast<int>(state.range(0)));
  auto layer = std::make_unique<xv::DrawingLayer>();
  for (auto _ : state) {
    layer->Clear();
    for (const xv::DrawingItem& item : items) layer->Insert(item);
    benchmark::DoNotOptimize(layer->Count());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HomeLayerOrderedInsertion)->Arg(250)->Arg(2500);

void BM_HomeLayerExchangeSortEachInsertion(benchmark::State& state) {
  const std::vector<xv::DrawingItem> items = HomeLayoutPieces(static_cast<int>(state.range(0)));
  std::vector<xv::DrawingItem> layer;
  for (auto _ : state) {
    layer.clear();
    for (const xv::DrawingItem& item : items) {
      layer.push_back(item);
      xv::ExchangeSortLayer(layer);
    }
    benchmark::DoNotOptimize(layer.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HomeLayerExchangeSortEachInsertion)->Arg(250);

// Every third cell blocked; no picture cache, so the marker draws themselves cost nothing in
// either program and the scan is what is measured.
void BlockEveryThirdCell(xv::TROV_KDraw& drawer) {
  for (int c = 0; c < xv::TROV_KDraw::kGridCells; ++c)
    for (int r = 0; r < xv::TROV_KDraw::kGridCells; ++r) drawer.SetCellBlocked({c, r}, (c + 2 * r) % 3 == 0);
  drawer.WorldWidth = 28800;
  drawer.WorldHeight = 9600;
}

void BM_HomeBlockedOverlay(benchmark::State& state) {
  auto drawer = std::make_unique<xv::TROV_KDraw>();
  BlockEveryThirdCell(*drawer);
  drawer->OriginCell = {150, 150};
  for (auto _ : state) drawer->DrawBlockedOverlay(0, 0);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 401 * 401);
}
BENCHMARK(BM_HomeBlockedOverlay);

void BM_HomeBlockedMarkersFromList(benchmark::State& state) {
  auto drawer = std::make_unique<xv::TROV_KDraw>();
  BlockEveryThirdCell(*drawer);
  std::vector<xv::MapPoint> points;
  for (int c = -50; c <= 350; ++c)
    for (int r = -50; r <= 350; ++r)
      if (drawer->IsCellBlocked({c, r})) points.push_back(drawer->CellToPoint({c, r}));
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const xv::MapPoint& p : points) sum += p.x - 48 + p.y - 16;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 401 * 401);
}
BENCHMARK(BM_HomeBlockedMarkersFromList);

}  // namespace
