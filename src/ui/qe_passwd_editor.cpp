#include "ui/qe_passwd_editor.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/qe_label.h"

namespace xv {

void DrawEditorGlyphs(std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint16_t font,
                      std::uint16_t back, std::int32_t width, std::int32_t lineHeight,
                      std::string_view text) {
  if (text.empty() || !ChineseExists()) return;
  Tqe_Chinese& glyphs = Chinese();
  const SurfaceView& surface = GameBackSurface();
  if (kind == 2) {
    glyphs.DrawStringLarge(x, y, 0, font, back, width, lineHeight, text, surface, 1);
  } else if (kind == 1) {
    glyphs.DrawStringMedium(x, y, 0, font, back, width, lineHeight, text, surface, 1);
  } else {
    glyphs.DrawString(x, y, 0, font, back, width, lineHeight, text, surface, 1);
  }
}

void Tqe_PasswdEditor::Paint() {
  Masked.assign(static_cast<std::size_t>(TextLength > 0 ? TextLength : 0), '*');
  const WidgetPoint origin = ParentOrigin(*this);
  if (Picture != -1 && CachePicDBExists()) {
    CachePicDB().DrawPicture(Picture, GameBackSurface(), origin.x + Left - 10, origin.y + Top, true);
  }
  const bool right = Alignment == 2;
  if (!Masked.empty()) {
    const std::int32_t x0 =
        right ? TextStart - static_cast<std::int32_t>(Masked.size()) * CharWidth : TextStart;
    DrawEditorGlyphs(FontSizeKind, origin.x + x0, origin.y + TextTop, FontColor, BackColor, Width,
                     CharHeight, Masked);
  }
  if (!Focused) return;
  const std::int32_t caretX = right ? TextStart - (VisibleChars - CaretColumn) * CharWidth
                                    : TextStart + CaretColumn * CharWidth;
  // The blink counts paints here, not milliseconds: the phase turns every sixth frame.
  if (++BlinkTime > 5) {
    BlinkTime = 0;
    BlinkPhase = static_cast<std::uint8_t>(1 - BlinkPhase);
  }
  if (BlinkPhase == 1 && CachePicDBExists()) {
    CachePicDB().DrawPictureClipped(CaretPicture, GameBackSurface(), PixelRect{0, 0, 1, CharHeight},
                                    origin.x + caretX, origin.y + TextTop, false);
  }
}

}  // namespace xv
