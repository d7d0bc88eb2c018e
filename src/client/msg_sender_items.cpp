// The builder's messages about the own character's items, equipment, books and the work of the
// tool in hand.
#include <algorithm>

#include "client/msg_sender.h"

namespace xv {
namespace {

constexpr int kDropItem = 0x0D;
constexpr int kPickUp = 0x0F;
constexpr int kCharacterAction = 0x11;
constexpr int kEquip = 0x15;
constexpr int kUnequip = 0x16;
constexpr int kCmd27 = 0x1B;
constexpr int kItemCmd95 = 0x5F;
constexpr int kReadBook = 0x60;
// Shared by SendHomeCommand and the home methods here that queue their message directly; both ways
// give the same layout.
constexpr int kHomeCommand = 0x9E;
constexpr int kSeaZoneCommand = 0xA6;
// This and the home sub-codes below are 39, 69, 55, 72 and 82 in decimal, the numbers in the
// method names.
constexpr int kHomeCmd39 = 0x27;
constexpr int kHomeCmd69 = 0x45;
// The book boy of the self-practice: 1 hires him, 2 dismisses him.
constexpr int kHomeCmd55 = 0x37;
constexpr int kHomeCmd72 = 0x48;
constexpr int kHomeCmd82 = 0x52;
constexpr int kWorkAction = 0xA0;
// Used by SendWorkAction when the caller gives no sub-code.
constexpr int kWorkActionDefaultSubCode = 4;
constexpr std::size_t kCharacterActionIdRoom = 256;

}  // namespace

// Describes one item in ten bytes, with the drop position at the end.
void Tqe_MsgSender::SendDropItem(int itemId, int value, int slot, int x, int y) {
  Queue(Byte(kDropItem) + Word(itemId) + Word(value) + Byte(slot) + Word(x) + Word(y));
}

// Sends ready-made records under the same code as SendDropItem. No count is added, so their layout
// is the caller's duty.
void Tqe_MsgSender::SendDropItems(std::string_view records) {
  Bytes message = Byte(kDropItem);
  message.append(records);
  Queue(message);
}

void Tqe_MsgSender::SendPickUp(int itemId, int value, int subValue, int x, int y) {
  Queue(Byte(kPickUp) + Word(itemId) + Word(value) + Byte(subValue) + Word(x) + Word(y));
}

void Tqe_MsgSender::SendCharacterAction(std::uint32_t targetId, int action, const std::vector<std::uint32_t>& ids,
                                        int count) {
  // The receiver reads ids to the end of the message: there is no count field.
  const std::size_t n = std::min({static_cast<std::size_t>(count & 0xFF), ids.size(), kCharacterActionIdRoom});
  // The target and action come first, since the ids run to the end. The limit n never exceeds
  // ids.size(), so the loop stays inside the vector: a count of 5 with three ids sends three.
  Bytes message = Byte(kCharacterAction) + DWord(targetId) + Byte(action);
  for (std::size_t i = 0; i < n; ++i) message += DWord(ids[i]);
  Queue(message);
}

// The slot stands before the item here, whereas SendDropItem puts it after the item's value.
void Tqe_MsgSender::SendEquip(int slot, int itemId, int value, int subValue) {
  Queue(Byte(kEquip) + Byte(slot) + Word(itemId) + Word(value) + Byte(subValue));
}

void Tqe_MsgSender::SendUnequip(int slot) { Queue(Byte(kUnequip) + Byte(slot)); }

// Takes a new serial from NextActionSerial and places it between recipe and item, so building this
// message twice asks for two serials.
void Tqe_MsgSender::SendCmd27(int recipe, int itemId, int value, int subValue) {
  Queue(Byte(kCmd27) + Word(recipe) + DWord(static_cast<std::uint32_t>(NextActionSerial())) + Word(itemId) +
        Word(value) + Byte(subValue));
}

void Tqe_MsgSender::SendItemCmd95(int itemId, int value, int subValue) {
  // Passes the item id on as the tool kind, cut to 16 bits, before the request is queued and
  // without waiting for an answer.
  if (hooks_.setToolKind) hooks_.setToolKind(static_cast<std::uint16_t>(itemId));
  Queue(Byte(kItemCmd95) + Word(itemId) + Word(value) + Byte(subValue));
}

void Tqe_MsgSender::SendReadBook(int bookId, int value, int subValue) {
  Queue(Byte(kReadBook) + Word(bookId) + Word(value) + Byte(subValue));
}

// The common path of the home requests: code, sub-code, then the body unchanged. An empty body
// gives a two-byte message.
void Tqe_MsgSender::SendHomeCommand(int subCode, std::string_view body) {
  Queue(Byte(kHomeCommand) + Byte(subCode) + Bytes(body));
}

void Tqe_MsgSender::SendSeaZoneCommand(int subCode, std::string_view body) {
  Queue(Byte(kSeaZoneCommand) + Byte(subCode) + Bytes(body));
}

void Tqe_MsgSender::SendHomeCmd39(int value) { Queue(Byte(kHomeCommand) + Byte(kHomeCmd39) + Byte(value)); }

void Tqe_MsgSender::SendHomeCmd55(int value) { Queue(Byte(kHomeCommand) + Byte(kHomeCmd55) + Byte(value)); }

void Tqe_MsgSender::SendHomeCmd69(std::string_view body) {
  Queue(Byte(kHomeCommand) + Byte(kHomeCmd69) + Bytes(body));
}

void Tqe_MsgSender::SendHomeCmd72() { Queue(Byte(kHomeCommand) + Byte(kHomeCmd72)); }

void Tqe_MsgSender::SendHomeCmd82(std::string_view body) {
  Queue(Byte(kHomeCommand) + Byte(kHomeCmd82) + Bytes(body));
}

void Tqe_MsgSender::SendWorkAction(int mode, int kind, int valueA, int valueB, int valueC, int valueD,
                                   int subCode) {
  // Tests the low byte, the part that matters for a one-byte field: 0 and 0x100 both become 4,
  // while 5 stays 5.
  const int sub = (subCode & 0xFF) != 0 ? subCode : kWorkActionDefaultSubCode;
  // The serial follows the sub-code directly, ahead of the mode and the values. The whole message
  // is 15 bytes.
  Queue(Byte(kWorkAction) + Byte(sub) + DWord(static_cast<std::uint32_t>(NextActionSerial())) + Byte(mode) +
        Byte(kind) + Word(valueA) + Word(valueB) + Word(valueC) + Byte(valueD));
}

}  // namespace xv
