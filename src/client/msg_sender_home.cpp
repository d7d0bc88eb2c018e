/*
 * Builds requests of code 0x9E through SendHomeCommand, which puts the code and sub-code before
 * the body, and requests of code 0x9D directly through Queue. Many methods just lay out their
 * arguments as bytes. Others first check an argument or ask a hook about the player's state, and a
 * refusal ends in a Note or a silent return with nothing queued. Hooks are optional: an unset one
 * skips its test, except that a missing map number counts as 0 and so fails the home test. Nothing
 * is stored here between calls.
 */
#include "client/msg_sender.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"

namespace xv {
namespace {

// First byte of the furniture, cabinet and plot messages at the end of the file; the byte after it
// selects the command.
constexpr int kFurnitureCommand = 0x9D;
// The two kinds that may open furnishing. The kind is also sent as the sub-code, and just the
// first is tied to a place.
constexpr int kFurnishFromTool = 1, kFurnishSecondKind = 4;
// These are thousands of the map number, so maps 23000 to 24999 count as home.
constexpr int kHomeArea = 23, kUpperHomeArea = 24;
// Above 32767, so it needs an unsigned type if held in 16 bits.
constexpr std::uint16_t kOwlItem = 58384;
constexpr int kFortWarEnter = 70, kFortWarJoin = 71, kAttackers = 2;
constexpr std::size_t kPlacedObjectBytes = 6;

// Checks the length alone and returns a copy. It runs while the caller is still building the body,
// so a wrong length, including an empty object, throws before anything is queued.
Bytes PlacedObjectBytes(std::string_view object) {
  if (object.size() != kPlacedObjectBytes) throw RangeError("message builder: a placed object is six bytes");
  return Bytes(object);
}

}  // namespace

void Tqe_MsgSender::SendHomeCmd1(std::string_view body) { SendHomeCommand(1, body); }
void Tqe_MsgSender::SendHomeCmd2(std::string_view body) { SendHomeCommand(2, body); }
void Tqe_MsgSender::SendHomeCmd3() { SendHomeCommand(3, {}); }
void Tqe_MsgSender::SendHomeCmd4(std::string_view name) { SendHomeCommand(4, name); }
void Tqe_MsgSender::SendHomeCmd5(std::string_view name) { SendHomeCommand(5, name); }
void Tqe_MsgSender::SendHomeCmd6() { SendHomeCommand(6, {}); }
void Tqe_MsgSender::SendHomeCmd7() { SendHomeCommand(7, {}); }
// Sub-code 8 has two forms, told apart by the body byte: 1 here, 2 in SendHomeCmd8Own.
void Tqe_MsgSender::SendHomeCmd8Org() { SendHomeCommand(8, Byte(1)); }
void Tqe_MsgSender::SendHomeCmd8Own() { SendHomeCommand(8, Byte(2)); }
void Tqe_MsgSender::SendHomeCmd9(std::string_view body) { SendHomeCommand(9, body); }
void Tqe_MsgSender::SendHomeCmd10(int choice) { SendHomeCommand(10, Byte(choice)); }
void Tqe_MsgSender::SendHomeCmd11(std::string_view body) { SendHomeCommand(11, body); }
void Tqe_MsgSender::SendHomeCmd12(std::string_view body) { SendHomeCommand(12, body); }
void Tqe_MsgSender::SendHomeCmd13() { SendHomeCommand(13, {}); }
void Tqe_MsgSender::SendHomeCmd15(std::string_view body) { SendHomeCommand(15, body); }
void Tqe_MsgSender::SendHomeCmd16() { SendHomeCommand(16, {}); }
void Tqe_MsgSender::SendHomeCmd18(int slot) { SendHomeCommand(18, Byte(slot)); }
void Tqe_MsgSender::SendHomeCmd19(int slot) { SendHomeCommand(19, Byte(slot)); }
void Tqe_MsgSender::SendHomeCmd20() { SendHomeCommand(20, {}); }
void Tqe_MsgSender::SendHomeCmd21(std::string_view body) { SendHomeCommand(21, body); }
void Tqe_MsgSender::SendHomeCmd67(std::string_view body) { SendHomeCommand(67, body); }
void Tqe_MsgSender::SendHomeCmd22(int slot) { SendHomeCommand(22, Byte(slot)); }
void Tqe_MsgSender::SendHomeCmd24() { SendHomeCommand(24, {}); }
void Tqe_MsgSender::SendHomeCmd25(std::string_view body) { SendHomeCommand(25, body); }
void Tqe_MsgSender::SendHomeCmd26(std::string_view body) { SendHomeCommand(26, body); }
void Tqe_MsgSender::SendHomeCmd27(std::string_view body) { SendHomeCommand(27, body); }
void Tqe_MsgSender::SendHomeCmd30(std::string_view body) { SendHomeCommand(30, body); }
void Tqe_MsgSender::SendHomeCmd31(std::string_view body) { SendHomeCommand(31, body); }
void Tqe_MsgSender::SendHomeCmd32(std::string_view body) { SendHomeCommand(32, body); }
void Tqe_MsgSender::SendHomeCmd33() { SendHomeCommand(33, {}); }
void Tqe_MsgSender::SendHomeCmd34() { SendHomeCommand(34, {}); }
void Tqe_MsgSender::SendHomeCmd35() { SendHomeCommand(35, {}); }
void Tqe_MsgSender::SendHomeCmd36() { SendHomeCommand(36, {}); }
void Tqe_MsgSender::SendHomeCmd37() { SendHomeCommand(37, {}); }
// The player is told of the cancelled porter as soon as the request is handed on, without waiting
// for an answer.
void Tqe_MsgSender::SendCancelPorter() {
  SendHomeCommand(38, {});
  Note(GbkString<"脚夫功能已取消">());
}
void Tqe_MsgSender::SendHomeCmd52() { SendHomeCommand(52, {}); }
void Tqe_MsgSender::SendHomeCmd53() { SendHomeCommand(53, {}); }
// The entry byte comes first because the text has no length field and fills the rest of the
// message.
void Tqe_MsgSender::SendHomeCmd17(int entry, std::string_view text) { SendHomeCommand(17, Byte(entry) + Bytes(text)); }
void Tqe_MsgSender::SendHomeCmd23(std::string_view purchases) { SendHomeCommand(23, purchases); }
void Tqe_MsgSender::SendHomeCmd28() { SendHomeCommand(28, {}); }
void Tqe_MsgSender::SendHomeCmd29() { SendHomeCommand(29, {}); }
void Tqe_MsgSender::SendLogisticsCmd40() { SendHomeCommand(40, {}); }
void Tqe_MsgSender::SendLogisticsCmd42() { SendHomeCommand(42, {}); }
void Tqe_MsgSender::SendLogisticsCmd44() { SendHomeCommand(44, {}); }
void Tqe_MsgSender::SendLogisticsCmd47() { SendHomeCommand(47, {}); }

// Throws RangeError unless the object is exactly six bytes.
void Tqe_MsgSender::SendHomeCmd41(std::string_view object) { SendHomeCommand(41, PlacedObjectBytes(object)); }

// Kinds other than 1 and 2 are dropped without a note.
void Tqe_MsgSender::SendHomeCmd43(int kind, std::string_view name) {
  if (kind != 1 && kind != 2) return;
  // Stops players from authorizing themselves. The comparison is byte for byte, so the name must
  // be in the same encoding as the one the hook returns.
  if (hooks_.ownName && Bytes(name) == hooks_.ownName()) {
    Note(GbkString<"不能授权给自己">());
    return;
  }
  SendHomeCommand(43, Byte(kind) + Bytes(name));
}

void Tqe_MsgSender::SendHomeCmd45(std::string_view text) { SendHomeCommand(45, text); }
// The body is always ten bytes, the four-byte value and then the six-byte object; another object
// length throws.
void Tqe_MsgSender::SendHomeCmd46(std::uint32_t value, std::string_view object) {
  SendHomeCommand(46, DWord(value) + PlacedObjectBytes(object));
}
void Tqe_MsgSender::SendHomeCmd48(int value) { SendHomeCommand(48, Byte(value)); }
void Tqe_MsgSender::SendHomeCmd49(int value) { SendHomeCommand(49, Byte(value)); }
// Shares sub-code 49 with SendHomeCmd49; the two differ in the body length, two bytes here and one
// there.
void Tqe_MsgSender::SendWorkBytes(int first, int second) { SendHomeCommand(49, Byte(first) + Byte(second)); }

// Asks for an owl only if none is carried and the owl's state allows it.
void Tqe_MsgSender::SendHomeCmd50() {
  // Tested first, so a player who already carries one gets the note even when the state test would
  // refuse silently.
  if (hooks_.carriesItem && hooks_.carriesItem(kOwlItem)) {
    Note(GbkString<"已经有一支枭了">());
    return;
  }
  if (hooks_.owlStateAllows && !hooks_.owlStateAllows()) return;
  SendHomeCommand(50, {});
}

void Tqe_MsgSender::SendHomeCmd51(int value) { SendHomeCommand(51, Byte(value)); }

// A choice outside 0 to 255 does not fit the single byte and is dropped: 255 is sent, 256 is not.
void Tqe_MsgSender::SendHomeCmd54(int choice) {
  if (choice < 0 || choice > 0xFF) return;
  SendHomeCommand(54, Byte(choice));
}

// Refused with a note while an inner art that affects vitality is selected.
void Tqe_MsgSender::SendHomeCmd56() {
  if (hooks_.vitalityArtSelected && hooks_.vitalityArtSelected()) {
    Note(GbkString<"勾选影响精气神的内功,无法舒精活脉">());
    return;
  }
  SendHomeCommand(56, {});
}

// The own character is no valid target and gets a note instead. If the hook is unset, the id goes
// out unchecked.
void Tqe_MsgSender::SendHomeCmd58(std::uint32_t characterId) {
  if (hooks_.ownCharacterId && characterId == hooks_.ownCharacterId()) {
    Note(GbkString<"别闹了！">());
    return;
  }
  SendHomeCommand(58, DWord(characterId));
}

void Tqe_MsgSender::SendHomeCmd59(int answer) { SendHomeCommand(59, Byte(answer)); }
void Tqe_MsgSender::SendHomeCmd60(int answer) { SendHomeCommand(60, Byte(answer)); }
void Tqe_MsgSender::SendSectMergeAgree() { SendHomeCommand(61, {}); }
void Tqe_MsgSender::SendHomeCmd62(int light, std::string_view wish) { SendHomeCommand(62, Byte(light) + Bytes(wish)); }

// The day's limit is read from the hook. This method does not mark the wish as made, so the hook's
// answer has to change elsewhere.
void Tqe_MsgSender::SendHomeCmd63(int value) {
  if (hooks_.wishedToday && hooks_.wishedToday()) {
    Note(GbkString<"你今天许过愿了">());
    return;
  }
  SendHomeCommand(63, Byte(value));
}

// Has the same three-byte body as SendHomeCmd66; the sub-code alone tells the two requests apart.
void Tqe_MsgSender::SendHomeCmd65(int jewelId, int value) { SendHomeCommand(65, Word(jewelId) + Byte(value)); }
void Tqe_MsgSender::SendHomeCmd66(int jewelId, int value) { SendHomeCommand(66, Word(jewelId) + Byte(value)); }
void Tqe_MsgSender::SendHomeCmd68(std::uint32_t value, int ship) { SendHomeCommand(68, DWord(value) + Word(ship)); }

// Handles sub-codes 70 and 71 and ignores others. Entering carries no body, while joining sends
// the side as one byte.
void Tqe_MsgSender::SendFortWarCommand(int subCode, int side) {
  if (subCode == kFortWarEnter) {
    // This test covers entering alone; a call to join does not ask fortWarBlocked.
    if (hooks_.fortWarBlocked && hooks_.fortWarBlocked()) {
      Note(GbkString<"不是总坛组织人员或开战时间无法进入">());
      return;
    }
    SendHomeCommand(kFortWarEnter, {});
  } else if (subCode == kFortWarJoin) {
    // Only the attackers' side is closed: to the sea base's own members, who defend it, and to
    // a ghost boat.
    if (side == kAttackers && hooks_.inHeadquartersOrg && hooks_.inHeadquartersOrg()) {
      Note(GbkString<"总坛组织人员 无法加入攻方">());
      return;
    }
    if (side == kAttackers && hooks_.onGhostBoat && hooks_.onGhostBoat()) {
      Note(GbkString<"幽灵快艇不能参战">());
      return;
    }
    // Comes after the two notes for side 2. Side 1 reaches this line without those hooks being
    // asked, and a side such as 0 or 3 ends here silently.
    if (side != 1 && side != 2) return;
    SendHomeCommand(kFortWarJoin, Byte(side));
  }
}

void Tqe_MsgSender::SendHomeCmd73(std::string_view text) { SendHomeCommand(73, text); }
void Tqe_MsgSender::SendHomeCmd75(int value, int word) { SendHomeCommand(75, Byte(value) + Word(word)); }

// The hook reports readiness, so the request is refused when it answers false, unlike the hooks
// above that report an obstacle.
void Tqe_MsgSender::SendHomeCmd77() {
  if (hooks_.stoneMakerReady && !hooks_.stoneMakerReady()) {
    Note(GbkString<"晶炼资料不足喔">());
    return;
  }
  SendHomeCommand(77, {});
}

// The text has no length field. The two words after it take a fixed four bytes, so the text is
// whatever stands before the last four.
void Tqe_MsgSender::SendHomeCmd78(std::string_view text, int first, int second) {
  SendHomeCommand(78, Bytes(text) + Word(first) + Word(second));
}
void Tqe_MsgSender::SendHomeCmd79(int value) { SendHomeCommand(79, Word(value)); }
// As in SendHomeCmd78 the text comes first, but here the fixed tail is three bytes, a word and a
// byte.
void Tqe_MsgSender::SendHomeCmd81(std::string_view text, int word, int value) {
  SendHomeCommand(81, Bytes(text) + Word(word) + Byte(value));
}
void Tqe_MsgSender::SendHomeCmd83(std::string_view body) { SendHomeCommand(83, body); }
void Tqe_MsgSender::SendHomeCmd84(std::string_view body) { SendHomeCommand(84, body); }
void Tqe_MsgSender::SendHomeCmd85(int parameter) { SendHomeCommand(85, Byte(parameter)); }
void Tqe_MsgSender::SendHomeCmd88(std::string_view text) { SendHomeCommand(88, text); }
void Tqe_MsgSender::SendHomeCmd89(int value) { SendHomeCommand(89, Word(value)); }

// A second value outside 0 to 255 drops the request, because it has one byte in the message.
void Tqe_MsgSender::SendCmd157(int first, int second) {
  if (second < 0 || second > 0xFF) return;
  Queue(Byte(kFurnitureCommand) + Byte(first) + Byte(second));
}

// Accepts kinds 1 and 4; others are dropped without a note. The layout and the end of furnishing
// go out as sub-codes 2 and 3 from the methods below.
void Tqe_MsgSender::SendFurnishStart(int kind) {
  if (kind != kFurnishFromTool && kind != kFurnishSecondKind) return;
  // Kind 4 skips this block and may start on any map.
  if (kind == kFurnishFromTool) {
    // Whole-number division drops the map's last three digits: 23015 gives 23 and passes, 25001
    // gives 25 and is refused with the note.
    const int area = (hooks_.ownMapNumber ? hooks_.ownMapNumber() : 0) / 1000;
    if (area != kHomeArea && area != kUpperHomeArea) {
      Note(GbkString<"需在家中才能布置">());
      return;
    }
  }
  Queue(Byte(kFurnitureCommand) + Byte(kind));
}

// The layout is copied as given, with neither a count nor a length before it.
void Tqe_MsgSender::SendFurnishLayout(std::string_view layout) { Queue(Byte(kFurnitureCommand) + Byte(2) + Bytes(layout)); }
void Tqe_MsgSender::SendFurnishEnd() { Queue(Byte(kFurnitureCommand) + Byte(3)); }

// Accepts sub-codes 7 and 8 with a cabinet number that fits one byte. The message is then always
// eight bytes: three single bytes, two words and the closing subValue.
void Tqe_MsgSender::SendCabinetItem(int subCode, int cabinet, int itemId, int value, int subValue) {
  if (cabinet < 0 || cabinet > 0xFF || (subCode != 7 && subCode != 8)) return;
  Queue(Byte(kFurnitureCommand) + Byte(subCode) + Byte(cabinet) + Word(itemId) + Word(value) + Byte(subValue));
}

void Tqe_MsgSender::SendCabinetClose(int cabinet) {
  if (cabinet < 0 || cabinet > 0xFF) return;
  Queue(Byte(kFurnitureCommand) + Byte(14) + Byte(cabinet));
}
// Adds just the code, so the body must begin with the sub-code byte.
void Tqe_MsgSender::SendPlotCommand(std::string_view body) { Queue(Byte(kFurnitureCommand) + Bytes(body)); }

}  // namespace xv
