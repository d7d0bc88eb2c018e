/*
 * Draws and hit-tests small clickable widgets and passes their clicks to callbacks set by the
 * owning window. A command button asks its owner for the cell's content at each visible paint and
 * keeps the answer for drawing and for the hint. The card and cart buttons stamp a press with the
 * frame clock and ignore further presses while it lasts. The label keeps its current colours in
 * fields, which the mouse and mark handlers change and Paint reads.
 */
#include "screens/small_buttons.h"

#include "resources/game_surfaces.h"
#include "screens/right_drag.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {

namespace {

// Counted in paints, not in time: PressedFrames goes 1, 2, 3 and the third paint still draws the
// pressed picture before State returns to 0.
constexpr std::int32_t kCommandPressFrames = 3;

std::int32_t SmallButtonsMouseX() {
  const Tqe_MenuHandler* m = MenuHandler();
  return m ? m->MouseX : 0;
}

}  // namespace

void DrawHintBox(std::int32_t x, std::int32_t y, std::string_view text) {
  // 8 pixels a byte plus 2 on either side: a 5-byte text gives a box 44 wide.
  const auto width = static_cast<std::int32_t>(8 * text.size() + 4);
  FillBox(GameBackSurface(), x, y, x + width, y + 19, 0xFFE0);
  TextLook look;
  look.lineHeight = 19;
  look.width = width;
  DrawSmallText(x + 2, y + 2, text, look);
}

// ---- Tqe_CommandButton ----

void Tqe_CommandButton::Paint() {
  if (!shown_) return;
  const WidgetRect r = ScreenRect();
  // The picture holds its states side by side, and State picks one: with Width 32, State 1 draws
  // the columns from 32 to 64.
  DrawMenuPictureClipped(Picture, PixelRect{State * Width, 0, State * Width + Width, Height}, r.left, r.top, true);
}

void Tqe_CommandButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Three things make a cell empty: no callback, an answer of none, or picture -1. Id and Picture
  // are overwritten from the answer below, so values set on them from outside last only until the
  // next paint of a filled cell.
  shown_ = cell ? cell(Column, Row) : std::nullopt;
  if (shown_ && shown_->picture == -1) shown_.reset();
  // An empty cell is neither drawn nor hit.
  if (!shown_) return;
  Id = shown_->number;
  Picture = shown_->picture;
  Paint();
  // Runs after Paint, so the frame that ends the press still shows it. The count stands still
  // while the button is hidden or its cell is empty.
  if (State == 1 && ++PressedFrames >= kCommandPressFrames) State = 0;
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

void Tqe_CommandButton::DrawHint() {
  if (!shown_ || shown_->name.empty()) return;
  const WidgetRect r = ScreenRect();
  DrawHintBox(r.left, r.top, shown_->name);
}

void Tqe_CommandButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  State = 1;
  PressedFrames = 0;
  // Reports the cell's place rather than its command number, so the owner looks the command up
  // itself.
  if (OnCellClick) OnCellClick(Column, Row);
}

void Tqe_CommandButton::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  if (!Enabled) return;
  BeginRightDrag(*this);
}

void Tqe_CommandButton::MouseRightUp(ShiftState, std::int32_t, std::int32_t) { EndRightDrag(*this); }

// ---- Tqe_CardButton ----

void Tqe_CardButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  // State 1 means an earlier press is still showing; a second click then neither restarts the
  // clock nor calls back.
  if (!Enabled || State == 1) return;
  PressTime = FrameClock;
  State = 1;
  if (OnCardClick) OnCardClick(Id, SmallButtonsMouseX());
}

void Tqe_CardButton::DrawHint() {
  const WidgetRect r = ScreenRect();
  DrawHintBox(r.left, r.top, Hint);
}

// ---- TOds_CartButton ----

void TOds_CartButton::Paint() {
  // A press that is due ends before the frame is drawn, so this paint already uses the new state.
  EndPressIfDue();
  if (Picture != -1) DrawFrame(true);
}

void TOds_CartButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Tqe_Button::PaintAndHitTest(handler);
  // The caption is drawn only under the mouse, and after the button, so it lies on top of the
  // picture.
  if (Caption.empty() || !ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) return;
  const WidgetPoint origin = ParentOrigin(*this);
  TextLook look;
  look.width = 100;
  look.back = 0xFFE0;
  look.transparent = false;
  DrawSmallText(origin.x + TextX, origin.y + TextY + 30, Caption, look);
}

void TOds_CartButton::MouseLeftDown(ShiftState shift, std::int32_t, std::int32_t) {
  if (!Enabled || State == 1) return;
  PressTime = FrameClock;
  State = 1;
  // Both callbacks run for one press, this one first; either may be left unset.
  if (OnCartClick) OnCartClick(shift, SmallButtonsMouseX());
  if (OnClickId) OnClickId(Id);
}

void TOds_CartButton::DrawHint() {
  const WidgetRect r = ScreenRect();
  DrawHintBox(r.left, r.top, Hint);
}

// ---- Tqe_WugonLabel ----

Tqe_WugonLabel::Tqe_WugonLabel() {
  // NormalColor already has its default here. A colour assigned to it later shows only after the
  // next SetMarked or MouseLeave.
  FontColor = NormalColor;
  BackColor = 0;
  Transparent = 1;
}

void Tqe_WugonLabel::SetMarked(bool flag) {
  Marked = flag ? 1 : 0;
  FontColor = Marked != 0 ? MarkedColor : NormalColor;
}

void Tqe_WugonLabel::MouseEnter() {
  FontColor = HoverColor;
  BackColor = HoverBack;
  Transparent = 0;
}

void Tqe_WugonLabel::MouseLeave() {
  // Leaving returns to the marked or the normal colour, so hovering does not lose the mark.
  FontColor = Marked != 0 ? MarkedColor : NormalColor;
  BackColor = 0;
  Transparent = 1;
}

void Tqe_WugonLabel::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (OnLabelClick) OnLabelClick(Id, SmallButtonsMouseX());
}

void Tqe_WugonLabel::Paint() {
  const WidgetPoint origin = ParentOrigin(*this);
  TextLook look;
  look.width = 8 * BytesPerLine;
  look.font = FontColor;
  look.back = BackColor;
  look.transparent = Transparent != 0;
  DrawSmallText(origin.x + Left, origin.y + Top, Caption, look);
  // The marker stands 12 pixels left of the text, outside the area that takes clicks.
  if (Marked != 0 && MarkerPicture != -1) DrawMenuPicture(MarkerPicture, origin.x + Left - 12, origin.y + Top, true);
}

void Tqe_WugonLabel::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const WidgetPoint origin = ParentOrigin(*this);
  const std::int32_t width = 8 * BytesPerLine;
  // The hit area follows the text, not the widget's own size: at 16 bytes a line it is 128 wide,
  // and 15 high up to 16 bytes or 30 high beyond.
  const std::int32_t height = static_cast<std::int32_t>(Caption.size()) > BytesPerLine ? 30 : 15;
  const WidgetRect r{origin.x + Left, origin.y + Top, origin.x + Left + width, origin.y + Top + height};
  if (!r.Contains(handler.PaintMouseX(), handler.PaintMouseY())) return;
  handler.ClaimHit(this);
  if (battleRunning && battleRunning() && !Hint.empty()) {
    TextLook look;
    look.width = 100;
    look.back = 0xFFE0;
    look.transparent = false;
    // Starts where a one-line caption ends: after 10 bytes, 80 pixels to the right.
    DrawSmallText(r.left + 8 * static_cast<std::int32_t>(Caption.size()), r.top, Hint, look);
  }
}

}  // namespace xv
