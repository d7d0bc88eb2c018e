/*
 * Lets the mouse drag a picture along one axis, and converts between its place and the first row
 * of a list. A press records the grab offset, each drag step moves the thumb within its limits and
 * fires OnMove, and the release fires OnRelease. RowOfThumb and PlaceThumbAtRow are the two
 * directions of the conversion; the owner calls them, usually from those callbacks.
 */
#include "ui/qe_scroll_button.h"

#include <utility>

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"

namespace xv {

Tqe_ScrollButton::Tqe_ScrollButton() { Enabled = true; }

void Tqe_ScrollButton::Paint() {
  if (!CachePicDBExists()) return;
  const WidgetRect r = ScreenRect();
  CachePicDB().DrawPicture(Picture, GameBackSurface(), r.left, r.top, true);
}

void Tqe_ScrollButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const WidgetRect r = ScreenRect();
  if (CachePicDBExists() &&
      CachePicDB().IsOpaqueAt(Picture, handler.PaintMouseX() - r.left, handler.PaintMouseY() - r.top)) {
    handler.ClaimHit(this);
  }
}

void Tqe_ScrollButton::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Enabled) return;
  Dragging = true;
  // Taken from the raw mouse coordinate, so the offset includes the parent's origin: y 250 with
  // Top 40 stores 210, and a drag to y 255 gives Top 45. The parent must stay put during the drag.
  GrabOffset = Orientation == 1 ? y - Top : x - Left;
}

void Tqe_ScrollButton::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {
  if (!Enabled) return;
  // The callback runs while Dragging is still true.
  if (Dragging && OnRelease) OnRelease();
  Dragging = false;
}

void Tqe_ScrollButton::MouseDrag(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Dragging) return;
  DragTo(Orientation == 1 ? y : x);
}

void Tqe_ScrollButton::SetMinPos(std::int32_t a) {
  MinPos = a;
  std::int32_t& pos = Orientation == 1 ? Top : Left;
  if (pos < a) pos = a;
}

void Tqe_ScrollButton::SetMaxPos(std::int32_t a) {
  MaxPos = a;
  std::int32_t& pos = Orientation == 1 ? Top : Left;
  if (pos > a) pos = a;
}

void Tqe_ScrollButton::DragTo(std::int32_t v) {
  if (Orientation <= 1) {
    std::int32_t& pos = Orientation == 1 ? Top : Left;
    pos = v - GrabOffset;
    if (pos < MinPos) {
      pos = MinPos;
    } else if (pos > MaxPos) {
      pos = MaxPos;
    }
  }
  // Fires on each drag step, even when the thumb is held at a limit and has not moved.
  if (OnMove) OnMove();
}

Tqe_ScrollButton& AddVerticalThumb(Tqe_GrBasic& owner, VerticalThumbPlace place, std::int32_t picture,
                                   std::function<void()> moved, std::function<void()> released) {
  Tqe_ScrollButton& thumb = owner.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(place.left, place.top, place.width, place.height);
  thumb.Picture = picture;
  // Must precede the limits: SetMinPos and SetMaxPos adjust Top only when Orientation is 1, and
  // would otherwise change Left.
  thumb.Orientation = 1;
  thumb.SetMinPos(place.top);
  thumb.SetMaxPos(place.bottom);
  thumb.OnMove = std::move(moved);
  thumb.OnRelease = std::move(released);
  return thumb;
}

std::int32_t RowOfThumb(const Tqe_ScrollButton& thumb, std::int32_t rowCount, std::int32_t shown,
                        std::int32_t current) {
  if (shown >= rowCount) return current;
  const std::int32_t travel = thumb.MaxPos - thumb.MinPos;
  if (travel <= 0) return current;  // no range to map onto the rows
  // With limits 20 and 110 and 6 of 16 rows shown, Top 65 gives 45 * 10 / 90 = row 5, and Top 64
  // truncates to row 4.
  return (thumb.Top - thumb.MinPos) * (rowCount - shown) / travel;
}

void PlaceThumbAtRow(Tqe_ScrollButton& thumb, std::int32_t row, std::int32_t rowCount, std::int32_t shown) {
  // With the same limits and counts, row 4 gives 20 + 90 * 4 / 10 = 56. The first test also keeps
  // the divisor above zero. Top is written directly, so OnMove does not fire.
  thumb.Top = shown >= rowCount ? thumb.MinPos
                                : thumb.MinPos + (thumb.MaxPos - thumb.MinPos) * row / (rowCount - shown);
}

}  // namespace xv
