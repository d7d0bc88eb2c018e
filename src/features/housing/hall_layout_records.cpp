/*
 * Holds the saved layouts in two flat arrays, one of names and one of entries, and converts them
 * to and from a single fixed-size file image. Load fills in the defaults before it reads, so a
 * failed read still leaves usable records. Changes made through SetName or a mutable Record span
 * stay in memory until Save writes the whole image. The accessors check the hall and record before
 * they compute a slot.
 */
#include "features/housing/hall_layout_records.h"

#include <algorithm>

#include "client/prl_files.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "resources/script_setting.h"

namespace xv {
namespace {

using namespace xv::literals;

// Hall 2, record 3 is slot 23, whose entries begin at 23 * 1500 = 34,500. There is no range check
// here; callers test Valid first.
std::size_t SlotOf(int hall, int record) { return static_cast<std::size_t>(hall * HallLayoutRecords::kRecords + record); }

}  // namespace

void HallLayoutRecords::FillDefaults() {
  // Stored names are in the traditional script; the clearing one is kept as one saved would be.
  std::fill(Names.begin(), Names.end(), GbToBig5("清除总坛布置"_gbk, IsSimplifiedMode(false)));
  std::fill(Entries.begin(), Entries.end(), HallLayoutEntry{});
}

bool HallLayoutRecords::Parse(std::string_view file) {
  // The exact size keeps every fixed offset below inside the file, and a mismatch returns before
  // any record is touched.
  if (file.size() != kFileBytes) return false;
  for (std::size_t slot = 0; slot < Names.size(); ++slot) {
    const std::string_view name = file.substr(slot * kNameBytes, kNameBytes);
    // The length byte is read as unsigned and capped, so a stored 200 yields 32 and the name can't
    // run into the next field.
    const auto length = std::min<std::size_t>(static_cast<std::uint8_t>(name[0]), kNameBytes - 1);
    Names[slot] = Bytes(name.substr(1, length));
  }
  const auto word = [&file](std::size_t at) {
    // Low byte first: 0x86 then 0x25 gives 0x2586, or 9606.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(file[at]) | static_cast<std::uint8_t>(file[at + 1]) << 8);
  };
  std::size_t at = kNamesBytes;
  for (HallLayoutEntry& e : Entries) {
    e = {word(at), word(at + 2), word(at + 4)};
    at += 6;
  }
  return true;
}

Bytes HallLayoutRecords::Serialize() const {
  Bytes out;
  out.reserve(kFileBytes);
  for (const Bytes& name : Names) {
    const std::size_t length = std::min<std::size_t>(name.size(), kNameBytes - 1);
    Bytes field(kNameBytes, '\0');
    field[0] = static_cast<char>(length);
    // Exactly as many bytes are replaced as are inserted, so the field stays 33 bytes long,
    // zero-padded.
    field.replace(1, length, name.substr(0, length));
    out += field;
  }
  // Grows the buffer to its final size so that put can write by index after the names.
  out.resize(kFileBytes);
  std::size_t at = kNamesBytes;
  const auto put = [&out, &at](std::uint16_t v) {
    out[at++] = static_cast<char>(v & 0xFF);
    out[at++] = static_cast<char>(v >> 8);
  };
  for (const HallLayoutEntry& e : Entries) {
    put(e.Part);
    put(e.Column);
    put(e.Row);
  }
  return out;
}

bool HallLayoutRecords::Load() {
  FillDefaults();
  const std::optional<Bytes> file = ReadPrlFile(kPath, kFileBytes);
  if (!file) return false;
  if (Parse(*file)) return true;
  LogError(std::string(kPath) + ": " + std::to_string(file->size()) + " bytes, not " + std::to_string(kFileBytes) +
           "; the empty records are used");
  return false;
}

bool HallLayoutRecords::Save() const { return WritePrlFile(kPath, Serialize()); }

Bytes HallLayoutRecords::Name(int hall, int record) const { return Valid(hall, record) ? Names[SlotOf(hall, record)] : Bytes(); }

void HallLayoutRecords::SetName(int hall, int record, std::string_view name) {
  if (Valid(hall, record)) Names[SlotOf(hall, record)] = Bytes(name.substr(0, kNameBytes - 1));
}

std::span<HallLayoutEntry> HallLayoutRecords::Record(int hall, int record) {
  if (!Valid(hall, record)) return {};
  // The span views the stored entries directly, so writing through it edits the record itself.
  return std::span(Entries).subspan(SlotOf(hall, record) * kEntries, kEntries);
}

std::span<const HallLayoutEntry> HallLayoutRecords::Record(int hall, int record) const {
  if (!Valid(hall, record)) return {};
  return std::span(Entries).subspan(SlotOf(hall, record) * kEntries, kEntries);
}

}  // namespace xv
