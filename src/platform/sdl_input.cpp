/*
 * Translates SDL events into the game's input events, with Windows key codes, shift states and
 * mapped pointer positions, and queues them. Poll and WaitForEvents both feed the one queue
 * through Translate, and Poll takes from it, so what arrives during a wait is handed out later.
 * One SDL event can give no input event, one or several. The held mouse buttons in buttons_ and
 * the Alt state in altChord_ carry over from one event to the next.
 */
#include "platform/sdl_input.h"

#include "platform/sdl_side_view.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "platform/system_locale.h"
#include "platform/virtual_keys.h"

namespace xv::platform {
namespace {

// Returns 0 for a key outside the pad, which sends VirtualKeyOf on to its next table.
std::uint16_t NumericPadKey(SDL_Keycode sym, bool numLock) {
  // With Num Lock off Windows reports the keys printed under the digits.
  static constexpr std::uint16_t kCursorKeys[10] = {VK_INSERT, VK_END,  VK_DOWN, VK_NEXT, VK_LEFT,
                                                    VK_CLEAR,  VK_RIGHT, VK_HOME, VK_UP,   VK_PRIOR};
  int digit = -1;
  switch (sym) {
    case SDLK_KP_0: digit = 0; break;
    case SDLK_KP_1: digit = 1; break;
    case SDLK_KP_2: digit = 2; break;
    case SDLK_KP_3: digit = 3; break;
    case SDLK_KP_4: digit = 4; break;
    case SDLK_KP_5: digit = 5; break;
    case SDLK_KP_6: digit = 6; break;
    case SDLK_KP_7: digit = 7; break;
    case SDLK_KP_8: digit = 8; break;
    case SDLK_KP_9: digit = 9; break;
    case SDLK_KP_PERIOD: return numLock ? VK_DECIMAL : VK_DELETE;
    case SDLK_KP_DIVIDE: return VK_DIVIDE;
    case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
    case SDLK_KP_MINUS: return VK_SUBTRACT;
    case SDLK_KP_PLUS: return VK_ADD;
    case SDLK_KP_ENTER: return VK_RETURN;
    default: return 0;
  }
  // The table is indexed by digit: pad 7 gives VK_NUMPAD7 with Num Lock on and VK_HOME with it
  // off.
  return numLock ? static_cast<std::uint16_t>(VK_NUMPAD0 + digit) : kCursorKeys[digit];
}

std::uint16_t OtherKey(SDL_Keycode sym) {
  switch (sym) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_CLEAR: return VK_CLEAR;
    case SDLK_RETURN: return VK_RETURN;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT: case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_END: return VK_END;
    case SDLK_HOME: return VK_HOME;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LGUI: return VK_LWIN;
    case SDLK_RGUI: return VK_RWIN;
    case SDLK_APPLICATION: return VK_APPS;
    case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDLK_SCROLLLOCK: return VK_SCROLL;
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
  }
}

std::uint16_t ButtonBit(MouseButton button) {
  switch (button) {
    case MouseButton::mbLeft: return ssLeft;
    case MouseButton::mbRight: return ssRight;
    case MouseButton::mbMiddle: return ssMiddle;
  }
  return 0;
}

bool ButtonOf(Uint8 sdlButton, MouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = MouseButton::mbLeft; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::mbRight; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::mbMiddle; return true;
    default: return false;  // extra buttons mean nothing to the game
  }
}

ShiftState ButtonsOfMask(Uint32 mask) {
  ShiftState shift = 0;
  if (mask & SDL_BUTTON_LMASK) shift |= ssLeft;
  if (mask & SDL_BUTTON_RMASK) shift |= ssRight;
  if (mask & SDL_BUTTON_MMASK) shift |= ssMiddle;
  return shift;
}

// Windows sends these keys as characters too (WM_CHAR after WM_KEYDOWN); edit boxes rely on it.
bool IsControlCharacterKey(std::uint16_t vk) {
  return vk == VK_BACK || vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE;
}

}  // namespace

// Tries what the key types before where it sits. The French digit row types '&' on the 1 key,
// which none of the tables holds, so the position gives '1'; a Cyrillic letter on the A key gives
// 'A' the same way.
std::uint16_t VirtualKeyOf(const SDL_Keysym& key) {
  SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<std::uint16_t>('A' + (sym - SDLK_a));
  // SDL's digit key codes are the ASCII digits, which are also the Windows codes.
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<std::uint16_t>(sym);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<std::uint16_t>(VK_F1 + (sym - SDLK_F1));
  if (std::uint16_t pad = NumericPadKey(sym, (key.mod & KMOD_NUM) != 0)) return pad;
  if (std::uint16_t other = OtherKey(sym)) return other;
  // Layouts whose letter keys type other scripts: Windows still names them by position.
  SDL_Scancode code = key.scancode;
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    return static_cast<std::uint16_t>('A' + (code - SDL_SCANCODE_A));
  }
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) {
    return static_cast<std::uint16_t>('1' + (code - SDL_SCANCODE_1));
  }
  // SDL numbers the 0 key after 9, so it falls outside the range above.
  if (code == SDL_SCANCODE_0) return '0';
  return 0;
}

ShiftState ShiftOfModifiers(std::uint16_t sdlModifiers) {
  ShiftState shift = 0;
  if (sdlModifiers & KMOD_SHIFT) shift |= ssShift;
  if (sdlModifiers & KMOD_ALT) shift |= ssAlt;
  if (sdlModifiers & KMOD_CTRL) shift |= ssCtrl;
  return shift;
}

SdlInput::SdlInput(PointMapper mapper) : mapper_(std::move(mapper)) {}

std::optional<InputEvent> SdlInput::Poll() {
  // Reads SDL only when the queue is empty, and goes on past events that translate to nothing, so
  // an empty result means SDL had no more to give.
  if (queue_.empty()) {
    SDL_Event event;
    while (queue_.empty() && SDL_PollEvent(&event) == 1) Translate(event, SDL_GetModState());
  }
  return queue_.Pop();
}

void SdlInput::WaitForEvents(int timeoutMs) {
  SDL_Event event;
  // Wakes at the first event, even one that is then ignored, so it can end well before the
  // timeout; the frame timer checks the clock and waits again.
  if (SDL_WaitEventTimeout(&event, timeoutMs) != 1) return;
  Translate(event, SDL_GetModState());
  while (SDL_PollEvent(&event) == 1) Translate(event, SDL_GetModState());
}

void SdlInput::Translate(const SDL_Event& event, std::uint16_t keyboardModifiers) {
  // Events that a side window takes must not reach the game's queue as well.
  if (RouteSideWindowEvent(event)) return;
  ShiftState keys = ShiftOfModifiers(keyboardModifiers);
  switch (event.type) {
    case SDL_QUIT:
      queue_.Push(InputEvent{});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A key event carries its own modifiers, while text and mouse events use the state passed
      // in.
      ShiftState shift = ShiftOfModifiers(event.key.keysym.mod) | buttons_;
      bool down = event.type == SDL_KEYDOWN;
      // Remembered for the SDL_TEXTINPUT that may follow: Alt alone makes a shortcut whose text is
      // dropped, while Ctrl with Alt is let through, since AltGr can arrive that way and does type
      // characters. Set before the vk test, so that an unmapped key also updates it.
      if (down) altChord_ = (shift & ssAlt) != 0 && (shift & ssCtrl) == 0;
      std::uint16_t vk = VirtualKeyOf(event.key.keysym);
      if (vk == 0) break;
      queue_.Push(InputEvent::Key(down ? InputKind::KeyDown : InputKind::KeyUp, vk, shift));
      if (down && IsControlCharacterKey(vk) && (shift & (ssCtrl | ssAlt)) == 0) {
        // These four codes equal their ASCII characters (VK_RETURN is 13, the carriage return), so
        // the cast is enough. SDL sends no text event for them.
        queue_.Push(InputEvent::Character(static_cast<char>(vk), shift));
      }
      break;
    }
    case SDL_TEXTINPUT: {
      if (altChord_) break;
      // One event per byte, so a two-byte character arrives as two events.
      for (char c : TypedTextBytes(event.text.text)) queue_.Push(InputEvent::Character(c, keys | buttons_));
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      TranslateMouseButton(event, keys);
      break;
    case SDL_MOUSEMOTION: {
      // SDL's mask replaces the tracked buttons, which corrects a press or release that was
      // missed.
      buttons_ = ButtonsOfMask(event.motion.state);
      Point p = mapper_ ? mapper_(event.motion.x, event.motion.y) : Point{event.motion.x, event.motion.y};
      queue_.Push(InputEvent::Mouse(InputKind::MouseMove, MouseButton::mbLeft, keys | buttons_, p.x, p.y));
      break;
    }
    case SDL_WINDOWEVENT:
      // Releases outside the window never arrive; do not keep buttons held forever.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) buttons_ = 0;
      break;
    default:
      break;
  }
}

void SdlInput::TranslateMouseButton(const SDL_Event& event, ShiftState keys) {
  MouseButton button;
  if (!ButtonOf(event.button.button, button)) return;
  Point p = mapper_ ? mapper_(event.button.x, event.button.y) : Point{event.button.x, event.button.y};
  if (event.type == SDL_MOUSEBUTTONUP) {
    // Updated before the event is queued, so a release no longer lists its button, while a press
    // below already does.
    buttons_ &= static_cast<ShiftState>(~ButtonBit(button));
    queue_.Push(InputEvent::Mouse(InputKind::MouseUp, button, keys | buttons_, p.x, p.y));
    return;
  }
  buttons_ |= static_cast<ShiftState>(ButtonBit(button));
  // SDL counts on (3, 4, ...); Windows pairs clicks: every second press is the double click.
  if (event.button.clicks >= 2 && event.button.clicks % 2 == 0) {
    // Clicks 1, 2, 3, 4 become down, double, down, double; the double click takes the place of the
    // MouseDown.
    queue_.Push(InputEvent::Mouse(InputKind::MouseDoubleClick, button, keys | buttons_ | ssDouble, p.x, p.y));
  } else {
    queue_.Push(InputEvent::Mouse(InputKind::MouseDown, button, keys | buttons_, p.x, p.y));
  }
}

}  // namespace xv::platform
