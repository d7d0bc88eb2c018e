// Figures drawn per second through the paletted buffer (palette and effect expansion, keyed
// copy), from the cache and at the first sight of a direction, beside SDL's blit of the same
// 8-bit colour-keyed frame into 5-6-5; and one 64 x 64 ground tile decoded as a region beside a
// full decode of a 1000 x 700 scene background.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/figure_files.h"
#include "core/item_table.h"
#include "resources/ijl_jpg_to_bmp.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"
#include "resources/resource_root.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"

namespace xv {
namespace {

using bench::FigureIndices;
using bench::FigurePalette;
using bench::kFigureCode;
using bench::kFrameHeight;
using bench::kFrameWidth;
using bench::WriteFile;

// A resource root with the figure owner's files and one figure set of 8 frames a direction.
Tmainrole& BenchRole() {
  static Tmainrole* role = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "xv_bench_fig_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    static const std::filesystem::path root(pattern);
    std::atexit([] {
      DestroyMainRole();
      std::error_code ec;
      std::filesystem::remove_all(root, ec);
    });
    ResolveResourceRoot(pattern);
    bench::WriteFigureFiles(root);
    Tmainrole& made = CreateMainRole();
    made.SetBudgets({1u << 30, 1u << 30, 1u << 30});
    return &made;
  }();
  return *role;
}

void BM_FigureFromCache(benchmark::State& state, std::int32_t effect) {
  Tmainrole& role = BenchRole();
  Tqe_PlainPic target;
  target.SetSize(800, 600);
  std::int32_t counter = 0;
  for (auto _ : state) {
    role.DrawNpcFrame({400, 300, nullptr, kFigureCode, 1, 2, counter++, effect, 0}, target);
    benchmark::ClobberMemory();
  }
  state.counters["figures/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_FigureFromCache, palette_only, 0);
BENCHMARK_CAPTURE(BM_FigureFromCache, effect_table, 3);
BENCHMARK_CAPTURE(BM_FigureFromCache, checker_dither, 10);

void BM_FigureFirstSight(benchmark::State& state) {
  Tmainrole& role = BenchRole();
  Tqe_PlainPic target;
  target.SetSize(800, 600);
  for (auto _ : state) {
    // An emptied cache: the archive read and the unpacking of the direction come back each time.
    role.SpriteCache().Clear();
    role.DrawNpcFrame({400, 300, nullptr, kFigureCode, 1, 2, 0, 0, 0}, target);
    benchmark::ClobberMemory();
  }
  state.counters["figures/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FigureFirstSight);

// The same frame as an 8-bit paletted SDL surface, colour key 0, blitted into 5-6-5.
void BM_SdlBlitFigure(benchmark::State& state) {
  std::string indices = FigureIndices();
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(indices.data(), kFrameWidth, kFrameHeight, 8, kFrameWidth,
                                                        SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  if (src == nullptr || dst == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  std::vector<SDL_Color> colours(256);
  const test::TestPalette palette = FigurePalette();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    const std::uint16_t p = palette[i];
    colours[i] = {static_cast<Uint8>((p >> 11) << 3), static_cast<Uint8>(((p >> 5) & 63) << 2),
                  static_cast<Uint8>((p & 31) << 3), 255};
  }
  SDL_SetPaletteColors(src->format->palette, colours.data(), 0, 256);
  SDL_SetColorKey(src, SDL_TRUE, 0);
  SDL_Rect place{368, 252, kFrameWidth, kFrameHeight};
  for (auto _ : state) {
    SDL_Rect at = place;
    SDL_BlitSurface(src, nullptr, dst, &at);
    benchmark::ClobberMemory();
  }
  state.counters["figures/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}
BENCHMARK(BM_SdlBlitFigure);

// A 1000 x 700 scene background as an archive entry, opened once.
TIJL_JpgToBmp& SceneDecoder() {
  static const std::unique_ptr<Tqe_MrgFile> archive = [] {
    BenchRole();
    WriteFile(std::filesystem::path(ResourceRoot()) / "Pic" / "SceneBG.mrg",
              test::BuildMrgArchive({{"field", test::SceneBackgroundJpeg(1000, 700)}}));
    return std::make_unique<Tqe_MrgFile>("Pic\\SceneBG.mrg");
  }();
  static TIJL_JpgToBmp decoder;
  if (!decoder.Open()) decoder.IjlOpenEntry(archive->MrgIndexOf("field"), *archive);
  return decoder;
}

void BM_GroundTileRegion(benchmark::State& state) {
  TIJL_JpgToBmp& decoder = SceneDecoder();
  std::vector<std::uint8_t> tile(TIJL_JpgToBmp::RowStride(64) * 64);
  std::int32_t k = 0;
  for (auto _ : state) {
    const std::int32_t c = k % 15, r = (k / 15) % 10;
    decoder.IjlDecodeRect(tile, c * 64, r * 64, c * 64 + 64, r * 64 + 64);
    ++k;
    benchmark::ClobberMemory();
  }
  state.counters["tiles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GroundTileRegion);

void BM_GroundFullDecode(benchmark::State& state) {
  TIJL_JpgToBmp& decoder = SceneDecoder();
  std::vector<std::uint8_t> picture(TIJL_JpgToBmp::RowStride(1000) * 700);
  for (auto _ : state) {
    decoder.IjlDecodeRect(picture, 0, 0, 1000, 700);
    benchmark::ClobberMemory();
  }
  state.counters["pictures/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GroundFullDecode);

}  // namespace
}  // namespace xv
