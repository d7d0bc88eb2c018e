// Bodies of the dice tables' and the word lottery's messages as the game server writes them:
// 154 (a table opens), 155 (a throw), 171 (the team dice), 164..166 (the word lottery).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv::fixture {

Bytes DiceTableOpens(std::uint8_t kind);  // 154: 1 single, 3 team
Bytes DiceThrown(std::uint8_t d1, std::uint8_t d2, std::uint8_t d3, std::uint32_t money);  // 155
// 171: the sub-code and its fields.
Bytes TeamDicePlayer(std::uint8_t subCode, std::uint32_t playerId);                         // 1, 2
Bytes TeamDiceThrew(std::uint32_t playerId, std::uint8_t d1, std::uint8_t d2);              // 3
Bytes TeamDiceValue(std::uint8_t subCode, std::uint32_t value);                             // 4, 5
Bytes TeamDiceSignal(std::uint8_t subCode);                                                 // 6..9
Bytes TeamDiceStakeChanged(std::uint8_t result, std::uint32_t stake);                       // 10
Bytes WordLotteryBought(std::uint16_t item, std::uint16_t value, std::uint8_t sub, std::uint32_t money,
                        std::uint32_t issue);                                                // 164
Bytes WordLotteryDrawn(std::uint32_t money);                                                 // 165
Bytes WordLotteryNews(std::string_view utf8);                                                // 166

}  // namespace xv::fixture
