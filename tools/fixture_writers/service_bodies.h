// The bodies of message 185's strongbox, porter and character-state rows (sub-code first) and
// of 181/32, the own auction batches' queue positions, as the game server writes them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

struct StrongboxItem {
  std::uint16_t id = 0, value = 0;
  std::uint8_t sub = 0;
  std::uint16_t count = 0;
};
struct CharacterState {
  std::uint32_t id = 0;
  std::uint8_t kind = 0, value = 0;
};
struct SellPosition {
  std::uint8_t channel = 0;
  std::uint16_t id = 0;
  std::uint8_t position = 0;
};

// 185/29.
Bytes CharacterStatesBody(const std::vector<CharacterState>& records);
// 185/35: the money, then the items stored away.
Bytes StoredItemsBody(std::uint32_t money, const std::vector<StrongboxItem>& items);
// 185/36 (list) and 185/38 (withdrawn): records of id, value, sub-value and count.
Bytes StrongboxItemsBody(std::uint8_t subCode, const std::vector<StrongboxItem>& items);
// 185/37: the item and its fee per item.
Bytes StoreOfferBody(std::uint16_t id, std::uint32_t fee);
// 185 with a sub-code and nothing after it (34 apply, 40 porter storage) or a dword (39 rent).
Bytes ServiceSubCodeBody(std::uint8_t subCode);
Bytes StrongboxRentBody(std::uint32_t rent);
// 181/32.
Bytes OwnSellPositionsBody(const std::vector<SellPosition>& records);

}  // namespace xv::fixture
