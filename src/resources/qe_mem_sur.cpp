/*
 * Keeps a picture's size, pitch and pixel storage in step: Allocate, Reshape and Release each
 * change them together, and the pixel tests rely on that through Contains. Sizes go through
 * IsPictureSize before any storage is sized.
 */
#include "resources/qe_mem_sur.h"

#include <algorithm>
#include <string>

#include "core/errors.h"

namespace xv {

// The sides are tested first, so the product stays small enough not to overflow. 16384x2048 is
// exactly the pixel limit and passes, 16384x2049 does not; a side of 0 is accepted.
bool IsPictureSize(std::int64_t width, std::int64_t height) {
  return width >= 0 && height >= 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

std::optional<std::int64_t> PictureBytes(std::int64_t width, std::int64_t height) {
  if (!IsPictureSize(width, height)) return std::nullopt;
  return 2 * width * height;
}

bool Tqe_MemSur::PixelIs(std::int32_t x, std::int32_t y, std::uint16_t colour) const {
  if (!Contains(x, y)) return true;
  return Pixel(x, y) == colour;
}

bool Tqe_MemSur::PixelIsChecker(std::int32_t x, std::int32_t y, std::uint16_t colour) const {
  if (!Contains(x, y)) return true;
  if ((x + y) % 2 == 0) return true;
  return Pixel(x, y) == colour;
}

// The check comes before any change, so a refused size leaves the old picture as it was.
void Tqe_MemSur::Allocate(std::int32_t width, std::int32_t height) {
  if (!IsPictureSize(width, height))
    throw RangeError("picture size " + std::to_string(width) + "x" + std::to_string(height));
  // A fresh zeroed block (zeroed_memory.h), not the old one cleared.
  pixels_ = ZeroedBuffer<std::uint16_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  width_ = width;
  height_ = height;
  pitch_ = 2 * width;
  allocated_ = true;
}

// Pixels keep their place in storage, not their x and y: going from 4x2 to 2x4, the pixel at (2,
// 0) becomes (0, 1).
void Tqe_MemSur::Reshape(std::int32_t width, std::int32_t height) {
  if (!IsPictureSize(width, height))
    throw RangeError("picture size " + std::to_string(width) + "x" + std::to_string(height));
  // Both must be read before the resize, which changes them.
  const std::size_t before = pixels_.size(), room = pixels_.capacity();
  const std::size_t after = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  pixels_.resize(after);
  // Grown within the room: the new pixels are old storage, which the zeroed block's resize
  // leaves as it was (a larger block comes zeroed).
  if (after > before && after <= room) std::fill(pixels_.data() + before, pixels_.data() + after, std::uint16_t{0});
  width_ = width;
  height_ = height;
  pitch_ = 2 * width;
  allocated_ = true;
}

void Tqe_MemSur::Release() {
  pixels_.clear();
  width_ = height_ = pitch_ = 0;
  allocated_ = false;
}

}  // namespace xv
