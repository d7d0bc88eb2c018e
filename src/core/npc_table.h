// The NPC table: the fixed definition of every NPC kind, read at start-up from "Dat\Npc3.Dat"
// merged with "Dat\Npc4.Dat", kept in ascending id order, with its id index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "core/record_codec.h"
#include "core/record_text.h"
#include "core/table_file.h"
#include "core/table_format_keys.h"

namespace xv {

struct NpcArt {
  std::uint16_t artId;  // 0 = empty place
  std::uint16_t level;

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.artId, s.level);
  }
};

struct NpcValueEntry {
  std::int32_t value;  // its low 16 bits are scrambled
  std::uint8_t flag;

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.value, s.flag);
  }
};

// One record of the NPC files (237 bytes there, fields in this order; the comments give each
// field's offset). The map's NPC and monster managers copy everything from `portrait` on.
struct NpcRecord {
  std::uint16_t id;                  // 0; the sort key
  ShortText<20> name;                // 2; the 20 character bytes stored reversed
  std::uint16_t portrait;            // 23; menu picture "s" + number, 0 = none
  std::uint16_t figure;              // 25; sprite figure on the map and in battle
  std::uint16_t attribute27;         // 27
  std::int32_t battleHitPoints;      // 29; hit points of the NPC's fighter
  std::uint16_t attribute33;         // 33
  std::uint16_t attribute35;         // 35
  std::int32_t fighterValue37;       // 37; copied into the fighter beside its hit points
  std::uint16_t attribute41;         // 41
  std::int32_t attribute43;          // 43
  std::uint8_t byteAttributes47[7];  // 47; each with a constant of its own
  std::uint8_t battleDigits;         // 54; two decimal digits for the battle code
  std::uint16_t attribute55;         // 55
  std::int32_t attribute57;          // 57
  std::int32_t attribute61;          // 61
  std::int32_t attribute65;          // 65
  std::int32_t attribute69;          // 69
  std::int32_t attribute73;          // 73; compared with 10000 and 1000000 in battle
  std::uint16_t attribute77;         // 77
  std::uint8_t byteAttributes79[3];  // 79
  std::uint8_t sect;                 // 82; 0 = none
  std::int16_t nameColourValue;      // 83; above 350 white, -350..350 yellow, below cyan
  std::int32_t attribute85;          // 85
  std::uint16_t attribute89;         // 89
  std::uint16_t attribute91;         // 91
  std::uint16_t fightValues[15];     // 93; one shared constant
  NpcArt arts[16];                   // 123; the first 15 scrambled, the 16th plain
  NpcValueEntry entries[10];         // 187

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.id, s.name, s.portrait, s.figure, s.attribute27, s.battleHitPoints, s.attribute33,
      s.attribute35, s.fighterValue37, s.attribute41, s.attribute43, s.byteAttributes47,
      s.battleDigits, s.attribute55, s.attribute57, s.attribute61, s.attribute65, s.attribute69,
      s.attribute73, s.attribute77, s.byteAttributes79, s.sect, s.nameColourValue, s.attribute85,
      s.attribute89, s.attribute91, s.fightValues, s.arts, s.entries);
  }
};

inline constexpr std::size_t kNpcRecordSize = 237;
static_assert(RecordFileSize<NpcRecord>() == kNpcRecordSize);
inline constexpr int kNpcTableRoom = 10001;  // slots 0..10000

// Slot 0 holds the file's first record as read and is no entry; entries are 1..NpcCount.
extern std::array<NpcRecord, kNpcTableRoom> NpcTable;
extern std::uint16_t NpcCount;
extern std::array<NpcRecord, kNpcTableRoom> NpcTable2;
extern std::uint16_t NpcCount2;
extern std::array<std::uint16_t, 65536> NpcSlotIndex;

// Kind 0: the main file into NpcTable, then the second file, then the merge. Kind 1: the
// main file only. Kind 2: the second file into NpcTable2, then TrimNpcNames. Files are looked
// for under `root`, then in the current folder; problems are shown through `showMessage`.
void LoadNpcTable(std::uint8_t kind, const std::filesystem::path& root,
                  const TableMessageFn& showMessage);
void DecodeNpcRecords(std::uint8_t kind);
void TrimNpcNames();
void MergeNpcTables();
// The slot of the entry with that id, or 0.
std::uint16_t FindNpc(std::uint16_t id);
// Fills NpcSlotIndex from slots 1..NpcCount; a later slot with the same id wins.
void FillNpcSlotIndex();

// Flips the scrambling of one record in place (the same step encodes and decodes).
void ToggleNpcScrambling(NpcRecord& record, const NpcFileKeys& keys);

// Empties both tables and the index (tests; start-up state).
void ResetNpcTables();

}  // namespace xv
