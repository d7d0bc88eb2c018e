// What the battle frame draws over its field, beside the plain clear of the 800 x 600 frame picture
// it draws into: one frame of a 350-pixel additive skill effect, and the cell layer over a full
// 251 x 251 field (every cell's screen point refreshed, the visible ones marked).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/battle_pictures.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "fixture_writers/effect_definitions.h"
#include "resources/qe_plain_pic.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "world/martial/cache_pictures.h"
#include "world/martial/effect_player.h"
#include "world/martial/lf_kf_manager.h"

namespace {

xv::Bytes BenchPanelsPicture(std::int32_t w, std::int32_t h) {
  xv::test::PalettePicture p;
  p.width = w;
  p.height = h;
  p.palette.assign(256, 0);
  // Multiplying by 257 repeats the index in both bytes: 1 gives 0x0101 and 255 gives 0xFFFF, the
  // largest value that still fits 16 bits. Entry 0 stays zero.
  for (int i = 1; i < 256; ++i) p.palette[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i * 257);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h));
  // Only indices 0 to 6 occur, and index 0 falls on one pixel in seven.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i % 7);  // some keyed
  p.packedRows = xv::test::PackPaletteRows(pixels, w, h);
  return xv::test::PalettePictureEntry(p);
}

void BM_ClearFrame800x600(benchmark::State& state) {
  xv::Tqe_PlainPic frame;
  frame.SetSize(800, 600);
  for (auto _ : state) {
    std::fill_n(frame.Pixels(), 800 * 600, std::uint16_t{0});
    benchmark::DoNotOptimize(frame.Pixels());
  }
}
BENCHMARK(BM_ClearFrame800x600)->Unit(benchmark::kMicrosecond);

constexpr std::int32_t kBenchFrame = 350;
constexpr int kBenchPages = 4;

// A strip of four 350-pixel frames, a radial pattern over most of each.
xv::Bytes BenchStrip() {
  // The frames are stacked downwards, so the strip is 350 wide and 4 x 350 = 1400 high.
  const std::int32_t h = kBenchFrame * kBenchPages;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(kBenchFrame * h));
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < kBenchFrame; ++x)
      indices[static_cast<std::size_t>(y * kBenchFrame + x)] = static_cast<std::uint8_t>((x / 7 + y / 5) % 4);
  return xv::test::PalettePictureEntry(
      {kBenchFrame, h, 0, 0, {0x0000, 0x8010, 0x0410, 0x4208}, xv::test::PackPaletteRows(indices, kBenchFrame, h)});
}

// Sets up the archives, the global links and one running effect. Members are destroyed in reverse
// order, so the manager goes before the frame and the resource scope it was set up with.
struct BenchEffectWorld {
  BenchEffectWorld() {
    const auto strip = xv::fixture::EffectDefinitionWriter::Strip(0, 0, kBenchPages, "700", kBenchFrame);
    // Both archives must be on disk before OpenEffectArchives below. The names tie them together:
    // entry 300001 is the effect started later, and its strip names picture 700 in the second
    // archive.
    scope.dir().Write("dat/KKF.dat", xv::test::BuildMrgArchive({{"300001", xv::fixture::EffectDefinitionWriter::Entry(strip)}}));
    scope.dir().Write("pic/KongFu.mrg", xv::test::BuildMrgArchive({{"700", BenchStrip()}}));
    frame.SetSize(800, 600);
    // The link holds this object's address, so the world must not be copied or moved while the
    // link is set.
    xv::EffectPlayerLinkSet().target = [this] { return &frame; };
    xv::EffectPlayerLinkSet().playSound = [](std::string_view) {};
    xv::CreateCachePictures().SetBudget(31457280);
    kf = std::make_unique<xv::TLF_KFManager>(std::vector<xv::KFNameRecord>{}, std::vector<xv::KFLearnRecord>{},
                                             std::vector<xv::KFAttrRecord>{});
    kf->OpenEffectArchives();
    int kind = 0;
    effect = kf->StartEffect(300001, kind, 0, 0);
    // Every draw moves on a page, so the frames take turns.
    kf->EffectSpeed = 0;
  }
  ~BenchEffectWorld() {
    // The destructor body runs before the members are destroyed, so the link to the frame is cut
    // while the frame still exists.
    xv::EffectPlayerLinkSet() = {};
    xv::DestroyCachePictures();
  }
  xv::test::ResourceScope scope;
  xv::Tqe_PlainPic frame;
  std::unique_ptr<xv::TLF_KFManager> kf;
  int effect = 0;
};

void BM_DrawEffect350Additive(benchmark::State& state) {
  BenchEffectWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.kf->DrawEffect(400, 300, 600, 300, world.effect));
}
BENCHMARK(BM_DrawEffect350Additive)->Unit(benchmark::kMicrosecond);

void BM_DrawCellMarksGridMax250(benchmark::State& state) {
  xv::test::ResourceScope res;
  // The pictures are written before LoadBattlePictures is called, which needs to find them.
  res.dir().Write("FightPic/FightPic.mrg",
                  xv::test::BuildMrgArchive({{"Chip2", BenchPanelsPicture(960, 83)}, {"Chip2g", BenchPanelsPicture(96, 33)}}));
  xv::ResetBattleCtrl();
  xv::TGU& gu = xv::BattleCtrl();
  gu.LoadBattlePictures();
  auto f = std::make_unique<xv::TGU_Fight>();
  f->GridMax = 250;
  for (int y = 0; y <= 250; ++y)
    for (int x = 0; x <= 250; ++x) {
      f->Ground(y, x).OnField = 1;
      xv::FightCell& c = f->Cell(y, x);
      // Every third diagonal gets a walk mark. Since 11 is prime, a target mark falls where x or y
      // is a multiple of 11, 0 included: 11,017 of the 63,001 cells. Some cells carry both marks.
      c.WalkMark = (x + y) % 3 == 0;
      c.TargetMark = (x * y) % 11 == 0;
    }
  // The size is 251 x 96 by 251 x 32, that is 96 x 32 pixels for each cell.
  xv::test::LayOutTestCells(*f, 24096, 8032);
  // The view on the middle of the field: a screenful of cells visible.
  f->ViewX = -12000 + 400;
  f->ViewY = 300;
  // The state is handed over here, so f is empty afterwards and every setting has to be made
  // above.
  xv::SetBattleState(std::move(f));
  xv::Tqe_PlainPic frame;
  frame.SetSize(800, 600);
  xv::TMyImage::SetTarget(&frame);
  for (auto _ : state) {
    gu.ChipPicture->DrawCellMarks();
    benchmark::DoNotOptimize(frame.Pixels());
  }
  // The target is a global pointer to the local frame and must be cleared before the frame goes
  // out of scope.
  xv::TMyImage::SetTarget(nullptr);
  xv::ResetBattleCtrl();
  xv::TakeBattleState().reset();
}
BENCHMARK(BM_DrawCellMarksGridMax250)->Unit(benchmark::kMicrosecond);

}  // namespace
