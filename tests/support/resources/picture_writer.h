// Picture entries for tests: 16-bit pictures and run-length packed palette pictures, laid out as
// the archives hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::test {

// int32 width, int32 height, then the words row by row.
Bytes PlainPictureEntry(std::int32_t width, std::int32_t height,
                        const std::vector<std::uint16_t>& pixels);

// Rows packed as runs of equal indices (count, index) with a 0 and literal bytes for a row's
// tail where runs do not pay.
Bytes PackPaletteRows(const std::vector<std::uint8_t>& indices, std::int32_t width,
                      std::int32_t height);

struct PalettePicture {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t kept1 = 0;
  std::int32_t kept2 = 0;
  std::vector<std::uint16_t> palette;
  Bytes packedRows;  // PackPaletteRows or hand-made bytes
};

// int32 width, height, the two kept values, palette length in bytes, the palette, packed length,
// the packed rows.
Bytes PalettePictureEntry(const PalettePicture& picture);

}  // namespace xv::test
