// Tqe_ScrollButton: a free scroll thumb, a picture the player drags along one axis between two
// limits; its owner turns the position into a list position and puts it back on release.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/qe_gr_basic.h"

namespace xv {

class Tqe_ScrollButton : public Tqe_GrBasic {
 public:
  Tqe_ScrollButton();

  void Paint() override;
  // Hit only where the picture is opaque.
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The moving coordinate (Left, or Top when vertical) is brought inside the new limit.
  void SetMinPos(std::int32_t a);
  void SetMaxPos(std::int32_t a);
  // Moves the thumb so that the grabbed point follows `v` (screen coordinate), kept between the
  // limits, then fires OnMove.
  void DragTo(std::int32_t v);

  std::int32_t MinPos = 0;
  std::int32_t MaxPos = 0;
  std::int32_t GrabOffset = 0;
  std::function<void()> OnMove;
  std::function<void()> OnRelease;
  bool Dragging = false;
  std::uint8_t Orientation = 0;  // 0 horizontal (Left moves), 1 vertical (Top moves)
};

// Where a list's vertical thumb stands: its left and top (the top also its upper limit), its
// size and its lower limit, all inside the owner.
struct VerticalThumbPlace {
  std::int32_t left = 0, top = 0, width = 10, height = 10, bottom = 0;
};
// A vertical thumb of `owner` showing `picture`: `moved` follows every drag step, `released` the
// end of a drag (either may be empty). Its visibility is left to the owner.
Tqe_ScrollButton& AddVerticalThumb(Tqe_GrBasic& owner, VerticalThumbPlace place, std::int32_t picture,
                                   std::function<void()> moved, std::function<void()> released = {});

// Lists whose first shown row follows a vertical thumb: with `rowCount` rows of which `shown`
// fit, the first row the thumb's place stands for (`current` when nothing scrolls or the thumb
// has no travel), and the thumb's place for a first row (MinPos when nothing scrolls).
std::int32_t RowOfThumb(const Tqe_ScrollButton& thumb, std::int32_t rowCount, std::int32_t shown,
                        std::int32_t current);
void PlaceThumbAtRow(Tqe_ScrollButton& thumb, std::int32_t row, std::int32_t rowCount, std::int32_t shown);

}  // namespace xv
