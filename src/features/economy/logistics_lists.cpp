/*
 * Parses the sub-codes of message 188 and shows them in the one shared list window, OdsForm. A
 * list that takes a quantity is also kept in the Tmir_HighLevelSkill holder, in StoreListA for the
 * bank's goods and StoreListB for a grantor's goods. A chosen row leads to a quantity prompt,
 * whose answer goes back to that holder. The later result message carries no row, so ShowStored
 * finds it again through ChosenStoreRow and StoreQuantity. Rows count from 1 throughout, so row n
 * is element n - 1.
 */
#include "features/economy/logistics_lists.h"

#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/economy/convenience_windows.h"
#include "messages/family_common.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "windows/storage_lists.h"
#include "world/mir_high_level_skill.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kCentreEmpty = "物流中心没有任何物品"_gbk;
constexpr std::string_view kCentreTitle = "物流中心所有物品"_gbk;
constexpr std::string_view kCentreStored = "已成功把指定的物品放入物流中心"_gbk;
constexpr std::string_view kStoreFailed = "把指定的物品放入物流中心失败"_gbk;
constexpr std::string_view kBankEmpty = "钱庄没有任何物品"_gbk;
constexpr std::string_view kBankTitle = "请选择欲存放物品"_gbk;
constexpr std::string_view kGranted = "已成功授权物流中心使用人员"_gbk;
constexpr std::string_view kGrantWithdrawn = "已成功取消授权物流中心使用人员"_gbk;
constexpr std::string_view kGrantFailed = "设定失败"_gbk;
constexpr std::string_view kNoGrantors = "没有任何人授权给你"_gbk;
constexpr std::string_view kGrantorsTitle = "玩家名单"_gbk;
constexpr std::string_view kGrantorEmpty = "此人的物流中心没有任何物品"_gbk;
constexpr std::string_view kGrantorTitle = "请选择欲提领物品"_gbk;
constexpr std::string_view kBankStored = "已成功把物品放入钱庄"_gbk;
constexpr std::string_view kBankStoreFailed = "把指定的物品放入钱庄失败"_gbk;
constexpr std::string_view kGranteesFull = "授权人数已达上限"_gbk;
constexpr std::string_view kAskGrant = "请输入对方姓名(授权)"_gbk;
constexpr std::string_view kAskWithdraw = "请输入对方姓名(取消授权)"_gbk;
constexpr std::string_view kGranteesTitle = "授权名单"_gbk;
constexpr std::string_view kNotForCentre = "此物品不能放入物流中心"_gbk;
constexpr std::string_view kWillStore = "您将存入"_gbk;
constexpr std::string_view kQuantityRange = "  请输入数量 1.."_gbk;
constexpr std::string_view kChoose = "请选择"_gbk;
constexpr std::string_view kTakeGoods = "领取物品"_gbk;
constexpr std::string_view kRemoveGrantor = "删除授权人"_gbk;

constexpr std::size_t kNameRoom = 16, kRowNameColumns = 24;
constexpr std::uint16_t kGoodsTitleColour = 1397, kGoodsRowColour = 0xFFFF, kNamesTitleColour = 2113;
constexpr std::uint8_t kGrant = 1, kGrantWithdrawal = 2;
constexpr std::uint8_t kItemKindKept9 = 9, kItemKindKept12 = 12;

using StoreEntries = std::vector<Tmir_HighLevelSkill::StoreEntry>;

// Throws a text such as "message 188/50: more than 20 names". A reader that calls it is left at
// once, before its window work.
void Fail(std::uint8_t sub, const char* what) { throw RangeError("message 188/" + std::to_string(sub) + ": " + what); }

// A count word and that many (item id 4, count 2) records, at most `room`.
StoreEntries ReadGoods(BodyCursor& in, std::size_t room, std::uint8_t sub, StoreEntries* into) {
  const std::uint16_t n = in.Word();
  StoreEntries local;
  // With `into` the records go straight into the caller's list, so those read before a throw stay
  // there, and the returned vector is empty. Without it they gather in the local list, which a
  // throw discards.
  StoreEntries& out = into != nullptr ? *into : local;
  for (std::uint16_t i = 0; i < n; ++i) {
    // The test comes before the read: with a room of 100 the hundredth record is taken and the
    // next one throws. It counts what the list already holds, so callers clear their list first.
    if (out.size() >= room) Fail(sub, "more records than the list holds");
    Tmir_HighLevelSkill::StoreEntry e;
    e.Key = in.DWord();
    e.Count = in.Word();
    // The item id is the low 16 bits of the key, so key 0x00010005 takes the name of item 5.
    e.Name = ItemName(static_cast<std::uint16_t>(e.Key));
    out.push_back(std::move(e));
  }
  return local;
}

// The goods lists' look (46, 48 and 51).
void StartGoodsList(TOds_Form& list, std::string_view title) {
  // All the services share this window, so one still open is closed before it is set up again.
  // Callers add their own CloseOnChoice and OnRowChosen after this call.
  if (list.Shown) list.CloseList();
  StartServerList(list, {280, 85, 324, 382, "get003", title, kGoodsTitleColour, true, kGoodsRowColour, 45});
  list.HeaderTop1 = 18;
  // The row's item (its id in the value list) shows its tooltip beside the list.
  list.OnRowHover = BoundTo(&list, &ShowStoredItemTooltip);
}

// Each line gets its item id in Values1 at the same index. Adding a line without an id would shift
// the ids of the rows after it, and the tooltips with them.
void FillGoods(TOds_Form& list, const StoreEntries& goods) {
  for (const auto& e : goods) {
    list.AddLine(LogisticsRowText(e.Name, e.Count));
    list.Values1.push_back(static_cast<std::uint16_t>(e.Key));
  }
  list.ShowList(2);
}

// Results 47 and 52: the chosen row's count drops by the chosen quantity.
void ShowStored(std::string_view body, StoreEntries Tmir_HighLevelSkill::*entries,
                std::string_view done, std::string_view failed) {
  BodyCursor in(body);
  // Any result byte other than 1 is a failure and leaves the counts as they were.
  if (in.Byte() != 1) return Notice(failed);
  Notice(done);
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  StoreEntries& list = skills->*entries;
  const std::int32_t row = skills->ChosenStoreRow;
  // ChosenStoreRow may be 0 or point past a list that was replaced while the request was under
  // way. The counts are then left alone, though the notice has been shown.
  if (row < 1 || static_cast<std::size_t>(row) > list.size()) return;
  auto& e = list[static_cast<std::size_t>(row - 1)];
  // A count of 50 with a quantity of 20 becomes 30. A record that reaches 0 stays as "x 0", so the
  // rows behind it keep their numbers.
  e.Count = static_cast<std::uint16_t>(e.Count - skills->StoreQuantity);
  // The record is changed before the window is looked for, so the new count holds even when there
  // is no window or it has fewer rows.
  TOds_Form* window = OdsForm();
  if (window != nullptr && static_cast<std::size_t>(row) <= window->Rows.size())
    window->Rows[static_cast<std::size_t>(row - 1)].text = LogisticsRowText(e.Name, e.Count);
}

// Reads a fixed field of 17 bytes: a length, then room for 16 bytes of name. The whole field is
// consumed whatever the length says, which keeps the next name in step. A length of 5 yields bytes
// 1..5, and one of 200 is cut to 16.
std::string ShortName(BodyCursor& in) {
  const std::string_view field = in.Bytes(kNameRoom + 1);
  const std::size_t n = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), kNameRoom);
  return std::string(field.substr(1, n));
}

// The names are asked in the look-up dialog of the authorised names: granting offers the
// friends, withdrawing the names now authorised.
constexpr std::uint8_t kAuthorisedNamesKind = 6;

// A dialog already open is reused with the new prompt, otherwise one is opened. The names it
// offers come from the sources set in RegisterLogisticsRows.
void AskName(std::string_view prompt, void (*answer)(bool, const Bytes&)) {
  TOds_TextInputForm* dialog = TextInputDialog();
  if (dialog == nullptr) dialog = OpenTextInputDialog(kAuthorisedNamesKind);
  if (dialog != nullptr) dialog->AskText(prompt, answer);
}

// The quantity prompts of the two goods lists: the list stays behind the prompt, not hovered.
void AskQuantity(std::int32_t row, const StoreEntries& list, void (Tmir_HighLevelSkill::*answer)(bool, std::int32_t)) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tqe_TextInputForm* input = TextInputForm();
  // The row is checked here for both goods lists; AskLogisticsWithdraw relies on this and makes no
  // check of its own.
  if (skills == nullptr || input == nullptr || row < 1 || static_cast<std::size_t>(row) > list.size()) return;
  const auto& e = list[static_cast<std::size_t>(row - 1)];
  // Remembered before the prompt opens, because ShowStored has no other way to tell which row a
  // result belongs to.
  skills->ChosenStoreRow = row;
  if (TOds_Form* window = OdsForm()) window->HoverHighlight = false;
  input->AskNumber(Bytes(kWillStore) + e.Name + Bytes(kQuantityRange) + std::to_string(e.Count), 0,
                   [answer](bool ok, std::int32_t quantity) {
                     // The holder is looked up again when the answer arrives. A pointer captured
                     // now could outlive its object while the prompt is open.
                     if (Tmir_HighLevelSkill* holder = HighLevelSkill()) (holder->*answer)(ok, quantity);
                   });
}

// Null when there is no stage, so callers must test it before sending.
Tqe_MsgSender* LogisticsSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

}  // namespace

// Both the first filling and the later count change build their text here, so a changed row keeps
// its columns. A name of 3 bytes gets 21 blanks before the "x".
Bytes LogisticsRowText(std::string_view name, std::uint16_t count) {
  return PadRight(name, kRowNameColumns) + "x " + std::to_string(count);
}

void ReadLogisticsList(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // These goods are for display: they stay in a local list, and StoreListA and StoreListB keep
  // what a pending deposit or withdrawal needs.
  StoreEntries goods = ReadGoods(in, kLogisticsRecords, kLogisticsListSubCode, nullptr);
  if (goods.empty()) return Notice(kCentreEmpty);
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartGoodsList(*list, kCentreTitle);
  FillGoods(*list, goods);
}

void ShowLogisticsStored(Tqe_StageCtrl&, std::string_view body) {
  ShowStored(body, &Tmir_HighLevelSkill::StoreListA, kCentreStored, kStoreFailed);
}

void ReadBankStoreList(Tqe_StageCtrl&, std::string_view body) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  // Cleared before the parsing, so a message that breaks off leaves its own first records and none
  // of the previous list.
  skills->StoreListA.clear();
  BodyCursor in(body);
  ReadGoods(in, kBankStoreRecords, kBankStoreListSubCode, &skills->StoreListA);
  if (skills->StoreListA.empty()) return Notice(kBankEmpty);
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartGoodsList(*list, kBankTitle);
  // The list stays open after a choice, behind the quantity prompt, and ShowStored can then
  // rewrite the row in place.
  list->CloseOnChoice = false;
  list->OnRowChosen = AskLogisticsDeposit;
  FillGoods(*list, skills->StoreListA);
}

void ShowLogisticsGrantResult(Tqe_StageCtrl& ctrl, std::string_view body) {
  // The body says whether the request succeeded but not which request it was; that comes from
  // PendingAuthorisation.
  BodyCursor in(body);
  if (in.Byte() != 1) return Notice(kGrantFailed);
  // The kind of the last request that left: a refused own name leaves the earlier one standing.
  Notice(ctrl.PendingAuthorisation == kGrant ? kGranted : kGrantWithdrawn);
}

void ReadLogisticsGrantors(Tqe_StageCtrl&, std::string_view body) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  skills->LogisticsGrantors.clear();
  BodyCursor in(body);
  const std::uint16_t n = in.Word();
  for (std::uint16_t i = 0; i < n; ++i) {
    if (skills->LogisticsGrantors.size() >= kLogisticsGrantors) Fail(kLogisticsGrantorsSubCode, "more than 20 names");
    skills->LogisticsGrantors.push_back(ShortName(in));
  }
  if (n == 0) return Notice(kNoGrantors);
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  if (list->Shown) list->CloseList();
  list->PictureName = "cwugon2";
  list->SetBounds(280, 140, 326, 295);
  list->Header1 = Bytes(kGrantorsTitle);
  list->HeaderColour1 = kNamesTitleColour;
  list->HeaderTop1 = 42;
  list->RowColour = 31;
  list->OnRowChosen = ChooseAuthorisedPlayer;
  for (const std::string& name : skills->LogisticsGrantors) {
    // An empty name ends the rows instead of being skipped, so row n still matches
    // LogisticsGrantors[n - 1]. The names A, empty, B show just A.
    if (name.empty()) break;
    list->AddLine(name);
  }
  list->ShowList(2);
  list->SetRowHeight(20);
  list->TextTop = 58;
}

void ReadGrantorLogisticsList(Tqe_StageCtrl&, std::string_view body) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  BodyCursor in(body);
  const auto grantor = static_cast<std::int32_t>(in.DWord());
  // The grantor's name is read past, length byte first, to reach the goods behind it.
  in.Bytes(in.Byte());
  skills->StoreListA.clear();
  skills->StoreListB.clear();
  // With the grantors gone, a name row remembered in PendingItem no longer passes the range test
  // in ChooseAuthorisedAction.
  skills->LogisticsGrantors.clear();
  skills->LogisticsGrantees.clear();
  // Set before the goods are read, so it names the new grantor even if a bad record ends the
  // message.
  skills->StoreKey = grantor;
  ReadGoods(in, kLogisticsRecords, kGrantorLogisticsListSubCode, &skills->StoreListB);
  if (skills->StoreListB.empty()) return Notice(kGrantorEmpty);
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  StartGoodsList(*list, kGrantorTitle);
  list->CloseOnChoice = false;
  list->OnRowChosen = AskLogisticsWithdraw;
  FillGoods(*list, skills->StoreListB);
}

void ShowBankStored(Tqe_StageCtrl&, std::string_view body) {
  ShowStored(body, &Tmir_HighLevelSkill::StoreListB, kBankStored, kBankStoreFailed);
}

void ReadLogisticsGrantees(Tqe_StageCtrl&, std::string_view body) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  skills->LogisticsGrantees.clear();
  BodyCursor in(body);
  // There is no count in this body: names, each with a length byte, follow one another until it is
  // used up. A sixth name throws.
  while (in.Remaining() > 0) {
    if (skills->LogisticsGrantees.size() >= kLogisticsGrantees) Fail(kLogisticsGranteesSubCode, "more than 5 names");
    skills->LogisticsGrantees.emplace_back(in.Bytes(in.Byte()));
  }
  // The same answer serves three purposes. In the grant and withdrawal modes the names feed the
  // look-up dialog and no list opens; in another mode they are shown as a list.
  switch (LogisticsMode()) {
    case kGrant:
      // With all 5 places taken, the notice replaces the name prompt.
      if (skills->LogisticsGrantees.size() >= kLogisticsGrantees) return Notice(kGranteesFull);
      return AskName(kAskGrant, GrantLogisticsAnswer);
    case kGrantWithdrawal: return AskName(kAskWithdraw, WithdrawLogisticsAnswer);
    default: break;
  }
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  if (list->Shown) list->CloseList();
  StartServerList(*list, {300, 200, 195, 194, "add001", kGranteesTitle, kGoodsTitleColour, true, 31, 15});
  list->HeaderTop1 = 22;
  // Five lines are added whatever the number of names; two names give two filled rows and three
  // blank ones.
  for (std::size_t i = 0; i < kLogisticsGrantees; ++i)
    list->AddLine(i < skills->LogisticsGrantees.size() ? std::string_view(skills->LogisticsGrantees[i]) : std::string_view{});
  // Showing in mode 1 lays the rows out evenly; their own spacing is set after it.
  list->ShowList(1);
  list->SetRowHeight(26);
  list->SetTextTop(58);
}

void AskLogisticsDeposit(std::int32_t row) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  // AskQuantity tests the row too, but the item's record is looked up here first, so the index
  // must be valid by now.
  if (skills == nullptr || row < 1 || static_cast<std::size_t>(row) > skills->StoreListA.size()) return;
  // The handling class (not the category that chooses the bag list) keeps an item out.
  const std::uint8_t kind =
      ItemRecord(static_cast<std::uint16_t>(skills->StoreListA[static_cast<std::size_t>(row - 1)].Key)).handlingClass;
  if (kind == kItemKindKept9 || kind == kItemKindKept12) return Notice(kNotForCentre);
  AskQuantity(row, skills->StoreListA, &Tmir_HighLevelSkill::AnswerStoreQuantity);
}

void AskLogisticsWithdraw(std::int32_t row) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr) return;
  AskQuantity(row, skills->StoreListB, &Tmir_HighLevelSkill::AnswerStoreQuantity2);
}

void ChooseAuthorisedPlayer(std::int32_t row) {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  if (list->Shown) list->CloseList();
  StartServerList(*list, {300, 200, 194, 133, "add009", kChoose, kGoodsTitleColour, true, 31, 0});
  // The window now holds the two actions instead of the names, so the chosen name's row travels in
  // PendingItem until ChooseAuthorisedAction reads it.
  list->PendingItem = row;
  list->HeaderTop1 = 22;
  list->OnRowChosen = ChooseAuthorisedAction;
  list->AddLine(kTakeGoods);
  list->AddLine(kRemoveGrantor);
  list->ShowList(1);
  list->SetRowHeight(26);
  list->SetTextTop(66);
}

void ChooseAuthorisedAction(std::int32_t row) {
  const TOds_Form* list = OdsForm();
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tqe_MsgSender* sender = LogisticsSender();
  if (list == nullptr || skills == nullptr || sender == nullptr) return;
  const std::int32_t n = list->PendingItem;
  // The names may have been replaced or cleared while the action menu stood open, so the
  // remembered row is tested against the present list.
  if (n < 1 || static_cast<std::size_t>(n) > skills->LogisticsGrantors.size()) return;
  const std::string& name = skills->LogisticsGrantors[static_cast<std::size_t>(n - 1)];
  if (row == 1) sender->SendHomeCmd45(name);
  if (row == 2) sender->SendHomeCmd73(name);
}

void GrantLogisticsAnswer(bool ok, const Bytes& name) {
  if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->GrantByName(ok, name);
}
void WithdrawLogisticsAnswer(bool ok, const Bytes& name) {
  if (Tmir_HighLevelSkill* skills = HighLevelSkill()) skills->RevokeByName(ok, name);
}

void RegisterLogisticsRows(SubCodeRouter& estate) {
  // These sources look up the mode and the names when they are called, so registering needs no
  // skills object to exist yet. Without one the dialog gets an empty list of names.
  LookUpDialogSources().grantingAuthorisation = [] { return LogisticsMode() == kGrant; };
  LookUpDialogSources().authorisedNames = [] {
    std::vector<Bytes> names;
    if (const Tmir_HighLevelSkill* skills = HighLevelSkill())
      for (const std::string& name : skills->LogisticsGrantees)
        if (!name.empty()) names.push_back(name);
    return names;
  };
  estate.Register(kLogisticsListSubCode, ReadLogisticsList);
  estate.Register(kLogisticsStoredSubCode, ShowLogisticsStored);
  estate.Register(kBankStoreListSubCode, ReadBankStoreList);
  estate.Register(kLogisticsGrantResultSubCode, ShowLogisticsGrantResult);
  estate.Register(kLogisticsGrantorsSubCode, ReadLogisticsGrantors);
  estate.Register(kGrantorLogisticsListSubCode, ReadGrantorLogisticsList);
  estate.Register(kBankStoredSubCode, ShowBankStored);
  estate.Register(kLogisticsGranteesSubCode, ReadLogisticsGrantees);
}

}  // namespace xv
