// JPEG entries of resource archives: the entry's header is read when it is opened, then
// rectangles of it (whole pictures, 64x64 tiles, full pages) are decoded into BGR rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/byte_string.h"

namespace xv {

class Tqe_MrgFile;

class TIJL_JpgToBmp {
 public:
  TIJL_JpgToBmp() = default;

  // Reads the entry and its header. Afterwards Open() tells whether it can be decoded: not for
  // a missing or damaged entry, a four-channel picture or one larger than any we draw (logged
  // once per entry). Opening releases the entry opened before.
  void IjlOpenEntry(std::int32_t entry, Tqe_MrgFile& archive);
  // Decodes the rectangle into `out`: bottom - top rows of RowStride(right - left) bytes, blue,
  // green and red per pixel (grey pictures too). Does nothing when not open or when `out` is too
  // small. A decoding failure is logged once and closes the decoder.
  void IjlDecodeRect(std::span<std::uint8_t> out, std::int32_t left, std::int32_t top,
                     std::int32_t right, std::int32_t bottom);

  bool Open() const { return open_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  // As stored (1 or 3); decoded rows always have three bytes per pixel.
  std::int32_t Channels() const { return channels_; }
  const std::string& ErrorText() const { return errorText_; }

  // Bytes per decoded row: 3 x width rounded up to a multiple of 4.
  static std::size_t RowStride(std::int32_t width);
  // The decoder's text for a status, then "(", the status and ")".
  static std::string IjlErrorText(int status);
  // Rows of a 24-bit bitmap (blue, green, red; `stride` bytes apart) as 5-6-5 words written one
  // after another. False, writing nothing, when either buffer is too small.
  static bool BitmapToRgb565(std::span<const std::uint8_t> bgr, std::int32_t width,
                             std::int32_t height, std::size_t stride, std::span<std::uint16_t> out);

 private:
  void Close();

  Bytes stream_;
  const Tqe_MrgFile* archive_ = nullptr;
  std::int32_t entry_ = -1;
  bool open_ = false;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t channels_ = 0;
  std::string errorText_;
};

}  // namespace xv
