/*
 * Runs the command window of a player-founded sect, kept in one static slot that the free
 * functions at the end open, read and destroy. A click becomes a tab or a command number;
 * RunCommand tests jail, sect, head, officer and trainee limits in that order, then sends a
 * request, opens a list or asks a question first. Questions answered by the window's own methods
 * keep it alive, shown or hidden, until the answer comes, and those methods close it. One table of
 * command numbers drives painting and hit testing, so the geometry in CommandAt and Paint must
 * stay equal.
 */
#include "features/sects/ods_my_faction_form.h"

#include <memory>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "features/sects/sect_requests.h"
#include "messages/family_common.h"
#include "screens/ods_ok_cancel_form.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kSectInk = 0x0841, kSectRed = 0xF800, kSectWhite = 0xFFFF;
// Ids from 99 up count as player-founded; with a lower one, including 0 for no sect, RunCommand
// lets only 101 past its sect check.
constexpr std::uint16_t kFirstOwnSect = 99;
constexpr std::int32_t kLabelWidth = 64, kLabelHeight = 16, kRowStep = 35;
constexpr std::int32_t kButtonWidth = 89, kButtonHeight = 24;
constexpr int kFoundingSeconds = 60;
constexpr std::uint32_t kFoundingMoney = 5'000'000;
constexpr std::uint32_t kFoundingFame = 3'000, kFoundingJianghu = 3'000, kFoundingCombat = 8'000'000;
constexpr std::uint16_t kFoundingArtLevel = 80;
constexpr std::int64_t kFoundingHours = 500;
constexpr int kFoundingApprentices = 10;
constexpr std::uint8_t kFoundingSupport = 150;
// Basic skills: inner force, dodging, parrying.
constexpr std::size_t kInnerForceSkill = 5, kDodgeSkill = 12, kParrySkill = 13;

enum class Who : std::uint8_t { NoSect, Head, Senior, Member, FullMember };

struct SectCommand {
  // The number fixes the place as well as the action: number / 100 is the page and number % 100
  // the position on it, from 1. So 204 stands fourth on page 2, and renumbering an entry moves its
  // button and needs the matching case in RunCommand.
  std::int32_t number;
  std::string_view label;
  Who who;
};

// The three pages: the head's 13 commands, the seniors' 4 and every member's 11.
constexpr SectCommand kSectCommands[] = {
    {101, "开山立派"_gbk, Who::NoSect}, {102, "门派规范"_gbk, Who::Head}, {103, "清理门户"_gbk, Who::Head},
    {104, "掌门让位"_gbk, Who::Head},   {105, "权责分配"_gbk, Who::Head}, {106, "门派点数"_gbk, Who::Head},
    {107, "门派成员"_gbk, Who::Head},   {108, "寄警告函"_gbk, Who::Head}, {109, "取消警告"_gbk, Who::Head},
    {110, "门派记事"_gbk, Who::Head},   {111, "门人师承"_gbk, Who::Head}, {112, "开除见习"_gbk, Who::Head},
    {113, "确定并派"_gbk, Who::Head},   {201, "位阶封号"_gbk, Who::Senior}, {202, "门派发信"_gbk, Who::Senior},
    {203, "门派特赦"_gbk, Who::Senior}, {204, "物品管理"_gbk, Who::Senior}, {301, "门派状况"_gbk, Who::Member},
    {302, "门派规范"_gbk, Who::Member}, {303, "门派捐款"_gbk, Who::Member}, {304, "门派物品"_gbk, Who::Member},
    {305, "掌门罢免"_gbk, Who::FullMember}, {306, "掌门推举"_gbk, Who::FullMember}, {307, "门派记事"_gbk, Who::Member},
    {308, "查推举票"_gbk, Who::FullMember}, {309, "正式入派"_gbk, Who::Member}, {310, "警告名单"_gbk, Who::Member},
    {311, "并派投票"_gbk, Who::Member},
};

struct TabPlace {
  std::string_view label;
  std::int32_t left, right;
};
constexpr TabPlace kTabs[] = {{"掌门"_gbk, 45, 77}, {"师兄姊"_gbk, 115, 163}, {"门派人员"_gbk, 192, 256}};
constexpr std::int32_t kTabTop = 65, kTabBottom = 81;

std::unique_ptr<TOds_MyFactionForm>& SectWindowInstance() {
  static std::unique_ptr<TOds_MyFactionForm> instance;
  return instance;
}

std::int32_t OwnId() { return Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0; }
// 0 without a role, the same value as having no sect, so RunCommand's range check refuses both.
std::uint16_t OwnSect() { return Role() != nullptr ? Role()->GetFactionId() : 0; }
bool OwnIsHead() { return FactionManager() != nullptr && FactionManager()->IsFactionHead(OwnSect(), OwnId()); }
const Tqe_Faction* OwnFaction() {
  const Tqe_FactionManager* factions = FactionManager();
  return factions != nullptr ? factions->FactionAt(factions->IndexOfId(OwnSect())) : nullptr;
}

void SectText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(ink, 144, back, 16));
}

void CloseWindowNow() {
  if (TOds_MyFactionForm* w = SectWindow()) w->CloseSectWindow();
}

// Shows a 60-second wait in place of a real question: both buttons are hidden, so the player
// cannot answer with them while the apprentices vote. The callback ignores its arguments, because
// any end of the wait leads to the same follow-up in the command form.
void AskFoundingVotes() {
  TOds_OKCancelForm* timed = OdsOKCancelForm();
  if (timed == nullptr) return;
  timed->AskTimed(0, "系统已经通知你的徒弟群们，请耐心等候它们的同意权"_gbk, kFoundingSeconds, [](bool, std::int32_t) {
    // Looked up again rather than captured. The buttons hidden for the wait are turned back on
    // here, or they would stay hidden after it.
    if (TOds_OKCancelForm* form = OdsOKCancelForm()) {
      if (form->OKButton != nullptr) form->OKButton->SetVisible(true);
      if (form->CancelButton != nullptr) form->CancelButton->SetVisible(true);
    }
    CommandForm().OnFactionQuestionAnswered();
  });
  timed->ShowCountdown = true;
  if (timed->OKButton != nullptr) timed->OKButton->SetVisible(false);
  if (timed->CancelButton != nullptr) timed->CancelButton->SetVisible(false);
}

// Routes a yes or no to a method of the window. The lambda keeps the member pointer but not the
// window, so an answer that arrives after the window is gone is dropped.
void AskYesNo(std::string_view question, void (TOds_MyFactionForm::*answer)(bool)) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithTag(question, 0, [answer](bool ok, std::int32_t) {
    if (TOds_MyFactionForm* w = SectWindow()) (w->*answer)(ok);
  });
}

}  // namespace

TOds_MyFactionForm::TOds_MyFactionForm() {
  SetBounds(275, 65, 300, 400);
  Picture = MenuPicture("ash004");
  ButtonPicture = MenuPicture("myteam06");
  TabPicture = MenuPicture("Life01");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(270, 10, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [] { CloseWindowNow(); };
}

void TOds_MyFactionForm::ShowWindow() {
  // A remembered page outside 1 to 3 falls back to 1. Paint indexes kTabs with Page - 1, so a 0
  // let through here would read before the table.
  Page = CommandForm().SectPage >= 1 && CommandForm().SectPage <= 3 ? CommandForm().SectPage : 1;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// Ends the modal state but keeps the object in its slot, so that a prompt's callback still finds
// the window through SectWindow().
void TOds_MyFactionForm::HideWindow() {
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
}

void TOds_MyFactionForm::CloseSectWindow() {
  if (SectWindowInstance().get() != this) return;
  CommandForm().SectPage = Page;
  // Ownership leaves the slot first, so SectWindow() is null from here on. QueueFree comes last,
  // since the calls before it still need the window, and it keeps the object alive past this call,
  // which can run inside the window's own click. Without a handler, self frees the window on
  // return, so callers must not touch members after CloseSectWindow.
  std::unique_ptr<TOds_MyFactionForm> self = std::move(SectWindowInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    handler->QueueFree(std::move(self));
  }
}

int TOds_MyFactionForm::TabAt(std::int32_t x, std::int32_t y) {
  if (y < kTabTop || y > kTabBottom) return 0;
  for (int t = 0; t < 3; ++t)
    if (x >= kTabs[t].left && x <= kTabs[t].right) return t + 1;
  return 0;
}

// Works out the place from the number alone, in two columns. For 112, p is 11, giving column 1 and
// row 5: button at (157, 270), label at (169, 275). Only the 64 by 16 label box answers, not the
// whole 89 by 24 button, and its right and bottom edges lie outside.
TOds_MyFactionForm::CommandPlace TOds_MyFactionForm::CommandAt(std::int32_t x, std::int32_t y) const {
  for (const SectCommand& c : kSectCommands) {
    if (c.number / 100 != Page) continue;
    const std::int32_t p = c.number % 100 - 1;
    const std::int32_t column = p % 2, row = p / 2;
    CommandPlace place{c.number, column == 0 ? 46 : 157, 95 + kRowStep * row, column == 0 ? 58 : 169, 100 + kRowStep * row};
    if (x >= place.labelX && x < place.labelX + kLabelWidth && y >= place.labelY && y < place.labelY + kLabelHeight) return place;
  }
  return {};
}

void TOds_MyFactionForm::MouseLeftDown(ShiftState, std::int32_t sx, std::int32_t sy) {
  const std::int32_t x = sx - Left, y = sy - Top;
  // A tab click changes Page only; the command menu learns of it at the next click elsewhere in
  // the window or when the window closes.
  if (const int tab = TabAt(x, y)) {
    Page = static_cast<std::uint8_t>(tab);
    return;
  }
  CommandForm().SectPage = Page;
  if (const std::int32_t n = CommandAt(x, y).number) RunCommand(n);
}

// Returns the text of the first failing check in table order. The conditions are all worked out
// while the table is built, before the loop looks at the first, so the null test on role has to
// come ahead of it.
Bytes TOds_MyFactionForm::FoundingRefusal() {
  const Tqe_Role* role = Role();
  const Tqe_FactionManager* factions = FactionManager();
  const Tqe_StageCtrl* stage = StageCtrl();
  if (role == nullptr) return Bytes("你已经开创过门派了喔"_gbk);
  // Each unit of HunterValue counts as 75 seconds, and the division drops part hours: 24,000 units
  // give exactly 500 and pass, 23,999 give 499 and fail. Without a stage the hours are 0 and
  // founding is refused.
  const std::int64_t hours = std::int64_t{stage != nullptr ? stage->HunterValue : 0} * 75 / 3600;
  const std::pair<bool, std::string_view> checks[] = {
      {factions != nullptr && factions->OwnFoundedBefore != 0, "你已经开创过门派了喔"_gbk},
      {hours < kFoundingHours, "你在线时间还不够喔！"_gbk},
      {role->GetFactionId() != 0, "你已经有门派或师承了！"_gbk},
      {role->Fame < kFoundingFame, "名声不足"_gbk},
      {role->Seasoning < kFoundingJianghu, "江湖历练不足"_gbk},
      {role->Experience < kFoundingCombat, "实战经验不足"_gbk},
      {role->BasicSkills[kInnerForceSkill].Level < kFoundingArtLevel, "基本内功等级不足"_gbk},
      {role->BasicSkills[kDodgeSkill].Level < kFoundingArtLevel, "闪躲踪跃等级不足"_gbk},
      {role->BasicSkills[kParrySkill].Level < kFoundingArtLevel, "拆招卸力等级不足"_gbk},
      {role->CountArtsFromLevel(0) < 1, "创立门派至少需自创一套武功"_gbk},
      {role->Money < kFoundingMoney, "门派设立金需500万"_gbk},
      {role->ApprenticeCount() < kFoundingApprentices, "徒弟人数不足"_gbk},
      {role->ApprenticeSupport < kFoundingSupport, "徒弟支持度不足"_gbk},
  };
  for (const auto& [fails, text] : checks)
    if (fails) return Bytes(text);
  return {};
}

void TOds_MyFactionForm::RunCommand(std::int32_t n) {
  const Tqe_FactionManager* factions = FactionManager();
  const std::uint16_t sect = OwnSect();
  const bool head = OwnIsHead();
  const Tqe_Man* own = OwnMan();
  // Jail blocks every command with one exception: the sect's head may still run 104. The test is
  // skipped when there is no own character.
  if (own != nullptr && Tqe_CommandForm::IsJailMap(own->MapId) && !(head && n == 104))
    return Notice("在狱中无法执行指令"_gbk);
  if (n != 101 && sect < kFirstOwnSect) return Notice("你不是任何自创门派的弟子"_gbk);
  if (n >= 102 && n <= 113 && !head) return Notice("你不是掌门人"_gbk);
  // n - 200 is the duty asked about, 1 to 4, so 203 needs duty 3. The head passes without holding
  // any.
  if (n >= 201 && n <= 204 && !head && (factions == nullptr || !factions->IsFactionOfficer(sect, OwnId(), n - 200)))
    return Notice("无权使用此指令"_gbk);
  const bool trainee = factions != nullptr && factions->OwnTrainee == 1;
  // Among the table's numbers the remainder picks out only 305, 306 and 308; numbers below 300
  // keep their own value, which is 101 or more.
  if (trainee && (n % 300 == 5 || n % 300 == 6 || n % 300 == 8)) return Notice("见习生无法使用此指令"_gbk);
  Tqe_CommandForm& menu = CommandForm();
  // One member names request serves 104, 108, 109 and 201, so the value stored here, 4, 1, 2 or 3,
  // is what tells them apart. It is set before the request goes out.
  const auto pending = [&menu](std::int32_t request) { menu.SetPendingValue(PendingFeature::SectRequest, request); };
  switch (n) {
    case 101: {
      const Bytes refusal = FoundingRefusal();
      if (!refusal.empty()) return Notice(refusal);
      CloseSectWindow();
      sect::SendFoundingSupportRequest();
      return AskFoundingVotes();
    }
    case 102: case 302: CloseSectWindow(); return sect::SendRulesRequest();
    case 103: CloseSectWindow(); return sect::SendPurgeListRequest();
    case 104: CloseSectWindow(); pending(4); return sect::SendMemberNamesRequest();
    case 105: case 301: return sect::SendStatusRequest();
    case 106: CloseSectWindow(); return sect::SendPointsRequest();
    case 107: CloseSectWindow(); return sect::SendMemberListRequest();
    case 108: CloseSectWindow(); pending(1); return sect::SendMemberNamesRequest();
    case 109: CloseSectWindow(); pending(2); return sect::SendMemberNamesRequest();
    case 110: case 307: CloseSectWindow(); return sect::SendNotesRequest();
    case 111: case 112:
      CloseSectWindow();
      // Here the pending value is the command number itself, since 111 and 112 send the same
      // message.
      pending(n);
      if (Tqe_MsgSender* sender = ListSender()) sender->SendCmd153(Bytes(1, '\x29'));
      return;
    // The flag and the record live in this window, so it stays open for TakeMergePoll to receive
    // the answer.
    case 113: MergeCheck = 1; return sect::SendStatusRequest();
    case 201: CloseSectWindow(); pending(3); return sect::SendMemberNamesRequest();
    case 202:
      CloseSectWindow();
      // The window is already closed, so the answer goes to the stage and not to a method of this
      // class.
      if (Tqe_OKCancelForm* ask = OKCancelForm())
        ask->AskWithTag("寄信给全门派人员，每人每封信需花费门派的钱一百两，确定要寄给全门派人员吗？"_gbk, 0, [](bool ok, std::int32_t) {
          if (Tqe_StageCtrl* stage = StageCtrl()) stage->OnMailAllSectAnswer(ok);
        });
      return;
    case 203: CloseSectWindow(); return sect::SendAmnestyRequest();
    case 204: case 304: CloseSectWindow(); return BuildServerList(255, 106, {});
    case 303:
      // Hidden, not closed: the callback reaches DonateAnswered through SectWindow(), which must
      // still find the window when the amount comes back.
      HideWindow();
      if (Tqe_TextInputForm* prompt = TextInputForm())
        prompt->AskNumber("请输入要捐钱的数目"_gbk, 0, [](bool ok, std::int32_t amount) {
          if (TOds_MyFactionForm* w = SectWindow()) w->DonateAnswered(ok, amount);
        });
      return;
    case 305: CloseSectWindow(); return sect::SendDeposeVote();
    case 306: {
      const Tqe_Faction* faction = OwnFaction();
      if (faction == nullptr) return;
      // A nomination needs a vacant head's seat, HeadId 0. Command 308 applies the same rule
      // before asking for the votes.
      if (faction->HeadId != 0) {
        Notice("掌门尚在，勿轻举妄动"_gbk);
        return CloseSectWindow();
      }
      HideWindow();
      if (TextInputDialog() != nullptr) return;
      if (TOds_TextInputForm* dialog = OpenTextInputDialog(2))
        dialog->AskText("请输入门派弟子的姓名"_gbk, [](bool ok, const Bytes& name) {
          if (TOds_MyFactionForm* w = SectWindow()) w->NomineeAnswered(ok, name);
        });
      return;
    }
    case 308: {
      const Tqe_Faction* faction = OwnFaction();
      if (faction == nullptr) return;
      if (faction->HeadId == 0) {
        CloseSectWindow();
        return sect::SendNominationVotesRequest();
      }
      Notice("掌门尚在，勿轻举妄动"_gbk);
      return CloseSectWindow();
    }
    case 309:
      if (!trainee) return Notice("你已经是正式门派人员了"_gbk);
      HideWindow();
      return AskYesNo("正式入门派乃大事一件，请考虑清楚，你确定现在要正式入门派吗？"_gbk, &TOds_MyFactionForm::JoinFormallyAnswered);
    case 310: CloseSectWindow(); return sect::SendWarningListRequest();
    case 311:
      if (Role() == nullptr || Role()->MergeVoteOpen == 0) return Notice("无并派状态 无法投票"_gbk);
      return AskYesNo("确定要并派吗?"_gbk, &TOds_MyFactionForm::MergeVoteAnswered);
    default:
      return;
  }
}

// Closes the window on every path, cancel and zero included, because the prompt was opened with
// the window hidden.
void TOds_MyFactionForm::DonateAnswered(bool ok, std::int32_t amount) {
  if (ok && amount > 0) {
    // amount is positive here, so the cast to unsigned cannot turn a negative value into a huge
    // sum.
    if (Role() != nullptr && Role()->Money >= static_cast<std::uint32_t>(amount))
      sect::SendDonation(amount);
    else
      Notice("金钱不足"_gbk);
  }
  CloseSectWindow();
}

// Only a player found in the player manager and belonging to the same sect can be put forward; the
// request carries that player's id, not the name typed. A refused name closes the window too.
void TOds_MyFactionForm::NomineeAnswered(bool ok, std::string_view name) {
  if (ok && !name.empty()) {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
    if (player == nullptr)
      Notice("此人不在线上"_gbk);
    else if (player->FactionId != OwnSect())
      Notice("此人非本门派"_gbk);
    else
      sect::SendNomination(player->Id);
  }
  CloseSectWindow();
}

void TOds_MyFactionForm::JoinFormallyAnswered(bool ok) {
  if (ok) sect::SendJoinFormally();
  CloseSectWindow();
}

// Sends a no as well as a yes, since a vote against is still a vote; JoinFormallyAnswered sends on
// yes alone.
void TOds_MyFactionForm::MergeVoteAnswered(bool ok) {
  sect::SendMergeVote(ok);
  CloseSectWindow();
}

// Bytes past 104 are ignored. An empty body works on the record already held, which starts as
// zeros and so reads as no merge.
void TOds_MyFactionForm::TakeMergePoll(std::string_view body) {
  // A record cut short keeps the one before and ends the message.
  if (!body.empty() && body.size() < SectRecord.size()) throw RangeError("sect record shorter than 104 bytes");
  if (!body.empty())
    for (std::size_t i = 0; i < SectRecord.size(); ++i) SectRecord[i] = static_cast<std::uint8_t>(body[i]);
  // Low byte first: 0x2C followed by 0x01 gives 300. The highest offset used is 100, so at + 1
  // stays inside the record.
  const auto word = [this](std::size_t at) { return static_cast<std::uint16_t>(SectRecord[at] | SectRecord[at + 1] << 8); };
  // Exactly half is enough: 4 votes of 8 pass, while 3 of 7 come to 0.43 and fail. The division
  // below is done in double, since whole-number division would give 0 for every share under one.
  const std::uint16_t members = word(kMemberCountAt), votes = word(kMergeVotesAt);
  if (word(kMergeStateAt) == 0) return Notice("无并派状态"_gbk);
  // No members cannot make a half: the merge does not pass.
  if (members > 0 && static_cast<double>(votes) / members >= 0.5) {
    sect::SendMergeRequest();
    Notice("并派审核中..."_gbk);
  } else {
    Notice("同意票未达半数 无法并派"_gbk);
  }
  CloseSectWindow();
}

void TOds_MyFactionForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 118, Top + 24, "门派"_gbk, LineLook(kSectRed, 144, 0, 24));
  if (TabPicture >= 0) {
    // The tab strip is made of two cuts from one picture, 266 pixels from its left end and 24 from
    // x 300. The second is laid at 270, one pixel over the end of the first.
    DrawMenuPictureClipped(TabPicture, {0, 0, 266, 34}, Left + 5, Top + 55, true);
    DrawMenuPictureClipped(TabPicture, {300, 0, 324, 34}, Left + 270, Top + 55, true);
  }
  for (const TabPlace& t : kTabs) SectText(Left + t.left, Top + kTabTop, t.label, kSectInk);
  for (const SectCommand& c : kSectCommands) {
    if (c.number / 100 != Page) continue;
    // The same arithmetic as in CommandAt; change both together, or clicks miss the painted
    // labels.
    const std::int32_t p = c.number % 100 - 1;
    const std::int32_t column = p % 2, row = p / 2;
    if (ButtonPicture >= 0)
      DrawMenuPictureClipped(ButtonPicture, {0, 0, kButtonWidth, kButtonHeight}, Left + (column == 0 ? 46 : 157),
                             Top + 95 + kRowStep * row, true);
    SectText(Left + (column == 0 ? 58 : 169), Top + 100 + kRowStep * row, c.label, kSectInk);
  }
  const TabPlace& current = kTabs[Page - 1];
  SectText(Left + current.left, Top + kTabTop, current.label, kSectWhite, kSectRed);
}

void TOds_MyFactionForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX() - Left, my = handler.PaintMouseY() - Top;
  if (const int tab = TabAt(mx, my); tab != 0 && tab != Page)
    SectText(Left + kTabs[tab - 1].left, Top + kTabTop, kTabs[tab - 1].label, kSectInk, kSectRed);
  if (const CommandPlace place = CommandAt(mx, my); place.number != 0) {
    if (ButtonPicture >= 0)
      DrawMenuPictureClipped(ButtonPicture, {kButtonWidth, 0, 2 * kButtonWidth, kButtonHeight}, Left + place.buttonX,
                             Top + place.buttonY, true);
    for (const SectCommand& c : kSectCommands)
      if (c.number == place.number) SectText(Left + place.labelX, Top + place.labelY, c.label, kSectWhite, kSectInk);
  }
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

TOds_MyFactionForm* SectWindow() { return SectWindowInstance().get(); }

void OpenSectWindow() {
  // A window left hidden (the nomination prompt could not open) is shown again rather than kept
  // out of reach.
  if (!SectWindowInstance()) {
    SectWindowInstance() = std::make_unique<TOds_MyFactionForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(SectWindowInstance().get());
  }
  SectWindowInstance()->ShowWindow();
}

// Frees the window at once instead of queueing it, and does not store the page. It must therefore
// not run from inside the window's own click or answer methods.
void DestroySectWindow() {
  if (!SectWindowInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, SectWindowInstance().get());
    handler->RemoveWindow(SectWindowInstance().get());
  }
  SectWindowInstance().reset();
}

}  // namespace xv
