// Bodies of message 172's horse and pet-shark rows as the game server writes them: the 74-byte
// shark record and the 17-byte horse records of sub-code 7, each body with its sub-code first.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct SharkRecordFields {
  std::string_view name;  // GBK, at most 16 bytes kept
  std::uint32_t id = 1;   // not 0: a shark is owned
  std::uint8_t attributes[4] = {};
  std::uint8_t satiety = 0;
  std::uint8_t kind = 1;
  std::uint16_t training = 0;
  std::uint8_t points = 0;
  std::uint8_t trainingsToday = 0;
  std::uint8_t gamesToday = 0;
};
Bytes SharkRecord(const SharkRecordFields& f);  // 74 bytes

struct HorseRecord17 {
  std::uint32_t id = 0;
  std::uint8_t action = 0;  // 1 mount, 2 dismount
  std::uint8_t kind = 0;    // the horse kind + 1; 0 no horse
  std::string_view appearance;  // at most 10 bytes
};
Bytes HorseRecords(const std::vector<HorseRecord17>& records);  // sub-code 7's body without it

// Any row: the sub-code and its fields as they stand.
Bytes HorseSharkBody(std::uint8_t subCode, std::string_view fields = {});

}  // namespace xv::fixture
