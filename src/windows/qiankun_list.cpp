#include "windows/qiankun_list.h"

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kQiankunTitleColour = 1344, kQiankunRowColour = 31;
constexpr std::uint8_t kQiankunIndent = 40;
constexpr std::int32_t kRememberTag = 1;
constexpr int kUseTalisman = 32;

// The owl is at home while it is at the own man's side: the estate messages that mark and unmark
// the characters whose owl is with them (188/59 and 188/58) keep that flag.
bool OwlAtHome() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr && men->OwnMan->OwlAtHand != 0;
}

}  // namespace

void ChooseOwlSearch(std::int32_t row) {
  constexpr std::int32_t kCallBack = 4;
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr || row < 1 || row > kCallBack) return;
  if (row < kCallBack) {
    if (!OwlAtHome()) return AddStageNote("你的枭已经在外面罗"_gbk, 0);
    AddStageNote("枭出去罗"_gbk, 0);
  } else {
    if (OwlAtHome()) return AddStageNote("你的枭又没有出去"_gbk, 0);
    AddStageNote("枭回来罗"_gbk, 0);
  }
  skills->OwlErrand = static_cast<std::uint8_t>(row);
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendHomeCmd51(row);
}

// The zov talisman's list (item 58118, used from the bag or a hot key, after the place test).
void OpenQiankunList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartServerList(*list, {300, 200, 196, 144, "add004", "zov", kQiankunTitleColour, true, kQiankunRowColour, kQiankunIndent});
  list->AddLine("1.记忆此地"_gbk);
  list->AddLine("2.使用zov"_gbk);
  list->OnRowChosen = ChooseQiankunAction;
  list->ShowList(1);
}

void ChooseQiankunAction(std::int32_t row) {
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (row == 1) {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene == nullptr || !Tqe_Role::CanRememberMap(scene->MapId)) return AddStageNote("无法记忆这个地点"_gbk, 0);
    if (Tqe_OKCancelForm* ask = OKCancelForm())
      ask->AskWithTag("您想记忆这个地点吗？"_gbk, kRememberTag, [](bool ok, std::int32_t tag) {
        if (Tqe_Role* own = Role()) own->OnRecallConfirmed(ok, tag);
      });
  } else if (row == 2) {
    Tqe_StageCtrl* stage = StageCtrl();
    if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendCmd153Value(kUseTalisman, 0);
  }
}

}  // namespace xv
