// The colours a paint pass left on a test canvas inside a rectangle given relative to a window's
// top-left corner; the empty pixel 0 is left out.
#pragma once

#include <cstdint>
#include <set>

#include "resources/qe_plain_pic.h"
#include "ui/qe_gr_basic.h"

namespace xv::test {

inline std::set<std::uint16_t> ColoursIn(const Tqe_PlainPic& canvas, const Tqe_GrBasic& window, std::int32_t x,
                                         std::int32_t y, std::int32_t width, std::int32_t height) {
  std::set<std::uint16_t> found;
  for (std::int32_t dy = 0; dy < height; ++dy)
    for (std::int32_t dx = 0; dx < width; ++dx)
      if (const std::uint16_t c = canvas.Pixel(window.Left + x + dx, window.Top + y + dy); c != 0) found.insert(c);
  return found;
}

}  // namespace xv::test
