// Bodies of the event message (169) for the tournaments and duels, as the server writes them:
// the sub-code first, names with a length byte, date-times as the 8 bytes of a day-count double.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/byte_string.h"

namespace xv::fixture {

inline constexpr std::uint8_t kEventMessage = 169;

// A date-time field: the double's 8 bytes, low byte first (0 = none).
Bytes DateTimeField(double days);
// One length byte and the GBK bytes of the UTF-8 name.
Bytes NameField(std::string_view utf8);
// The names one after the other.
Bytes NameFields(std::initializer_list<std::string_view> utf8Names);
// 169 with the sub-code and the body.
Bytes EventBody(std::uint8_t subCode, std::string_view body = {});
// 169/33..36: an invitation (inviter) or an outcome (player, outcome byte).
Bytes DuelInvitation(bool team, std::uint32_t inviter);
Bytes DuelOutcome(bool team, std::uint32_t player, std::uint8_t outcome);
// 169/21, 22, 24: records of (player id, role); 24 starts with its skipped byte.
Bytes RoleRecords(std::uint8_t subCode, std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> records);
// 169/7: the prize group, the status and the item ids.
Bytes PrizeAnswer(std::uint8_t group, std::uint8_t status, std::initializer_list<std::uint16_t> items);

}  // namespace xv::fixture
