/*
 * Loads the two glyph tables of the current script, undoes their scrambling and maps BIG5 pairs to
 * glyph indexes. All state sits in one static GlyphTables, and scriptMode decides which files are
 * read and which slot they fill. A load empties the other script's slot, so at most one script is
 * held at a time. SetScriptMode adds the configuration and the saver to a load, while
 * TakeGlyphTables and PutGlyphTables move tables in memory without either.
 */
#include "resources/glyph_tables.h"

#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "resources/format_constants.h"
#include "resources/resource_root.h"
#include "resources/script_setting.h"

namespace xv {
namespace {

struct GlyphTables {
  std::uint16_t scriptMode = 0;
  std::array<std::vector<std::uint8_t>, 2> small;  // by script: 0 ".jpc", 1 ".twn"
  std::array<std::vector<std::uint8_t>, 2> large;
  std::function<void(std::int32_t)> saver;
};

GlyphTables& Tables() {
  static GlyphTables tables;
  return tables;
}

// Modes other than 1 all count as simplified.
std::size_t ScriptSlot(std::uint16_t mode) { return mode == 1 ? 1 : 0; }

std::vector<std::uint8_t> ReadTable(const std::string& gamePath, std::size_t size) {
  std::vector<std::uint8_t> table(size);
  auto file = ResourceFiles().OpenForReading(gamePath);
  // A file longer than its table is accepted; only the first `size` bytes are read.
  if (!file || file->ReadAt(0, table.data(), size) != size)
    throw GameError("I/O error: glyph file " + platform::DisplayPath(ResourceRoot() + gamePath) +
                    " is missing or short");
  ToggleGlyphFileScrambling(table);
  return table;
}

// The trail byte's place among a lead byte's 157 BIG5 trail bytes; -1 below 0x40.
int TrailOffset(std::uint8_t trail) {
  if (trail < 0x40) return -1;
  // Closes the gap between the two trail ranges: 0x40..0x7E give 0..62 and 0xA1..0xFE go on with
  // 63..156.
  return trail <= 0x7E ? trail - 0x40 : trail - 98;
}

}  // namespace

void ToggleGlyphFileScrambling(std::span<std::uint8_t> bytes) {
  // Eight bytes a step: the tables are 1.4 MB together and are read again on every change of
  // script.
  const std::uint8_t key = GlyphFileKey();
  // The multiplication repeats the key in all eight bytes, 0xB5 becoming 0xB5B5B5B5B5B5B5B5, so
  // the byte order of the machine does not matter. The copies through memcpy allow for unaligned
  // data.
  const std::uint64_t wideKey = key * 0x0101010101010101ULL;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, 8);
    word ^= wideKey;
    std::memcpy(bytes.data() + i, &word, 8);
  }
  for (; i < bytes.size(); ++i) bytes[i] ^= key;
}

std::uint16_t GlyphIndexBig5(std::uint8_t lead, std::uint8_t trail) {
  if (lead < 0x80) return kGlyphNoPair;
  const int t = TrailOffset(trail);
  if (lead <= 0xA3) {
    if (lead < 0xA1 || t < 0) return kGlyphMissing;
    // Set 2 begins with these leads: A1 40 gives 13094 and A3 BF gives 13094 + 314 + 93 = 13501.
    return static_cast<std::uint16_t>(kGlyphSet2Start + (lead - 0xA1) * 157 + t);
  }
  if (lead <= 0xC5 || (lead == 0xC6 && trail < 0xA1)) {
    if (t < 0) return kGlyphMissing;
    // A4 40 gives 0 and C6 7E gives 34 * 157 + 62 = 5400, so the leads from C9 on continue at
    // 5401.
    return static_cast<std::uint16_t>((lead - 0xA4) * 157 + t);
  }
  // These pairs follow A3 BF in set 2 with 94 trails a lead: C6 A1 gives 13502 and C8 FE gives
  // 13783.
  if (lead <= 0xC8) return static_cast<std::uint16_t>(13502 + (lead - 0xC6) * 94 + (trail - 0xA1));
  if (t < 0) return kGlyphMissing;
  return static_cast<std::uint16_t>(5401 + (lead - 0xC9) * 157 + t);
}

std::uint16_t ScriptMode() { return Tables().scriptMode; }

void InitGlyphFiles() {
  Tables().scriptMode = IsSimplifiedMode(false) ? 0 : 1;
  LoadGlyphFiles();
}

void LoadGlyphFiles() {
  GlyphTables& t = Tables();
  const std::size_t slot = ScriptSlot(t.scriptMode);
  const std::string ext = slot == 1 ? ".twn" : ".jpc";
  // Both files are read into locals before any held table is released, so an error in either
  // leaves the old pair complete.
  std::vector<std::uint8_t> large = ReadTable("font\\tatpc2" + ext, kLargeGlyphTableBytes);
  std::vector<std::uint8_t> small = ReadTable("font\\tatpc1" + ext, kSmallGlyphTableBytes);
  t.small[1 - slot] = {};
  t.large[1 - slot] = {};
  t.small[slot] = std::move(small);
  t.large[slot] = std::move(large);
}

void SetScriptMode(std::uint16_t mode) {
  const std::uint16_t before = Tables().scriptMode;
  // Must be set before the load, which picks files and slot by it.
  Tables().scriptMode = mode;
  try {
    LoadGlyphFiles();
  } catch (...) {
    Tables().scriptMode = before;  // its tables are still loaded
    throw;
  }
  // The switch is the configured script from now on: what the game writes back when it ends
  // must not undo it.
  SetChineseType(mode);
  if (Tables().saver) Tables().saver(mode);
}

void FreeGlyphFiles() {
  const std::size_t slot = ScriptSlot(Tables().scriptMode);
  Tables().small[slot] = {};
  Tables().large[slot] = {};
}

// The mode stays, so the table getters return empty spans until tables are put back or loaded.
HeldGlyphTables TakeGlyphTables() {
  const std::size_t slot = ScriptSlot(Tables().scriptMode);
  HeldGlyphTables held{std::move(Tables().small[slot]), std::move(Tables().large[slot])};
  Tables().small[slot] = {};
  Tables().large[slot] = {};
  return held;
}

void PutGlyphTables(std::uint16_t mode, HeldGlyphTables tables) {
  GlyphTables& t = Tables();
  t.scriptMode = mode;
  const std::size_t slot = ScriptSlot(mode);
  t.small[1 - slot] = {};
  t.large[1 - slot] = {};
  t.small[slot] = std::move(tables.small);
  t.large[slot] = std::move(tables.large);
}

void SetChineseTypeSaver(std::function<void(std::int32_t type)> saver) {
  Tables().saver = std::move(saver);
}

// The span points into the held vector, so it must be fetched again after a load, a script change
// or a free.
std::span<const std::uint8_t> SmallGlyphTable(std::uint16_t script) {
  return Tables().small[ScriptSlot(script)];
}

std::span<const std::uint8_t> LargeGlyphTable(std::uint16_t script) {
  return Tables().large[ScriptSlot(script)];
}

}  // namespace xv
