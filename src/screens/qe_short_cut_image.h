// Tqe_ShortCutImage: one hot-key cell of the control bar. Cell n shows the item on the own
// character's hot-key slot n, shows its tooltip after the mouse rests on it, and uses it on a
// right press or on the hot key of the cell (the use chain is the item use's, reached through
// the control bar's useHotKeySlot hook).
#pragma once

#include <cstdint>

#include "ui/qe_image.h"
#include "ui/shared_windows.h"

namespace xv {

inline constexpr std::uint32_t kHotKeyTooltipDelayMs = 400;

class Tqe_ShortCutImage : public Tqe_Image, public ItemCellWidget {
 public:
  // The slot's icon (nothing, and no drag, while the slot is empty); the tooltip once the mouse
  // has rested on the cell for more than 400 ms.
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The control bar's quantity prompt for the cell's item.
  void DblClick() override;
  void UseSlot();

  std::uint8_t HoverFlag = 0;
  std::uint32_t HoverStart = 0;
};

}  // namespace xv
