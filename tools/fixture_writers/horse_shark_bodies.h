// Bodies of message 172's horse and pet-shark rows as the game server writes them: the 74-byte
// shark record, the 17-byte horse records of sub-code 7, the arena's match records and room
// blocks and the race's blocks, each row's body with its sub-code first.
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

// The fish-fight arena's 14-byte match record (sub-codes 23, 25) and 144-byte room block (29).
struct SharkMatchFields {
  std::uint16_t room = 0;
  std::uint8_t status = 0;
  std::uint32_t host = 0;
  std::uint8_t players = 0;
  std::uint8_t limit = 0;
  std::uint8_t currency = 0;  // 1 money, 2 chips
  std::uint32_t stake = 0;
};
Bytes SharkMatch(const SharkMatchFields& f);
// Sub-code 23's body: the count, then the records.
Bytes SharkMatchList(const std::vector<SharkMatchFields>& matches);
struct SharkSeatFields {
  std::uint32_t id = 0;
  std::string_view sharkName;  // GBK, at most 16 bytes kept
  std::uint16_t wins = 0, losses = 0;
  std::uint8_t ready = 0;
};
// The match and five seats (missing seats free).
Bytes SharkRoomBlock(const SharkMatchFields& match, const std::vector<SharkSeatFields>& seats);

// The shark race's bodies (after the sub-code): 28's terrains and 14-byte start blocks, 32's
// 15-byte positions and 33's 8-byte results.
struct RaceStartFields {
  std::uint8_t lane = 0;
  std::uint32_t id = 0;
  std::uint8_t colour = 1;
  double speed = 0;
};
Bytes RaceStart(const std::uint8_t (&terrains)[3], const std::vector<RaceStartFields>& racers);
struct RacePositionFields {
  std::uint32_t id = 0;
  double speed = 0;
  std::uint8_t section = 1;
  std::uint16_t distance = 0;
};
Bytes RacePositions(const std::vector<RacePositionFields>& racers);
struct RaceResultFields {
  std::uint32_t id = 0;
  std::uint16_t wins = 0, losses = 0;
};
Bytes RaceResult(const std::vector<RaceResultFields>& racers);

// Any row: the sub-code and its fields as they stand.
Bytes HorseSharkBody(std::uint8_t subCode, std::string_view fields = {});

}  // namespace xv::fixture
