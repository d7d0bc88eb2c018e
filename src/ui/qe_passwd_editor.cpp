/*
 * Paints the field into the back surface in a fixed order: frame picture, stars, then the caret if
 * focused. The mask is rebuilt from TextLength on each paint, so the typed bytes are not read
 * here.
 */
#include "ui/qe_passwd_editor.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/qe_label.h"

namespace xv {

void Tqe_PasswdEditor::Paint() {
  // A negative length gives an empty mask; cast directly to size_t, it would ask for an enormous
  // string.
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
  // Right-aligned, the caret counts back from TextStart: with 8-pixel cells, VisibleChars 5 and
  // CaretColumn 3, it stands 16 pixels to the left.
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
