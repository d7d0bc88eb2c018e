// What the small table games draw with: sprites and their parts, JPEG backgrounds, the two text
// sizes, menu-cache pictures, and rectangles that hold a press. Everything draws into the frame
// picture and does nothing without it (or without the picture it is given).
#pragma once

#include <cstdint>
#include <string_view>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"

namespace xv {

inline bool RectHolds(const PixelRect& r, std::int32_t x, std::int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Colour-keyed, whole or a part of the sheet.
void DrawGameSprite(const Tqe_Mem8bit& pic, std::int32_t x, std::int32_t y);
void DrawGameSpritePart(const Tqe_Mem8bit& pic, std::int32_t x, std::int32_t y, const PixelRect& part);
// Without colour key.
void DrawGamePicture(const Tqe_PlainPic& pic, std::int32_t x, std::int32_t y);
// Small or large glyphs over a transparent cell, wrapped at `wrap` pixels.
void DrawGameText(std::int32_t x, std::int32_t y, std::uint16_t colour, std::string_view text, bool large,
                  std::int32_t wrap = 400);
// A menu-cache picture by its number (negative: nothing), colour-keyed.
void DrawGameMenuPicture(std::int32_t number, std::int32_t x, std::int32_t y);
void DrawGameMenuPicturePart(std::int32_t number, std::int32_t x, std::int32_t y, const PixelRect& part);
std::int32_t GameMenuPicture(std::string_view name);

}  // namespace xv
