/*
 * Clips a source rectangle against both pictures and maps destination points back to source
 * pixels. The shift is worked out first and the cutting is done in source coordinates, so the
 * point test needs only the same shift in reverse.
 */
#include "resources/placement.h"

#include <algorithm>

namespace xv {

bool Placement::Covers(std::int32_t x, std::int32_t y, std::int32_t& sx, std::int32_t& sy) const {
  const std::int64_t px = x - dx, py = y - dy;
  // On false, sx and sy keep whatever the caller had in them.
  if (empty || px < r.left || px >= r.right || py < r.top || py >= r.bottom) return false;
  sx = static_cast<std::int32_t>(px);
  sy = static_cast<std::int32_t>(py);
  return true;
}

Placement PlaceRect(std::int32_t x, std::int32_t y, std::int32_t sourceWidth,
                    std::int32_t sourceHeight, const PixelRect& s, std::int32_t destWidth,
                    std::int32_t destHeight) {
  Placement p;
  p.dx = static_cast<std::int64_t>(x) - s.left;
  p.dy = static_cast<std::int64_t>(y) - s.top;
  // -p.dx is the source column that lands on destination column 0. With x = -5 and s.left = 0, dx
  // is -5, so columns 0 to 4 are cut and left becomes 5.
  const std::int64_t left = std::max<std::int64_t>({s.left, 0, -p.dx});
  const std::int64_t top = std::max<std::int64_t>({s.top, 0, -p.dy});
  const std::int64_t right = std::min<std::int64_t>({s.right, sourceWidth, destWidth - p.dx});
  const std::int64_t bottom = std::min<std::int64_t>({s.bottom, sourceHeight, destHeight - p.dy});
  if (right <= left || bottom <= top) return p;
  p.r = {static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
         static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
  p.empty = false;
  return p;
}

}  // namespace xv
