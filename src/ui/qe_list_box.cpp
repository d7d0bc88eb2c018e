/*
 * Keeps a column of text rows, draws them on a filled box and reports presses to a callback.
 * Painting and pressing both take their rows from RowRect, so the row that lights up under the
 * mouse is the one a press selects. Adding rows can enlarge the box, and painting claims the mouse
 * over the whole box, not just over the rows.
 */
#include "ui/qe_list_box.h"

#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "ui/markup_text.h"
#include "ui/qe_label.h"

namespace xv {
namespace {

constexpr std::int32_t kRowIndent = 20;
constexpr std::int32_t kFirstRowTop = 10;
constexpr std::uint16_t kBoxColor = 0x07E0;

}  // namespace

Tqe_ListBox::Tqe_ListBox() {
  Tqe_GrBasic::SetBounds(0, 0, 50, 50);
}

void Tqe_ListBox::SetFontSize(std::uint8_t kind) {
  FontSizeKind = kind;
  FontCellSize(kind, CharWidth, CharHeight);
}

// The box keeps the size it has grown to, and OnSelect is not fired.
void Tqe_ListBox::Clear() {
  Items.clear();
  ItemIndex = -1;
}

// Ten bytes in cells of 8 by 15 turn a box of 50 by 50 into 96 by 70. The height gains 5 more than
// the row spacing in RowRect.
void GrowListBoxFor(Tqe_GrBasic& box, std::string_view text, std::int32_t charWidth, std::int32_t charHeight) {
  box.Height += charHeight + 5;
  const auto wanted = static_cast<std::int32_t>(text.size()) * charWidth + 16;
  if (wanted > box.Width) box.Width = wanted;
}

void Tqe_ListBox::AddItem(std::string_view text) {
  Items.emplace_back(text);
  if (AutoSize) GrowListBoxFor(*this, text, CharWidth, CharHeight);
}

// The index must be valid for Items. The rectangle is as wide as the text's bytes, so a press to
// the right of a short row misses it.
WidgetRect Tqe_ListBox::RowRect(std::size_t i) const {
  const WidgetRect box = ScreenRect();
  const auto row = static_cast<std::int32_t>(i);
  const std::int32_t x = box.left + kRowIndent, y = box.top + kFirstRowTop + row * CharHeight;
  return {x, y, x + static_cast<std::int32_t>(Items[i].size()) * CharWidth, y + CharHeight};
}

void Tqe_ListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetRect box = ScreenRect();
  const SurfaceView& surface = GameBackSurface();
  FillBox(surface, box.left, box.top, box.right, box.bottom, kBoxColor);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (ChineseExists()) {
    for (std::size_t i = 0; i < Items.size(); ++i) {
      if (static_cast<std::int32_t>(i) == ItemIndex) continue;
      const WidgetRect r = RowRect(i);
      const bool hover = r.Contains(mx, my);
      // Hovering swaps in fixed colours; ListColors is not read here.
      Chinese().DrawString(r.left, r.top, 0, hover ? 0x07E0 : 0xF800, hover ? 0xF800 : 0, Width, CharHeight,
                           Items[i], surface, 1);
    }
    // ItemIndex is public and can be out of range, hence the test before Items is indexed.
    if (ItemIndex >= 0 && static_cast<std::size_t>(ItemIndex) < Items.size()) {
      const WidgetRect r = RowRect(static_cast<std::size_t>(ItemIndex));
      Chinese().DrawString(r.left, r.top, 0, 0xFFE0, 0x001F, Width, CharHeight, Items[ItemIndex], surface, 0);
    }
  }
  if (box.Contains(mx, my)) handler.ClaimHit(this);
}

void Tqe_ListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  for (std::size_t i = 0; i < Items.size(); ++i) {
    if (RowRect(i).Contains(x, y)) {
      ItemIndex = static_cast<std::int32_t>(i);
      break;
    }
  }
  // After a miss this passes the earlier selection, or -1 if there was none.
  if (OnSelect) OnSelect(ItemIndex);
}

}  // namespace xv
