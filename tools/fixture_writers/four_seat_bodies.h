// Bodies of message 184 for the four-seat tables of the game room: chess mahjong's seating
// (30 bytes) and win records (10 bytes), and the card game's seating (26 bytes), play notice and
// round result (the winner and three 10-byte loser blocks). Each body follows the sub-code byte.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv::fixture {

Bytes ChessMjSeating(const std::array<std::int32_t, 4>& ids, std::int32_t turnSeconds, std::uint8_t currency,
                     std::int32_t baseStake, std::int32_t stakePerTai, std::uint8_t table);
Bytes ChessMjWin(std::int32_t winner, std::int32_t feeder, std::uint8_t mask, std::uint8_t tai);
// (id, one byte) records: chess mahjong's takes and emotes, the card game's emotes.
Bytes IdByte(std::int32_t id, std::uint8_t value);

Bytes CardSeating(const std::array<std::int32_t, 4>& ids, std::int32_t turnSeconds, std::uint8_t chipKind,
                  std::int32_t leaveUnit, std::uint8_t table);
Bytes CardPlayNotice(std::int32_t id, std::uint8_t kind, std::uint8_t effect, std::uint8_t value, std::uint8_t suit,
                     std::string_view cards);
struct CardLoser {
  std::int32_t id = 0;
  std::uint8_t cardsLeft = 0;
  std::uint8_t doubling = 0;
  std::int32_t lost = 0;
};
Bytes CardRoundResult(std::int32_t winner, std::int32_t won, const std::array<CardLoser, 3>& losers);

}  // namespace xv::fixture
