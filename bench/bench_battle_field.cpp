// The battle field's geometry and set-up: the cell under every pixel of a field by the rounded
// inverse beside a search through all cells, and the grid built from a scene's 251-cell grid.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/world/picture_scene_builder.h"
#include "world/scenemap/lf_scene_handle.h"

namespace {

constexpr std::int32_t kFieldW = 1200, kFieldH = 640;  // extent 40

void BM_ScreenToCellEveryPixel(benchmark::State& state) {
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::int32_t py = 0; py < 600; py += 2)
      for (std::int32_t px = 0; px < 800; ++px) {
        const xv::Cell c = xv::TGU::ScreenToCell(px, py, -100, 200, kFieldW, kFieldH);
        sum += c.col + c.row;
      }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ScreenToCellEveryPixel)->Unit(benchmark::kMillisecond);

// The same answers by testing every cell of the grid.
void BM_CellSearchEveryPixel(benchmark::State& state) {
  const std::int32_t extent = xv::TGU::GridExtent(kFieldW, kFieldH);
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::int32_t py = 0; py < 600; py += 2)
      for (std::int32_t px = 0; px < 800; ++px)
        for (std::int32_t y = 0; y <= extent; ++y)
          for (std::int32_t x = 0; x <= extent; ++x)
            if (xv::TGU::PointInCell(y, x, px, py, -100, 200, kFieldW, kFieldH)) sum += x + y;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_CellSearchEveryPixel)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BuildBattleGrid251(benchmark::State& state) {
  xv::TLF_SceneHandle& scene = xv::CreateSceneMap();
  xv::test::PictureSceneGrid grid{0, 0, 3900, 3900, 251, {}};
  scene.LoadRecord(xv::test::PictureSceneBuilder("15", 800, 600, 2, 2).Grid(grid).Record(), "0015");
  xv::TGU gu;
  for (auto _ : state) {
    auto f = std::make_unique<xv::TGU_Fight>();
    f->BattleKind = 1;
    f->BattleArg = 1500;
    xv::SetBattleState(std::move(f));
    gu.BuildBattleGrid(1500);
    benchmark::DoNotOptimize(xv::BattleState()->GridMax);
  }
  xv::TakeBattleState().reset();
  xv::DestroySceneMap();
}
BENCHMARK(BM_BuildBattleGrid251)->Unit(benchmark::kMillisecond);

}  // namespace
