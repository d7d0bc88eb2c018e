// Zone obstacle files from arbitrary bytes: one part per non-empty whole record of the first
// 12,000 bytes, never an empty part.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "world/scene/qe_scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto parts = xv::ReadObstacleParts(bytes);
  if (parts.size() > 3000 || parts.size() > size / 4) std::abort();
  for (const auto& p : parts)
    if (p.Part == 0) std::abort();
  return 0;
}
