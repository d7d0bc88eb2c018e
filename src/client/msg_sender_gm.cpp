// The builder's game-master commands (0x73) and the number lottery's numbers (0x84).
#include <array>

#include "client/msg_sender.h"

namespace xv {
namespace {

// First byte of the five game-master builders below; after it come the four-byte id and the
// command byte.
constexpr int kGmCommand = 0x73;
constexpr int kLotteryNumbers = 0x84;

// The staff whose jail commands are logged on this machine.
constexpr std::array<std::uint32_t, 9> kJailLogIds = {100, 127, 130, 145, 151, 311, 312, 324, 329};

}  // namespace

// Hands the command to the optional recordGmState hook before queueing it. The text runs to the
// end of the message with no length field. A negative id keeps its bit pattern: -1 goes out as
// four 0xFF bytes.
void Tqe_MsgSender::SendGmCommand(std::int32_t id, std::uint8_t command, std::string_view text) {
  if (hooks_.recordGmState) hooks_.recordGmState(GmRecord{id, command, std::nullopt, std::nullopt, Bytes(text)});
  Queue(Byte(kGmCommand) + DWord(static_cast<std::uint32_t>(id)) + Byte(command) + Bytes(text));
}

void Tqe_MsgSender::SendGmJail(std::int32_t id, std::uint8_t command, std::uint8_t days) {
  // The days fill the record's value field; the other two optional fields stay empty.
  if (hooks_.recordGmState) hooks_.recordGmState(GmRecord{id, command, days, std::nullopt, std::nullopt});
  Queue(Byte(kGmCommand) + DWord(static_cast<std::uint32_t>(id)) + Byte(command) + Byte(days));
  // Without the hook the own id counts as 0, which is not in the list, so nothing is logged.
  const std::uint32_t own = hooks_.ownCharacterId ? hooks_.ownCharacterId() : 0;
  bool logs = false;
  for (const std::uint32_t staff : kJailLogIds) logs = logs || staff == own;
  // The log comes after queueing and does not affect the request: an unlisted id still sends it.
  if (logs && hooks_.writeJailLog) hooks_.writeJailLog(id, days);
}

// Here both optional number fields of the record are filled, and the message ends with the
// two-byte value and the extra byte.
void Tqe_MsgSender::SendGmValueCommand(std::int32_t id, std::uint8_t command, std::uint16_t value, std::uint8_t extra) {
  if (hooks_.recordGmState) hooks_.recordGmState(GmRecord{id, command, value, extra, std::nullopt});
  Queue(Byte(kGmCommand) + DWord(static_cast<std::uint32_t>(id)) + Byte(command) + Word(value) + Byte(extra));
}

void Tqe_MsgSender::SendGmTextCommand(std::int32_t id, std::uint8_t command, std::string_view text) {
  if (hooks_.recordGmState) hooks_.recordGmState(GmRecord{id, command, std::nullopt, std::nullopt, Bytes(text)});
  Queue(Byte(kGmCommand) + DWord(static_cast<std::uint32_t>(id)) + Byte(command) + Bytes(text));
}

// The message ends in a fixed 1, in the place where SendGmValueCommand puts its extra byte, but
// the record leaves that field empty.
void Tqe_MsgSender::SendGmItemCommand(std::int32_t id, std::uint8_t command, std::uint16_t value) {
  if (hooks_.recordGmState) hooks_.recordGmState(GmRecord{id, command, value, std::nullopt, std::nullopt});
  Queue(Byte(kGmCommand) + DWord(static_cast<std::uint32_t>(id)) + Byte(command) + Word(value) + Byte(1));
}

// The numbers follow the code in the order given, one byte each.
void Tqe_MsgSender::SendLotteryNumbers(std::uint8_t first, std::uint8_t second, std::uint8_t third) {
  Queue(Byte(kLotteryNumbers) + Byte(first) + Byte(second) + Byte(third));
}

}  // namespace xv
