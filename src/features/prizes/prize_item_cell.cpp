#include "features/prizes/prize_item_cell.h"

namespace xv {

void PrizeItemCell::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  HoverItemCell::MouseLeftDown(shift, x, y);
  HoverRunning = false;
}

std::optional<ItemKey> PrizeItemCell::ShownItem() const {
  if (Item == 0) return std::nullopt;
  return ItemKey{Item, 0, TableSubValue(Item)};
}

void PrizeItemCell::Paint() {
  if (!Dragging) return HoverItemCell::Paint();
  // Carried on the cursor, the item stays in its cell as well.
  Picture = Item;
  Tqe_Image::Paint();
}

}  // namespace xv
