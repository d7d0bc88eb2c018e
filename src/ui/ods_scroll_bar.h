// TOds_ScrollBar: the row scroller that list windows attach beside a list: up and down buttons,
// a draggable thumb and a picture track, keeping the row count, the rows that fit and the
// first visible row. Holding the button on the track scrolls repeatedly, faster for longer
// lists. The parts are siblings of the bar in its parent window.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_gr_basic.h"
#include "ui/weak_handle.h"

namespace xv {

class Tqe_Button;
class Tqe_ScrollButton;

class TOds_ScrollBar : public Tqe_GrBasic {
 public:
  // The parts and then the bar as children of `parent`, with the game's pictures "cwugon21"
  // (track), "cwugon22"/"cwugon23" (buttons), "cwugon24" (thumb) and "vscrBG" (pressed track).
  static TOds_ScrollBar& Create(Tqe_GrBasic& parent);

  // The track in two pieces, when visible and a track picture is set.
  void Paint() override;
  // Track, held-track repeat and pressed look, then the hit test of the two track areas.
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The buttons follow the bar, then the layout is worked out again.
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;

  void SetUpButtonBounds(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height);
  void SetDownButtonBounds(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height);
  // No relayout.
  void SetThumbBounds(std::uint16_t left, std::uint16_t top, std::uint16_t width, std::uint16_t height);
  // The thumb range, the track and its picture split and the rows that fit; clears the count.
  void Relayout();
  // Sets the count and the repeat delay; the top row and the thumb stay.
  void SetCount(std::int32_t count);
  void ScrollUp();
  void ScrollDown();
  void ScrollToTop();
  void ScrollToEnd();
  // The thumb's OnMove and OnRelease.
  void ThumbMoved();
  void PlaceThumb();
  // An empty name switches that drawing off.
  void SetUpButtonPicture(std::string_view name);
  void SetDownButtonPicture(std::string_view name);
  void SetThumbPicture(std::string_view name);
  void SetTrackPicture(std::string_view name);
  void SetBackPicture(std::string_view name);
  void SetAllVisible(bool visible);

  Tqe_Button* Up() const { return UpButton.get(); }
  Tqe_Button* Down() const { return DownButton.get(); }
  Tqe_ScrollButton* ThumbPart() const { return Thumb.get(); }

  std::int32_t VisibleRows = 0;
  std::int32_t TrackPicture = -1;
  std::int32_t BackPicture = -1;
  std::int32_t RowCount = 0;
  std::int32_t FirstShown = 0;
  std::int32_t ShownRows = 0;
  std::int32_t TopRow = 0;
  std::int32_t TrackX = 0, TrackY = 0;
  std::uint16_t TrackWidth = 15;
  std::uint16_t TrackPictureHeight = 200;
  std::uint16_t BackPictureHeight = 300;
  std::int32_t TrackTopPart = 0;
  std::int32_t TrackBottomFrom = 0;
  std::uint8_t RowStep = 20;
  std::int32_t TrackLength = 0;
  bool DownHeld = false, UpHeld = false;
  std::uint32_t LastRepeatTick = 0;
  std::uint16_t RepeatDelay = 60;
  WeakHandle<Tqe_Button> UpButton;
  WeakHandle<Tqe_Button> DownButton;
  WeakHandle<Tqe_ScrollButton> Thumb;

 private:
  // The parent's Left and Top, which the track areas are measured from.
  WidgetPoint ParentCorner() const;
};

// Auto-repeat delay of a held track for a list of `count` rows.
std::uint16_t ScrollRepeatDelay(std::int32_t count);

}  // namespace xv
