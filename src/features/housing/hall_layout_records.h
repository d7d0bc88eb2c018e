// The siege halls' saved layout records, the file "prlfile\Altar.dat" in the client folder: for
// each of the nine halls ten records, each a name (a short string of at most 32 bytes) and 1,500
// entries of (part, column, row). No header, little-endian, 812,970 bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

struct HallLayoutEntry {
  std::uint16_t Part = 0, Column = 0, Row = 0;  // part 0: empty
  bool operator==(const HallLayoutEntry&) const = default;
};

class HallLayoutRecords {
 public:
  static constexpr int kHalls = 9, kRecords = 10, kEntries = 1500, kNameBytes = 33;
  static constexpr std::size_t kNamesBytes = std::size_t{kHalls} * kRecords * kNameBytes;
  static constexpr std::size_t kFileBytes = kNamesBytes + std::size_t{kHalls} * kRecords * kEntries * 6;
  static constexpr std::string_view kPath = "prlfile\\Altar.dat";

  HallLayoutRecords() { FillDefaults(); }
  // Every entry empty and every name "清除总坛布置" (as the script in force stores it).
  void FillDefaults();
  // The file's bytes; anything but the exact length keeps the defaults (false), and the file is
  // not written again until a record is saved.
  bool Parse(std::string_view file);
  Bytes Serialize() const;
  // The file read (missing, unreadable or of the wrong length: the defaults) and written whole.
  bool Load();
  bool Save() const;

  // Hall h = map - 9606 (0..8), record 0..9; out of range: the empty name and no entries.
  Bytes Name(int hall, int record) const;
  void SetName(int hall, int record, std::string_view name);
  std::span<HallLayoutEntry> Record(int hall, int record);
  std::span<const HallLayoutEntry> Record(int hall, int record) const;

 private:
  static bool Valid(int hall, int record) { return hall >= 0 && hall < kHalls && record >= 0 && record < kRecords; }
  std::vector<Bytes> Names = std::vector<Bytes>(std::size_t{kHalls} * kRecords);
  std::vector<HallLayoutEntry> Entries = std::vector<HallLayoutEntry>(std::size_t{kHalls} * kRecords * kEntries);
};

}  // namespace xv
