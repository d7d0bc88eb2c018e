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
                     const Tqe_MemSur& source, const PixelRect& s, bool keyed) {
  if (target.pixels == nullptr) return;
  const Placement p =
      PlaceRect(x, y, source.Width(), source.Height(), s, target.width, target.height);
  if (p.empty) return;
  if (keyed) {
    CopyKeyed(source.Pixels(), source.Pitch(), target.pixels, target.pitch, p.r, p.DestLeft(),
              p.DestTop(), source.KeyColour());
    return;
  }
  const std::size_t rowBytes = 2 * static_cast<std::size_t>(p.r.right - p.r.left);
  for (std::int32_t j = p.r.top; j < p.r.bottom; ++j) {
    auto* dest = reinterpret_cast<char*>(target.pixels) +
                 static_cast<std::ptrdiff_t>(p.DestTop() + (j - p.r.top)) * target.pitch;
    const std::uint16_t* from = source.Pixels() +
                                static_cast<std::size_t>(j) * static_cast<std::size_t>(source.Width()) +
                                static_cast<std::size_t>(p.r.left);
    std::memmove(reinterpret_cast<std::uint16_t*>(dest) + p.DestLeft(), from, rowBytes);
  }
}

}  // namespace xv
