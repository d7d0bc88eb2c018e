// Menu picture archives for tests: entries of int32 width, height and byte count followed by the
// 5-6-5 words, pictures whose every pixel tells where it came from, and the archives written
// under a test's resource root. Header-only so that the resource tests and benchmarks can use it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "support/common/temp_dir.h"
#include "support/resources/mrg_writer.h"

namespace xv::test {

inline Bytes MenuPictureEntry(std::int32_t width, std::int32_t height,
                              const std::vector<std::uint16_t>& pixels) {
  Bytes out;
  AppendInt32(out, width);
  AppendInt32(out, height);
  AppendInt32(out, 2 * width * height);
  // Sized once and copied whole: pictures of a whole window are megabytes, and the tests run
  // unoptimised under the sanitizers, where a string's append per byte was most of a case.
  const std::size_t start = out.size();
  out.resize(start + 2 * pixels.size());
  char* at = out.data() + start;
  const std::uint16_t* from = pixels.data();
  const std::size_t count = pixels.size();
  if constexpr (std::endian::native == std::endian::little) {
    if (count > 0) std::memcpy(at, from, 2 * count);
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      at[2 * i] = static_cast<char>(from[i] & 0xFF);
      at[2 * i + 1] = static_cast<char>(from[i] >> 8);
    }
  }
  return out;
}

// Pixel (x, y) is seed + x + 64 y (never 0 for a positive seed): every pixel is recognisable.
inline std::vector<std::uint16_t> SeededPixels(std::int32_t width, std::int32_t height,
                                               std::uint16_t seed) {
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width > 0 && height > 0 ? width * height : 0));
  std::uint16_t* out = pixels.data();
  for (std::int32_t y = 0; y < height; ++y) {
    for (std::int32_t x = 0; x < width; ++x) {
      *out++ = static_cast<std::uint16_t>(seed + x + 64 * y);
    }
  }
  return pixels;
}

inline Bytes SeededMenuPicture(std::int32_t width, std::int32_t height, std::uint16_t seed) {
  return MenuPictureEntry(width, height, SeededPixels(width, height, seed));
}

// A panel of one colour with a white edge one pixel wide, for drawings that should show where
// each picture lies.
inline Bytes EdgedMenuPicture(std::int32_t width, std::int32_t height, std::uint16_t colour) {
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(width * height), colour);
  for (std::int32_t x = 0; x < width; ++x)
    pixels[static_cast<std::size_t>(x)] = pixels[static_cast<std::size_t>((height - 1) * width + x)] = 0xFFFF;
  for (std::int32_t y = 0; y < height; ++y)
    pixels[static_cast<std::size_t>(y * width)] = pixels[static_cast<std::size_t>(y * width + width - 1)] = 0xFFFF;
  return MenuPictureEntry(width, height, pixels);
}

// An archive of `names`, each a seeded picture of the given size (seed 100 for the first name,
// 200 for the second, ...), written to `relative` under the folder.
inline void WriteSeededMenuArchive(const TempDir& dir, std::string_view relative,
                                   const std::vector<std::string>& names, std::int32_t width = 4,
                                   std::int32_t height = 3) {
  std::vector<MrgEntrySpec> entries;
  for (std::size_t i = 0; i < names.size(); ++i) {
    entries.push_back({names[i], SeededMenuPicture(width, height,
                                                   static_cast<std::uint16_t>(100 * (i + 1)))});
  }
  dir.Write(relative, BuildMrgArchive(entries));
}

}  // namespace xv::test
