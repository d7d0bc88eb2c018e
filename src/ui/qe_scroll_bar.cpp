/*
 * Runs a vertical scroll bar that keeps two linked values: ScrollPos in range units and
 * ThumbOffset in pixels. An arrow press changes the position and UpdateThumb derives the offset
 * from it; a drag works the other way, and the release snaps the thumb to the resulting position.
 * The setters do not fire OnChange, so a caller that moves the bar itself must refresh its own
 * view. After SetPosition or SetMax, the thumb moves only once UpdateThumb is called.
 */
#include "ui/qe_scroll_bar.h"

#include <algorithm>

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"

namespace xv {
namespace {

constexpr std::int32_t kArrowInset = 4;

std::int32_t Clamp(std::int32_t v, std::int32_t lo, std::int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

Tqe_ScrollBar::Tqe_ScrollBar() {
  Orientation = 1;
  Enabled = true;
}

void Tqe_ScrollBar::SetParams(std::int32_t min, std::int32_t max, std::int32_t pos) {
  RangeMin = min;
  RangeMax = max;
  ScrollPos = pos;
  Enabled = min < max;
  UpdateThumb();
}

void Tqe_ScrollBar::SetPosition(std::int32_t p) { ScrollPos = Clamp(p, RangeMin, RangeMax); }

void Tqe_ScrollBar::SetMax(std::int32_t a) {
  // A maximum below RangeMin is raised to it, which leaves an empty range and disables the bar
  // below.
  if (a < RangeMin) a = RangeMin;
  RangeMax = a;
  if (ScrollPos > a) ScrollPos = a;
  if (RangeMin == RangeMax) Enabled = false;
}

// Maps the position onto the travel: with range 0 to 10 and a travel of 110 - 20 = 90 pixels,
// position 5 gives offset 45. An empty range puts the thumb at the top.
void Tqe_ScrollBar::UpdateThumb() {
  // An enabled bar has min < max, so the division is safe there.
  ThumbOffset = Enabled && RangeMax != RangeMin
                    ? (ScrollPos - RangeMin) * ThumbTravel() / (RangeMax - RangeMin)
                    : 0;
}

void Tqe_ScrollBar::DragThumb(std::int32_t v) {
  const std::int32_t travel = ThumbTravel();
  // A thumb as long as the track has nowhere to go: the position stays.
  if (travel <= 0) return;
  ThumbOffset = Clamp(v - GrabOffset, 0, travel);
  const std::int32_t before = ScrollPos;
  // The division truncates: with range 0 to 10 and travel 90, offset 44 gives position 4 and
  // offset 45 gives 5. RangeMax is reached only at the full travel. OnChange fires only when the
  // whole position changes, not on each pixel.
  ScrollPos = RangeMin + (RangeMax - RangeMin) * ThumbOffset / travel;
  if (ScrollPos != before && OnChange) OnChange();
}

void Tqe_ScrollBar::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  if (!Enabled || Orientation != 1) return;
  const std::int32_t before = ScrollPos;
  const WidgetPoint o = ParentOrigin(*this);
  const std::int32_t px = x - o.x - Left, py = y - o.y - Top;
  const WidgetRect thumb{0, kScrollTrackTop + ThumbOffset, ThumbWidth, kScrollTrackTop + ThumbOffset + ThumbLength};
  const WidgetRect above{kArrowInset, kScrollTrackTop, TrackWidth + kArrowInset, kScrollTrackTop + ThumbOffset};
  const WidgetRect below{kArrowInset, kScrollTrackTop + ThumbOffset + ThumbLength, TrackWidth + kArrowInset,
                         Height - kScrollTrackTop};
  const WidgetRect up{kArrowInset, kArrowInset, ArrowWidth + kArrowInset, ArrowHeight + kArrowInset};
  const WidgetRect down{kArrowInset, Height - kArrowInset - ArrowHeight, ArrowWidth + kArrowInset,
                        Height - kArrowInset};
  if (thumb.Contains(px, py)) {
    ThumbDragging = true;
    // Keeps the mouse's screen y less the offset, so DragThumb needs no parent origin: a press at
    // y 200 with offset 30 stores 170, and moving to y 212 gives offset 42.
    GrabOffset = y - ThumbOffset;
  } else if (above.Contains(px, py) || below.Contains(px, py)) {
    // The track does not page.
  } else if (up.Contains(px, py)) {
    ScrollPos -= SmallStep;
    UpPressed = true;
  } else if (down.Contains(px, py)) {
    ScrollPos += SmallStep;
    DownPressed = true;
  }
  // An arrow step may pass the end of the range, and SetParams may have left the position outside
  // it. Both are brought back here before the comparison, so a press on an arrow at its limit
  // fires nothing.
  ScrollPos = Clamp(ScrollPos, RangeMin, RangeMax);
  if (ScrollPos != before) {
    UpdateThumb();
    if (OnChange) OnChange();
  }
}

void Tqe_ScrollBar::MouseDrag(ShiftState, std::int32_t, std::int32_t y) {
  if (ThumbDragging) DragThumb(y);
}

void Tqe_ScrollBar::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {
  // Snaps the thumb to its whole position: offset 44 of 90 over range 0 to 10 means position 4, so
  // the thumb settles at 36. This must use the final ScrollPos, and OnChange does not fire again.
  if (ThumbDragging) UpdateThumb();
  ThumbDragging = false;
}

void Tqe_ScrollBar::Paint() {
  LeftPressed = RightPressed = false;
  if (Orientation != 1 || !CachePicDBExists()) return;
  const WidgetPoint o = ParentOrigin(*this);
  // The second 18-pixel frame of an arrow's strip is its pressed look.
  const PixelRect pressed{18, 0, 36, 20};
  if (UpPressed) {
    CachePicDB().DrawPictureClipped(UpArrowPicture, GameBackSurface(), pressed, o.x + Left + kArrowInset,
                                    o.y + Top + kArrowInset, true);
    // Cleared as soon as it is drawn, so the pressed look lasts one paint however long the mouse
    // is held.
    UpPressed = false;
  }
  if (DownPressed) {
    CachePicDB().DrawPictureClipped(DownArrowPicture, GameBackSurface(), pressed, o.x + Left + kArrowInset,
                                    o.y + Top + Height - ArrowHeight - kArrowInset, true);
    DownPressed = false;
  }
  CachePicDB().DrawPicture(ThumbPicture, GameBackSurface(), o.x + Left, o.y + Top + kScrollTrackTop + ThumbOffset,
                           true);
}

void Tqe_ScrollBar::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (Enabled && ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

Tqe_ScrollBar& CreateGameScrollBar(Tqe_GrBasic& parent, std::int32_t left, std::int32_t top, std::int32_t height) {
  auto& bar = parent.NewChild<Tqe_ScrollBar>();
  // The default height of 166 is the 110-pixel track plus 28 pixels at each end. The travel comes
  // from TrackLength, not from the height, so another height moves the down arrow but does not
  // lengthen the thumb's travel.
  bar.SetBounds(left, top, 26, height);
  bar.UpArrowPicture = MenuPicture("scr001");
  bar.DownArrowPicture = MenuPicture("scr002");
  bar.ThumbPicture = MenuPicture("scr003");
  bar.Visible = true;
  return bar;
}

}  // namespace xv
