// Tqe_ScrollBar: a complete vertical scroll bar (up arrow, track, thumb, down arrow) over an
// integer range, reporting position changes made with the mouse through OnChange.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/qe_gr_basic.h"

namespace xv {

// Pixels from the bar's top to the start of the track, whatever the arrow height.
inline constexpr std::int32_t kScrollTrackTop = 28;

class Tqe_ScrollBar : public Tqe_GrBasic {
 public:
  // Vertical, enabled, with the game's geometry: arrows 18 x 20, track 10 x 110, thumb 24 x 20.
  Tqe_ScrollBar();

  // Arrows flash their pressed frame once per press, then the thumb.
  void Paint() override;
  // Drawn also when disabled, but only an enabled bar takes the mouse.
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The position is taken as given (not clamped); the bar is enabled exactly when min < max.
  void SetParams(std::int32_t min, std::int32_t max, std::int32_t pos);
  // Clamped into the range; the thumb stays and OnChange does not fire.
  void SetPosition(std::int32_t p);
  // Can only disable the bar; does not move the thumb.
  void SetMax(std::int32_t a);
  void UpdateThumb();
  // The thumb follows the mouse pixel by pixel; the position follows in steps.
  void DragThumb(std::int32_t v);
  // The thumb's travel in pixels.
  std::int32_t ThumbTravel() const { return TrackLength - ThumbLength; }

  bool ThumbDragging = false;
  bool UpPressed = false, DownPressed = false;
  bool LeftPressed = false, RightPressed = false;
  std::uint8_t Orientation = 1;
  std::int32_t SmallStep = 1;
  std::int32_t LargeStep = 4;
  std::int32_t ArrowWidth = 18, ArrowHeight = 20;
  std::int32_t TrackWidth = 10;
  std::int32_t TrackLength = 110;
  std::int32_t ThumbOffset = 0;
  std::int32_t ThumbWidth = 24, ThumbLength = 20;
  std::int32_t ScrollPos = 0;
  std::int32_t RangeMin = 0, RangeMax = 0;
  std::int32_t GrabOffset = 0;
  std::int32_t UpArrowPicture = -1, DownArrowPicture = -1;
  std::int32_t ThumbPicture = -1;
  std::function<void()> OnChange;
};

// The game's bar: 26 x 166 at (left, top) with "scr001", "scr002" and "scr003", made a child
// of `parent`.
Tqe_ScrollBar& CreateGameScrollBar(Tqe_GrBasic& parent, std::int32_t left, std::int32_t top,
                                   std::int32_t height = 166);

}  // namespace xv
