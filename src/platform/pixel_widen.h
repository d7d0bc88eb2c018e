// The frame's RGB565 pixels widened to the window surface's 32-bit XRGB pixels (alpha byte 0xFF),
// each channel as SDL's own converting blit widens it (red and blue c * 255 / 31, green
// (c * 4139) >> 10), so that the picture on screen does not change with the path that shows it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace xv::platform {

// Eight pixels at a time in vector lanes where the processor has them.
void WidenRgb565Row(const std::uint16_t* from, std::uint32_t* to, std::size_t count);
// One pixel at a time: the reference the row routine is held to.
std::uint32_t WidenRgb565(std::uint16_t pixel);

}  // namespace xv::platform
