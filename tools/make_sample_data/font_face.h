// One outline font opened through FreeType, drawn as one-bit glyph cells for the glyph files and
// as coverage masks for the labels of the generated pictures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace xv::sample {

// Row by row from the top; one byte per pixel (0 or 1 for cells, 0..255 for coverage).
struct GlyphMask {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool Empty() const;
};

class FontFace {
 public:
  // Raises std::runtime_error when the file cannot be opened as a font.
  explicit FontFace(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool HasGlyph(char32_t codePoint) const;
  // The character drawn at `pixelSize` into a cell, centred across its width and set on one
  // baseline for the size so that ideographs sit in the middle of the cell. Ink only.
  GlyphMask Cell(char32_t codePoint, int cellWidth, int cellHeight, int pixelSize);
  // A line of text as anti-aliased coverage, as wide as its advances and one line high.
  GlyphMask Line(std::u32string_view text, int pixelSize);

 private:
  struct Library;
  int BaselineFor(int pixelSize, int cellHeight);
  void SetSize(int pixelSize);

  std::unique_ptr<Library> ft_;
  std::map<std::pair<int, int>, int> baselines_;
  int currentSize_ = 0;
};

// UTF-8 text as code points (invalid bytes become U+FFFD).
std::u32string Utf8ToCodePoints(std::string_view utf8);

}  // namespace xv::sample
