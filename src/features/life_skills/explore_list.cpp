#include "features/life_skills/explore_list.h"

#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "windows/server_list.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kExploreTitleColour = 1397;
constexpr std::uint16_t kExploreRowColour = 31;
constexpr std::uint8_t kExploreTitleTop = 22;

// Tool id, value, sub-value, then the resource's item id.
void SendExploration(std::uint16_t resourceId) {
  const Tqe_CommandForm& menu = CommandForm();
  TNetCommon_Write body;
  body.WriteWord(menu.RememberedItemId);
  body.WriteWord(static_cast<std::uint16_t>(menu.RememberedItemValue));
  body.WriteByte(menu.RememberedSubValue);
  body.WriteWord(resourceId);
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr) sender->SendWorkCmd1(body.GetBuffer());
}

}  // namespace

void ChooseResourceToExplore(int kind, int grade) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  const int level = skills != nullptr ? skills->EntryLevel(kind, grade) : -1;
  const int count = Tmir_HighLevelSkill::ExploreCount(level);
  const int base = Tmir_HighLevelSkill::ExploreResourceBase(kind, grade);
  if (count == 0 || base < 0) {
    AddStageNote("此进阶技能等级不足 无法探勘"_gbk);
    return;
  }
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartServerList(*list, {280, 140, 326, 295, "cwugon2", "请选择欲探勘的资源"_gbk, kExploreTitleColour, false,
                          kExploreRowColour, 0});
  list->HeaderTop1 = kExploreTitleTop;
  const std::vector<std::string> names = Tmir_HighLevelSkill::ExploreResourceNames(kind, grade);
  for (int k = 0; k < count && k < static_cast<int>(names.size()); ++k) list->AddLine(names[static_cast<std::size_t>(k)]);
  // Rows count from 1: row k stands for the resource base + k.
  list->OnRowChosen = [base](std::int32_t row) { SendExploration(static_cast<std::uint16_t>(base + row)); };
  list->ShowList(2);
  list->SetRowHeight(20);
  list->SetTextTop(58);
}

}  // namespace xv
