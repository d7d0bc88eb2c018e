#include "resources/qe_chinese.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <memory>

#include "core/errors.h"
#include "core/gb_big5.h"
#include "resources/display_format.h"
#include "resources/glyph_tables.h"
#include "resources/pixel_routines.h"
#include "resources/script_setting.h"

namespace xv {
namespace {

struct SizeInfo {
  std::int32_t halfWidth;     // glyph box of a half-width glyph (as stored for the large size)
  std::int32_t fullWidth;     // glyph box of a full-width glyph
  std::int32_t height;        // glyph height
  std::int32_t halfAdvance;   // without the outline style's extra column
};

constexpr std::array<SizeInfo, 3> kSizes = {{
    {8, 16, 15, 8},    // small
    {10, 20, 19, 10},  // medium: the small glyphs stretched
    {16, 24, 24, 12},  // large: half-width glyphs stored 16 wide, 12 shown
}};

// Medium glyphs: destination row or column -> row or column of the small glyph.
constexpr std::array<std::uint8_t, 19> kMediumRows = {0, 1, 2,  2,  3,  4,  5,  6,  6, 7,
                                                      8, 9, 10, 10, 11, 12, 13, 13, 14};
constexpr std::array<std::uint8_t, 10> kMediumHalfColumns = {0, 1, 1, 2, 3, 4, 5, 5, 6, 7};
constexpr std::array<std::uint8_t, 20> kMediumFullColumns = {0, 1,  2,  3,  3,  4,  5,  6,  7,  7,
                                                             8, 9, 10, 11, 11, 12, 13, 14, 14, 15};

constexpr std::int32_t kCellsPerRow = 20;
constexpr std::int32_t kMaxGlyphSide = 24;

const SizeInfo& Info(GlyphSize size) { return kSizes[static_cast<std::size_t>(size)]; }

struct OutlinePair {
  std::uint16_t font, outline;
};
constexpr std::array<OutlinePair, 11> kOutlines = {{{0xFFFF, 0x8410},
                                                    {0xF800, 0xA800},
                                                    {0x07E0, 0x0540},
                                                    {0x001F, 0x0015},
                                                    {0xF81F, 0xA815},
                                                    {0xFD55, 0xAD55},
                                                    {0xFFE0, 0xAD60},
                                                    {0xFC00, 0xAAA0},
                                                    {0x07FF, 0x0575},
                                                    {0xC618, 0x528A},
                                                    {0x8410, 0x528A}}};

std::uint16_t ColourArgument(std::int32_t v) {
  return v < 0 || v > 0xFFFE ? 0xFFFF : static_cast<std::uint16_t>(v);
}

std::int32_t ClampToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The glyph at byte p of a text and how many bytes it takes: the pair converted to BIG5 and
// looked up; "?" for a pair without a glyph; the byte itself where there is no pair.
struct TextStep {
  GlyphRef glyph;
  std::size_t bytes = 1;
};

TextStep StepAt(std::string_view text, std::size_t p) {
  const auto first = static_cast<std::uint8_t>(text[p]);
  if (p + 1 < text.size()) {
    const auto second = static_cast<std::uint8_t>(text[p + 1]);
    const std::uint16_t code = GbToBig5Code(first, second).value_or(
        static_cast<std::uint16_t>(first << 8 | second));
    const std::uint16_t g = GlyphIndexBig5(static_cast<std::uint8_t>(code >> 8),
                                           static_cast<std::uint8_t>(code & 0xFF));
    if (g == kGlyphMissing) return {{false, '?', 0}, 2};
    if (g <= kLastGlyphIndex) return {{true, 0, g}, 2};
  }
  return {{false, first, 0}, 1};
}

// A glyph's pixels: bit c of row r is pixel (c, r).
struct GlyphBits {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::array<std::uint32_t, kMaxGlyphSide> rows{};
};
static_assert(kMaxGlyphSide <= 32, "a glyph row fits one word");

// Each byte with its bits in the opposite order: stored rows put their first pixel in the top bit.
constexpr std::array<std::uint8_t, 256> kReversedBytes = [] {
  std::array<std::uint8_t, 256> reversed{};
  for (std::uint32_t b = 0; b < 256; ++b)
    for (std::uint32_t bit = 0; bit < 8; ++bit)
      reversed[b] |= static_cast<std::uint8_t>((b >> bit & 1u) << (7 - bit));
  return reversed;
}();

// A hollow box, shown for glyph indexes past the end of a table.
void PlaceholderBits(GlyphBits& bits) {
  const std::uint32_t side = 1u << 2 | 1u << (bits.width - 3);
  const std::uint32_t full = ((1u << (bits.width - 4)) - 1) << 2;
  for (std::int32_t r = 2; r <= bits.height - 3; ++r)
    bits.rows[static_cast<std::size_t>(r)] = r == 2 || r == bits.height - 3 ? full : side;
}

GlyphBits ReadGlyphBits(GlyphSize size, const GlyphRef& glyph, std::uint16_t script) {
  const SizeInfo& info = Info(size);
  const bool large = size == GlyphSize::Large;
  const std::span<const std::uint8_t> table = large ? LargeGlyphTable(script) : SmallGlyphTable(script);
  const std::size_t halfBytes = large ? kLargeHalfGlyphBytes : kSmallHalfGlyphBytes;
  const std::size_t fullBytes = large ? kLargeFullGlyphBytes : kSmallFullGlyphBytes;
  const std::size_t bytes = glyph.fullWidth ? fullBytes : halfBytes;
  const std::size_t offset = glyph.fullWidth ? 256 * halfBytes + glyph.index * fullBytes
                                             : glyph.code * halfBytes;
  GlyphBits bits;
  bits.width = glyph.fullWidth ? info.fullWidth : info.halfWidth;
  bits.height = info.height;
  if (offset + bytes > table.size()) {
    PlaceholderBits(bits);
    return bits;
  }
  const std::uint8_t* const source = table.data() + offset;
  // Stored rows: 1, 2 or 3 bytes of 8 pixels, the first pixel in the top bit; the medium size
  // reads the small glyph through maps.
  const bool medium = size == GlyphSize::Medium;
  const std::int32_t storedWidth = medium ? (glyph.fullWidth ? 16 : 8) : bits.width;
  const std::int32_t bytesPerRow = (storedWidth + 7) / 8;
  for (std::int32_t r = 0; r < bits.height; ++r) {
    const std::uint8_t* row = source + (medium ? kMediumRows[static_cast<std::size_t>(r)] : r) * bytesPerRow;
    std::uint32_t stored = 0;  // pixel c of the stored row in bit c
    for (std::int32_t k = 0; k < bytesPerRow; ++k) stored |= std::uint32_t{kReversedBytes[row[k]]} << (8 * k);
    if (!medium) {
      bits.rows[static_cast<std::size_t>(r)] = stored;
      continue;
    }
    std::uint32_t on = 0;
    for (std::int32_t c = 0; c < bits.width; ++c) {
      const std::int32_t sc = glyph.fullWidth ? kMediumFullColumns[static_cast<std::size_t>(c)]
                                              : kMediumHalfColumns[static_cast<std::size_t>(c)];
      on |= (stored >> sc & 1u) << c;
    }
    bits.rows[static_cast<std::size_t>(r)] = on;
  }
  return bits;
}

std::uint16_t CacheKey(const GlyphRef& glyph) {
  if (!glyph.fullWidth) return glyph.code;
  if (glyph.index < kGlyphSet2Start) return glyph.index;
  return static_cast<std::uint16_t>(glyph.index - kGlyphSet2Start + 20000);
}

std::unique_ptr<Tqe_Chinese>& Renderer() {
  static std::unique_ptr<Tqe_Chinese> renderer;
  return renderer;
}

}  // namespace

GlyphCacheConfig GlyphCacheConfigFor(std::int32_t videoMemoryClass) {
  static constexpr std::array<std::array<std::int32_t, 4>, 3> kByClass = {{
      {100, 360, 40, 40},
      {100, 500, 60, 60},
      {100, 800, 100, 240},
  }};
  const auto& c = kByClass[static_cast<std::size_t>(std::clamp(videoMemoryClass, 0, 2))];
  GlyphCacheConfig config;
  config.capacity = {{{c[0], c[1]}, {c[0], c[1]}, {c[2], c[3]}}};
  return config;
}

std::uint16_t OutlineColourOf(std::uint16_t fontColour) {
  for (const OutlinePair& p : kOutlines)
    if (p.font == fontColour) return p.outline;
  return fontColour;
}

Tqe_Chinese::Tqe_Chinese(const GlyphCacheConfig& config) {
  for (std::size_t s = 0; s < 3; ++s)
    for (std::size_t w = 0; w < 2; ++w) {
      const SizeInfo& info = kSizes[s];
      Cache& cache = caches_[s][w];
      cache.cellWidth = (w == 1 ? info.fullWidth : info.halfWidth) + 2;
      cache.cellHeight = info.height + 2;
      const std::int32_t capacity = std::clamp(config.capacity[s][w], 1, 4000);
      cache.capacity = capacity;
      cache.slots = std::make_unique<Slot[]>(static_cast<std::size_t>(capacity));
      for (std::int32_t i = 0; i < capacity; ++i) {
        cache.slots[static_cast<std::size_t>(i)].cell.SetSize(cache.cellWidth, cache.cellHeight);
        cache.slots[static_cast<std::size_t>(i)].cell.SetKeyMask(1);
      }
      const std::int32_t rows = (capacity + kCellsPerRow - 1) / kCellsPerRow;
      cache.surface.SetSize(kCellsPerRow * cache.cellWidth, rows * cache.cellHeight);
      cache.surface.SetKeyMask(1);
      cache.surface.SetKeyColour(0);
      cache.firstWithKey.assign(std::size_t{1} << 16, -1);
      cache.nextWithKey.assign(static_cast<std::size_t>(capacity), -1);
    }
}

Tqe_Chinese::Cache& Tqe_Chinese::CacheOf(GlyphSize size, bool fullWidth) {
  return caches_[static_cast<std::size_t>(size)][fullWidth ? 1 : 0];
}

const Tqe_Chinese::Cache& Tqe_Chinese::CacheOf(GlyphSize size, bool fullWidth) const {
  return caches_[static_cast<std::size_t>(size)][fullWidth ? 1 : 0];
}

const Tqe_PlainPic& Tqe_Chinese::CacheSurface(GlyphSize size, bool fullWidth) const {
  return CacheOf(size, fullWidth).surface;
}

std::int32_t Tqe_Chinese::CacheCapacity(GlyphSize size, bool fullWidth) const {
  return CacheOf(size, fullWidth).capacity;
}

std::int32_t Tqe_Chinese::CacheSlotsUsed(GlyphSize size, bool fullWidth) const {
  const Cache& cache = CacheOf(size, fullWidth);
  return static_cast<std::int32_t>(
      std::count_if(cache.slots.get(), cache.slots.get() + cache.capacity,
                    [](const Slot& s) { return s.key != kEmptyGlyphSlot; }));
}

void Tqe_Chinese::SetColors(std::int32_t fontColour, std::int32_t backColour) {
  fontColour_ = ColourArgument(fontColour);
  backColour_ = ColourArgument(backColour);
  outlineColour_ = OutlineColourOf(fontColour_);
}

std::uint16_t Tqe_Chinese::GlyphIndex(std::uint8_t lead, std::uint8_t trail) const {
  return GlyphIndexBig5(lead, trail);
}

bool Tqe_Chinese::CopyGlyphBits(std::span<std::uint8_t> buffer, std::int32_t lastByte,
                                std::int32_t kind) const {
  static constexpr std::array<std::int32_t, 5> kLengths = {0, 30, 15, 72, 48};
  if (kind < 1 || kind > 4) return false;
  const std::int32_t length = kLengths[static_cast<std::size_t>(kind)];
  const std::uint16_t script = IsSimplifiedMode(false) ? 0 : 1;
  const std::span<const std::uint8_t> table = kind <= 2 ? SmallGlyphTable(script) : LargeGlyphTable(script);
  const std::int64_t first = static_cast<std::int64_t>(lastByte) - length + 1;
  if (first < 0 || lastByte >= static_cast<std::int64_t>(table.size()) ||
      buffer.size() < static_cast<std::size_t>(length))
    return false;
  std::copy_n(table.begin() + first, length, buffer.begin());
  return true;
}

std::int32_t Tqe_Chinese::HalfAdvance(GlyphSize size) const {
  return Info(size).halfAdvance + (style_ == kStyleOutline ? 1 : 0);
}

void Tqe_Chinese::BuildCell(GlyphSize size, const GlyphRef& glyph, std::uint16_t* pixels, std::int32_t cellWidth,
                            std::int32_t cellHeight) {
  const GlyphBits bits = ReadGlyphBits(size, glyph, ScriptMode());
  const auto pixel = [&](std::int32_t c, std::int32_t r) -> std::uint16_t& { return pixels[r * cellWidth + c]; };
  std::fill_n(pixels, cellWidth * cellHeight, style_ == kStyleOutline ? backColour_ : 0);
  if (style_ == kStyleBox)
    for (std::int32_t r = 0; r < bits.height; ++r) std::fill_n(&pixel(0, r), bits.width, backColour_);

  auto setUnlessFont = [&](std::int32_t r, std::int32_t c, std::uint16_t colour) {
    std::uint16_t& p = pixel(c, r);
    if (p != fontColour_) p = colour;
  };
  auto setIfEmpty = [&](std::int32_t r, std::int32_t c, std::uint16_t colour) {
    std::uint16_t& p = pixel(c, r);
    if (p == 0) p = colour;
  };
  // Bottom row first, right to left, so that outline and shadow never cover a glyph pixel
  // drawn before them. Only the glyph's own pixels are visited, from the highest bit down.
  for (std::int32_t r = bits.height - 1; r >= 0; --r)
    for (std::uint32_t on = bits.rows[static_cast<std::size_t>(r)]; on != 0;) {
      const auto c = static_cast<std::int32_t>(std::bit_width(on)) - 1;
      on &= ~(1u << c);
      if (style_ == kStyleShadow) setUnlessFont(r + 1, c + 1, kShadowColour);
      if (style_ == kStyleOutline) {
        setUnlessFont(r, c + 1, outlineColour_);
        setUnlessFont(r + 1, c + 1, outlineColour_);
        setUnlessFont(r + 1, c, outlineColour_);
        setIfEmpty(r, c + 2, kShadowColour);
        setIfEmpty(r + 1, c + 2, kShadowColour);
        setIfEmpty(r + 2, c + 2, kShadowColour);
        setIfEmpty(r + 2, c, kShadowColour);
        setIfEmpty(r + 2, c + 1, kShadowColour);
      }
      pixel(c, r) = fontColour_;
    }
}

std::int32_t Tqe_Chinese::FindOrBuild(GlyphSize size, const GlyphRef& glyph) {
  Cache& cache = CacheOf(size, glyph.fullWidth);
  const std::uint16_t key = CacheKey(glyph);
  const std::uint16_t script = ScriptMode();
  const auto matches = [&](const Slot& slot) {
    return slot.key == key && slot.style == style_ && slot.backColour == backColour_ &&
           slot.fontColour == fontColour_ && slot.scriptMode == script;
  };
  if (key == kEmptyGlyphSlot) {
    // The empty slots' own key: they are in no chain, and the first that matches is the answer.
    for (std::int32_t s = 0; s < cache.capacity; ++s)
      if (matches(cache.slots[static_cast<std::size_t>(s)])) return s;
  } else {
    // A slot's tuple of key, style, colours and script is in the cache at most once.
    for (std::int32_t s = cache.firstWithKey[key]; s >= 0; s = cache.nextWithKey[static_cast<std::size_t>(s)])
      if (matches(cache.slots[static_cast<std::size_t>(s)])) return s;
  }
  // Slots are reused in turn; there is no other replacement rule.
  const std::int32_t s = cache.next;
  cache.next = (s + 1) % cache.capacity;
  Slot& slot = cache.slots[static_cast<std::size_t>(s)];
  if (slot.key != kEmptyGlyphSlot) {
    std::int16_t* link = &cache.firstWithKey[slot.key];
    while (*link != s) link = &cache.nextWithKey[static_cast<std::size_t>(*link)];
    *link = cache.nextWithKey[static_cast<std::size_t>(s)];
  }
  if (key != kEmptyGlyphSlot) {
    cache.nextWithKey[static_cast<std::size_t>(s)] = cache.firstWithKey[key];
    cache.firstWithKey[key] = static_cast<std::int16_t>(s);
  }
  slot.key = key;
  slot.style = style_;
  slot.backColour = backColour_;
  slot.fontColour = fontColour_;
  slot.scriptMode = script;
  slot.glyph = glyph;
  // Built here on the stack, where its pixels are at hand, for the cache surface; the slot's own
  // picture is built only when a text is drawn into a picture (DrawGlyphToPic). A frame of
  // captions misses the cache a hundred times, and each picture written was a few more lines
  // fetched from memory for nothing.
  slot.cellBuilt = false;
  std::array<std::uint16_t, (kMaxGlyphSide + 2) * (kMaxGlyphSide + 2)> cell;
  BuildCell(size, glyph, cell.data(), cache.cellWidth, cache.cellHeight);
  // The cache surface holds the display's pixel format, converted once here.
  const std::int32_t left = (s % kCellsPerRow) * cache.cellWidth;
  const std::int32_t top = (s / kCellsPerRow) * cache.cellHeight;
  const bool to555 = Display555();
  for (std::int32_t r = 0; r < cache.cellHeight; ++r) {
    const std::uint16_t* from = cell.data() + r * cache.cellWidth;
    std::uint16_t* to = &cache.surface.Pixel(left, top + r);
    if (to555)
      std::transform(from, from + cache.cellWidth, to, DisplayPixel555);
    else
      std::copy_n(from, cache.cellWidth, to);
  }
  return s;
}

void Tqe_Chinese::DrawGlyph(GlyphSize size, std::int32_t x, std::int32_t y,
                            std::uint8_t transparent, const SurfaceView& target,
                            const GlyphRef& glyph) {
  const std::int32_t s = FindOrBuild(size, glyph);
  const Cache& cache = CacheOf(size, glyph.fullWidth);
  const std::int32_t left = (s % kCellsPerRow) * cache.cellWidth;
  const std::int32_t top = (s / kCellsPerRow) * cache.cellHeight;
  const std::int32_t advance = HalfAdvance(size) * (glyph.fullWidth ? 2 : 1);
  const PixelRect cell{left, top, left + advance, top + Info(size).height};
  // Nearly every glyph of a text lies wholly on its surface: a keyed one goes straight to the
  // keyed copy, without the clipping that its 15 to 24 rows would hardly repay.
  if (transparent != 0 && target.pixels != nullptr && x >= 0 && y >= 0 &&
      std::int64_t{x} + advance <= target.width && std::int64_t{y} + (cell.bottom - cell.top) <= target.height) {
    CopyKeyed(cache.surface.Pixels(), cache.surface.Pitch(), target.pixels, target.pitch, cell, x, y,
              cache.surface.KeyColour());
    return;
  }
  DrawSurfaceRect(target, x, y, cache.surface, cell, transparent != 0);
}

void Tqe_Chinese::DrawGlyphToPic(GlyphSize size, std::int32_t x, std::int32_t y,
                                 std::uint8_t transparent, Tqe_PlainPic& target,
                                 const GlyphRef& glyph) {
  const std::int32_t s = FindOrBuild(size, glyph);
  Slot& slot = CacheOf(size, glyph.fullWidth).slots[static_cast<std::size_t>(s)];
  Tqe_PlainPic& cell = slot.cell;
  if (!slot.cellBuilt) {
    // The slot matches the current style, colours and script, which its cell is built in.
    BuildCell(size, slot.glyph, cell.Pixels(), cell.Width(), cell.Height());
    slot.cellBuilt = true;
  }
  if (transparent != 0) cell.SetKeyColour(backColour_);
  const std::int32_t advance = HalfAdvance(size) * (glyph.fullWidth ? 2 : 1);
  target.DrawClipped(x, y, cell, PixelRect{0, 0, advance, Info(size).height}, transparent);
}

template <class DrawOne>
std::int32_t Tqe_Chinese::DrawText(GlyphSize size, std::int32_t x, std::int32_t y,
                                   std::uint8_t style, std::int32_t fontColour,
                                   std::int32_t backColour, std::int32_t width,
                                   std::int32_t lineHeight, std::string_view text,
                                   DrawOne drawOne) {
  const std::uint16_t keptFont = fontColour_, keptBack = backColour_;
  const std::uint8_t keptStyle = style_;
  SetColors(fontColour, backColour);
  style_ = style;
  const std::int64_t a = HalfAdvance(size);
  std::int64_t pen = x, line = y;
  for (std::size_t p = 0; p < text.size();) {
    const TextStep step = StepAt(text, p);
    const std::int64_t advance = step.glyph.fullWidth ? 2 * a : a;
    if ((pen - x) + advance > width) {
      pen = x;
      line += lineHeight;
    }
    drawOne(ClampToInt32(pen), ClampToInt32(line), step.glyph);
    pen += advance;
    p += step.bytes;
  }
  SetColors(keptFont, keptBack);
  style_ = keptStyle;
  return ClampToInt32(line + lineHeight);
}

// The draw's own walk, each pair converted to BIG5 first: read as BIG5 without the conversion,
// a GBK character with a lead byte below 0xA1 would count half the width it is drawn with, and
// texts holding one would be laid out narrower than they show.
std::int32_t Tqe_Chinese::MeasureText(GlyphSize size, std::string_view text,
                                      std::uint8_t style) const {
  const std::int64_t a = Info(size).halfAdvance + (style == kStyleOutline ? 1 : 0);
  std::int64_t total = 0;
  for (std::size_t p = 0; p < text.size();) {
    const TextStep step = StepAt(text, p);
    total += step.glyph.fullWidth ? 2 * a : a;
    p += step.bytes;
  }
  return ClampToInt32(total);
}

std::int32_t Tqe_Chinese::DrawStringOnSurface(GlyphSize size, std::int32_t x, std::int32_t y,
                                              std::uint8_t style, std::int32_t fontColour,
                                              std::int32_t backColour, std::int32_t width,
                                              std::int32_t lineHeight, std::string_view text,
                                              const SurfaceView& surface,
                                              std::uint8_t transparent) {
  return DrawText(size, x, y, style, fontColour, backColour, width, lineHeight, text,
                  [&](std::int32_t px, std::int32_t py, const GlyphRef& g) {
                    DrawGlyph(size, px, py, transparent, surface, g);
                  });
}

std::int32_t Tqe_Chinese::DrawStringIntoPic(GlyphSize size, std::int32_t x, std::int32_t y,
                                            std::uint8_t style, std::int32_t fontColour,
                                            std::int32_t backColour, std::int32_t width,
                                            std::int32_t lineHeight, std::string_view text,
                                            Tqe_PlainPic& picture, std::uint8_t transparent) {
  return DrawText(size, x, y, style, fontColour, backColour, width, lineHeight, text,
                  [&](std::int32_t px, std::int32_t py, const GlyphRef& g) {
                    DrawGlyphToPic(size, px, py, transparent, picture, g);
                  });
}

std::int32_t Tqe_Chinese::TextWidth(std::string_view text, std::uint8_t style) const {
  return MeasureText(GlyphSize::Small, text, style);
}

std::int32_t Tqe_Chinese::TextWidthMedium(std::string_view text, std::uint8_t style) const {
  return MeasureText(GlyphSize::Medium, text, style);
}

std::int32_t Tqe_Chinese::TextWidthLarge(std::string_view text, std::uint8_t style) const {
  return MeasureText(GlyphSize::Large, text, style);
}

void CreateChinese(const GlyphCacheConfig& config) {
  Renderer() = std::make_unique<Tqe_Chinese>(config);
}

void DestroyChinese() { Renderer().reset(); }

bool ChineseExists() { return Renderer() != nullptr; }

Tqe_Chinese& Chinese() {
  if (!Renderer()) throw GameError("the glyph text renderer does not exist");
  return *Renderer();
}

}  // namespace xv
