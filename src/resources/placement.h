// Where a source rectangle lands in a destination: the part of it inside both the source and
// the destination, and the shift from source to destination coordinates.
#pragma once

#include <cstdint>

#include "resources/pixel_routines.h"

namespace xv {

struct Placement {
  PixelRect r;  // in source coordinates
  std::int64_t dx = 0, dy = 0;
  bool empty = true;

  std::int32_t DestLeft() const { return static_cast<std::int32_t>(r.left + dx); }
  std::int32_t DestTop() const { return static_cast<std::int32_t>(r.top + dy); }
  // Whether the destination point lies on a pixel of R; `sx`, `sy` get that source pixel.
  bool Covers(std::int32_t x, std::int32_t y, std::int32_t& sx, std::int32_t& sy) const;
};

// The source rectangle `s` with its top-left corner at (x, y) of the destination.
Placement PlaceRect(std::int32_t x, std::int32_t y, std::int32_t sourceWidth,
                    std::int32_t sourceHeight, const PixelRect& s, std::int32_t destWidth,
                    std::int32_t destHeight);

}  // namespace xv
