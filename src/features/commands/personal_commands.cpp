// Tab 6: leaving the school, nickname and name, auction, deleting the character, secure trade,
// the remains' permission, top-up and points, mail to customer service, the mall and coin
// exchange, the lists of tips, light and shadow and medicine timers, the script switch and the
// assistant. Windows of other features open through the window registry or the ports the
// program joins.
#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/common_operator.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/qe_util.h"
#include "core/text_helpers.h"
#include "core/item_table.h"
#include "features/commands/command_checks.h"
#include "features/economy/orb_normal_form.h"
#include "features/commands/command_world.h"
#include "features/commands/effect_lists.h"
#include "features/commands/point_exchange.h"
#include "features/commands/commands.h"
#include "features/sea/ods_boat_manager.h"
#include "resources/glyph_tables.h"
#include "screens/command_restrictions.h"
#include "screens/command_tips.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/weak_handle.h"
#include "ui/window_registry.h"
#include "windows/back_music_form.h"
#include "windows/new_info_form.h"
#include "windows/ods_text_input_form.h"
#include "windows/recharge_forms.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::commands {
namespace {

using namespace xv::literals;

constexpr std::int32_t kNoAuctionScene = 7110;
constexpr int kSecureTradeOption = 67, kTradeBan = 3, kTradeCursor = 6;
constexpr std::uint32_t kAuctionQueryFee = 10'000;
constexpr std::uint8_t kTopUpBand = 4;
constexpr std::uint16_t kTopUpOpenFlag = 8;
constexpr std::uint8_t kSystemChatKind = 12;
// The delete-role confirmation's purposes.
constexpr std::int32_t kDeleteCharacter = 1, kLeaveSchool = 2;
// The mail editor opened for customer service: the addressee fixed to "客服中心".
constexpr std::int32_t kMailToCustomerService = 1;

// Read afresh at each use, so a port joined after the commands were registered is still found when
// the menu item is pressed.
const CommandWorldPorts& PersonalPorts() { return CommandWorldPortSet(); }

// Reads as false while there is no stage, so the commands that test it are then not held back by
// transfer mode.
bool TransferMode() { return StageCtrl() != nullptr && StageCtrl()->Commute().TransferMode; }

// The record goes into the stage's outgoing queue as it stands. Without a stage it is dropped and
// the caller is not told.
void QueueRaw(const Bytes& record) {
  if (StageCtrl() != nullptr) StageCtrl()->Commute().QueueMessage(record);
}

// The point exchange list's or the mall catalogue's request, as the own character's sync
// record builds it.
template <typename Build>
void RequestSyncList(Build build) {
  // The builders are methods of the sync information. An empty one stands in when there is no own
  // character, so a request is still built and queued.
  const TRole_SyncInfo none;
  const Tqe_Role* role = OwnRole();
  Bytes body;
  build(role != nullptr ? role->SyncInfo : none, body);
  QueueRaw(body);
}

// Both parts are needed: a ship of one's own (an id other than 0) and the flag that the boat
// manager is at sea. Without a manager the answer is no.
bool ShipAtSea() {
  const TOds_BoatManager* boats = BoatManager();
  return boats != nullptr && boats->OwnShipId != 0 && boats->AtSea != 0;
}

bool HeadsOwnFaction() {
  const Tqe_FactionManager* factions = FactionManager();
  return factions != nullptr && factions->IsFactionHead(static_cast<std::uint16_t>(OwnSect()), OwnId());
}

// A missing character counts as having no money, so the fee check of 8017 refuses instead of
// reading through a null role.
std::uint32_t OwnMoney() { return OwnRole() != nullptr ? OwnRole()->Money : 0; }

// Shared by the nickname and the rename item. The dirty-word test needs the stage; without one
// only the test for printable text is left.
bool BadName(std::string_view text) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return (stage != nullptr && stage->ContainsDirtyWord(text)) || !Tqe_CommandForm::IsPrintableText(text);
}

// The service list of the three information lists: scrolling (mode 2), rows from their ports.
struct InfoListLook {
  // The texts are views, not copies. ShowInfoList turns them into Bytes before it returns, so they
  // need to live no longer than that call.
  std::int32_t left, top, width, height;
  std::string_view picture, title, column1, column2;
  std::uint8_t column1Left, column2Left, rowLeft;
};
// The information lists: a large cyan title, yellow column headers and white rows.
void ShowInfoList(const InfoListLook& look, const std::function<void(TOds_Form&)>& fill,
                  std::function<void(std::int32_t)> chosen) {
  // Sets the look first, then lets fill add the rows, and shows the list last, once rows and
  // handler are in place. An empty chosen leaves the list with no handler for its rows.
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->PictureName = Bytes(look.picture);
  list->SetBounds(look.left, look.top, look.width, look.height);
  list->Header1 = Bytes(look.title);
  list->HeaderColour1 = 0x07FF;
  list->LargeHeader = true;
  list->Header2 = Bytes(look.column1);
  list->Header3 = Bytes(look.column2);
  list->HeaderColour2 = list->HeaderColour3 = 0xFFE0;
  list->HeaderLeft2 = look.column1Left;
  list->HeaderLeft3 = look.column2Left;
  list->RowColour = 0xFFFF;
  list->RowLeft = look.rowLeft;
  fill(*list);
  list->OnRowChosen = std::move(chosen);
  list->ShowList(2);
}

}  // namespace

// Handles a row of the list that ShowTips fills. The open panel is closed before the row is
// checked, so even a row with no tip takes the previous text away.
void ShowTip(std::int32_t row) {
  TOrb_NormalForm::CloseInstance();
  const std::vector<Bytes>& tips = CommandForm().TipRecords;
  // Rows count from 1 and records from 0: with 5 tips, row 5 reads record 4 and rows 0 and 6 are
  // refused. The test for less than 1 comes first, because a negative row cast to size_t would
  // become a huge number.
  if (row < 1 || static_cast<std::size_t>(row) > tips.size()) return;
  const Bytes text = TipText(tips[static_cast<std::size_t>(row - 1)]);
  if (!text.empty()) OpenTextPanel(text);
}

namespace {

void ShowTips() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->PictureName = Bytes("amuse21");
  list->SetBounds(260, 150, 353, 217);
  if (list->CloseButton != nullptr) list->CloseButton->SetBounds(315, 20, 16, 16);
  list->Header1 = Bytes("岱老师的小提醒"_gbk);
  list->RowColour = 2113;
  // The list stays open after a choice, so several tips can be read in turn; ShowTip replaces the
  // text panel each time.
  list->CloseOnChoice = false;
  Tqe_CommandForm& menu = CommandForm();
  // The records must be loaded before the rows are added. Rows follow the order of TipRecords, and
  // ShowTip relies on that to find the record from the row number alone.
  menu.LoadTips();
  for (const Bytes& record : menu.TipRecords) list->AddLine(TipRow(record));
  list->OnRowChosen = ShowTip;
  list->ShowList(2);
}

void RegisterSchoolAndNames() {
  RegisterCommandAction(8000, [](Tqe_CommandForm&) {
    // Staff are turned away without a text, while a character of no school and a faction head each
    // get a reason. The conditions are all evaluated before Refused is called, so each must be
    // harmless to evaluate even when an earlier one holds.
    if (Refused({SilentIf(IsStaffId(OwnId())), RefuseIf(OwnSect() == 0, "你不属于任何门派"_gbk),
                 RefuseIf(HeadsOwnFaction(), "掌门人不能叛派"_gbk)}))
      return;
    // This window also serves the deletion of the character in 8003. The number passed is what
    // tells the two purposes apart, so a wrong constant here would ask for the wrong, far graver
    // thing.
    OpenRegistered(RegisteredWindow::DeleteRoleConfirm, "Tqe_DeleteRoleForm", kLeaveSchool);
  });
  RegisterCommandAction(8001, [](Tqe_CommandForm&) {
    AskText("请输入新的外号"_gbk, [](bool ok, const Bytes& text) { OnNewNickname(ok, text); });
  });
  RegisterCommandAction(8003, [](Tqe_CommandForm&) { OpenRegistered(RegisteredWindow::DeleteRoleConfirm, "Tqe_DeleteRoleForm", kDeleteCharacter); });
  // The player's own name serves as the way to withdraw the permission; OnAuthoriseName turns it
  // into id 0.
  RegisterCommandAction(8005, [](Tqe_CommandForm&) {
    AskText("请输入授权捡自己遗物的人姓名(取消授权请输入自己名字)"_gbk,
            [](bool ok, const Bytes& text) { OnAuthoriseName(ok, text); });
  });
  // The player guide; its organisations' topic opens the rule explanation pages, whose final
  // answer opens the sect window.
  RegisterCommandAction(8006, [](Tqe_CommandForm&) { OpenNewInfoForm(); });
}

void RegisterTradeAndAuction() {
  RegisterCommandAction(8002, [](Tqe_CommandForm&) {
    if (Refused({RefuseIf(InMatch(), "比赛中无法使用本指令"_gbk),
                 RefuseIf(SceneNumber() == kNoAuctionScene, "此地无法拍卖"_gbk),
                 RefuseIf(ShipAtSea(), "出海无法使用此指令"_gbk)}))
      return;
    // An auction window already open is left as it is, with no second open request.
    if (WindowInstance(RegisteredWindow::Auction) == nullptr) OpenRegistered(RegisteredWindow::Auction, "TLF_SellsHandle");
  });
  RegisterCommandAction(8004, [](Tqe_CommandForm&) {
    // Until the tradeBusy port is joined it reads as false and does not block the command. The
    // trade ban is tested along with the match and the secure trade option.
    if (Refused({SilentIf(PortOr<bool>(PersonalPorts().tradeBusy, false)), RefuseIf(InMatch(), "比赛中无法使用本指令"_gbk),
                 RefuseIf(!OptionOn(kSecureTradeOption), "请先打开安全交易开关"_gbk), Banned(kTradeBan)}))
      return;
    // Nothing is sent yet. The cursor is armed, and the invitation goes out from OnTradeTarget
    // once the player has picked somebody.
    ArmPick(kTradeCursor, [](HitObject* hit, std::int32_t) { OnTradeTarget(hit); });
  });
  RegisterCommandAction(8017, [](Tqe_CommandForm&) {
    // The fee is only compared with the money held, not deducted here. Exactly 10,000 is enough,
    // 9,999 is refused.
    if (Refused({RefuseIf(OwnMoney() < kAuctionQueryFee, "钱不够"_gbk)})) return;
    // A new prompt every time: the one still open goes first.
    if (TOds_TextInputForm* old = TextInputDialog()) old->CloseDialog();
    if (TOds_TextInputForm* dialog = OpenTextInputDialog(4))
      dialog->AskText(
          "请输入要查询的拍卖物品名称(若某拍卖频道正在拍卖你要查询的物品，系统会通知你，效用直到下线，费用一万。输入0取消上次查询，不收费)"_gbk,
          [](bool ok, const Bytes& text) { OnAuctionLookupAnswer(ok, text); });
  });
  RegisterCommandAction(8014, [](Tqe_CommandForm&) {
    // The send window counts the cards where the wedding booking puts them (the third item list)
    // and tells "身上没有喜帖" itself.
    if (const auto& open = CommandWorldPortSet().openSendInvitation) return open();
    // Reached only while the openSendInvitation port is not joined. The command then checks for
    // the card itself and logs the window it could not open.
    if (Refused({RefuseIf(!Tqe_CommandForm::HasWeddingInvitation(), "身上没有喜帖"_gbk)})) return;
    LogUnjoinedOnce("TOds_SendInvitation");
  });
  RegisterCommandAction(8016, [](Tqe_CommandForm&) { BuildServerList(255, 100, {}); });
}

void RegisterTopUpAndShop() {
  RegisterCommandAction(8008, [](Tqe_CommandForm&) {
    // The band of the login server picks the form. Outside band 4 the selection form opens at once
    // and the top-up flags are not looked at.
    if (BandOfHundred(PortOr<std::int32_t>(PersonalPorts().loginServer, 0)) != kTopUpBand) return OpenSelectRechargeForm();
    // Only the bit of value 8 counts: flags of 12 (8 + 4) let the form open, flags of 4 do not. An
    // unjoined port gives 0 and so the notice that top-up is closed.
    if ((PortOr<std::uint16_t>(PersonalPorts().topUpFlags, 0) & kTopUpOpenFlag) == 0) return Note("充值功能暂时未开放"_gbk);
    OpenMonthCardForm();
  });
  RegisterCommandAction(8011, [](Tqe_CommandForm&) {
    if (Tqe_MsgSender* sender = Sender()) sender->ShowPointsLine();
  });
  RegisterCommandAction(8019, [](Tqe_CommandForm& form) {
    // Set before the editor opens, so the flag is already in place while the window is being made.
    form.CustomerService = 1;
    OpenRegistered(RegisteredWindow::MailEditor, "TVex_EditMailForm", kMailToCustomerService);
  });
  RegisterCommandAction(8020, [](Tqe_CommandForm&) { OpenBackMusicForm(); });
  RegisterCommandAction(8021, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(TransferMode())})) return;
    if (WindowInstance(RegisteredWindow::QuizScore) == nullptr) OpenRegistered(RegisteredWindow::QuizScore, "Trov_Inquire_QA");
  });
  RegisterCommandAction(8022, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(TransferMode())})) return;
    // With the exchange data at hand the list is shown at once. Otherwise the data is only asked
    // for, and this press opens nothing itself.
    if (PortOr<bool>(PersonalPorts().coinExchangeData, false)) return ShowPointExchangeList();
    RequestSyncList([](const TRole_SyncInfo& sync, Bytes& body) { sync.BuildPointExchangeRequest(body); });
  });
  RegisterCommandAction(8023, [](Tqe_CommandForm&) {
    if (Refused({SilentIf(TransferMode())})) return;
    // Follows the same pattern as the coin exchange: the mall window opens only when its catalogue
    // is held, else the catalogue is requested.
    if (PortOr<bool>(PersonalPorts().mallData, false)) return OpenRegistered(RegisteredWindow::ItemMall, "TOrb_store");
    RequestSyncList([](const TRole_SyncInfo& sync, Bytes& body) { sync.BuildMallCatalogueRequest(body); });
  });
  RegisterCommandAction(8035, [](Tqe_CommandForm&) { OpenRegistered(RegisteredWindow::RefreshableStorage, "TLF_BackHandle"); });
  RegisterCommandAction(8036, [](Tqe_CommandForm&) { OpenRegistered(RegisteredWindow::Assistant, "TForm3", 1); });
}

void RegisterListsAndScript() {
  RegisterCommandAction(8032, [](Tqe_CommandForm&) { ShowTips(); });
  RegisterCommandAction(8033, [](Tqe_CommandForm&) {
    // This is the mode being switched to, not the present one. Mode 1 turns to 0 and any other
    // value turns to 1; by the messages below, 0 is simplified and 1 traditional script.
    const std::uint16_t mode = ScriptMode() == 1 ? 0 : 1;
    AddStageChatLine(mode == 0 ? "系统讯息: 已转化为简体汉字,部分功能需要重启后游戏后才能生效！"_gbk
                               : "系统讯息: 已转化为繁体汉字,部分功能需要重启后游戏后才能生效！"_gbk,
                     kSystemChatKind, 0, -1);
    SetScriptMode(mode);
  });
  RegisterCommandAction(8034, [](Tqe_CommandForm&) {
    TOds_Form* list = OdsForm();
    if (list == nullptr) return;
    // The second column stays empty here: no header text and a left of 0. The row handler needs
    // the list as well as the row number, so BoundTo supplies it.
    ShowInfoList({290, 85, 260, 300, "add010", "显示光影信息"_gbk, "光影名称"_gbk, {}, 64, 0, 15}, ShowLightShadowList,
                 BoundTo(list, [](TOds_Form& f, std::int32_t row) { LightShadowChosen(f, row); }));
  });
  RegisterCommandAction(8037, [](Tqe_CommandForm&) {
    // The time is read as the rows are filled, not when the command is registered; otherwise the
    // remaining times would be measured from the start of the program. The empty handler means
    // that choosing a row does nothing.
    ShowInfoList({290, 85, 290, 300, "add011", "效果"_gbk, "效果名称"_gbk, "剩余时间"_gbk, 30, 157, 25},
                 [](TOds_Form& f) { ShowEffectList(f, NowDateTime()); }, {});
  });
}

}  // namespace

// Takes the answer to the prompt of 8017. A lone "0" cancels the last query; any other text must
// name a known item of a kind that can be auctioned before a query is sent. A dismissed or empty
// prompt ends without a message.
void OnAuctionLookupAnswer(bool ok, std::string_view text) {
  constexpr int kLookupSubCode = 17;
  if (!ok || text.empty()) return;
  Tqe_MsgSender* sender = Sender();
  // Tested before the item search, since "0" would otherwise be looked up as a name and answered
  // with the notice that no such item exists.
  if (TrimControlBytes(text) == "0") {
    // Two zero bytes fill the place of the item id, so the cancel message has the same shape as a
    // query.
    if (sender != nullptr) sender->SendCmd148(kLookupSubCode, 0, Bytes(2, '\0'), 0);
    return;
  }
  // A negative index means that no item bears the name, so it has to be caught before it is cast
  // and used on ItemTable.
  const std::int32_t index = Tqe_CommandForm::FindItemByName(text);
  if (index < 0) return Note("无此物品"_gbk);
  const ItemData& item = ItemTable[static_cast<std::size_t>(index)];
  if (item.kind == 4 || item.kind == 5 || item.kind == 8 || item.kind == 9 || item.kind == 12)
    return Note("所查询的物品是不可拍卖的"_gbk);
  // The id travels low byte first: item 48021 is 0xBB95 and goes out as the bytes 95 BB.
  const Bytes id{static_cast<char>(item.id & 0xFF), static_cast<char>(item.id >> 8)};
  if (sender != nullptr) sender->SendCmd148(kLookupSubCode, 0, id, 0);
  // Remembers the text as typed, not the item id. Cancelled and refused queries have returned
  // before this point and leave the remembered name alone.
  RememberLookUpItem(text);
}

// Sends the pursuit of a named player. A dismissed prompt, a missing own character and the
// player's own name end it without a word; a name not found among the players is answered with a
// notice.
void OnPursuitNameAnswer(bool ok, std::string_view name) {
  constexpr int kPursuitSubCode = 0x57;
  const Tqe_Role* role = OwnRole();
  if (!ok || role == nullptr || name == role->GetName()) return;
  const Tqe_PlayerManager* players = PlayerManager();
  // The index is passed on unchecked even when the name is unknown, so this depends on PlayerAt
  // giving null for an index it cannot serve.
  const Tqe_Player* target = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  if (target == nullptr) return Note(Bytes(name) + Bytes("不在线上..."_gbk));
  // The item that started the pursuit is read from the character only now, when the name is
  // answered. Whatever uses the item must have stored its id, value and sub-value there
  // beforehand.
  const RoleHotKeyItemState& item = role->HotKeyItems;
  // The body is 9 bytes: the target's id in 4, the item id in 2, its value in 2, both low byte
  // first, and the sub-value in 1.
  Bytes body = PackDWord(static_cast<std::uint32_t>(target->Id));
  body += static_cast<char>(item.HuntItemId & 0xFF);
  body += static_cast<char>(item.HuntItemId >> 8);
  body += static_cast<char>(item.HuntItemValue & 0xFF);
  body += static_cast<char>(item.HuntItemValue >> 8);
  body += static_cast<char>(item.HuntItemSub);
  if (Tqe_MsgSender* sender = Sender()) sender->SendHomeCommand(kPursuitSubCode, body);
}

void OnNewNickname(bool ok, std::string_view text) {
  if (!ok) return;
  if (BadName(text)) return Note("不正确的新外号"_gbk);
  if (Tqe_StageCtrl* stage = StageCtrl()) stage->SendNickname(text);
}

// Queues the new name together with the id of the item that allows it.
void RenameByItem(bool ok, std::string_view text, std::int32_t itemId) {
  // The id must fit the 16-bit word packed below. Without the upper limit 65536 would be cut to 0
  // and the request would name another item.
  if (!ok || itemId < 0 || itemId > 0xFFFF) return;
  if (BadName(text)) return Note("不正确的新名称"_gbk);
  // The name comes last and carries no length: it simply runs to the end of the record, so nothing
  // may be appended after it.
  QueueRaw(Bytes("1;") + PackWord(static_cast<std::uint16_t>(itemId)) + Bytes(text));
}

void OnAuthoriseName(bool ok, std::string_view text) {
  if (!ok) return;
  // Trimming serves only to catch a name made of blanks. The search below uses the text exactly as
  // it was typed.
  if (Trimmed(text).empty()) return Note("姓名不能空白"_gbk);
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(text)) : nullptr;
  if (player == nullptr) return Note("此人目前不在线上"_gbk);
  // Id 0 stands for nobody and withdraws the permission, which is how typing one's own name
  // cancels it.
  const std::int32_t id = player->Id == OwnId() ? 0 : player->Id;
  if (Tqe_MsgSender* sender = Sender()) sender->SendRemainsPermission(static_cast<std::uint32_t>(id));
}

// Asks for the whereabouts of a named player and uses up one seeking item. An unknown name returns
// before the request, so the item is kept.
void SeekPersonByName(bool ok, std::string_view name) {
  constexpr std::uint16_t kSeekingItem = 48021;
  constexpr int kSeekSubCode = 14;
  if (!ok) return;
  const Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  if (player == nullptr) return Note("此人目前不在线上"_gbk);
  // The sub-value remembered by the command form ties both halves together: it goes into the
  // request and also selects which item is removed afterwards.
  const std::uint8_t sub = CommandForm().RememberedSubValue;
  Bytes body;
  // Writes the id low byte first, so 0x00012345 becomes 45 23 01 00. With the sub-value the body
  // is 5 bytes long.
  for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>((static_cast<std::uint32_t>(player->Id) >> shift) & 0xFF);
  body += static_cast<char>(sub);
  if (Tqe_MsgSender* sender = Sender()) sender->SendCmd163(kSeekSubCode, body);
  // The item used is the first of its sub-value, whatever its value.
  Tqe_Role* role = OwnRole();
  if (role == nullptr) return;
  // The search runs through item lists 1 to 4 in order and returns on the first successful
  // removal. That uses up one item only, and it keeps the loop from going on over entries that the
  // removal may have changed. If RemoveItem reports failure, the search continues.
  for (int list = 1; list <= 4; ++list)
    for (const RoleItemEntry& e : role->ItemList(list).Entries)
      if (e.ItemId == kSeekingItem && e.SubValue == sub && role->RemoveItem({kSeekingItem, e.Value, sub}, ItemState::Ready)) return;
}

void OnTradeTarget(HitObject* hit) {
  // The cast gives null both for an empty pick and for a hit object that is no Tqe_Man, so a click
  // on anything else is ignored.
  auto* man = dynamic_cast<Tqe_Man*>(hit);
  if (man == nullptr) return;
  const std::int32_t target = man->SoloTargetId(OwnId());
  // -1 means that there is nobody to invite. It must not reach the cast below, which would turn it
  // into 0xFFFFFFFF.
  if (target == -1) return;
  if (Tqe_MsgSender* sender = Sender()) sender->SendTradeInvite(static_cast<std::uint32_t>(target));
}

// Must run before the menu is used, as the commands of this tab get their actions here.
void RegisterPersonalCommands() {
  RegisterSchoolAndNames();
  RegisterTradeAndAuction();
  RegisterTopUpAndShop();
  RegisterListsAndScript();
}

}  // namespace xv::commands
