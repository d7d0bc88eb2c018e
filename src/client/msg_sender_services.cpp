// Character services of message 0x99 and the lotteries of message 0xA2 whose sub-code the
// builder fixes.
#include "client/msg_sender.h"

#include <string>

#include "client/secret_text.h"
#include "core/card_secret.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"

namespace xv {
namespace {

// Sends 0x99 requests through SendServiceBody or SendServiceStr8 and 0xA2 requests through
// SendLotteryBody, with small wrappers that fix the sub-code and pack the fields. The two 0x99
// helpers wipe their buffer when it carries a card secret, so a request of that kind has to go
// through them and not straight to Queue. Checks on money, windows or ids run before anything is
// queued. SendCmd153Value stands apart: it builds its own message and depends on a pending byte
// that lives outside the builder and is reached through a hook.
constexpr int kServiceCode = 0x99;
constexpr int kDestinationSubCode = 30;
constexpr int kFirstZeroSubCode = 31;
constexpr int kFinalSubCode = 33;
constexpr int kAnnounceSubCode = 34;
constexpr int kLotteryCode = 0xA2;
constexpr std::int64_t kLottoTicketPrice = 2000;
constexpr std::size_t kLongestStr8 = 255;

}  // namespace

// A pending byte other than 0 takes over the message and value is ignored. With 5 pending,
// sub-code 33 gives 99 21 05 and clears it, sub-code 34 gives 99 22 00 05 and leaves it set, and
// other sub-codes send nothing. With nothing pending, or no hook, the sub-code alone decides the
// body.
void Tqe_MsgSender::SendCmd153Value(int subCode, int value) {
  std::uint8_t* pending = hooks_.pendingTreatment ? hooks_.pendingTreatment() : nullptr;
  Bytes message = Byte(kServiceCode) + Byte(subCode);
  if (pending != nullptr && *pending != 0) {
    if (subCode == kFinalSubCode) {
      // The byte must be copied into the message before it is cleared, or 0 would go out.
      message += Byte(*pending);
      *pending = 0;
    } else if (subCode == kAnnounceSubCode) {
      // The extra 0 in front sets this apart from the form without a pending byte, where 34 is
      // followed by value alone.
      message += Byte(0) + Byte(*pending);
    } else {
      return;
    }
    Queue(message);
    return;
  }
  // Sub-code 30 takes two bytes, 31 to 33 a single 0 and 34 the value; another sub-code goes out
  // with no body.
  if (subCode == kDestinationSubCode)
    message += Byte(value) + Byte(hooks_.rememberedSubValue ? hooks_.rememberedSubValue() : 0);
  else if (subCode >= kFirstZeroSubCode && subCode <= kFinalSubCode)
    message += Byte(0);
  else if (subCode == kAnnounceSubCode)
    message += Byte(value);
  Queue(message);
}

void Tqe_MsgSender::SendServiceBody(int subCode, std::string_view body) {
  Bytes message = Byte(kServiceCode) + Byte(subCode) + Bytes(body);
  // The wipe has to come after Queue, which still needs the bytes. The secret check is given the
  // message without its code byte, so it sees the sub-code first.
  Queue(message);
  // The strongbox's requests carry its code: no copy of it stays behind.
  if (CarriesCardSecret(kServiceCode, message.substr(1))) WipeBytes(message.data(), message.size());
}

// For texts sent through Str8, which are limited to 255 bytes. A longer one is refused whole, not
// cut, and the log names just its sub-code and size, not its content.
void Tqe_MsgSender::SendServiceStr8(int subCode, std::string_view text) {
  if (text.size() > kLongestStr8) {
    LogError("Tqe_MsgSender.SendCmd153(" + std::to_string(subCode) + "): a text of " + std::to_string(text.size()) +
             " bytes is not sent");
    return;
  }
  Bytes message = Byte(kServiceCode) + Byte(subCode) + Str8(text);
  Queue(message);
  if (CarriesCardSecret(kServiceCode, message.substr(1))) WipeBytes(message.data(), message.size());
}

void Tqe_MsgSender::SendServiceCmd6(std::string_view body) { SendServiceBody(6, body); }
void Tqe_MsgSender::SendServiceCmd7(std::uint32_t characterId) { SendServiceBody(7, DWord(characterId)); }
void Tqe_MsgSender::SendServiceCmd8(std::uint32_t characterId) { SendServiceBody(8, DWord(characterId)); }
void Tqe_MsgSender::SendServiceCmd9(std::string_view body) { SendServiceBody(9, body); }
void Tqe_MsgSender::SendServiceCmd10(std::string_view body) { SendServiceBody(10, body); }
void Tqe_MsgSender::SendServiceCmd11(std::string_view body) { SendServiceBody(11, body); }
void Tqe_MsgSender::SendTrainingList12(std::string_view list) {
  // An empty list means there is nothing to ask, so no message goes out; SendTrainingList13 does
  // the same.
  if (!list.empty()) SendServiceBody(12, list);
}
void Tqe_MsgSender::SendTrainingList13(std::string_view list) {
  if (!list.empty()) SendServiceBody(13, list);
}
void Tqe_MsgSender::SendLearnRestriction(std::string_view body) { SendServiceBody(14, body); }
void Tqe_MsgSender::SendServiceCmd15() { SendServiceBody(15, {}); }
void Tqe_MsgSender::SendServiceCmd16(std::string_view body) { SendServiceBody(16, body); }
void Tqe_MsgSender::SendTrainingInfo17(std::string_view body) { SendServiceBody(17, body); }

void Tqe_MsgSender::SendStudyMartialArt(std::uint32_t teacherId, std::uint16_t artId, std::uint16_t value) {
  // An unset hook counts as no window. The test comes before NextActionSerial, so a refused
  // request does not call it.
  if (!hooks_.studyWindowExists || !hooks_.studyWindowExists()) return;
  SendServiceBody(18, DWord(teacherId) + Word(artId) + Word(value) + IntToChars(NextActionSerial()));
}

void Tqe_MsgSender::SendServiceCmd20(std::string_view body) { SendServiceBody(20, body); }
void Tqe_MsgSender::SendStrongBoxApply(std::string_view text) { SendServiceStr8(36, text); }
void Tqe_MsgSender::SendPorterStore(std::string_view body) { SendServiceBody(37, body); }
void Tqe_MsgSender::SendStrongBoxCmd38(std::string_view body) { SendServiceBody(38, body); }
void Tqe_MsgSender::SendStrongBoxItem(std::uint16_t first, std::uint16_t second, std::uint8_t slot) {
  SendServiceBody(39, Word(first) + Word(second) + Byte(slot));
}
void Tqe_MsgSender::SendPayMonthlyRent(std::int64_t amountAsked) {
  // A negative amount skips the money check, as does a missing hook. The amount serves this check
  // alone; the message carries a fixed 1.
  if (amountAsked >= 0 && hooks_.ownMoney && hooks_.ownMoney() < amountAsked) return;
  SendServiceBody(40, Byte(1));
}
void Tqe_MsgSender::SendStrongBoxCmd44(std::string_view text) { SendServiceStr8(44, text); }

void Tqe_MsgSender::SendLotteryBody(int subCode, std::string_view body) {
  Queue(Byte(kLotteryCode) + Byte(subCode) + Bytes(body));
}

void Tqe_MsgSender::SendLotteryCardRequest() { SendLotteryBody(1, {}); }
void Tqe_MsgSender::SendGiftExchange(std::string_view body) { SendLotteryBody(2, body); }
// Positions count from 0 here but from 1 in the message: the first word goes out as 1.
void Tqe_MsgSender::SendWordChoice(int position) { SendLotteryBody(3, Byte(position + 1)); }

void Tqe_MsgSender::SendLotteryCmd5(std::uint32_t value, int answer) {
  Bytes body = DWord(value);
  // Answer 1 is sent as 1 and answer 0 as 2; with another answer the byte is left out and the body
  // is the value alone.
  if (answer == 1)
    body += Byte(1);
  else if (answer == 0)
    body += Byte(2);
  SendLotteryBody(5, body);
}

void Tqe_MsgSender::SendWordExchange(std::string_view body) { SendLotteryBody(6, body); }
void Tqe_MsgSender::SendLotteryCmd(int subCode) {
  // Sub-codes outside 7 to 9 are dropped without a word.
  if (subCode >= 7 && subCode <= 9) SendLotteryBody(subCode, {});
}
void Tqe_MsgSender::SendLotteryNumber(std::uint32_t number) { SendLotteryBody(0x0B, DWord(number)); }

void Tqe_MsgSender::SendLottoNumbers(const std::array<std::uint8_t, 6>& numbers) {
  SendLotteryBody(0x15, Bytes(numbers.begin(), numbers.end()));
}

void Tqe_MsgSender::SendLottoBuy(int count) {
  if (count <= 0) return;
  // The price is a 64-bit constant, so the product is computed in 64 bits and cannot overflow: 3
  // tickets need 6000. Without the money hook the purchase goes out unchecked.
  if (hooks_.ownMoney && hooks_.ownMoney() < count * kLottoTicketPrice) {
    Note(GbkString<"钱不够">());
    return;
  }
  SendLotteryBody(0x16, Word(count));
}

void Tqe_MsgSender::SendLottoSelection(int subCode, std::string_view head, std::size_t headBytes,
                                       std::string_view selection, std::size_t selectionBytes) {
  // Neither field carries a length, so a wrong size would shift what follows. Both are checked
  // before anything is queued, and a mismatch throws. The sub-code is written in decimal, so 0x18
  // is reported as SendLottoCmd24.
  if (head.size() != headBytes || selection.size() != selectionBytes)
    throw RangeError("Tqe_MsgSender.SendLottoCmd" + std::to_string(subCode) + ": wrong field length");
  SendLotteryBody(subCode, Bytes(head) + Bytes(selection));
}

// The three wrappers fix the sizes: 0 and 49 bytes here, 5 and 48 for 24, 50 and 48 for 25.
void Tqe_MsgSender::SendLottoCmd23(std::string_view selection) { SendLottoSelection(0x17, {}, 0, selection, 49); }
void Tqe_MsgSender::SendLottoCmd24(std::string_view head, std::string_view selection) {
  SendLottoSelection(0x18, head, 5, selection, 48);
}
void Tqe_MsgSender::SendLottoCmd25(std::string_view head, std::string_view selection) {
  SendLottoSelection(0x19, head, 50, selection, 48);
}

void Tqe_MsgSender::SendPrizeClaim(std::uint16_t first, std::uint16_t second) {
  SendLotteryBody(0x1A, Word(first) + Word(second));
}
void Tqe_MsgSender::SendLotteryNumberQuery(std::uint16_t number) { SendLotteryBody(0x1B, Word(number)); }
void Tqe_MsgSender::SendPrizeQuery29(std::uint16_t value) {
  // The hook gets the value before the query is queued, so it is already stored once the request
  // is on its way.
  if (hooks_.rememberPrizeQuery) hooks_.rememberPrizeQuery(value);
  SendLotteryBody(0x1D, Word(value));
}

// 0x7D with the dice table's value.
void Tqe_MsgSender::SendDiceTable(int value) {
  constexpr std::uint32_t kFirstReservedId = 71, kLastReservedId = 400;
  const std::uint32_t own = hooks_.ownCharacterId ? hooks_.ownCharacterId() : 0;
  // Only value 1 is held back, and only for own ids from 71 to 400, both ends included. Without
  // the hook the id is 0, which lies outside, so the message goes out.
  if (value == 1 && own >= kFirstReservedId && own <= kLastReservedId) return;
  Queue(Byte(0x7D) + Byte(value));
}

void Tqe_MsgSender::SendDiceText(std::string_view bets) { Queue(Byte(0x7E) + Bytes(bets)); }

// Shares code 0x87 with SendTeamDiceCommand, which sends the second byte with no amount after it.
void Tqe_MsgSender::SendTeamDiceValue(int kind, std::uint32_t amount) { Queue(Byte(0x87) + Byte(kind) + DWord(amount)); }

void Tqe_MsgSender::SendTeamDiceCommand(int command) { Queue(Byte(0x87) + Byte(command)); }

}  // namespace xv
