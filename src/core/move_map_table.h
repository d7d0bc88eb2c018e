// The map-travel table of "dat\PlugIn_MoveMap.dat": the assistant's travel destinations,
// grouped under headings, with names converted for display once at load.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "core/record_codec.h"
#include "core/record_text.h"

namespace xv {

// One record of "dat\PlugIn_MoveMap.dat" (414 bytes).
struct MoveMapRecord {
  std::uint8_t heading;        // 0 = a destination, else a heading that starts a group
  std::int32_t position;       // overwritten by the assistant with the record's 0-based index
  ShortText<255> name;         // shown in the tree; converted for display at load
  std::int32_t destination1;   // sent as an unsigned 16-bit field
  std::int32_t destination2;   // sent as 32 bits
  std::int32_t destination3;   // sent as 32 bits
  std::uint8_t notRead273[141];

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.heading, s.position, s.name, s.destination1, s.destination2, s.destination3, s.notRead273);
  }
};

static_assert(RecordFileSize<MoveMapRecord>() == 414);

class TPlugIn_Common {
 public:
  // A missing file shows "PlugIn_MoveMap.dat Not Found"; a file that cannot be read, or whose
  // count is negative or more than it holds, is written to the error log. Either way the table
  // stays as it was; callers judge the outcome by the number of records.
  void LoadFromFile(const std::filesystem::path& root, std::string_view gamePath);

  std::vector<MoveMapRecord>& Records() { return records_; }
  const std::vector<MoveMapRecord>& Records() const { return records_; }

 private:
  std::vector<MoveMapRecord> records_;
};

// The assistant panel's table, created by the panel; null before.
extern TPlugIn_Common* PlugInCommon;
// Creates (or, in tests, replaces) the table, empty.
void CreatePlugInCommon();

}  // namespace xv
