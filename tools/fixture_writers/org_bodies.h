// The organisation replies' bodies (messages 79, 81, 82, 88, 89, 92 and 157/6), written as the server
// writes them.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"

namespace xv::fixture {

// A member entry of the grade view and the members on line (UTF-8 texts).
struct OrgMemberSpec {
  std::string_view name;
  std::uint8_t grade = 0;
  std::string_view title;
};

Bytes OrgFoundedBody(std::uint32_t founder, std::uint16_t orgId, std::string_view name);
Bytes GradeChangeBody(std::uint32_t member, std::uint8_t grade, std::uint16_t orgId);
Bytes MoneyLeftBody(std::uint32_t ownMoney, std::uint64_t orgMoney);
Bytes GradeWindowBody(std::uint16_t a, std::uint64_t b, std::uint16_t c, const std::vector<OrgMemberSpec>& seats);
// Rule number and UTF-8 text.
Bytes RuleWindowBody(const std::vector<std::pair<std::uint8_t, std::string_view>>& rules);
Bytes OnlineMembersBody(const std::vector<OrgMemberSpec>& members);
// Message 84: the inviter's id and the 1807-byte organisation record: the name, the members of
// seats 1..15 (UTF-8, missing seats empty), figures X, Y (32-bit), Z (64-bit), rules 1..15.
struct InvitationSpec {
  std::string_view orgName;
  std::vector<std::string_view> seats;
  std::int32_t x = 0, y = 0;
  std::int64_t z = 0;
  std::vector<std::string_view> rules;
};
Bytes InvitationBody(std::uint32_t inviter, const InvitationSpec& spec);
// Message 173 sub-code 10, the war news: up to 30 allies, the declaring organisation A, the one
// declared on B, the one asked for help C (UTF-8, empty for none) and the war's end in game time.
Bytes OrgWarNewsBody(const std::vector<std::string_view>& allies, std::string_view a, std::string_view b,
                     std::string_view c, std::int32_t end);
// Message 157 sub-code 6: the owners of headquarters 1..n, in order (0 none).
Bytes HeadquartersOwnersBody(const std::vector<std::uint16_t>& owners);

}  // namespace xv::fixture
