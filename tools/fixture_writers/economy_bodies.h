// The bodies of the economy's server messages as the game server writes them: the secure trade
// (31..35, the window's points and chips rows 188/93 and 172/51), the mall catalogue (93/9/2) and
// the inlay records and strengthening result (169/209, 169/210).
#pragma once

#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "core/common_operator.h"

namespace xv::fixture {

Bytes TradeStartBody(std::uint32_t requester, std::uint32_t target);
// Action 1 puts in, 2 takes out; `lead` replaces the two leading bytes 1, 1.
Bytes TradeItemBody(std::uint32_t owner, std::uint8_t action, std::uint16_t id, std::uint16_t value, std::uint8_t sub,
                    std::uint8_t lead = 1);
Bytes TradeMoneyBody(std::uint32_t owner, std::uint32_t amount);
// Kinds 0..3 carry the player id, 4 and 5 none.
Bytes TradeStateBody(std::uint8_t kind, std::uint32_t player = 0);
// With the sub-code byte: 188/93 and 172/51.
Bytes TradePointsBody(std::uint32_t owner, std::uint16_t points);
Bytes TradeChipsBody(std::uint32_t owner, std::int32_t chips);

// The catalogue after the bytes 9, 2 of message 93.
Bytes MallCatalogueBody(const std::vector<TOrb_Bracket>& brackets);
// With the sub-code byte: 169/209, records of 47 bytes (key, holes made, filled holes 1..3).
Bytes InlayRecordsBody(const std::vector<std::tuple<std::uint16_t, std::uint8_t, std::uint8_t>>& records);
// With the sub-code byte: 169/210.
Bytes StrengthenResultBody(std::uint8_t result, std::uint8_t level);

}  // namespace xv::fixture
