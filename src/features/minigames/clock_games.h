// What the clock and key games share: their texts with the glyphs' style and line step.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

// A text into the frame's picture, the back colour 0 keyed out; style 1 outlines the glyphs.
void DrawGameText(bool large, std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour,
                  std::int32_t wrapWidth, std::int32_t lineStep, std::string_view text);

}  // namespace xv
