// Bodies of message 50's quiz (12..17, 45) and clan battle (31..41, 46) sub-codes and of message
// 169's holy-beast sub-codes (51, 53, 54), the sub-code first, as the game server writes them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

// 12: the question and four answers, each a length byte and GBK text written here as UTF-8.
Bytes QuizQuestionBody(std::string_view question, const std::array<std::string_view, 4>& answers);
Bytes QuizVerdictBody(std::uint8_t verdict);                                                     // 13
Bytes QuizTotalsBody(std::uint16_t right, std::uint16_t wrong, std::uint32_t totalRight);          // 14
Bytes QuizScoreBody(std::uint32_t right, std::uint32_t points);                                   // 15
// 16: one 6-byte entry per (item, count).
Bytes QuizPrizesBody(const std::vector<std::pair<std::uint16_t, std::uint8_t>>& prizes);
Bytes QuizSignUpBody(std::uint8_t result);                                                        // 17
Bytes QuizSignUpBody(std::uint8_t result, std::uint32_t money);                                   // 17 with money
Bytes QuizArenaBody(std::uint8_t state);                                                          // 45

struct FamousMatchRecord {
  std::uint8_t match = 1;
  std::int32_t opener = 0;
  std::array<std::uint8_t, 3> camps{};
  std::uint8_t started = 0;
};
Bytes FamousMatchListBody(const std::vector<FamousMatchRecord>& matches);                        // 31
Bytes FamousOpenBody(std::uint8_t result, std::uint8_t match = 0, std::uint16_t countdown = 0);   // 32
// 33: the match, its countdown and the members seated so far (id, camp).
Bytes FamousJoinWindowBody(std::uint8_t match, std::uint16_t countdown,
                           const std::vector<std::pair<std::uint32_t, std::uint8_t>>& members);
Bytes FamousJoinResultBody(std::uint8_t result, std::uint32_t id = 0, std::uint8_t camp = 0);     // 34
Bytes FamousIdBody(std::uint8_t subCode, std::uint32_t id);                                      // 35, 40
Bytes FamousFieldBody(std::uint16_t field);                                                       // 36
// 38: (id, kill count) entries.
Bytes FamousKillsBody(const std::vector<std::pair<std::uint32_t, std::uint16_t>>& kills);
Bytes FamousSpoilsBody(std::uint16_t money);                                                      // 39
Bytes ActivityBody(std::uint8_t subCode, std::string_view fields = {});                          // 37, 41, 46, ...

// 169/51: (zone, kind, level) triples.
struct HolyBeastZone {
  std::uint8_t zone = 1, kind = 0, level = 1;
};
Bytes HolyBeastZonesBody(const std::vector<HolyBeastZone>& zones);
// 169/53 and 54: the own contribution and the zone's total.
Bytes HolyBeastFeedBody(std::uint8_t subCode, std::int32_t contribution, std::int32_t total);

}  // namespace xv::fixture
