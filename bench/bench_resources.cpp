// Speed of the resource layer: every pixel routine (the vectorised build in use and the plain
// reference) in megapixels per second at three picture sizes with about 30% key pixels, beside
// SDL2's software blitter; glyph text drawn with warm and cold caches; archive look-ups.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "resources/glyph_tables.h"
#include "resources/pixel_kernels.h"
#include "resources/qe_chinese.h"
#include "resources/qe_mrg_file.h"
#include "resources/resource_root.h"
#include "support/resources/glyph_file_writer.h"
#include "support/resources/mrg_writer.h"

namespace xv {
namespace {

// Times the pixel kernels, SDL's blitter, text drawing and archive name look-ups, each on data it
// generates itself. PixelScene supplies the pictures for both the kernels and SDL, so their
// megapixel rates can be compared. The text and archive benchmarks write their input files under
// ScratchRoot, whose first call also sets the resource root, so it has to run before anything is
// opened by a relative name. Random data comes from fixed seeds and is the same in every run.
constexpr std::uint16_t kKey = 0;

// A source picture with about 30% key pixels and a destination of the same size.
struct PixelScene {
  int width, height;
  // src must stay declared before dst and light: members are initialised in this order, and the
  // other two take their size from src.
  std::vector<std::uint16_t> src, dst, light;
  PixelScene(int w, int h)
      : width(w), height(h), src(static_cast<std::size_t>(w) * h), dst(src.size()), light(src.size()) {
    std::mt19937 rng(5);
    // Setting the lowest bit keeps the other pixels from being 0 by chance, so only the chosen
    // three in ten equal the key.
    for (auto& p : src) p = rng() % 10 < 3 ? kKey : static_cast<std::uint16_t>(rng() | 1);
    for (auto& p : dst) p = static_cast<std::uint16_t>(rng());
    for (auto& m : light) m = static_cast<std::uint16_t>(32 + rng() % 64);
  }
  PixelRect Rect() const { return {0, 0, width, height}; }
  // In bytes, at two bytes a pixel: 1600 for a width of 800.
  int Pitch() const { return 2 * width; }
};

// The routines that work on rows of 800 words must stay together at the end, because BM_Pixel
// recognises them by comparing with kFillRows800.
enum Routine {
  kCopyKeyed, kCopyKeyed555, kCopyTintedKeyed, kBlendAddKeyed, kBlendKeyedAlpha, kCopyScaledKeyed,
  kCopyCheckerKeyed, kCopyCheckerTintedKeyed, kBlendMax, kBlendMaxDoubled, kFillRows800,
  kFillRowsDither800, kPresentLit, kPresentLit555, kPresentLevel
};

// Runs one routine once over the whole scene. The destination is not restored between calls, so
// the blending routines work on the result of the call before.
void RunRoutine(const PixelKernels& k, Routine routine, PixelScene& s) {
  const std::uint16_t* src = s.src.data();
  std::uint16_t* dst = s.dst.data();
  const int p = s.Pitch();
  const PixelRect r = s.Rect();
  switch (routine) {
    case kCopyKeyed: k.copyKeyed(src, p, dst, p, r, 0, 0, kKey); break;
    case kCopyKeyed555: k.copyKeyed555(src, p, dst, p, r, 0, 0, kKey); break;
    case kCopyTintedKeyed: k.copyTintedKeyed(src, p, dst, p, r, 0, 0, 0x0821, kKey); break;
    case kBlendAddKeyed: k.blendAddKeyed(src, p, dst, p, r, 0, 0, kKey); break;
    case kBlendKeyedAlpha: k.blendKeyedAlpha(src, p, dst, p, r, 0, 0, kKey, 128); break;
    case kCopyScaledKeyed: k.copyScaledKeyed(src, p, dst, p, r, 0, 0, kKey, 96); break;
    case kCopyCheckerKeyed: k.copyCheckerKeyed(src, p, dst, p, r, 0, 0, kKey, 0); break;
    case kCopyCheckerTintedKeyed: k.copyCheckerTintedKeyed(src, p, dst, p, r, 0, 0, 0x0821, kKey, 0); break;
    case kBlendMax: k.blendMax(src, p, dst, p, r, 0, 0); break;
    case kBlendMaxDoubled: k.blendMaxDoubled(src, p, dst, p, r, 0, 0); break;
    // The row routines always work on rows of 800 words: as many rows as give the same pixels.
    case kFillRows800: k.fillRows800(dst, 0x1234, s.width * s.height / 800); break;
    case kFillRowsDither800: k.fillRowsDither800(dst, 64, s.width * s.height / 800); break;
    case kPresentLit: k.presentLit(src, dst, 1600, s.light.data(), s.width * s.height / 800, 0x0821); break;
    case kPresentLit555:
      k.presentLit555(src, dst, 1600, s.light.data(), s.width * s.height / 800, 0x0821);
      break;
    case kPresentLevel: k.presentLevel(src, dst, 1600, 52, s.width * s.height / 800, 0x0821); break;
  }
}

void BM_Pixel(benchmark::State& state, Routine routine, bool reference) {
  const int side = static_cast<int>(state.range(0));
  // 800 x 600 is the full frame; the smaller sizes are square tiles (the row routines get the
  // same pixel count in rows of 800, rounded up to one row).
  const int w = side == 800 ? 800 : side, h = side == 800 ? 600 : side;
  const bool rows800 = routine >= kFillRows800;
  // For side 64 a row routine gets 4096 / 800 = 5 rows, and for side 36 it gets 1296 / 800 = 1.
  // Without the lower bound, a side under 29 would give no rows at all.
  PixelScene scene(rows800 ? 800 : w, rows800 ? std::max(1, w * h / 800) : h);
  const PixelKernels& k = reference ? ReferencePixelKernels() : ActivePixelKernels();
  for (auto _ : state) {
    RunRoutine(k, routine, scene);
    benchmark::DoNotOptimize(scene.dst.data());
    // Makes the compiler treat the written pixels as read, so the stores cannot be removed.
    benchmark::ClobberMemory();
  }
  // Taken from the scene and not from the argument, because the row routines at side 64 handle 800
  // * 5 = 4000 pixels, not 4096.
  const double pixels = static_cast<double>(scene.width) * scene.height;
  // The value is for one iteration; this flag multiplies it by the iteration count and divides by
  // the time. A full frame counts as 0.48.
  state.counters["MPix/s"] = benchmark::Counter(pixels / 1e6, benchmark::Counter::kIsIterationInvariantRate);
  state.SetLabel(k.name);
}

void PixelArgs(benchmark::internal::Benchmark* b) { b->Arg(800)->Arg(64)->Arg(36); }

// Registers a routine twice, with the active kernels and with the reference ones. The argument
// serves as both the benchmark's name and the enum value, and the pasted suffix keeps the two
// names apart.
#define XV_PIXEL_BENCH(routine)                                                        \
  BENCHMARK_CAPTURE(BM_Pixel, routine, routine, false)->Apply(PixelArgs);              \
  BENCHMARK_CAPTURE(BM_Pixel, routine##_reference, routine, true)->Apply(PixelArgs)

XV_PIXEL_BENCH(kCopyKeyed);
XV_PIXEL_BENCH(kCopyKeyed555);
XV_PIXEL_BENCH(kCopyTintedKeyed);
XV_PIXEL_BENCH(kBlendAddKeyed);
XV_PIXEL_BENCH(kBlendKeyedAlpha);
XV_PIXEL_BENCH(kCopyScaledKeyed);
XV_PIXEL_BENCH(kCopyCheckerKeyed);
XV_PIXEL_BENCH(kCopyCheckerTintedKeyed);
XV_PIXEL_BENCH(kBlendMax);
XV_PIXEL_BENCH(kBlendMaxDoubled);
XV_PIXEL_BENCH(kFillRows800);
XV_PIXEL_BENCH(kFillRowsDither800);
XV_PIXEL_BENCH(kPresentLit);
XV_PIXEL_BENCH(kPresentLit555);
XV_PIXEL_BENCH(kPresentLevel);

// SDL2's software blit of the same pictures: colour-keyed (with and without RLE acceleration)
// and additive.
enum class SdlMode { Keyed, KeyedRle, Additive };

void BM_SdlBlit(benchmark::State& state, SdlMode mode) {
  const int side = static_cast<int>(state.range(0));
  const int w = side == 800 ? 800 : side, h = side == 800 ? 600 : side;
  PixelScene scene(w, h);
  // The surface uses the scene's pixels in place, without a copy, so the scene must outlive it.
  // Both surfaces share one format, which spares the blit a conversion.
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(scene.src.data(), w, h, 16, scene.Pitch(),
                                                        SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(scene.dst.data(), w, h, 16, scene.Pitch(),
                                                        SDL_PIXELFORMAT_RGB565);
  if (src == nullptr || dst == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  if (mode == SdlMode::Additive) {
    // No colour key is needed here: key pixels are 0, and adding 0 leaves the destination as it
    // was.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_ADD);
  } else {
    SDL_SetColorKey(src, SDL_TRUE, kKey);
    SDL_SetSurfaceRLE(src, mode == SdlMode::KeyedRle ? 1 : 0);
  }
  for (auto _ : state) {
    SDL_BlitSurface(src, nullptr, dst, nullptr);
    benchmark::ClobberMemory();
  }
  state.counters["MPix/s"] = benchmark::Counter(static_cast<double>(w) * h / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

BENCHMARK_CAPTURE(BM_SdlBlit, keyed, SdlMode::Keyed)->Apply(PixelArgs);
BENCHMARK_CAPTURE(BM_SdlBlit, keyed_rle, SdlMode::KeyedRle)->Apply(PixelArgs);
BENCHMARK_CAPTURE(BM_SdlBlit, additive, SdlMode::Additive)->Apply(PixelArgs);

// A scratch folder made the resource root for the benchmarks that read files.
const std::filesystem::path& ScratchRoot() {
  static const std::filesystem::path root = [] {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
    // afterwards it holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "xv_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchRoot(), ec);
    });
    ResolveResourceRoot(pattern);
    return std::filesystem::path(pattern);
  }();
  return root;
}

// Text of ASCII letters and GB characters; every glyph planted so that cells have pixels.
void LoadBenchGlyphs() {
  // The static initialiser runs once per process, so later text benchmarks reuse the same glyph
  // files.
  static const bool loaded = [] {
    test::GlyphFileWriter writer;
    const std::vector<std::string> block(15, "################");
    for (int c = 0x20; c < 0x7F; ++c) writer.PlantSmallHalf(static_cast<std::uint8_t>(c), block);
    for (std::uint16_t i = 0; i < 4000; ++i) writer.PlantSmallFull(i, block);
    writer.WriteTo(ScratchRoot());
    SetScriptMode(0);
    return true;
  }();
  (void)loaded;
}

const std::string& BenchText() {
  // The space after the last escape is needed: without it, the letters abc would be read as
  // further hex digits. The text has 18 single bytes and 9 pairs, which makes 27 glyphs.
  static const std::string text =
      "Xiaverse 0123 \xB0\xA1\xB0\xA2\xB0\xA3\xB0\xA4\xB0\xA5\xC4\xE3\xBA\xC3\xCA\xC0\xBD\xE7 abc";
  return text;
}

void BM_TextGlyphs(benchmark::State& state, bool cold) {
  LoadBenchGlyphs();
  Tqe_Chinese chinese(GlyphCacheConfigFor(2));
  Tqe_PlainPic target;
  target.SetSize(800, 600);
  const std::string& text = BenchText();
  std::int32_t colour = 0x1000;
  std::int64_t glyphs = 0;
  std::int64_t perDraw = 0;  // single bytes plus GB pairs
  // A byte of 0x80 or more starts a two-byte character, so the step is 2 there and 1 elsewhere.
  for (std::size_t i = 0; i < text.size(); i += static_cast<unsigned char>(text[i]) >= 0x80 ? 2 : 1) ++perDraw;
  for (auto _ : state) {
    // A new font colour each time misses every glyph: each cell is rendered from its bits.
    if (cold) colour = (colour + 1) & 0x7FFF;
    chinese.DrawString(10, 10, kStyleOutline, colour, 0, 780, 20, text, ViewOf(target), 1);
    glyphs += perDraw;
  }
  state.counters["glyphs/s"] = benchmark::Counter(static_cast<double>(glyphs), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_TextGlyphs, cache_hits, false);
BENCHMARK_CAPTURE(BM_TextGlyphs, cache_misses, true);

void BM_ArchiveLookup(benchmark::State& state) {
  std::vector<test::MrgEntrySpec> entries;
  std::vector<std::string> queries;
  std::mt19937 rng(3);
  for (int i = 0; i < 10000; ++i) {
    // The running number at the end keeps names distinct even when the random part repeats.
    const std::string name = "role\\Man" + std::to_string(rng() % 100000) + "_" + std::to_string(i) + ".bmp";
    entries.push_back({name, ""});
    std::string query = name;
    // Each lower-case letter is raised with even odds, so a query usually differs from the stored
    // name in case and the look-up has to ignore case to find it.
    for (char& c : query)
      if (rng() % 2 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    queries.push_back(query);
  }
  {
    // The enclosing block closes the stream, which flushes the file before the archive is opened.
    std::ofstream out(ScratchRoot() / "names.mrg", std::ios::binary | std::ios::trunc);
    const Bytes bytes = test::BuildMrgArchive(entries);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  Tqe_MrgFile archive("names.mrg");
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(archive.MrgIndexOf(queries[i]));
    // 7919 shares no factor with 10,000, so every query is used once before any repeats. The order
    // 0, 7919, 5838 also avoids walking the names in sequence.
    i = (i + 7919) % queries.size();
  }
  state.counters["lookups/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ArchiveLookup);

}  // namespace
}  // namespace xv
