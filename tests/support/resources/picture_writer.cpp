/*
 * Turns pixels into the bytes of picture entries, with numbers and 16-bit colours stored low byte
 * first. A palette picture takes two steps: PackPaletteRows makes the rows, and
 * PalettePictureEntry puts them behind the header and palette without checking them.
 */
#include "support/resources/picture_writer.h"

#include "support/resources/mrg_writer.h"

namespace xv::test {

Bytes PlainPictureEntry(std::int32_t width, std::int32_t height,
                        const std::vector<std::uint16_t>& pixels) {
  Bytes out;
  AppendInt32(out, width);
  AppendInt32(out, height);
  for (std::uint16_t p : pixels) {
    out += static_cast<char>(p & 0xFF);
    out += static_cast<char>(p >> 8);
  }
  return out;
}

Bytes PackPaletteRows(const std::vector<std::uint8_t>& indices, std::int32_t width,
                      std::int32_t height) {
  Bytes out;
  for (std::int32_t y = 0; y < height; ++y) {
    const std::uint8_t* row = indices.data() + static_cast<std::size_t>(y) * width;
    std::int32_t x = 0;
    while (x < width) {
      // Runs stop at 255, the most a count byte holds, and at the row's end: 300 equal pixels
      // become runs of 255 and 45.
      std::int32_t n = 1;
      while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
      // The first pixel unlike its neighbour ends the runs, even if longer runs follow. Row 5 5 5
      // 7 8 packs to 3 5 0 7 8. The literal bytes carry no length, so a reader needs the width. A
      // lone last pixel is a run of 1.
      if (n == 1 && width - x > 1 && row[x + 1] != row[x]) {
        // Mixed tail: the rest of the row literally.
        out += '\0';
        out.append(reinterpret_cast<const char*>(row + x), static_cast<std::size_t>(width - x));
        break;
      }
      out += static_cast<char>(n);
      out += static_cast<char>(row[x]);
      x += n;
    }
  }
  return out;
}

Bytes PalettePictureEntry(const PalettePicture& picture) {
  Bytes out;
  AppendInt32(out, picture.width);
  AppendInt32(out, picture.height);
  AppendInt32(out, picture.kept1);
  AppendInt32(out, picture.kept2);
  AppendInt32(out, static_cast<std::int32_t>(picture.palette.size() * 2));
  for (std::uint16_t c : picture.palette) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  AppendInt32(out, static_cast<std::int32_t>(picture.packedRows.size()));
  out += picture.packedRows;
  return out;
}

}  // namespace xv::test
