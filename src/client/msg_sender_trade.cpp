// The economy's messages: NPC services and stores, the bank, the auction, player trade, bounty
// hunters, mail, the escort agency and the post office, and the two-byte requests of code 36.
#include "client/msg_sender.h"

#include "core/gbk_text.h"

namespace xv {
namespace {

// These are the leading bytes of the message bodies below; the sub-codes go second, and the
// invite, action, item and money values of a trade message go third.
constexpr int kEcoOpenNpcService = 0x09;
constexpr int kEcoStoreBuy = 0x0A;
constexpr int kEcoTrade = 0x1C;
constexpr int kEcoTradeSubCode = 1;
constexpr int kEcoTradeInvite = 1, kTradeAction = 2, kTradeItem = 3, kTradeMoney = 4;
constexpr int kEcoBankMoney = 0x21;
constexpr int kEcoBankRemit = 2;
constexpr int kEcoDepositItem = 0x22;
constexpr int kEcoOpenBank = 0x23;
constexpr int kEcoAuctionCommand = 0x24;
constexpr int kEcoAuctionCloseSubCode = 2;
constexpr int kEcoCmd43 = 0x2B;
constexpr int kEcoStoreSell = 0x32;
constexpr int kEcoAuctionOpen = 0x34;
constexpr int kEcoAuctionSell = 0x35;
constexpr int kEcoAuctionBid = 0x36;
constexpr int kEcoMailArchive = 0x37;
constexpr int kEcoMailArchiveSubCode = 0xFF;
constexpr int kEcoCmd58 = 0x3A;
constexpr int kEcoPostJob = 0x3C;
constexpr int kEcoEscortConsign = 0x3D;
constexpr int kEcoCmd62 = 0x3E;
constexpr int kEcoEscortReceive = 0x3F;
constexpr int kEcoEscortCommand = 0x40;
constexpr int kEcoEscortJob = 0x41;
constexpr int kEcoCmd66 = 0x42;
constexpr int kEcoCmd67 = 0x43;
constexpr int kEcoCmd85 = 0x55;
constexpr int kEcoBounty = 0x64;
constexpr int kEcoBuyHunterLicence = 0x65;
constexpr int kEcoBankStoreRecord = 0x71;

// Staff characters may not trade; the game masters (351..360) may.
bool TradeBarredId(std::uint32_t id) { return (id >= 71 && id <= 350) || (id >= 361 && id <= 400); }

}  // namespace

// The item layout shared by several messages below. A count is left to the caller because its
// width differs: a Word in SendDepositItem, a Byte in SendAuctionSell and SendEscortConsign.
Bytes Tqe_MsgSender::ItemFields(int itemId, int itemValue, int itemByte) const {
  return Word(itemId) + Word(itemValue) + Byte(itemByte);
}

// The prefix counts bytes, not characters, so a name of two Chinese characters in GBK goes as 4
// and then four bytes. The text must not exceed 255 bytes, or its length does not fit the prefix.
Bytes Tqe_MsgSender::Str8(std::string_view text) const {
  Bytes out = Byte(static_cast<int>(text.size()));
  out.append(text);
  return out;
}

Bytes Tqe_MsgSender::Str16(std::string_view text) const {
  Bytes out = Word(static_cast<int>(text.size()));
  out.append(text);
  return out;
}

// highest is the last index to send, not a count: with five bytes and highest 2, three go out. A
// shorter vector ends the run early, and a negative highest gives an empty run.
Bytes Tqe_MsgSender::ByteRun(const std::vector<std::uint8_t>& bytes, int highest) const {
  Bytes out;
  for (int i = 0; i <= highest && i < static_cast<int>(bytes.size()); ++i) out += static_cast<char>(bytes[static_cast<std::size_t>(i)]);
  return out;
}

void Tqe_MsgSender::SendOpenNpcService(int serviceId) {
  // The action serial closes this message, as it does those of deposits and jobs; the store, trade
  // and auction messages carry none.
  Queue(Byte(kEcoOpenNpcService) + Word(serviceId) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

// The records must arrive fully encoded, since they follow the code with no count or length added
// here.
void Tqe_MsgSender::SendStoreBuy(std::string_view records) { Queue(Byte(kEcoStoreBuy) + Bytes(records)); }

void Tqe_MsgSender::SendTradeInvite(std::uint32_t playerId) {
  // Without the hook the id is 0, which lies outside the barred ranges, so the invitation is sent.
  // A barred sender, 350 for example, gets no notice.
  const std::uint32_t own = hooks_.ownCharacterId ? hooks_.ownCharacterId() : 0;
  if (TradeBarredId(own)) return;
  Queue(Byte(kEcoTrade) + Byte(kEcoTradeSubCode) + Byte(kEcoTradeInvite) + DWord(playerId));
}

void Tqe_MsgSender::SendTradeAction(int action) { Queue(Byte(kEcoTrade) + Byte(kEcoTradeSubCode) + Byte(kTradeAction) + Byte(action)); }

void Tqe_MsgSender::SendTradeItem(int direction, int itemId, int itemValue, int itemByte) {
  // Id and value travel as one block behind its own length, with the item byte outside it, so
  // ItemFields does not fit here.
  Queue(Byte(kEcoTrade) + Byte(kEcoTradeSubCode) + Byte(kTradeItem) + Byte(direction) + Str16(Word(itemId) + Word(itemValue)) +
        Byte(itemByte) + Byte(1));
}

void Tqe_MsgSender::SendTradeMoney(std::uint32_t amount) {
  Queue(Byte(kEcoTrade) + Byte(kEcoTradeSubCode) + Byte(kTradeMoney) + DWord(amount));
}

void Tqe_MsgSender::SendBankMoney(int subCode, std::uint32_t amount) {
  Queue(Byte(kEcoBankMoney) + Byte(subCode) + DWord(amount) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendBankRemit(std::int32_t amount, std::string_view receiver) {
  // A negative amount would become a huge unsigned one in the cast below, -1 turning into
  // 4294967295. Zero passes.
  if (amount < 0) return;
  // The receiver has no length prefix, so it must stay the last field: it ends where the message
  // ends.
  Queue(Byte(kEcoBankMoney) + Byte(kEcoBankRemit) + DWord(static_cast<std::uint32_t>(amount)) + DWord(static_cast<std::uint32_t>(NextActionSerial())) +
        Bytes(receiver));
}

void Tqe_MsgSender::SendDepositItem(int kind, int itemId, int itemValue, int itemByte, int count) {
  Queue(Byte(kEcoDepositItem) + Byte(kind) + ItemFields(itemId, itemValue, itemByte) + Word(count) +
        DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendOpenBank() {
  // A missing hook counts as unlocked. When locked, the player gets the note and no request is
  // queued.
  if (hooks_.moneyLocked && hooks_.moneyLocked()) {
    Note("钱装上锁，请开通手机锁"_gbk);
    return;
  }
  Queue(Byte(kEcoOpenBank));
}

void Tqe_MsgSender::SendAuctionClose() { Queue(Byte(kEcoAuctionCommand) + Byte(kEcoAuctionCloseSubCode)); }

void Tqe_MsgSender::SendCmd36(int first, int second) { Queue(Byte(kEcoAuctionCommand) + Byte(first) + Byte(second)); }

void Tqe_MsgSender::SendCmd43() { Queue(Byte(kEcoCmd43)); }

void Tqe_MsgSender::SendStoreSell(std::string_view records) { Queue(Byte(kEcoStoreSell) + Bytes(records)); }

void Tqe_MsgSender::SendAuctionOpen() { Queue(Byte(kEcoAuctionOpen)); }

void Tqe_MsgSender::SendAuctionSell(int channel, int itemId, int itemValue, int itemByte, int count, std::uint32_t price) {
  Queue(Byte(kEcoAuctionSell) + Byte(channel) + ItemFields(itemId, itemValue, itemByte) + Byte(count) + DWord(price));
}

// offer counts from 0 here and from 1 in the message, so the first offer goes as 1.
void Tqe_MsgSender::SendAuctionBid(int offer, std::uint32_t bid) { Queue(Byte(kEcoAuctionBid) + Byte(offer + 1) + DWord(bid)); }

void Tqe_MsgSender::SendMailArchive(std::string_view first, std::string_view second) {
  // The two texts are joined with nothing between them, so any mark of where the first one ends
  // must be part of the texts.
  Queue(Byte(kEcoMailArchive) + Byte(kEcoMailArchiveSubCode) + Bytes(first) + Bytes(second));
}

void Tqe_MsgSender::SendCmd58Bytes(const std::vector<std::uint8_t>& bytes, int highest) {
  Queue(Byte(kEcoCmd58) + ByteRun(bytes, highest));
}

void Tqe_MsgSender::SendPostJob(int itemId, int itemValue, int itemByte) {
  Queue(Byte(kEcoPostJob) + ItemFields(itemId, itemValue, itemByte) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendEscortConsign(std::string_view receiver, int itemId, int itemValue, int itemByte, int count) {
  // The receiver stands before other fields here, so unlike in SendBankRemit it needs its length
  // in front.
  Queue(Byte(kEcoEscortConsign) + Str8(receiver) + ItemFields(itemId, itemValue, itemByte) + Byte(count));
}

void Tqe_MsgSender::SendCmd62() { Queue(Byte(kEcoCmd62)); }

void Tqe_MsgSender::SendEscortReceive(std::string_view text) { Queue(Byte(kEcoEscortReceive) + Bytes(text)); }

void Tqe_MsgSender::SendEscortCommand(int command) { Queue(Byte(kEcoEscortCommand) + Byte(command)); }

void Tqe_MsgSender::SendEscortJob(int itemId, int itemValue, int itemByte) {
  Queue(Byte(kEcoEscortJob) + ItemFields(itemId, itemValue, itemByte) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendCmd66Bytes(const std::vector<std::uint8_t>& bytes, int highest) {
  Queue(Byte(kEcoCmd66) + ByteRun(bytes, highest));
}

void Tqe_MsgSender::SendCmd67(int command, std::uint32_t value) {
  Queue(Byte(kEcoCmd67) + Byte(command) + DWord(value) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendCmd85(std::string_view text) { Queue(Byte(kEcoCmd85) + Bytes(text)); }

void Tqe_MsgSender::SendBounty(std::string_view name, std::uint32_t bounty) { Queue(Byte(kEcoBounty) + Str8(name) + DWord(bounty)); }

void Tqe_MsgSender::SendBuyHunterLicence() { Queue(Byte(kEcoBuyHunterLicence)); }

void Tqe_MsgSender::SendBankStoreRecord(int itemId, int itemValue, int itemByte) {
  // Neither a count nor a serial follows the item, unlike in SendDepositItem.
  Queue(Byte(kEcoBankStoreRecord) + ItemFields(itemId, itemValue, itemByte));
}

}  // namespace xv
