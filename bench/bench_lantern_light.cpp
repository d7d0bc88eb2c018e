// Twenty lantern light masks merged into the 800 x 600 light buffer, each value the larger of
// twice the mask's and the buffer's: with BlendMaxDoubled, and with a plain per-pixel loop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "resources/pixel_routines.h"

namespace {

// Both benchmarks merge the same round mask at the same index-derived positions, clipped to the
// screen, into a buffer that starts at 16. The buffer is filled once, before timing; repeating a
// maximum changes nothing, so later passes redo the same merges over settled values. Placement and
// clipping must stay alike in both, or the times no longer compare.
constexpr std::int32_t kLightWidth = 800, kLightHeight = 600, kMaskSide = 160, kLanterns = 20;

std::vector<std::uint16_t> LanternMask() {
  std::vector<std::uint16_t> mask(kMaskSide * kMaskSide);
  for (std::int32_t y = 0; y < kMaskSide; ++y)
    for (std::int32_t x = 0; x < kMaskSide; ++x) {
      const std::int32_t dx = x - kMaskSide / 2, dy = y - kMaskSide / 2;
      // Falls from 40 at the centre to 0 at a distance of 80 (6400 / 160 = 40). A corner gives 40
      // - 80 = -40, which the max keeps from wrapping to a large unsigned value.
      mask[static_cast<std::size_t>(y * kMaskSide + x)] = static_cast<std::uint16_t>(std::max(0, 40 - (dx * dx + dy * dy) / 160));
    }
  return mask;
}

// The lanterns' top-left corners on the screen, some cut by its edges.
std::int32_t LanternX(int i) { return -60 + 47 * i; }
std::int32_t LanternY(int i) { return -40 + 31 * (i % 7) * 3; }

void BM_LanternMasksBlendMaxDoubled(benchmark::State& state) {
  const std::vector<std::uint16_t> mask = LanternMask();
  std::vector<std::uint16_t> light(kLightWidth * kLightHeight, 16);
  for (auto _ : state) {
    for (int i = 0; i < kLanterns; ++i) {
      const std::int32_t x0 = LanternX(i), y0 = LanternY(i);
      const std::int32_t left = std::max(x0, 0), top = std::max(y0, 0);
      const std::int32_t right = std::min(x0 + kMaskSide, kLightWidth), bottom = std::min(y0 + kMaskSide, kLightHeight);
      // Lantern 19 starts at x = -60 + 47 * 19 = 833, past the right edge at 800, so nothing of it
      // is left to blend.
      if (left >= right || top >= bottom) continue;
      // Pitches are in bytes, the rectangle in mask coordinates: lantern 0 at (-60, -40) passes
      // {60, 40, 160, 160} and lands at (0, 0).
      xv::BlendMaxDoubled(mask.data(), kMaskSide * 2, light.data(), kLightWidth * 2,
                          {left - x0, top - y0, right - x0, bottom - y0}, left, top);
    }
    benchmark::DoNotOptimize(light.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LanternMasksBlendMaxDoubled);

void BM_LanternMasksPlainLoop(benchmark::State& state) {
  const std::vector<std::uint16_t> mask = LanternMask();
  std::vector<std::uint16_t> light(kLightWidth * kLightHeight, 16);
  for (auto _ : state) {
    for (int i = 0; i < kLanterns; ++i) {
      const std::int32_t x0 = LanternX(i), y0 = LanternY(i);
      for (std::int32_t y = std::max(y0, 0); y < std::min(y0 + kMaskSide, kLightHeight); ++y)
        for (std::int32_t x = std::max(x0, 0); x < std::min(x0 + kMaskSide, kLightWidth); ++x) {
          std::uint16_t& out = light[static_cast<std::size_t>(y * kLightWidth + x)];
          // Doubling promotes to int; the cast back gives std::max two arguments of one type, and
          // the largest value, 80, fits.
          const auto doubled = static_cast<std::uint16_t>(2 * mask[static_cast<std::size_t>((y - y0) * kMaskSide + (x - x0))]);
          out = std::max(out, doubled);
        }
    }
    benchmark::DoNotOptimize(light.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LanternMasksPlainLoop);

}  // namespace
