#include "features/mentorship/mentorship_windows.h"

#include <set>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/xv_log.h"
#include "features/mentorship/mentor_window_parts.h"
#include "features/mentorship/mir_wu_gon_train.h"
#include "features/mentorship/mir_wu_gon_train_info.h"
#include "features/mentorship/orb_logout_study.h"
#include "messages/family_common.h"
#include "messages/mentorship_messages.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ods_study_wugon.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/teaching_data.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kMasterRows[] = {"武功传授"_gbk, "武功条件"_gbk, "收徒"_gbk,    "寄警告函"_gbk,
                                            "取消警告"_gbk, "开除徒弟"_gbk, "徒弟查询"_gbk};
constexpr std::string_view kBasicConditions = "基本武功学习条件比照系统设定"_gbk;
constexpr std::size_t kConditionRows = 31;

void SendOwnId() {
  const Tqe_Role* role = Role();
  if (Tqe_MsgSender* sender = MentorSender(); sender != nullptr && role != nullptr)
    sender->SendServiceCmd20(PackDWord(role->OwnId));
}

void LogRowOnce(std::int32_t row) {
  static std::set<std::int32_t> logged;
  if (logged.insert(row).second) LogError("the master's command list: row " + std::to_string(row) + " is not built yet");
}

void ShowConditionList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->ResetList();
  list->PictureName = Bytes("cwugon2");
  list->SetBounds(280, 140, 295, 326);
  list->Header1 = Bytes("传 授 武 功 学 习 条 件 设 定"_gbk);
  list->HeaderColour1 = 2113;
  list->HeaderTop1 = 42;
  list->RowColour = 31;
  const TeachingData& data = Teaching();
  for (std::size_t e = 0; e < kConditionRows && !data.Entries[e].Name.empty(); ++e) list->AddLine(data.Entries[e].Name);
  list->OnRowChosen = ChooseTeachingLimitArt;
  list->SetRowHeight(20);
  list->SetTextTop(58);
  list->ShowList(2);
}

void OpenStudyFromMaster() {
  Tqe_GrBasic* made = EnsureWindow(RegisteredWindow::StudyArts);
  auto* study = dynamic_cast<TOds_StudyWugon*>(made);
  if (study == nullptr) return;
  for (const StudyEntry& entry : Teaching().Study) {
    if (entry.ArtId == 0) break;
    study->AddArt(entry.Name, entry.ArtId, entry.Level);
  }
  if (const Tqe_Role* role = Role()) study->MasterText = role->Messages.PlayerMasterName;
  if (Tqe_MsgSender* sender = MentorSender()) sender->SendCmd36(5, 2);
  study->FillBasicSkills(1);
}

}  // namespace

void OpenMasterCommandList() {
  if (Tqe_MsgSender* sender = MentorSender()) sender->SendServiceCmd15();
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->ResetList();
  list->PictureName = Bytes("add007");
  list->SetBounds(300, 200, 254, 300);
  list->Header1 = Bytes("为人师表"_gbk);
  list->HeaderColour1 = 1397;
  list->LargeHeader = true;
  list->HeaderTop1 = 22;
  list->RowColour = 31;
  for (const std::string_view row : kMasterRows) list->AddLine(row);
  list->OnRowChosen = ChooseMasterCommand;
  list->ShowList(1);
}

void ChooseMasterCommand(std::int32_t row) {
  switch (row) {
    case 1:
      SendOwnId();
      OpenTeachingWindow();
      return;
    case 2:
      SendOwnId();
      ShowConditionList();
      return;
    default:
      LogRowOnce(row);
      return;
  }
}

void ChooseTeachingLimitArt(std::int32_t row) {
  if (row < 1 || static_cast<std::size_t>(row) > kConditionRows) return;
  const TeachEntry& entry = Teaching().Entries[static_cast<std::size_t>(row - 1)];
  if (entry.ArtId == 0) return;
  if (teaching::IsBasicArt(entry.ArtId)) return Notice(kBasicConditions);
  EnsureConditionWindow().ShowForArt(entry.ArtId, entry.Name);
}

void ConnectMentorshipWindows() {
  MentorshipPorts& ports = MentorshipPortSet();
  ports.openStudyFromMaster = OpenStudyFromMaster;
  ports.offerListFilled = [](int count) { EnsureOfferWindow().SetOfferCount(count); };
  ports.showOffer = [](std::string_view intro) { EnsureOfferWindow().ShowOffer(intro); };
  ports.teachListFilled = [](int count) { MakeTeachingWindow().RightBar->SetCount(count); };
  // The command menu's "take an apprentice" after the rule pages opens the master's list.
  RuleEntryPortSet().actions[1] = OpenMasterCommandList;
  // The offline study window: the scene effect 206 and item 37368.
  RegisterLogoutStudyWindow();
}

void DiscardMentorshipWindows() {
  DiscardTeachingWindow();
  DiscardOfferWindow();
  DiscardConditionWindow();
}

}  // namespace xv
