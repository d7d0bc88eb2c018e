/*
 * Paints the module grid of a QR symbol into a picture in memory, every number and pixel stored
 * low byte first. EncodeQrPicture checks its arguments, lets libqrencode build the symbol and
 * passes the modules on to QrModulesToPicture, which can also be given a grid directly. No state
 * is kept between calls.
 */
#include "resources/qr_picture.h"

#include <qrencode.h>

#include <memory>
#include <string>

namespace xv {
namespace {

constexpr std::uint16_t kQrLight = 0xFFFF, kQrDark = 0;

void QrPutU32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

Bytes QrModulesToPicture(const std::uint8_t* modules, std::int32_t width, const QrLook& look) {
  // The margin counts on both sides: 21 modules with margin 2 and 4 pixels a module give (21 + 4)
  // * 4 = 100 pixels a side, hence 20000 pixel bytes after the 12 of the three counts.
  const std::int32_t side = (width + 2 * look.margin) * look.moduleSize;
  const auto count = static_cast<std::size_t>(side) * static_cast<std::size_t>(side);
  Bytes out;
  out.reserve(12 + 2 * count);
  QrPutU32(out, static_cast<std::uint32_t>(side));
  QrPutU32(out, static_cast<std::uint32_t>(side));
  QrPutU32(out, static_cast<std::uint32_t>(2 * count));
  const std::size_t start = out.size();
  out.resize(start + 2 * count);
  // Light everywhere first, then each dark module's square.
  for (std::size_t i = 0; i < count; ++i) {
    out[start + 2 * i] = static_cast<char>(kQrLight & 0xFF);
    out[start + 2 * i + 1] = static_cast<char>(kQrLight >> 8);
  }
  for (std::int32_t my = 0; my < width; ++my) {
    for (std::int32_t mx = 0; mx < width; ++mx) {
      // Only bit 0 tells dark from light; libqrencode uses the higher bits to mark what a module
      // belongs to.
      if ((modules[my * width + mx] & 1) == 0) continue;
      const std::int32_t top = (my + look.margin) * look.moduleSize, left = (mx + look.margin) * look.moduleSize;
      for (std::int32_t y = top; y < top + look.moduleSize; ++y) {
        for (std::int32_t x = left; x < left + look.moduleSize; ++x) {
          const std::size_t at = start + 2 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(side) + static_cast<std::size_t>(x));
          out[at] = static_cast<char>(kQrDark & 0xFF);
          out[at + 1] = static_cast<char>(kQrDark >> 8);
        }
      }
    }
  }
  return out;
}

std::optional<Bytes> EncodeQrPicture(std::string_view utf8Text, const QrLook& look) {
  if (utf8Text.empty() || look.margin < 0 || look.moduleSize < 1) return std::nullopt;
  // A string_view need not end in a zero byte, which the library's C interface relies on.
  const std::string text(utf8Text);
  const std::unique_ptr<QRcode, void (*)(QRcode*)> symbol(QRcode_encodeString(text.c_str(), 1, QR_ECLEVEL_L, QR_MODE_8, 1),
                                                          QRcode_free);
  if (!symbol || symbol->width <= 0) return std::nullopt;
  return QrModulesToPicture(symbol->data, symbol->width, look);
}

}  // namespace xv
