// The same pixel loops built for AVX2; used only when the processor reports it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "resources/pixel_kernels.h"

#if defined(__x86_64__) || defined(__i386__)
#define XV_PIXEL_AVX2 1
#endif

#if XV_PIXEL_AVX2
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

namespace xv::pixel_avx2 {
constexpr const char* kKernelName = "avx2";
#define XV_PIXEL_VECTOR_BYTES 32
#include "resources/pixel_kernels.inc"
}  // namespace xv::pixel_avx2

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

namespace xv {

const PixelKernels* Avx2PixelKernels() {
#if XV_PIXEL_AVX2
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported ? &pixel_avx2::kKernels : nullptr;
#else
  return nullptr;
#endif
}

}  // namespace xv
