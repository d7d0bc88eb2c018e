/*
 * Renders a font into two sets of glyph files, both indexed by BIG5 code: ".jpc" with simplified
 * shapes where a GB character converts to the code, and ".twn" with the traditional ones. The
 * conversion map is built once, then each pass walks all BIG5 pairs, draws what the font has in a
 * small and a large size, adds the half-width characters and writes its files.
 */
#include "make_sample_data/sample_glyphs.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/gb_big5.h"
#include "platform/code_page.h"
#include "resources/glyph_tables.h"
#include "support/resources/glyph_file_writer.h"

namespace xv::sample {
namespace {

// The large table ends before the last indexes that the small one holds.
constexpr std::uint16_t kLargeFullGlyphs = 13867;

// Cell sizes in pixels; the last field is the size the font is drawn at, a little less than the
// cell height.
struct Size {
  int fullWidth, halfWidth, height, pixels;
};
constexpr Size kSmall{16, 8, 15, 14};
constexpr Size kLarge{24, 12, 24, 22};

// One string per pixel row, '#' for a set pixel and '.' for a clear one, as the glyph writer takes
// them.
std::vector<std::string> Rows(const GlyphMask& mask) {
  std::vector<std::string> rows(static_cast<std::size_t>(mask.height));
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      rows[static_cast<std::size_t>(y)] += mask.At(x, y) ? '#' : '.';
  return rows;
}

// The one character of a two-byte code in a code page, or nothing when it has none there (or
// only a private-use one, which no font draws as the character).
std::optional<char32_t> CharacterOf(std::uint8_t lead, std::uint8_t trail, platform::CodePage cp) {
  const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
  const std::u16string text = platform::CodePageToUtf16(pair, cp);
  if (text.size() != 1) return std::nullopt;
  const char16_t c = text[0];
  // A two-byte code has no reason to give '?', so that and U+FFFD mean a failed conversion. The
  // range covers the surrogates and the private-use area in one test.
  if (c == u'\uFFFD' || c == u'?' || (c >= 0xD800 && c <= 0xF8FF)) return std::nullopt;
  return static_cast<char32_t>(c);
}

// BIG5 code -> the GB character whose conversion gives it; the first GB2312 character wins.
std::map<std::uint16_t, char32_t> SimplifiedShapes() {
  std::map<std::uint16_t, char32_t> shapes;
  // A code is taken only once a character is found for it, so a pair that fails to decode leaves
  // it open to a later pair.
  auto consider = [&](std::uint8_t a, std::uint8_t b) {
    const auto code = GbToBig5Code(a, b);
    if (!code || *code == kNoCounterpart || shapes.count(*code)) return;
    if (auto c = CharacterOf(a, b, platform::CodePage::Gbk)) shapes[*code] = *c;
  };
  for (int a = 0xA1; a <= 0xF7; ++a)
    for (int b = 0xA1; b <= 0xFE; ++b)
      consider(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
  // These pairs come last and so fill only the codes that the GB2312 range left free.
  for (const auto& r : GBOrderRedirect)
    consider(static_cast<std::uint8_t>(r.first), static_cast<std::uint8_t>(r.second));
  return shapes;
}

// Skipping trail bytes 0x7F to 0xA0 leaves 63 + 94 = 157 pairs for each lead byte.
template <typename Fn>
void ForEachBig5Pair(Fn fn) {
  for (int lead = 0xA1; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail > 0x7E && trail < 0xA1) continue;
      fn(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
    }
  }
}

}  // namespace

GlyphFileCounts WriteGlyphFiles(FontFace& font, const std::filesystem::path& resourceRoot) {
  const std::map<std::uint16_t, char32_t> simplified = SimplifiedShapes();
  GlyphFileCounts counts;
  for (const bool traditional : {false, true}) {
    test::GlyphFileWriter writer;
    std::vector<bool> drawn(kLastGlyphIndex + 1, false);
    int fullWidth = 0;
    ForEachBig5Pair([&](std::uint8_t lead, std::uint8_t trail) {
      const std::uint16_t index = GlyphIndexBig5(lead, trail);
      // The range test must come first, as it guards the lookup in drawn. When several pairs share
      // an index, the first one drawn keeps it.
      if (index > kLastGlyphIndex || drawn[index]) return;
      std::optional<char32_t> c;
      const auto code = static_cast<std::uint16_t>(lead << 8 | trail);
      if (!traditional) {
        if (auto it = simplified.find(code); it != simplified.end()) c = it->second;
      }
      // Reached in the simplified pass too, for codes without an entry in the map. An entry whose
      // character the font lacks is not replaced by the BIG5 one.
      if (!c) c = CharacterOf(lead, trail, platform::CodePage::Big5);
      if (!c || !font.HasGlyph(*c)) return;
      drawn[index] = true;
      ++fullWidth;
      writer.PlantSmallFull(index,
                            Rows(font.Cell(*c, kSmall.fullWidth, kSmall.height, kSmall.pixels)));
      // Index 13866 is the last one drawn in both sizes; from 13867 on only the small glyph is
      // written.
      if (index < kLargeFullGlyphs)
        writer.PlantLargeFull(index,
                              Rows(font.Cell(*c, kLarge.fullWidth, kLarge.height, kLarge.pixels)));
    });
    int halfWidth = 0;
    // Printable ASCII without the space, stored under the character code itself.
    for (char32_t c = 0x21; c <= 0x7E; ++c) {
      if (!font.HasGlyph(c)) continue;
      ++halfWidth;
      const auto code = static_cast<std::uint8_t>(c);
      writer.PlantSmallHalf(code,
                            Rows(font.Cell(c, kSmall.halfWidth, kSmall.height, kSmall.pixels)));
      writer.PlantLargeHalf(code,
                            Rows(font.Cell(c, kLarge.halfWidth, kLarge.height, kLarge.pixels)));
    }
    writer.WriteTo(resourceRoot, traditional ? ".twn" : ".jpc");
    // Each pass replaces the counts, so the caller receives those of the ".twn" pass.
    counts = {fullWidth, halfWidth};
  }
  return counts;
}

}  // namespace xv::sample
