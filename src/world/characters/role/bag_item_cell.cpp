/*
 * Looks up the bag entry a cell stands for and passes mouse presses on to the window, left as true
 * and right as false.
 */
#include "world/characters/role/bag_item_cell.h"

namespace xv {

const RoleItemEntry* BagEntryAt(int list, int index) {
  const Tqe_Role* role = Role();
  if (role == nullptr || list < 1 || list > 4 || index < 0 || index >= RoleItemList::kRoom) return nullptr;
  return &role->ItemList(list).Entries[static_cast<std::size_t>(index)];
}

std::optional<ItemKey> BagItemCell::ShownItem() const {
  const int list = ShownList(), index = ShownEntry();
  const RoleItemEntry* e = BagEntryAt(list, index);
  // Role() needs no null check here: BagEntryAt returns an entry only when the role exists.
  if (e == nullptr || e->ItemId == 0 || !Role()->IsItemUsable(list, index)) return std::nullopt;
  return ItemKey{e->ItemId, e->Value, e->SubValue};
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
