// A scripted battle's map files: the placement, talk, scene and tactics entries of the "rol\"
// archives, each named by the battle's event number.
#include <cstring>
#include <exception>
#include <string>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/xv_log.h"
#include "resources/qe_mrg_file.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

constexpr std::string_view kMapFilesRolArchive = "rol\\Rol.mrg";
constexpr std::string_view kMapFilesTlkArchive = "rol\\Tlk.mrg";
constexpr std::string_view kMapFilesSceArchive = "rol\\Sce.mrg";
constexpr std::string_view kMapFilesBehArchive = "rol\\Beh.mrg";
// Each placement record takes 8 bytes, of which the loader reads five: row, column, a
// little-endian 16-bit kind at offset 2 and one byte at offset 4.
constexpr int kMapFilesPlacementBytes = 8;
// A talk record holds a 16-bit speaker and, at offset 2, a 32-bit text value; its last two bytes
// are not read.
constexpr int kMapFilesTalkBytes = 8;
// Exclusive bound: only rows and columns 0 to 150 are written to the battle cells.
constexpr int kMapFilesPlacedBelow = 151;

// The battle file's entry of the archive, whole; nothing for a missing archive or entry.
std::optional<Bytes> MapFilesEntry(std::string_view archivePath, std::string_view battleFilePath) {
  std::unique_ptr<Tqe_MrgFile> archive = OpenUsableArchive(archivePath, "battle map files");
  if (!archive) return std::nullopt;
  const std::int32_t entry = archive->MrgIndexOf(TGU::LimitEntryName(battleFilePath));
  if (entry < 0) return std::nullopt;
  return archive->MrgReadEntry(entry);
}

// Reads n bytes, lowest first, by walking from the highest byte down: the bytes 34 12 (hex) give
// 0x1234. There is no bounds check, so callers size their records first.
std::uint32_t MapFilesLe(const Bytes& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  // The cast to an unsigned byte matters where char is signed: without it a byte of 0x80 or more
  // would spread ones over the higher bits.
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

}  // namespace

// Accepts plain digits with one optional leading g or G, so "g0123" and "123" both give 123. An
// empty name, a lone "g" or any other character gives -1.
std::int32_t SceneNumberOfName(std::string_view name) {
  std::string_view digits = name;
  if (!digits.empty() && (digits[0] == 'g' || digits[0] == 'G')) digits.remove_prefix(1);
  std::int64_t n = 0;
  // Ten digits at most keep the 64-bit sum far from overflow; the last line then turns a value
  // such as 3000000000, too large for the result type, into -1.
  if (digits.empty() || digits.size() > 10) return -1;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n > 2147483647 ? -1 : static_cast<std::int32_t>(n);
}

// Both loops include extent itself, so extent + 1 rows and columns are copied. The caller has to
// clamp extent to what both grids hold.
void CopySceneGridCells(TGU_Fight& state, SceneBattleGrid& grid, std::int32_t extent) {
  for (std::int32_t y = 0; y <= extent; ++y)
    for (std::int32_t x = 0; x <= extent; ++x) {
      // The battle grid is the scene grid transposed: battle cell (x, y) is scene row x, column y.
      const auto& from = grid.Cell(x, y);
      TerrainCell& to = state.Ground(y, x);
      to.OnField = from[0];
      to.Blocked = from[1];
      to.ExitCell = from[2];
      to.StepCost = from[3];
    }
}

// Each loader shown here looks up the state and its own entry, so a missing entry leaves that one
// table as it was and the next loader still runs. The result of LoadSceneGrid is not consulted.
void TGU::LoadBattleFiles(std::string_view battleFilePath) {
  LoadPlacementTable(battleFilePath);
  LoadDialogueTable(battleFilePath);
  LoadSceneGrid(battleFilePath);
  LoadTacticsTable(battleFilePath);
  // The limit records carry the outcome rule at its offset; the state reads it from there.
  LoadBattleLimits(battleFilePath);
}

void TGU::LoadPlacementTable(std::string_view battleFilePath) {
  TGU_Fight* state = BattleState();
  if (!state) return;
  const std::optional<Bytes> entry = MapFilesEntry(kMapFilesRolArchive, battleFilePath);
  if (!entry) return;
  // Whole records only: an entry of 20 bytes gives 2 records and its last 4 bytes are ignored.
  const std::size_t records = entry->size() / kMapFilesPlacementBytes;
  for (std::size_t i = 0; i < records && i < kPlacementSlots; ++i) {
    const std::size_t at = i * kMapFilesPlacementBytes;
    PlacementRecord& r = state->Placements[i];
    r.Row = static_cast<std::uint8_t>((*entry)[at]);
    r.Col = static_cast<std::uint8_t>((*entry)[at + 1]);
    r.Kind = static_cast<std::uint16_t>(MapFilesLe(*entry, at + 2, 2));
    r.Byte = static_cast<std::uint8_t>((*entry)[at + 4]);
    // A record outside the grid range still stays in Placements; it just marks no cell.
    if (r.Row < kMapFilesPlacedBelow && r.Col < kMapFilesPlacedBelow) {
      FightCell& cell = state->Cell(r.Row, r.Col);
      cell.NpcMarker = r.Kind;
      cell.NpcCamp = r.Byte;
    }
    // A zero kind ends the table. The record itself has been stored and applied by then, and later
    // slots keep what they held.
    if (r.Kind == 0) break;
  }
}

void TGU::LoadDialogueTable(std::string_view battleFilePath) {
  TGU_Fight* state = BattleState();
  if (!state) return;
  const std::optional<Bytes> entry = MapFilesEntry(kMapFilesTlkArchive, battleFilePath);
  if (!entry) return;
  const std::size_t lines = entry->size() / kMapFilesTalkBytes;
  // Unlike the placements, the talk lines have no end record; only the entry's length and the
  // number of slots stop the loop.
  for (std::size_t i = 0; i < lines && i < kTalkLineSlots; ++i) {
    const std::size_t at = i * kMapFilesTalkBytes;
    state->TalkLines[i].Speaker = static_cast<std::uint16_t>(MapFilesLe(*entry, at, 2));
    state->TalkLines[i].Text = static_cast<std::int32_t>(MapFilesLe(*entry, at + 2, 4));
  }
}

// The entry holds a name length in byte 0, the scene name from byte 1 and the grid number in byte
// 11. True is returned only after the cells are copied; what was stored before a failure, such as
// the scene number, stays.
bool TGU::LoadSceneGrid(std::string_view battleFilePath) {
  TGU_Fight* state = BattleState();
  if (!state) return false;
  const std::optional<Bytes> entry = MapFilesEntry(kMapFilesSceArchive, battleFilePath);
  if (!entry) return false;
  if (entry->size() < 12) {
    LogError("battle scene entry " + TGU::LimitEntryName(battleFilePath) + " is shorter than 12 bytes");
    return false;
  }
  // The cap of 10 ends the name at byte 10 at the latest, so a larger length byte cannot draw the
  // grid number into the name.
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>((*entry)[0]), 10);
  const std::string name = entry->substr(1, length);
  const std::uint8_t gridNumber = static_cast<std::uint8_t>((*entry)[11]);
  if (gridNumber >= TLF_SceneHandle::kMaxGrids) {
    LogError("battle scene entry " + name + ": grid number " + std::to_string(gridNumber) + " refused");
    return false;
  }
  BattleGridNumber = gridNumber;
  const std::int32_t number = SceneNumberOfName(name);
  if (number < 0) {
    LogError("battle scene entry names no scene number: " + name);
    return false;
  }
  state->SceneNumber = number;
  TLF_SceneHandle* scene = SceneMap();
  if (!scene) return false;
  try {
    scene->LoadScene(name);
  } catch (const std::exception& e) {
    LogError("battle scene " + name + ": " + e.what());
    return false;
  }
  SceneBattleGrid& grid = scene->Grid(gridNumber);
  // Header values 0 and 1 act as the low corner and 4 and 5 as the high one, with 100 added to
  // each span. With Header[0] = -200 and Header[4] = 1000 the width is 1300 and MapOffsetX is 200.
  state->FieldWidth = grid.Header[4] - grid.Header[0] + 100;
  state->FieldHeight = grid.Header[5] - grid.Header[1] + 100;
  state->MapOffsetX = -grid.Header[0];
  state->MapOffsetY = -grid.Header[1];
  std::int32_t extent = grid.Size;
  // The clamp has to come before GridMax, which is a single byte, and before the copy, which uses
  // extent as its last index.
  if (extent > kLargestExtent) {
    LogError("battle scene " + name + ": grid extent " + std::to_string(extent) + " clamped to 250");
    extent = kLargestExtent;
  }
  state->GridMax = static_cast<std::uint8_t>(extent);
  CopySceneGridCells(*state, grid, extent);
  return true;
}

void TGU::LoadTacticsTable(std::string_view battleFilePath) {
  TGU_Fight* state = BattleState();
  if (!state) return;
  const std::optional<Bytes> entry = MapFilesEntry(kMapFilesBehArchive, battleFilePath);
  if (!entry) return;
  // Records are copied byte for byte, so the in-memory tactics record must keep the layout of the
  // file.
  const std::size_t records = entry->size() / kTacticsRecordSize;
  for (std::size_t i = 0; i < records && i < state->Tactics.size(); ++i)
    std::memcpy(&state->Tactics[i], entry->data() + i * kTacticsRecordSize, kTacticsRecordSize);
}

// Changes the first in-use side-2 unit whose owner is the fighter in Side1[0], then stops; further
// units of the same owner are left alone.
void TGU::SetOwnUnitTactic(std::uint8_t tactic) {
  TGU_Fight* state = BattleState();
  if (!state) return;
  const std::int32_t playerId = state->Side1[0].Id;
  for (int slot = 0; slot < kSideSlots; ++slot) {
    Human& h = state->Side2[static_cast<std::size_t>(slot)];
    if (!h.InUse || h.OwnerId != playerId) continue;
    h.AiMode = tactic;
    // The port runs before the copy below, so TacticsCopy includes whatever the port changes in
    // that slot's entry.
    if (const auto& rebuild = BattlePortSet().initFighterTactics) rebuild(slot);
    h.TacticsCopy = state->Tactics[static_cast<std::size_t>(slot)];
    return;
  }
}

}  // namespace xv
