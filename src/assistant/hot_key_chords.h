// The assistant's fifteen battle hot keys: each field holds a chord text ("Ctrl + A", "Alt + F5",
// "Alt + Shift") captured from the keys pressed in it, a chord bound to one field at a time, and
// the matching of a key-down in battle against the fields in order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace xv {

// What a field's chord does: a battle command, or a function-key art slot (1..3).
struct ChordAction {
  const char* field;   // the panel's control, Edit17 .. Edit31
  std::string_view label;
  std::uint8_t command;  // 0 for a skill slot
  std::uint8_t skillSlot;
  bool barredInArena;  // not tried in the life-and-death arena (scene 2807)
};

class HotKeyChords {
 public:
  static constexpr int kFields = 15;
  static constexpr std::int32_t kArenaScene = 2807;
  // Modifier bits of a key event.
  static constexpr std::uint8_t kShift = 1, kAlt = 2, kCtrl = 4;

  static const std::array<ChordAction, kFields>& Actions();

  // A key-down in field `field` (0-based): the chord captured, then taken from any other field.
  void KeyDownInField(int field, std::uint16_t key, std::uint8_t modifiers);
  // A key release in any field starts the next chord afresh.
  void KeyUpInField() { FirstModifierKey = 0; }
  void CaptureChord(int field, std::uint16_t key, std::uint8_t modifiers);
  void RemoveDuplicateChord(std::string_view text, int ownField);

  // The field whose chord the key-down fires, -1 for none (also outside battle, and from the
  // first field barred in the arena on).
  int MatchHotKey(std::uint16_t key, std::uint8_t modifiers, bool inBattle, std::int32_t scene) const;
  static bool MatchChordTail(std::string_view text, std::uint16_t key, std::uint8_t modifiers, bool modifierHeld);
  static bool MatchFunctionKey(std::uint16_t key, std::string_view tail);

  std::array<std::string, kFields> Texts;
  std::int32_t FirstModifierKey = 0;
};

}  // namespace xv
