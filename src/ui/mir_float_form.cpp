/*
 * Moves a window with the mouse: the press notes where inside the window it was grabbed, and each
 * drag step puts that same point back under the pointer until release.
 */
#include "ui/mir_float_form.h"

namespace xv {

Tmir_FloatForm::Tmir_FloatForm(std::int32_t movable) {
  if (movable == 1) Movable = true;
  if (movable == 0) Movable = false;
}

void Tmir_FloatForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Movable || !GetBoundsRect().Contains(x, y)) return;
  Dragging = true;
  // Pressed at x 130 with Left 100 this is 30, so a drag to 150 sets Left to 120.
  GrabX = x - Left;
  GrabY = y - Top;
}

void Tmir_FloatForm::MouseDrag(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Dragging) return;
  SetLeft(x - GrabX);
  SetTop(y - GrabY);
}

void Tmir_FloatForm::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) { Dragging = false; }

}  // namespace xv
