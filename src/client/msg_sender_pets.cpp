// Requests of message 0x97: the Q-pet, the pet store, boarded pets, pet trade, the pet bank, pet
// life skills, mercenaries and the little ghost. The sub-code is the first body byte.
#include "client/msg_sender.h"

#include <algorithm>
#include <cstddef>

#include "core/gbk_text.h"

namespace xv {
namespace {

constexpr int kPetCode = 0x97;
// Hire slots count from 1, so 1 to 10 are valid.
constexpr int kMercenarySlots = 10;
// The fees are compared with the player's money before a request and are not part of the message.
constexpr std::uint32_t kFosterFee = 1000;
constexpr std::uint32_t kHealFee = 500;
constexpr std::uint32_t kRestFee = 100;
// Counted in bytes, not characters: in GBK ten bytes hold five Chinese characters.
constexpr std::size_t kLongestPetName = 10;
constexpr std::size_t kLongestGhostText = 10;

// The pet store's goods pages are numbered with gaps on the server's side.
int ShiftedStorePage(int page) {
  // Tested from the highest limit down, because page 12 would also satisfy the lower ones. Page 4
  // stays 4, 5 becomes 6, 7 becomes 11 and 12 becomes 17.
  if (page >= 12) return page + 5;
  if (page >= 7) return page + 4;
  if (page >= 5) return page + 1;
  return page;
}

}  // namespace

// Money equal to the fee is enough. Without the hook the answer is true, so the request goes out.
bool Tqe_MsgSender::MoneyCovers(std::uint32_t fee) const {
  return !hooks_.ownMoney || hooks_.ownMoney() >= fee;
}

// Without the hook the answer is false, so buying and claiming are not held back.
bool Tqe_MsgSender::QPetCarried() const { return hooks_.qPetCarried && hooks_.qPetCarried(); }

// A slot outside 1 to 10 is dropped without a note.
void Tqe_MsgSender::SendMercenaryHire(int slot, std::string_view name) {
  if (slot < 1 || slot > kMercenarySlots) return;
  Queue(Byte(kPetCode) + Byte(1) + Byte(slot) + Bytes(name));
}

void Tqe_MsgSender::SendMercenaryCmd2() { Queue(Byte(kPetCode) + Byte(2)); }
void Tqe_MsgSender::SendMercenaryCmd3() { Queue(Byte(kPetCode) + Byte(3)); }
// Positions count from 0 in the call and from 1 in the message.
void Tqe_MsgSender::SendMercenaryCollect(int position) { Queue(Byte(kPetCode) + Byte(4) + Byte(position + 1)); }

// Kind 0 sends sub-code 4 with a fixed 2, the value and the body; kind 1 sends sub-code 6 with the
// value as one byte. Other kinds send nothing.
void Tqe_MsgSender::SendMercenaryListCommand(int kind, std::uint16_t value, std::string_view body) {
  if (kind == 0)
    Queue(Byte(kPetCode) + Byte(4) + Byte(2) + Word(value) + Bytes(body));
  else if (kind == 1)
    Queue(Byte(kPetCode) + Byte(6) + Byte(value));
}

void Tqe_MsgSender::SendMercenaryDismiss(int number) { Queue(Byte(kPetCode) + Byte(5) + Byte(number)); }

// A first of 1 asks for a goods page, renumbered by ShiftedStorePage; 2 buys a pet, which needs
// none to be carried. Other values do nothing.
void Tqe_MsgSender::SendPetStoreCommand(int first, int page) {
  if (first == 1) {
    Queue(Byte(kPetCode) + Byte(7) + Byte(1) + Byte(ShiftedStorePage(page)));
  } else if (first == 2) {
    if (QPetCarried()) {
      Note(GbkString<"身上已有一只Q宝,无法再购买,请先寄养">());
      return;
    }
    Queue(Byte(kPetCode) + Byte(7) + Byte(2));
  }
}

// False means that the name was empty and the caller should prompt again; it does not report
// whether a message was sent. The name test runs first, so a name it rejects gets the note and
// true.
bool Tqe_MsgSender::SendRenameQPet(std::string_view name) {
  if (hooks_.passesNameTest && !hooks_.passesNameTest(name)) {
    Note(GbkString<"请输入正确名称">());
    return true;
  }
  // The caller asks again with its prompt.
  if (name.empty()) return false;
  if (name.size() <= kLongestPetName) Queue(Byte(kPetCode) + Byte(8) + Bytes(name));
  return true;
}

void Tqe_MsgSender::SendClaimQPet() {
  if (QPetCarried()) {
    Note(GbkString<"身上已有一只Q宝,无法再领取,请先寄养">());
    return;
  }
  Queue(Byte(kPetCode) + Byte(0x09));
}
// Too little money ends the call silently; the heal and rest requests work the same way with their
// own fees.
void Tqe_MsgSender::SendFosterQPet() {
  if (MoneyCovers(kFosterFee)) Queue(Byte(kPetCode) + Byte(0x0A));
}
void Tqe_MsgSender::SendHealQPet() {
  if (MoneyCovers(kHealFee)) Queue(Byte(kPetCode) + Byte(0x13));
}
void Tqe_MsgSender::SendRestQPet() {
  if (MoneyCovers(kRestFee)) Queue(Byte(kPetCode) + Byte(0x14));
}

void Tqe_MsgSender::SendFetchBoardedPet(int number, std::int64_t fee) {
  // A negative fee skips the money test. A large one is capped before the cast, which would
  // otherwise wrap: 4294967296 would become 0 and pass for anybody.
  if (fee >= 0 && !MoneyCovers(static_cast<std::uint32_t>(std::min<std::int64_t>(fee, 0xFFFFFFFF)))) return;
  Queue(Byte(kPetCode) + Byte(0x0B) + Byte(number));
}

void Tqe_MsgSender::SendQPetCmd12(int slot) { Queue(Byte(kPetCode) + Byte(0x0C) + Byte(slot)); }
void Tqe_MsgSender::SendQPetItemUse(std::uint16_t itemId) { Queue(Byte(kPetCode) + Byte(0x0D) + Word(itemId)); }
void Tqe_MsgSender::SendQPetCmd14() { Queue(Byte(kPetCode) + Byte(0x0E)); }
void Tqe_MsgSender::SendQPetItemUse15(std::uint16_t itemId) { Queue(Byte(kPetCode) + Byte(0x0F) + Word(itemId)); }

// An ill pet does not react, so the player gets a note and nothing is queued.
void Tqe_MsgSender::SendPunishQPet(bool ill) {
  if (ill)
    Note(GbkString<"生病的Q宝,对你的处罚毫无反应">());
  else
    Queue(Byte(kPetCode) + Byte(0x10));
}

void Tqe_MsgSender::SendScoldQPet(bool ill) {
  if (ill)
    Note(GbkString<"生病的Q宝,对你的责骂毫无反应">());
  else
    Queue(Byte(kPetCode) + Byte(0x11));
}

// Sends a pair of bytes for each raised attribute, its number from 1 to 4 and the increase. {0, 3,
// 0, 1} gives the body 2, 3, 4, 1.
void Tqe_MsgSender::SendQPetPoints(const std::array<std::uint8_t, 4>& increases) {
  Bytes body;
  for (std::size_t i = 0; i < increases.size(); ++i)
    if (increases[i] != 0) body += Byte(static_cast<int>(i) + 1) + Byte(increases[i]);
  // With four zeros the body is empty and no message is sent.
  if (!body.empty()) Queue(Byte(kPetCode) + Byte(0x12) + body);
}

void Tqe_MsgSender::SendQPetTarget(std::uint32_t characterId) { Queue(Byte(kPetCode) + Byte(0x15) + DWord(characterId)); }
// Steps and offers of a trade use separate sub-codes, 0x16 here and 0x17 in SendPetTradeOffer.
void Tqe_MsgSender::SendPetTradeStep(int step) { Queue(Byte(kPetCode) + Byte(0x16) + Byte(step)); }
void Tqe_MsgSender::SendPetTradeOffer(int kind, std::string_view offer) {
  Queue(Byte(kPetCode) + Byte(0x17) + Byte(kind) + Bytes(offer));
}
void Tqe_MsgSender::SendQPetCmd24(std::uint32_t value) { Queue(Byte(kPetCode) + Byte(0x18) + DWord(value)); }
void Tqe_MsgSender::SendQPetInfoRequest() { Queue(Byte(kPetCode) + Byte(0x19)); }
void Tqe_MsgSender::SendMercenaryListRequest() { Queue(Byte(kPetCode) + Byte(0x1A)); }
void Tqe_MsgSender::SendTrainQPet(std::string_view choice) { Queue(Byte(kPetCode) + Byte(0x1B) + Bytes(choice)); }

// Sub-codes other than 31 and 32 are dropped.
void Tqe_MsgSender::SendPetBagCommand(int subCode, std::uint32_t amount) {
  if (subCode != 31 && subCode != 32) return;
  Queue(Byte(kPetCode) + Byte(subCode) + DWord(amount));
}

void Tqe_MsgSender::SendPetBankCommand(int subCode, std::string_view items) {
  if (subCode != 28 && subCode != 29) return;
  // Remembers the items before queueing, under index 0 for sub-code 28 and 1 for 29.
  // SendPetLifeSkillCommand uses index 2 of the same hook.
  if (hooks_.rememberPetBody) hooks_.rememberPetBody(subCode == 28 ? 0 : 1, items);
  Queue(Byte(kPetCode) + Byte(subCode) + Bytes(items));
}

// Gives the same bytes as SendPetBagCommand for the same arguments.
void Tqe_MsgSender::SendPetBankAmount(int subCode, std::uint32_t amount) {
  if (subCode != 31 && subCode != 32) return;
  Queue(Byte(kPetCode) + Byte(subCode) + DWord(amount));
}

// The kind decides the body: 1 to 4 carry text, 5 the player id and text, 6 the player id alone.
// The message is local until the final Queue, so an early return sends nothing.
void Tqe_MsgSender::SendPetLifeSkillCommand(int kind, std::uint32_t playerId, std::string_view text) {
  Bytes message = Byte(kPetCode) + Byte(0x1E);
  if (kind >= 1 && kind <= 4) {
    // Kinds 1 to 4 need a chosen item; kind 5 accepts an empty text.
    if (text.empty()) {
      Note(GbkString<"你没点选物品">());
      return;
    }
    message += Byte(kind) + Bytes(text);
  } else if (kind == 5) {
    message += Byte(kind) + DWord(playerId) + Bytes(text);
  } else if (kind == 6) {
    message += Byte(kind) + DWord(playerId);
  } else {
    return;
  }
  // Kind 6 sends no text, so it leaves the remembered one untouched.
  if (kind <= 5 && hooks_.rememberPetBody) hooks_.rememberPetBody(2, text);
  Queue(message);
}

void Tqe_MsgSender::SendPetCmd33() { Queue(Byte(kPetCode) + Byte(0x21)); }
void Tqe_MsgSender::SendPetCmd34() { Queue(Byte(kPetCode) + Byte(0x22)); }
void Tqe_MsgSender::SendPetCmd35() { Queue(Byte(kPetCode) + Byte(0x23)); }

// The text must be 1 to 10 bytes long; either failure has its own note.
void Tqe_MsgSender::SendGhostText(bool firstMode, std::string_view text) {
  if (text.empty()) {
    Note(GbkString<"请输入文字">());
    return;
  }
  if (text.size() > kLongestGhostText) {
    Note(GbkString<"文字长度超出限制">());
    return;
  }
  // The mode is expressed by the sub-code, not by a byte in the body. The value between the two,
  // 0x29, belongs to SendGhostCommand.
  Queue(Byte(kPetCode) + Byte(firstMode ? 0x28 : 0x2A) + Bytes(text));
}

void Tqe_MsgSender::SendGhostCommand() { Queue(Byte(kPetCode) + Byte(0x29)); }

void Tqe_MsgSender::SendGhostItemUse(std::uint16_t itemId, std::uint16_t value, std::uint8_t slot) {
  Queue(Byte(kPetCode) + Byte(0x2B) + Word(itemId) + Word(value) + Byte(slot));
}

}  // namespace xv
