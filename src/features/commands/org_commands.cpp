// Tab 5: the own organisation's commands and the answers of their name prompts.
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/commands/command_checks.h"
#include "ui/window_registry.h"
#include "features/commands/command_world.h"
#include "features/commands/commands.h"
#include "features/commands/rov_expel_gang.h"
#include "features/sea/sea_zone_windows.h"
#include "screens/command_restrictions.h"
#include "screens/org_forms.h"
#include "screens/org_rank_form.h"
#include "screens/qe_command_form.h"
#include "client/qe_stage.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_cursor.h"
#include "windows/ny_text_input_form.h"
#include "windows/ods_text_input_form.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::commands {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kRulesGapMs = 5000, kListGapMs = 1000, kBuildGapMs = 2000;
constexpr std::int32_t kHallScene = 6, kHallDepotMap = 2885, kPlacementCursor = 65;
constexpr std::uint8_t kRecommendationNeeded = 30;
constexpr std::int32_t kDeposeOnlineTime = 9600;

// Without a manager the rank is -1, which is neither head (1) nor officer (1 to 4), so commands
// that need a rank refuse.
std::int32_t Grade() {
  const Tqe_OrgManager* orgs = OrgManager();
  return orgs != nullptr ? orgs->OwnMemberRank() : -1;
}
bool Officer() { return Grade() >= 1 && Grade() <= 4; }
std::uint32_t Fame() { return OwnRole() != nullptr ? OwnRole()->Fame : 0; }
bool Staff() { return IsStaffId(OwnId()); }
bool NoOrg() { return OwnOrgId() == 0; }
// The rules, list and hall commands share the one time stamp in the form, and each brings its own
// gap. After a list request at 10000, another list is allowed from 11000, hall placement from
// 12000 and the rules from 15000.
bool TooSoon(const Tqe_CommandForm& form, std::uint32_t gap) { return FrameNow() - form.OrgRequestTime < gap; }

// Gives an empty name when there is no manager or the own id finds no organisation.
Bytes OwnOrgName() {
  const Tqe_OrgManager* orgs = OrgManager();
  const Tqe_Organization* org = orgs != nullptr ? orgs->OrgAt(orgs->IndexOfId(OwnOrgId())) : nullptr;
  return org != nullptr ? org->Name : Bytes();
}

// A joined port takes precedence over the stage's value. With neither, 0 is returned and command
// 5017 refuses.
std::int32_t OnlineTime() {
  if (const auto& port = CommandWorldPortSet().onlineTime) return port();
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->HunterValue : 0;
}

using ManagerNumberAnswer = void (Tqe_OrgManager::*)(bool, std::int32_t);
using ManagerTextAnswer = void (Tqe_OrgManager::*)(bool, std::string_view);
// Only the member pointer is kept; the manager is looked up when the answer arrives, so one that
// has gone by then is skipped instead of being called through an old pointer.
void AskNumber(std::string_view prompt, ManagerNumberAnswer answer) {
  if (Tqe_TextInputForm* dialog = TextInputForm())
    dialog->AskNumber(prompt, 0, [answer](bool ok, std::int32_t value) {
      if (Tqe_OrgManager* orgs = OrgManager()) (orgs->*answer)(ok, value);
    });
}
// A prompt answered by the organisation manager.
void AskForManager(std::string_view prompt, ManagerTextAnswer answer) {
  AskText(prompt, [answer](bool ok, const Bytes& text) {
    if (Tqe_OrgManager* orgs = OrgManager()) (orgs->*answer)(ok, text);
  });
}
void OpenRankForm(std::uint8_t mode, ManagerTextAnswer answer) {
  OpenOrgRankForm(mode, [answer](bool ok, const Bytes& text) {
    if (Tqe_OrgManager* orgs = OrgManager()) (orgs->*answer)(ok, text);
  });
}
// The answer is a plain function pointer, so captureless lambdas and free functions fit. The tag
// is not used and stays 0.
void AskYesNo(std::string_view question, void (*answer)(bool)) {
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(question, 0, [answer](bool ok, std::int32_t) { answer(ok); });
}

using FormTextAnswer = void (*)(Tqe_CommandForm&, bool, std::string_view);
// The command form is fetched when the answer comes, so the prompt holds no reference to the form
// that asked.
void AskOrgName(std::string_view prompt, FormTextAnswer answer) {
  AskText(prompt, [answer](bool ok, const Bytes& text) { answer(CommandForm(), ok, text); });
}

void RegisterLeadership() {
  RegisterCommandAction(5000, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(Fame() <= 19, "名声要20以上才能推举"_gbk)})) return;
    AskForManager("请输入你要推举的人名字"_gbk, &Tqe_OrgManager::OnRecommendName);
  });
  RegisterCommandAction(5001, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(Grade() == 1, "你已经创立过"_gbk), RefuseIf(Fame() <= 149, "名声要150以上"_gbk)}))
      return;
    const std::uint8_t value = OwnRole() != nullptr ? OwnRole()->Recommendation : 0;
    // The notice ends with the points still missing: a value of 22 gives 8, and a missing role
    // counts as 0 and gives 30.
    if (value < kRecommendationNeeded)
      return Note(Bytes("举荐值尚少"_gbk) + Bytes(std::to_string(kRecommendationNeeded - value)));
    AskForManager("请输入组织的名称"_gbk, &Tqe_OrgManager::OnFoundName);
  });
  RegisterCommandAction(5002, [](Tqe_CommandForm& form) {
    // An open rule window drops the request silently, as does one made too soon. The action itself
    // opens no window; it only sends the two messages.
    if (Refused({SilentIf(TooSoon(form, kRulesGapMs) || OrgForm<Tqe_OrgRuleForm>() != nullptr),
                 RefuseIf(Grade() != 1, "第一位阶才能订立"_gbk)}))
      return;
    if (Tqe_MsgSender* sender = Sender()) {
      sender->SendCmd36(5, 2);
      sender->SendOrgInfoRequest(3);
    }
    // Set even when there was no sender, so the gap also applies after a try that sent nothing.
    form.OrgRequestTime = FrameNow();
  });
  RegisterCommandAction(5003, [](Tqe_CommandForm&) {
    if (Grade() != 1) return Note("组织位阶是帮主才能让位"_gbk);
    AskForManager("请输入让位给谁的名字"_gbk, &Tqe_OrgManager::OnAbdicateName);
  });
}

void RegisterDiplomacy() {
  RegisterCommandAction(5004, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(Grade() != 1, "非帮主"_gbk)})) return;
    AskOrgName("请输入欲宣战的组织名字(对方若接战，会扣掉组织金钱20万元，不接战则扣一万元)"_gbk, OnDeclareWarName);
  });
  RegisterCommandAction(5005, [](Tqe_CommandForm&) {
    if (Grade() != 1) return Note("非帮主"_gbk);
    AskOrgName("请输入欲求援的组织名字(对方)"_gbk, OnAskHelpName);
  });
  RegisterCommandAction(5006, [](Tqe_CommandForm&) {
    if (Grade() != 1) return Note("非帮主"_gbk);
    AskOrgName("请输入欲谈和的组织名字"_gbk, OnMakePeaceName);
  });
  // The alliance prompts ask in a text-entry dialog of their own, whose list offers the
  // organisations' names, while no such dialog exists.
  constexpr std::uint8_t kOrganisationList = 1;
  for (const auto& [number, prompt, answer] :
       {std::tuple{5007, "请输入欲结盟的组织名字"_gbk, &OnAllianceName},
        std::tuple{5008, "请输入欲解除结盟的组织名字"_gbk, &OnEndAllianceName}}) {
    // The action outlives the loop and its tuples, so number, prompt and answer are copied into
    // it.
    RegisterCommandAction(number, [number = number, prompt = prompt, answer = answer](Tqe_CommandForm&) {
      // One action body serves both prompts, but the staff check applies to 5007 alone; ending an
      // alliance stays open to staff. An existing dialog is left as it is, so a prompt under way
      // is not replaced.
      if (Refused({SilentIf(number == 5007 && Staff()), RefuseIf(Grade() != 1, "非帮主"_gbk),
                   SilentIf(TextInputDialog() != nullptr)}))
        return;
      if (TOds_TextInputForm* dialog = OpenTextInputDialog(kOrganisationList))
        dialog->AskText(prompt, [answer](bool ok, const Bytes& text) { answer(ok, text); });
    });
  }
}

void RegisterGrades() {
  RegisterCommandAction(5009, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(Grade() != 1, "第一位阶才能指定"_gbk)})) return;
    OpenRankForm(Tqe_OrgRankForm::kRankMode, &Tqe_OrgManager::OnSetRank);
  });
  RegisterCommandAction(5010, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(Grade() != 1, "第一位阶才能领钱"_gbk)})) return;
    AskNumber("请输入要提钱的数目"_gbk, &Tqe_OrgManager::OnWithdrawAmount);
  });
  RegisterCommandAction(5011, [](Tqe_CommandForm&) {
    if (Grade() != 1) return Note("非帮主"_gbk);
    AskYesNo("寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？"_gbk, OnMailAllOrgConfirmed);
  });
  RegisterCommandAction(5012, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(Grade() != 1, "第一位阶才能赠与封号"_gbk)})) return;
    OpenRankForm(Tqe_OrgRankForm::kTitleMode, &Tqe_OrgManager::OnGrantTitle);
  });
  RegisterCommandAction(5013, [](Tqe_CommandForm&) {
    // Recruiting and expelling are open to ranks 1 to 4, unlike most commands of this group, which
    // ask for rank 1.
    if (Refused({SilentIf(Staff()), RefuseIf(!Officer(), "无权招收帮众"_gbk)})) return;
    AskForManager("请输入要招收的帮众名字"_gbk, &Tqe_OrgManager::OnRecruitName);
  });
  RegisterCommandAction(5014, [](Tqe_CommandForm&) {
    if (!Officer()) return Note("无权开除帮众"_gbk);
    TRov_ExpelGang::Open();
  });
  RegisterCommandAction(5015, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(NoOrg(), "你不是组织成员"_gbk)})) return;
    AskNumber("请输入要捐钱的数目"_gbk, &Tqe_OrgManager::OnDonateAmount);
  });
  RegisterCommandAction(5016, [](Tqe_CommandForm&) {
    // The head is told that he cannot leave, before membership comes into question. For others the
    // request goes out without asking again; its number 1 sets it apart from the ranks (2), the
    // rules (3) and the on-line list (4).
    if (Refused({SilentIf(Staff()), RefuseIf(Grade() == 1, "帮主不能脱离组织"_gbk), RefuseIf(NoOrg(), "你未加入组织"_gbk)}))
      return;
    if (Tqe_MsgSender* sender = Sender()) sender->SendOrgInfoRequest(1);
  });
  RegisterCommandAction(5017, [](Tqe_CommandForm&) {
    // The online time must reach 9600; 9599 is refused with the notice. The message itself waits
    // for the yes in OnDeposeConfirmed.
    if (Refused({RefuseIf(OnlineTime() < kDeposeOnlineTime, "上线时间未满200小时..."_gbk), SilentIf(Staff()),
                 RefuseIf(NoOrg(), "你未加入组织"_gbk), RefuseIf(Grade() == 1, "帮主无罢免权"_gbk)}))
      return;
    AskYesNo("你确定要罢免帮主？"_gbk, OnDeposeConfirmed);
  });
  RegisterCommandAction(5018, [](Tqe_CommandForm&) {
    if (Refused({RefuseIf(NoOrg(), "你未加入组织"_gbk), RefuseIf(Grade() == 1, "帮主无罢免权"_gbk)})) return;
    // The same message as the deposing, with 2 in place of 1, and sent without a question.
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd82(2);
  });
}

void RegisterLists() {
  RegisterCommandAction(5019, [](Tqe_CommandForm& form) {
    // Asking again while the on-line list is open does nothing; it has to be closed before a new
    // request goes out.
    if (Refused({SilentIf(TooSoon(form, kListGapMs) || OrgForm<Tqe_OrgManOnLine>() != nullptr),
                 RefuseIf(NoOrg(), "你未加入组织"_gbk)}))
      return;
    if (Tqe_MsgSender* sender = Sender()) sender->SendOrgInfoRequest(4);
    form.OrgRequestTime = FrameNow();
  });
  RegisterCommandAction(5020, [](Tqe_CommandForm&) {
    // Two notices keep the cases apart: someone without an organisation hears that first, a member
    // of too low a rank hears about his rank.
    if (Refused({RefuseIf(NoOrg(), "你不属于任何组织,无法使用此功能"_gbk),
                 RefuseIf(!Officer(), "你在组织里的位阶不够,无法使用此指令"_gbk)}))
      return;
    if (Tqe_MsgSender* sender = Sender()) sender->SendOrgCommand7();
  });
  RegisterCommandAction(5021, [](Tqe_CommandForm& form) {
    if (Refused({SilentIf(TooSoon(form, kListGapMs) || OrgForm<Tqe_ViewOrgRankForm>() != nullptr),
                 RefuseIf(NoOrg(), "你未加入组织"_gbk)}))
      return;
    if (Tqe_MsgSender* sender = Sender()) {
      sender->SendCmd36(5, 1);
      sender->SendOrgInfoRequest(2);
    }
    form.OrgRequestTime = FrameNow();
  });
  RegisterCommandAction(5022, [](Tqe_CommandForm& form) {
    // Only the shared gap holds this request back; no open window is looked for, unlike with the
    // other two timed lists.
    if (Refused({SilentIf(TooSoon(form, kListGapMs)), RefuseIf(NoOrg(), "你未加入组织"_gbk)})) return;
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd140();
    form.OrgRequestTime = FrameNow();
  });
  RegisterCommandAction(5023, [](Tqe_CommandForm&) {
    if (NoOrg()) return Note("你未加入组织"_gbk);
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd147(1, 0, {});
  });
}

void RegisterHall() {
  RegisterCommandAction(5024, [](Tqe_CommandForm& form) {
    // Rank 1 or 2 may place buildings, and the scene mode must be that of the hall.
    if (Refused({SilentIf(Staff()), SilentIf(TooSoon(form, kBuildGapMs)), RefuseIf(NoOrg(), "你未加入组织"_gbk),
                 RefuseIf(Grade() != 1 && Grade() != 2, "二阶以上才能布置"_gbk),
                 RefuseIf(SceneMode() != kHallScene, "必须在总坛内才可布置"_gbk)}))
      return;
    ArmCommandCursor(kPlacementCursor);
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetTargetMode(true);
    // Without the port the missing link is logged, yet the cursor is already armed and the time is
    // still stamped.
    if (const auto& build = CommandWorldPortSet().requestZoneBuilding)
      build();
    else
      LogUnjoinedOnce("RequestZoneBuilding");
    form.OrgRequestTime = FrameNow();
  });
  RegisterCommandAction(5025, [](Tqe_CommandForm&) {
    const std::int32_t map = OwnMapNumber();
    // The whole-number division takes in the maps 9600 to 9799: 9650 / 100 is 96. The depot map
    // lies outside that range and is named by itself.
    if (map / 100 != 96 && map / 100 != 97 && map != kHallDepotMap) return Note("在总坛内才能查询"_gbk);
    Tqe_MsgSender* sender = Sender();
    if (map == kHallDepotMap) {
      // The window is created before the request goes out, so it already stands when an answer
      // arrives; it also opens when there is no sender.
      CreateInquireDepotForm();
      if (sender != nullptr) sender->SendSeaZoneCommand(6, {});
    } else if (sender != nullptr) {
      // The other hall maps need no window here; their number goes along in the message.
      sender->SendCmd147(6, map, {});
    }
  });
  RegisterCommandAction(5026, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(Staff()), RefuseIf(NoOrg(), "你不属于任何组织,无法使用此功能"_gbk),
                 RefuseIf(Grade() != 1, "非帮主无法使用此指令"_gbk)}))
      return;
    // This prompt is opened with the list of organisations, and the name goes on to the command
    // form's own answer method.
    if (Tny_TextInputForm* prompt = NameInputForm())
      prompt->Open("请输入欲合并组织的名称(可点选下拉按钮看组织清单)"_gbk, Tny_TextInputForm::kOrganisations,
                   [](bool ok, const Bytes& name) { CommandForm().OnMergeNameAnswer(ok, name); });
  });
  RegisterCommandAction(5027, [](Tqe_CommandForm&) {
    if (Refused({RefuseIf(NoOrg(), "你不属于任何组织,无法使用此功能"_gbk), RefuseIf(Grade() != 1, "非帮主无法使用此指令"_gbk)}))
      return;
    // The helper only asks for a text and passes it on, so it serves for the password too; the
    // captureless lambda turns into the function pointer it takes.
    AskOrgName("欲解散组织请输入密码"_gbk,
               [](Tqe_CommandForm& menu, bool ok, std::string_view password) { menu.OnDisbandPasswordAnswer(ok, password); });
  });
  RegisterCommandAction(5028, [](Tqe_CommandForm&) {
    const Tqe_OrgManager* orgs = OrgManager();
    const std::uint16_t own = OwnOrgId();
    // Halls count from 1 to 8 and their owners lie at hall - 1. Without a manager the loop is not
    // entered and the closing notice is given.
    for (int hall = 1; orgs != nullptr && hall <= 8; ++hall) {
      const std::uint16_t owner = orgs->PlaceOwners[static_cast<std::size_t>(hall - 1)];
      // Owner 0 is skipped first; otherwise a character without an organisation, whose own id is 0
      // too, would match an unowned hall.
      if (owner == 0 || owner != own) continue;
      if (Grade() != 1) return Note("您不是帮主,无法使用此指令"_gbk);
      // The port must be joined and report the hall upgraded, and no such window may be open yet.
      // The first hall owned settles the command, so later ones are not looked at.
      if (WindowInstance(RegisteredWindow::FeedingUnit) == nullptr && CommandWorldPortSet().hallUpgraded &&
          CommandWorldPortSet().hallUpgraded(hall))
        OpenRegistered(RegisteredWindow::FeedingUnit, "TInputEditForm");
      return;
    }
    Note("未拥有总坛,或未升级,不能使用此指令"_gbk);
  });
}

// War, help and peace: trimmed text, the own name refused with the kind's notice.
void SendDiplomacy(Tqe_CommandForm& form, bool ok, std::string_view text, int kind, std::string_view ownNotice) {
  if (!ok) return;
  const Bytes trimmed = Trimmed(text);
  // Checked after trimming, so a name of blanks alone is refused as empty.
  if (trimmed.empty()) return Note("组织名字不能空白"_gbk);
  if (trimmed == OwnOrgName()) return Note(ownNotice);
  if (Tqe_MsgSender* sender = Sender()) sender->SendOrgAlliance(kind, text);
  // Set for war, help and peace; the two alliance answers send the same kind of message but leave
  // this flag alone.
  form.OrgRequestFlag = 1;
}

}  // namespace

void OnDeclareWarName(Tqe_CommandForm& form, bool ok, std::string_view text) {
  // The number tells the message's kinds apart: 1 war, 2 help, 3 peace; the alliance answers below
  // use 4 and 5.
  SendDiplomacy(form, ok, text, 1, "不能跟自己宣战"_gbk);
}
void OnAskHelpName(Tqe_CommandForm& form, bool ok, std::string_view text) {
  SendDiplomacy(form, ok, text, 2, "不能跟自己求援"_gbk);
}
void OnMakePeaceName(Tqe_CommandForm& form, bool ok, std::string_view text) {
  SendDiplomacy(form, ok, text, 3, "不能跟自己谈和"_gbk);
}

void OnAllianceName(bool ok, std::string_view text) {
  if (!ok) return;
  if (text.empty()) return Note("组织名字不能空白"_gbk);
  if (Bytes(text) == OwnOrgName()) return Note("不能跟自己挡幅"_gbk);
  if (Tqe_MsgSender* sender = Sender()) sender->SendOrgAlliance(4, text);
}

void OnEndAllianceName(bool ok, std::string_view text) {
  if (!ok) return;
  const Bytes trimmed = Trimmed(text);
  if (trimmed.empty()) return Note("组织名字不能空白"_gbk);
  // The own name is dropped here without a notice, while the alliance prompt tells the player.
  if (trimmed == OwnOrgName()) return;
  if (Tqe_MsgSender* sender = Sender()) sender->SendOrgAlliance(5, text);
}

void OnDeposeConfirmed(bool ok) {
  if (!ok) return;
  // Sub-code 1 is sent only after a yes; command 5018 sends 2.
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd82(1);
}

void OnMailAllOrgConfirmed(bool ok) {
  if (!ok) return;
  // The state is set on the control bar before the mail request goes out. A missing bar or Bird
  // skips this step but not the mail.
  if (Tqe_ControlForm* bar = ControlForm(); bar != nullptr && bar->Bird != nullptr) bar->Bird->MailWindowState = 3;
  if (Tqe_MsgSender* sender = Sender()) sender->SendOrgMailAll();
}

// The five groups cover 5000 to 5028 without overlap, so none registers a number of another and
// their order does not matter.
void RegisterOrgCommands() {
  RegisterLeadership();
  RegisterDiplomacy();
  RegisterGrades();
  RegisterLists();
  RegisterHall();
}

}  // namespace xv::commands
