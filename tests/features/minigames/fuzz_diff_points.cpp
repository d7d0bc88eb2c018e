// Arbitrary spot-the-difference patch files: every picture offered for play has all its points
// inside the right copy, and the first picture is always offered with its built-in points.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "features/minigames/find_error.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_diff_points) {
  const xv::DiffPointTable table = xv::ParseDiffPoints(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!table.playable[0] || table.points[0].X != 467) __builtin_trap();
  for (std::size_t p = 0; p < xv::kFindPictures; ++p) {
    if (!table.playable[p]) continue;
    for (std::size_t d = 0; d < xv::kFindDiffsPerPicture; ++d) {
      const xv::DiffPoint& point = table.points[p * xv::kFindDiffsPerPicture + d];
      if (point.X < 346 || point.X > 560 || point.Y < 60 || point.Y > 401) __builtin_trap();
    }
  }
  return 0;
}
