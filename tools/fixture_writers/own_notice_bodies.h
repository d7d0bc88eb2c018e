// Bodies of the own-character notices (72..179), of the celebration messages (176, 177) and of the
// top-ten boards (57), as the server writes them, for the tests, the test server's scenes and the
// fuzz seeds.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct ItemRecord5 {
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::uint8_t sub = 0;
};

Bytes JobRewardBody(std::uint32_t money, std::uint32_t experience, std::uint32_t fame);      // 72
Bytes EscortEntrustedBody(std::uint32_t playerId, std::uint16_t flag, std::uint32_t money);  // 74
// 5-byte item records (75; 127 and 178 after their own fields).
Bytes ItemRecordsBody(const std::vector<ItemRecord5>& items);
// 6-byte records with a count (107).
Bytes ItemsTakenBody(const std::vector<std::pair<ItemRecord5, std::uint8_t>>& items);
Bytes StudyResultBody(std::uint16_t art, std::uint16_t level, std::uint32_t proficiency, std::uint16_t points,
                      std::uint16_t jing);  // 104
Bytes ArtProgressBody(std::uint16_t points, std::uint16_t jing, std::uint16_t art, std::uint16_t level,
                      std::uint32_t proficiency);  // 112
Bytes ManIdBody(std::uint32_t id);                 // 126, 188/65
// 179: the kind, then its id or values as the kind has them.
Bytes PairingBody(std::uint8_t kind, std::uint32_t id = 0, std::uint8_t cooperation = 0, std::uint8_t rapport = 0);
// 177: kinds 1, 2 and 5 with the map point, firework kind and style, then the text (UTF-8 in,
// GBK out); kinds 3, 4 and 6 the text alone.
Bytes CelebrationBody(std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint8_t fireworkKind, std::uint8_t style,
                      std::string_view utf8Text = {});
// 176: the sub-code, then seven attribute bytes (opening sub-codes) or one result byte.
Bytes RebirthOpenBody(std::uint8_t subCode, const std::vector<std::uint8_t>& values);
Bytes RebirthResultBody(std::uint8_t subCode, std::uint8_t result);
// 57: the board's kind, then each name (UTF-8 in, GBK out) with its 8-byte value.
Bytes TopTenBody(std::uint8_t kind, const std::vector<std::pair<std::string_view, std::int64_t>>& entries);

}  // namespace xv::fixture
