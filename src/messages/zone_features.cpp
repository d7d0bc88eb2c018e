/*
 * Handlers for several small features keep what the server sends in the stage controller or the
 * role, and show notices, ask a question or send a reply. The title holders take the longest path:
 * HandleTitleHolders stores the raw records and fills in vacant ones, and the two reading
 * functions serve them to the statues through the NPC hooks. RegisterZoneFeatureSubCodes sets up
 * both the router entries and those hooks.
 */
#include "messages/zone_features.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/protocol_constants.h"
#include "core/xv_log.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/stage_operations.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::string_view kConfessionAsk = "是否接受"_gbk, kConfessionOf = "告白"_gbk;
constexpr std::string_view kNoHolder = "从缺"_gbk;
// Offsets into one holder record. The name's length byte is at 8, leaving at most 19 bytes of name
// before the kind at 28; the text's length byte is at 29 and its characters start at 30.
constexpr std::size_t kHolderNameAt = 8, kHolderKindAt = 28, kHolderTextAt = 29;
constexpr std::int32_t kStatueMap = 2800;
constexpr std::uint8_t kFixedAnswerCode = 61, kFixedAnswerLead = 7;
constexpr int kBankLockColour = 3;
constexpr std::uint16_t kZoneAttribute = 53;

using HolderRecord = std::array<std::uint8_t, Tqe_StageCtrl::kTitleHolderBytes>;

// A counted text of the record: its length byte, cut at the record's end.
Bytes HolderText(const HolderRecord& record, std::size_t at) {
  // The room excludes the length byte itself, so a length byte larger than what remains cannot
  // read past the record.
  const std::size_t room = record.size() - at - 1;
  const std::size_t length = std::min<std::size_t>(record[at], room);
  return Bytes(reinterpret_cast<const char*>(record.data() + at + 1), length);
}

// Whole records only (a cut one refuses the list before it changes), at most `room` of them
// (the rest dropped and logged); cheers are kept the last received first.
void StoreBoardRecords(std::string_view body, std::size_t size, std::size_t room, bool reversed, std::vector<Bytes>& list) {
  if (body.size() % size != 0) throw RangeError("message 189/63: a cut board record");
  const std::size_t count = body.size() / size;
  if (count > room) LogError("message 189/63: " + std::to_string(count - room) + " board records past the list's room dropped");
  // An empty body passes the test above as zero records and so empties the list.
  list.clear();
  for (std::size_t k = 0; k < count && k < room; ++k) list.emplace_back(body.substr(k * size, size));
  // Turned round after the cut to size: with room for two, the records A, B, C are kept as B, A.
  // The size must not be zero, as it divides the body length.
  if (reversed) std::reverse(list.begin(), list.end());
}

const HolderRecord* HolderOf(const Tqe_StageCtrl& ctrl, int gate) {
  // Gates count from 1, so gate 1 is index 0; zero, negative and too large numbers give null.
  if (gate < 1 || static_cast<std::size_t>(gate) > ctrl.TitleHolders.size()) return nullptr;
  return &ctrl.TitleHolders[static_cast<std::size_t>(gate - 1)];
}

}  // namespace

void HandleTitleHolders(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 189/67 without holder records");
  std::size_t at = 0;
  // The records are filled byte by byte in sequence. A short body leaves the remaining bytes as
  // they were, and surplus bytes are ignored.
  for (HolderRecord& record : ctrl.TitleHolders)
    for (std::uint8_t& b : record)
      if (at < body.size()) b = static_cast<std::uint8_t>(body[at++]);
  // Indexed by the same k as the records, so TitleHolders must not hold more than these three
  // places.
  std::array<std::uint8_t, 3> kinds{};
  for (std::size_t k = 0; k < ctrl.TitleHolders.size(); ++k) {
    HolderRecord& record = ctrl.TitleHolders[k];
    kinds[k] = record[kHolderKindAt];
    // Kind 0 marks a vacant title. Its name is emptied through the length byte and the text
    // becomes the vacancy word, so TitleHolderText needs no special case.
    if (record[kHolderKindAt] != 0) continue;
    record[kHolderNameAt] = 0;
    record[kHolderTextAt] = static_cast<std::uint8_t>(kNoHolder.size());
    std::copy(kNoHolder.begin(), kNoHolder.end(), record.begin() + kHolderTextAt + 1);
  }
  const Tqe_Man* own = OwnMan();
  // Statues on screen are changed at once only if the player stands on their map; elsewhere the
  // stored records wait for the hooks.
  if (own == nullptr || own->MapId != kStatueMap) return;
  if (Tqe_NPCManager* npcs = NpcManager()) npcs->ApplyZoneFlagFigures(kinds);
}

std::uint8_t TitleHolderKind(const Tqe_StageCtrl& ctrl, int gate) {
  const HolderRecord* record = HolderOf(ctrl, gate);
  // Zero covers both a vacant title and a gate that does not exist.
  return record != nullptr ? (*record)[kHolderKindAt] : 0;
}

Bytes TitleHolderText(const Tqe_StageCtrl& ctrl, int gate) {
  const HolderRecord* record = HolderOf(ctrl, gate);
  return record != nullptr ? HolderText(*record, kHolderTextAt) : Bytes{};
}

void HandleConfessionAsk(Tqe_StageCtrl& ctrl, std::string_view body) {
  const auto playerId = static_cast<std::int32_t>(BodyCursor(body).DWord());
  if (playerId < 0) throw RangeError("message 189/73: a negative player id");
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* man = men != nullptr ? men->ManAt(men->IndexOfId(playerId)) : nullptr;
  // A player who is not present gets no answer from here.
  if (man == nullptr) return;
  // Too low a value refuses at once on the player's behalf and tells him why. This comes before
  // the port test, so the refusal goes out even when no question could be asked.
  if (ctrl.HunterValue < kConfessionOnlineTime) {
    AnswerConfession(false, playerId);
    Notice("上线时数不足"_gbk);
    return;
  }
  if (!Ports().askYesNo) return;
  std::string question(kConfessionAsk);
  question += man->GetName();
  question += kConfessionOf;
  // The asking player's id is the tag, which hands it to AnswerConfession together with the
  // choice.
  Ports().askYesNo(question, playerId, -1, -1, AnswerConfession);
}

void HandleFixedAnswer(Tqe_StageCtrl& ctrl, std::string_view) {
  Bytes reply(1, static_cast<char>(kFixedAnswerCode));
  reply += static_cast<char>(kFixedAnswerLead);
  const std::uint64_t value = ZoneFixedAnswer();
  // The lowest seven bytes go out, least significant first: 0x0102 is sent as 02 01 and five
  // zeros. The top byte is not sent, and with the two leading bytes and six trailing zeros the
  // reply is 15 bytes long.
  for (int k = 0; k < 7; ++k) reply += static_cast<char>((value >> (8 * k)) & 0xFF);
  reply.append(6, '\0');
  ctrl.Commute().QueueMessage(reply);
}

void HandleConfessionBoard(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  // The first byte selects the action: 1 and 2 replace a whole list, 3 and 4 report a result, and
  // other values do nothing.
  switch (in.Byte()) {
    case 1: return StoreBoardRecords(in.Rest(), Tqe_StageCtrl::kConfessionBytes, Tqe_StageCtrl::kConfessionRoom, false,
                                     ctrl.ConfessionList);
    case 2: return StoreBoardRecords(in.Rest(), Tqe_StageCtrl::kCheerBytes, Tqe_StageCtrl::kCheerRoom, true, ctrl.CheerList);
    case 3: {
      const std::uint8_t result = in.Byte();
      if (result == 1) Notice("删除成功"_gbk);
      if (result == 2) Notice("删除失败"_gbk);
      return;
    }
    case 4:
      if (in.Byte() == 1) Notice("加油成功"_gbk);
      return;
    default: return;
  }
}

void HandleExtraValue(Tqe_StageCtrl&, std::string_view body) {
  const std::uint32_t value = BodyCursor(body).DWord();
  if (Tqe_Role* role = Role()) role->ExtraValue = value;
}

void HandleBankLock(Tqe_StageCtrl&, std::string_view body) {
  const std::uint8_t lock = BodyCursor(body).Byte();
  // The byte is stored as received, but only 0 and 1 produce a notice.
  if (Tqe_Role* role = Role()) role->BankLocked = lock;
  if (lock == 0) Notice("钱庄已开锁"_gbk, kBankLockColour);
  if (lock == 1) Notice("钱庄已上锁"_gbk, kBankLockColour);
}

void HandleAttribute53(Tqe_StageCtrl&, std::string_view body) {
  const std::uint16_t value = BodyCursor(body).Word();
  if (Tqe_Role* role = Role()) role->SetAttribute(kZoneAttribute, value);
}

void HandleOfflinePracticeResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == 1) Notice(GbkString<"离线练功设定成功">());
  if (result == 2) Notice(GbkString<"离线练功设定失败">());
}

void RegisterZoneFeatureSubCodes(SubCodeRouter& router) {
  router.Register(kOfflinePracticeSubCode, HandleOfflinePracticeResult);
  router.Register(kConfessionAskSubCode, HandleConfessionAsk);
  router.Register(kTitleHoldersSubCode, HandleTitleHolders);
  router.Register(kFixedAnswerSubCode, HandleFixedAnswer);
  router.Register(kConfessionBoardSubCode, HandleConfessionBoard);
  router.Register(kExtraValueSubCode, HandleExtraValue);
  router.Register(kBankLockSubCode, HandleBankLock);
  router.Register(kAttribute53SubCode, HandleAttribute53);
  // The statues of map 2800 read their holders: the figure a loaded statue takes and the text
  // under its rank.
  NpcHooks& npcs = TheNpcHooks();
  // The hooks ask for the stage controller at each call and keep no pointer, so they can be set
  // before it exists and give 0 or an empty text until then.
  npcs.gateState = [](int gate) { return StageCtrl() != nullptr ? TitleHolderKind(*StageCtrl(), gate) : std::uint8_t{0}; };
  npcs.gateOwnerText = [](int gate) { return StageCtrl() != nullptr ? TitleHolderText(*StageCtrl(), gate) : Bytes{}; };
}

}  // namespace xv
