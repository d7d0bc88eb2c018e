/*
 * Feeds hand-made SDL events to SdlInput and compares the results with what Windows code expects:
 * virtual key codes, shift-state flags and typed bytes in a code page. Translate takes one SDL
 * event and the current modifiers and queues no, one or several InputEvents; NextTranslated takes
 * them out in order. No window is opened. The bytes of typed text depend on the locale variables,
 * so the encoding tests set those before they create the input. NullInput and the locale helpers
 * are checked on their own.
 */
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/sdl_input.h"
#include "platform/system_locale.h"
#include "support/common/locale_environment.h"
#include "platform/virtual_keys.h"

namespace xv::platform {
namespace {

// Runs until the queue is empty, so a comparison with the result also catches events that should
// not have been queued.
std::vector<InputEvent> Drain(SdlInput& input) {
  std::vector<InputEvent> events;
  while (auto event = input.NextTranslated()) events.push_back(*event);
  return events;
}

// An SDL mouse event has no field for modifiers, so tests give them to Translate as its second
// argument.
SDL_Event MouseButtonEvent(Uint32 type, Uint8 button, Uint8 clicks, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.clicks = clicks;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// A key event carries its modifiers in keysym.mod, which is why the key tests pass 0 as the second
// argument of Translate.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.keysym.scancode = scancode;
  return event;
}

// The event starts zeroed and the copy leaves out the last byte of the buffer, so the text ends in
// a zero even if it is cut. SDL's buffer has 32 bytes, which leaves 31 for the UTF-8 text.
SDL_Event TextEvent(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

TEST(NullInput, HandsOutEventsInTheOrderPushed) {
  NullInput input;
  EXPECT_FALSE(input.Poll());
  const std::vector<InputEvent> pushed = {
      InputEvent::Mouse(InputKind::MouseDown, MouseButton::mbLeft, ssLeft, 10, 20),
      InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbLeft, 0, 10, 20),
      InputEvent::Mouse(InputKind::MouseDoubleClick, MouseButton::mbLeft, ssLeft | ssDouble, 10, 20),
      InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbLeft, 0, 10, 20),
      InputEvent::Key(InputKind::KeyDown, VK_RETURN, 0),
      InputEvent::Character('\r'),
      InputEvent{},
  };
  for (const auto& event : pushed) input.Push(event);
  for (const auto& event : pushed) EXPECT_EQ(input.Poll(), event);
  EXPECT_FALSE(input.Poll());
}

// The click count decides: 1 is a press, 2 a double click, 3 a press again. The double click takes
// the place of the second press and does not follow it. The mapper halves coordinates, so (100,
// 60) has to come out as (50, 30).
TEST(SdlInput, ADoubleClickComesAsDownUpDoubleClickUp) {
  SdlInput input([](int x, int y) { return Point{x / 2, y / 2}; });
  input.Translate(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 100, 60), 0);
  input.Translate(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1, 100, 60), 0);
  input.Translate(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 100, 60), KMOD_LCTRL);
  input.Translate(MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 2, 100, 60), 0);
  // A third click starts a new pair, as on Windows.
  input.Translate(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 3, 100, 60), 0);
  const std::vector<InputEvent> expected = {
      InputEvent::Mouse(InputKind::MouseDown, MouseButton::mbLeft, ssLeft, 50, 30),
      InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbLeft, 0, 50, 30),
      InputEvent::Mouse(InputKind::MouseDoubleClick, MouseButton::mbLeft, ssCtrl | ssLeft | ssDouble, 50, 30),
      InputEvent::Mouse(InputKind::MouseUp, MouseButton::mbLeft, 0, 50, 30),
      InputEvent::Mouse(InputKind::MouseDown, MouseButton::mbLeft, ssLeft, 50, 30),
  };
  EXPECT_EQ(Drain(input), expected);
}

// A press counts its own button as held, so the right button gives ssRight along with ssShift. A
// move takes the held buttons from the event's mask; no button causes it, and mbLeft merely fills
// the field. Without a mapper the coordinates pass unchanged.
TEST(SdlInput, MouseShiftStateCarriesTheButtonsHeld) {
  SdlInput input(nullptr);
  input.Translate(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 5, 6), KMOD_LSHIFT);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.state = SDL_BUTTON_RMASK | SDL_BUTTON_MMASK;
  move.motion.x = 7;
  move.motion.y = 8;
  input.Translate(move, KMOD_RALT);
  input.Translate(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 5, 6), 0);  // ignored
  const std::vector<InputEvent> expected = {
      InputEvent::Mouse(InputKind::MouseDown, MouseButton::mbRight, ssShift | ssRight, 5, 6),
      InputEvent::Mouse(InputKind::MouseMove, MouseButton::mbLeft, ssAlt | ssRight | ssMiddle, 7, 8),
  };
  EXPECT_EQ(Drain(input), expected);
}

// Letters give the code of the capital with or without Shift. Keypad keys depend on Num Lock: KP_7
// is 0x67, the keypad digit, with it and VK_HOME without it. A symbol that has no code falls back
// on the position of the key, so 0x0444 on the A key gives 'A'. A result of 0 means that there is
// no code.
TEST(SdlInput, KeysBecomeVirtualKeyCodes) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    SDL_Scancode scancode;
    std::uint16_t vk;
  };
  const Case cases[] = {
      {SDLK_a, 0, SDL_SCANCODE_A, 'A'},
      {SDLK_z, KMOD_SHIFT, SDL_SCANCODE_Z, 'Z'},
      {SDLK_0, 0, SDL_SCANCODE_0, '0'},
      {SDLK_9, 0, SDL_SCANCODE_9, '9'},
      {SDLK_F1, 0, SDL_SCANCODE_F1, VK_F1},
      {SDLK_F12, 0, SDL_SCANCODE_F12, VK_F12},
      {SDLK_BACKSPACE, 0, SDL_SCANCODE_BACKSPACE, VK_BACK},
      {SDLK_TAB, 0, SDL_SCANCODE_TAB, VK_TAB},
      {SDLK_RETURN, 0, SDL_SCANCODE_RETURN, VK_RETURN},
      {SDLK_RSHIFT, 0, SDL_SCANCODE_RSHIFT, VK_SHIFT},
      {SDLK_LCTRL, 0, SDL_SCANCODE_LCTRL, VK_CONTROL},
      {SDLK_LALT, 0, SDL_SCANCODE_LALT, VK_MENU},
      {SDLK_ESCAPE, 0, SDL_SCANCODE_ESCAPE, VK_ESCAPE},
      {SDLK_PAGEUP, 0, SDL_SCANCODE_PAGEUP, VK_PRIOR},
      {SDLK_DELETE, 0, SDL_SCANCODE_DELETE, VK_DELETE},
      {SDLK_LEFT, 0, SDL_SCANCODE_LEFT, VK_LEFT},
      {SDLK_KP_7, KMOD_NUM, SDL_SCANCODE_KP_7, 0x67},
      {SDLK_KP_7, 0, SDL_SCANCODE_KP_7, VK_HOME},
      {SDLK_KP_PERIOD, KMOD_NUM, SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
      {SDLK_KP_ENTER, 0, SDL_SCANCODE_KP_ENTER, VK_RETURN},
      {SDLK_SLASH, 0, SDL_SCANCODE_SLASH, VK_OEM_2},
      {0x0444, 0, SDL_SCANCODE_A, 'A'},  // a Cyrillic layout's letter key
      {SDLK_VOLUMEUP, 0, SDL_SCANCODE_VOLUMEUP, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sym);
    SDL_Keysym key{};
    key.sym = c.sym;
    key.mod = c.mod;
    key.scancode = c.scancode;
    EXPECT_EQ(VirtualKeyOf(key), c.vk);
  }
}

// Pressing Return queues the key and then the character '\r'; releasing it queues the key alone.
// SDL sends no text event for Return, so the character has to come from the key press. Shift is
// reported on its own press as well.
TEST(SdlInput, KeyEventsCarryTheirShiftStateAndControlKeysTypeCharacters) {
  SdlInput input(nullptr);
  input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT), 0);
  input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LSHIFT), 0);
  input.Translate(KeyEvent(SDL_KEYUP, SDLK_RETURN, KMOD_LSHIFT), 0);
  input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, KMOD_LCTRL), 0);  // no character with Ctrl
  input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_VOLUMEUP), 0);               // unknown: dropped
  const std::vector<InputEvent> expected = {
      InputEvent::Key(InputKind::KeyDown, VK_SHIFT, ssShift),
      InputEvent::Key(InputKind::KeyDown, VK_RETURN, ssShift),
      InputEvent::Character('\r', ssShift),
      InputEvent::Key(InputKind::KeyUp, VK_RETURN, ssShift),
      InputEvent::Key(InputKind::KeyDown, VK_BACK, ssCtrl),
  };
  EXPECT_EQ(Drain(input), expected);
}

// Bytes come one per event, so 誠 arrives as 0xD5 and then 0x5C. That second byte equals a
// backslash, and a reader has to pair it with the first. A character that GBK lacks becomes a
// single question mark.
TEST(SdlInput, TypedTextArrivesAsGbkBytesInOrder) {
  test::LocaleEnvironment env;
  env.Set("LANG", "C.UTF-8");
  SdlInput input(nullptr);
  input.Translate(TextEvent("a□１誠"), 0);
  input.Translate(TextEvent("\xF0\x9F\x98\x80"), 0);  // no GBK code
  std::string bytes;
  for (const auto& event : Drain(input)) {
    EXPECT_EQ(event.kind, InputKind::Char);
    bytes += event.ch;
  }
  EXPECT_EQ(bytes, "a\xA1\xF5\xA3\xB1\xD5\x5C?");
}

// A key pressed with Alt is a command (Alt+P, Alt+Space), never typing; AltGr (Ctrl+Alt) types.
TEST(SdlInput, TextOfAnAltChordIsDropped) {
  const struct {
    SDL_Keycode sym;
    Uint16 mod;
    const char* typed;
    std::string bytes;
  } cases[] = {
      {SDLK_p, KMOD_LALT, "p", ""},        {SDLK_SPACE, KMOD_RALT, " ", ""},
      {SDLK_q, KMOD_RALT | KMOD_LCTRL, "@", "@"}, {SDLK_p, KMOD_LSHIFT, "P", "P"},
      {SDLK_p, 0, "p", "p"},
  };
  // Key presses and text are separate SDL events, so the input has to remember from the latest
  // press whether its text is to be dropped. If the first Alt+A still counted, the rows with Shift
  // and without modifiers would lose their text. AltGr is seen as right Alt with Ctrl, and its @
  // must come through.
  for (const auto& c : cases) {
    SdlInput input(nullptr);
    input.Translate(KeyEvent(SDL_KEYDOWN, SDLK_a, KMOD_LALT), 0);  // an earlier chord counts no more
    input.Translate(KeyEvent(SDL_KEYDOWN, c.sym, c.mod), 0);
    input.Translate(TextEvent(c.typed), 0);
    std::string bytes;
    for (const auto& event : Drain(input))
      if (event.kind == InputKind::Char) bytes += event.ch;
    EXPECT_EQ(bytes, c.bytes) << c.typed << " " << c.mod;
  }
}

// The language zh and one of the regions TW, HK or MO are needed together, in any letter case and
// joined by _ or -. What follows the dot does not matter. The region has to match as a whole, so
// zh_TWX fails.
TEST(SystemLocale, OnlyTraditionalChineseLocalesTypeBig5) {
  const std::pair<const char*, bool> cases[] = {
      {"zh_TW.UTF-8", true}, {"zh_TW", true},        {"zh-HK.BIG5-HKSCS@x", true},
      {"ZH_mo.utf8", true},  {"zh_CN.UTF-8", false}, {"zh_SG.GBK", false},
      {"en_US.UTF-8", false}, {"C", false},          {"C.UTF-8", false},
      {"", false},           {"zh", false},          {"zh_TWX", false},
      {"en_TW.UTF-8", false},
  };
  for (const auto& [name, traditional] : cases) EXPECT_EQ(IsTraditionalChineseLocale(name), traditional) << name;
}

// The same typed characters reach the game in the code page of the locale; LC_ALL and LC_CTYPE
// come before LANG.
TEST(SdlInput, TypedTextFollowsTheLocalesCodePage) {
  // In Big5 the second byte of a character can be an ASCII letter: 小 is A4 70, and 70 alone is p.
  // The expected text is therefore written as raw bytes.
  const struct {
    const char* variable;
    const char* locale;
    const char* typed;
    std::string bytes;
  } cases[] = {
      {"LANG", "C.UTF-8", "李小龙", "\xC0\xEE\xD0\xA1\xC1\xFA"},
      {"LANG", "zh_CN.UTF-8", "李小龙", "\xC0\xEE\xD0\xA1\xC1\xFA"},
      {"LANG", "zh_TW.UTF-8", "李小龍", "\xA7\xF5\xA4\x70\xC0\x73"},
      {"LC_ALL", "zh_HK.UTF-8", "李小龍", "\xA7\xF5\xA4\x70\xC0\x73"},
      {"LC_CTYPE", "en_US.UTF-8", "李小龙a1", "\xC0\xEE\xD0\xA1\xC1\xFA" "a1"},
  };
  for (const auto& c : cases) {
    test::LocaleEnvironment env;
    // LANG starts as zh_TW so that another variable has something to override: with LC_CTYPE set
    // to en_US the bytes must be GBK, although LANG alone would give Big5.
    env.Set("LANG", "zh_TW.UTF-8");
    env.Set(c.variable, c.locale);
    SdlInput input(nullptr);
    input.Translate(TextEvent(c.typed), 0);
    std::string bytes;
    for (const auto& event : Drain(input)) bytes += event.ch;
    EXPECT_EQ(bytes, c.bytes) << c.locale;
    // The free function must choose the same code page as the event path.
    EXPECT_EQ(TypedTextBytes(c.typed), c.bytes) << c.locale;
  }
}

TEST(SdlInput, ClosingTheWindowQuits) {
  SdlInput input(nullptr);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  input.Translate(quit, 0);
  auto event = input.NextTranslated();
  // Checked first because reading through an empty optional is undefined.
  ASSERT_TRUE(event);
  EXPECT_EQ(event->kind, InputKind::Quit);
}

}  // namespace
}  // namespace xv::platform
