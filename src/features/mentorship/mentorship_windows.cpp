/*
 * Runs the master-and-apprentice commands from menu rows and world clicks to the messages sent to
 * the server. ConnectMentorshipWindows hooks the handlers into the command menu, the message ports
 * and the characters' frame pass. A list row or an armed click then leads to a function that
 * checks the own character and the target, and either shows a notice or sends the request. Choices
 * that span two steps are kept in the command form: ApprenticeAction is set before the apprentice
 * list opens and read when a row is chosen, and the viewing and learning modes are set before the
 * server is asked.
 */
#include "features/mentorship/mentorship_windows.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "core/small_utils.h"
#include "features/mentorship/mentor_window_parts.h"
#include "features/mentorship/mir_wu_gon_train.h"
#include "features/mentorship/mir_wu_gon_train_info.h"
#include "features/mentorship/orb_logout_study.h"
#include "messages/family_common.h"
#include "messages/mentorship_messages.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ods_study_wugon.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/teaching_data.h"

namespace xv {
namespace {

using namespace xv::literals;

// The position gives the 1-based row number that ChooseMasterCommand switches on, so a row moved
// or inserted here needs its case moved too.
constexpr std::string_view kMasterRows[] = {"武功传授"_gbk, "武功条件"_gbk, "收徒"_gbk,    "寄警告函"_gbk,
                                            "取消警告"_gbk, "开除徒弟"_gbk, "徒弟查询"_gbk};
constexpr std::string_view kBasicConditions = "基本武功学习条件比照系统设定"_gbk;
// Bounds both the filling of the condition list and the row accepted by ChooseTeachingLimitArt.
constexpr std::size_t kConditionRows = 31;
constexpr std::string_view kTeachingNotSet = "你已经达到师父的条件 但你还没有设定武功传授"_gbk;
constexpr std::string_view kSwitchOff = "请先打开师徒关系开关"_gbk;
constexpr std::string_view kNoSectForCommand = "你没有门派 无法使用此指令"_gbk;
constexpr std::string_view kNoApprentice = "你没有徒弟 无法使用此指令"_gbk;
// The 2000 is written into the text, so it has to change together with kExpelFame.
constexpr std::string_view kFameTooLow = "名声低于2000不能开除徒弟"_gbk;
constexpr std::string_view kAlreadyApprentice = "他已经是你的徒弟了"_gbk;
constexpr std::string_view kMerchantRefused = "商人无法拜师"_gbk;
constexpr std::string_view kOtherSectMaster = "只能拜同门派的人为师"_gbk;
constexpr std::string_view kHasMaster = "你已经有师父了 需叛师才能再拜师"_gbk;
constexpr std::string_view kHasApprentices = "你已经有徒弟了 不能再拜师了"_gbk;
constexpr std::string_view kInquiryNamePrompt = "请输入师父玩家的名字"_gbk;
constexpr std::string_view kNotOnline = "此人目前不在线上"_gbk;
constexpr std::string_view kNotSelf = "不能查询自己"_gbk;
constexpr std::string_view kOtherSectTeacher = "只能跟同门派的人学武消点"_gbk;
constexpr std::string_view kTraineeTeacher = "你是见习生只能跟师父学武消点"_gbk;
constexpr std::string_view kNotIndoors = "必须在家里面或各城镇内景才能向师父学武消点"_gbk;
constexpr std::string_view kFainted = "昏迷中......"_gbk;
// Learning from a master happens in homes and the towns' interiors only.
constexpr std::pair<std::uint16_t, std::uint16_t> kInteriorMaps[] = {
    {1309, 1321}, {2804, 2804}, {2822, 2833}, {3309, 3317}, {3320, 3321},
    {8107, 8118}, {8120, 8124}, {8126, 8131}, {23000, 24999}};
// Above this faint value the own character is fainted.
constexpr std::uint16_t kFaintLimit = 30;
// Game setting option 79 is the master-and-apprentice switch.
constexpr std::size_t kMentorSwitchOption = 79;
// With a sect, expelling asks this much fame.
constexpr std::uint32_t kExpelFame = 2000;
constexpr std::int32_t kPickCursor = 6;
// Social action 27: the bow to the own master.
constexpr std::uint8_t kBowAction = 27;
// The command menu's cell "为人师表" (tab 6, after the system commands), our number: the rule pages
// of taking an apprentice, whose confirmation opens the master's list.
constexpr std::int32_t kTakeApprenticeCommand = 8038;
// Used both as the slot in the rule entries' actions and as the argument of OpenRulePages; the two
// must agree for the confirmation to reach the master's list.
constexpr std::uint8_t kTakeApprenticeEntry = 1;

void SendOwnId() {
  const Tqe_Role* role = Role();
  if (Tqe_MsgSender* sender = MentorSender(); sender != nullptr && role != nullptr)
    sender->SendServiceCmd20(PackDWord(role->OwnId));
}

// Without game settings the switch counts as off.
bool MentorSwitchOn() {
  const Tqe_GameSet* settings = GameSet();
  return settings != nullptr && settings->Options[kMentorSwitchOption] != 0;
}

void ShowConditionList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  // The condition, apprentice and command lists all fill the form that OdsForm gives, so each
  // starts with a reset before setting its own picture, header and row handler.
  list->ResetList();
  list->PictureName = Bytes("cwugon2");
  list->SetBounds(280, 140, 295, 326);
  list->Header1 = Bytes("传 授 武 功 学 习 条 件 设 定"_gbk);
  list->HeaderColour1 = 2113;
  list->HeaderTop1 = 42;
  list->RowColour = 31;
  const TeachingData& data = Teaching();
  // Stops at the first empty name instead of skipping it, which keeps row n on Entries[n - 1], as
  // ChooseTeachingLimitArt expects.
  for (std::size_t e = 0; e < kConditionRows && !data.Entries[e].Name.empty(); ++e) list->AddLine(data.Entries[e].Name);
  list->OnRowChosen = ChooseTeachingLimitArt;
  list->SetRowHeight(20);
  list->SetTextTop(58);
  list->ShowList(2);
}

// 0 stands for no sect and also for no role.
std::uint16_t OwnSect() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->GetFactionId() : 0;
}

// The apprentice rows' list: the apprentices in slot order up to the first id 0; without a row
// handler it only shows them.
void ShowApprenticeList(bool choosable) {
  TOds_Form* list = OdsForm();
  const Tqe_Role* role = Role();
  if (list == nullptr || role == nullptr) return;
  list->ResetList();
  list->PictureName = Bytes("cwugon2");
  list->SetBounds(280, 140, 295, 326);
  list->Header1 = Bytes("徒弟名单"_gbk);
  list->HeaderColour1 = 2113;
  list->HeaderTop1 = 42;
  list->RowColour = 31;
  // Row n is Apprentices[n - 1], which ChooseApprentice relies on; passing over an empty slot
  // instead of stopping would shift the later rows to the wrong apprentice.
  for (const Tqe_Role::RoleApprentice& apprentice : role->Apprentices) {
    if (apprentice.Id == 0) break;
    list->AddLine(apprentice.Name);
  }
  if (choosable) list->OnRowChosen = ChooseApprentice;
  list->SetRowHeight(20);
  list->SetTextTop(58);
  list->ShowList(2);
  list->HoverHighlight = choosable;
}

// The next world click on a character goes to `clicked`.
void ArmCharacterPick(void (*clicked)(const Tqe_Man&)) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  cursor->SetKind(kPickCursor);
  // The target is read from the menu handler when the click comes, not when the pick is armed. A
  // click on anything but a character calls nothing. `clicked` is a plain function pointer held by
  // value, so it outlives this call.
  cursor->ArmAction([clicked](std::int32_t, platform::ShiftState) {
    const Tqe_MenuHandler* handler = MenuHandler();
    if (const auto* man = handler != nullptr ? dynamic_cast<const Tqe_Man*>(handler->Hit) : nullptr) clicked(*man);
  });
}

// Fills the study window from the shared teaching data, so Teaching().Study has to be filled
// before this port is called. Entries count up to the first art id 0.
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

// The master looked up.
std::int32_t InquiryTarget = 0;

bool IsInteriorMap(std::uint16_t map) {
  // Both ends of a range belong to it: 8118 and 8120 are interiors, while 8119 falls between two
  // ranges and is refused.
  for (const auto& [first, last] : kInteriorMaps)
    if (map >= first && map <= last) return true;
  return false;
}

// Both the master inquiry and the learning ask the server about the target: 0x99 0x14 then 0x06.
void AskAboutMaster(std::int32_t id) {
  Tqe_MsgSender* sender = MentorSender();
  if (sender == nullptr) return;
  sender->SendServiceCmd20(PackDWord(static_cast<std::uint32_t>(id)));
  sender->SendServiceCmd6(PackDWord(static_cast<std::uint32_t>(id)));
}

// The answers to an inquiry (the master's offer list and introduction) then go to the offer
// window, which shows the master looked up; its closing ends the viewing.
void InquireAbout(std::int32_t id) {
  // Target and viewing mode are set before the request goes out, so they are in place when the
  // answers arrive.
  InquiryTarget = id;
  CommandForm().OfferViewMode = true;
  AskAboutMaster(id);
}

}  // namespace

// Row 1 picks the master by a click in the world, row 2 by a typed name; other rows do nothing.
// Both ways end in InquireAbout.
void ChooseInquiryWay(std::int32_t row) {
  if (row == 1) return ArmCharacterPick(InquireClicked);
  if (row != 2) return;
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskText(kInquiryNamePrompt, [](bool ok, const Bytes& name) { InquireByName(ok, name); });
}

void InquireClicked(const Tqe_Man& target) {
  const Tqe_Role* role = Role();
  // A click on the own character is dropped silently, unlike the typed own name, which gets a
  // notice.
  if (role == nullptr || target.Id == static_cast<std::int32_t>(role->OwnId)) return;
  InquireAbout(target.Id);
}

void InquireByName(bool ok, std::string_view name) {
  if (!ok) return;
  const Tqe_PlayerManager* players = PlayerManager();
  // Only players the client's player manager knows can be found by name; for others kNotOnline is
  // shown.
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  if (player == nullptr) return Notice(kNotOnline);
  const Tqe_Role* role = Role();
  if (role == nullptr || player->Id == static_cast<std::int32_t>(role->OwnId)) return Notice(kNotSelf);
  InquireAbout(player->Id);
}

std::int32_t MasterInquiryTarget() { return InquiryTarget; }

// Checks run from the target to the own state, and the first that fails ends the attempt.
// CurrentMasterId is set before them and so names the clicked character even after a refusal;
// LearnFromMasterMode is set only when all have passed.
void LearnFromClickedMaster(const Tqe_Man& target) {
  Tqe_CommandForm& menu = CommandForm();
  menu.CurrentMasterId = 0;
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  menu.CurrentMasterId = target.Id;
  if (target.Id == static_cast<std::int32_t>(role->OwnId)) return;
  const Tqe_Player* player = target.Player();
  // A target without a player record counts as sect 0, so it passes only when the own character
  // has no sect either.
  if ((player != nullptr ? player->FactionId : 0) != OwnSect()) return Notice(kOtherSectTeacher);
  const Tqe_FactionManager* sects = FactionManager();
  // A trainee may learn from the own master only, even within the same sect.
  if (sects != nullptr && sects->OwnTrainee == 1 && target.Id != role->Messages.PlayerMasterId) return Notice(kTraineeTeacher);
  if (!IsInteriorMap(TheSceneLink().MapId())) return Notice(kNotIndoors);
  // The own character stops walking before the faint check, so it halts even when that check
  // refuses. A faint value of 30 still passes, 31 does not.
  if (Tqe_ManManager* men = ManManager(); men != nullptr && men->OwnMan != nullptr) men->OwnMan->Halt();
  if (role->FaintValue() > kFaintLimit) return Notice(kFainted);
  // With a study window already open nothing is asked, so a second click cannot start another
  // request.
  if (WindowInstance(RegisteredWindow::StudyArts) != nullptr) return;
  menu.LearnFromMasterMode = true;
  AskAboutMaster(target.Id);
}

void OpenMasterCommandList() {
  // Sent before the form is looked up, so the request goes out even when there is no list to show.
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

// Rows 1 and 2 send the own id before opening their window; rows 4 to 6 only choose the action,
// and the message follows from ChooseApprentice.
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
    case 3:
      // Taking an apprentice needs the teaching set up first and the switch on second; only then
      // does the next world click count as the choice.
      if (!Teaching().Ready) return Notice(kTeachingNotSet);
      if (!MentorSwitchOn()) return Notice(kSwitchOff);
      return ArmCharacterPick(TakeClickedApprentice);
    case 4:
    case 5: {
      // ChooseApprentice receives nothing but a row number, so the action has to be stored here
      // for it to tell a warning from its withdrawal.
      CommandForm().ApprenticeAction = static_cast<std::uint8_t>(row == 4 ? kWarningLetter : kCancelWarning);
      const Tqe_Role* role = Role();
      if (OwnSect() == 0) return Notice(kNoSectForCommand);
      if (role == nullptr || role->ApprenticeCount() == 0) return Notice(kNoApprentice);
      return ShowApprenticeList(true);
    }
    case 6: {
      CommandForm().ApprenticeAction = kExpel;
      const Tqe_Role* role = Role();
      if (role == nullptr || role->ApprenticeCount() == 0) return Notice(kNoApprentice);
      // Fame matters only to a member of a sect: 1999 is refused there and 2000 passes, while a
      // character without a sect may expel at any fame.
      if (OwnSect() != 0 && role->Fame < kExpelFame) return Notice(kFameTooLow);
      return ShowApprenticeList(true);
    }
    case 7:
      // The inquiry needs no apprentice: without one the list simply opens with no rows.
      return ShowApprenticeList(false);
    default:
      return;
  }
}

void ChooseApprentice(std::int32_t row) {
  const Tqe_Role* role = Role();
  Tqe_MsgSender* sender = MentorSender();
  // The role is read anew here, because the list may have been open for a while; a row past the
  // present number of apprentices is ignored.
  if (role == nullptr || sender == nullptr || row < 1 || row > role->ApprenticeCount()) return;
  const Tqe_Role::RoleApprentice& apprentice = role->Apprentices[static_cast<std::size_t>(row - 1)];
  switch (CommandForm().ApprenticeAction) {
    // Expelling names the apprentice by id, the two warning commands by name.
    case kExpel: return sender->SendServiceCmd9(PackDWord(static_cast<std::uint32_t>(apprentice.Id)));
    case kWarningLetter: return sender->SendServiceCmd10(apprentice.Name);
    case kCancelWarning: return sender->SendServiceCmd11(apprentice.Name);
    default: return;
  }
}

void TakeClickedApprentice(const Tqe_Man& target) {
  const Tqe_Role* role = Role();
  if (role == nullptr || target.Id == static_cast<std::int32_t>(role->OwnId)) return;
  // Compares against the filled slots only, ending at the first id 0 like the list does.
  for (const Tqe_Role::RoleApprentice& apprentice : role->Apprentices) {
    if (apprentice.Id == 0) break;
    if (apprentice.Id == target.Id) return Notice(kAlreadyApprentice);
  }
  if (IsMerchantProfession(target.GetAppearance())) return Notice(kMerchantRefused);
  if (Tqe_MsgSender* sender = MentorSender()) sender->SendServiceCmd8(static_cast<std::uint32_t>(target.Id));
}

void ArmTakeMaster() { ArmCharacterPick(AskClickedMaster); }

// Checks the own character before the pick is armed, and only the first failed check gives its
// notice. Having a master or any apprentice rules out seeking one. If the own character is not in
// the world, the merchant check is passed over.
void SeekMaster() {
  if (!MentorSwitchOn()) return Notice(kSwitchOff);
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (role->Messages.PlayerMasterId != 0) return Notice(kHasMaster);
  if (role->ApprenticeCount() > 0) return Notice(kHasApprentices);
  const Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan != nullptr && IsMerchantProfession(men->OwnMan->GetAppearance()))
    return Notice(kMerchantRefused);
  ArmTakeMaster();
}

void AskClickedMaster(const Tqe_Man& target) {
  const Tqe_Role* role = Role();
  if (role == nullptr || target.Id == static_cast<std::int32_t>(role->OwnId)) return;
  const Tqe_Player* player = target.Player();
  const std::uint16_t targetSect = player != nullptr ? player->FactionId : 0;
  // A character without a sect may ask anyone; with a sect, the target's must be equal.
  // LearnFromClickedMaster is stricter, since there sect 0 has to meet sect 0.
  if (OwnSect() != 0 && targetSect != OwnSect()) return Notice(kOtherSectMaster);
  if (Tqe_MsgSender* sender = MentorSender()) sender->SendServiceCmd7(static_cast<std::uint32_t>(target.Id));
}

void ChooseTeachingLimitArt(std::int32_t row) {
  if (row < 1 || static_cast<std::size_t>(row) > kConditionRows) return;
  const TeachEntry& entry = Teaching().Entries[static_cast<std::size_t>(row - 1)];
  if (entry.ArtId == 0) return;
  // Basic arts follow the system's own conditions, so they get a notice instead of the condition
  // window.
  if (teaching::IsBasicArt(entry.ArtId)) return Notice(kBasicConditions);
  EnsureConditionWindow().ShowForArt(entry.ArtId, entry.Name);
}

// Runs again and again from the characters' frame pass, so it leaves early while anything is
// missing and tries anew next time. MasterGreeted ends this after the first bow.
void BowToMaster() {
  Tqe_CommandForm* menu = CommandFormIfMade();
  const Tqe_Role* role = Role();
  Tqe_ManManager* men = ManManager();
  if (menu == nullptr || menu->MasterGreeted || role == nullptr || men == nullptr || men->OwnMan == nullptr) return;
  const std::int32_t masterId = role->Messages.PlayerMasterId;
  const Tqe_Man* master = masterId != 0 ? WorldManOfId(masterId) : nullptr;
  if (master == nullptr || master == men->OwnMan) return;
  // Near: 130 x 115 pixels on a map (scene kind 0), 100 x 75 in the scene kinds 1, 6 and 8; like
  // the view's rectangles, the left and top edges lie inside, the right and bottom ones outside.
  const std::uint8_t kind = TheSceneLink().SceneKind();
  const bool small = kind == 1 || kind == 6 || kind == 8;
  if (kind != 0 && !small) return;
  const std::int32_t reachX = small ? 100 : 130, reachY = small ? 75 : 115;
  const std::int32_t dx = master->GetX() - men->OwnMan->GetX(), dy = master->GetY() - men->OwnMan->GetY();
  // On a map the master may stand at dx -130 but not at 130, and at dy 114 but not at 115.
  if (dx < -reachX || dx >= reachX || dy < -reachY || dy >= reachY) return;
  std::array<std::int32_t, 256> seen{};
  // The count is 8 bits wide, at most 255, so the copy of the first `count` ids stays within the
  // 256 slots.
  const std::uint8_t count = men->CollectVisibleManIds(seen);
  const std::vector<std::uint32_t> ids(seen.begin(), seen.begin() + count);
  men->OwnMan->PlayEmote(kBowAction, masterId);
  if (Tqe_MsgSender* sender = MentorSender())
    sender->SendCharacterAction(static_cast<std::uint32_t>(masterId), kBowAction, ids, count);
  // Set even when there was no sender, otherwise the bow would be played again on every pass.
  menu->MasterGreeted = true;
}

void ConnectMentorshipWindows() {
  MentorshipPorts& ports = MentorshipPortSet();
  ports.openStudyFromMaster = OpenStudyFromMaster;
  // These handlers ask for the window on each call and keep no pointer to it, so they still work
  // after DiscardMentorshipWindows has freed the earlier one.
  ports.offerListFilled = [](int count) { EnsureOfferWindow().SetOfferCount(count); };
  ports.showOffer = [](std::string_view intro) { EnsureOfferWindow().ShowOffer(intro); };
  ports.teachListFilled = [](int count) { MakeTeachingWindow().RightBar->SetCount(count); };
  // The command menu's "take an apprentice" after the rule pages opens the master's list;
  // "become an apprentice" checks the own character, then arms the pick of the master (the
  // animation before it is the menu's own).
  RuleEntryPortSet().actions[kTakeApprenticeEntry] = OpenMasterCommandList;
  RuleEntryPortSet().actions[2] = SeekMaster;
  RegisterCommandAction(kTakeApprenticeCommand, [](Tqe_CommandForm& menu) { menu.OpenRulePages(kTakeApprenticeEntry); });
  // The characters' frame pass greets the own master once he stands near.
  TheCharacterHooks().greetOwnMaster = BowToMaster;
  // The offline study window: the scene effect 206 and item 37368.
  RegisterLogoutStudyWindow();
}

// Discards the teaching, offer and condition windows. It resets none of the hooks set by
// ConnectMentorshipWindows and leaves the study window alone.
void DiscardMentorshipWindows() {
  DiscardTeachingWindow();
  DiscardOfferWindow();
  DiscardConditionWindow();
}

}  // namespace xv
