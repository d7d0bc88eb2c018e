// The bodies of message 188's logistics and bank lists (46..53) and its timed effects and single
// values (78, 91, 92, 95, 98, 99), sub-code first, as the game server writes them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct LogisticsGoods {
  std::uint32_t itemId = 0;
  std::uint16_t count = 0;
};

// 46 and 48: a count and the records.
Bytes LogisticsGoodsBody(std::uint8_t subCode, const std::vector<LogisticsGoods>& goods);
// 51: the grantor's id and name, then his goods.
Bytes GrantorGoodsBody(std::uint32_t grantorId, std::string_view utf8Name, const std::vector<LogisticsGoods>& goods);
// 47, 49 and 52.
Bytes EstateResultBody(std::uint8_t subCode, std::uint8_t result);
// 50: a count and 17-byte names (a length byte, 16 bytes of room).
Bytes LogisticsGrantorsBody(const std::vector<std::string_view>& utf8Names);
// 53: names of a length byte each, to the end.
Bytes LogisticsGranteesBody(const std::vector<std::string_view>& utf8Names);
// 91 and 95: the pill or effect number and the on byte.
Bytes EstateStateBody(std::uint8_t subCode, std::uint8_t number, std::uint8_t on);
// 78 and 92: one word.
Bytes EstateWordBody(std::uint8_t subCode, std::uint16_t value);
// 98: the duration as a date-time.
Bytes DoublePillExpiryBody(double days);
// 99: the token and the minutes left.
Bytes TokenEffectLeftBody(std::uint8_t token, std::uint16_t minutes);

}  // namespace xv::fixture
