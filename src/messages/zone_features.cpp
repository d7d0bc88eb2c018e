#include "messages/zone_features.h"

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

namespace xv {
namespace {

constexpr std::string_view kConfessionAsk = "是否接受"_gbk, kConfessionOf = "告白"_gbk;

}  // namespace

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

void RegisterZoneFeatureSubCodes(SubCodeRouter& router) { router.Register(kConfessionAskSubCode, HandleConfessionAsk); }

}  // namespace xv
