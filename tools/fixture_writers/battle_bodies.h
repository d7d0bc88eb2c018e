// BattleBodyWriter: the bodies of the server's battle messages, one function per code, laid out
// as the server writes them (little-endian, cells row first).
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct RosterEntry {
  std::int32_t id = 0;
  std::uint8_t camp = 1;
  std::uint8_t row = 0, col = 0, facing = 0;
  std::int32_t hp = 100;
  std::uint16_t nameIndex = 0;
  std::uint16_t statusBits = 0;
  std::uint8_t hidden = 0;
  std::int32_t ownerId = 0;
  std::uint8_t maxHpOverride = 0;  // long records only
  std::int32_t maxHp = 0;
};

struct JoinEntry {
  std::int32_t id = 0;
  std::uint8_t camp = 1;
  std::int32_t hp = 100;
  std::uint16_t nameIndex = 0;
  std::uint16_t statusBits = 0;
};

struct SpeedEntry {
  std::int32_t id = 0;
  std::uint8_t speed = 0, range = 0;
};

struct IdValue {
  std::int32_t id = 0;
  std::int32_t value = 0;
};

struct ActionStartFields {
  std::int32_t id = 0;
  std::uint8_t performing = 2, stage = 0;
  std::int32_t artId = 0;
  std::uint8_t shape = 0;
  std::uint8_t actionRow = 0, actionCol = 0, clickRow = 0, clickCol = 0, facing = 0;
};

struct NpcJoinFields {
  std::int32_t id = 0;
  std::uint8_t camp = 2, row = 0, col = 0, facing = 0, speed = 0, movePoints = 0;
  std::int32_t ownerId = 0;
  bool withHp = false;  // the horses' hit-point field at 15..18
  std::int32_t hp = 0;
};

struct FollowerJoinFields {
  std::int32_t id = 0;
  std::uint8_t speed = 0, movePoints = 0;
  std::int32_t ownerId = 0;
  std::uint16_t level = 0;
  std::int32_t hp = 0;
  std::uint8_t aiMode = 0;
};

class BattleBodyWriter {
 public:
  // 219: the record length (12 reads the status as a byte, else a word), then the records.
  static Bytes CharactersJoin(std::uint8_t recordLength, const std::vector<JoinEntry>& entries);
  // 220: the count, then 20-byte (short) or 26-byte (long) records.
  static Bytes Roster(const std::vector<RosterEntry>& entries, bool longRecords);
  // 221: count, camp, then 11-byte (byte status) or 12-byte records.
  static Bytes RosterUpdate(std::uint8_t camp, const std::vector<JoinEntry>& entries, bool wordStatus);
  static Bytes FighterSpeeds(const std::vector<SpeedEntry>& entries);          // 213
  static Bytes CampChange(const std::vector<IdValue>& idCamp);                 // 214
  static Bytes ActionStart(const ActionStartFields& f);                        // 215
  static Bytes HitPoints(const std::vector<IdValue>& idHp);                    // 216
  static Bytes FighterPlace(std::int32_t id, std::uint8_t row, std::uint8_t col, std::uint8_t facing);  // 227
  static Bytes FighterLeave(std::int32_t id, bool spectator);                  // 230
  static Bytes NpcJoin(const NpcJoinFields& f);                                // 233: 14 or 18 bytes
  static Bytes FollowerJoin(const FollowerJoinFields& f);                      // 234: 17 bytes
  // 225: (id, counter, value) with the value carried as value + 30000.
  static Bytes FighterStatus(const std::vector<IdValue>& idValue, const std::vector<std::uint8_t>& counters);
  static Bytes FighterState(const std::vector<IdValue>& idState);              // 239
  static Bytes OneByte(std::uint8_t value);                                    // 235, 244, 246, 249
  // 250: (id, camp, hit points) records; 251 and 242: (id, hit points) records.
  static Bytes StructureStates(const std::vector<IdValue>& idCamp, const std::vector<std::uint8_t>& hp);
  static Bytes IdHpBytes(const std::vector<IdValue>& idHp);
  // 226: (id, formation, position, second byte) records; 236: (id, art) records.
  static Bytes FormationChange(std::int32_t id, std::uint8_t formation, std::uint8_t position, std::uint8_t second);
  static Bytes FormationPlaced(const std::vector<IdValue>& idArt);
};

}  // namespace xv::fixture
