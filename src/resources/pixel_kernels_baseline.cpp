// The vectorised pixel loops built for the processor baseline (SSE2 on x86-64).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "resources/pixel_kernels.h"

namespace xv {
namespace pixel_baseline {
constexpr const char* kKernelName = "baseline";
#include "resources/pixel_kernels.inc"
}  // namespace pixel_baseline

const PixelKernels& BaselinePixelKernels() { return pixel_baseline::kKernels; }

}  // namespace xv
