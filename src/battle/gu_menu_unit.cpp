/*
 * Draws and hit-tests the battle menus' controls against one shared input record. An event enters
 * through TGU_Handle, which passes it to the owner given by GuMenu(); controls called from there
 * read position, button or key back through In(). Positions are absolute screen coordinates, and
 * hover, press and focus are plain flags that the event methods set and the draw methods read.
 * Flashes and the caret blink advance only while the control is drawn, timed by MenuClockMs().
 */
#include "battle/gu_menu_unit.h"

#include "battle/gu_menu.h"
#include "platform/clock.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"

namespace xv {
namespace {

// The limits are passed strictly: a flash is still on at exactly 100 ms and the caret at exactly
// 200 ms.
constexpr std::uint64_t kPressFlashMs = 100, kCaretOnMs = 200, kCaretCycleMs = 400;
constexpr std::uint16_t kYellow = 0xFFE0, kRed = 0xF800, kWhite = 0xFFFF, kNearBlack = 0x0841;
constexpr std::uint16_t kPadFirst = 96, kPadLast = 105, kDigitZero = 48;

// A static inside the function is built on first use, so the clock can be asked at any point of
// program start.
std::function<std::uint64_t()>& ClockSource() {
  static std::function<std::uint64_t()> source;
  return source;
}

void DrawPart(std::int32_t picture, const PixelRect& source, std::int32_t x, std::int32_t y) {
  DrawMenuPictureClipped(picture, source, x, y, true);
}

void DrawRow(std::int32_t x, std::int32_t y, const Bytes& text, std::uint16_t font, std::uint16_t back,
             std::int32_t width, std::int32_t lineHeight) {
  DrawSmallText(x, y, text, LineLook(font, width, back, lineHeight));
}

// Without an input record the controls read an all-zero one, so hit tests need no null check of
// their own.
const TGU_Handle& In() {
  static const TGU_Handle none;
  const TGU_Handle* handle = GuHandle();
  return handle != nullptr ? *handle : none;
}

// The subtraction is unsigned, so `since` must be an earlier reading of the same clock; a later
// one would wrap and count as long past.
bool Elapsed(std::uint64_t since, std::uint64_t ms) { return MenuClockMs() - since > ms; }

}  // namespace

std::uint64_t MenuClockMs() { return ClockSource() ? ClockSource()() : platform::MonotonicMs(); }
// An empty function brings the platform clock back.
void SetMenuClockForTests(std::function<std::uint64_t()> clock) { ClockSource() = std::move(clock); }

// The event is stored before the owner is called because the controls' hit tests read it through
// In().
void TGU_Handle::MouseDown(std::int32_t x, std::int32_t y, std::uint8_t button) {
  MouseX = x;
  MouseY = y;
  Button = button;
  if (TGU_Menu* menu = GuMenu()) menu->MouseDown();
}

void TGU_Handle::MouseUp(std::int32_t x, std::int32_t y, std::uint8_t button) {
  MouseX = x;
  MouseY = y;
  Button = button;
  if (TGU_Menu* menu = GuMenu()) menu->MouseUp();
}

// While the owner handles a move, In() still gives the previous position.
void TGU_Handle::MouseMove(std::int32_t x, std::int32_t y) {
  if (x == MouseX && y == MouseY) return;
  if (TGU_Menu* menu = GuMenu()) menu->MouseMove();
  MouseX = x;
  MouseY = y;
}

// Key 101 becomes 101 - 96 + 48 = 53, the code of '5', so TGU_EditBox::KeyPress needs only one
// digit range.
void TGU_Handle::KeyDown(std::uint16_t key) {
  Key = key >= kPadFirst && key <= kPadLast ? static_cast<std::uint16_t>(key - kPadFirst + kDigitZero) : key;
  if (TGU_Menu* menu = GuMenu()) menu->KeyDown();
}

// With left 10 and width 5, x from 11 to 14 is inside; a width or height of 1 or less can never be
// hit.
bool StrictlyInside(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height) {
  return left < x && x < left + width && top < y && y < top + height;
}

// A width of 80 gives 80 / 8 - 1 = 9 bytes for each item. Widths of 8 to 15 give 0 and empty the
// items, while less than 8 gives a negative length and leaves them alone.
void FitItems(std::array<Bytes, 9>& items, std::int32_t count, std::int32_t width) {
  const std::int32_t m = width / 8 - 1;
  if (m < 0) return;
  for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(items.size()); ++i)
    items[static_cast<std::size_t>(i)].resize(static_cast<std::size_t>(m), ' ');
}

// A unit's place on the screen and the part of its picture drawn there (the picture's part as
// large as the unit).
template <typename Unit>
void PlaceGuUnit(Unit& unit, std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                 std::int32_t height) {
  unit.X = x;
  unit.Y = y;
  unit.Width = width;
  unit.Height = height;
  unit.SrcRect = {srcX, srcY, srcX + width, srcY + height};
}

// Call this before SetAltOrigin, which sizes its rectangle from the Width and Height stored here.
void TBasicObj::SetBounds(std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                          std::int32_t height) {
  PlaceGuUnit(*this, x, y, srcX, srcY, width, height);
}

bool TBasicObj::HitTest() const { return StrictlyInside(In().MouseX, In().MouseY, X, Y, Width, Height); }

void TBasicObj::Draw(bool alt) const { DrawPart(Picture, alt ? AltRect : SrcRect, X, Y); }

void TBasicObj::EndPressIfDue() {
  if (Pressed != 0 && Elapsed(PressTime, kPressFlashMs)) Pressed = 0;
}

// Any other pairing of number and name leaves Picture at 0.
TGU_Button::TGU_Button(std::int32_t pictureNumber, std::string_view pictureName) {
  if (pictureNumber == -1 && !pictureName.empty()) Picture = MenuPicture(pictureName);
  else if (pictureNumber != -1 && pictureName.empty()) Picture = pictureNumber;
}

void TGU_Button::SetBounds(std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                           std::int32_t height) {
  PlaceGuUnit(*this, x, y, srcX, srcY, width, height);
}

// Clearing Pressed keeps a flash left from an earlier showing from appearing again.
void TGU_Button::Show() {
  Visible = 1;
  Pressed = 0;
}

bool TGU_Button::HitTest() const { return StrictlyInside(In().MouseX, In().MouseY, X, Y, Width, Height); }

// True tells the caller to act on the click; the flash started here is ended by Draw, not by the
// mouse release.
bool TGU_Button::Click() {
  if (Visible == 0 || !HitTest()) return false;
  Pressed = 1;
  PressTime = MenuClockMs();
  return true;
}

void TGU_Button::Draw() {
  if (Visible == 0) return;
  DrawPart(Picture, Pressed != 0 ? PressedRect : SrcRect, X, Y);
  // The flag falls after the drawing, so even a press first drawn later than 100 ms is seen for
  // one frame.
  if (Pressed != 0 && Elapsed(PressTime, kPressFlashMs)) Pressed = 0;
}

void TGU_EditBox::SetBounds(std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                            std::int32_t height) {
  PlaceGuUnit(*this, x, y, srcX, srcY, width, height);
  CaretRect = {0, 0, 30, 15};
}

bool TGU_EditBox::HitTest() const { return StrictlyInside(In().MouseX, In().MouseY, X, Y, Width, Height); }

// A click elsewhere takes the focus away, so handing the same click to several boxes moves the
// focus between them.
void TGU_EditBox::Click() {
  if (Visible == 0) return;
  if (HitTest()) Focus();
  else Unfocus();
}

// Restarting the cycle shows the caret lit at once, whatever the blink phase was before.
void TGU_EditBox::Focus() {
  Focused = 1;
  CaretOn = 1;
  BlinkStart = MenuClockMs();
}

void TGU_EditBox::Unfocus() {
  Focused = 0;
  CaretOn = 0;
}

// Works on key codes, so letters are stored as capitals. Backspace (8) and Delete (46) both drop
// the last character, as the caret stays at the end. At kMaxText further characters are ignored.
void TGU_EditBox::KeyPress() {
  if (Visible == 0 || Focused == 0) return;
  const std::uint16_t key = In().Key;
  const bool letter = key >= 'A' && key <= 'Z', digit = key >= '0' && key <= '9';
  if (key == 8 || key == 46) {
    if (!Text.empty()) Text.pop_back();
  } else if (letter || digit || key == ' ') {
    if (Text.size() < kMaxText) Text += static_cast<char>(key);
  } else {
    return;
  }
  TextLength = static_cast<std::int32_t>(Text.size());
  // Draw counts on 8 pixels for each character to align the text to the right.
  TextWidth = 8 * TextLength;
}

// At 150 ms the caret is on, at 300 off; at 401 it is still off but the cycle restarts, so the
// next call lights it.
void TGU_EditBox::Blink() {
  const std::uint64_t t = MenuClockMs() - BlinkStart;
  CaretOn = t <= kCaretOnMs ? 1 : 0;
  if (t > kCaretCycleMs) BlinkStart = MenuClockMs();
}

void TGU_EditBox::Draw() {
  if (Visible == 0) return;
  DrawPart(FramePicture, SrcRect, X, Y);
  // The text grows leftwards from a fixed end: with X 100, Width 160 and five characters it starts
  // at 100 + 160 - 11 - 40 = 209 and ends at 249, just before the caret at 250.
  DrawRow(X + Width - 11 - TextWidth, Y + 8, Text, kYellow, 0, Width - 18, 20);
  if (Focused == 0) return;
  if (CaretOn != 0) DrawPart(CaretPicture, CaretRect, X + Width - 10, Y + 8);
  Blink();
}

TGU_ComboBox::TGU_ComboBox() {
  Arrow.Picture = 391;
  Face.Picture = 386;
  ListBack.Picture = 392;
}

// Rows are tested 5 pixels above their text. With the list at Y 100, TextY 10 and RowHeight 20,
// row 0 takes 106 to 124; 125 is a border and belongs to no row.
std::int32_t TGU_ComboBox::RowAtMouse() const {
  const TGU_Handle& in = In();
  const std::int32_t left = ListBack.X + TextX;
  if (!(left < in.MouseX && in.MouseX < left + ListBack.Width)) return -1;
  for (std::int32_t i = 0; i < Count; ++i) {
    const std::int32_t top = ListBack.Y + TextY + i * RowHeight - 5, bottom = ListBack.Y + TextY + (i + 1) * RowHeight - 5;
    if (top < in.MouseY && in.MouseY < bottom) return i;
  }
  return -1;
}

void TGU_ComboBox::MouseMove() {
  if (Visible == 0 || ListOpen == 0) return;
  Hover = ListBack.HitTest() ? RowAtMouse() : -1;
}

// With the list open, a click anywhere closes it and sets Consumed, so the caller can tell that
// the click was spent on the list.
void TGU_ComboBox::MouseDown() {
  if (Visible == 0) return;
  Consumed = 0;
  if (ListOpen == 0 && Arrow.HitTest()) {
    Arrow.Pressed = 1;
    Arrow.PressTime = MenuClockMs();
    OpenList();
  } else if (ListOpen != 0) {
    Consumed = 1;
    const std::int32_t before = Selected;
    if (ListBack.HitTest()) Selected = RowAtMouse();
    // A click outside the list or between rows keeps the earlier choice.
    if (Selected == -1) Selected = before;
    ListOpen = 0;
  }
}

void TGU_ComboBox::Draw() {
  if (Visible == 0) return;
  Face.Draw(false);
  if (Selected >= 0 && Selected < static_cast<std::int32_t>(Items.size()))
    DrawRow(Face.X + 5, Face.Y + 5, Items[static_cast<std::size_t>(Selected)], kYellow, 0, Face.Width - 8, RowHeight);
  Arrow.Draw(Arrow.Pressed != 0);
  if (ListOpen != 0) {
    ListBack.Draw(false);
    for (std::int32_t i = 0; i < Count && i < static_cast<std::int32_t>(Items.size()); ++i)
      DrawRow(ListBack.X + TextX, ListBack.Y + TextY + i * RowHeight, Items[static_cast<std::size_t>(i)],
              i == Hover ? kWhite : kNearBlack, i == Hover ? kRed : 0, ListBack.Width - 8, RowHeight);
  }
  // Ended after drawing, so the pressed arrow shows for at least one frame.
  Arrow.EndPressIfDue();
}

TGU_ScrollBar::TGU_ScrollBar() {
  UpButton.Picture = 816;
  DownButton.Picture = 817;
  Thumb.Picture = 818;
  Track.Picture = 1027;
}

void TGU_ScrollBar::MouseDown() {
  if (Visible == 0 || In().Button != 0) return;
  for (TBasicObj* part : {&Thumb, &UpButton, &DownButton})
    if (part->HitTest()) part->Pressed = 1;
  // One press moves the thumb one Step, held within the track: with Track.Y 100, Height 200 and
  // Step 10, a thumb at 255 stops at 258, not 265.
  if (UpButton.Pressed != 0) Thumb.Y = std::max(Thumb.Y - Step, ThumbTop());
  if (DownButton.Pressed != 0) Thumb.Y = std::min(Thumb.Y + Step, ThumbBottom());
}

void TGU_ScrollBar::MouseUp() {
  if (Visible == 0 || In().Button != 0) return;
  Thumb.Pressed = UpButton.Pressed = DownButton.Pressed = 0;
}

void TGU_ScrollBar::MouseMove() {
  if (Visible == 0) return;
  // std::clamp needs its low bound not above the high one. A track under 62 pixels high would
  // break that, so the inner max pins the thumb to the top.
  if (Thumb.Pressed != 0) Thumb.Y = std::clamp(In().MouseY, ThumbTop(), std::max(ThumbTop(), ThumbBottom()));
  // Sliding off an arrow drops its press for good, while the thumb goes on following the mouse
  // until the left button is released.
  for (TBasicObj* arrow : {&UpButton, &DownButton})
    if (arrow->Pressed != 0 && !arrow->HitTest()) arrow->Pressed = 0;
}

void TGU_ScrollBar::Draw() const {
  if (Visible == 0) return;
  Track.Draw(false);
  UpButton.Draw(UpButton.Pressed != 0);
  DownButton.Draw(DownButton.Pressed != 0);
  Thumb.Draw(false);
}

// The list draws only text rows, so the picture origin is ignored.
void TGU_ListBox::SetBounds(std::int32_t x, std::int32_t y, std::int32_t, std::int32_t, std::int32_t width,
                            std::int32_t height) {
  X = x;
  Y = y;
  Width = width;
  Height = height;
}

bool TGU_ListBox::HitTest() const { return StrictlyInside(In().MouseX, In().MouseY, X, Y, Width, Height); }

std::int32_t TGU_ListBox::RowAtMouse() const {
  const TGU_Handle& in = In();
  if (!(X < in.MouseX && in.MouseX < X + Width)) return -1;
  for (std::int32_t i = 0; i < Count; ++i)
    if (Y + i * RowHeight - 5 < in.MouseY && in.MouseY < Y + (i + 1) * RowHeight - 5) return i;
  return -1;
}

// A hit between rows clears Selected to -1 and returns false; a click outside the list leaves
// Selected as it was.
bool TGU_ListBox::Click() {
  if (!HitTest()) return false;
  Selected = RowAtMouse();
  return Selected != -1;
}

void TGU_ListBox::MouseMove() {
  if (Visible == 0) return;
  Hover = HitTest() ? RowAtMouse() : -1;
}

void TGU_ListBox::Draw() const {
  if (Visible == 0) return;
  for (std::int32_t i = 0; i < Count && i < static_cast<std::int32_t>(Items.size()); ++i)
    DrawRow(X, Y + i * RowHeight, Items[static_cast<std::size_t>(i)], i == Hover ? HoverFontColour : FontColour,
            i == Hover ? HoverBackColour : 0, Width, RowHeight);
}

}  // namespace xv
