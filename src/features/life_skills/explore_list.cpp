#include "features/life_skills/explore_list.h"

#include <array>
#include <optional>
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

// The resource bases of the first tier's ten tools; the second and third tiers' tools are
// 55 and 107 ids higher.
struct ExploreBase {
  std::uint16_t firstTierTool;
  std::uint16_t base;
};
constexpr std::array<ExploreBase, 10> kExploreBases{{{45201, 59000}, {45202, 59033}, {45203, 59066}, {45206, 59300},
                                                      {45207, 59333}, {45208, 59366}, {45210, 59500}, {45221, 59600},
                                                      {45222, 59633}, {45223, 59666}}};
constexpr std::array<std::uint16_t, 3> kExploreTierOffsets{0, 55, 107};

std::optional<std::uint16_t> ExploreBaseOfTool(std::uint16_t tool) {
  for (const std::uint16_t offset : kExploreTierOffsets)
    for (const ExploreBase& b : kExploreBases)
      if (b.firstTierTool + offset == tool) return b.base;
  return std::nullopt;
}

}  // namespace

void ChooseResourceToExplore(int kind, int grade) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  const int level = skills != nullptr ? skills->EntryLevel(kind, grade) : -1;
  const int count = Tmir_HighLevelSkill::ExploreCount(level);
  const int base = Tmir_HighLevelSkill::ExploreResourceBase(kind, grade);  // whether (kind, grade) has resources
  if (count == 0 || base < 0) {
    AddStageNote("此进阶技能等级不足 无法探勘"_gbk);
    return;
  }
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  // The title's one style switch of the list window is its large-title flag: the exploring
  // list sets it (the restore list leaves its title plain).
  StartServerList(*list, {280, 140, 326, 295, "cwugon2", "请选择欲探勘的资源"_gbk, kExploreTitleColour, true,
                          kExploreRowColour, 0});
  list->HeaderTop1 = kExploreTitleTop;
  const std::vector<std::string> names = Tmir_HighLevelSkill::ExploreResourceNames(kind, grade);
  for (int k = 0; k < count && k < static_cast<int>(names.size()); ++k) list->AddLine(names[static_cast<std::size_t>(k)]);
  list->OnRowChosen = ExploreResourceRow;
  list->ShowList(2);
  list->SetRowHeight(20);
  list->SetTextTop(58);
}

void ExploreResourceRow(std::int32_t row) {
  const Tqe_CommandForm& menu = CommandForm();
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage != nullptr ? stage->MsgSender() : nullptr;
  if (sender == nullptr) return;
  const std::optional<std::uint16_t> base = ExploreBaseOfTool(menu.RememberedItemId);
  if (!base) return sender->SendWorkCmd1({});
  // Rows count from 1: row k stands for the resource base + k.
  TNetCommon_Write body;
  body.WriteWord(menu.RememberedItemId);
  body.WriteWord(static_cast<std::uint16_t>(menu.RememberedItemValue));
  body.WriteByte(menu.RememberedSubValue);
  body.WriteWord(static_cast<std::uint16_t>(*base + row));
  sender->SendWorkCmd1(body.GetBuffer());
}

}  // namespace xv
