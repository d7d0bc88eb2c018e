// The game tips of the command menu's tip list: the records of "dat\tip.dat" (559 bytes each: a
// number, a title and the text, each a counted text) and the row each gives.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

inline constexpr std::size_t kTipRecordBytes = 559;
inline constexpr std::string_view kTipFile = "dat\\tip.dat";

// The records the file's count announces (the 16-bit count at byte 2, records from byte 4);
// `cut` is set when the file ends before them, whose whole records are kept.
std::vector<Bytes> ReadTipRecords(std::string_view bytes, bool& cut);
// "number.title", the title padded with blanks to 35 bytes.
Bytes TipRow(std::string_view record);
// The tip's text; empty for none.
Bytes TipText(std::string_view record);

}  // namespace xv
