#include "messages/zone_features.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/stage_operations.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::string_view kConfessionAsk = "是否接受"_gbk, kConfessionOf = "告白"_gbk;
constexpr std::string_view kNoHolder = "从缺"_gbk;
constexpr std::size_t kHolderNameAt = 8, kHolderKindAt = 28, kHolderTextAt = 29;
constexpr std::int32_t kStatueMap = 2800;

using HolderRecord = std::array<std::uint8_t, Tqe_StageCtrl::kTitleHolderBytes>;

// A counted text of the record: its length byte, cut at the record's end.
Bytes HolderText(const HolderRecord& record, std::size_t at) {
  const std::size_t room = record.size() - at - 1;
  const std::size_t length = std::min<std::size_t>(record[at], room);
  return Bytes(reinterpret_cast<const char*>(record.data() + at + 1), length);
}

const HolderRecord* HolderOf(const Tqe_StageCtrl& ctrl, int gate) {
  if (gate < 1 || static_cast<std::size_t>(gate) > ctrl.TitleHolders.size()) return nullptr;
  return &ctrl.TitleHolders[static_cast<std::size_t>(gate - 1)];
}

}  // namespace

void HandleTitleHolders(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 189/67 without holder records");
  std::size_t at = 0;
  for (HolderRecord& record : ctrl.TitleHolders)
    for (std::uint8_t& b : record)
      if (at < body.size()) b = static_cast<std::uint8_t>(body[at++]);
  std::array<std::uint8_t, 3> kinds{};
  for (std::size_t k = 0; k < ctrl.TitleHolders.size(); ++k) {
    HolderRecord& record = ctrl.TitleHolders[k];
    kinds[k] = record[kHolderKindAt];
    if (record[kHolderKindAt] != 0) continue;
    record[kHolderNameAt] = 0;
    record[kHolderTextAt] = static_cast<std::uint8_t>(kNoHolder.size());
    std::copy(kNoHolder.begin(), kNoHolder.end(), record.begin() + kHolderTextAt + 1);
  }
  const Tqe_Man* own = OwnMan();
  if (own == nullptr || own->MapId != kStatueMap) return;
  if (Tqe_NPCManager* npcs = NpcManager()) npcs->ApplyZoneFlagFigures(kinds);
}

std::uint8_t TitleHolderKind(const Tqe_StageCtrl& ctrl, int gate) {
  const HolderRecord* record = HolderOf(ctrl, gate);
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
  if (man == nullptr) return;
  if (ctrl.HunterValue < kConfessionOnlineTime) {
    AnswerConfession(false, playerId);
    Notice("上线时数不足"_gbk);
    return;
  }
  if (!Ports().askYesNo) return;
  std::string question(kConfessionAsk);
  question += man->GetName();
  question += kConfessionOf;
  Ports().askYesNo(question, playerId, -1, -1, AnswerConfession);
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
  // The statues of map 2800 read their holders: the figure a loaded statue takes and the text
  // under its rank.
  NpcHooks& npcs = TheNpcHooks();
  npcs.gateState = [](int gate) { return StageCtrl() != nullptr ? TitleHolderKind(*StageCtrl(), gate) : std::uint8_t{0}; };
  npcs.gateOwnerText = [](int gate) { return StageCtrl() != nullptr ? TitleHolderText(*StageCtrl(), gate) : Bytes{}; };
}

}  // namespace xv
