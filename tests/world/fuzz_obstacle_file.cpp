// Zone obstacle files from arbitrary bytes: one part per non-empty whole record of the first
// 12,000 bytes, never an empty part.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/fuzz_target.h"
#include "world/scene/qe_scene.h"

XV_FUZZ_TARGET(fuzz_obstacle_file) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto parts = xv::ReadObstacleParts(bytes);
  if (parts.size() > 3000 || parts.size() > size / 4) std::abort();
  for (const auto& p : parts)
    if (p.Part == 0) std::abort();
  return 0;
}
