/*
 * Records a key combination as text for each field and later finds the field whose text a key-down
 * in battle fits. KeyDownInField captures the chord into Texts and clears the same text from
 * another field; MatchHotKey walks the fields in table order and returns the first hit.
 * FirstModifierKey links the key-downs of one chord, so KeyUpInField has to be called before a new
 * one begins. The matching takes apart the very text form that CaptureChord writes.
 */
#include "assistant/hot_key_chords.h"

#include <cctype>

#include "core/gbk_text.h"

namespace xv {
namespace {

using namespace xv::literals;

// Windows virtual-key codes: F1 to F12 follow one another, and digits and capital letters have
// their ASCII codes, which the range tests and sums below rely on.
constexpr std::uint16_t kChordShiftKey = 16, kChordCtrlKey = 17, kChordAltKey = 18, kChordF1 = 112, kChordF4 = 115,
                        kChordF12 = 123;

bool ChordLetterOrDigit(std::uint16_t key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

// F1 to F3 and F5 to F12: F4 is the game's own.
bool ChordFunctionKey(std::uint16_t key) { return key >= kChordF1 && key <= kChordF12 && key != kChordF4; }

std::string ChordFunctionName(std::uint16_t key) { return "F" + std::to_string(key - kChordF1 + 1); }

}  // namespace

const std::array<ChordAction, HotKeyChords::kFields>& HotKeyChords::Actions() {
  // The position in this table is the field number: it indexes Texts, sets the order of matching
  // and decides which fields lie beyond the first barred one in the arena.
  static constexpr std::array<ChordAction, kFields> kActions = {{
      {"Edit17", "移动热键"_gbk, 1, 0, false},
      {"Edit18", "特功热键"_gbk, 3, 0, false},
      {"Edit19", "绝学热键-Ctrl+F"_gbk, 27, 0, false},
      {"Edit20", "逃离热键"_gbk, 10, 0, true},
      {"Edit21", "防御热键"_gbk, 7, 0, false},
      {"Edit22", "轻功热键"_gbk, 18, 0, false},
      {"Edit23", "放毒热键"_gbk, 5, 0, true},
      {"Edit24", "封穴热键"_gbk, 19, 0, false},
      {"Edit25", "内功热键"_gbk, 17, 0, false},
      {"Edit26", "医术热键"_gbk, 6, 0, true},
      {"Edit27", "休息热键"_gbk, 9, 0, true},
      {"Edit28", "绝学热键-Alt+F1"_gbk, 0, 1, false},
      {"Edit29", "绝学热键-Alt+F2"_gbk, 0, 2, false},
      {"Edit30", "绝学热键-Alt+F3"_gbk, 0, 3, false},
      {"Edit31", "暗器热键"_gbk, 4, 0, true},
  }};
  return kActions;
}

void HotKeyChords::KeyDownInField(int field, std::uint16_t key, std::uint8_t modifiers) {
  if (field < 0 || field >= kFields) return;
  CaptureChord(field, key, modifiers);
  const std::string& text = Texts[static_cast<std::size_t>(field)];
  if (!text.empty()) RemoveDuplicateChord(text, field);
}

void HotKeyChords::CaptureChord(int field, std::uint16_t key, std::uint8_t modifiers) {
  std::string& text = Texts[static_cast<std::size_t>(field)];
  // Only the first modifier since the last key release is kept, so Ctrl then Alt gives "Ctrl +
  // Alt" and Alt then Ctrl gives "Alt + Ctrl".
  if (FirstModifierKey == 0 && (key == kChordShiftKey || key == kChordCtrlKey || key == kChordAltKey))
    FirstModifierKey = key;
  struct Pair {
    std::uint16_t first, second;
    const char* text;
  };
  static constexpr Pair kPairs[] = {{kChordAltKey, kChordCtrlKey, "Alt + Ctrl"},   {kChordAltKey, kChordShiftKey, "Alt + Shift"},
                                    {kChordCtrlKey, kChordShiftKey, "Ctrl + Shift"}, {kChordCtrlKey, kChordAltKey, "Ctrl + Alt"},
                                    {kChordShiftKey, kChordCtrlKey, "Shift + Ctrl"}, {kChordShiftKey, kChordAltKey, "Shift + Alt"}};
  for (const Pair& p : kPairs)
    if (FirstModifierKey == p.first && key == p.second) text = p.text;
  const char* prefix = (modifiers & kAlt) != 0 ? "Alt + " : (modifiers & kCtrl) != 0 ? "Ctrl + " : nullptr;
  // Shift alone carries no letter or function key, so without the Alt or Ctrl bit the field is
  // emptied. When both are held, Alt wins.
  if (prefix == nullptr) {
    text.clear();
    return;
  }
  // Any other key, F4 and the modifiers included, leaves the text as it is; that keeps a pair such
  // as "Alt + Shift" set above.
  if (ChordLetterOrDigit(key)) text = std::string(prefix) + static_cast<char>(key);
  else if (ChordFunctionKey(key)) text = prefix + ChordFunctionName(key);
}

void HotKeyChords::RemoveDuplicateChord(std::string_view text, int ownField) {
  for (int i = 0; i < kFields; ++i) {
    std::string& other = Texts[static_cast<std::size_t>(i)];
    if (i == ownField || other.empty() || other.back() != text.back()) continue;
    if (other == text) {
      other.clear();
      return;
    }
  }
}

bool HotKeyChords::MatchFunctionKey(std::uint16_t key, std::string_view tail) {
  if (!ChordFunctionKey(key)) return false;
  // "F1".."F12" compared in place: matching runs on every key-down in battle.
  const int n = key - kChordF1 + 1;
  char name[3] = {'F', static_cast<char>(n < 10 ? '0' + n : '1'), static_cast<char>('0' + n % 10)};
  return tail == std::string_view(name, n < 10 ? 2 : 3);
}

bool HotKeyChords::MatchChordTail(std::string_view text, std::uint16_t key, std::uint8_t modifiers, bool modifierHeld) {
  if (!modifierHeld) return false;
  const std::size_t blank = text.find(' ');
  // The tail starts three characters after the first blank: in "Ctrl + A" the blank is at 4 and
  // the tail at 7. The size test keeps substr from throwing on a shorter text.
  const std::string_view tail = blank == std::string_view::npos || blank + 3 > text.size() ? std::string_view{}
                                                                                           : text.substr(blank + 3);
  const bool functionKey = MatchFunctionKey(key, tail);
  if ((modifiers & kCtrl) != 0 &&
      ((tail == "Alt" && key == kChordAltKey) || (tail == "Shift" && key == kChordShiftKey) || functionKey))
    return true;
  if ((modifiers & kAlt) != 0 &&
      ((tail == "Ctrl" && key == kChordCtrlKey) || (tail == "Shift" && key == kChordShiftKey) || functionKey))
    return true;
  return (modifiers & kShift) != 0 && ((tail == "Alt" && key == kChordAltKey) || (tail == "Ctrl" && key == kChordCtrlKey));
}

int HotKeyChords::MatchHotKey(std::uint16_t key, std::uint8_t modifiers, bool inBattle, std::int32_t scene) const {
  if (!inBattle) return -1;
  for (int i = 0; i < kFields; ++i) {
    const std::string& text = Texts[static_cast<std::size_t>(i)];
    if (text.empty()) continue;
    // An empty field is skipped before this test, so a barred field stops the search only when it
    // holds a chord; with Edit20 set, just fields 0 to 2 can fire in the arena.
    if (Actions()[static_cast<std::size_t>(i)].barredInArena && scene == kArenaScene) return -1;
    const std::string_view modifier = std::string_view(text).substr(0, text.find(' '));
    const bool held = (modifier == "Ctrl" && (modifiers & kCtrl) != 0) || (modifier == "Alt" && (modifiers & kAlt) != 0) ||
                      (modifier == "Shift" && (modifiers & kShift) != 0);
    if (MatchChordTail(text, key, modifiers, held)) return i;
    // The last character against the key code: "Alt + F1" also fires on Alt + 1.
    const auto last = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text.back())));
    // Letter and digit chords are matched only here: "Ctrl + A" ends in A, code 65, which is also
    // the key code.
    if (held && last != 0 && last == key) return i;
  }
  return -1;
}

}  // namespace xv
