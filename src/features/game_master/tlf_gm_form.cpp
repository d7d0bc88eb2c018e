/*
 * Runs the game master's command panel: a chosen row is checked against the operator's id, turned
 * into a command number and either carried out at once or continued through a chain of number and
 * text prompts. Between prompts the state lives in the panel's fields, such as Command, StoredId
 * and NameText, so an answer method depends on what the earlier steps set. One panel exists at a
 * time, and a clock-driven tick repeats the attribute query for a monitored player.
 */
#include "features/game_master/tlf_gm_form.h"

#include <array>
#include <memory>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_game.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/small_utils.h"
#include "features/game_master/gm_lists.h"
#include "features/game_master/gm_watch.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/game_hot_keys.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

enum Group { kGroupA, kGroupB, kGroupC };

// A player's attributes: the query the monitor repeats.
constexpr std::uint8_t kMonitorCommand = 15;

// The labels of rows 1..22 for groups A, B and C.
constexpr std::array<std::array<std::string_view, 3>, TLF_GMForm::kRowCount> kLabels = {{
    {"禁言"_gbk, "禁言"_gbk, "禁言(无此权限)"_gbk},
    {"解言"_gbk, "解言"_gbk, "解言(无此权限)"_gbk},
    {"跳到身边"_gbk, "跳到身边"_gbk, "跳到身边"_gbk},
    {"断线"_gbk, "断线"_gbk, "断线"_gbk},
    {"锁帐号"_gbk, "锁帐号"_gbk, "锁帐号(无此权限)"_gbk},
    {"查询同场景玩家ID"_gbk, "查询同场景玩家ID"_gbk, "查询同场景玩家ID"_gbk},
    {"查玩家IP"_gbk, "查玩家IP"_gbk, "查玩家IP"_gbk},
    {"抓某人到身边"_gbk, "抓某人到身边"_gbk, "抓某人到身边"_gbk},
    {"帮玩家改名字(无此权限)"_gbk, "帮玩家改名字"_gbk, "帮玩家改名字(无此权限)"_gbk},
    {"查询玩家被锁状况"_gbk, "查询玩家被锁状况"_gbk, "查询玩家被锁状况(无此权限)"_gbk},
    {"关人"_gbk, "关人"_gbk, "关人(无此权限)"_gbk},
    {"放人"_gbk, "放人"_gbk, "放人(无此权限)"_gbk},
    {"要物品"_gbk, "无"_gbk, "无"_gbk},
    {"删组织"_gbk, "无"_gbk, "无"_gbk},
    {"查玩家ID"_gbk, "查玩家ID"_gbk, "查玩家ID"_gbk},
    {"查玩家属性"_gbk, "查玩家属性"_gbk, "查玩家属性"_gbk},
    {"查玩家被关状况"_gbk, "查玩家被关状况"_gbk, "查玩家被关状况"_gbk},
    {"观战"_gbk, "观战"_gbk, "观战"_gbk},
    {"解锁"_gbk, "解锁"_gbk, "解锁(无此权限)"_gbk},
    {"地表透明"_gbk, "地表透明"_gbk, "地表透明"_gbk},
    {"战斗插槽"_gbk, "战斗插槽"_gbk, "战斗插槽"_gbk},
    {"查询实战经验"_gbk, "查询实战经验"_gbk, "查询实战经验"_gbk},
}};

bool In(std::uint32_t id, std::uint32_t low, std::uint32_t high) { return id >= low && id <= high; }
bool OneOf(int value, std::initializer_list<int> set) {
  for (int v : set)
    if (v == value) return true;
  return false;
}

bool GroupB(std::uint32_t id) {
  return OneOf(static_cast<int>(id), {81, 82, 86, 89, 90, 96}) || In(id, 157, 159);
}

// B is tested first and what fits neither set is A: 158 gives B, 200 C, 100 A and 401 A.
Group GroupOf(std::uint32_t id) {
  if (GroupB(id)) return kGroupB;
  if (In(id, 101, 156) || In(id, 160, 400)) return kGroupC;
  return kGroupA;
}

std::unique_ptr<TLF_GMForm>& Slot() {
  static std::unique_ptr<TLF_GMForm> panel;
  return panel;
}

Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

std::uint32_t OwnCharacterId() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->OwnId : 0;
}

}  // namespace

std::vector<Bytes> GmCommandLabels(std::uint32_t ownId) {
  const Group group = GroupOf(ownId);
  std::vector<Bytes> labels;
  for (const auto& row : kLabels) labels.emplace_back(row[static_cast<std::size_t>(group)]);
  return labels;
}

// Row 6 has a command out of line, so the rows after it lie one lower: row 5 gives 5, 6 gives 22,
// 7 gives 6 and 22 gives 21.
std::uint8_t GmRowCommand(int rowNumber) {
  if (rowNumber == 6) return 22;
  return static_cast<std::uint8_t>(rowNumber >= 7 ? rowNumber - 1 : rowNumber);
}

// refusalShown tells whether a refusal is to be announced; it can also be set for a row that is
// allowed, so it counts only after a false. Row 9 is refused silently for id 355, refused with a
// note for 200 and allowed for 158. Ids outside 70 to 400 are not limited here.
bool GmRowAllowed(std::uint32_t ownId, int rowNumber, bool& refusalShown) {
  refusalShown = false;
  if (!In(ownId, 70, 400)) return true;
  if (In(ownId, 351, 360)) return OneOf(rowNumber, {3, 6, 7, 16});
  refusalShown = true;
  if (GroupB(ownId)) return !OneOf(rowNumber, {1, 2, 5, 10, 11, 12, 19});
  return !OneOf(rowNumber, {1, 2, 5, 9, 10, 11, 12, 19});
}

TLF_GMForm::TLF_GMForm(std::uint32_t ownId, std::string localAddress)
    : GmListForm(223), OwnId(ownId), LocalAddress(std::move(localAddress)) {
  Rows = GmCommandLabels(ownId);
  MonitorMode = In(ownId, 300, 400) ? 1 : 0;
}

void TLF_GMForm::PaintTitle() {
  DrawLargeText(Left + 35, Top + 15, "岱川GM特异功能"_gbk, LineLook(0x07FF, 300));
}

bool TLF_GMForm::RowAllowed(int rowNumber) const {
  const std::string operatorAddress = ConstantText("gm.operator_address", "");
  if (!operatorAddress.empty() && operatorAddress == LocalAddress) return true;
  bool notice = false;
  if (GmRowAllowed(OwnId, rowNumber, notice)) return true;
  if (notice) AddStageNote("无此权限"_gbk);
  return false;
}

void TLF_GMForm::Send(std::int32_t id, std::uint8_t command) {
  if (Tqe_MsgSender* sender = Sender()) sender->SendGmCommand(id, command, NameText);
}

void TLF_GMForm::AskNumber(std::string_view question, void (TLF_GMForm::*answer)(bool, std::int32_t)) {
  // The answer arrives through a callback, so what the next step needs has to be kept in fields
  // before asking.
  if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->AskNumber(question, 0, BoundTo(this, answer));
}

void TLF_GMForm::AskText(std::string_view question, void (TLF_GMForm::*answer)(bool, const Bytes&)) {
  if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->AskText(question, BoundTo(this, answer));
}

void TLF_GMForm::AskId(std::string_view question) { AskNumber(question, &TLF_GMForm::PlayerIdEntered); }

void TLF_GMForm::StartGmCommand(std::int32_t row) {
  const int rowNumber = row + 1;
  if (rowNumber < 1 || rowNumber > kRowCount || !RowAllowed(rowNumber)) return;
  // Set before a prompt opens, since the answer methods choose their step by it.
  Command = GmRowCommand(rowNumber);
  switch (Command) {
    case 9:
    case 16:
      // These commands ask for no player, and row equals Command here: row number 10 has index 9
      // and command 9, row number 17 has 16 and 16.
      Send(row, Command);
      // This gives up the panel itself, so no member may be used after it.
      FreeGmForm();
      return;
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10: case 11: case 18: case 21:
      return AskId("请输入玩家ID"_gbk);
    case 12:
      return AskNumber("请输入ID"_gbk, &TLF_GMForm::NumberEntered);
    case 13:
      return AskText("请输入组织名称"_gbk, &TLF_GMForm::OrgNameEntered);
    case 14:
      return AskText("请输入玩家姓名"_gbk, &TLF_GMForm::NameEntered);
    case 15:
      // Operators in monitor mode enter the minutes first; ItemEntered then asks for the player
      // id, and both ways meet in PlayerIdEntered.
      if (MonitorMode != 0) return AskNumber("请输入监控时间(分钟)"_gbk, &TLF_GMForm::ItemEntered);
      return AskId("请输入玩家ID"_gbk);
    case 17:
      return AskNumber("请输入玩家ID"_gbk, &TLF_GMForm::WatchPlayer);
    case 19:
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->GmCommand = 19;
      if (In(OwnId, 90, 400))
        if (HotKeyWorld* world = GetHotKeyWorld()) world->FlipGmDisplay(In(OwnId, 300, 400));
      return;
    case 20:
      if (In(OwnId, 90, 400)) AskId("请输入场次号码"_gbk);
      return;
    case 22:
      if (In(OwnId, 300, 400)) ListMapPlayers();
      return;
    default:
      return;
  }
}

void TLF_GMForm::PlayerIdEntered(bool ok, std::int32_t number) {
  if (ok) {
    switch (Command) {
      // Commands 8, 10 and 5 need a second answer, so the id is stored and nothing is sent until
      // that has come.
      case 8:
        StoredId = number;
        return AskText("请输入新名字"_gbk, &TLF_GMForm::NameEntered);
      case 10:
        StoredId = number;
        return AskNumber("请输入天数(3 or 7)"_gbk, &TLF_GMForm::NumberEntered);
      case 5:
        StoredId = number;
        return AskNumber("请输入锁帐号时间(分钟)"_gbk, &TLF_GMForm::LockMinutesEntered);
      case 15:
        MonitoredId = number;
        // The period starts now because the first query goes out below; FrameClock must run with
        // the time given to TickGmMonitor.
        MonitorAskedAt = FrameClock;
        if (TForm1* form = Form1()) form->GmMonitorOn = true;
        break;
      case 18:
        Command = 17;
        break;
      case 3:
        JumpTarget = number;
        break;
      default:
        break;
    }
    // Command 21 goes out as 20 but the field keeps 21, so the extra message below is not sent for
    // it.
    Send(number, Command == 21 ? 20 : Command);
  }
  if (Command == 20)
    if (Tqe_MsgSender* sender = Sender()) sender->SendCmd150Value(3, static_cast<std::uint32_t>(number));
}

void TLF_GMForm::NameEntered(bool ok, const Bytes& text) {
  if (!ok) return;
  NameText = text;
  Send(StoredId, Command);
}

void TLF_GMForm::NumberEntered(bool ok, std::int32_t number) {
  if (!ok) return;
  Tqe_MsgSender* sender = Sender();
  if (Command == 10 && sender != nullptr) sender->SendGmJail(StoredId, 10, static_cast<std::uint8_t>(number));
  if (Command == 12) {
    // Command 12 takes three answers: player, item number and count. ItemCountEntered sends them
    // together once the last is in.
    GiveItemPlayer = number;
    AskNumber("请输入物品名称"_gbk, &TLF_GMForm::ItemEntered);
    if (sender != nullptr) sender->SendGmItemCommand(StoredId, 12, static_cast<std::uint16_t>(number));
  }
}

void TLF_GMForm::ItemEntered(bool ok, std::int32_t number) {
  if (!ok) return;
  if (Command == 15) {
    MonitorMinutes = number;
    return AskId("    请输入玩家ID        （Monitor）"_gbk);
  }
  ItemNumber = static_cast<std::uint16_t>(number);
  AskNumber("请选择数量"_gbk, &TLF_GMForm::ItemCountEntered);
}

void TLF_GMForm::ItemCountEntered(bool ok, std::int32_t count) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = Sender())
    sender->SendGmValueCommand(GiveItemPlayer, Command, ItemNumber, static_cast<std::uint8_t>(count));
}

void TLF_GMForm::OrgNameEntered(bool ok, const Bytes& text) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = Sender()) sender->SendGmTextCommand(StoredId, Command, text);
}

void TLF_GMForm::LockMinutesEntered(bool ok, std::int32_t number) {
  if (!ok) return;
  // The time is sent in 16 bits, so at most 65535 minutes fit, about 45 days.
  if (Tqe_MsgSender* sender = Sender()) sender->SendGmItemCommand(StoredId, Command, static_cast<std::uint16_t>(number));
}

void TLF_GMForm::WatchPlayer(bool ok, std::int32_t id) {
  if (!ok) return;
  // TROV_SelForm also calls this with true and the chosen id, past the prompt. The id and command
  // are left in the menu handler before the battle is asked for.
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->GmArg1 = id;
    handler->GmCommand = 17;
  }
  StartGmWatch(id);
}

void TLF_GMForm::ListMapPlayers() {
  TLF_ShowAtrForm& list = OpenShowAtrForm();
  list.ClearRows();
  // ChoosePlayer uses the row as an index into PlayersOnOwnMap, so the rows must keep its order
  // and have no heading.
  for (const auto& [id, name] : PlayersOnOwnMap())
    list.Rows.push_back(Bytes("玩家ID:"_gbk) + std::to_string(id) + Bytes("  昵称:"_gbk) + name);
  list.ShowModal();
}

TLF_GMForm* GmForm() { return Slot().get(); }

void OpenGmForm() {
  if (TForm1* form = Form1()) form->GmMonitorOn = false;
  // Opening the panel ends a running monitor: the file flag and the monitored id are both cleared,
  // while a panel that still exists holds on to its other entries.
  if (Slot() != nullptr) Slot()->MonitoredId = 0;
  if (Slot() == nullptr) {
    Slot() = std::make_unique<TLF_GMForm>(OwnCharacterId(), GetLocalIP());
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(Slot().get());
  }
  Slot()->ShowModal();
}

void FreeGmForm() {
  if (Slot() == nullptr) return;
  // With the slot empty GmForm returns null at once and the monitor stops. The queue takes the
  // panel because StartGmCommand frees it from inside its own method.
  std::unique_ptr<TLF_GMForm> panel = std::move(Slot());
  FreeGmWindow(panel.get());
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->QueueFree(std::move(panel));
}

void TickGmMonitor(std::uint32_t nowMs) {
  TLF_GMForm* panel = Slot().get();
  // No panel, no player or no positive period means no repeat. The test also keeps a negative
  // period from turning huge in the cast below.
  if (panel == nullptr || panel->MonitoredId == 0 || panel->MonitorMinutes <= 0) return;
  constexpr std::uint64_t kMsPerMinute = 60000;
  if (nowMs - panel->MonitorAskedAt < static_cast<std::uint64_t>(panel->MonitorMinutes) * kMsPerMinute) return;
  // Set even when there is no sender, so a missed query waits a whole period, 300000 ms for 5
  // minutes.
  panel->MonitorAskedAt = nowMs;
  if (Tqe_MsgSender* sender = Sender()) sender->SendGmCommand(panel->MonitoredId, kMonitorCommand, panel->NameText);
}

std::int32_t GmJumpTarget() { return Slot() != nullptr ? Slot()->JumpTarget : 0; }

}  // namespace xv
