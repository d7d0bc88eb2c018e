// Tqe_SysButton: the column of six buttons at the right edge of the world screen. Five open the
// player's own windows (martial arts, character sheet, inventory, command menu, system menu),
// the sixth slides the whole column up out of the way and back. They are made at the first world
// set-up and live to the client's end; the windows they open belong to several layers, which
// fill `SysButtonWindowSet()` at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "ui/qe_button.h"

namespace xv {

// The player's own full-size windows, which the buttons open and hide.
enum class SysWindow : std::uint8_t { MartialArts, CharacterSheet, MerchantSheet, Inventory, CommandMenu, SystemMenu };
inline constexpr std::size_t kSysWindowCount = 6;

struct SysButtonWindow {
  // To the front (with the focus where the window takes keys) and refreshed. A button whose
  // window has none does nothing.
  std::function<void()> open;
  // Queued hidden; none while the window does not exist.
  std::function<void()> hide;
};

struct SysButtonWindows {
  std::array<SysButtonWindow, kSysWindowCount> windows{};
  SysButtonWindow& operator[](SysWindow w) { return windows[static_cast<std::size_t>(w)]; }
  // What the buttons read above the screens; unset reads false.
  std::function<bool()> hallToolWindowExists;  // the hall construction tool window
  std::function<bool()> fishArenaMenuShown;    // the fish-fight arena menu or its sub-menu on show
};
SysButtonWindows& SysButtonWindowSet();
void ResetSysButtonWindows();
// Queues every own window hidden but `keep` (and `keep2`).
void HideSysWindowsExcept(SysWindow keep, SysWindow keep2);
inline void HideSysWindowsExcept(SysWindow keep) { HideSysWindowsExcept(keep, keep); }
// Shows a registered window on top of the others; `focus` also gives it the keyboard.
void BringWindowToFront(Tqe_GrBasic& window, bool focus);

class Tqe_SysButton final : public Tqe_Button {
 public:
  static constexpr int kButtons = 6;
  static constexpr int kSlideButton = 5;
  static constexpr std::int32_t kCollapsedOffset = -309;
  static constexpr double kSlidePxPerMs = 0.08;
  static constexpr std::uint32_t kAnimationStepMs = 150;
  // Frame states beside 0 normal, 1 hover, 2 pressed: the hover animation runs 3..8.
  static constexpr std::int32_t kFirstAnimationFrame = 3;
  static constexpr std::int32_t kLastAnimationFrame = 8;

  // Button `number` (0..5) at its place with its pictures.
  explicit Tqe_SysButton(int number);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  // The pressed frame, then the first press rule that applies (the refusals, else the action).
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The column slides the other way from now on.
  void Toggle();

  std::int32_t SlideOffset = 0;
  std::uint8_t Collapsed = 0;
  std::uint32_t ToggleTick = 0;
  std::uint8_t Animating = 0;
  std::uint32_t AnimTick = 0;
  std::int32_t ExtraPicture = -1;
  // Paints the pressed frame has been shown.
  std::int32_t PressCount = 0;

 private:
  void Slide();
  void Act();
};

// The six buttons, made once by the first world set-up; null before.
Tqe_SysButton* SystemButton(int number);
// Made, registered and shown unless they exist already.
void MakeSystemButtons();
void DestroySystemButtons();
// `Tqe_SysButton::Toggle` on all six (Escape, button 5).
void ToggleSystemButtons();
// The settings' byte: button 0 collapsed; 0 while there are no buttons.
std::uint8_t SystemButtonsCollapsedByte();
// Each button takes the opposite of the saved state and is toggled, so the column slides to it
// from now on.
void RestoreSystemButtons(std::uint8_t collapsed);
// The world stage's system-button step makes them.
void ConnectSystemButtons();

}  // namespace xv
