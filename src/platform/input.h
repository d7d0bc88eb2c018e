// Input events as the game's handlers take them: Windows virtual-key codes, character bytes in
// the typed-text code page (system_locale.h) and mouse events in back-surface coordinates, each
// with Delphi's shift state.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace xv::platform {

// Bits of Delphi's TShiftState, in its order.
enum ShiftBits : std::uint8_t {
  ssShift = 1 << 0,
  ssAlt = 1 << 1,
  ssCtrl = 1 << 2,
  ssLeft = 1 << 3,
  ssRight = 1 << 4,
  ssMiddle = 1 << 5,
  ssDouble = 1 << 6,
};
using ShiftState = std::uint8_t;

// Delphi's TMouseButton.
enum class MouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

enum class InputKind : std::uint8_t {
  KeyDown,
  KeyUp,
  Char,  // one byte of a typed character; a double-byte character comes as two events
  MouseDown,
  MouseUp,
  MouseMove,
  MouseDoubleClick,  // takes the place of the second press of a double click
  Quit,              // the window was closed
};

struct InputEvent {
  InputKind kind = InputKind::Quit;
  std::uint16_t key = 0;  // KeyDown, KeyUp: virtual-key code
  char ch = 0;            // Char: one byte in the typed-text code page
  MouseButton button = MouseButton::mbLeft;
  ShiftState shift = 0;
  int x = 0, y = 0;  // mouse events: back-surface coordinates

  bool operator==(const InputEvent&) const = default;

  static InputEvent Key(InputKind kind, std::uint16_t key, ShiftState shift);
  static InputEvent Character(char ch, ShiftState shift = 0);
  static InputEvent Mouse(InputKind kind, MouseButton button, ShiftState shift, int x, int y);
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // The next waiting event, in the order they happened; nothing when none is waiting.
  virtual std::optional<InputEvent> Poll() = 0;
};

// Events in arrival order; the SDL input fills one from SDL's events.
class InputQueue {
 public:
  void Push(const InputEvent& event) { events_.push_back(event); }
  std::optional<InputEvent> Pop();
  bool empty() const { return events_.empty(); }

 private:
  std::deque<InputEvent> events_;
};

// Input without a device: tests push the events that Poll hands out.
class NullInput : public InputSource {
 public:
  void Push(const InputEvent& event) { queue_.Push(event); }
  std::optional<InputEvent> Poll() override { return queue_.Pop(); }

 private:
  InputQueue queue_;
};

}  // namespace xv::platform
