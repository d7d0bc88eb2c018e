// The glyph text renderer: GB texts drawn from the bitmap glyph tables in three sizes and three
// styles, onto a surface or into a memory picture, through caches of rendered glyph cells.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "resources/qe_plain_pic.h"
#include "resources/surface_view.h"

namespace xv {

enum class GlyphSize : std::uint8_t { Small = 0, Medium = 1, Large = 2 };

// Text styles.
inline constexpr std::uint8_t kStyleBox = 0;
inline constexpr std::uint8_t kStyleOutline = 1;
inline constexpr std::uint8_t kStyleShadow = 2;

inline constexpr std::uint16_t kShadowColour = 0x1082;
inline constexpr std::uint16_t kEmptyGlyphSlot = 0xFFFF;

// Slots per cache, by size (small, medium, large) and width (half, full).
struct GlyphCacheConfig {
  std::array<std::array<std::int32_t, 2>, 3> capacity{};
};
// The main window's choice by the free video memory class (0..2; others are clamped). The
// medium caches follow the small ones.
GlyphCacheConfig GlyphCacheConfigFor(std::int32_t videoMemoryClass);

// One glyph: the byte code of a half-width glyph, or the index (0..13,909) of a full-width one.
struct GlyphRef {
  bool fullWidth = false;
  std::uint8_t code = 0;
  std::uint16_t index = 0;
};

// Outline colour of a font colour (a colour without an entry is its own outline).
std::uint16_t OutlineColourOf(std::uint16_t fontColour);

class Tqe_Chinese {
 public:
  explicit Tqe_Chinese(const GlyphCacheConfig& config);
  Tqe_Chinese(const Tqe_Chinese&) = delete;
  Tqe_Chinese& operator=(const Tqe_Chinese&) = delete;

  // Draws Text with its top-left at (X, Y), breaking lines only where the next character would
  // pass Width; returns the Y below the last line. Colours and style hold for this call only.
  // With a non-zero Transparent, cell pixels of 0 are not drawn.
  std::int32_t DrawString(std::int32_t x, std::int32_t y, std::uint8_t style,
                          std::int32_t fontColour, std::int32_t backColour, std::int32_t width,
                          std::int32_t lineHeight, std::string_view text,
                          const SurfaceView& surface, std::uint8_t transparent) {
    return DrawStringOnSurface(GlyphSize::Small, x, y, style, fontColour, backColour, width,
                               lineHeight, text, surface, transparent);
  }
  std::int32_t DrawStringMedium(std::int32_t x, std::int32_t y, std::uint8_t style,
                                std::int32_t fontColour, std::int32_t backColour,
                                std::int32_t width, std::int32_t lineHeight, std::string_view text,
                                const SurfaceView& surface, std::uint8_t transparent) {
    return DrawStringOnSurface(GlyphSize::Medium, x, y, style, fontColour, backColour, width,
                               lineHeight, text, surface, transparent);
  }
  std::int32_t DrawStringLarge(std::int32_t x, std::int32_t y, std::uint8_t style,
                               std::int32_t fontColour, std::int32_t backColour,
                               std::int32_t width, std::int32_t lineHeight, std::string_view text,
                               const SurfaceView& surface, std::uint8_t transparent) {
    return DrawStringOnSurface(GlyphSize::Large, x, y, style, fontColour, backColour, width,
                               lineHeight, text, surface, transparent);
  }
  // Into a memory picture: a non-zero Transparent makes the back colour transparent.
  std::int32_t DrawStringToPic(std::int32_t x, std::int32_t y, std::uint8_t style,
                               std::int32_t fontColour, std::int32_t backColour,
                               std::int32_t width, std::int32_t lineHeight, std::string_view text,
                               Tqe_PlainPic& picture, std::uint8_t transparent) {
    return DrawStringIntoPic(GlyphSize::Small, x, y, style, fontColour, backColour, width,
                             lineHeight, text, picture, transparent);
  }
  std::int32_t DrawStringLargeToPic(std::int32_t x, std::int32_t y, std::uint8_t style,
                                    std::int32_t fontColour, std::int32_t backColour,
                                    std::int32_t width, std::int32_t lineHeight,
                                    std::string_view text, Tqe_PlainPic& picture,
                                    std::uint8_t transparent) {
    return DrawStringIntoPic(GlyphSize::Large, x, y, style, fontColour, backColour, width,
                             lineHeight, text, picture, transparent);
  }

  // Any size onto a surface, and the small or large size into a picture.
  std::int32_t DrawStringOnSurface(GlyphSize size, std::int32_t x, std::int32_t y,
                                   std::uint8_t style, std::int32_t fontColour,
                                   std::int32_t backColour, std::int32_t width,
                                   std::int32_t lineHeight, std::string_view text,
                                   const SurfaceView& surface, std::uint8_t transparent);
  std::int32_t DrawStringIntoPic(GlyphSize size, std::int32_t x, std::int32_t y,
                                 std::uint8_t style, std::int32_t fontColour,
                                 std::int32_t backColour, std::int32_t width,
                                 std::int32_t lineHeight, std::string_view text,
                                 Tqe_PlainPic& picture, std::uint8_t transparent);

  // Width of Text on one line, measured exactly as it is drawn.
  std::int32_t TextWidth(std::string_view text, std::uint8_t style) const;
  std::int32_t TextWidthMedium(std::string_view text, std::uint8_t style) const;
  std::int32_t TextWidthLarge(std::string_view text, std::uint8_t style) const;

  // Values outside 0..0xFFFE become 0xFFFF; the outline colour follows the font colour.
  void SetColors(std::int32_t fontColour, std::int32_t backColour);
  void SetStyle(std::uint8_t style) { style_ = style; }
  std::uint16_t FontColour() const { return fontColour_; }
  std::uint16_t BackColour() const { return backColour_; }
  std::uint16_t OutlineColour() const { return outlineColour_; }
  std::uint8_t Style() const { return style_; }

  std::uint16_t GlyphIndex(std::uint8_t lead, std::uint8_t trail) const;
  // Raw bits of one glyph of the tables that IsSimplifiedMode picks. Kind 1 small full-width
  // (30 bytes), 2 small half-width (15), 3 large full-width (72), 4 large half-width (48);
  // `lastByte` is the table offset of the glyph's last byte. Copies nothing (false) for another
  // kind, a range outside the table, a table not loaded or a buffer too small.
  bool CopyGlyphBits(std::span<std::uint8_t> buffer, std::int32_t lastByte, std::int32_t kind) const;

  // One glyph in the current style and colours, through its cache.
  void DrawGlyph(GlyphSize size, std::int32_t x, std::int32_t y, std::uint8_t transparent,
                 const SurfaceView& target, const GlyphRef& glyph);
  void DrawGlyphToPic(GlyphSize size, std::int32_t x, std::int32_t y, std::uint8_t transparent,
                      Tqe_PlainPic& target, const GlyphRef& glyph);

  // The cache of a size and width: its surface of cells and its capacity (for tests).
  const Tqe_PlainPic& CacheSurface(GlyphSize size, bool fullWidth) const;
  std::int32_t CacheCapacity(GlyphSize size, bool fullWidth) const;
  std::int32_t CacheSlotsUsed(GlyphSize size, bool fullWidth) const;

 private:
  struct Slot {
    std::uint16_t key = kEmptyGlyphSlot;
    std::uint8_t style = 0;
    std::uint16_t backColour = 0;
    std::uint16_t fontColour = 0;
    std::uint16_t scriptMode = 0;
    GlyphRef glyph;
    // The cell picture holds the slot's glyph (only text drawn into pictures needs it).
    bool cellBuilt = false;
    Tqe_PlainPic cell;
  };
  struct Cache {
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    std::int32_t next = 0;
    std::int32_t capacity = 0;
    std::unique_ptr<Slot[]> slots;  // pictures stay where they are made
    Tqe_PlainPic surface;
    // The slots of each glyph key, a chain through nextWithKey (-1 ends it); empty slots are in
    // no chain. A look-up walks the few slots of its key instead of the whole cache.
    std::vector<std::int16_t> firstWithKey;
    std::vector<std::int16_t> nextWithKey;
  };

  Cache& CacheOf(GlyphSize size, bool fullWidth);
  const Cache& CacheOf(GlyphSize size, bool fullWidth) const;
  // The slot holding the glyph in the current style, colours and script, built on a miss.
  std::int32_t FindOrBuild(GlyphSize size, const GlyphRef& glyph);
  // The glyph's cell in the current style and colours, row by row.
  void BuildCell(GlyphSize size, const GlyphRef& glyph, std::uint16_t* pixels, std::int32_t cellWidth,
                 std::int32_t cellHeight);
  std::int32_t HalfAdvance(GlyphSize size) const;
  template <class DrawOne>
  std::int32_t DrawText(GlyphSize size, std::int32_t x, std::int32_t y, std::uint8_t style,
                        std::int32_t fontColour, std::int32_t backColour, std::int32_t width,
                        std::int32_t lineHeight, std::string_view text, DrawOne drawOne);
  std::int32_t MeasureText(GlyphSize size, std::string_view text, std::uint8_t style) const;

  std::array<std::array<Cache, 2>, 3> caches_;
  std::uint16_t fontColour_ = 0xFFFF;
  std::uint16_t backColour_ = 0;
  std::uint16_t outlineColour_ = 0x8410;
  std::uint8_t style_ = kStyleBox;
};

// The one renderer that every text drawer reaches; it lives while the display surfaces do.
void CreateChinese(const GlyphCacheConfig& config);
void DestroyChinese();
bool ChineseExists();
// Raises GameError when there is no renderer.
Tqe_Chinese& Chinese();

}  // namespace xv
