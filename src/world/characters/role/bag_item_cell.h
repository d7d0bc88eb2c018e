// A cell of the bag windows' five-column grids (the bank's deposit window, the porter's and the
// storage box's windows): it shows the own character's entry it stands for, gives the entry's
// tooltip once the mouse has rested on it 400 ms, and hands its presses to its window.
#pragma once

#include <cstdint>

#include "ui/qe_image.h"
#include "world/characters/role/qe_role.h"

namespace xv {

// Entry `index` of the own character's item list `list` (1..4); none outside them.
const RoleItemEntry* BagEntryAt(int list, int index);

class BagItemCell : public Tqe_Image {
 public:
  static constexpr std::uint32_t kTooltipMs = 400;

  BagItemCell(std::int32_t column, std::int32_t row) : Column(column), Row(row) {}
  // Unless carried on the cursor: inactive and blank, or the usable item's icon and, after the
  // hover delay, its tooltip.
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0;
  std::int32_t Row = 0;
  bool HoverRunning = false;
  std::uint32_t HoverTick = 0;

 protected:
  // The item list and its entry the cell stands for now.
  virtual int ShownList() const = 0;
  virtual int ShownEntry() const = 0;
  // A press, the hover already ended.
  virtual void Pressed(bool left) = 0;
};

}  // namespace xv
