// Bodies of message 151's lottery replies (sub-codes 11..22 and 31..42), body byte 1 the
// sub-code, and the purchase records they carry, as the game server writes them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

using LotteryNumbers = std::array<std::uint8_t, 6>;
using LotteryDraw = std::array<std::uint8_t, 7>;  // six numbers, then the special number
using LotteryCounters = std::array<std::uint32_t, 8>;

// Any lottery reply: the sub-code and its fields as they stand.
Bytes LotteryBody(std::uint8_t subCode, std::string_view fields = {});
// Card records (card number 1-based, 16-bit count): 11, 17.
Bytes CardRecords(const std::vector<std::pair<std::uint8_t, std::uint16_t>>& cards);

Bytes OwnPickBought(std::uint16_t count, std::uint32_t money, const LotteryNumbers& group);            // 31
Bytes ComputerPicksBought(std::uint16_t count, std::uint32_t money, const std::vector<LotteryNumbers>& groups);  // 32
Bytes PackageBought(std::uint8_t subCode, std::uint8_t result, std::uint32_t money);                    // 33..35
struct LotteryPeriodResult {
  LotteryDraw draw{};
  LotteryCounters statistics{};
};
// 36: n draw records, then n statistics records.
Bytes PeriodResults(std::uint16_t period, const std::vector<LotteryPeriodResult>& results);
Bytes PeriodDetail(std::uint8_t detail, std::string_view fields);  // 37
Bytes DrawResult(std::uint16_t period, const LotteryDraw& draw);     // 37, detail 4
// 38: one kind's purchase records (and, for the prize window, a wins block after them).
Bytes Purchases(std::uint16_t period, std::uint8_t kind, std::uint16_t count, std::string_view records);
Bytes TicketRecord(const LotteryNumbers& numbers);                                           // kinds 1, 2: 6 bytes
Bytes FullPackageRecord(std::string_view numbers);                                           // kind 3: 49 bytes
Bytes SmartPackageRecord(std::string_view preferred, std::string_view usable);               // kind 4: 5 + 48
Bytes CombinationRecord(std::uint8_t k, std::string_view groupOne, std::string_view groupTwo);  // kind 5: 98
Bytes WinsBlock(const LotteryCounters& wins);                                                // 32 bytes
// Kind 6: ten 19-byte records (length byte, 16 name bytes, 16-bit ticket count).
Bytes WinnersBlock(const std::vector<std::pair<std::string_view, std::uint16_t>>& gbkNames);
Bytes ClaimResults(const std::vector<std::uint8_t>& kinds);  // 39
// 41: the total, then four pools each with its winning tickets (56 bytes after the period).
Bytes PrizePool(std::uint16_t period, std::int64_t total, const std::array<std::pair<std::int64_t, std::uint32_t>, 4>& pools);
Bytes LottoCounts(const std::array<std::int32_t, 4>& counts);  // 42

// Message 50's games of chance, body byte 1 the sub-code.
struct ChancePrize {
  std::uint8_t kind = 1;
  std::uint16_t item = 0;
  std::uint8_t count = 1;
};
Bytes ChanceBody(std::uint8_t subCode, std::string_view fields = {});
Bytes ChancePrizes(std::uint8_t subCode, const std::vector<ChancePrize>& prizes);  // 112, 115; 113, 116 with one
// 101: the board's number and key, then its 100 cells row by row (1 = opened).
Bytes PokeBoardBody(std::uint16_t number, std::uint32_t key, std::string_view cells);
Bytes PokeUpdateBody(std::uint32_t key, std::uint8_t column, std::uint8_t row, std::array<std::uint8_t, 3> left);  // 102
Bytes PokeResultBody(std::uint32_t key, std::uint8_t column, std::uint8_t row, std::uint8_t outcome, std::uint16_t item,
                     std::uint8_t count);  // 103
struct BoxRankEntry {
  std::int32_t boxes = 0;
  std::string_view player, server;  // UTF-8
  std::uint8_t playerLength = 0xFF, serverLength = 0xFF;  // 0xFF: the names' own lengths
};
// 120: the own count, then 42-byte records.
Bytes BoxRankingBody(std::uint16_t own, const std::vector<BoxRankEntry>& entries);

}  // namespace xv::fixture
