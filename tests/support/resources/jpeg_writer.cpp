/*
 * Encodes computed pixels as a JPEG held in memory. MakeJpeg asks a callback for each pixel, row
 * by row from the top, and the scene background is that same encoder fed with 64-pixel tiles
 * coloured by position.
 */
#include "support/resources/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace xv::test {

Bytes MakeJpeg(int width, int height, JpegKind kind, const JpegPixelFn& pixel, int quality) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);  // a failure here is a broken test: libjpeg exits
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output itself; the final pointer and size are set
  // only by jpeg_finish_compress, and freeing is left to the caller.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  const int channels = kind == JpegKind::Colour ? 3 : kind == JpegKind::Grey ? 1 : 4;
  cinfo.input_components = channels;
  cinfo.in_color_space = kind == JpegKind::Colour ? JCS_RGB : kind == JpegKind::Grey ? JCS_GRAYSCALE : JCS_CMYK;
  // Derives its settings from in_color_space, so that must be set first.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * channels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Four values come back whatever the kind; grey uses only the first, colour the first three.
      const auto v = pixel(x, y);
      for (int c = 0; c < channels; ++c) row[static_cast<std::size_t>(x * channels + c)] = v[c];
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  Bytes out(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return out;
}

// The remainders keep red within 232 and green within 228, so colours repeat after 15 columns or
// 12 rows.
std::array<std::uint8_t, 3> TileColour(int column, int row, std::uint8_t blue) {
  return {static_cast<std::uint8_t>(8 + 16 * (column % 15)), static_cast<std::uint8_t>(8 + 20 * (row % 12)), blue};
}

Bytes SceneBackgroundJpeg(int width, int height, std::uint8_t blue) {
  return MakeJpeg(width, height, JpegKind::Colour, [blue](int x, int y) {
    // Pixel (130, 70) lies in tile (2, 1): red 40, green 28.
    const auto c = TileColour(x / 64, y / 64, blue);
    return std::array<std::uint8_t, 4>{c[0], c[1], c[2], 0};
  });
}

}  // namespace xv::test
