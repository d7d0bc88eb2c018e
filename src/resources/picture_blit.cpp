/*
 * Draws rows of 16-bit words onto a surface. BlitWords has PlaceRect clip the rectangle, then
 * passes keyed draws to the pixel routines and copies opaque ones row by row; StretchWords clips
 * for itself and looks up one source pixel for each target pixel. Source rows lie width words
 * apart, target rows pitch bytes apart.
 */
#include "resources/picture_blit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "resources/placement.h"

namespace xv {

void BlitWords(const SurfaceView& target, std::int32_t x, std::int32_t y, const WordRows& source,
               const PixelRect& s, bool keyed, bool to555) {
  if (target.pixels == nullptr || source.pixels == nullptr) return;
  const Placement p = PlaceRect(x, y, source.width, source.height, s, target.width, target.height);
  if (p.empty) return;
  const std::int32_t srcPitch = 2 * source.width;
  if (keyed) {
    if (to555) {
      CopyKeyed555(source.pixels, srcPitch, target.pixels, target.pitch, p.r, p.DestLeft(),
                   p.DestTop(), 0);
    } else {
      CopyKeyed(source.pixels, srcPitch, target.pixels, target.pitch, p.r, p.DestLeft(),
                p.DestTop(), 0);
    }
    return;
  }
  const auto count = static_cast<std::size_t>(p.r.right - p.r.left);
  for (std::int32_t j = p.r.top; j < p.r.bottom; ++j) {
    const std::uint16_t* from = source.pixels +
                                static_cast<std::size_t>(j) * static_cast<std::size_t>(source.width) +
                                static_cast<std::size_t>(p.r.left);
    auto* row = reinterpret_cast<std::uint16_t*>(
        reinterpret_cast<char*>(target.pixels) +
        static_cast<std::ptrdiff_t>(p.DestTop() + (j - p.r.top)) * target.pitch);
    std::uint16_t* to = row + p.DestLeft();
    if (to555) {
      for (std::size_t i = 0; i < count; ++i) to[i] = To555(from[i]);
    } else {
      // memmove keeps a row correct even where its source and target words overlap.
      std::memmove(to, from, 2 * count);
    }
  }
}

void StretchWords(const SurfaceView& target, const PixelRect& dest, const WordRows& source,
                  const PixelRect& s, bool keyed, bool to555) {
  if (target.pixels == nullptr || source.pixels == nullptr) return;
  // The scale is taken from the clipped source, so what is left of it fills all of dest: s from 0
  // to 20 on a source 10 wide, drawn 20 wide, gives sw = 10, and the last pixel reads column 19 *
  // 10 / 20 = 9.
  const PixelRect c{std::max(s.left, 0), std::max(s.top, 0), std::min(s.right, source.width),
                    std::min(s.bottom, source.height)};
  const std::int64_t sw = c.right - c.left, sh = c.bottom - c.top;
  const std::int64_t dw = static_cast<std::int64_t>(dest.right) - dest.left;
  const std::int64_t dh = static_cast<std::int64_t>(dest.bottom) - dest.top;
  // Also keeps the divisors dw and dh above zero.
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  // Only the loop bounds are clipped to the target; offsets still count from dest's own corner, so
  // a picture partly off the surface is cut, not shifted. With dest.left = -10, dw = 20 and sw =
  // 10, the first visible pixel reads source column 5.
  const std::int64_t top = std::max<std::int64_t>(dest.top, 0);
  const std::int64_t bottom = std::min<std::int64_t>(dest.bottom, target.height);
  const std::int64_t left = std::max<std::int64_t>(dest.left, 0);
  const std::int64_t right = std::min<std::int64_t>(dest.right, target.width);
  for (std::int64_t ty = top; ty < bottom; ++ty) {
    const std::int64_t sy = c.top + (ty - dest.top) * sh / dh;
    const std::uint16_t* from = source.pixels + static_cast<std::size_t>(sy) * static_cast<std::size_t>(source.width);
    auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<char*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(ty) * target.pitch);
    for (std::int64_t tx = left; tx < right; ++tx) {
      const std::uint16_t p = from[c.left + (tx - dest.left) * sw / dw];
      if (keyed && p == 0) continue;
      row[tx] = to555 ? To555(p) : p;
    }
  }
}

}  // namespace xv
