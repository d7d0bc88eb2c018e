// The sect requests: one composer per sub-code of message 161 (0xA1), over the message builder's
// SendFactionCommand. Names go out cut to 16 bytes, titles and the sect name to 8, never inside a
// double-byte character.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "core/item_key.h"

namespace xv::sect {

// Counts bytes, not characters: 16 hold eight double-byte characters. Both warning requests cut to
// it.
inline constexpr std::size_t kMemberNameBytes = 16;
// Seven single-byte characters and one double-byte character make 9 bytes and go out as 7, not as
// 8 with half a character.
inline constexpr std::size_t kTitleBytes = 8;
inline constexpr std::size_t kSectNameBytes = 8;

void SendFoundSect(std::string_view name);                 // 1
// The entries go out as given, without a check or a cut, so the caller must have packed them
// already.
void SendRuleLines(std::string_view entries);              // 2
void SendPunishments(std::string_view entries);            // 3
void SendDropPunishment(std::uint8_t line);                // 4
void SendConfirmPunishments();                             // 5
void SendHandOver(std::int32_t memberId);                  // 6
// The order of the array is the order in the message; moving an id gives its member another duty.
void SendDuties(const std::array<std::int32_t, 8>& ids);   // 7
void SendRulesRequest();                                   // 8
void SendStatusRequest();                                  // 9
void SendMemberListRequest();                              // 10
// The title follows the id with no length byte between them, so an empty title sends the id alone.
void SendMemberTitle(std::int32_t memberId, std::string_view title);  // 13
void SendSectMail(std::string_view text);                  // 14
void SendPardon(std::int32_t memberId);                    // 15
void SendDonation(std::int32_t amount);                    // 16
void SendDeposit(const ItemKey& item, std::uint16_t count);   // 17
// The count has 16 bits: 65536 would arrive here as 0, so a larger amount needs several calls.
void SendWithdrawal(const ItemKey& item, std::uint16_t count);  // 18
void SendStorageRequest();                                 // 19
// The first byte is the points left and the rest the ten values, low byte first, so a body laid
// out like PointsBody's is split after its first byte.
void SendSkillPoints(std::uint8_t first, std::string_view points);  // 20 (20 bytes)
void SendDeposeVote();                                     // 21
void SendPointsRequest();                                  // 22
void SendAmnestyRequest();                                 // 23
void SendNotesRequest();                                   // 24
void SendNotes(std::string_view text);                     // 25
void SendWarning(std::string_view name);                   // 26
void SendNomination(std::int32_t memberId);                // 27
void SendNominationVotesRequest();                         // 28
void SendJoinFormally();                                   // 29
void SendCancelWarning(std::string_view name);             // 30
void SendFoundingSupportRequest();                         // 31
// The body is the founder's id, then 1 for yes or 0 for no.
void SendFoundingAnswer(std::int32_t founderId, bool yes); // 32
void SendFoundingVoteOver();                               // 33
void SendWarningListRequest();                             // 34
void SendExpelVote(std::int32_t memberId);                 // 35
void SendMemberNamesRequest();                             // 36
void SendPurgeListRequest();                               // 37
// Message 158: the merge vote (60: 1 agree, 2 refuse) and the merge request (61).
void SendMergeVote(bool agree);
void SendMergeRequest();

}  // namespace xv::sect
