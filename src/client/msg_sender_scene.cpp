// The builder's messages of the work areas, the scene events and their follow-ups, the jail, the
// organisations and a few single-purpose codes.
#include <string>

#include "client/msg_sender.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/small_utils.h"

namespace xv {
namespace {

using namespace xv::literals;

// Turns a call into one binary message: a code byte, in many cases a sub-code, then fixed-width
// fields or text, handed to Queue as a single byte string. Text is appended with no length in
// front, so it stands last and runs to the end of the message. Messages that carry a serial call
// NextActionSerial once while they are built. Outside state, such as the own map or a player's id,
// comes through optional hooks_, with a fallback where a hook is not set. A call that fails a
// check returns before Queue, in some cases after a Note.
constexpr int kOpenPostOffice = 0x3B;
constexpr int kCmd133 = 0x85;
constexpr int kCmd86 = 0x56;
constexpr int kSceneCmd87 = 0x57;
constexpr int kWorkCommand = 0x5A;
constexpr int kWorkCmd91 = 0x5B;
constexpr int kWorkStep = 0x5C;
constexpr int kCmd147 = 0x93;
constexpr int kCmd148 = 0x94;
constexpr int kMail = 0x31;
// Both mail messages here start 31 AA, so the third byte is the one that tells them apart.
constexpr int kMailSubCode = 0xAA;
constexpr int kMailArchive = 2;
constexpr int kOrgCommand = 0x4F;
constexpr int kEventFired = 0x6B;
constexpr int kEventEffect = 0x6F;
constexpr int kMapWindow = 0x7A;
constexpr int kSceneCmd127 = 0x7F;
constexpr int kFlowers = 0x80;
constexpr int kFlowersMark = 200;
constexpr int kCmd130 = 0x82;
constexpr int kCmd131 = 0x83;
constexpr int kJail = 0x8B;
constexpr int kAppearance = 0x91;
constexpr int kSceneServiceChannel = 0xC7;
constexpr int kServiceMail = 3;
// The id count of 0x6B travels in a single byte, whose largest value is 255.
constexpr std::size_t kMaxFirstIds = 255;
// The inns, where no one is attacked.
constexpr int kInnMaps[] = {1309, 1310, 2822, 2823, 3309, 3310, 3320, 3321};

// The byte sum of 0x6B and 0x6F: every body byte after the sum field, as unsigned values.
std::uint32_t ByteSum(const Bytes& body) {
  std::uint32_t sum = 0;
  // Plain char may be signed: without the cast a byte FF would add -1, and the body 01 FF would
  // sum to 0 instead of 256.
  for (const char c : body) sum += static_cast<std::uint8_t>(c);
  return sum;
}

}  // namespace

void Tqe_MsgSender::SendOpenPostOffice() { Queue(Byte(kOpenPostOffice)); }
void Tqe_MsgSender::SendCmd133() { Queue(Byte(kCmd133)); }

void Tqe_MsgSender::SendCmd86Sub1() { Queue(Byte(kCmd86) + Byte(1)); }

void Tqe_MsgSender::SendBillboardRequest(int board) { Queue(Byte(kCmd86) + Byte(board)); }

void Tqe_MsgSender::SendCmd87Sub1() {
  // The serial follows the sub-code here, while 0x5A and 0x5C put it straight after the code byte.
  Queue(Byte(kSceneCmd87) + Byte(1) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendWorkCommand(int kind, int value1, int value2, int value3, int value4, int value5) {
  const Bytes serial = DWord(static_cast<std::uint32_t>(NextActionSerial()));
  Queue(Byte(kWorkCommand) + serial + Byte(kind) + Byte(value1) + Byte(value2) + Word(value3) + Word(value4) +
        Byte(value5));
}

void Tqe_MsgSender::SendWorkCmd91(int value) { Queue(Byte(kWorkCmd91) + Word(value)); }

void Tqe_MsgSender::SendWorkStep(int value1, int value2, int value3, int value4, int value5) {
  const Bytes serial = DWord(static_cast<std::uint32_t>(NextActionSerial()));
  Queue(Byte(kWorkStep) + serial + Byte(value1) + Byte(value2) + Word(value3) + Word(value4) + Byte(value5));
}

// The sub-code picks the layout, and arguments that the layout has no place for are ignored.
// Sub-code 3 with value 5, for instance, gives 93 03, the word 5 and a serial, whatever text
// holds.
void Tqe_MsgSender::SendCmd147(int subCode, int value, std::string_view text, bool hallBuilding) {
  Bytes m = Byte(kCmd147);
  switch (subCode) {
    case 1:
    case 7:
      m += Byte(subCode);
      break;
    case 2:
    case 9:
    case 10:
    case 13:
    case 14:
    case 15:
      m += Byte(subCode);
      m.append(text);
      break;
    case 3:
      m += Byte(subCode) + Word(value) + DWord(static_cast<std::uint32_t>(NextActionSerial()));
      break;
    case 4:
    case 6:
      m += Byte(subCode) + Word(value);
      break;
    case 5:
    case 8:
      m += Byte(subCode) + Word(value);
      m.append(text);
      break;
    case 11:
    case 12:
      // The flag goes out inverted: true is sent as 0, false as 1.
      m += Byte(subCode) + Byte(hallBuilding ? 0 : 1);
      m.append(text);
      break;
    default:
      break;  // the code byte alone
  }
  Queue(m);
}

void Tqe_MsgSender::SendCmd148(int subCode, std::uint32_t id, std::string_view text, int value) {
  // Only 1 to 23 pass; unlike in SendCmd147, a sub-code out of range sends nothing at all.
  if (subCode <= 0 || subCode >= 24) return;
  Bytes m = Byte(kCmd148) + Byte(subCode);
  switch (subCode) {
    case 1:
    case 3:
    case 12:
    case 23:
      m += DWord(id);
      break;
    case 2:
      m += DWord(id) + Byte(value);
      break;
    case 10:
    case 15:
      m += Byte(value);
      break;
    case 14:
    case 17:
    case 18:
      m.append(text);
      break;
    case 16:
      m += Byte(value);
      m.append(text);
      break;
    default:
      // Sub-codes 4 to 9, 11, 13 and 19 to 22 end here, so id, text and value are dropped for
      // them.
      break;  // the sub-code alone
  }
  Queue(m);
}

// The kind stands where SendMailArchiveNotice has its fixed 2, so kind 2 differs from that notice
// only by lacking the last byte.
void Tqe_MsgSender::SendMailListRequest(int kind) { Queue(Byte(kMail) + Byte(kMailSubCode) + Byte(kind)); }

void Tqe_MsgSender::SendMailArchiveNotice(int value) {
  Queue(Byte(kMail) + Byte(kMailSubCode) + Byte(kMailArchive) + Byte(value));
}

void Tqe_MsgSender::SendOrgCommand2(std::string_view text) {
  Bytes m = Byte(kOrgCommand) + Byte(2);
  m.append(text);
  Queue(m);
}

void Tqe_MsgSender::SendOrgCommand(int subCode, std::uint32_t orgId, std::string_view text) {
  Bytes m = Byte(kOrgCommand);
  if (subCode == 4) {
    m += Byte(4);
    m.append(text);
  } else if (subCode == 5) {
    m += Byte(5) + DWord(orgId);
    m.append(text);
  } else if (subCode == 6) {
    m += Byte(6) + DWord(orgId);
  } else {
    // Sub-codes 2 and 7 have methods of their own; passed in here they send nothing.
    return;
  }
  Queue(m);
}

void Tqe_MsgSender::SendOrgCommand7() { Queue(Byte(kOrgCommand) + Byte(7)); }

void Tqe_MsgSender::SendCmd87Sub3() {
  Queue(Byte(kSceneCmd87) + Byte(3) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendCmd87Sub4() {
  Queue(Byte(kSceneCmd87) + Byte(4) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendCmd87Sub5() {
  Queue(Byte(kSceneCmd87) + Byte(5) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendCmd87Sub6() {
  Queue(Byte(kSceneCmd87) + Byte(6) + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

// Both id lists go out as words, one after the other, and only the first is counted. With firstIds
// {7, 9} and secondIds {4} the count byte is 2 and three words follow; what comes after the
// counted ones belongs to the second list. More than 255 first ids would not fit the count, so the
// event is then dropped without a Note.
void Tqe_MsgSender::SendEventFired(int eventNumber, std::int32_t eventValue, const std::vector<std::int32_t>& firstIds,
                                   const std::vector<std::int32_t>& secondIds) {
  if (firstIds.size() > kMaxFirstIds) return;
  Bytes first;
  for (const std::int32_t id : firstIds) first += Word(id);
  Bytes second;
  for (const std::int32_t id : secondIds) second += Word(id);
  const int map = hooks_.ownMapNumber ? hooks_.ownMapNumber() : 0;
  const Bytes head = Word(map) + DWord(static_cast<std::uint32_t>(NextActionSerial())) + Word(eventNumber) +
                     SignedIntToChars(eventValue) + Byte(static_cast<int>(firstIds.size()));
  // The body is built once and used for both the sum and the message. Building it again would call
  // NextActionSerial again, and the sum might no longer fit the bytes sent. The sum leaves out the
  // code byte and itself.
  const Bytes body = head + first + second;
  Queue(Byte(kEventFired) + DWord(ByteSum(body)) + body);
}

void Tqe_MsgSender::SendEventEffect(int eventNumber, int effectNumber) {
  const int map = hooks_.ownMapNumber ? hooks_.ownMapNumber() : 0;
  const Bytes body =
      Word(map) + DWord(static_cast<std::uint32_t>(NextActionSerial())) + Word(eventNumber) + Word(effectNumber);
  Queue(Byte(kEventEffect) + DWord(ByteSum(body)) + body);
}

void Tqe_MsgSender::SendMapWindowRequest() { Queue(Byte(kMapWindow)); }

void Tqe_MsgSender::SendCmd127(std::string_view body) {
  Bytes m = Byte(kSceneCmd127);
  m.append(body);
  Queue(m);
}

void Tqe_MsgSender::SendFlowers(int giftValue, std::string_view receiverName) {
  const std::optional<std::uint32_t> id =
      hooks_.onlinePlayerId ? hooks_.onlinePlayerId(receiverName) : std::nullopt;
  // A missing hook and a name without an id both end up here. The test is for presence, so an id
  // of 0 would still be sent.
  if (!id) {
    Note("无此玩家或玩家未上线，所以无法送花"_gbk);
    return;
  }
  Queue(Byte(kFlowers) + Word(giftValue) + Word(0) + Byte(kFlowersMark) + DWord(*id));
}

void Tqe_MsgSender::SendCmd130(const std::vector<int>& ids, int ownProfession) {
  // The range test must come before the cast, which keeps only the low eight bits: 260 would
  // otherwise be looked up as profession 4.
  if (ownProfession >= 0 && ownProfession <= 255 && IsMerchantProfession(static_cast<std::uint8_t>(ownProfession)))
    return;
  Bytes m = Byte(kCmd130);
  // No count is sent; the ids are two bytes each up to the end, and an empty list leaves the code
  // byte alone.
  for (const int id : ids) m += Word(id);
  Queue(m);
}

void Tqe_MsgSender::SendCmd131(const std::vector<int>& ids) {
  Bytes m = Byte(kCmd131);
  for (const int id : ids) m += Word(id);
  Queue(m);
}

void Tqe_MsgSender::SendRescuePrisoner(int entryNumber) { Queue(Byte(kJail) + Byte(1) + Word(entryNumber)); }

void Tqe_MsgSender::SendJailListChoice(int listNumber, std::uint32_t value) {
  Queue(Byte(kJail) + Byte(2) + Word(listNumber) + DWord(value));
}

// The checks run in the order map, sect, target, and the first that fails gives the only Note.
// Without the map hook the map is 0, which is no inn, so the first check passes.
void Tqe_MsgSender::SendArrestEnemy(std::uint32_t targetId, bool inSect) {
  const int map = hooks_.ownMapNumber ? hooks_.ownMapNumber() : 0;
  for (const int inn : kInnMaps) {
    if (map == inn) {
      Note("客栈内无法攻击"_gbk);
      return;
    }
  }
  if (!inSect) {
    Note("你目前未加入任何门派，不可使用抓拿公敌指令"_gbk);
    return;
  }
  if (targetId == 0) {
    Note("欲抓拿门派公敌请点选玩家"_gbk);
    return;
  }
  Queue(Byte(kJail) + Byte(3) + DWord(targetId));
}

void Tqe_MsgSender::SendAppearanceChange(int appearance, int secondChoice, int kind) {
  Bytes m = Byte(kAppearance) + Byte(appearance) + Byte(secondChoice) +
            DWord(static_cast<std::uint32_t>(NextActionSerial()));
  // A kind outside 1 to 3 is left out rather than sent as 0, which makes the message one byte
  // shorter.
  if (kind >= 1 && kind <= 3) m += Byte(kind);
  Queue(m);
}

void Tqe_MsgSender::SendServiceMail(std::string_view text) {
  Bytes m = Byte(kSceneServiceChannel) + Byte(kServiceMail);
  m.append(text);
  Queue(m);
}

// The caller supplies the whole message, code byte included; nothing is added or checked.
void Tqe_MsgSender::SendRaw(std::string_view message) { Queue(Bytes(message)); }

}  // namespace xv
