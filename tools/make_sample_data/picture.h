// A 16-bit (RGB 5-6-5) picture that the sample data's windows, buttons and pages are drawn on,
// with the few drawing steps they need, and the entry layouts the client reads pictures from.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "make_sample_data/font_face.h"

namespace xv::sample {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

std::uint16_t ToRgb565(Rgb c);
Rgb FromRgb565(std::uint16_t p);
// Colour 0 is the pictures' transparent colour; opaque black is drawn as this near-black.
inline constexpr std::uint16_t kOpaqueBlack = 0x0841;

class Picture {
 public:
  Picture(int width, int height, std::uint16_t fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint16_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, std::uint16_t colour);
  const std::vector<std::uint16_t>& Pixels() const { return pixels_; }

  void FillRect(int x, int y, int w, int h, std::uint16_t colour);
  // A vertical blend from `top` to `bottom` over the rectangle.
  void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
  // A raised (or sunken) edge one pixel wide around the rectangle.
  void Bevel(int x, int y, int w, int h, bool raised);
  // The ellipse inside the rectangle, filled or as a ring `thickness` pixels wide.
  void Ellipse(int x, int y, int w, int h, std::uint16_t colour, int thickness = 0);
  // UTF-8 text in `colour`, its top-left at (x, y); coverage blended over what is there.
  void Text(FontFace& font, int x, int y, std::string_view utf8, int pixelSize,
            std::uint16_t colour);
  // The same centred in the rectangle.
  void TextCentred(FontFace& font, int x, int y, int w, int h, std::string_view utf8, int pixelSize,
                   std::uint16_t colour);

  // RGB rows for the JPEG writer.
  Rgb RgbAt(int x, int y) const { return FromRgb565(At(x, y)); }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  void Blend(int x, int y, std::uint16_t colour, int coverage);

  int width_;
  int height_;
  std::vector<std::uint16_t> pixels_;
};

// A menu picture entry: int32 width, int32 height, int32 pixel byte count, the 5-6-5 words.
Bytes MenuPictureEntry(const Picture& picture);
// The picture as a palette entry of an archive's sprites: its colours (at most 256) in order of
// first use.
Bytes PaletteEntry(const Picture& picture);
// The picture as a JPEG file of the given quality.
Bytes JpegOf(const Picture& picture, int quality = 90);

}  // namespace xv::sample
