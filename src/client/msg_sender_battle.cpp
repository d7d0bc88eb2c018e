// The builder's messages that start battles, choose and practise martial arts, spend inner force
// and ask for debug scenes.
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/secret_text.h"
#include "core/battle_presence.h"
#include "core/errors.h"

namespace xv {
namespace {

constexpr int kStartBattle = 0x30;
constexpr int kDrillOffline = 0x31;
constexpr int kDrillOfflineSub = 0x83;
constexpr int kForceLevel = 0x53;
constexpr int kStudyArt = 0x5E;
constexpr int kChooseArt = 0x61;
constexpr int kUseForce = 0x62;
constexpr int kDrillArt = 0x63;
constexpr int kLeaveSchool = 0x67;
constexpr int kForgetLifeSkills = 0x6A;
constexpr int kMiniGameResult = 0x6E;
constexpr int kDebugScene = 0x95;
constexpr int kCmd150 = 0x96;

constexpr std::uint32_t kTrialIdFirst = 71;
constexpr std::uint32_t kTrialIdLast = 400;
constexpr int kDuelKind = 6;
constexpr std::uint8_t kOfflinePractice = 1;
constexpr int kBattleSceneMode = 2;
constexpr int kDebugSceneFirst = 9601;
constexpr int kDebugSceneLast = 9613;
constexpr int kDebugSceneDefault = 9602;
constexpr int kDebugSecondsDefault = 300;

// A password message built in a buffer of its own that is wiped once the message is queued.
class WipedMessage {
 public:
  ~WipedMessage() { WipeBytes(bytes.data(), bytes.size()); }
  Bytes bytes;
};

}  // namespace

void Tqe_MsgSender::SendStartBattle(std::uint32_t opponentId, int value1, int value2, int value3, int value4,
                                    int value5, int kind, std::uint32_t battleNumber, std::uint32_t targetId,
                                    int extra1, int extra2) {
  const std::uint32_t own = hooks_.ownCharacterId ? hooks_.ownCharacterId() : 0;
  if (own >= kTrialIdFirst && own <= kTrialIdLast && kind != kDuelKind) return;
  const Bytes small = Byte(value1) + Byte(value2) + Byte(value3) + Byte(value4) + Byte(value5) + Byte(kind);
  const Bytes extras = Word(extra1) + Word(extra2);
  const auto serial = static_cast<std::uint32_t>(NextActionSerial());
  if (extra1 != 0) opponentId = 0;
  Queue(Byte(kStartBattle) + DWord(opponentId) + small + DWord(battleNumber) + DWord(targetId) + extras + DWord(serial));
}

void Tqe_MsgSender::SendDrillArt(int artId, int value) {
  const auto practice = hooks_.selfPractice ? hooks_.selfPractice() : std::nullopt;
  if (practice && practice->first == kOfflinePractice) {
    Queue(Byte(kDrillOffline) + Byte(kDrillOfflineSub) + Word(artId));
    if (hooks_.markQuitting) hooks_.markQuitting();
    SendQuit();
    // Disconnect writes what is queued before it closes.
    connection_.Disconnect();
    return;
  }
  const Bytes fields = Word(artId) + Byte(value);
  const std::uint16_t practiceValue = practice ? practice->second : 0;
  Queue(Byte(kDrillArt) + fields + DWord(static_cast<std::uint32_t>(NextActionSerial())) + Word(practiceValue));
  if (practiceValue != 0 && hooks_.closeSelfPractice) hooks_.closeSelfPractice();
}

void Tqe_MsgSender::SendForceLevel(int percent) { Queue(Byte(kForceLevel) + Byte(percent)); }

void Tqe_MsgSender::SendStudyArt(int first, int second, int third) {
  if (!hooks_.studyWindowExists || !hooks_.studyWindowExists()) return;
  const Bytes fields = Word(first) + Word(second) + Word(third);
  Queue(Byte(kStudyArt) + fields + DWord(static_cast<std::uint32_t>(NextActionSerial())));
}

void Tqe_MsgSender::SendChooseMartialArt(int slot, int artId) {
  if (hooks_.specialArtSlot)
    if (const std::optional<int> fixed = hooks_.specialArtSlot(artId)) slot = *fixed;
  Queue(Byte(kChooseArt) + Byte(slot) + Word(artId));
}

void Tqe_MsgSender::SendUseForce(int kind, std::uint32_t target) {
  const Bytes head = Byte(kUseForce) + Byte(kind);
  Bytes message = head + DWord(static_cast<std::uint32_t>(NextActionSerial()));
  if (target != 0) message += DWord(target);
  Queue(message);
}

void Tqe_MsgSender::SendLeaveSchool(int /*unused*/, std::string_view password, std::string_view secondPassword) {
  if (password.size() > 0xFF || secondPassword.size() > 0xFF) throw RangeError("SendLeaveSchool: password longer than 255 bytes");
  WipedMessage m;
  m.bytes = Byte(kLeaveSchool) + DWord(static_cast<std::uint32_t>(NextActionSerial()));
  m.bytes += static_cast<char>(password.size());
  m.bytes.append(password);
  m.bytes += static_cast<char>(secondPassword.size());
  m.bytes.append(secondPassword);
  Queue(m.bytes);
}

void Tqe_MsgSender::SendForgetLifeSkills(int kind, std::string_view password, std::string_view secondPassword,
                                         std::string_view skills) {
  if (password.size() > 0xFF || secondPassword.size() > 0xFF)
    throw RangeError("SendForgetLifeSkills: password longer than 255 bytes");
  WipedMessage m;
  m.bytes = Byte(kForgetLifeSkills) + Byte(kind);
  m.bytes += static_cast<char>(password.size());
  m.bytes.append(password);
  m.bytes += static_cast<char>(secondPassword.size());
  m.bytes.append(secondPassword);
  m.bytes.append(skills);
  Queue(m.bytes);
}

void Tqe_MsgSender::SendMiniGameResult(int first, int second) {
  if (BattleExists()) return;
  if (hooks_.sceneMode && hooks_.sceneMode() == kBattleSceneMode) return;
  const Bytes values = Byte(first) + Byte(second);
  Queue(Byte(kMiniGameResult) + DWord(static_cast<std::uint32_t>(NextActionSerial())) + values);
}

void Tqe_MsgSender::SendDebugSceneRequest() {
  std::pair<int, int> fallback{0, 0};
  auto& [scene, seconds] = hooks_.debugScene ? hooks_.debugScene() : fallback;
  if (scene < kDebugSceneFirst || scene > kDebugSceneLast) scene = kDebugSceneDefault;
  if (seconds <= 0) seconds = kDebugSecondsDefault;
  Queue(Byte(kDebugScene) + Byte(scene % 10) + Word(seconds));
  if (hooks_.setDebugSceneFlag) hooks_.setDebugSceneFlag();
}

void Tqe_MsgSender::SendCmd150Value(int subCode, std::uint32_t value) {
  if (hooks_.clearBattleSceneValue) hooks_.clearBattleSceneValue(subCode);
  Bytes message = Byte(kCmd150) + Byte(subCode);
  if (subCode == 2) message += DWord(value);
  if (subCode == 3) message += Word(static_cast<int>(value & 0xFFFF));
  Queue(message);
}

void Tqe_MsgSender::SendCmd150(int subCode, std::string_view body) {
  Bytes message = Byte(kCmd150) + Byte(subCode);
  message.append(body);
  Queue(message);
}

}  // namespace xv
