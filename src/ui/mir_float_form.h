// Tmir_FloatForm: a window without children that the player moves by dragging it with the left
// button, never past the screen's left or top edge.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tmir_FloatForm : public Tqe_Form {
 public:
  // 1 makes it movable, 0 fixed; any other value leaves it fixed as made.
  explicit Tmir_FloatForm(std::int32_t movable);

  // The window itself takes the mouse, so that it can be grabbed anywhere.
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;

  bool Movable = false;
  bool Dragging = false;
  std::int32_t GrabX = 0, GrabY = 0;
};

}  // namespace xv
