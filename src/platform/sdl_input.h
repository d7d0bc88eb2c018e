// Input on SDL2: turns SDL's events into the game's (virtual-key codes, character bytes in the
// typed-text code page, mouse events on the back surface with Windows' double-click order).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/display.h"
#include "platform/input.h"

union SDL_Event;
struct SDL_Keysym;

namespace xv::platform {

// The Windows virtual-key code of an SDL key (0 for keys the game cannot know).
// The numeric pad gives VK_NUMPAD0.. with Num Lock on and the cursor keys with it off.
std::uint16_t VirtualKeyOf(const SDL_Keysym& key);
// SDL's modifier bits (KMOD_*) as Delphi's shift state.
ShiftState ShiftOfModifiers(std::uint16_t sdlModifiers);

class SdlInput : public InputSource {
 public:
  using PointMapper = std::function<Point(int windowX, int windowY)>;
  // `mapper` turns window coordinates into back-surface coordinates.
  explicit SdlInput(PointMapper mapper);

  // Takes SDL's pending events without waiting.
  std::optional<InputEvent> Poll() override;
  // Waits up to `timeoutMs` for SDL events and translates them; for the frame timer.
  void WaitForEvents(int timeoutMs);

  // Adds the game's events for one SDL event. `keyboardModifiers` is SDL's modifier state,
  // used for mouse events (key events carry their own).
  void Translate(const SDL_Event& event, std::uint16_t keyboardModifiers);
  // The translated events, without asking SDL for more (tests).
  std::optional<InputEvent> NextTranslated() { return queue_.Pop(); }

 private:
  void TranslateMouseButton(const SDL_Event& event, ShiftState keys);

  PointMapper mapper_;
  InputQueue queue_;
  ShiftState buttons_ = 0;  // mouse buttons held, as shift bits
  // The last key went down with Alt (and without Ctrl, which with Alt is AltGr): Windows makes
  // its character a system one that no text field takes, so the typed text it brings is dropped.
  bool altChord_ = false;
};

}  // namespace xv::platform
