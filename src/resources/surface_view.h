// A 5-6-5 surface that cached cells and pictures are copied onto: a memory picture or the
// display's back surface, seen through one small view (pixels, size, pitch).
#pragma once

#include <cstdint>

#include "platform/display.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem_sur.h"

namespace xv {

struct SurfaceView {
  std::uint16_t* pixels = nullptr;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t pitch = 0;  // bytes per row
};

SurfaceView ViewOf(Tqe_MemSur& picture);
SurfaceView ViewOf(platform::BackSurface& surface);

// Copies the source rectangle `s` so that its top-left lands at (x, y), clipped to both. With
// `keyed`, source pixels of the source's key colour are left out (a source colour key); with
// `to555` the pixels are converted for a 5-5-5 target on the way.
void DrawSurfaceRect(const SurfaceView& target, std::int32_t x, std::int32_t y,
                     const Tqe_MemSur& source, const PixelRect& s, bool keyed, bool to555 = false);

}  // namespace xv
