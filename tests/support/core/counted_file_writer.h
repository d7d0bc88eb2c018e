// Fixture writer for the count-prefixed table files ("dat\Effect.dat", "dat\DayLoginItem.dat",
// "dat\PlugIn_MoveMap.dat"): a signed 32-bit count, then the records, with builders for records.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/day_login_table.h"
#include "core/effect_table.h"
#include "core/move_map_table.h"
#include "core/record_codec.h"

namespace xv::test {

// The count (the number of records unless `count` says otherwise), then the records.
template <typename Record>
Bytes CountedFileBytes(const std::vector<Record>& records,
                       std::optional<std::int32_t> count = std::nullopt) {
  const auto n = static_cast<std::uint32_t>(count.value_or(static_cast<std::int32_t>(records.size())));
  Bytes out{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
            static_cast<char>(n >> 24)};
  for (const auto& r : records) {
    Bytes one(RecordFileSize<Record>(), '\0');
    RecordToBytes(r, one.data());
    out += one;
  }
  return out;
}

// An effect with id, group, names and up to four list texts; the pairs hold 0x7F bytes, as a
// file's unwritten pairs might, so tests see which ones the loader writes.
EffectRecord EffectWithLists(std::int32_t id, std::int32_t group, std::string_view noticeName,
                             std::vector<std::string_view> lists);
DayLoginItemRecord DayGifts(std::int32_t day, std::uint16_t item1, std::uint16_t count1,
                            std::uint16_t item2 = 0, std::uint16_t count2 = 0,
                            std::uint16_t item3 = 0, std::uint16_t count3 = 0);
MoveMapRecord MoveMapEntry(std::uint8_t heading, std::string_view name, std::int32_t d1,
                           std::int32_t d2, std::int32_t d3);

}  // namespace xv::test
