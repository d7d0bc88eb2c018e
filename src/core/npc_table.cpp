/*
 * Loads NPC records from one or two files, undoes their XOR scrambling and merges the second table
 * into the first by id. Slot 0 receives a file's first record but is neither decoded nor counted,
 * so entries run from slot 1 to the count. Merging and FindNpc both rely on ascending ids in
 * NpcTable. The slot index is filled by a separate call, which belongs after loading because
 * merging shifts slots.
 */
#include "core/npc_table.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "platform/game_path.h"

namespace xv {

std::array<NpcRecord, kNpcTableRoom> NpcTable{};
std::uint16_t NpcCount = 0;
std::array<NpcRecord, kNpcTableRoom> NpcTable2{};
std::uint16_t NpcCount2 = 0;
// One element for each 16-bit value, so an id of that width cannot index outside; 0 stands for no
// slot.
std::array<std::uint16_t, 65536> NpcSlotIndex{};

namespace {

using namespace xv::literals;

template <typename T, typename K>
void Flip(T& field, K key) {
  using U = std::make_unsigned_t<T>;
  // The key is cut to the field's width, and the XOR is done unsigned so that signed fields keep
  // their exact bits.
  field = static_cast<T>(static_cast<U>(field) ^ static_cast<U>(key));
}

// Reads one NPC file into `table` from slot 0 on and decodes it; shows the game's messages
// when the file is missing or cannot be read.
void ReadNpcFile(std::uint8_t kind, const std::filesystem::path& root,
                 const TableMessageFn& showMessage) {
  const char digit = kind == 2 ? '4' : '3';
  const std::string fileName = std::string("Npc") + digit + ".Dat";
  auto& table = kind == 2 ? NpcTable2 : NpcTable;
  auto& count = kind == 2 ? NpcCount2 : NpcCount;
  auto show = [&](std::string_view tail) {
    if (showMessage) showMessage(fileName + std::string(tail));
  };

  const std::string rootPath = "Dat\\" + fileName;
  std::optional<platform::GameFiles> files;
  std::string gamePath;
  // The Dat folder under the root takes precedence; the current directory is tried only when the
  // file is absent there.
  if (platform::GameFiles underRoot(root); underRoot.FileExists(rootPath)) {
    files.emplace(root);
    gamePath = rootPath;
  } else if (platform::GameFiles here("."); here.FileExists(fileName)) {
    files.emplace(".");
    gamePath = fileName;
  } else {
    show("档不存在"_gbk);
    return;
  }

  try {
    auto file = files->OpenForReading(gamePath);
    // Thrown so that a failed open takes the same path as a failed read: count 0, a log entry and
    // a message.
    if (!file) throw TableFileError(gamePath + ": cannot be opened");
    std::size_t inFile = 0;
    const Bytes bytes = ReadWholeRecords(*file, gamePath, kNpcRecordSize, kNpcTableRoom, inFile);
    const std::size_t read = bytes.size() / kNpcRecordSize;
    for (std::size_t i = 0; i < read; ++i) RecordFromBytes(bytes.data() + i * kNpcRecordSize, table[i]);
    // Must precede the subtraction below, where 0 - 1 would become a count of 65535.
    if (read == 0) throw TableFileError(gamePath + ": no whole record");
    if (read < inFile)
      LogError(gamePath + ": the NPC table is full; " + std::to_string(inFile - read) +
               " records left out");
    // Five records fill slots 0 to 4 and give a count of 4. The count is set first because
    // DecodeNpcRecords loops up to it.
    count = static_cast<std::uint16_t>(read - 1);
    DecodeNpcRecords(kind);
  } catch (const TableFileError& e) {
    // Records of a failed read are never decoded, so none of them may count as entries.
    count = 0;
    LogError(e.what());
    show("读档错误"_gbk);
  }
}

}  // namespace

// Reversal and XOR each undo themselves, so the same call scrambles and unscrambles. The name is
// reversed over its full 20 bytes, whatever the length of its text.
void ToggleNpcScrambling(NpcRecord& r, const NpcFileKeys& keys) {
  std::reverse(r.name.chars, r.name.chars + 20);
  Flip(r.id, keys.id);
  Flip(r.figure, keys.figure);
  Flip(r.attribute27, keys.attribute27);
  Flip(r.battleHitPoints, keys.battleHitPoints);
  Flip(r.attribute33, keys.attribute33);
  Flip(r.attribute35, keys.attribute35);
  Flip(r.fighterValue37, keys.fighterValue37);
  Flip(r.attribute41, keys.attribute41);
  Flip(r.attribute43, keys.attribute43);
  // Each of these bytes has its own key, whereas all fifteen arts below share one id key and one
  // level key.
  for (std::size_t i = 0; i < 7; ++i) Flip(r.byteAttributes47[i], keys.byteAttributes47[i]);
  Flip(r.attribute65, keys.attribute65);
  Flip(r.attribute69, keys.attribute69);
  Flip(r.attribute73, keys.attribute73);
  Flip(r.sect, keys.sect);
  for (auto& v : r.fightValues) Flip(v, keys.fightValues);
  for (std::size_t i = 0; i < 15; ++i) {
    Flip(r.arts[i].artId, keys.artIds);
    Flip(r.arts[i].level, keys.artLevels);
  }
  for (auto& e : r.entries) Flip(e.value, static_cast<std::uint32_t>(keys.entryValues));
}

// Run it exactly once per load: a second pass would scramble the records again.
void DecodeNpcRecords(std::uint8_t kind) {
  const NpcFileKeys keys = CurrentNpcFileKeys();
  auto& table = kind == 2 ? NpcTable2 : NpcTable;
  const std::uint16_t count = kind == 2 ? NpcCount2 : NpcCount;
  for (std::size_t slot = 1; slot <= count; ++slot) ToggleNpcScrambling(table[slot], keys);
}

// Drops the first byte of each name in the second table. It has to run before MergeNpcTables
// copies the records, and every further run would cost another byte.
void TrimNpcNames() {
  for (std::size_t slot = 1; slot <= NpcCount2; ++slot) {
    auto& name = NpcTable2[slot].name;
    const std::string_view text = name.View();
    // The Bytes copy is needed because text views the very name being overwritten.
    if (!text.empty()) name.Assign(Bytes(text.substr(1)));
  }
}

// Inserts each record of the second table at its sorted place in NpcTable; on an equal id the
// second table's record replaces the first's.
void MergeNpcTables() {
  std::size_t dropped = 0;
  for (std::size_t from = 1; from <= NpcCount2; ++from) {
    const NpcRecord& record = NpcTable2[from];
    std::size_t slot = 1;
    while (slot <= NpcCount && NpcTable[slot].id < record.id) ++slot;
    // Handled before the room check, so replacements still work when the table is full.
    if (slot <= NpcCount && NpcTable[slot].id == record.id) {
      NpcTable[slot] = record;
      continue;
    }
    // The last usable slot is kNpcTableRoom - 1, since slot 0 is never an entry.
    if (NpcCount >= kNpcTableRoom - 1) {
      ++dropped;
      continue;
    }
    // Opens a gap by moving the tail up one slot, from the back because the ranges overlap. With
    // ids 10, 20, 40 and a new 30, slot is 3 and 40 moves to slot 4.
    std::move_backward(NpcTable.begin() + slot, NpcTable.begin() + NpcCount + 1,
                       NpcTable.begin() + NpcCount + 2);
    NpcTable[slot] = record;
    ++NpcCount;
  }
  if (dropped)
    LogError("NPC table full: " + std::to_string(dropped) + " records of Npc4.Dat left out");
}

// Halves the range until fewer than 15 slots are left, then scans them. Returns 0 when the id is
// absent, which also covers an empty table, where hi starts below lo.
std::uint16_t FindNpc(std::uint16_t id) {
  int lo = 1, hi = NpcCount;
  for (int steps = 0; hi - lo >= 14 && steps <= NpcCount; ++steps) {
    // With 30 entries, mid is 15; a larger id leaves 16 to 30, mid 23, and then a scan of 22 slots
    // or fewer on either side.
    const int mid = lo + (hi - lo) / 2;
    const std::uint16_t at = NpcTable[static_cast<std::size_t>(mid)].id;
    if (id > at) lo = mid + 1;
    else if (id < at) hi = mid - 1;
    else return static_cast<std::uint16_t>(mid);
  }
  for (int slot = lo; slot <= hi; ++slot)
    if (NpcTable[static_cast<std::size_t>(slot)].id == id) return static_cast<std::uint16_t>(slot);
  return 0;
}

// Overwrites only the ids present in NpcTable; other elements keep their value until
// ResetNpcTables clears them.
void FillNpcSlotIndex() {
  for (std::size_t slot = 1; slot <= NpcCount; ++slot)
    NpcSlotIndex[NpcTable[slot].id] = static_cast<std::uint16_t>(slot);
}

void LoadNpcTable(std::uint8_t kind, const std::filesystem::path& root,
                  const TableMessageFn& showMessage) {
  ReadNpcFile(kind, root, showMessage);
  if (kind == 2) TrimNpcNames();
  // Kind 0 loads both files: the nested call with kind 2 reads and trims the second table, which
  // must be complete before the merge.
  if (kind == 0) {
    LoadNpcTable(2, root, showMessage);
    MergeNpcTables();
  }
}

void ResetNpcTables() {
  NpcTable.fill(NpcRecord{});
  NpcTable2.fill(NpcRecord{});
  NpcCount = NpcCount2 = 0;
  NpcSlotIndex.fill(0);
}

}  // namespace xv
