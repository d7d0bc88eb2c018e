/*
 * Builds the client's outgoing messages as byte strings and hands them to the connection through
 * Queue. A message starts with its code byte; chat and name texts come last without a length, so
 * they run to the message's end. Numeric arguments pass through Byte and Word, which throw instead
 * of truncating, and senders with shared state build those fields first, so a bad value leaves
 * that state unchanged. Walks and placements share the last destination and position, and actions
 * share one serial counter. Facts about the game come through optional hooks.
 */
#include "client/msg_sender.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "client/checkpoint_routes.h"
#include "client/qe_comm.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "core/protocol_constants.h"
#include "core/qe_util.h"
#include "core/text_helpers.h"
#include "platform/clock.h"

namespace xv {
namespace {

using namespace xv::literals;

// Real destinations pass through Word and end at 65535, so this value cannot match one.
constexpr std::uint32_t kNoWalk = 0xFFFFFFFFu;
// 30 minutes; SendSceneChange adds its marker byte once more than this has passed.
constexpr std::uint32_t kSceneMarkerIntervalMs = 1800000;
constexpr std::uint32_t kWalkDistanceOverflow = 20000;
constexpr std::size_t kMaxGroupMoveMembers = 6;
constexpr std::size_t kMaxFriendChatIds = 255;

enum Code : std::uint8_t {
  kLogin = 1, kChat = 2, kWhisper = 3, kNearbyChat = 4, kQuit = 5, kWalk = 6, kPosition = 7,
  kSceneChange = 8, kUseItem = 11, kNickname = 19, kChangePasswords = 20, kEnterStep = 25, kValueEcho = 26,
  kRoleName = 32, kOptionSwitches = 36, kChannelSwitches = 42, kGroupPositions = 46, kGroupSceneChange = 47,
  kDeleteRole = 51, kSetPasswords = 88, kSceneChangeInRegion = 93, kTransferDone = 114,
  kRequestByte = 118, kReferrer = 121, kTableGame = 152, kContest = 155,
};

constexpr std::uint8_t kRaceFinish = 43, kRaceCheckpoint = 44, kRaceMove = 45;

Bytes CodeBytes(std::uint8_t code) { return Bytes(1, static_cast<char>(code)); }
Bytes CodeBytes(std::uint8_t code, std::uint8_t subCode) {
  return Bytes{static_cast<char>(code), static_cast<char>(subCode)};
}

// The generator is seeded once and shared by all calls; n must be at least 1, and the result lies
// in 0..n-1.
int UniformBelow(int n) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, n - 1)(generator);
}

// Truncated square root of dx^2 + dy^2 in signed 32-bit arithmetic; any overflow gives 20000.
std::uint32_t WalkDistance(std::int64_t dx, std::int64_t dy) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  // With both differences held to 32 bits, the squares below fit 64 bits. A sum over 2147483647
  // counts as overflow: 30 and 40 give 50, while 46341 and 0 give 20000.
  if (dx > kMax || dx < kMin || dy > kMax || dy < kMin) return kWalkDistanceOverflow;
  const std::int64_t sx = dx * dx, sy = dy * dy;
  if (sx > kMax || sy > kMax || sx + sy > kMax) return kWalkDistanceOverflow;
  // The floating-point root may be slightly off, so the loops settle it in whole numbers. The
  // largest result is 46340, which fits the walk message's 16-bit field.
  auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(sx + sy)));
  while (root * root > sx + sy) --root;
  while ((root + 1) * (root + 1) <= sx + sy) ++root;
  return static_cast<std::uint32_t>(root);
}

// Sub-codes of message 152 that the general sender is not used for.
bool IsUndefinedTableGameSubCode(int s) {
  return s == 0 || s == 1 || s == 7 || s == 13 || (s >= 30 && s <= 89) || (s >= 164 && s <= 170) ||
         s == 176 || s >= 194;
}

}  // namespace

Tqe_MsgSender::Tqe_MsgSender(Tqe_Commute& connection, MsgSenderHooks hooks)
    : connection_(connection), hooks_(std::move(hooks)) {
  // hooks_ is already in place here, so the marker interval starts on the same clock that
  // SendSceneChange compares with.
  timeMark_ = FrameClock();
}

Bytes Tqe_MsgSender::WordToChars(std::uint16_t value) const { return PackWord(value); }

Bytes Tqe_MsgSender::IntToChars(std::int32_t value) const {
  return PackDWord(static_cast<std::uint32_t>(value));
}

// A value such as 256 throws here; a plain cast would send 0.
Bytes Tqe_MsgSender::Byte(int value) const {
  if (value < 0 || value > 0xFF) throw RangeError("message builder: value out of byte range");
  return Bytes(1, static_cast<char>(value));
}

Bytes Tqe_MsgSender::Word(int value) const {
  if (value < 0 || value > 0xFFFF) throw RangeError("message builder: value out of word range");
  return WordToChars(static_cast<std::uint16_t>(value));
}

// Without a hook the monotonic clock is cut to 32 bits and wraps after about 49.7 days, so times
// have to be compared by unsigned difference.
std::uint32_t Tqe_MsgSender::FrameClock() const {
  return hooks_.frameClock ? hooks_.frameClock() : static_cast<std::uint32_t>(platform::MonotonicMs());
}

MapPosition Tqe_MsgSender::OwnPosition() const {
  return hooks_.ownPosition ? hooks_.ownPosition() : MapPosition{};
}

Bytes Tqe_MsgSender::LinkBlock() const {
  return hooks_.linkBlock ? hooks_.linkBlock() : Bytes(1, '\0');
}

void Tqe_MsgSender::Queue(const Bytes& message) { connection_.QueueMessage(message); }

void Tqe_MsgSender::Note(std::string_view text) const {
  if (hooks_.addNoteLine) hooks_.addNoteLine(text, 0);
}

// In transfer mode the counter is set to 1 on each call. Otherwise the fallback generator makes it
// grow by 1 to 5, so serial 7 and a draw of 3 give 11. The sum is unsigned because signed overflow
// would be undefined.
std::int32_t Tqe_MsgSender::NextActionSerial() {
  if (connection_.TransferMode) {
    actionSerial_ = 1;
    return 1;
  }
  const int step = 1 + (hooks_.random ? hooks_.random(5) : UniformBelow(5));
  actionSerial_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(actionSerial_) +
                                            static_cast<std::uint32_t>(step));
  return actionSerial_;
}

bool Tqe_MsgSender::InRange(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom, std::int32_t x, std::int32_t y) {
  return left <= x && x <= right && top <= y && y <= bottom;
}

// After this the next walk goes out even to the previous destination and reports distance 0.
// lastPos_ is left alone.
void Tqe_MsgSender::ResetWalkTarget() {
  lastDestX_ = kNoWalk;
  lastDestY_ = kNoWalk;
}

void Tqe_MsgSender::ResetForRelogin() {
  actionSerial_ = 0;
  lastPos_ = MapPosition{};
}

// SendLoginRecord reads both texts, so they must be set before the login is sent.
void Tqe_MsgSender::SetLoginTexts(Bytes launcherAccount, Bytes fileVersion) {
  launcherAccount_ = std::move(launcherAccount);
  fileVersion_ = std::move(fileVersion);
}

void Tqe_MsgSender::SendCoded(int code, std::string_view body) {
  Bytes message = Byte(code);
  message.append(body);
  Queue(message);
}

void Tqe_MsgSender::ShowPointsLine() {
  if (!hooks_.addChatLine) return;
  const std::int64_t points = hooks_.remainingPoints ? hooks_.remainingPoints() : 0;
  Bytes line(GbkString<"系统讯息: 剩下点数:">());
  line += std::to_string(points);
  line += "    可玩期限：永久免费"_gbk;
  hooks_.addChatLine(line, 12, true, -1);
}

void Tqe_MsgSender::SendCardRecharge(std::string_view, std::string_view, int) {}

void Tqe_MsgSender::SendLoginRecord(std::string_view account, std::string_view password) {
  // A writer of its own, so the password does not stay behind in the shared writer's buffer.
  TNetCommon_Write writer;
  writer.WriteByte(kLogin);
  writer.WriteChar('\0');
  // The password takes the same StripBlanksLower step as in SendChangePasswords and
  // SendSetPasswords, so one typed password gives the same bytes in all three messages.
  writer.WriteString16(StripBlanksLower(NormalizeAccountName(account, launcherAccount_)));
  writer.WriteString16(StripBlanksLower(password));
  writer.WriteString16(StripBlanksLower(fileVersion_));
  Queue(writer.GetBuffer());
  writer.Clear();
}

void Tqe_MsgSender::SendChannelChat(int channel, std::string_view text) {
  Bytes message = CodeBytes(kChat) + Byte(channel) + LinkBlock();
  message.append(text);
  Queue(message);
}

void Tqe_MsgSender::SendAddressReport() {
  Bytes message = CodeBytes(kChat, 0xFF);
  message += connection_.GetPeerAddress();
  Queue(message);
}

void Tqe_MsgSender::SendWhisperChat(std::uint32_t targetId, std::string_view text) {
  Bytes message = CodeBytes(kWhisper) + DWord(targetId) + LinkBlock();
  message.append(text);
  Queue(message);
}

void Tqe_MsgSender::SendCartChat(const std::vector<std::uint32_t>& passengerIds,
                                 std::string_view text) {
  if (passengerIds.size() > 0xFF) throw RangeError("SendCartChat: more than 255 passengers");
  // Here the link block precedes the count, unlike in SendFriendChat, where it follows the ids.
  Bytes message = CodeBytes(kNearbyChat) + LinkBlock() + Byte(static_cast<int>(passengerIds.size()));
  for (std::uint32_t id : passengerIds) message += DWord(id);
  message.append(text);
  Queue(message);
}

void Tqe_MsgSender::SendFriendChat(std::string_view text) {
  if (!hooks_.friendList || !hooks_.onlinePlayerId) return;
  const std::string_view marked = "“"_gbk;
  Bytes ids;
  std::size_t count = 0;
  for (const FriendEntry& entry : hooks_.friendList()) {
    if (entry.mark != marked) continue;
    const auto id = hooks_.onlinePlayerId(entry.name);
    if (!id) continue;
    ids += DWord(*id);
    // The count travels in one byte, so friends beyond the 255th online one are left out.
    if (++count == kMaxFriendChatIds) break;
  }
  if (count == 0) return;
  Bytes message = CodeBytes(kNearbyChat, 0xFF) + Byte(static_cast<int>(count)) + ids + LinkBlock();
  message.append(text);
  Queue(message);
}

void Tqe_MsgSender::SendQuit() { Queue(CodeBytes(kQuit)); }

void Tqe_MsgSender::SendWalk(int fromX, int fromY, int toX, int toY) {
  // Built before anything else so that an out-of-range coordinate throws before the remembered
  // destination or the counter changes.
  const Bytes fields = Word(fromX) + Word(fromY) + Word(toX) + Word(toY);
  if (static_cast<std::uint32_t>(toX) == lastDestX_ && static_cast<std::uint32_t>(toY) == lastDestY_)
    return;
  const MapPosition now = OwnPosition();
  std::uint32_t distance = 0;
  // The distance runs from the position remembered by the last walk or placement to the present
  // one, not to the target: (100,100) and then (130,140) gives 50. Without a remembered
  // destination it stays 0.
  if (lastDestX_ != kNoWalk)
    distance = WalkDistance(static_cast<std::int64_t>(lastPos_.x) - now.x,
                            static_cast<std::int64_t>(lastPos_.y) - now.y);
  lastPos_ = now;
  lastDestX_ = static_cast<std::uint32_t>(toX);
  lastDestY_ = static_cast<std::uint32_t>(toY);
  Bytes message = CodeBytes(kWalk) + fields + WordToChars(static_cast<std::uint16_t>(distance));
  // Each fourth walk past the repeat test gets a trailing byte 2. Walks on the race map count too,
  // though their plain walk message is not queued.
  if (++walkCounter_ >= 4) {
    walkCounter_ = 0;
    message += '\x02';
  }
  const int map = hooks_.ownMapNumber ? hooks_.ownMapNumber() : 0;
  if (map != kCheckpointRaceMap) {
    Queue(message);
    return;
  }
  SendRaceSteps(fromX, fromY, toX, toY);
}

void Tqe_MsgSender::SendRaceSteps(int fromX, int fromY, int toX, int toY) {
  const Bytes target = Word(toX) + Word(toY);
  Queue(CodeBytes(kContest, kRaceMove) + Word(fromX) + Word(fromY) + target);
  RaceState* race = hooks_.raceState ? hooks_.raceState() : nullptr;
  // Route and checkpoint count from 1, and CheckpointAt is reached only with both in range. When
  // the last point raises the number past the range, this test ends the checking.
  if (race == nullptr || race->route < 1 || race->route > kCheckpointRoutes ||
      race->checkpoint < 1 || race->checkpoint > kCheckpointsPerRoute)
    return;
  const RoutePoint& point = CheckpointAt(race->route, race->checkpoint);
  const MapPosition now = OwnPosition();
  if (point.kind == 0) {
    // A point at (1000,1000) counts as reached for x 920..1242 and y 940..1155. The running flag,
    // cleared below, keeps a second finish message from going out.
    if (!InRange(point.x - 80, point.y - 60, point.x + 242, point.y + 155, now.x, now.y) ||
        race->running == 0)
      return;
    // The own position goes out ahead of the finish, in addition to the move sent from the walk's
    // start.
    Queue(CodeBytes(kContest, kRaceMove) + Word(now.x) + Word(now.y) + target);
    Queue(CodeBytes(kContest, kRaceFinish));
    race->running = 0;
    Note("已到达终点"_gbk);
  } else if (point.kind >= 1 && point.kind <= 12) {
    if (!InRange(point.x - 80, point.y - 60, point.x + 182, point.y + 128, now.x, now.y)) return;
    Queue(CodeBytes(kContest, kRaceMove) + Word(now.x) + Word(now.y) + target);
    Queue(CodeBytes(kContest, kRaceCheckpoint) + Word(race->checkpoint));
    Note("请前往下一点"_gbk);
    // Raised after the message, which carries the number of the checkpoint just reached; the next
    // walk is tested against the following one.
    ++race->checkpoint;
  }
}

void Tqe_MsgSender::SendUseItem(int itemId, int value, int subValue, int count,
                                std::uint32_t target) {
  // Checked before NextActionSerial runs, so a refused value uses up no serial.
  const Bytes fields = Word(itemId) + Word(value) + Byte(subValue) + Byte(count);
  Queue(CodeBytes(kUseItem) + fields + DWord(static_cast<std::uint32_t>(NextActionSerial())) +
        DWord(target));
}

void Tqe_MsgSender::SendPlaceAt(int x, int y, int kind) {
  const Bytes fields = Word(x) + Word(y) + Byte(kind);
  // The destination is shared with SendWalk, so a placement on the last walk's target is dropped
  // too.
  if (static_cast<std::uint32_t>(x) == lastDestX_ && static_cast<std::uint32_t>(y) == lastDestY_)
    return;
  if (hooks_.cancelPendingWalk) hooks_.cancelPendingWalk();
  lastDestX_ = static_cast<std::uint32_t>(x);
  lastDestY_ = static_cast<std::uint32_t>(y);
  // The next walk's distance is then measured from the placement.
  lastPos_ = MapPosition{x, y};
  Queue(CodeBytes(kPosition, 1) + fields);
}

Bytes Tqe_MsgSender::MemberRecords(const std::vector<GroupMember>& members) const {
  Bytes out;
  // No count goes in front, so the number of members shows only in the message length.
  for (const GroupMember& m : members) out += DWord(m.id) + Word(m.x) + Word(m.y);
  return out;
}

void Tqe_MsgSender::SendGroupPositions(const std::vector<GroupMember>& members) {
  if (members.size() > kMaxGroupMoveMembers) throw RangeError("SendGroupPositions: more than 6 members");
  Queue(CodeBytes(kGroupPositions) + MemberRecords(members));
}

void Tqe_MsgSender::SendGroupMove(int targetX, int targetY, int kind,
                                  const std::vector<GroupMember>& members) {
  if (members.size() > kMaxGroupMoveMembers) throw RangeError("SendGroupMove: more than 6 members");
  // Shares its code with SendPlaceAt but uses sub-code 2 and leaves the remembered destination
  // alone.
  Queue(CodeBytes(kPosition, 2) + Word(targetX) + Word(targetY) + Byte(kind) + MemberRecords(members));
}

void Tqe_MsgSender::SendSceneChange(int mapId, int x, int y, int kind) {
  const Bytes fields = Word(mapId) + Word(x) + Word(y) + Byte(kind);
  Bytes message = CodeBytes(kSceneChange) + DWord(static_cast<std::uint32_t>(NextActionSerial())) + fields;
  const std::uint32_t now = FrameClock();
  // Unsigned subtraction stays right across the clock's wrap: from 0xFFFFFFFB to 5 is 10. A gap of
  // exactly 1800000 ms adds no byte, and the mark moves only together with the byte.
  if (now - timeMark_ > kSceneMarkerIntervalMs) {
    timeMark_ = now;
    message += '\x01';
  }
  Queue(message);
}

void Tqe_MsgSender::SendNickname(std::string_view nickname) {
  Bytes message = CodeBytes(kNickname);
  message.append(nickname);
  Queue(message);
}

void Tqe_MsgSender::SendChangePasswords(std::string_view current, std::string_view newPassword,
                                        std::string_view secondPassword) {
  TNetCommon_Write writer;
  writer.WriteByte(kChangePasswords);
  writer.WriteString16(StripBlanksLower(current));
  writer.WriteString16(StripBlanksLower(newPassword));
  writer.WriteString16(StripBlanksLower(secondPassword));
  Queue(writer.GetBuffer());
  writer.Clear();
}

void Tqe_MsgSender::SendEnterStep(int step, std::string_view text) {
  Bytes message = CodeBytes(kEnterStep) + Byte(step);
  message.append(text);
  Queue(message);
}

void Tqe_MsgSender::SendValueEcho(std::uint32_t value) { Queue(CodeBytes(kValueEcho) + DWord(value)); }

void Tqe_MsgSender::SendRoleName(int step, std::string_view name) {
  Bytes message = CodeBytes(kRoleName) + Byte(step);
  message.append(name);
  Queue(message);
}

void Tqe_MsgSender::SendOptionSwitches(std::string_view pairs) {
  Bytes message = CodeBytes(kOptionSwitches);
  message.append(pairs);
  Queue(message);
}

void Tqe_MsgSender::SendChannelSwitches(std::string_view pairs) {
  Bytes message = CodeBytes(kChannelSwitches);
  message.append(pairs);
  Queue(message);
}

void Tqe_MsgSender::SendGroupSceneChange(int mapId, int kind, const std::vector<GroupMember>& members) {
  // Built ahead of the serial so that its checks run first, though it follows the serial in the
  // message.
  const Bytes fields = Word(mapId) + Byte(kind) + MemberRecords(members);
  Queue(CodeBytes(kGroupSceneChange) + DWord(static_cast<std::uint32_t>(NextActionSerial())) + fields);
}

void Tqe_MsgSender::SendDeleteRole(std::string_view password, std::string_view secondPassword) {
  if (password.size() > 0xFF) throw RangeError("SendDeleteRole: password longer than 255 bytes");
  // The length byte marks where the first password ends: "abc" and "xy" go out as 51, 1, 3,
  // "abcxy". Both texts are sent as given, without StripBlanksLower.
  Bytes message = CodeBytes(kDeleteRole, 1) + Byte(static_cast<int>(password.size()));
  message.append(password);
  message.append(secondPassword);
  Queue(message);
}

void Tqe_MsgSender::SendSetPasswords(std::string_view newPassword, std::string_view secondPassword) {
  TNetCommon_Write writer;
  writer.WriteByte(kSetPasswords);
  writer.WriteString16(StripBlanksLower(newPassword));
  writer.WriteString16(StripBlanksLower(secondPassword));
  Queue(writer.GetBuffer());
  writer.Clear();
}

void Tqe_MsgSender::SendSceneChangeInRegion(int mapId, int x, int y, int kind) {
  const Bytes fields = Word(mapId) + Word(x) + Word(y) + Byte(kind);
  // Here the serial comes last, whereas SendSceneChange puts it right after the code.
  Queue(CodeBytes(kSceneChangeInRegion) + fields + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendTransferDone() { Queue(CodeBytes(kTransferDone)); }

void Tqe_MsgSender::SendRequestByte(int value) { Queue(CodeBytes(kRequestByte) + Byte(value)); }

void Tqe_MsgSender::SendReferrer(std::uint32_t referrerId, std::uint32_t promptValue) {
  Queue(CodeBytes(kReferrer) + DWord(referrerId) + DWord(promptValue + ReferralAddend()));
}

void Tqe_MsgSender::SendTableGameCommand(int subCode, std::string_view body) {
  // The range test has to run before the cast below, or 258 would pass as sub-code 2.
  if (subCode < 0 || subCode > 0xFF || IsUndefinedTableGameSubCode(subCode))
    throw RangeError("SendTableGameCommand: sub-code " + std::to_string(subCode) + " not defined");
  Bytes message = CodeBytes(kTableGame, static_cast<std::uint8_t>(subCode));
  // Sub-codes 4 to 6 go out bare: 5 with the body "x" sends just 152, 5, while 2 with "x" sends
  // 152, 2, "x".
  if (subCode < 4 || subCode > 6) message.append(body);
  Queue(message);
}

}  // namespace xv
