// Whether the display takes 5-5-5 pixels: pictures are composed in 5-6-5 and converted once
// when they are copied to display surfaces (glyph and picture caches). Set by the main window.
#pragma once

#include <cstdint>

namespace xv {

bool Display555();
void SetDisplay555(bool on);

// The conversion of a 5-6-5 pixel stored on a 5-5-5 display surface.
constexpr std::uint16_t DisplayPixel555(std::uint16_t p) {
  return static_cast<std::uint16_t>(((p >> 1) & 0x7FE0) | (p & 0x1F));
}

}  // namespace xv
