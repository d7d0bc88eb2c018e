// The implementations behind the pixel routines: the plain reference (the oracle that tests hold
// every faster version to) and the vectorised builds, one of which is picked for this processor.
#pragma once

#include <cstddef>

#include "resources/pixel_routines.h"

namespace xv {

struct PixelKernels {
  const char* name;
  decltype(&CopyKeyed) copyKeyed;
  decltype(&CopyKeyed555) copyKeyed555;
  decltype(&CopyTintedKeyed) copyTintedKeyed;
  decltype(&BlendAddKeyed) blendAddKeyed;
  decltype(&BlendKeyedAlpha) blendKeyedAlpha;
  decltype(&CopyScaledKeyed) copyScaledKeyed;
  decltype(&CopyCheckerKeyed) copyCheckerKeyed;
  decltype(&CopyCheckerTintedKeyed) copyCheckerTintedKeyed;
  decltype(&BlendMax) blendMax;
  decltype(&BlendMaxDoubled) blendMaxDoubled;
  decltype(&FillRows800) fillRows800;
  decltype(&FillRowsDither800) fillRowsDither800;
  decltype(&PresentLit) presentLit;
  decltype(&PresentLit555) presentLit555;
  decltype(&PresentLevel) presentLevel;
  decltype(&PresentLevel555) presentLevel555;
};

// Pixel by pixel, written for clarity.
const PixelKernels& ReferencePixelKernels();
// Loops the compiler vectorises for the x86-64 baseline (SSE2).
const PixelKernels& BaselinePixelKernels();
// The same loops built for AVX2; nullptr when the processor lacks it.
const PixelKernels* Avx2PixelKernels();
// What the public routines use: the best of the above for this processor.
const PixelKernels& ActivePixelKernels();

// Under AddressSanitizer the vectorised loops run without per-pixel checks (checked pixel by
// pixel they take some twenty times longer, most of a headless frame). Instead they hand each
// row's source and destination range to CheckPixelRow, which reports a range that leaves its
// block at the caller's stack, as a per-pixel check would have.
#if defined(__clang__) && defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XV_PIXEL_ROW_CHECKS 1
#endif
#endif
#if XV_PIXEL_ROW_CHECKS
void CheckPixelRow(const void* first, std::size_t bytes);
#endif

}  // namespace xv
