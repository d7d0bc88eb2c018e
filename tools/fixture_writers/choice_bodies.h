// Bodies of the server messages that open the numbered choice lists: the event message's
// choice-list sub-code (169/151) with any kind, its treasure counts (169/97, 169/114) and the
// organisation's expel list (173/16).
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

inline constexpr std::uint8_t kEventMessageCode = 169;
inline constexpr std::uint8_t kChoiceListSubCode = 151;

// 169/151: the kind byte, then the kind's data.
Bytes ChoiceListBody(std::uint8_t kind, std::string_view data = {});
// 169/97 (five pairs) and 169/114 (two pairs): the sub-code, then (used, total) per row.
Bytes TreasureCountsBody(std::uint8_t subCode, const std::vector<std::pair<std::uint8_t, std::uint8_t>>& rows);
// 173/16: the sub-code, then per member the position level, a length byte and the name (UTF-8
// in, GBK out).
Bytes ExpelListBody(const std::vector<std::pair<std::uint8_t, std::string_view>>& members);
// The data of kinds 19 and 46: per record the item id, the used and the allowed count.
struct ItemUseRecord {
  std::uint16_t item;
  std::uint8_t used, allowed;
};
Bytes ItemRecordData(const std::vector<ItemUseRecord>& records);

// "server.ini": one line per server, its name (UTF-8 in, GBK out), '*', its key, '*', CR LF.
struct ServerIniEntry {
  std::string_view name, key;
};
Bytes ServerIniText(const std::vector<ServerIniEntry>& servers);

}  // namespace xv::fixture
