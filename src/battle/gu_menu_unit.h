// The battle menus' own widget kit: plain objects that draw parts of menu pictures straight onto
// the screen each frame and test the mouse against their rectangles, reading the last event from
// one input record (TGU_Handle) rather than from the window manager.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/byte_string.h"
#include "resources/pixel_routines.h"

namespace xv {

// Milliseconds of the menus' clock (the platform's monotonic clock; tests set their own).
std::uint64_t MenuClockMs();
void SetMenuClockForTests(std::function<std::uint64_t()> clock);

// The last mouse position, button (0 left, 1 right, 2 middle) and key the window manager saw.
struct TGU_Handle {
  std::int32_t MouseX = 0, MouseY = 0;
  std::uint8_t Button = 0;
  std::uint16_t Key = 0;

  // Each stores the event, then hands it to the menu owner (a move reaches the owner before it
  // is stored, and a move to the stored place reaches nothing).
  void MouseDown(std::int32_t x, std::int32_t y, std::uint8_t button);
  void MouseUp(std::int32_t x, std::int32_t y, std::uint8_t button);
  void MouseMove(std::int32_t x, std::int32_t y);
  // Numeric-pad digits (96..105) are stored as the digits (48..57).
  void KeyDown(std::uint16_t key);
};

// The input record, none outside a drawing surface's life.
TGU_Handle* GuHandle();

// Strictly inside: a point on the border line is outside.
bool StrictlyInside(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height);
// Items cut or padded with spaces to (width div 8) - 1 bytes.
void FitItems(std::array<Bytes, 9>& items, std::int32_t count, std::int32_t width);

struct TBasicObj {
  PixelRect SrcRect, AltRect;
  std::int32_t Picture = 0;
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
  std::uint8_t Pressed = 0;
  std::uint64_t PressTime = 0;

  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                 std::int32_t height);
  void SetAltOrigin(std::int32_t x, std::int32_t y) { AltRect = {x, y, x + Width, y + Height}; }
  bool HitTest() const;
  void Draw(bool alt) const;
  // The pressed look ends once more than 100 ms have passed.
  void EndPressIfDue();
};

struct TGU_Button {
  // -1 and a name: the picture of that name; a number and no name: that number.
  TGU_Button(std::int32_t pictureNumber, std::string_view pictureName);
  std::uint8_t Visible = 0;
  PixelRect SrcRect, PressedRect;
  std::int32_t Picture = 0;
  std::int32_t X = 0, Y = 0, RelX = 0, RelY = 0, Width = 0, Height = 0;
  std::uint8_t Pressed = 0;
  std::uint64_t PressTime = 0;

  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                 std::int32_t height);
  void SetPressedOrigin(std::int32_t x, std::int32_t y) { PressedRect = {x, y, x + Width, y + Height}; }
  void Show();
  bool HitTest() const;
  bool Click();
  void Draw();
};

struct TGU_EditBox {
  static constexpr std::size_t kMaxText = 17;
  std::uint8_t Visible = 0;
  PixelRect SrcRect, CaretRect;
  std::int32_t FramePicture = 702, CaretPicture = 187;
  std::int32_t X = 0, Y = 0, RelX = 0, RelY = 0, Width = 0, Height = 0;
  std::uint8_t Focused = 0;
  Bytes Text;
  std::int32_t TextLength = 0, TextWidth = 0;
  std::uint8_t CaretOn = 0;
  std::uint64_t BlinkStart = 0;

  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                 std::int32_t height);
  bool HitTest() const;
  void Click();
  void Focus();
  void Unfocus();
  void KeyPress();
  void Blink();
  void Draw();
};

struct TGU_ComboBox {
  TGU_ComboBox();
  std::uint8_t Visible = 0;
  std::int32_t RelX = 0, RelY = 0;
  TBasicObj Arrow, Face, ListBack;
  std::uint8_t Consumed = 0;
  std::int32_t TextX = 0, TextY = 0;
  std::uint8_t ListOpen = 0;
  std::int32_t Count = 0, RowHeight = 0;
  std::array<Bytes, 9> Items;
  std::int32_t Hover = -1, Selected = 0;

  void FitItems() { xv::FitItems(Items, Count, ListBack.Width); }
  void OpenList() {
    ListOpen = 1;
    Hover = -1;
  }
  std::int32_t RowAtMouse() const;
  void MouseMove();
  void MouseDown();
  void Draw();
};

struct TGU_ScrollBar {
  TGU_ScrollBar();
  std::uint8_t Visible = 0;
  std::int32_t RelX = 0, RelY = 0;
  TBasicObj UpButton, DownButton, Thumb, Track;
  std::int32_t StepCount = 0, Step = 0;

  void MouseDown();
  void MouseUp();
  void MouseMove();
  void Draw() const;

 private:
  std::int32_t ThumbTop() const { return Track.Y + 20; }
  std::int32_t ThumbBottom() const { return Track.Y + Track.Height - 42; }
};

struct TGU_ListBox {
  std::uint8_t Visible = 0;
  std::int32_t RelX = 0, RelY = 0;
  std::int32_t X = 0, Y = 0, Width = 0, Height = 0;
  std::uint16_t FontColour = 0xFFFF, HoverBackColour = 0, HoverFontColour = 0;
  std::int32_t Count = 0, RowHeight = 0;
  std::array<Bytes, 9> Items;
  std::int32_t Hover = -1, Selected = -1;

  void Show() {
    Visible = 1;
    Hover = -1;
    Selected = -1;
  }
  void SetBounds(std::int32_t x, std::int32_t y, std::int32_t srcX, std::int32_t srcY, std::int32_t width,
                 std::int32_t height);
  bool HitTest() const;
  std::int32_t RowAtMouse() const;
  bool Click();
  void MouseMove();
  void FitItems() { xv::FitItems(Items, Count, Width); }
  void Draw() const;
};

}  // namespace xv
