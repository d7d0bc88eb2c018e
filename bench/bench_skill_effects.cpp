// One frame of a 350-pixel additive skill effect onto the 800 x 600 frame picture, beside the
// plain clear of that picture that every frame makes anyway.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "fixture_writers/effect_definitions.h"
#include "resources/qe_plain_pic.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "world/martial/cache_pictures.h"
#include "world/martial/effect_player.h"
#include "world/martial/lf_kf_manager.h"

namespace {

constexpr std::int32_t kBenchFrame = 350;
constexpr int kBenchPages = 4;

// A strip of four 350-pixel frames, a radial pattern over most of each.
xv::Bytes BenchStrip() {
  // Four frames stacked downwards give a height of 350 * 4 = 1400, so the index buffer holds
  // 490,000 bytes.
  const std::int32_t h = kBenchFrame * kBenchPages;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(kBenchFrame * h));
  // Integer division makes cells 7 wide and 5 high whose index grows by one to the right and
  // downwards: x 14, y 5 gives 2 + 1 = 3. A page lower y / 5 has grown by 70, and 70 % 4 = 2, so
  // neighbouring pages differ.
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < kBenchFrame; ++x)
      indices[static_cast<std::size_t>(y * kBenchFrame + x)] = static_cast<std::uint8_t>((x / 7 + y / 5) % 4);
  // The palette has four colours, so the % 4 above must stay in step with its length.
  return xv::test::PalettePictureEntry(
      {kBenchFrame, h, 0, 0, {0x0000, 0x8010, 0x0410, 0x4208}, xv::test::PackPaletteRows(indices, kBenchFrame, h)});
}

// Builds the effect from definition to picture: both archives have to be on disk before they are
// opened, and opened before the effect starts.
struct BenchEffectWorld {
  BenchEffectWorld() {
    const auto strip = xv::fixture::EffectDefinitionWriter::Strip(0, 0, kBenchPages, "700", kBenchFrame);
    // The entry name 300001 is the id given to StartEffect below, and the strip's "700" names the
    // picture entry written to the second archive.
    scope.dir().Write("dat/KKF.dat", xv::test::BuildMrgArchive({{"300001", xv::fixture::EffectDefinitionWriter::Entry(strip)}}));
    scope.dir().Write("pic/KongFu.mrg", xv::test::BuildMrgArchive({{"700", BenchStrip()}}));
    frame.SetSize(800, 600);
    // The link holds this object's address, so a BenchEffectWorld must stay where it was built
    // until its destructor clears the link.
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
    // Runs before the members are destroyed, so the global link is gone while frame still exists.
    xv::EffectPlayerLinkSet() = {};
    xv::DestroyCachePictures();
  }
  // Declared first and so destroyed last: the directory with the archives outlives the manager
  // that opened them.
  xv::test::ResourceScope scope;
  xv::Tqe_PlainPic frame;
  std::unique_ptr<xv::TLF_KFManager> kf;
  int effect = 0;
};

void BM_DrawEffect350Additive(benchmark::State& state) {
  BenchEffectWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.kf->DrawEffect(400, 300, 600, 300, world.effect));
}
BENCHMARK(BM_DrawEffect350Additive);

void BM_SkillEffectsClearFrame800x600(benchmark::State& state) {
  xv::Tqe_PlainPic frame;
  frame.SetSize(800, 600);
  for (auto _ : state) {
    std::memset(frame.Pixels(), 0, 800 * 600 * sizeof(std::uint16_t));
    // Makes the compiler treat the cleared pixels as read, so the memset cannot be dropped as a
    // dead store.
    benchmark::ClobberMemory();
  }
}
// Reports and --benchmark_filter use this name, not the function's.
BENCHMARK(BM_SkillEffectsClearFrame800x600)->Name("BM_ClearFrame800x600");

}  // namespace
