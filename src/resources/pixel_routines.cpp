/*
 * Gives callers one set of entry points for per-pixel work and passes each call on to a table of
 * kernels. The table is picked on the first call, the AVX2 one where it is offered and the
 * baseline one otherwise, and stays in force for the rest of the run. The wrappers add no clipping
 * or range checks of their own, so a kernel gets exactly what the caller passed. The processor
 * query is separate and has no part in that choice.
 */
#include "resources/pixel_routines.h"

#include "resources/pixel_kernels.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif
#if XV_PIXEL_ROW_CHECKS
#include <sanitizer/asan_interface.h>
#endif

namespace xv {

#if XV_PIXEL_ROW_CHECKS
// The sanitizer call returns the first poisoned address in the range, or null if there is none, so
// one call covers a whole row. The volatile read keeps the compiler from dropping an access whose
// value goes unused.
void CheckPixelRow(const void* first, std::size_t bytes) {
  if (void* bad = __asan_region_is_poisoned(const_cast<void*>(first), bytes)) {
    // A checked read of the first byte outside the block makes the sanitizer report it here.
    static_cast<void>(*static_cast<volatile const char*>(bad));
  }
}
#endif

const PixelKernels& ActivePixelKernels() {
  // A function-local static is initialised once, even when several threads arrive together, so the
  // choice cannot change between two calls.
  static const PixelKernels& active = [&]() -> const PixelKernels& {
    if (const PixelKernels* avx2 = Avx2PixelKernels()) return *avx2;
    return BaselinePixelKernels();
  }();
  return active;
}

bool HasMmx() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  // CPUID leaf 1 reports feature flags, with MMX in bit 23 of EDX. The helper returns 0 when the
  // processor lacks that leaf, and there are then no flags to test.
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  return (edx & (1u << 23)) != 0;
#else
  // The routines are plain C++ here; nothing depends on the instruction set.
  return true;
#endif
}

void CopyKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst, std::int32_t dp,
               const PixelRect& r, std::int32_t dx0, std::int32_t dy0, std::uint16_t key) {
  ActivePixelKernels().copyKeyed(src, sp, dst, dp, r, dx0, dy0, key);
}

// Conversion drops the lowest green bit, so several source values can match one key: with key 0,
// pixel 0x0020 also converts to 0 and is skipped.
void CopyKeyed555(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst, std::int32_t dp,
                  const PixelRect& r, std::int32_t dx0, std::int32_t dy0, std::uint16_t key) {
  ActivePixelKernels().copyKeyed555(src, sp, dst, dp, r, dx0, dy0, key);
}

// Tint comes before key here, and both are 16-bit words, so swapped arguments would still compile.
void CopyTintedKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                     std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                     std::uint16_t tint, std::uint16_t key) {
  ActivePixelKernels().copyTintedKeyed(src, sp, dst, dp, r, dx0, dy0, tint, key);
}

void BlendAddKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst, std::int32_t dp,
                   const PixelRect& r, std::int32_t dx0, std::int32_t dy0, std::uint16_t key) {
  ActivePixelKernels().blendAddKeyed(src, sp, dst, dp, r, dx0, dy0, key);
}

void BlendKeyedAlpha(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                     std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                     std::uint16_t key, std::int32_t alpha) {
  ActivePixelKernels().blendKeyedAlpha(src, sp, dst, dp, r, dx0, dy0, key, alpha);
}

void CopyScaledKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                     std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                     std::uint16_t key, std::int32_t scale) {
  ActivePixelKernels().copyScaledKeyed(src, sp, dst, dp, r, dx0, dy0, key, scale);
}

// With dx0 = 3 and dy0 = 2 the parity is 1, so row 0 writes pixels 1, 3 and 5, which land on
// destination columns 4, 6 and 8.
void CopyCheckerKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                      std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0,
                      std::uint16_t key, std::int32_t parity) {
  ActivePixelKernels().copyCheckerKeyed(src, sp, dst, dp, r, dx0, dy0, key, parity);
}

void CopyCheckerTintedKeyed(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                            std::int32_t dp, const PixelRect& r, std::int32_t dx0,
                            std::int32_t dy0, std::uint16_t tint, std::uint16_t key,
                            std::int32_t parity) {
  ActivePixelKernels().copyCheckerTintedKeyed(src, sp, dst, dp, r, dx0, dy0, tint, key, parity);
}

void BlendMax(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst, std::int32_t dp,
              const PixelRect& r, std::int32_t dx0, std::int32_t dy0) {
  ActivePixelKernels().blendMax(src, sp, dst, dp, r, dx0, dy0);
}

// Doubling can cross the sign: 0x3000 becomes 0x6000, but 0x4000 becomes 0x8000, which is negative
// and loses to a destination of 0.
void BlendMaxDoubled(const std::uint16_t* src, std::int32_t sp, std::uint16_t* dst,
                     std::int32_t dp, const PixelRect& r, std::int32_t dx0, std::int32_t dy0) {
  ActivePixelKernels().blendMaxDoubled(src, sp, dst, dp, r, dx0, dy0);
}

void FillRows800(std::uint16_t* buffer, std::uint16_t colour, std::int32_t rows) {
  ActivePixelKernels().fillRows800(buffer, colour, rows);
}

// Level 8 gives 8, 4, 4, 0 in row 0 and 0, 8, 4, 4 in row 1.
void FillRowsDither800(std::uint16_t* buffer, std::int32_t level, std::int32_t rows) {
  ActivePixelKernels().fillRowsDither800(buffer, level, rows);
}

void PresentLit(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp,
                const std::uint16_t* light, std::int32_t rows, std::uint16_t tint) {
  ActivePixelKernels().presentLit(src, dst, dp, light, rows, tint);
}

void PresentLit555(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp,
                   const std::uint16_t* light, std::int32_t rows, std::uint16_t tint) {
  ActivePixelKernels().presentLit555(src, dst, dp, light, rows, tint);
}

void PresentLevel(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp, std::uint16_t level,
                  std::int32_t rows, std::uint16_t tint) {
  ActivePixelKernels().presentLevel(src, dst, dp, level, rows, tint);
}

void PresentLevel555(const std::uint16_t* src, std::uint16_t* dst, std::int32_t dp, std::uint16_t level,
                     std::int32_t rows, std::uint16_t tint) {
  ActivePixelKernels().presentLevel555(src, dst, dp, level, rows, tint);
}

}  // namespace xv
