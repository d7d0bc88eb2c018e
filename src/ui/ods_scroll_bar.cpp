/*
 * Keeps a list's first visible row in step with a thumb, two buttons and a clickable track. Button
 * clicks and track presses change TopRow and then place the thumb from it, while dragging the
 * thumb works the other way and derives TopRow from its position. Relayout computes the thumb
 * range, track split and visible rows from the button positions and sets the count to zero, so
 * SetCount has to follow every change of bounds. Repeated scrolling runs inside PaintAndHitTest,
 * so it advances only while the bar is visible and being painted.
 */
#include "ui/ods_scroll_bar.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

// Pixels of the track picture's bottom piece, always drawn whole.
constexpr std::int32_t kTrackEndRows = 20;

void DrawTrackPiece(std::int32_t picture, const PixelRect& source, std::int32_t x, std::int32_t y) {
  // A picture number of 0 or below means none, and nothing is drawn before the picture cache
  // exists.
  if (picture <= 0 || !CachePicDBExists()) return;
  CachePicDB().DrawPictureClipped(picture, GameBackSurface(), source, x, y, true);
}

}  // namespace

// A list of 25 rows gets 100. A negative count falls through to the shortest delay, like a list of
// more than 30.
std::uint16_t ScrollRepeatDelay(std::int32_t count) {
  if (count >= 0 && count <= 10) return 200;
  if (count >= 11 && count <= 20) return 150;
  if (count >= 21 && count <= 30) return 100;
  return 60;
}

TOds_ScrollBar& TOds_ScrollBar::Create(Tqe_GrBasic& parent) {
  auto& up = parent.NewChild<Tqe_Button>();
  up.SetBounds(230, 60, 15, 15);
  up.Picture = MenuPicture("cwugon22");
  auto& down = parent.NewChild<Tqe_Button>();
  // The bar has no height yet: the button stands above the window until the first SetBounds.
  down.SetBounds(230, -32, 15, 15);
  down.Picture = MenuPicture("cwugon23");
  auto& thumb = parent.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(231, 78, 13, 13);
  thumb.Picture = MenuPicture("cwugon24");
  thumb.Orientation = 1;
  // Equals the up button's bottom plus 3 (60 + 15 + 3), the same gap Relayout uses.
  thumb.MinPos = 78;
  thumb.MaxPos = -50;
  thumb.Visible = true;
  auto& bar = parent.NewChild<TOds_ScrollBar>();
  bar.TrackPicture = MenuPicture("cwugon21");
  bar.BackPicture = MenuPicture("vscrBG");
  // The parts are siblings held through weak handles, so each use checks for null before touching
  // one.
  bar.UpButton = WeakHandle<Tqe_Button>(&up);
  bar.DownButton = WeakHandle<Tqe_Button>(&down);
  bar.Thumb = WeakHandle<Tqe_ScrollButton>(&thumb);
  up.OnClick = BoundTo(&bar, &TOds_ScrollBar::ScrollUp);
  down.OnClick = BoundTo(&bar, &TOds_ScrollBar::ScrollDown);
  // While dragging, the thumb sets the row; on release the row sets the thumb, which moves it to
  // the exact place for that row.
  thumb.OnMove = BoundTo(&bar, &TOds_ScrollBar::ThumbMoved);
  thumb.OnRelease = BoundTo(&bar, &TOds_ScrollBar::PlaceThumb);
  return bar;
}

WidgetPoint TOds_ScrollBar::ParentCorner() const {
  return Parent != nullptr ? WidgetPoint{Parent->Left, Parent->Top} : WidgetPoint{};
}

void TOds_ScrollBar::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Tqe_GrBasic::SetBounds(left, top, width, height);
  if (Tqe_Button* up = Up()) {
    up->SetLeft(left);
    up->SetTop(top);
  }
  if (Tqe_Button* down = Down()) {
    down->SetLeft(left);
    // Aligns the lower edges: top 60, height 200 and a 15-pixel button give 245. This has to
    // precede Relayout, which measures the track between the buttons.
    down->SetTop(top + height - down->Height);
  }
  Relayout();
}

void TOds_ScrollBar::SetUpButtonBounds(std::uint16_t left, std::uint16_t top, std::uint16_t width,
                                       std::uint16_t height) {
  if (Tqe_Button* up = Up()) up->SetBounds(left, top, width, height);
  Relayout();
}

void TOds_ScrollBar::SetDownButtonBounds(std::uint16_t left, std::uint16_t top, std::uint16_t width,
                                         std::uint16_t height) {
  if (Tqe_Button* down = Down()) down->SetBounds(left, top, width, height);
  Relayout();
}

// The position lasts until the next Relayout, which puts the thumb back under the up button; the
// size stays and enters MaxPos there.
void TOds_ScrollBar::SetThumbBounds(std::uint16_t left, std::uint16_t top, std::uint16_t width,
                                    std::uint16_t height) {
  if (Tqe_ScrollButton* thumb = ThumbPart()) {
    thumb->SetLeft(left);
    thumb->SetTop(top);
    thumb->SetWidth(width);
    thumb->SetHeight(height);
  }
}

void TOds_ScrollBar::Relayout() {
  Tqe_Button* up = Up();
  Tqe_Button* down = Down();
  Tqe_ScrollButton* thumb = ThumbPart();
  // With a part gone the old layout stays as it was, the row count included.
  if (up == nullptr || down == nullptr || thumb == nullptr) return;
  // With the up button at 60, height 15, and the down button at 245, belowUp is 75 and TrackLength
  // 245 - 75 - 4 = 166. A 13-pixel thumb then runs from 78 to 230, where its lower edge meets the
  // track's end at 243.
  const std::int32_t belowUp = up->Top + up->Height;
  thumb->Left = up->Left;
  thumb->Top = belowUp + 3;
  thumb->MinPos = thumb->Top;
  // A down button placed over the up button leaves no track rather than a negative one.
  TrackLength = down->Top - belowUp - 4;
  if (TrackLength < 0) TrackLength = 0;
  thumb->MaxPos = belowUp + 2 + TrackLength - thumb->Height;
  // A track shorter than its picture leaves out middle rows: at length 166, rows 0 to 146 are
  // followed by rows 180 to 200.
  if (TrackLength > kTrackEndRows && TrackLength < TrackPictureHeight) {
    TrackTopPart = TrackLength - kTrackEndRows;
    TrackBottomFrom = TrackPictureHeight - kTrackEndRows;
  } else {
    TrackTopPart = TrackPictureHeight - kTrackEndRows;
    // A longer track repeats middle rows instead: at length 300, rows 0 to 180 are followed by
    // rows 80 to 200.
    TrackBottomFrom = 2 * TrackPictureHeight - kTrackEndRows - TrackLength;
  }
  TrackY = belowUp + 2;
  TrackX = up->Left;
  // A 166-pixel track with RowStep 20 shows 8 rows; the test avoids a division by zero.
  VisibleRows = RowStep != 0 ? TrackLength / RowStep : 0;
  SetCount(0);
}

void TOds_ScrollBar::SetCount(std::int32_t count) {
  RowCount = count;
  // The smaller of the two for a TopRow of 0 or more: with 8 visible rows, a count of 5 shows 5
  // and a count of 30 shows 8.
  ShownRows = count < TopRow + VisibleRows && VisibleRows >= count ? count : VisibleRows;
  RepeatDelay = ScrollRepeatDelay(count);
}

void TOds_ScrollBar::ScrollUp() {
  if (TopRow < 1) return;
  --TopRow;
  PlaceThumb();
}

void TOds_ScrollBar::ScrollDown() {
  // With 30 rows and 8 visible, TopRow stops at 22. A list that fits gives a limit of 0 or less,
  // so it does not scroll.
  if (TopRow >= RowCount - VisibleRows) return;
  ++TopRow;
  PlaceThumb();
}

void TOds_ScrollBar::ScrollToTop() {
  TopRow = 0;
  Tqe_Button* up = Up();
  if (Tqe_ScrollButton* thumb = ThumbPart(); thumb != nullptr && up != nullptr) thumb->Top = up->Top + up->Height + 3;
}

void TOds_ScrollBar::ScrollToEnd() {
  Tqe_ScrollButton* thumb = ThumbPart();
  if (thumb == nullptr || RowCount <= VisibleRows) return;
  TopRow = 0;
  thumb->Top = thumb->MinPos;
  // Steps down from the top until the thumb reaches its end. The row check below is needed because
  // rounding may leave the thumb short of MaxPos on the last row, and the loop would not end.
  while (thumb->Top < thumb->MaxPos) {
    const std::int32_t before = TopRow;
    ScrollDown();
    PlaceThumb();
    if (TopRow == before) break;  // the last row is reached: the thumb stands where it can
  }
}

void TOds_ScrollBar::ThumbMoved() {
  // Only the row changes; moving the thumb here as well would work against the drag.
  if (Tqe_ScrollButton* thumb = ThumbPart()) TopRow = RowOfThumb(*thumb, RowCount, VisibleRows, TopRow);
}

void TOds_ScrollBar::PlaceThumb() {
  if (Tqe_ScrollButton* thumb = ThumbPart()) PlaceThumbAtRow(*thumb, TopRow, RowCount, VisibleRows);
}

void TOds_ScrollBar::SetUpButtonPicture(std::string_view name) {
  if (Tqe_Button* up = Up()) up->Picture = MenuPicture(name);
}
void TOds_ScrollBar::SetDownButtonPicture(std::string_view name) {
  if (Tqe_Button* down = Down()) down->Picture = MenuPicture(name);
}
void TOds_ScrollBar::SetThumbPicture(std::string_view name) {
  if (Tqe_ScrollButton* thumb = ThumbPart()) thumb->Picture = MenuPicture(name);
}
void TOds_ScrollBar::SetTrackPicture(std::string_view name) { TrackPicture = MenuPicture(name); }
void TOds_ScrollBar::SetBackPicture(std::string_view name) { BackPicture = MenuPicture(name); }

// The parts are not children of the bar, so each one has to be switched along with it.
void TOds_ScrollBar::SetAllVisible(bool visible) {
  if (Tqe_Button* up = Up()) up->SetVisible(visible);
  if (Tqe_Button* down = Down()) down->SetVisible(visible);
  if (Tqe_ScrollButton* thumb = ThumbPart()) thumb->SetVisible(visible);
  SetVisible(visible);
}

void TOds_ScrollBar::Paint() {
  if (!Visible || TrackPicture <= 0) return;
  const WidgetPoint o = ParentOrigin(*this);
  DrawTrackPiece(TrackPicture, {0, 0, TrackWidth, TrackTopPart}, o.x + TrackX, o.y + TrackY);
  // The lower piece starts where the upper one ends, and Relayout chose the split so that the
  // picture's last rows close the track.
  DrawTrackPiece(TrackPicture, {0, TrackBottomFrom, TrackWidth, TrackPictureHeight}, o.x + TrackX,
                 o.y + TrackY + TrackTopPart);
}

void TOds_ScrollBar::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Tqe_Button* up = Up();
  Tqe_ScrollButton* thumb = ThumbPart();
  if (up == nullptr || thumb == nullptr) return;
  const WidgetPoint p = ParentCorner();
  // The pressed picture appears only when there are more rows than fit.
  const bool pressedLook = BackPicture > 0 && RowCount > VisibleRows;
  if (UpHeld) {
    // Scrolling comes before drawing, so the pressed piece below is measured against the thumb's
    // new position.
    if (FrameClock - LastRepeatTick > RepeatDelay) {
      ScrollUp();
      LastRepeatTick = FrameClock;
    }
    if (pressedLook)
      DrawTrackPiece(BackPicture, {0, 0, TrackWidth, thumb->Top - up->Top - up->Height}, p.x + Left, p.y + TrackY);
  }
  if (DownHeld) {
    if (FrameClock - LastRepeatTick > RepeatDelay) {
      ScrollDown();
      LastRepeatTick = FrameClock;
    }
    // The source is chosen so that the picture's bottom falls at the track's end. With TrackLength
    // 166, the up button at 60 and a 13-pixel thumb at 120, rows 190 to 300 are drawn from 132 to
    // 242.
    if (pressedLook)
      DrawTrackPiece(BackPicture, {0, BackPictureHeight - TrackLength + thumb->Top - up->Top - 4, TrackWidth,
                                   BackPictureHeight},
                     p.x + Left, p.y + thumb->Top + thumb->Height - 1);
  }
  // Both areas stop 2 pixels short of the thumb, so the bar does not claim the mouse over it or
  // right at its edge.
  const WidgetRect upper{p.x + TrackX, p.y + TrackY, p.x + TrackX + TrackWidth, p.y + thumb->Top - 2};
  const WidgetRect lower{p.x + TrackX, p.y + thumb->Top + thumb->Height + 2, p.x + TrackX + TrackWidth,
                         p.y + TrackY + TrackLength};
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (upper.Contains(mx, my) || lower.Contains(mx, my)) handler.ClaimHit(this);
}

void TOds_ScrollBar::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  Tqe_ScrollButton* thumb = ThumbPart();
  if (thumb == nullptr) return;
  const WidgetPoint p = ParentCorner();
  const WidgetRect above{p.x + TrackX, p.y + TrackY, p.x + TrackX + TrackWidth, p.y + thumb->Top};
  const WidgetRect below{p.x + TrackX, p.y + thumb->Top + thumb->Height, p.x + TrackX + TrackWidth,
                         p.y + TrackY + TrackLength};
  if (above.Contains(x, y)) {
    // The first step happens at once; setting the tick afterwards makes the first repeat wait a
    // full RepeatDelay. The held flag does not depend on the mouse position, so scrolling goes on
    // even after the thumb passes the pointer.
    ScrollUp();
    UpHeld = true;
    LastRepeatTick = FrameClock;
  } else if (below.Contains(x, y)) {
    ScrollDown();
    DownHeld = true;
    LastRepeatTick = FrameClock;
  } else {
    UpHeld = DownHeld = false;
  }
}

// Ends the repeat wherever the button is released.
void TOds_ScrollBar::MouseLeftUp(ShiftState, std::int32_t, std::int32_t) { UpHeld = DownHeld = false; }

}  // namespace xv
