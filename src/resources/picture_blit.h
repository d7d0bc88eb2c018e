// Rows of 5-6-5 words that are no picture object of their own (a cache block, a surface copy)
// drawn onto a surface: opaque or keyed on black, converted to 5-5-5 on the way when asked, or
// stretched from one rectangle into another.
#pragma once

#include <cstdint>

#include "resources/pixel_routines.h"
#include "resources/surface_view.h"

namespace xv {

struct WordRows {
  const std::uint16_t* pixels = nullptr;  // rows of `width` words, back to back
  std::int32_t width = 0;
  std::int32_t height = 0;
};

// The source rectangle `s` with its top-left at (x, y), clipped to the source and the target.
void BlitWords(const SurfaceView& target, std::int32_t x, std::int32_t y, const WordRows& source,
               const PixelRect& s, bool keyed, bool to555);

// Every target pixel (i, j) of `dest` that lies on the target takes source pixel
// (s.left + i * sw / dw, s.top + j * sh / dh); `s` is clipped to the source first. Keyed draws
// leave out source pixels of 0.
void StretchWords(const SurfaceView& target, const PixelRect& dest, const WordRows& source,
                  const PixelRect& s, bool keyed, bool to555);

}  // namespace xv
