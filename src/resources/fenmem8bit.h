// The one buffer that figure frames pass through: 8-bit palette indices expanded to 5-6-5
// pixels (recoloured, checker-dithered or reduced to three-quarter size on the way), then drawn
// keyed into a picture or copied over a bitmap.
#pragma once

#include <cstdint>
#include <span>

#include "resources/qe_mem_sur.h"
#include "resources/surface_view.h"

namespace xv {

class Tqe_PlainPic;

// The mouse point in the coordinates of the pictures figures are drawn into; whoever draws the
// map's figures sets it first.
extern std::int32_t FigureMouseX;
extern std::int32_t FigureMouseY;

using FigurePalette = std::span<const std::uint16_t, 256>;

inline constexpr std::int32_t kFigureBufferSide = 700;

class Tfenmem8bit {
 public:
  Tfenmem8bit() = default;

  // Reserves room for capacity width x height pixels; sizing again to the same room keeps the
  // memory and what it holds.
  void SetSize(std::int32_t capacityWidth, std::int32_t capacityHeight);

  // The frame (width x height indices, row by row) through the palette and colour effect
  // (0..40; other values act as 0) into the buffer. x, y only anchor the checker pattern.
  // Refused, leaving an empty frame, when the frame is larger than the capacity, shorter than
  // width x height or the dither is neither 0 nor 1.
  void Expand(std::int32_t x, std::int32_t y, std::int32_t effect, FigurePalette palette,
              std::span<const std::uint8_t> frame, std::uint16_t width, std::uint16_t height,
              std::int32_t dither);
  // Whether Expand would give the palette's colours alone: no effect table, no checker dither (so
  // the result does not depend on where the frame is drawn).
  static bool PlainExpansion(std::int32_t effect, std::int32_t dither);
  // The same reduced to three-quarter size: every fourth row and column (0, 4, 8, ...) dropped.
  void ExpandSmall(std::int32_t x, std::int32_t y, std::int32_t effect, FigurePalette palette,
                   std::span<const std::uint8_t> frame, std::uint16_t width, std::uint16_t height,
                   std::int32_t dither);

  // Draws the frame into the picture at (x, y), keyed on colour 0 when keyed is 1; the hover
  // target becomes the widget under the mouse when FigureMouseX/Y lies on a drawn pixel.
  void DrawTo(std::int32_t x, std::int32_t y, Tqe_PlainPic& picture, std::uint8_t keyed,
              void* hoverTarget);
  // Row r of the frame onto row r of the bitmap (which must be at least the frame's size, else
  // nothing is copied); keyed leaves the bitmap's pixels where the frame is 0.
  void CopyToBitmap(const SurfaceView& bitmap, bool keyed) const;

  std::int32_t CapacityWidth() const { return capacityWidth_; }
  std::int32_t CapacityHeight() const { return capacityHeight_; }
  std::int32_t AllocatedBytes() const { return allocatedBytes_; }
  std::int32_t Width() const { return frame_.Width(); }
  std::int32_t Height() const { return frame_.Height(); }
  const Tqe_MemSur& Frame() const { return frame_; }

 private:
  class FrameSurface : public Tqe_MemSur {
   public:
    using Tqe_MemSur::Release;
    using Tqe_MemSur::Reshape;
    using Tqe_MemSur::ReservePixels;
  };

  // Checks the frame against the capacity; on refusal the held frame becomes empty.
  bool Accept(std::span<const std::uint8_t> frame, std::uint16_t width, std::uint16_t height);

  std::int32_t capacityWidth_ = 0;
  std::int32_t capacityHeight_ = 0;
  std::int32_t allocatedBytes_ = 0;
  FrameSurface frame_;
};

}  // namespace xv
