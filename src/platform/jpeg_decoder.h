// JPEG pictures held in memory, through libjpeg-turbo: the header (size and channels) and the
// decoding of one rectangle into blue-green-red rows. Grey pictures come out as BGR too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace xv::platform {

// Results: 0, or one of these negative statuses.
inline constexpr int kJpegOk = 0;
inline constexpr int kJpegBadHeader = -2;     // not a JPEG, or its header is damaged
inline constexpr int kJpegUnsupported = -3;   // four channels (CMYK, YCCK) or another layout
inline constexpr int kJpegDecodeFailed = -4;  // the picture data is damaged
inline constexpr int kJpegBadArguments = -5;  // a rectangle or buffer that does not fit

struct JpegInfo {
  int width = 0;
  int height = 0;
  int channels = 0;  // as stored: 1 grey, 3 colour
};

// The fixed text of a status (English, ASCII).
std::string JpegStatusText(int status);

// Reads the header; four-channel pictures give kJpegUnsupported. `detail` gets the decoder's
// own message on a failure.
int ReadJpegHeader(std::span<const std::uint8_t> jpeg, JpegInfo& info, std::string& detail);

// Decodes the pixels of the rectangle [left, right) x [top, bottom) that lie inside the picture
// into `out`: row r of the rectangle starts at r x stride, pixel c at 3c, bytes blue, green, red.
// Parts of the rectangle outside the picture are not written. `out` must hold
// stride x (bottom - top) bytes and stride at least 3 x (right - left).
int DecodeJpegRect(std::span<const std::uint8_t> jpeg, int left, int top, int right, int bottom,
                   std::span<std::uint8_t> out, std::size_t stride, std::string& detail);

}  // namespace xv::platform
