// The assistant's, the daily gift's and the top-up screens' small requests of codes 193 and
// 120. The top-up requests carry a card number and password: the built bytes are wiped once
// the connection holds its copy.
#include "client/msg_sender.h"

#include "client/secret_text.h"
#include "core/auto_synthesis_key.h"

namespace xv {
namespace {

constexpr int kRawRequest = 0xC1;
constexpr int kCardTopUp = 0x78;
constexpr int kSynthesisGroup = 3;
constexpr int kSynthesisKind = 3;
constexpr int kDayLoginGroup = 4;
constexpr int kDayLoginClaim = 2;
constexpr int kRechargeRefresh = 5;
constexpr int kMonthCardTopUp = 8;
constexpr int kEventResultCode = 0x31;
constexpr int kEventResultMark = 0x7C;

}  // namespace

void Tqe_MsgSender::SendDayLoginClaim() {
  Queue(Byte(kRawRequest) + Byte(kDayLoginGroup) + Byte(kDayLoginClaim));
}

void Tqe_MsgSender::SendAutoSynthesis(int kind, std::uint16_t recipe) {
  const std::int32_t serial = kind == kSynthesisKind ? NextActionSerial() : 0;
  Queue(Byte(kRawRequest) + Byte(kSynthesisGroup) + Byte(kSynthesisGroup) + DWord(AutoSynthesisFixedValue()) +
        WordToChars(recipe) + IntToChars(serial));
}

// Built in one buffer, so that no temporary copy of the secret is left behind in freed memory.
void Tqe_MsgSender::SendSecretPair(const Bytes& head, std::string_view first, std::string_view second, int last) {
  const Bytes firstLength = Word(static_cast<int>(first.size()));
  const Bytes secondLength = Word(static_cast<int>(second.size()));
  const Bytes tail = Byte(last);
  Bytes message;
  message.reserve(head.size() + 4 + first.size() + second.size() + 1);
  message.append(head).append(firstLength).append(first).append(secondLength).append(second).append(tail);
  Queue(message);
  WipeBytes(message.data(), message.size());
}

void Tqe_MsgSender::SendCardTopUp(std::string_view cardNumber, std::string_view cardPassword, int source) {
  SendSecretPair(Byte(kCardTopUp), cardNumber, cardPassword, source);
}

void Tqe_MsgSender::SendMonthCardTopUp(std::string_view cardNumber, std::string_view cardPassword, int flag) {
  SendSecretPair(Byte(kRawRequest) + Byte(kMonthCardTopUp), cardNumber, cardPassword, flag);
}

void Tqe_MsgSender::SendEventGameResult(const std::array<std::uint32_t, 3>& eventValues, bool lost) {
  Bytes message = Byte(kEventResultCode) + Byte(kEventResultMark);
  for (const std::uint32_t value : eventValues) message += WordToChars(static_cast<std::uint16_t>(value & 0xFFFFu));
  message += Byte(lost ? 1 : 0);
  Queue(message);
}

void Tqe_MsgSender::SendRechargeRefresh() { Queue(Byte(kRawRequest) + Byte(kRechargeRefresh)); }

}  // namespace xv
