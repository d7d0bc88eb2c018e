// What the event message keeps on the control bar for the battle events it runs: the event
// option, the battle tally, the boss battle with its four mark lists, the boss's latest skill
// announcement and the values that start a mini-game. The bar's event texts and the battle's
// guarded cells read it.
#pragma once

#include <array>
#include <cstdint>

#include "core/byte_string.h"

namespace xv {

struct ControlBarEventState {
  // A marked cell of the battle grid; first and second both 0: a free entry.
  struct Mark {
    std::uint8_t first = 0, second = 0, flag = 0;
  };
  static constexpr std::size_t kMarks = 15;
  using MarkList = std::array<Mark, kMarks>;
  enum List : std::size_t { A = 0, B = 1, C = 2, D = 3 };

  std::uint8_t EventOption = 0;
  // The battle tally: kills, score and the score target's choice (0..3).
  std::uint8_t TallyKills = 0;
  std::uint16_t TallyScore = 0;
  std::uint8_t TallyTarget = 0;
  // The boss battle: stage, running, the verse chosen (1..20), its counter, the frame ticks of
  // its end, of the stage and of the zone marks, the zone's kind and state, the lists A..D.
  std::uint8_t BossStage = 0;
  std::uint8_t BossRunning = 0;
  std::uint8_t BossChoice = 0;
  std::uint32_t BossCounter = 0;
  std::uint32_t EndTime = 0, StageTime = 0, MarkTime = 0;
  std::uint8_t ZoneKind = 0, ZoneState = 0;
  std::array<MarkList, 4> Marks{};
  // The boss's latest skill: its text, 2 while it is to be shown, the frame tick it came at.
  Bytes Announcement;
  std::uint32_t AnnouncementState = 0;
  std::uint32_t AnnouncementTime = 0;
  std::array<std::uint32_t, 3> MiniGameValues{};
};

// The entry with this pair gets its flag back; else the first free entry takes the pair with its
// flag set; a full list drops it.
void MarkPair(ControlBarEventState::MarkList& list, std::uint8_t first, std::uint8_t second);
// The first entry with this pair becomes free; nothing when the pair is not listed.
void FreePair(ControlBarEventState::MarkList& list, std::uint8_t first, std::uint8_t second);

// The tally's score targets by choice 0..3, and the verse characters the score battle shows
// for its marked entries (verse 1..20, character 1..8; empty outside).
std::string_view TallyTargetText(std::uint8_t choice);
std::string_view VerseCharacter(int verse, int character);

}  // namespace xv
