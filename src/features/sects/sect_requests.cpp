/*
 * Packs the arguments of a sect action into a byte body and hands it, with its sub-code, to the
 * sender's SendFactionCommand through Send. The merge vote and the merge request go past Send to
 * sender methods of their own. Nothing is stored between calls and no result comes back: with no
 * sender the request is dropped without notice, so a caller cannot tell whether it went out.
 */
#include "features/sects/sect_requests.h"

#include "client/msg_sender.h"
#include "core/qe_util.h"
#include "windows/server_list.h"

namespace xv::sect {
namespace {

// Ten values of two bytes; the leading byte of points left comes on top, which makes a body of 21.
constexpr std::size_t kSkillPointBytes = 20;

void Send(int subCode, std::string_view body = {}) {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendFactionCommand(subCode, body);
}
Bytes Byte(std::uint8_t b) { return Bytes(1, static_cast<char>(b)); }
Bytes Id(std::int32_t id) { return PackDWord(static_cast<std::uint32_t>(id)); }
// Deposit and withdrawal share this field order, so only the sub-code tells the two apart.
Bytes Item(const ItemKey& item, std::uint16_t count) {
  return PackWord(item.id) + PackWord(item.value) + Byte(item.sub) + PackWord(count);
}

}  // namespace

void SendFoundSect(std::string_view name) { Send(1, CutOnCharacter(name, kSectNameBytes)); }
void SendRuleLines(std::string_view entries) { Send(2, entries); }
void SendPunishments(std::string_view entries) { Send(3, entries); }
void SendDropPunishment(std::uint8_t line) { Send(4, Byte(line)); }
void SendConfirmPunishments() { Send(5); }
void SendHandOver(std::int32_t memberId) { Send(6, Id(memberId)); }
void SendDuties(const std::array<std::int32_t, 8>& ids) {
  Bytes body;
  // No index is written: the place in the array alone says which duty an id belongs to, so zeros
  // must go out too.
  for (const std::int32_t id : ids) body += Id(id);
  Send(7, body);
}
void SendRulesRequest() { Send(8); }
void SendStatusRequest() { Send(9); }
void SendMemberListRequest() { Send(10); }
void SendMemberTitle(std::int32_t memberId, std::string_view title) { Send(13, Id(memberId) + CutOnCharacter(title, kTitleBytes)); }
void SendSectMail(std::string_view text) { Send(14, text); }
void SendPardon(std::int32_t memberId) { Send(15, Id(memberId)); }
void SendDonation(std::int32_t amount) { Send(16, Id(amount)); }
void SendDeposit(const ItemKey& item, std::uint16_t count) { Send(17, Item(item, count)); }
void SendWithdrawal(const ItemKey& item, std::uint16_t count) { Send(18, Item(item, count)); }
void SendStorageRequest() { Send(19); }
void SendSkillPoints(std::uint8_t first, std::string_view points) {
  // Cuts a longer input and zero-fills a shorter one, so the body is 21 bytes either way: 6 bytes
  // of points give 1 + 6 = 7, then 14 zeros.
  Bytes body = Byte(first) + Bytes(points.substr(0, kSkillPointBytes));
  body.resize(1 + kSkillPointBytes, '\0');
  Send(20, body);
}
void SendDeposeVote() { Send(21); }
void SendPointsRequest() { Send(22); }
void SendAmnestyRequest() { Send(23); }
void SendNotesRequest() { Send(24); }
void SendNotes(std::string_view text) { Send(25, text); }
void SendWarning(std::string_view name) { Send(26, CutOnCharacter(name, kMemberNameBytes)); }
void SendNomination(std::int32_t memberId) { Send(27, Id(memberId)); }
void SendNominationVotesRequest() { Send(28); }
void SendJoinFormally() { Send(29); }
void SendCancelWarning(std::string_view name) { Send(30, CutOnCharacter(name, kMemberNameBytes)); }
void SendFoundingSupportRequest() { Send(31); }
void SendFoundingAnswer(std::int32_t founderId, bool yes) { Send(32, Id(founderId) + Byte(yes ? 1 : 0)); }
void SendFoundingVoteOver() { Send(33); }
void SendWarningListRequest() { Send(34); }
void SendExpelVote(std::int32_t memberId) { Send(35, Id(memberId)); }
void SendMemberNamesRequest() { Send(36); }
void SendPurgeListRequest() { Send(37); }

void SendMergeVote(bool agree) {
  // A refusal is 2 here, not the 0 that SendFoundingAnswer uses.
  if (Tqe_MsgSender* sender = ListSender()) sender->SendHomeCmd60(agree ? 1 : 2);
}
void SendMergeRequest() {
  if (Tqe_MsgSender* sender = ListSender()) sender->SendSectMergeAgree();
}

}  // namespace xv::sect
