/*
 * Runs picture buttons through a short press cycle driven by painting. A press stores the frame
 * time and sets State to 1, which picks the second frame of the strip and blocks further presses.
 * The first paint after the delay sets State back to 0, and some variants use that moment to hide
 * their window or fire their click. Hit testing follows drawing and reads the same frame, so the
 * clickable shape matches the picture on show.
 */
#include "ui/qe_button.h"

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_chinese.h"
#include "ui/game_clock.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

// The pressed look ends at the first paint more than 250 ms (unsigned) after the press.
bool PressExpired(std::int32_t& state, std::uint32_t pressTime) {
  // Only painting calls this, so a button hidden while pressed keeps State 1 until it is painted
  // again.
  if (state != 1 || FrameClock - pressTime <= kButtonPressMs) return false;
  state = 0;
  return true;
}

void DrawStripFrame(const Tqe_GrBasic& button, std::int32_t state, bool keyed) {
  if (!CachePicDBExists()) return;
  const WidgetPoint origin = ParentOrigin(button);
  // A button 40 wide in state 1 shows columns 40 to 80 of the strip.
  const PixelRect source{state * button.Width, 0, state * button.Width + button.Width, button.Height};
  CachePicDB().DrawPictureClipped(button.Picture, GameBackSurface(), source, origin.x + button.Left,
                                  origin.y + button.Top, keyed);
}

// Only opaque pixels of the frame on show take the mouse; a button without a picture never.
void ClaimOnOpaqueFrame(Tqe_GrBasic& button, std::int32_t state, PaintHandler& handler) {
  const WidgetPoint origin = ParentOrigin(button);
  const std::int32_t mx = handler.PaintMouseX() - (origin.x + button.Left);
  const std::int32_t my = handler.PaintMouseY() - (origin.y + button.Top);
  if (mx < 0 || my < 0 || mx >= button.Width || my >= button.Height) return;
  if (CachePicDBExists() && CachePicDB().IsOpaqueAt(button.Picture, mx + state * button.Width, my))
    handler.ClaimHit(&button);
}

}  // namespace

// ---- Tqe_Button ----

Tqe_Button::Tqe_Button() {
  Picture = -1;
  Enabled = true;
  FontColor = 0x0841;
}

void Tqe_Button::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Tqe_GrBasic::SetBounds(left, top, width, height);
  CenterCaption();
}

// With Left 10, Width 80 and a 4 byte caption in 8 pixel cells, TextX is 10 + (80 - 32) / 2 = 34.
// A caption wider than the button starts left of it.
void Tqe_Button::CenterCaption() {
  const auto length = static_cast<std::int32_t>(Caption.size());
  TextY = Top + (Height - CharHeight) / 2;
  TextX = Left + (Width - length * CharWidth) / 2;
}

void Tqe_Button::SetTop(std::int32_t v) {
  Tqe_GrBasic::SetTop(v);
  CenterCaption();
}

void Tqe_Button::SetLeft(std::int32_t v) {
  Tqe_GrBasic::SetLeft(v);
  CenterCaption();
}

void Tqe_Button::SetWidth(std::int32_t v) {
  Tqe_GrBasic::SetWidth(v);
  CenterCaption();
}

void Tqe_Button::SetHeight(std::int32_t v) {
  Tqe_GrBasic::SetHeight(v);
  CenterCaption();
}

void Tqe_Button::SetCaption(std::string_view text) {
  Tqe_GrBasic::SetCaption(text);
  CenterCaption();
}

// A kind above 2 is stored but keeps the former cell size.
void Tqe_Button::SetFontSize(std::uint8_t kind) {
  FontSizeKind = kind;
  if (kind == 0) CharWidth = 8, CharHeight = 15;
  if (kind == 1) CharWidth = 10, CharHeight = 19;
  if (kind == 2) CharWidth = 12, CharHeight = 24;
}

bool Tqe_Button::EndPressIfDue() { return PressExpired(State, PressTime); }

void Tqe_Button::DrawFrame(bool transparent) const { DrawStripFrame(*this, State, transparent); }

void Tqe_Button::DrawCaption() const {
  if (Caption.empty() || !ChineseExists()) return;
  // Always the small glyphs, whatever FontSizeKind says.
  const WidgetPoint origin = ParentOrigin(*this);
  Chinese().DrawString(origin.x + TextX, origin.y + TextY, 0, FontColor, BackColor, Width, CharHeight, Caption,
                       GameBackSurface(), 1);
}

void Tqe_Button::QueueParentHide() const {
  if (Parent != nullptr)
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->QueueHide(Parent);
}

void Tqe_Button::Paint() {
  EndPressIfDue();
  if (Picture != -1) DrawFrame(true);
  DrawCaption();
}

void Tqe_Button::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Paint comes first because it may end the press, and the hit test must use the frame just
  // drawn.
  Paint();
  ClaimOnOpaqueFrame(*this, State, handler);
}

void Tqe_Button::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (!Enabled || State == 1) return;
  PressTime = FrameClock;
  // State is set before the handlers run, so a press arriving from inside one is ignored. OnClick
  // must leave the button alive, since OnClickId and Id are read after it.
  State = 1;
  if (OnClick) OnClick();
  if (OnClickId) OnClickId(Id);
}

void Tqe_Button::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  if (Enabled && OnRightClick) OnRightClick();
}

// ---- the variants ----

void Tqe_ModalButton::Paint() {
  // OnClick has already run at the press; only the hiding waits for this moment.
  if (EndPressIfDue()) QueueParentHide();
  DrawFrame(true);
  DrawCaption();
}

void Tqe_ModalButton2::Paint() {
  EndPressIfDue();
  DrawFrame(Transparent != 0);
  DrawCaption();
}

void Tqe_DoCloseButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (!Enabled || State == 1) return;
  PressTime = FrameClock;
  State = 1;
}

void Tqe_DoCloseButton::Paint() {
  // EndPressIfDue is true once per press, so the hide request and the click each happen once.
  if (EndPressIfDue()) {
    QueueParentHide();
    if (OnClick) OnClick();
  }
  DrawFrame(true);
}

// ---- Tqe_DragButton ----

Tqe_DragButton::Tqe_DragButton() { Enabled = true; }

void Tqe_DragButton::Paint() {
  PressExpired(State, PressTime);
  if (Picture == -1) return;
  DrawStripFrame(*this, State, true);
}

void Tqe_DragButton::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  ClaimOnOpaqueFrame(*this, State, handler);
}

void Tqe_DragButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  if (!Enabled || State == 1) return;
  PressTime = FrameClock;
  State = 1;
}

// A width of 32 with the mouse at x 100 gives Left 84. Moved tells the release that this was a
// drag, however short.
void Tqe_DragButton::MouseDrag(ShiftState, std::int32_t x, std::int32_t y) {
  Moved = 1;
  Left = x - Width / 2;
  Top = y - Height / 2;
}

void Tqe_DragButton::MouseLeftUp(ShiftState, std::int32_t x, std::int32_t) {
  const bool moved = Moved == 1;
  // Cleared before the handlers, so the next press starts as a plain click. A drag without an
  // OnDrop handler does nothing and never falls back to OnClick.
  Moved = 0;
  if (moved) {
    Tqe_MenuHandler* manager = MenuHandler();
    // The target is null when the object under the mouse is not a widget.
    Tqe_GrBasic* target = manager != nullptr ? dynamic_cast<Tqe_GrBasic*>(manager->Hit) : nullptr;
    if (OnDrop) OnDrop(*this, target);
  } else if (OnClick) {
    OnClick(Id, x);
  }
}

Tqe_Button& AddPictureButton(Tqe_GrBasic& parent, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::string_view picture) {
  Tqe_Button& button = parent.NewChild<Tqe_Button>();
  button.SetBounds(left, top, width, height);
  button.Picture = MenuPicture(picture);
  return button;
}

}  // namespace xv
