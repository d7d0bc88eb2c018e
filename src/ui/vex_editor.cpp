/*
 * Handles the editing keys of a text input and keeps three things in step: the text, the caret as
 * a byte offset into it, and the caret's column within the visible width. Steps are as many bytes
 * as UnitBefore or UnitAfter reports, and 0 means there is nothing to step over. While Editable is
 * 0 no key has an effect, not even Enter. Alignment 2 hangs the text on the right edge, so its
 * column is worked out separately.
 */
#include "ui/vex_editor.h"

#include "platform/virtual_keys.h"
#include "resources/qe_cache_pic_db.h"

namespace xv {

TVex_Editor::TVex_Editor() {
  Alignment = 0;
  DigitsOnly = 0;
  SetFontSize(0);
  FontColor = 0xFFFF;
  BackColor = 0;
  InputColor = 0x07E0;
  InsertMode = 1;
  CaretPicture = CachePicDBExists() ? CachePicDB().PictureByName("crt001") : -1;
}

void TVex_Editor::KeyDown(std::uint16_t& key, ShiftState shift) {
  if (Editable == 0) return;
  const bool left = Alignment != 2;
  const std::int32_t v = VisibleChars;
  switch (key) {
    case platform::VK_BACK: {
      if (DisplayLength < 1) return;
      const int b = UnitBefore(Caret);
      if (b == 0) return;
      Text.erase(static_cast<std::size_t>(Caret - b), static_cast<std::size_t>(b));
      DisplayLength -= b;
      TextLength = static_cast<std::int32_t>(Text.size());
      Caret -= b;
      // Left-aligned text moves the caret back with the erased bytes. In right-aligned text the
      // part before the caret slides right to fill the gap, so the column stays unless the erased
      // unit was wider than it.
      if (left) {
        CaretColumn = CaretColumn > 0 ? CaretColumn - b : LeftEdgeColumn();
      } else if (b > CaretColumn) {
        CaretColumn = LeftEdgeColumn();
      }
      break;
    }
    case platform::VK_RETURN:
      if (OnEnter) OnEnter(key, shift);
      break;
    case platform::VK_ESCAPE: Clear(); break;
    case platform::VK_END:
      Caret = DisplayLength;
      // With 20 visible columns and 6 bytes of text, End puts the caret in column 6, or 20 when
      // right-aligned; Home gives 0 and 14.
      CaretColumn = !left ? v : DisplayLength < v ? DisplayLength : EndColumn();
      break;
    case platform::VK_HOME:
      Caret = 0;
      CaretColumn = left ? 0 : DisplayLength > v ? HomeColumn() : v - DisplayLength;
      break;
    case platform::VK_LEFT: {
      const int b = UnitBefore(Caret);
      if (b == 0) return;
      Caret -= b;
      if (left) {
        CaretColumn = CaretColumn > 0 ? CaretColumn - b : LeftEdgeColumn();
      } else {
        CaretColumn = b > CaretColumn ? LeftEdgeColumn() : CaretColumn - b;
      }
      break;
    }
    case platform::VK_RIGHT: {
      const int b = UnitAfter(Caret);
      if (b == 0) return;
      Caret += b;
      if (left) {
        CaretColumn = CaretColumn + b > v ? RightEdgeColumn() : CaretColumn + b;
      } else {
        CaretColumn = CaretColumn < v ? CaretColumn + b : RightEdgeColumn();
      }
      break;
    }
    case platform::VK_INSERT: InsertMode = static_cast<std::uint8_t>(1 - InsertMode); break;
    case platform::VK_DELETE: {
      if (DisplayLength < 1) return;
      const int b = UnitAfter(Caret);
      if (b == 0) return;
      Text.erase(static_cast<std::size_t>(Caret), static_cast<std::size_t>(b));
      DisplayLength -= b;
      TextLength = static_cast<std::int32_t>(Text.size());
      // Erasing after the caret leaves a left-aligned caret where it is, while right-aligned text
      // slides right and carries the caret b columns along.
      if (left) {
        if (CaretColumn + b > v) CaretColumn = RightEdgeColumn();
      } else {
        CaretColumn = CaretColumn < v ? CaretColumn + b : RightEdgeColumn();
      }
      break;
    }
    default: break;
  }
}

}  // namespace xv
