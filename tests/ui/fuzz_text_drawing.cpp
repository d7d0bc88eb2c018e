// Arbitrary bytes as text drawn by the glyph renderer in either script (GBK or BIG5 tables),
// in the three sizes, onto the back surface and into a picture, measured, and as markup text
// with its colour commands: nothing may draw or read outside its surface, table or input.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "resources/game_surfaces.h"
#include "resources/glyph_tables.h"
#include "resources/qe_chinese.h"
#include "resources/qe_plain_pic.h"
#include "resources/script_setting.h"
#include "resources/surface_view.h"
#include "support/fuzz_target.h"
#include "support/ui/test_glyphs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/markup_text.h"

namespace {

// One toolkit for the whole run, never torn down; both scripts' glyph tables beside it.
xv::test::ToolkitScope& Toolkit() {
  static auto* toolkit = [] {
    auto* made = new xv::test::ToolkitScope({}, 320, 200);
    xv::test::GlyphFileWriter big5;
    for (int code = 0x21; code <= 0x7E; ++code) big5.PlantSmallHalf(static_cast<std::uint8_t>(code), xv::test::PatternGlyph(code));
    big5.PlantSmallFull(1, xv::test::PatternGlyph(0x41));
    big5.PlantLargeFull(2, xv::test::PatternGlyph(0x42));
    big5.WriteTo(made->resources().dir().path(), ".twn");
    return made;
  }();
  return *toolkit;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_text_drawing) {
  if (size < 4) return 0;
  xv::test::ToolkitScope& toolkit = Toolkit();
  const std::uint8_t flags = data[0];
  // Positions reach past every edge of the 320 x 200 canvas.
  const std::int32_t x = static_cast<std::int8_t>(data[1]) * 3;
  const std::int32_t y = static_cast<std::int8_t>(data[2]) * 2;
  const std::int32_t width = data[3];
  const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);
  const std::int32_t script = flags & 1;
  if (xv::ChineseType() != script) {
    // The game reads both tables (1.4 MB) again on a change of script; they are read once
    // per script here and kept aside while the other script draws.
    static xv::HeldGlyphTables keptTables[2];
    const std::size_t current = xv::ScriptMode() == 1 ? 1 : 0;
    if (!xv::SmallGlyphTable(xv::ScriptMode()).empty()) keptTables[current] = xv::TakeGlyphTables();
    xv::SetChineseType(script);
    if (!keptTables[script].small.empty()) {
      xv::PutGlyphTables(static_cast<std::uint16_t>(script), std::exchange(keptTables[script], {}));
    } else {
      try {
        xv::SetScriptMode(static_cast<std::uint16_t>(script));
      } catch (const xv::GameError&) {
        return 0;
      }
    }
  }
  xv::Tqe_Chinese* glyphs = &xv::Chinese();
  const std::uint8_t style = static_cast<std::uint8_t>((flags >> 1) & 3);
  const std::uint8_t transparent = (flags >> 3) & 1;
  switch ((flags >> 4) % 3) {
    case 0:
      glyphs->DrawString(x, y, style, 0xFFFF, 0, width, 16, text, xv::GameBackSurface(), transparent);
      break;
    case 1:
      glyphs->DrawStringMedium(x, y, style, 0x07E0, 0, width, 20, text, xv::ViewOf(toolkit.canvas()), transparent);
      break;
    default:
      glyphs->DrawStringLargeToPic(x, y, style, 0xF800, 0x001F, width, 24, text, toolkit.canvas(), transparent);
      break;
  }
  (void)glyphs->TextWidth(text, style);
  (void)glyphs->TextWidthMedium(text, style);
  (void)glyphs->TextWidthLarge(text, style);
  (void)xv::StripMarkup(text);
  xv::DrawMarkupText(x, y, width, 0xFFFF, 0, flags >> 6, text);
  return 0;
}
