// An item cell that shows its item's icon and, once the mouse has rested on it 400 ms, the
// item's tooltip once; leaving it closes the tooltip. What it shows is its owner's to say.
#pragma once

#include <cstdint>
#include <optional>

#include "core/item_key.h"
#include "ui/qe_image.h"

namespace xv {

class HoverItemCell : public Tqe_Image {
 public:
  static constexpr std::uint32_t kTooltipMs = 400;

  // Unless carried on the cursor: inactive and blank without an item, else the icon and, after
  // the hover delay, the tooltip.
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;

  bool HoverRunning = false;
  std::uint32_t HoverTick = 0;

 protected:
  // The item the cell shows now; none leaves it blank.
  virtual std::optional<ItemKey> ShownItem() const = 0;
  // Where the tooltip opens: the cell's top left corner on the screen.
  virtual WidgetPoint TooltipPoint() const;
  // The item table's sub-value of an item (byte 173 of its record), 0 for an id without a record.
  static std::uint8_t TableSubValue(std::uint16_t itemId);
};

}  // namespace xv
