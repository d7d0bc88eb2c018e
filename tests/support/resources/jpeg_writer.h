// JPEG entries for tests, compressed with libjpeg: colour, grey and four-channel (CMYK)
// pictures from a function of the pixel position.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/byte_string.h"

namespace xv::test {

enum class JpegKind { Colour, Grey, Cmyk };

// Samples of pixel (x, y): red, green, blue (colour); the first value (grey); C, M, Y, K (CMYK).
using JpegPixelFn = std::function<std::array<std::uint8_t, 4>(int x, int y)>;

Bytes MakeJpeg(int width, int height, JpegKind kind, const JpegPixelFn& pixel, int quality = 95);

// A scene background whose 64 x 64 tiles each have one flat colour that tells the tile apart:
// TileColour of its column and row. `blue` tells pictures apart.
Bytes SceneBackgroundJpeg(int width, int height, std::uint8_t blue = 128);
std::array<std::uint8_t, 3> TileColour(int column, int row, std::uint8_t blue = 128);

}  // namespace xv::test
