#include "world/characters/role/bag_item_cell.h"

#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"

namespace xv {

const RoleItemEntry* BagEntryAt(int list, int index) {
  const Tqe_Role* role = Role();
  if (role == nullptr || list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return nullptr;
  return &role->ItemList(list).Entries[static_cast<std::size_t>(index)];
}

void BagItemCell::Paint() {
  if (Dragging) return;
  SetInactive(true);
  Picture = 0;
  const int list = ShownList(), index = ShownEntry();
  const RoleItemEntry* e = BagEntryAt(list, index);
  if (e == nullptr || e->ItemId == 0 || !Role()->IsItemUsable(list, index)) return;
  SetInactive(false);
  Picture = e->ItemId;
  Tqe_Image::Paint();
  if (HoverRunning && GameTickMs() - HoverTick > kTooltipMs) {
    HoverRunning = false;
    const WidgetRect r = ScreenRect();
    ShowItemInfo(e->ItemId, e->Value, e->SubValue, r.left, r.top, -1);
  }
}

void BagItemCell::MouseEnter() {
  Tqe_Image::MouseEnter();
  if (HoverRunning) return;
  HoverRunning = true;
  HoverTick = GameTickMs();
}

void BagItemCell::MouseLeave() {
  Tqe_Image::MouseLeave();
  HoverRunning = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void BagItemCell::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  HoverRunning = false;
  Pressed(true);
}

void BagItemCell::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  HoverRunning = false;
  Pressed(false);
}

}  // namespace xv
