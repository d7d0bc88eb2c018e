// The character records the server sends about others on the map: the full (90-byte) and short
// (48-byte) man records and the player record, built from the fields they carry. Names are GBK.
#pragma once

#include <array>
#include <cstdint>

#include "core/byte_string.h"

namespace xv::fixture {

struct ManFields {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint8_t direction = 4;
  Bytes name;      // GBK; the full record only
  Bytes nickname;  // GBK; the full record only
  std::int16_t faction = 0;
  std::uint16_t org = 0;
  std::uint16_t party = 0;
  std::uint8_t appearance = 1;
  std::uint8_t profession = 1;
  std::array<std::int16_t, 3> looks{};
  std::int32_t morality = 0;  // sent with 2000 added
  std::uint8_t pk = 0;
  std::uint8_t statusKind = 0;
  std::uint8_t markFlags = 0;
  std::uint8_t lookVariant = 0;
  std::uint8_t rankTitle = 0;
  std::uint16_t follower1 = 0;
  std::uint8_t effectCode = 0;
  std::uint16_t follower2 = 0;
  Bytes follower2Label;  // GBK
  std::uint16_t petKind = 0;
  Bytes petName;  // GBK
  std::uint8_t speedLevel = 20;
};

Bytes ManRecordFull(const ManFields& m);
Bytes ManRecordShort(const ManFields& m);

struct PlayerFields {
  Bytes name;      // GBK, written whole
  Bytes nickname;  // GBK, written whole
  std::uint8_t appearance = 1;
  std::uint8_t profession = 1;
  std::uint16_t faction = 0;
  std::uint16_t org = 0;
  std::uint16_t party = 0;
};

Bytes PlayerRecord(const PlayerFields& p);

}  // namespace xv::fixture
