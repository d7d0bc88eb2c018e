#include "make_sample_data/sample_effects.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fixture_writers/effect_definitions.h"
#include "make_sample_data/sample_tables.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

constexpr std::int32_t kSampleEffectFrame = 64;
constexpr int kSampleEffectFrames = 4;

// Frame f is a ring whose radius grows with f, orange on the key colour.
Bytes SampleRingStrip() {
  const std::int32_t w = kSampleEffectFrame;
  const std::int32_t h = w * kSampleEffectFrames;
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h), 0);
  for (int f = 0; f < kSampleEffectFrames; ++f) {
    const int radius = 10 + 6 * f;
    for (std::int32_t y = 0; y < w; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        const int dx = x - w / 2, dy = y - w / 2;
        const int d2 = dx * dx + dy * dy;
        if (d2 <= radius * radius && d2 >= (radius - 5) * (radius - 5))
          indices[static_cast<std::size_t>((f * w + y) * w + x)] = 1;
        else if (d2 < (radius - 5) * (radius - 5))
          indices[static_cast<std::size_t>((f * w + y) * w + x)] = 2;
      }
  }
  return test::PalettePictureEntry({w, h, 0, 0, {0x0000, 0xFC00, 0x4100}, test::PackPaletteRows(indices, w, h)});
}

}  // namespace

void WriteSampleEffects(const std::filesystem::path& root) {
  // Two opening pages at the attacker, then the rings at the target: motion class 11 gives effect
  // kind 10, the attack's shape of an art that reaches all around the fighter.
  fixture::EffectDefinitionSpec spec =
      fixture::EffectDefinitionWriter::Strip(11, 1, kSampleEffectFrames, "600", kSampleEffectFrame);
  spec.frameTime = 60;
  const Bytes fallback = fixture::EffectDefinitionWriter::Entry(
      fixture::EffectDefinitionWriter::Strip(0, 0, kSampleEffectFrames, "600", kSampleEffectFrame));
  WriteDataFile(root / "dat" / "KKF.dat",
                test::BuildMrgArchive({{"0", fallback},
                                       {std::to_string(kSampleEffectId), fixture::EffectDefinitionWriter::Entry(spec)}}));
  WriteDataFile(root / "pic" / "KongFu2.mrg", test::BuildMrgArchive({{"600", SampleRingStrip()}}));
}

}  // namespace xv::sample
