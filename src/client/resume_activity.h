// The activity resume record of the remembered-login block: what the own character was busy
// with when its connection broke, its automatic-work values and its hot-key pages, kept across
// the automatic re-login so that the activity can be taken up again.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xv {

// An item by id, value and sub-value: a remembered hot key or a resume record of the advanced skill.
struct RememberedItem {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t SubValue = 0;
};

// The own character's automatic-work values, written when its automatic work starts.
struct AutoWorkBlock {
  std::uint8_t WorkKind = 0;
  std::uint16_t X = 0;
  std::uint16_t Y = 0;
  std::uint8_t Plot = 0;
  std::uint32_t Value = 0;
  std::uint8_t Mode = 0;  // 1 or 2
  std::uint16_t ToolItem = 0;
  std::uint16_t ToolValue = 0;
};

struct ResumeActivityRecord {
  static constexpr int kHotKeyPages = 50;
  static constexpr int kHotKeysPerPage = 8;
  // Flag bits.
  static constexpr std::uint8_t kSubModeOne = 0x01;
  static constexpr std::uint8_t kSubModeTwo = 0x02;
  static constexpr std::uint8_t kSkillFlag = 0x04;
  static constexpr std::uint8_t kSecondActivity = 0x08;
  static constexpr std::uint8_t kSelfPractice = 0x10;

  // 0 none; 1 self-practice; 2..5 the own character's map actions (states 5, 3, 4, 6); 6 an
  // advanced life skill in its first mode; 7 the second advanced activity; 8 the life skill in
  // mode 2.
  std::uint8_t Type = 0;
  std::uint8_t Flags = 0;
  std::uint8_t OwnShip = 0;   // type 4: the own ship id is the own character's id
  std::uint8_t Practice = 0;  // 1: self-practice is taken up again
  std::uint8_t ActivityKind = 0;  // the cursor's kind byte, or the advanced skill's mode byte
  std::uint8_t TimedMode = 0;     // the cursor's second byte
  std::uint16_t CursorValue = 0;
  std::uint16_t ItemId = 0;    // type 6: the command menu's remembered item
  std::uint32_t Value = 0;     // the cursor's item; types 7 and 8: the first value
  std::uint32_t Parameter = 0; // types 7 and 8: the 32-bit value
  std::uint8_t PetValue = 0;   // the advanced skill's byte of the second activity
  std::array<RememberedItem, 3> Records{};
  AutoWorkBlock AutoWork;
  std::array<std::array<RememberedItem, kHotKeysPerPage>, kHotKeyPages> HotKeyPages{};
};

// What runs in the world when the connection breaks, as far as the resume decision asks.
struct RunningActivities {
  // The self-practice window.
  bool drillWindow = false;
  bool drillAuto = false;
  bool drillStopped = false;
  bool ownPracticeFlag = false;
  // The own character's work kind and action state on the map; its player entry listed; its
  // ship id is its own id.
  std::uint8_t workKind = 0;
  std::uint8_t actionState = 0;
  bool ownPlayerListed = false;
  bool ownShipIsOwn = false;
  // The cursor's carried item: two bytes and the item.
  bool cursorCarries = false;
  std::uint8_t cursorKind = 0;
  std::uint8_t cursorTimed = 0;
  std::uint32_t cursorItem = 0;
  // The advanced life skill.
  bool skillRunning = false;
  std::uint8_t skillMode = 0;
  std::uint16_t skillItem = 0;
  std::uint8_t skillByte = 0;
  std::uint32_t skillValue = 0;
  std::uint8_t skillSubMode = 0;
  bool skillFlag = false;
  std::uint8_t skillSecondByte = 0;
  std::array<RememberedItem, 3> skillRecords{};
  std::uint16_t menuItemId = 0;
  // The second advanced activity.
  bool secondRunning = false;
  std::uint32_t secondValue = 0;
  std::uint32_t secondParameter = 0;
  bool ownSecondFlag = false;
};

// The decision: fills the record from what runs (its hot-key pages and automatic-work block are
// left alone) and tells whether there is an activity to take up again. `switchDrillAutoOn` is
// set when the self-practice window's automatic practice must be switched on.
bool FindActivityToResume(const RunningActivities& now, ResumeActivityRecord& record, bool& switchDrillAutoOn);

// The cursor file of a resumed map action (types 2..5), by type and, for type 4, the tool; empty
// for the other types.
std::string_view ResumeCursorFile(std::uint8_t type, std::uint16_t toolItem);
// Types 2, 3 and 5, and type 4 outside its timed mode, show that cursor at once.
bool ResumeShowsCursorAtOnce(const ResumeActivityRecord& record);

}  // namespace xv
