#include "make_sample_data/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <tuple>
#include <utility>
#include <stdexcept>

namespace xv::sample {
namespace {

// The ideograph whose box decides where the baseline of a cell lies.
constexpr char32_t kReferenceIdeograph = U'\u56FD';
// Coverage from which a cell pixel counts as ink: strokes stay one solid pixel wide at the
// glyph files' small sizes, where a lower threshold smears them.
constexpr int kInkThreshold = 112;

}  // namespace

struct FontFace::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Library() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

bool GlyphMask::Empty() const {
  return std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; });
}

FontFace::FontFace(const std::string& path) : ft_(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&ft_->library) != 0) throw std::runtime_error("FreeType cannot start");
  if (FT_New_Face(ft_->library, path.c_str(), 0, &ft_->face) != 0)
    throw std::runtime_error("cannot open the font " + path);
  if (FT_Select_Charmap(ft_->face, FT_ENCODING_UNICODE) != 0)
    throw std::runtime_error("the font " + path + " has no Unicode character map");
}

FontFace::~FontFace() = default;

bool FontFace::HasGlyph(char32_t codePoint) const {
  return FT_Get_Char_Index(ft_->face, codePoint) != 0;
}

void FontFace::SetSize(int pixelSize) {
  if (pixelSize == currentSize_) return;
  if (FT_Set_Pixel_Sizes(ft_->face, 0, static_cast<FT_UInt>(pixelSize)) != 0)
    throw std::runtime_error("the font cannot be drawn at " + std::to_string(pixelSize) +
                             " pixels");
  currentSize_ = pixelSize;
}

int FontFace::BaselineFor(int pixelSize, int cellHeight) {
  const auto key = std::make_pair(pixelSize, cellHeight);
  if (auto it = baselines_.find(key); it != baselines_.end()) return it->second;
  SetSize(pixelSize);
  int baseline = cellHeight * 4 / 5;
  if (FT_Load_Char(ft_->face, kReferenceIdeograph, FT_LOAD_DEFAULT) == 0) {
    const FT_Glyph_Metrics& m = ft_->face->glyph->metrics;
    const int top = static_cast<int>((m.horiBearingY + 63) >> 6);
    const int height = static_cast<int>((m.height + 63) >> 6);
    baseline = top + (cellHeight - height) / 2;
  }
  baselines_[key] = baseline;
  return baseline;
}

GlyphMask FontFace::Cell(char32_t codePoint, int cellWidth, int cellHeight, int pixelSize) {
  GlyphMask cell{cellWidth, cellHeight,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(cellWidth) * cellHeight, 0)};
  const int baseline = BaselineFor(pixelSize, cellHeight);
  SetSize(pixelSize);
  if (FT_Get_Char_Index(ft_->face, codePoint) == 0) return cell;
  if (FT_Load_Char(ft_->face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) return cell;
  if (ft_->face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return cell;
  // A pixel's coverage: the grey level, or full for a set bit of a monochrome bitmap.
  const auto coverage = [](const FT_Bitmap& b, int row, int col) -> int {
    if (b.pixel_mode == FT_PIXEL_MODE_MONO) return (b.buffer[row * b.pitch + col / 8] >> (7 - col % 8) & 1) ? 255 : 0;
    return b.buffer[row * b.pitch + col];
  };
  // Only the pixels dark enough to be ink count: the faint edge of the anti-aliased bitmap
  // neither makes a glyph too wide nor takes a place in the cell.
  const auto inkColumns = [&coverage](const FT_Bitmap& b) {
    int first = static_cast<int>(b.width), last = -1;
    for (int row = 0; row < static_cast<int>(b.rows); ++row)
      for (int col = 0; col < static_cast<int>(b.width); ++col)
        if (coverage(b, row, col) >= kInkThreshold) first = std::min(first, col), last = std::max(last, col);
    return std::pair{first, last};
  };
  auto [first, last] = inkColumns(ft_->face->glyph->bitmap);
  if (last < 0) return cell;
  // A glyph whose ink is wider than its cell (m, w, M and W in the half-width cells) is narrowed
  // to fit instead of losing its right-hand strokes. It is rendered in one bit a pixel: squeezed
  // and anti-aliased, its thin outer stems would turn too faint to count as ink (M read as V).
  const bool narrowed = last - first + 1 > cellWidth;
  for (int inked = last - first + 1, squeezed = 0; inked > cellWidth && squeezed < 4; ++squeezed) {
    const FT_Fixed factor = 0x10000L * (cellWidth - squeezed) / inked;
    FT_Matrix squeeze{factor, 0, 0, 0x10000L};
    FT_Set_Transform(ft_->face, &squeeze, nullptr);
    const bool loaded =
        FT_Load_Char(ft_->face, codePoint, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) == 0;
    FT_Set_Transform(ft_->face, nullptr, nullptr);
    if (!loaded || ft_->face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return cell;
    std::tie(first, last) = inkColumns(ft_->face->glyph->bitmap);
    if (last < 0) return cell;
    inked = last - first + 1;
  }
  const FT_GlyphSlot g = ft_->face->glyph;
  const FT_Bitmap& b = g->bitmap;
  const int inkWidth = last - first + 1;
  const int advance = static_cast<int>((g->advance.x + 32) >> 6);
  const int originX = (cellWidth - std::min(advance, cellWidth)) / 2;
  // A narrowed glyph is centred; any other keeps its bearing unless that would push its ink
  // past one of the cell's edges, when it is moved back inside.
  const int inkLeft = narrowed ? (cellWidth - inkWidth) / 2
                               : std::clamp(originX + g->bitmap_left + first, 0, std::max(0, cellWidth - inkWidth));
  const int left = inkLeft - first;
  const int top = baseline - g->bitmap_top;
  for (int row = 0; row < static_cast<int>(b.rows); ++row) {
    for (int col = first; col <= last; ++col) {
      const int x = left + col, y = top + row;
      if (x < 0 || y < 0 || x >= cellWidth || y >= cellHeight) continue;
      if (coverage(b, row, col) >= kInkThreshold) cell.pixels[static_cast<std::size_t>(y) * cellWidth + x] = 1;
    }
  }
  return cell;
}

GlyphMask FontFace::Line(std::u32string_view text, int pixelSize) {
  SetSize(pixelSize);
  const FT_Size_Metrics& sm = ft_->face->size->metrics;
  const int ascender = static_cast<int>((sm.ascender + 63) >> 6);
  const int height = static_cast<int>((sm.height + 63) >> 6);
  int width = 0;
  for (char32_t c : text) {
    if (FT_Load_Char(ft_->face, c, FT_LOAD_DEFAULT) == 0)
      width += static_cast<int>((ft_->face->glyph->advance.x + 32) >> 6);
  }
  GlyphMask line{width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0)};
  int pen = 0;
  for (char32_t c : text) {
    if (FT_Load_Char(ft_->face, c, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot g = ft_->face->glyph;
    const FT_Bitmap& b = g->bitmap;
    for (int row = 0; row < static_cast<int>(b.rows) && b.pixel_mode == FT_PIXEL_MODE_GRAY; ++row) {
      for (int col = 0; col < static_cast<int>(b.width); ++col) {
        const int x = pen + g->bitmap_left + col, y = ascender - g->bitmap_top + row;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        auto& p = line.pixels[static_cast<std::size_t>(y) * width + x];
        p = std::max<std::uint8_t>(p, b.buffer[row * b.pitch + col]);
      }
    }
    pen += static_cast<int>((g->advance.x + 32) >> 6);
  }
  return line;
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<std::uint8_t>(utf8[i]);
    int extra = b < 0x80             ? 0
                : (b & 0xE0) == 0xC0 ? 1
                : (b & 0xF0) == 0xE0 ? 2
                : (b & 0xF8) == 0xF0 ? 3
                                     : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto t = static_cast<std::uint8_t>(utf8[i + k]);
      if ((t & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (t & 0x3F);
    }
    out += ok ? c : U'\uFFFD';
    i += ok ? static_cast<std::size_t>(extra) + 1 : 1;
  }
  return out;
}

}  // namespace xv::sample
