/*
 * Combines a text list with a scroll bar that is its sibling under the same parent, not its child.
 * The list therefore passes its bounds, visibility, row pitch and item count on to the bar, and
 * reads back TopRow and VisibleRows to decide what to show. Painting and clicking both walk the
 * rows through ForShownRows, so they agree on where each row stands. The bar is held by a weak
 * handle and checked before each use.
 */
#include "ui/scroll_list_box.h"

#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "ui/markup_text.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

constexpr std::int32_t kListRowIndent = 20;
constexpr std::int32_t kListFirstRowTop = 10;

}  // namespace

TScrollListBox& TScrollListBox::Create(Tqe_GrBasic& parent) {
  TOds_ScrollBar& bar = TOds_ScrollBar::Create(parent);
  auto& list = parent.NewChild<TScrollListBox>();
  // Must be set before the two calls below, which reach the bar through this handle to place it
  // and give it the row step.
  list.ScrollBar = WeakHandle<TOds_ScrollBar>(&bar);
  list.SetBounds(0, 0, 50, 50);
  list.SetFontSize(0);
  return list;
}

std::int32_t TScrollListBox::TopRow() const { return ScrollBar ? ScrollBar->TopRow : 0; }

void TScrollListBox::PlaceBar() {
  // List and bar share a parent, so Left and Top mean the same for both: a list at 10, 200 wide,
  // with a 16-pixel track puts the bar at 194.
  if (TOds_ScrollBar* bar = ScrollBar.get()) bar->SetBounds(Left + Width - bar->TrackWidth, Top, bar->TrackWidth, Height);
}

void TScrollListBox::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Tqe_ListBox::SetBounds(left, top, width, height);
  PlaceBar();
}

void TScrollListBox::SetFontSize(std::uint8_t kind) {
  Tqe_ListBox::SetFontSize(kind);
  // The pitch follows from the new character height, so the base call comes first. The step is a
  // byte, so the pitch must stay within 255.
  if (TOds_ScrollBar* bar = ScrollBar.get()) bar->RowStep = static_cast<std::uint8_t>(RowPitch());
  PlaceBar();
}

void TScrollListBox::SetRowGap(std::int32_t gap) {
  RowGap = gap;
  if (TOds_ScrollBar* bar = ScrollBar.get()) bar->RowStep = static_cast<std::uint8_t>(RowPitch());
  PlaceBar();
}

void TScrollListBox::SetTrackLook(std::string_view name, std::uint16_t width, std::uint16_t height) {
  if (TOds_ScrollBar* bar = ScrollBar.get()) {
    bar->SetTrackPicture(name);
    bar->TrackWidth = width;
    bar->TrackPictureHeight = height;
  }
  // Done after the new TrackWidth is stored, since both the bar's left edge and its width depend
  // on it.
  PlaceBar();
}

namespace {

void SetLook(Tqe_GrBasic* part, std::string_view name, std::int32_t width, std::int32_t height) {
  if (part == nullptr) return;
  part->Picture = MenuPicture(name);
  part->Width = width;
  part->Height = height;
}

}  // namespace

void TScrollListBox::SetUpButtonLook(std::string_view name, std::int32_t width, std::int32_t height) {
  SetLook(ScrollBar ? ScrollBar->Up() : nullptr, name, width, height);
}
void TScrollListBox::SetDownButtonLook(std::string_view name, std::int32_t width, std::int32_t height) {
  SetLook(ScrollBar ? ScrollBar->Down() : nullptr, name, width, height);
}
void TScrollListBox::SetThumbLook(std::string_view name, std::int32_t width, std::int32_t height) {
  SetLook(ScrollBar ? ScrollBar->ThumbPart() : nullptr, name, width, height);
}

void TScrollListBox::SetVisible(bool value) {
  Tqe_ListBox::SetVisible(value);
  // Hiding the list alone would leave the bar on screen, because it belongs to the parent.
  if (TOds_ScrollBar* bar = ScrollBar.get()) bar->SetAllVisible(value);
}

void TScrollListBox::Clear() {
  Tqe_ListBox::Clear();
  if (TOds_ScrollBar* bar = ScrollBar.get()) bar->ScrollToTop();
}

void TScrollListBox::AddItem(std::string_view text) {
  Tqe_ListBox::AddItem(text);
  // The base must add the item first, since the count is read from Items.
  if (TOds_ScrollBar* bar = ScrollBar.get()) bar->SetCount(static_cast<std::int32_t>(Items.size()) - 1);
}

template <class F>
void TScrollListBox::ForShownRows(F visit) const {
  const WidgetPoint o = ParentOrigin(*this);
  const std::int32_t top = TopRow();
  const std::int32_t rows = ScrollBar ? ScrollBar->VisibleRows : 0;
  // The bound is inclusive: VisibleRows 9 visits up to ten rows, i from 0 to 9. Without a bar only
  // item 0 is visited. The walk also ends at the last item, or when the visitor returns true.
  for (std::int32_t i = 0; i <= rows; ++i) {
    const std::int32_t n = top + i;
    if (n < 0 || n >= static_cast<std::int32_t>(Items.size())) break;
    if (visit(i, n, o.x + Left + kListRowIndent, o.y + Top + kListFirstRowTop + i * RowPitch())) break;
  }
}

void TScrollListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const SurfaceView& surface = GameBackSurface();
  ForShownRows([&](std::int32_t, std::int32_t n, std::int32_t x, std::int32_t y) {
    // The selected row is left out here and drawn after the walk in its own colours, with its
    // markup stripped.
    if (n == ItemIndex) return false;
    DrawMarkupText(x, y, Width, ListColors[0], 0, FontSizeKind, Items[n]);
    if (!HoverHighlight || !ChineseExists()) return false;
    const Bytes plain = StripMarkup(Items[n]);
    // Measured on the stripped text, so markup bytes do not widen the hover area: 12 plain bytes
    // at 8 pixels give 96.
    const WidgetRect row{x, y, x + static_cast<std::int32_t>(plain.size()) * CharWidth, y + RowPitch()};
    if (row.Contains(mx, my))
      Chinese().DrawString(x, y, 0, ListColors[1], ListColors[2], Width, CharHeight, plain, surface, 1);
    return false;
  });
  // Row of the selection within the view: item 7 with top row 5 is at 2. A negative value, or one
  // past VisibleRows, means it is scrolled out and is not drawn.
  const std::int32_t shownAt = ItemIndex - TopRow();
  if (ItemIndex >= 0 && ItemIndex < static_cast<std::int32_t>(Items.size()) && shownAt >= 0 &&
      shownAt <= (ScrollBar ? ScrollBar->VisibleRows : 0) && ChineseExists()) {
    const WidgetPoint o = ParentOrigin(*this);
    Chinese().DrawString(o.x + Left + kListRowIndent, o.y + Top + kListFirstRowTop + shownAt * RowPitch(), 0, ListColors[3],
                         ListColors[4], Width, CharHeight, StripMarkup(Items[ItemIndex]), surface, 0);
  }
  const WidgetPoint o = ParentOrigin(*this);
  const std::int32_t barWidth = ScrollBar ? ScrollBar->Width : 0;
  // Stops short of the bar's width, so the list does not claim the mouse over the bar.
  const WidgetRect box{o.x + Left, o.y + Top, o.x + Left + Width - barWidth, o.y + Top + Height};
  if (box.Contains(mx, my)) handler.ClaimHit(this);
}

void TScrollListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (ClickSelect) {
    const std::int32_t top = TopRow();
    ForShownRows([&](std::int32_t i, std::int32_t n, std::int32_t rx, std::int32_t ry) {
      // The raw length, markup included, as the press has always measured it.
      const WidgetRect row{rx, ry, rx + static_cast<std::int32_t>(Items[n].size()) * CharWidth, ry + RowPitch()};
      if (!row.Contains(x, y)) return false;
      ItemIndex = top + i;
      return true;
    });
  }
  // Fires on each press, even when no row was hit or ClickSelect is off; ItemIndex then still
  // holds the earlier selection.
  if (OnSelect) OnSelect(ItemIndex);
}

}  // namespace xv
