// Windows virtual-key codes: the key numbers the game's key handlers compare with.
// Letters and digits are their upper-case ASCII codes ('A'..'Z', '0'..'9').
#pragma once

#include <cstdint>

namespace xv::platform {

// NOLINTBEGIN(readability-identifier-naming): the game's own names for these codes.
constexpr std::uint16_t VK_BACK = 0x08;
// These are key numbers, not characters, and the two overlap: 0x2E is VK_DELETE here but '.' in
// ASCII.
constexpr std::uint16_t VK_TAB = 0x09;
// The 5 of the numeric keypad when Num Lock is off.
constexpr std::uint16_t VK_CLEAR = 0x0C;
constexpr std::uint16_t VK_RETURN = 0x0D;
// Shift, Control and Menu each stand for either side of the keyboard; Windows has separate codes
// for left and right.
constexpr std::uint16_t VK_SHIFT = 0x10;
constexpr std::uint16_t VK_CONTROL = 0x11;
constexpr std::uint16_t VK_MENU = 0x12;  // Alt
constexpr std::uint16_t VK_PAUSE = 0x13;
constexpr std::uint16_t VK_CAPITAL = 0x14;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_SPACE = 0x20;
constexpr std::uint16_t VK_PRIOR = 0x21;  // Page Up
constexpr std::uint16_t VK_NEXT = 0x22;   // Page Down
constexpr std::uint16_t VK_END = 0x23;
constexpr std::uint16_t VK_HOME = 0x24;
constexpr std::uint16_t VK_LEFT = 0x25;
constexpr std::uint16_t VK_UP = 0x26;
constexpr std::uint16_t VK_RIGHT = 0x27;
constexpr std::uint16_t VK_DOWN = 0x28;
// Print Screen.
constexpr std::uint16_t VK_SNAPSHOT = 0x2C;
constexpr std::uint16_t VK_INSERT = 0x2D;
constexpr std::uint16_t VK_DELETE = 0x2E;
constexpr std::uint16_t VK_LWIN = 0x5B;
constexpr std::uint16_t VK_RWIN = 0x5C;
// The context-menu key.
constexpr std::uint16_t VK_APPS = 0x5D;
// Keypad digit d is VK_NUMPAD0 + d, so 7 is 0x67, distinct from '7' (0x37) in the main row.
constexpr std::uint16_t VK_NUMPAD0 = 0x60;  // ..VK_NUMPAD9 = 0x69
constexpr std::uint16_t VK_MULTIPLY = 0x6A;
constexpr std::uint16_t VK_ADD = 0x6B;
constexpr std::uint16_t VK_SUBTRACT = 0x6D;
constexpr std::uint16_t VK_DECIMAL = 0x6E;
constexpr std::uint16_t VK_DIVIDE = 0x6F;
// Function key n is VK_F1 + n - 1, so F4 is 0x70 + 3 = 0x73.
constexpr std::uint16_t VK_F1 = 0x70;  // ..VK_F12 = 0x7B
constexpr std::uint16_t VK_F4 = 0x73;
constexpr std::uint16_t VK_F12 = 0x7B;
constexpr std::uint16_t VK_NUMLOCK = 0x90;
constexpr std::uint16_t VK_SCROLL = 0x91;
// The characters noted for the OEM codes are those of the US layout; other layouts may print
// something else on these keys.
constexpr std::uint16_t VK_OEM_1 = 0xBA;  // ;:
// The plus, comma, minus and period codes hold for any country's layout.
constexpr std::uint16_t VK_OEM_PLUS = 0xBB;
constexpr std::uint16_t VK_OEM_COMMA = 0xBC;
constexpr std::uint16_t VK_OEM_MINUS = 0xBD;
constexpr std::uint16_t VK_OEM_PERIOD = 0xBE;
constexpr std::uint16_t VK_OEM_2 = 0xBF;  // /?
constexpr std::uint16_t VK_OEM_3 = 0xC0;  // `~
constexpr std::uint16_t VK_OEM_4 = 0xDB;  // [{
constexpr std::uint16_t VK_OEM_5 = 0xDC;  // \|
constexpr std::uint16_t VK_OEM_6 = 0xDD;  // ]}
constexpr std::uint16_t VK_OEM_7 = 0xDE;  // '"
// NOLINTEND(readability-identifier-naming)

}  // namespace xv::platform
