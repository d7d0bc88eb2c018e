// A QR symbol of a text as a picture the picture cache serves: u32 width, u32 height, u32 byte
// count, then the 16-bit pixels row by row (dark modules 0, the rest white), made in memory.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

struct QrLook {
  std::int32_t margin = 2;      // modules of white border
  std::int32_t moduleSize = 4;  // pixels a module
};

// The picture of the N x N modules of a symbol (bit 0 of a module byte set: dark), N x N + the
// margins, each module moduleSize pixels square.
Bytes QrModulesToPicture(const std::uint8_t* modules, std::int32_t width, const QrLook& look);

// Level L, the smallest version that holds the text, 8-bit mode, case kept; nothing when the
// text is empty or the library cannot encode it.
std::optional<Bytes> EncodeQrPicture(std::string_view utf8Text, const QrLook& look = {});

}  // namespace xv
