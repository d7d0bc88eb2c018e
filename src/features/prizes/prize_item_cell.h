// The item cell of the prize windows' rows and feet: the icon of the item it is given (also while
// it is dragged), with the shared delayed tooltip; a press ends the hover.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/hover_item_cell.h"

namespace xv {

class PrizeItemCell : public HoverItemCell {
 public:
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void DblClick() override {}

  std::uint16_t Item = 0;

 protected:
  std::optional<ItemKey> ShownItem() const override;
};

}  // namespace xv
