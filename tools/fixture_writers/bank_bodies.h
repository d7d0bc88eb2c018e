// The bodies of the bank's server messages as the game server writes them: money results (38),
// item results (39), the balance with the stored records (40), the storage fee (136) and the
// hall cabinets' contents (180/10, with the sub-code byte).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct BankBodyRecord {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
  std::uint16_t count = 0;
};

// Kinds 2 and 3 carry the other player's name (GBK bytes).
Bytes BankMoneyBody(std::uint8_t kind, std::uint32_t amount, std::uint32_t money, std::string_view name = {});
// Kind 0 (stored) carries the sub-value, kind 1 (taken out) none.
Bytes BankItemBody(std::uint8_t kind, std::uint16_t id, std::uint16_t value, std::uint16_t count, std::uint32_t money,
                   std::uint8_t sub = 0);
Bytes BankListBody(std::int32_t balance, const std::vector<BankBodyRecord>& records);
Bytes BankStoreFeeBody(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t fee);
// 180/10: the sub-code, a spare byte, the refusal flag, 6-byte records (count as one byte).
Bytes CabinetContentsBody(std::uint8_t refused, const std::vector<BankBodyRecord>& records);

}  // namespace xv::fixture
