// Bodies of the answers to a game master's queries as the game server writes them: 172/1 (a
// player's whole record), 156 (locked accounts by reason code) and 154/4 (with reason texts).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct GmRecordArt {
  std::uint16_t id = 0, level = 0;
  bool secondBlock = false;  // in the further arts' block
};
struct GmRecordItem {
  std::uint16_t id = 0, value = 0;
  std::uint8_t durability = 0;
};
struct GmPlayerRecordFields {
  std::uint32_t id = 0;
  std::string_view nameUtf8;
  std::uint32_t scene = 0, x = 0, y = 0;
  std::uint8_t strength = 0;
  std::uint32_t money = 0;
  std::vector<GmRecordArt> arts;
  std::vector<GmRecordItem> items;
};
inline constexpr std::size_t kGmRecordBytes = 5678;

// 172/1: the sub-code and the record (cut to `bytes` when given smaller).
Bytes GmPlayerRecord(const GmPlayerRecordFields& fields, std::size_t bytes = kGmRecordBytes);

struct GmLock {
  std::uint32_t id = 0;
  std::uint8_t reason = 0;
  std::uint16_t value = 0;
};
Bytes GmLockList(const std::vector<GmLock>& locks);  // 156
// 154/4: the reason texts, then the records (reason numbers from 1).
Bytes GmReasonLockList(const std::vector<std::string_view>& reasonsUtf8, const std::vector<GmLock>& locks);

}  // namespace xv::fixture
