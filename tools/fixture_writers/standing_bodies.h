// Records of message 169's champion contest and storage box, as the server writes them: names
// in fixed fields (a length byte and the room), item records of id, value, extra byte, count.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

// 179 bytes: the team's password (room 8) and ten member names (room 16 each; missing ones empty).
Bytes ChampionTeamRecord(std::string_view utf8Password, std::initializer_list<std::string_view> utf8Members);

struct StorageRecord {
  std::uint16_t id = 0, value = 0;
  std::uint8_t extra = 0;
  std::uint16_t count = 0;
};
// The leading byte (177: the box kind; 178, 179: skipped) and the 7-byte records.
Bytes StorageRecordsBody(std::uint8_t lead, const std::vector<StorageRecord>& records);

}  // namespace xv::fixture
