// A cell of the bag windows' five-column grids (the bank's deposit window, the porter's and the
// storage box's windows): it shows the own character's usable entry it stands for with its
// tooltip, and hands its presses to its window.
#pragma once

#include <cstdint>

#include "ui/hover_item_cell.h"
#include "world/characters/role/qe_role.h"

namespace xv {

// Entry `index` of the own character's item list `list` (1..4); none outside them.
const RoleItemEntry* BagEntryAt(int list, int index);

class BagItemCell : public HoverItemCell {
 public:
  BagItemCell(std::int32_t column, std::int32_t row) : Column(column), Row(row) {}
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0;
  std::int32_t Row = 0;

 protected:
  std::optional<ItemKey> ShownItem() const override;
  // The item list and its entry the cell stands for now.
  virtual int ShownList() const = 0;
  virtual int ShownEntry() const = 0;
  // A press, the hover already ended.
  virtual void Pressed(bool left) = 0;
};

}  // namespace xv
