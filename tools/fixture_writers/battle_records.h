// The battle's records as the server sends them: the body of message 209 that starts a battle,
// and the two 26-byte limit records of a battle file's entry in "rol\Lim.mrg".
#pragma once

#include <array>
#include <cstdint>

#include "core/byte_string.h"

namespace xv::fixture {

struct BattleEntryFields {
  std::uint16_t serial = 1;
  std::int32_t battleId = 0;
  std::uint8_t option = 0;
  std::uint8_t fieldA = 0;
  std::uint8_t fieldB = 0;
  std::uint8_t kind = 3;
  std::uint8_t fieldC = 0;
  std::uint8_t fieldD = 0;
  std::int32_t groundId = 0;
  std::int32_t fieldE = 0;
  std::uint16_t objectIndex = 0;
  std::uint16_t fieldF = 0;
};

// The 24-byte body of message 209.
Bytes BattleEntryBody(const BattleEntryFields& fields);

using LimitRecordBytes = std::array<std::uint8_t, 26>;
// The entry of "rol\Lim.mrg": record 0, then record 1, then `trailing` bytes the reader ignores.
Bytes LimitEntry(const LimitRecordBytes& first, const LimitRecordBytes& second, std::size_t trailing = 0);

}  // namespace xv::fixture
