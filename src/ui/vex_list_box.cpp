/*
 * Paints a scrolled list of rows, each with a check mark in front, and turns presses into a
 * selection with a mail request or a toggled mark. Items and Marks run in parallel by index,
 * though Marks may be shorter. Painting and pressing each compute the row positions from FirstRow
 * and CharHeight, starting 10 pixels below the top, so a change to one layout needs the same
 * change in the other.
 */
#include "ui/vex_list_box.h"

#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "ui/markup_text.h"
#include "ui/qe_form.h"
#include "ui/qe_label.h"
#include "ui/qe_list_box.h"

namespace xv {
namespace {

void DrawRowText(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t lineHeight,
                 std::string_view text, std::uint16_t font, std::uint16_t back, bool keyed) {
  if (text.empty() || !ChineseExists()) return;
  Chinese().DrawString(x, y, 0, font, back, width, lineHeight, text, GameBackSurface(), keyed ? 1 : 0);
}

}  // namespace

TVex_ListBox::TVex_ListBox() {
  Width = 20;
  Height = 20;
}

void TVex_ListBox::Clear() {
  Items.clear();
  Marks.clear();
  ItemIndex = -1;
}

void TVex_ListBox::SetFontSize(std::uint8_t kind) {
  FontSizeKind = kind;
  // The cell size drives the row pitch, the click width and the growth in AddItem, so the font has
  // to be chosen before rows are added.
  FontCellSize(kind, CharWidth, CharHeight);
}

void TVex_ListBox::AddItem(std::string_view text) {
  Items.emplace_back(text);
  if (AutoSize) GrowListBoxFor(*this, text, CharWidth, CharHeight);
}

void TVex_ListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Drawn from the parent window's own corner (the mail list window has no frame).
  const std::int32_t px = Parent != nullptr ? Parent->Left : 0;
  const std::int32_t py = Parent != nullptr ? Parent->Top : 0;
  const auto count = static_cast<std::int32_t>(Items.size());
  for (std::int32_t i = FirstRow; i < FirstRow + VisibleRows && i < count; ++i) {
    if (i < 0) continue;
    const std::int32_t y = py + Top + 10 + (i - FirstRow) * CharHeight;
    const Bytes& text = Items[static_cast<std::size_t>(i)];
    if (i == ItemIndex) {
      DrawRowText(px + Left + 20, y, Width, CharHeight, text, 0xFFE0, 0x001F, false);
    } else {
      DrawRowText(px + Left + 20, y, Width, CharHeight, text, 0xF800, 0, true);
    }
    const bool marked = static_cast<std::size_t>(i) < Marks.size() && Marks[static_cast<std::size_t>(i)] != "0";
    DrawRowText(px + Left + 5, y, Width, CharHeight, marked ? "X" : "_", 0xF800, 0, true);
  }
  const WidgetRect box{px + Left, py + Top, px + Left + Width, py + Top + Height};
  if (box.Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

void TVex_ListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const WidgetPoint o = ParentOrigin(*this);
  const auto count = static_cast<std::int32_t>(Items.size());
  for (std::int32_t i = std::max(FirstRow, 0); i < FirstRow + VisibleRows && i < count; ++i) {
    const std::int32_t r = i - FirstRow;
    const std::int32_t top = o.y + Top + 10 + r * CharHeight;
    const std::int32_t bottom = top + CharHeight;
    if (y < top || y >= bottom) continue;
    const std::int32_t textRight =
        o.x + Left + 20 + static_cast<std::int32_t>(Items[static_cast<std::size_t>(i)].size()) * CharWidth;
    // With 8-pixel cells a 10-byte text ends at 20 + 80 = 100, so it answers from 40 to 99 pixels
    // right of the box's left edge.
    if (x >= o.x + Left + 40 && x < textRight) {
      ItemIndex = i;
      // The index travels as one byte, so a row past 255 is selected without a request.
      if (OnRequestMail && i <= 0xFF) OnRequestMail(static_cast<std::uint8_t>(i));
      return;
    }
    if (x >= o.x + Left && x < o.x + Left + 20) {
      ItemIndex = i;
      // Marks grows only on demand: with 2 marks, a press on row 4 adds "0" for rows 2 to 4, and
      // the toggle then makes row 4 "1". The reference below is taken after the resize, which may
      // move the elements.
      if (static_cast<std::size_t>(i) >= Marks.size()) Marks.resize(static_cast<std::size_t>(i) + 1, "0");
      Bytes& mark = Marks[static_cast<std::size_t>(i)];
      mark = mark == "1" ? "0" : "1";
      return;
    }
  }
}

}  // namespace xv
