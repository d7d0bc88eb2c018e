// The assistant's battle hot keys: chords captured from the keys pressed in a field, one field
// per chord, and the key-downs in battle they fire, each case a sequence of keys.
#include "assistant/hot_key_chords.h"

#include <gtest/gtest.h>

#include <vector>

namespace xv {
namespace {

// Modifier bits, joined with | when several keys are held.
constexpr std::uint8_t S = HotKeyChords::kShift, A = HotKeyChords::kAlt, C = HotKeyChords::kCtrl;
// Windows virtual key codes. Letters and digits have the codes of their capital characters, so the
// cases write them as 'A' or '7'.
constexpr std::uint16_t kShiftKey = 16, kCtrlKey = 17, kAltKey = 18, kF1 = 112, kF4 = 115, kF5 = 116;

// One key-down with the modifiers held at that moment, the pressed key included: Ctrl going down
// is {kCtrlKey, C}.
struct Press {
  std::uint16_t key;
  std::uint8_t modifiers;
};

// A chord needs a modifier and a second key, so Shift alone gives an empty text. With two
// modifiers the one pressed first is named first. Before a letter only one modifier is kept, and
// Alt wins over Ctrl.
TEST(HotKeyChords, KeysPressedInAFieldMakeItsChord) {
  struct Case {
    const char* name;
    std::vector<Press> presses;  // in field 0, no release between them
    const char* text;
  } cases[] = {{"Ctrl and a letter", {{kCtrlKey, C}, {'A', C}}, "Ctrl + A"},
               {"Alt and F5", {{kAltKey, A}, {kF5, A}}, "Alt + F5"},
               {"Alt and F4 leaves the text", {{kAltKey, A}, {kF4, A}}, ""},
               {"Alt then Shift", {{kAltKey, A}, {kShiftKey, A | S}}, "Alt + Shift"},
               {"Shift then Ctrl", {{kShiftKey, S}, {kCtrlKey, S | C}}, "Shift + Ctrl"},
               {"Shift alone empties", {{kShiftKey, S}}, ""},
               {"Alt beats Ctrl before a letter", {{kCtrlKey, C}, {kAltKey, C | A}, {'Q', C | A}}, "Alt + Q"},
               {"a digit", {{kAltKey, A}, {'7', A}}, "Alt + 7"}};
  for (const Case& c : cases) {
    HotKeyChords chords;
    for (const Press& p : c.presses) chords.KeyDownInField(0, p.key, p.modifiers);
    EXPECT_EQ(chords.Texts[0], c.text) << c.name;
  }
  // A release starts the next chord: Ctrl first makes the pair "Ctrl + Shift".
  HotKeyChords pair;
  pair.KeyDownInField(0, kShiftKey, S);
  pair.KeyUpInField();
  pair.KeyDownInField(0, kCtrlKey, C);
  pair.KeyDownInField(0, kShiftKey, C | S);
  EXPECT_EQ(pair.Texts[0], "Ctrl + Shift");
}

// Two fields cannot hold the same chord by key presses: giving Ctrl + A to field 3 empties field
// 0.
TEST(HotKeyChords, AChordMovesToTheFieldThatTakesItLast) {
  HotKeyChords chords;
  chords.KeyDownInField(0, 'A', C);
  chords.KeyDownInField(3, 'A', C);
  EXPECT_EQ(chords.Texts[0], "");
  EXPECT_EQ(chords.Texts[3], "Ctrl + A");
}

// The result is the number of the field that fires, or -1 for none. Fields are tried in rising
// order, so of fields 2 and 8 with the same text 2 is returned. In scene 2807 the search ends at
// field 3, and the matching chord in field 8 is not reached.
TEST(HotKeyChords, KeyDownsInBattleFireTheFirstMatchingField) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> fields;
    Press press;
    bool inBattle;
    std::int32_t scene;
    int fired;
  } cases[] = {{"a letter chord", {{0, "Ctrl + A"}}, {'A', C}, true, 1, 0},
               {"the modifier not held", {{0, "Ctrl + A"}}, {'A', A}, true, 1, -1},
               {"outside battle", {{0, "Ctrl + A"}}, {'A', C}, false, 1, -1},
               {"a function key", {{11, "Alt + F1"}}, {kF1, A}, true, 1, 11},
               {"Alt + F1 also fires on Alt + 1", {{11, "Alt + F1"}}, {'1', A}, true, 1, 11},
               {"a modifier pair", {{4, "Alt + Shift"}}, {kShiftKey, A | S}, true, 1, 4},
               {"Shift + Ctrl by Ctrl", {{5, "Shift + Ctrl"}}, {kCtrlKey, S | C}, true, 1, 5},
               {"table order wins", {{2, "Ctrl + B"}, {8, "Ctrl + B"}}, {'B', C}, true, 1, 2},
               {"the arena stops at a barred field", {{3, "Ctrl + E"}, {8, "Ctrl + B"}}, {'B', C}, true, 2807, -1},
               {"the arena keeps unbarred fields", {{0, "Ctrl + M"}}, {'M', C}, true, 2807, 0}};
  for (const Case& c : cases) {
    HotKeyChords chords;
    // The texts are written straight into the table, which allows the doubled chord that key
    // presses would not leave there.
    for (const auto& [field, text] : c.fields) chords.Texts[static_cast<std::size_t>(field)] = text;
    EXPECT_EQ(chords.MatchHotKey(c.press.key, c.press.modifiers, c.inBattle, c.scene), c.fired) << c.name;
  }
}

}  // namespace
}  // namespace xv
