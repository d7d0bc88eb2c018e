// The 16-bit memory surface every picture shares: size, pitch, pixels and the colour-key
// settings that decide which of its pixels are transparent when it is drawn somewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/zeroed_memory.h"

namespace xv {

// The largest picture we make: far beyond any screen or sprite sheet, small enough that a
// corrupt size can never ask for gigabytes.
inline constexpr std::int64_t kMaxPicturePixels = 32LL * 1024 * 1024;
inline constexpr std::int32_t kMaxPictureSide = 16384;

class Tqe_MemSur {
 public:
  Tqe_MemSur() = default;
  virtual ~Tqe_MemSur() = default;
  Tqe_MemSur(const Tqe_MemSur&) = delete;
  Tqe_MemSur& operator=(const Tqe_MemSur&) = delete;

  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // Bytes per row, always 2 x width.
  std::int32_t Pitch() const { return pitch_; }
  // True once this picture holds pixels of its own (drawing into it needs them).
  bool Allocated() const { return allocated_; }
  std::uint16_t* Pixels() { return pixels_.data(); }
  const std::uint16_t* Pixels() const { return pixels_.data(); }
  // Unchecked; callers keep x and y inside the picture.
  std::uint16_t& Pixel(std::int32_t x, std::int32_t y) { return pixels_[Index(x, y)]; }
  std::uint16_t Pixel(std::int32_t x, std::int32_t y) const { return pixels_[Index(x, y)]; }

  std::uint8_t KeyMask() const { return keyMask_; }
  std::uint16_t KeyColour() const { return keyColour_; }
  virtual void SetKeyMask(std::uint8_t mask) { keyMask_ = mask; }
  virtual void SetKeyColour(std::uint16_t colour) { keyColour_ = colour; }
  // True outside the picture; inside, whether the pixel is `colour`. Hit tests ask it with
  // colour 0: is the picture transparent here?
  virtual bool PixelIs(std::int32_t x, std::int32_t y, std::uint16_t colour) const;
  // For pictures drawn on every other pixel: true outside, true where x + y is even, otherwise
  // as PixelIs.
  virtual bool PixelIsChecker(std::int32_t x, std::int32_t y, std::uint16_t colour) const;

  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_;
  }

 protected:
  // New pixels (all 0) of the given size; raises RangeError for a negative or oversized one.
  void Allocate(std::int32_t width, std::int32_t height);
  // Back to an empty picture without pixels; the key settings stay.
  void Release();
  // A new size over the same storage: no pixel is cleared and, within the room reserved before,
  // nothing is allocated (for a buffer that holds one frame after another). Sizes as Allocate.
  void Reshape(std::int32_t width, std::int32_t height);
  void ReservePixels(std::size_t count) { pixels_.reserve(count); }

 private:
  std::size_t Index(std::int32_t x, std::int32_t y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t pitch_ = 0;
  ZeroedBuffer<std::uint16_t> pixels_;
  bool allocated_ = false;
  std::uint8_t keyMask_ = 0;
  std::uint16_t keyColour_ = 0;
};

// True when the size is one we make: both sides 0..kMaxPictureSide, at most kMaxPicturePixels.
bool IsPictureSize(std::int64_t width, std::int64_t height);
// The bytes of a 16-bit picture of a header's size, or nothing when IsPictureSize refuses it.
// Headers come from outside: their sides are checked before they are multiplied.
std::optional<std::int64_t> PictureBytes(std::int64_t width, std::int64_t height);

}  // namespace xv
