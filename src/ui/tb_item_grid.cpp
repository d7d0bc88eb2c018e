/*
 * Shows a window of rows from an item list and tracks which item the mouse is on. SetLayout must
 * come first, then the owner places the cells; Items holds the whole list, while Cells covers only
 * the rows on show. Each paint finds the item under the mouse, updates Hovered and the tooltip,
 * and then draws the icons. The mouse events use the Hovered value that paint left behind.
 */
#include "ui/tb_item_grid.h"

#include "resources/qe_dx_sur_item_db.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

// Only the tooltip goes: another pop-up (an open drop-down list) stays.
void HideGridTooltip() {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && ItemInfoVisible()) handler->SetPopup(nullptr);
}

}  // namespace

TB_ItemGrid::TB_ItemGrid() {
  Visible = true;
  Enabled = true;
}

// Cells are stored row by row and start with no size or place. Items are kept, and the view goes
// back to the first row.
void TB_ItemGrid::SetLayout(std::uint8_t columns, std::uint8_t rows) {
  Columns = columns;
  Rows = rows;
  Cells.assign(static_cast<std::size_t>(columns) * rows, TB_GridCell{});
  LayoutSet = 1;
  TopRow = 1;
}

void TB_ItemGrid::DeleteItem(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(Items.size())) return;
  Items.erase(Items.begin() + index);
}

void TB_ItemGrid::Clear() {
  Items.clear();
  HoverStart = 0;
}

// Returns a copy; an index out of range gives a default item with all fields 0.
TB_GridItem TB_ItemGrid::GetItem(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(Items.size())) return {};
  return Items[static_cast<std::size_t>(index)];
}

std::int32_t TB_ItemGrid::HitIndex() const {
  const Tqe_MenuHandler* handler = MenuHandler();
  return handler != nullptr ? HitIndexAt(handler->MouseX, handler->MouseY) : -1;
}

std::int32_t TB_ItemGrid::HitIndexAt(std::int32_t mouseX, std::int32_t mouseY) const {
  if (Items.empty() || TopRow == 0 || Cells.size() < static_cast<std::size_t>(Columns) * Rows) return -1;
  const WidgetPoint o = ParentOrigin(*this);
  // TopRow counts from 1. With 5 columns and TopRow 3 the first index is 10, so the cell at row 1,
  // column 2 (both from 0) shows item 17.
  const std::int32_t first = (TopRow - 1) * Columns, last = static_cast<std::int32_t>(Items.size()) - 1;
  for (std::int32_t i = 0; i < Rows; ++i)
    for (std::int32_t j = 0; j < Columns; ++j) {
      const std::int32_t index = first + i * Columns + j;
      // Indexes only grow along the loops, so the first one past the end means the remaining cells
      // are empty too.
      if (index > last) return -1;
      const TB_GridCell& c = Cells[static_cast<std::size_t>(i * Columns + j)];
      if (WidgetRect{o.x + c.Left, o.y + c.Top, o.x + c.Left + c.Width, o.y + c.Top + c.Height}.Contains(mouseX, mouseY))
        return index;
    }
  return -1;
}

void TB_ItemGrid::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const std::int32_t h = HitIndexAt(handler.PaintMouseX(), handler.PaintMouseY());
  if (Items.empty() || Columns == 0 || Rows == 0 || LayoutSet == 0) return;
  if (h >= 0) handler.ClaimHit(this);
  const WidgetPoint o = ParentOrigin(*this);
  const std::int32_t first = (TopRow - 1) * Columns, last = static_cast<std::int32_t>(Items.size()) - 1;
  // Three cases: the mouse left the items, it moved to another item and the wait restarts, or it
  // has rested long enough. Entered at 5000, the tooltip comes at 7001 at the earliest, and
  // TooltipShown keeps it from being opened again on every paint.
  if (h < 0 && Hovered >= 0) {
    Hovered = -1;
    HideGridTooltip();
    TooltipShown = 0;
  } else if (h >= 0 && h != Hovered) {
    Hovered = h;
    HoverStart = FrameClock;
    TooltipShown = 0;
    HideGridTooltip();
  } else if (h >= 0 && TooltipShown == 0 && FrameClock - HoverStart > kItemGridTooltipMs) {
    // Items is indexed over the whole list, Cells from the first one on show.
    const std::int32_t shown = h - first;
    const TB_GridCell& c = Cells[static_cast<std::size_t>(shown)];
    const TB_GridItem& item = Items[static_cast<std::size_t>(h)];
    ShowItemInfo(item.ItemId, item.Icon, item.Flag, o.x + c.Left, o.y + c.Top, -1);
    TooltipShown = 1;
  }
  // Checked after the hover handling, so tooltips and events work without the icon store.
  if (!DXSurItemDBExists()) return;
  for (std::int32_t i = 0; i < Rows; ++i)
    for (std::int32_t j = 0; j < Columns; ++j) {
      const std::int32_t index = first + i * Columns + j;
      // A TopRow of 0 would make the first indexes negative.
      if (index > last || index < 0) return;
      const TB_GridCell& c = Cells[static_cast<std::size_t>(i * Columns + j)];
      DXSurItemDB().DrawItemIcon(o.x + c.Left, o.y + c.Top, true, Items[static_cast<std::size_t>(index)].Icon);
    }
}

// The event's own coordinates are not used: the index is the one found by the last paint that
// updated Hovered.
void TB_ItemGrid::FireForHovered(const std::function<void(std::int32_t)>& event) const {
  if (Enabled && !Items.empty() && Hovered >= 0 && event) event(Hovered);
}

void TB_ItemGrid::DblClick() { FireForHovered(OnDblClick); }

void TB_ItemGrid::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) { FireForHovered(OnLeftDown); }

// Reports the item hovered at release, which may differ from the one pressed.
void TB_ItemGrid::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) { FireForHovered(OnLeftUp); }

void TB_ItemGrid::MouseRightDown(ShiftState, std::int32_t, std::int32_t) { FireForHovered(OnRightDown); }

}  // namespace xv
