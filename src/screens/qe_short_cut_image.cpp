/*
 * Shows one hot-key slot and asks for its content again at every paint, so the cell keeps no copy
 * that could go stale. MouseEnter starts the tooltip's clock and Paint shows the tooltip once the
 * delay is over. Using the slot goes through a hook of the control bar.
 */
#include "screens/qe_short_cut_image.h"

#include "resources/qe_dx_sur_item_db.h"
#include "screens/qe_control_form.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"

namespace xv {

void Tqe_ShortCutImage::Paint() {
  const WidgetPoint o = ParentOrigin(*this);
  const std::int32_t x = o.x + Left, y = o.y + Top;
  const auto& entryOf = ControlFormServices().hotKeyEntry;
  const std::optional<ControlHotKeyEntry> entry = entryOf ? entryOf(Id) : std::nullopt;
  // The cell is first set up as empty, so the early return for a missing hook, entry or item
  // leaves no old picture to drag.
  SetInactive(true);
  Picture = -1;
  if (!entry || entry->itemId == 0) return;
  // The picture is what a drag carries; while dragged the window manager draws it at the mouse.
  Picture = entry->itemId;
  if (Dragging) HandDraggedItem(entry->itemId);
  else if (DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(x, y, true, entry->itemId);
  SetInactive(false);
  if (!Dragging && HoverFlag != 0 && FrameClock - HoverStart > kHotKeyTooltipDelayMs) {
    // Cleared so the tooltip is requested once per stay, not on every later frame. The next
    // MouseEnter starts the wait again.
    HoverFlag = 0;
    ShowItemInfo(entry->itemId, entry->value, entry->firstByte, x, y, -1);
  }
}

void Tqe_ShortCutImage::MouseEnter() {
  // A repeated enter while the wait is running must not restart it.
  if (HoverFlag == 0) {
    HoverStart = FrameClock;
    HoverFlag = 1;
  }
  Tqe_Image::MouseEnter();
}

void Tqe_ShortCutImage::MouseLeave() {
  HoverFlag = 0;
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->SetPopup(nullptr);
  Tqe_Image::MouseLeave();
}

void Tqe_ShortCutImage::MouseRightDown(ShiftState, std::int32_t, std::int32_t) { UseSlot(); }

void Tqe_ShortCutImage::DblClick() {
  if (Tqe_ControlForm* bar = ControlForm()) bar->AskHotKeyItems(Id);
}

void Tqe_ShortCutImage::UseSlot() {
  if (const auto& use = ControlFormServices().useHotKeySlot) use(Id);
}

}  // namespace xv
