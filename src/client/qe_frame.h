// The frame loop's own parts: the keep-alive sender TPing (one byte 0xAA every 30 s after a
// login), the game world's clock that the server sets, and the hooks through which the frame
// reaches the scene, the battle, the window manager, the cursor and the assistant above it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/display.h"

namespace xv {

class Tqe_Commute;

class TPing {
 public:
  static constexpr std::uint32_t Interval = 30000;

  // Sets the last send time to the system tick count.
  void Reset();
  // When enabled and Interval ms have passed since the last send (32-bit tick counts, with
  // wrap-around): queues 0xAA on the connection's normal queue, notes the time, returns true.
  bool SendIfDue(Tqe_Commute* connection);

  std::uint32_t LastSendTime = 0;
  bool Enabled = false;
};

// The system tick count in ms (32 bits, wrapping), as the keep-alive measures it.
std::uint32_t SystemTickCount();

// Created disabled at unit start-up; enabled by a successful login.
TPing* Ping();
TPing& CreatePing();
void DestroyPing();

// The game world's date and time (a date-time in days, 0 = unknown) and the frame clock of its
// last advance. Advancing moves it on by whole seconds and keeps the part below a second for
// the next advance, so the clock never falls behind the frames.
struct ServerClockState {
  double dateTime = 0;
  std::uint32_t tick = 0;

  // The server's event message: a new date-time, measured from this frame.
  void Set(double value, std::uint32_t frameClock);
  void Advance(std::uint32_t frameClock);
};
extern ServerClockState ServerClock;

// What one frame reaches above the client core. Empty hooks are skipped; without a scene the
// scene kind is nothing.
struct FrameHooks {
  std::function<std::optional<int>()> sceneKind;
  std::function<bool()> isSpecialBattleOn;
  // TForm3.RefreshTick.
  std::function<void()> assistantTick;
  // The GM panel's monitor, which asks for the monitored player again when its period is over.
  std::function<void(std::uint32_t frameClock)> gmMonitorTick;
  // Tqe_MenuHandler.PaintWindows.
  std::function<void(platform::BackSurface& back)> paintWindows;
  // In a battle on the world stage, over the windows: the battle's talk box, drawn after
  // its command panels.
  std::function<void(platform::BackSurface& back)> drawBattleView;
  std::function<void(platform::BackSurface& back)> drawBattlePanels;
  // The battle menus, over everything else, on every drawn frame of every stage.
  std::function<void(platform::BackSurface& back)> drawBattleMenus;
  // TGU.StepBattleHidden.
  std::function<void()> stepBattleHidden;
  // Tqe_Cursor.DrawDragIcon, then Tqe_Cursor.Update.
  std::function<void(platform::BackSurface& back)> drawCursor;
  // The own character's id from the character table (nothing before the world exists).
  std::function<std::optional<std::int32_t>()> ownCharacterId;
  // Blocks the thread (battle pacing); the default sleeps.
  std::function<void(std::uint32_t ms)> sleepMs;
};

// Scene kind 2 is a battle.
inline constexpr int kSceneKindBattle = 2;
// Special battle frames last at least this long.
inline constexpr std::uint32_t kBattleFrameMs = 25;

}  // namespace xv
