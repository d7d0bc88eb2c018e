#include "resources/surface_view.h"

#include <cstddef>
#include <cstring>

#include "resources/placement.h"

namespace xv {

SurfaceView ViewOf(Tqe_MemSur& picture) {
  return {picture.Pixels(), picture.Width(), picture.Height(), picture.Pitch()};
}

SurfaceView ViewOf(platform::BackSurface& surface) {
  return {surface.pixels(), surface.width(), surface.height(), 2 * surface.pitch()};
}

void DrawSurfaceRect(const SurfaceView& target, std::int32_t x, std::int32_t y,
                     const Tqe_MemSur& source, const PixelRect& s, bool keyed, bool to555) {
  if (target.pixels == nullptr) return;
  const Placement p =
      PlaceRect(x, y, source.Width(), source.Height(), s, target.width, target.height);
  if (p.empty) return;
  if (keyed) {
    (to555 ? CopyKeyed555 : CopyKeyed)(source.Pixels(), source.Pitch(), target.pixels, target.pitch, p.r,
                                      p.DestLeft(), p.DestTop(), source.KeyColour());
    return;
  }
  const auto count = static_cast<std::size_t>(p.r.right - p.r.left);
  for (std::int32_t j = p.r.top; j < p.r.bottom; ++j) {
    auto* dest = reinterpret_cast<std::uint16_t*>(
                     reinterpret_cast<char*>(target.pixels) +
                     static_cast<std::ptrdiff_t>(p.DestTop() + (j - p.r.top)) * target.pitch) +
                 p.DestLeft();
    const std::uint16_t* from = source.Pixels() +
                                static_cast<std::size_t>(j) * static_cast<std::size_t>(source.Width()) +
                                static_cast<std::size_t>(p.r.left);
    if (to555) {
      for (std::size_t i = 0; i < count; ++i) dest[i] = To555(from[i]);
    } else {
      std::memmove(dest, from, 2 * count);
    }
  }
}

}  // namespace xv
