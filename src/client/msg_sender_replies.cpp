// The answers and commands that the message families send through the builder.
#include "client/msg_sender.h"

namespace xv {
namespace {

constexpr int kTeamAnswer = 0x2D;
constexpr int kDuelAnswer = 0x31;
constexpr int kContestCommand = 0x9B;
constexpr int kPetCommand = 0x97;
// Invitation and reply share this code and group 7; the kind byte after the group separates them.
constexpr int kDuelReply = 0xC1;
constexpr int kDuelReplyGroup = 7;
constexpr int kDuelInviteKind = 1;
constexpr int kDuelReplyKind = 2;

}  // namespace

// The answer stands before the inviter's id, as in SendDuelAnswer; SendDuelReply has the opposite
// order.
void Tqe_MsgSender::SendTeamAnswer(int answer, std::uint32_t inviterId) {
  Queue(Byte(kTeamAnswer) + Byte(answer) + DWord(inviterId));
}

void Tqe_MsgSender::SendDuelAnswer(int answer, std::uint32_t challengerId) {
  Queue(Byte(kDuelAnswer) + Byte(answer) + DWord(challengerId));
}

// The body is appended unchanged, and the sub-code is not checked here.
void Tqe_MsgSender::SendContestCommand(int subCode, std::string_view body) {
  Bytes message = Byte(kContestCommand) + Byte(subCode);
  message.append(body);
  Queue(message);
}

// Accepts sub-codes 44, 45 and 46 and drops others.
void Tqe_MsgSender::SendCmd151(int subCode, std::string_view body, std::uint8_t a, std::uint8_t b) {
  if (subCode != 44 && subCode != 45 && subCode != 46) return;
  Bytes message = Byte(kPetCommand) + Byte(subCode);
  // Just 45 carries the body, with a and b as its last two bytes; for 44 and 46 these arguments
  // are ignored and the message is two bytes.
  if (subCode == 45) message += Bytes(body) + Byte(a) + Byte(b);
  Queue(message);
}

// An id of 0 names no player, so nothing is sent.
void Tqe_MsgSender::SendDuelInvite(std::uint32_t invitedId) {
  if (invitedId == 0) return;
  Queue(Byte(kDuelReply) + Byte(kDuelReplyGroup) + Byte(kDuelInviteKind) + DWord(invitedId));
}

void Tqe_MsgSender::SendDuelReply(std::uint32_t inviterId, int answer) {
  if (inviterId == 0) return;
  Queue(Byte(kDuelReply) + Byte(kDuelReplyGroup) + Byte(kDuelReplyKind) + DWord(inviterId) + Byte(answer));
}

}  // namespace xv
