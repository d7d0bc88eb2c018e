// The cross-server battle rows of message 50 (sub-codes 47..69) and their records: game tables
// (153 bytes), list entries (39), players' lobby values (34) and scores (14), battle records
// (59) and self-made arts (24). Names are written in source as UTF-8 and sent as GBK.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

inline constexpr std::uint8_t kActivityMessageCode = 50;

struct GameSeatSpec {
  std::int32_t player = 0;
  std::uint8_t camp = 1, confirmed = 0, closed = 0;
};

struct GameTableSpec {
  std::uint8_t setting = 0;
  std::int32_t creator = 0;
  std::string_view server;  // UTF-8
  std::string_view name;    // UTF-8
  std::uint8_t players = 1, mostPlayers = 16;
  std::array<GameSeatSpec, 16> seats{};
};
// The 153-byte table record, and sub-code 47 carrying it.
Bytes GameTableRecord(const GameTableSpec& game);
Bytes GameTableBody(const GameTableSpec& game);

// Sub-code 57: the games' list entries (id, server, name, counts).
Bytes GameListBody(const std::vector<GameTableSpec>& games);
// Sub-code 54: a creation's answer (the name follows result 1).
Bytes GameCreatedBody(std::int32_t creator, std::uint8_t result, std::string_view nameUtf8);
// Sub-codes with a player id and a seat (48, 49, 52, 60, 61).
Bytes SeatBody(std::uint8_t subCode, std::int32_t player, std::uint8_t seat);

struct LobbyValuesSpec {
  std::int32_t player = 0, wins = 0, losses = 0, rank = 0;
  std::uint16_t serverNo = 0;
  std::string_view server;  // UTF-8
};
// Sub-code 56 with its count; 58 with 14-byte entries (the rank as a word).
Bytes LobbyValuesBody(const std::vector<LobbyValuesSpec>& values);
Bytes LobbyScoresBody(const std::vector<LobbyValuesSpec>& values);

struct BattleRecordSpec {
  std::int32_t key = 1;
  std::string_view server;  // UTF-8
  std::int32_t rank = 0;
  std::string_view player;  // UTF-8
  std::int32_t wins = 0, losses = 0;
};
Bytes BattleRecord(const BattleRecordSpec& record);
// Sub-code 59 (stored) or 68 (shown): the count, then the records.
Bytes BattleRecordsBody(std::uint8_t subCode, const std::vector<BattleRecordSpec>& records);
// 24-byte self-made art record: id, seven attribute bytes, the name counted in 14 bytes.
Bytes HomeServerArtRecord(std::uint16_t artId, std::uint8_t effect, std::string_view nameUtf8);

}  // namespace xv::fixture
