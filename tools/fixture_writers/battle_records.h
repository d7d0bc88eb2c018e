// The battle's records as the server sends them: the body of message 209 that starts a battle,
// and the two 26-byte limit records of a battle file's entry in "rol\Lim.mrg".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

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

// The entries of a scripted battle's map files, as the "rol\" archives hold them.
struct PlacementBytes {
  std::uint8_t row = 0, col = 0;
  std::uint16_t kind = 0;
  std::uint8_t byte = 0;
};
struct TalkBytes {
  std::uint16_t speaker = 0;
  std::int32_t text = 0;
};
class BattleFilesWriter {
 public:
  // 8-byte records: row, column, kind (16-bit), byte, three spare bytes.
  static Bytes PlacementEntry(const std::vector<PlacementBytes>& records);
  // 8-byte lines: speaker (16-bit), text (32-bit), two spare bytes.
  static Bytes TalkEntry(const std::vector<TalkBytes>& lines);
  // The scene name as a length-prefixed 11-byte field (longer names cut at 10), the grid byte.
  static Bytes SceneEntry(std::string_view sceneName, std::uint8_t gridNumber);
  // 32-byte tactics records, record i filled with `first + i`.
  static Bytes TacticsEntry(std::size_t records, std::uint8_t first = 1);
};

// "FightDat\RandomTab.Dat": `rows` rows of 256 bytes, byte (r, c) = (r * 7 + c * 3 + seed) & 0xFF.
Bytes RandomTabFile(std::size_t rows, std::uint8_t seed = 0);

}  // namespace xv::fixture
