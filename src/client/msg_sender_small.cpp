// Small messages that the stage controller's senders and handlers build through the builder.
#include "client/msg_sender.h"

namespace xv {
namespace {

// Packs a code, mostly with a sub-code, and a body the caller has already encoded into one message
// for Queue. SendSubCodeBody is the common way to do so, and SendBoundedCommand puts a range check
// in front of it. The bodies are appended unchecked and without a length, so their layout is the
// caller's duty.
constexpr int kDataChecksums = 0x74;
constexpr int kCmd109 = 0x6D;
constexpr int kCmd127 = 0x7F;
constexpr int kServiceChannel = 0xC7;
constexpr int kServiceChatSubCode = 4;
constexpr int kCmd36 = 0x24;
constexpr int kCmd36Sub5 = 5;
constexpr int kCmd18 = 0x12;
constexpr int kCmd153 = 0x99;
constexpr int kShipCommand = 0x9C;
// The bounds are exclusive: 71 lets ship sub-codes 1 to 70 through, and the later ones allow 1 to
// 40, 1 to 50 and 1 to 20.
constexpr int kShipSubCodeBound = 71;
constexpr int kFactionCommand = 0xA1;
constexpr int kFactionSubCodeBound = 41;
constexpr int kStallCommand = 0xA0;
constexpr int kStallSubCodeBound = 51;
constexpr int kCmd87 = 0x57;
constexpr int kCmd87RestDone = 2;
constexpr int kCmd112 = 0x70;
constexpr int kCmd163 = 0xA3;
constexpr int kCmd163SubCodeBound = 21;
constexpr int kChildCommand = 0xA4;

}  // namespace

void Tqe_MsgSender::SendDataChecksums(int mode, std::string_view checksums) {
  Bytes message = Byte(kDataChecksums) + Byte(mode);
  message.append(checksums);
  Queue(message);
}

void Tqe_MsgSender::SendCmd109(std::string_view countAndIds) {
  Bytes message = Byte(kCmd109);
  message.append(countAndIds);
  Queue(message);
}

void Tqe_MsgSender::SendCmd127Value(int value) { Queue(Byte(kCmd127) + Byte(value)); }

void Tqe_MsgSender::SendServiceChatText(std::string_view text) {
  Bytes message = Byte(kServiceChannel) + Byte(kServiceChatSubCode);
  message.append(text);
  Queue(message);
}

void Tqe_MsgSender::SendCmd36Sub5(int value) { Queue(Byte(kCmd36) + Byte(kCmd36Sub5) + Byte(value)); }

// The third byte is the switch: 1 here, 2 in SendCmd36Clear. Option 5 would give the same bytes as
// SendCmd36Sub5 with value 1.
void Tqe_MsgSender::SendCmd36Flag(int option) { Queue(Byte(kCmd36) + Byte(option) + Byte(1)); }

void Tqe_MsgSender::SendCmd36Clear(int option) { Queue(Byte(kCmd36) + Byte(option) + Byte(2)); }

void Tqe_MsgSender::SendCmd18(int value) { Queue(Byte(kCmd18) + Byte(value)); }

// The body must begin with the sub-code. The pending byte that SendCmd153Value honours is not
// looked at here.
void Tqe_MsgSender::SendCmd153(std::string_view body) {
  Bytes message = Byte(kCmd153);
  message.append(body);
  Queue(message);
}

void Tqe_MsgSender::SendBoundedCommand(int code, int bound, int subCode, std::string_view body) {
  // Sub-codes of 0 or less and from the bound upwards are dropped silently, with no result to tell
  // the caller.
  if (subCode <= 0 || subCode >= bound) return;
  SendSubCodeBody(code, subCode, body);
}

void Tqe_MsgSender::SendShipCommand(int subCode, std::string_view body) {
  // The check is repeated here instead of calling SendBoundedCommand, which does not report a
  // refusal: the scene effect may be finished only when a command was really queued.
  if (subCode <= 0 || subCode >= kShipSubCodeBound) return;
  SendSubCodeBody(kShipCommand, subCode, body);
  // A scene effect that sends a ship command ends with it.
  if (hooks_.finishSceneEffect) hooks_.finishSceneEffect();
}

void Tqe_MsgSender::SendFactionCommand(int subCode, std::string_view body) {
  SendBoundedCommand(kFactionCommand, kFactionSubCodeBound, subCode, body);
}

void Tqe_MsgSender::SendStallCommand(int subCode, std::string_view body) {
  SendBoundedCommand(kStallCommand, kStallSubCodeBound, subCode, body);
}

void Tqe_MsgSender::SendCmd112(int subCode) {
  Queue(Byte(kCmd112) + Byte(subCode) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendSubCodeBody(int code, int subCode, std::string_view body) {
  Bytes message = Byte(code) + Byte(subCode);
  message.append(body);
  Queue(message);
}

void Tqe_MsgSender::SendCmd163(int subCode, std::string_view body) {
  SendBoundedCommand(kCmd163, kCmd163SubCodeBound, subCode, body);
}

// Unlike the ship, faction and stall commands, no range is checked, so the sub-code goes out as
// given.
void Tqe_MsgSender::SendChildCommand(int subCode, std::string_view body) {
  SendSubCodeBody(kChildCommand, subCode, body);
}

void Tqe_MsgSender::SendCmd87Sub2() {
  Queue(Byte(kCmd87) + Byte(kCmd87RestDone) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

}  // namespace xv
