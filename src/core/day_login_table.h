// The daily login gift table of "dat\DayLoginItem.dat": which items a player receives on each
// day of consecutive logins.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "core/record_codec.h"

namespace xv {

struct DayLoginGift {
  std::uint16_t itemId;  // an id or count of 0 is no gift
  std::uint16_t count;

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.itemId, s.count);
  }
};

// One record of "dat\DayLoginItem.dat" (16 bytes).
struct DayLoginItemRecord {
  std::int32_t day;  // day number of consecutive logins; 0 is never found
  DayLoginGift gifts[3];

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.day, s.gifts);
  }
};

static_assert(RecordFileSize<DayLoginItemRecord>() == 16);

class TDayLoginItemTBManager {
 public:
  // A missing file shows "DayLoginItem.Dat Not Found", leaves the table as it is and gives
  // false. A file that cannot be read, or whose count is negative or more than it holds,
  // raises TableFileError and leaves the table as it is.
  bool LoadFromFile(const std::filesystem::path& root, std::string_view gamePath);
  // The first record of that day, or nullptr (always for day 0).
  const DayLoginItemRecord* FindDay(std::int32_t day) const;
  std::int32_t MaxDay() const { return maxDay_; }
  // (low byte, high byte): the login-day word keeps the days in the low byte and the
  // claimed-today flag in the high byte.
  static std::pair<std::uint8_t, std::uint8_t> SplitWord(std::uint16_t value);

  const std::vector<DayLoginItemRecord>& Records() const { return records_; }

 private:
  std::vector<DayLoginItemRecord> records_;
  std::int32_t maxDay_ = 0;
};

// The one table of the client: created by the main window's start-up, never null afterwards.
extern TDayLoginItemTBManager* DayLoginItemTBManager;
// Creates (or, in tests, replaces) the one table, empty.
void CreateDayLoginItemTBManager();

}  // namespace xv
