// The bodies around the economy's periphery windows, as the game server writes them: the reported
// map positions (149), the important announcement (188/66) and the maze's explored cells (169/98),
// sub-codes first where the message has them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct ReportedMark {
  std::uint16_t map = 0, x = 0, y = 0;
};

// 149: six-byte records of map, x and y.
Bytes MapMarksBody(const std::vector<ReportedMark>& marks);
// 188/66: the announcement's GBK text to the end.
Bytes ImportantMessageBody(std::string_view utf8);
// 169/98: one byte per explored cell.
Bytes MazeCellsBody(const std::vector<std::uint8_t>& cells);

}  // namespace xv::fixture
