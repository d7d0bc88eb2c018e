/*
 * Draws the item ShownItem gives and asks for its tooltip from Paint once the hover has outlasted
 * kTooltipMs; MouseEnter starts that timer and MouseLeave stops it.
 */
#include "ui/hover_item_cell.h"

#include "core/item_table.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"

namespace xv {

void HoverItemCell::Paint() {
  // A drag leaves the picture, the inactive state and the hover timer as they were.
  if (Dragging) return;
  SetInactive(true);
  Picture = 0;
  const std::optional<ItemKey> item = ShownItem();
  if (!item || item->id == 0) return;
  SetInactive(false);
  Picture = item->id;
  Tqe_Image::Paint();
  if (HoverRunning && FrameClock - HoverTick > kTooltipMs) {
    // Cleared first, so one hover asks for the tooltip once, not on every later frame.
    HoverRunning = false;
    const WidgetPoint at = TooltipPoint();
    ShowItemInfo(item->id, item->value, item->sub, at.x, at.y, -1);
  }
}

std::uint8_t HoverItemCell::TableSubValue(std::uint16_t itemId) {
  return ItemIndexOf(itemId) != 0 ? ItemRecord(itemId).fullValue : 0;
}

WidgetPoint HoverItemCell::TooltipPoint() const {
  const WidgetRect r = ScreenRect();
  return {r.left, r.top};
}

void HoverItemCell::MouseEnter() {
  Tqe_Image::MouseEnter();
  if (HoverRunning) return;
  HoverRunning = true;
  HoverTick = FrameClock;
}

void HoverItemCell::MouseLeave() {
  Tqe_Image::MouseLeave();
  HoverRunning = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

}  // namespace xv
