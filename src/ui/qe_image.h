// Tqe_Image: the item picture widget, the 36 x 36 icon of an item that the player can drag
// (the icon then rides on the cursor) and drop on another widget; TVex_Image shows a menu
// picture instead, drawn opaque.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/qe_gr_basic.h"

namespace xv {

// The carried icon is drawn this far up and left of the mouse point.
inline constexpr std::int32_t kCarriedIconOffset = 18;

class Tqe_Image : public Tqe_GrBasic {
 public:
  // Picture is the item id whose icon the item picture cache draws.
  void Paint() override;
  // While dragged the widget is transparent to the mouse, so the drop target gets the hit.
  void PaintAndHitTest(PaintHandler& handler) override;
  void DblClick() override;
  // Starts a drag (not when inactive; Enabled is not asked).
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // Ends a drag: OnDrop with this widget and the widget under the mouse, or none.
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void SetInactive(bool flag) { Inactive = flag; }

  bool Inactive = false;
  bool Dragging = false;
  std::function<void(std::int32_t id)> OnDblClick;
  std::function<void()> OnDragStart;
  std::function<void(Tqe_Image& dragged, Tqe_GrBasic* target)> OnDrop;
};

class TVex_Image : public Tqe_Image {
 public:
  // The menu picture, opaque, whatever Inactive says.
  void Paint() override;
};

}  // namespace xv
