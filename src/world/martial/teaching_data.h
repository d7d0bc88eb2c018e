// What the martial-arts catalogue keeps of the master-and-apprentice relation: the master's own
// teaching list (what a disciple may learn from him and up to which level, with the saved copy
// the teaching window undoes to), the arts a master offers or teaches the own character, the
// learning conditions per art and the self-introduction. The server fills them (message 185);
// the teaching windows edit them. They outlive the windows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/byte_string.h"

namespace xv {

struct TeachEntry {
  std::uint16_t ArtId = 0;  // 0 = empty
  std::uint16_t Level = 0;
  Bytes Name;               // at most 18 bytes
  std::uint8_t Changed = 0;
  std::uint8_t Selected = 0;
  // The saved copy the window restores when its edits are undone.
  std::uint16_t SavedArtId = 0;
  std::uint16_t SavedLevel = 0;
  Bytes SavedName;
  std::uint8_t SavedChanged = 0;
  std::uint8_t SavedSelected = 0;

  void Save() {
    SavedArtId = ArtId;
    SavedLevel = Level;
    SavedName = Name;
    SavedChanged = Changed;
    SavedSelected = Selected;
  }
  void Restore() {
    ArtId = SavedArtId;
    Level = SavedLevel;
    Name = SavedName;
    Changed = SavedChanged;
    Selected = SavedSelected;
  }
};

struct StudyEntry {
  std::uint16_t ArtId = 0;  // 0 ends the list
  std::uint16_t Level = 0;
  Bytes Name;               // at most 18 bytes
};

struct LearnLimitRecord {
  std::int16_t ArtId = 0;  // 0 = free
  std::array<std::int32_t, 26> Values{};
};

struct TeachingData {
  static constexpr std::size_t kEntries = 65, kLimitRecords = 16, kLimitFields = 26;
  static constexpr std::size_t kNameRoom = 18, kIntroRoom = 100;

  // Set once the teaching list or the introduction came from the server (or was made up).
  bool Ready = false;
  std::uint8_t Count = 0;
  Bytes Intro;
  std::array<TeachEntry, kEntries> Entries{};
  // The arts a master offers (or teaches) the own character; an id of 0 ends the list.
  std::array<StudyEntry, kEntries> Study{};
  std::array<LearnLimitRecord, kLimitRecords> Limits{};
};

}  // namespace xv
