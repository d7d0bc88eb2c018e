/*
 * Draws shapes and text on a raster of 5-6-5 words and turns the result into bytes for a menu
 * entry, a palette entry or a JPEG file. Shapes end in FillRect or Set, which clip to the picture,
 * so a rectangle may hang over an edge. Text comes from FontFace as a coverage mask that Blend
 * lays over the pixels. Colours computed here pass through ToRgb565, which keeps word 0 free for
 * transparency; raw words given to Set, FillRect or Ellipse are stored unchanged.
 */
#include "make_sample_data/picture.h"

#include <algorithm>

#include "support/resources/jpeg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::sample {
namespace {

// Low byte first whatever the host's byte order: 258 becomes 02 01 00 00.
void PutInt32(Bytes& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Gives `a` at t = 0 and exactly `b` at t = total; `total` must not be 0.
std::uint8_t Mix(std::uint8_t a, std::uint8_t b, int t, int total) {
  return static_cast<std::uint8_t>((a * (total - t) + b * t) / total);
}

}  // namespace

std::uint16_t ToRgb565(Rgb c) {
  const auto p = static_cast<std::uint16_t>((c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
  // Dark colours also reach 0 by losing their low bits: {7, 3, 7} packs to 0 and would otherwise
  // turn transparent.
  return p == 0 ? kOpaqueBlack : p;
}

Rgb FromRgb565(std::uint16_t p) {
  const int r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
  // The top bits are repeated in the low ones so that full intensity survives: 31 gives 248 | 7 =
  // 255, where a plain shift would stop at 248.
  return {static_cast<std::uint8_t>(r << 3 | r >> 2), static_cast<std::uint8_t>(g << 2 | g >> 4),
          static_cast<std::uint8_t>(b << 3 | b >> 2)};
}

Picture::Picture(int width, int height, std::uint16_t fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

void Picture::Set(int x, int y, std::uint16_t colour) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = colour;
}

void Picture::FillRect(int x, int y, int w, int h, std::uint16_t colour) {
  for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) pixels_[Index(i, j)] = colour;
}

void Picture::Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom) {
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 lets the last row reach `bottom` exactly; the minimum of 1 avoids a
    // division by zero for a single row.
    const Rgb c{Mix(top.r, bottom.r, j, std::max(1, h - 1)),
                Mix(top.g, bottom.g, j, std::max(1, h - 1)),
                Mix(top.b, bottom.b, j, std::max(1, h - 1))};
    FillRect(x, y + j, w, 1, ToRgb565(c));
  }
}

void Picture::Bevel(int x, int y, int w, int h, bool raised) {
  const std::uint16_t light = ToRgb565({236, 228, 210}), dark = ToRgb565({70, 60, 48});
  const std::uint16_t a = raised ? light : dark, b = raised ? dark : light;
  FillRect(x, y, w, 1, a);
  FillRect(x, y, 1, h, a);
  // Drawn after the top and left edges, so these two take the shared top-right and bottom-left
  // corners.
  FillRect(x, y + h - 1, w, 1, b);
  FillRect(x + w - 1, y, 1, h, b);
}

void Picture::Ellipse(int x, int y, int w, int h, std::uint16_t colour, int thickness) {
  const double rx = w / 2.0, ry = h / 2.0, cx = x + rx, cy = y + ry;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      // Distances are measured from pixel centres, which keeps the shape symmetric: in a 4 by 4
      // box a corner gives 0.75² + 0.75² = 1.125 and stays out.
      const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
      const double d = dx * dx + dy * dy;
      if (d > 1.0) continue;
      if (thickness > 0) {
        // The floor of 0.5 keeps the divisors below above zero when the ring is as thick as the
        // radius.
        const double inner_rx = std::max(0.5, rx - thickness),
                     inner_ry = std::max(0.5, ry - thickness);
        const double ix = (i + 0.5 - cx) / inner_rx, iy = (j + 0.5 - cy) / inner_ry;
        if (ix * ix + iy * iy < 1.0) continue;
      }
      Set(i, j, colour);
    }
  }
}

void Picture::Blend(int x, int y, std::uint16_t colour, int coverage) {
  // Zero coverage must leave here: mixing would send an untouched transparent pixel through
  // ToRgb565 and make it opaque near-black.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  const Rgb under = FromRgb565(pixels_[Index(x, y)]), over = FromRgb565(colour);
  pixels_[Index(x, y)] =
      ToRgb565({Mix(under.r, over.r, coverage, 255), Mix(under.g, over.g, coverage, 255),
                Mix(under.b, over.b, coverage, 255)});
}

void Picture::Text(FontFace& font, int x, int y, std::string_view utf8, int pixelSize,
                   std::uint16_t colour) {
  const GlyphMask line = font.Line(Utf8ToCodePoints(utf8), pixelSize);
  for (int j = 0; j < line.height; ++j)
    for (int i = 0; i < line.width; ++i) Blend(x + i, y + j, colour, line.At(i, j));
}

void Picture::TextCentred(FontFace& font, int x, int y, int w, int h, std::string_view utf8,
                          int pixelSize, std::uint16_t colour) {
  const GlyphMask line = font.Line(Utf8ToCodePoints(utf8), pixelSize);
  // Text larger than the rectangle gets a negative offset and overhangs it on both sides; only the
  // picture's edges clip it.
  const int left = x + (w - line.width) / 2, top = y + (h - line.height) / 2;
  for (int j = 0; j < line.height; ++j)
    for (int i = 0; i < line.width; ++i) Blend(left + i, top + j, colour, line.At(i, j));
}

Bytes MenuPictureEntry(const Picture& picture) {
  Bytes out;
  PutInt32(out, picture.Width());
  PutInt32(out, picture.Height());
  PutInt32(out, 2 * picture.Width() * picture.Height());
  for (std::uint16_t p : picture.Pixels()) {
    out += static_cast<char>(p & 0xFF);
    out += static_cast<char>(p >> 8);
  }
  return out;
}

Bytes PaletteEntry(const Picture& p) {
  std::vector<std::uint16_t> palette;
  std::vector<std::uint8_t> indices;
  indices.reserve(p.Pixels().size());
  for (const std::uint16_t c : p.Pixels()) {
    auto at = std::find(palette.begin(), palette.end(), c);
    if (at == palette.end()) {
      // Indices are one byte, so once 256 colours are stored any further new one falls back to
      // index 0, the first colour met.
      if (palette.size() == 256) at = palette.begin();
      else at = palette.insert(palette.end(), c);
    }
    indices.push_back(static_cast<std::uint8_t>(at - palette.begin()));
  }
  return test::PalettePictureEntry(
      {p.Width(), p.Height(), 0, 0, palette, test::PackPaletteRows(indices, p.Width(), p.Height())});
}

Bytes JpegOf(const Picture& picture, int quality) {
  return test::MakeJpeg(
      picture.Width(), picture.Height(), test::JpegKind::Colour,
      [&](int x, int y) {
        const Rgb c = picture.RgbAt(x, y);
        return std::array<std::uint8_t, 4>{c.r, c.g, c.b, 0};
      },
      quality);
}

}  // namespace xv::sample
