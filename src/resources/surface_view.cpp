/*
 * Copies a clipped rectangle of 16-bit pixels from a memory picture to a target view, by a keyed
 * copy, a conversion to 5-5-5, fixed-size copies for short rows or a plain memmove. The ViewOf
 * functions bring two kinds of surface to one shape; DrawSurfaceRect lets PlaceRect do the
 * clipping and, unless the copy is keyed, goes row by row. A view owns nothing, so the surface
 * behind it must outlive it.
 */
#include "resources/surface_view.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "resources/placement.h"

namespace xv {
namespace {

// 4 to 32 pixels between rows that do not overlap, in fixed-size copies that may cover the same
// pixels twice.
void CopyShortRow(std::uint16_t* dest, const std::uint16_t* from, std::size_t count) {
  // Five pixels are copied as 0 to 3 and 1 to 4; twenty as 0 to 7, 8 to 15 and 12 to 19. Below
  // four pixels the second copy would start before the row.
  if (count < 8) {
    std::memcpy(dest, from, 8);
    std::memcpy(dest + count - 4, from + count - 4, 8);
    return;
  }
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) std::memcpy(dest + i, from + i, 16);
  if (i != count) std::memcpy(dest + count - 8, from + count - 8, 16);
}

}  // namespace

SurfaceView ViewOf(Tqe_MemSur& picture) {
  return {picture.Pixels(), picture.Width(), picture.Height(), picture.Pitch()};
}

SurfaceView ViewOf(platform::BackSurface& surface) {
  // The surface counts its pitch in 16-bit pixels, the view in bytes.
  return {surface.pixels(), surface.width(), surface.height(), 2 * surface.pitch()};
}

void DrawSurfaceRect(const SurfaceView& target, std::int32_t x, std::int32_t y,
                     const Tqe_MemSur& source, const PixelRect& s, bool keyed, bool to555) {
  if (target.pixels == nullptr) return;
  const Placement p =
      PlaceRect(x, y, source.Width(), source.Height(), s, target.width, target.height);
  // An empty result has to leave here, since the last-row arithmetic below needs at least one row.
  if (p.empty) return;
  if (keyed) {
    (to555 ? CopyKeyed555 : CopyKeyed)(source.Pixels(), source.Pitch(), target.pixels, target.pitch, p.r,
                                      p.DestLeft(), p.DestTop(), source.KeyColour());
    return;
  }
  const auto count = static_cast<std::size_t>(p.r.right - p.r.left);
  const std::uint16_t* const firstFrom =
      source.Pixels() + static_cast<std::size_t>(p.r.top) * static_cast<std::size_t>(source.Width()) +
      static_cast<std::size_t>(p.r.left);
  const std::uint16_t* const endFrom = firstFrom + static_cast<std::size_t>(p.r.bottom - 1 - p.r.top) *
                                                       static_cast<std::size_t>(source.Width()) + count;
  const auto* const firstDest = reinterpret_cast<const char*>(target.pixels) +
                                static_cast<std::ptrdiff_t>(p.DestTop()) * target.pitch + 2 * p.DestLeft();
  // With a negative target pitch the last row lies before the first in memory, so the byte range
  // is taken from the lower and the higher of the two.
  const char* const lastDest = firstDest + static_cast<std::ptrdiff_t>(p.r.bottom - 1 - p.r.top) * target.pitch;
  // The addresses are compared as integers, because the order of pointers into different objects
  // is unspecified.
  const auto destLow = reinterpret_cast<std::uintptr_t>(std::min(firstDest, lastDest));
  const auto destHigh = reinterpret_cast<std::uintptr_t>(std::max(firstDest, lastDest)) + 2 * count;
  // Glyph cells' rows, 8 to 24 pixels: a library call for each cost more than its copy.
  const bool shortRows = !to555 && count >= 4 && count <= 32 &&
                         (destHigh <= reinterpret_cast<std::uintptr_t>(firstFrom) ||
                          reinterpret_cast<std::uintptr_t>(endFrom) <= destLow);
  for (std::int32_t j = p.r.top; j < p.r.bottom; ++j) {
    auto* dest = reinterpret_cast<std::uint16_t*>(
                     reinterpret_cast<char*>(target.pixels) +
                     static_cast<std::ptrdiff_t>(p.DestTop() + (j - p.r.top)) * target.pitch) +
                 p.DestLeft();
    const std::uint16_t* from = source.Pixels() +
                                static_cast<std::size_t>(j) * static_cast<std::size_t>(source.Width()) +
                                static_cast<std::size_t>(p.r.left);
    if (shortRows) {
      CopyShortRow(dest, from, count);
    } else if (to555) {
      for (std::size_t i = 0; i < count; ++i) dest[i] = To555(from[i]);
    } else {
      // Source and target may be the same picture; memmove copes with a row that overlaps itself,
      // which the memcpy calls of CopyShortRow do not.
      std::memmove(dest, from, 2 * count);
    }
  }
}

}  // namespace xv
