// A picture-scene frame of the map view with all four element layers full (4 x 200 elements
// over a JPEG background) beside a plain copy of the frame, and the renderer's part of a scene
// change: a tile map and a picture scene loaded from their archives.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/support/frame_copy.h"
#include "resources/qe_plain_pic.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace {

constexpr int kSceneSide = 2000;
constexpr int kPictures = 8;

xv::Bytes BlockPicture(int side, std::uint16_t colour) {
  xv::test::PalettePicture p;
  p.width = side;
  p.height = side;
  p.palette = {0, colour};
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(side * side), 1);
  for (int i = 0; i < side; ++i) indices[static_cast<std::size_t>(i * side + i)] = 0;  // a transparent diagonal
  p.packedRows = xv::test::PackPaletteRows(indices, side, side);
  return xv::test::PalettePictureEntry(p);
}

// Scene 1: four layers of 200 elements scattered over 2000 x 2000 pixels, a third of them
// animated; its background and element pictures.
void WriteFullScene(xv::test::ResourceScope& scope) {
  std::mt19937 rng(5);
  xv::test::PictureSceneBuilder scene("full", kSceneSide, kSceneSide, kSceneSide / 20, kSceneSide / 20);
  for (int layer = 2; layer <= 5; ++layer)
    for (int i = 0; i < xv::TLF_SceneHandle::kLayerSlots; ++i) {
      xv::test::PictureSceneElement e;
      e.name = "e" + std::to_string(rng() % kPictures);
      e.x = static_cast<std::uint16_t>(rng() % (kSceneSide - 64));
      e.y = static_cast<std::uint16_t>(rng() % (kSceneSide - 64));
      e.frameWidth = 48;
      e.frameHeight = 48;
      e.depthRow = static_cast<std::int16_t>(e.y / 20 + 2);
      if (i % 3 == 0) {
        e.kind = 1;
        e.frameCount = 1;
        e.interval = 100;
      }
      scene.Element(layer, e);
    }
  std::vector<xv::test::MrgEntrySpec> pictures;
  for (int i = 0; i < kPictures; ++i)
    pictures.push_back({"e" + std::to_string(i), BlockPicture(48, static_cast<std::uint16_t>(0x1111 * (i + 1)))});
  scope.dir().Write("pic/ScenePic.mrg", xv::test::BuildMrgArchive(pictures));
  scope.dir().Write("Pic/SceneBG.mrg", xv::test::BuildMrgArchive({{"full", xv::test::SceneBackgroundJpeg(kSceneSide, kSceneSide)}}));
  scope.dir().Write("dat/WSG.dat", xv::test::BuildMrgArchive({{"0001", scene.Record()}}));
}

void BM_PictureSceneFrame(benchmark::State& state) {
  xv::test::ResourceScope scope;
  WriteFullScene(scope);
  xv::Tqe_PlainPic screen;
  screen.SetSize(800, 600);
  xv::SceneMapHookSet().screen = [&] { return &screen; };
  xv::CreateSceneMap().LoadScene("1");
  xv::MapViewLinkSet().sceneKind = [] { return std::uint8_t{1}; };
  auto view = std::make_unique<xv::Tqe_MapCtrl>();
  view->SetMapSize(kSceneSide, kSceneSide);
  int step = 0;
  for (auto _ : state) {
    // The camera pans across the scene, so the background tiles keep coming into view.
    view->CenterOn(400 + (step * 16) % (kSceneSide - 800), 300 + (step * 8) % (kSceneSide - 600));
    ++step;
    view->Draw();
    benchmark::DoNotOptimize(screen.Pixel(400, 300));
  }
  state.counters["listed"] = view->DrawCount;
  xv::DestroySceneMap();
  xv::ResetMapViewLinks();
  xv::SceneMapHookSet() = xv::SceneMapHooks{};
}

void BM_PlainFrameCopy(benchmark::State& state) { xv::bench::CopyOfTheFrame(state); }

// The renderers' loads of a scene change: 0 a 270 x 200 tile map, 1 the full picture scene.
void BM_SceneChangeLoad(benchmark::State& state) {
  xv::test::ResourceScope scope;
  WriteFullScene(scope);
  std::mt19937 rng(6);
  xv::test::TileMapBuilder map(270, 200);
  for (int i = 0; i < 1500; ++i) {
    map.LayerEntry(1, static_cast<std::int32_t>(rng() % 900), static_cast<std::int32_t>(rng() % 270),
                   static_cast<std::int32_t>(rng() % 200));
    map.Block(static_cast<int>(rng() % 810), static_cast<int>(rng() % 600));
  }
  scope.dir().Write("pic/MapMrg5.mrg", xv::test::BuildMrgArchive({{"1000", map.Packed()}}));
  xv::TVex_Draw tiles;
  xv::TLF_SceneHandle scene;
  const bool picture = state.range(0) == 1;
  for (auto _ : state) {
    if (picture) {
      scene.LoadScene("1");
      if (!scene.Loaded()) state.SkipWithError("the picture scene did not load");
    } else {
      tiles.LoadTileMap("1000");
      if (tiles.MapWidth != 270) state.SkipWithError("the tile map did not load");
    }
  }
}

BENCHMARK(BM_PictureSceneFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneChangeLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
