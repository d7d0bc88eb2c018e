/*
 * Runs the bank and the storage cabinet on the client: asks for amounts, lists stored items, sends
 * requests and applies the server's answers to the role. A menu action creates the handle and
 * either opens a prompt or window or sets Mode; the list message then goes by Mode to the
 * withdrawal prompt or the item list. Bank() owns the handle and both windows, and the windows
 * outlive the handle, which is freed by a money answer or on closing. Dialog callbacks that need
 * the handle look it up again and accept null. List lines and Records share one index and must be
 * filled in the same order.
 */
#include "features/economy/bank.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "resources/game_surfaces.h"
#include "features/economy/bank_item_form.h"
#include "features/economy/economy_windows.h"
#include "messages/family_common.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ods_text_input_form.h"
#include "windows/qe_talk_form.h"
#include "world/characters/role/qe_role.h"
#include "ui/picture_button.h"

namespace xv {
namespace {

using namespace xv::literals;

// GBK bytes, two to a Chinese character, so the lengths and cuts further down count bytes and not
// characters.
constexpr std::string_view kDepositQuestion = "请输入存款金额"_gbk;
// Ends in an open range that the caller completes with the balance: 500 in the bank gives
// "1..500".
constexpr std::string_view kWithdrawQuestion = "请输入金额 1.."_gbk;
constexpr std::string_view kBankShortOfMoney = "您的钱不够喔"_gbk;
constexpr std::string_view kNotEnoughSavings = "您的存款不足"_gbk;
constexpr std::string_view kPayeeQuestion = "请输入对方姓名"_gbk;
constexpr std::string_view kEmptyPayee = "姓名不可为空白"_gbk;
constexpr std::string_view kRemitQuestion = "请输入汇款金额"_gbk;
constexpr std::string_view kNoItems = "您没有任何物品"_gbk;
constexpr std::string_view kNoSavings = "您在钱庄没有任何存款"_gbk;
constexpr std::string_view kQuantityQuestion = "请输入欲提领之数量"_gbk;
constexpr std::string_view kPortableBroken = "方便袋随身钱庄已损坏"_gbk;
constexpr std::string_view kDeposited = "您已经成功存入"_gbk;
constexpr std::string_view kWithdrawn = "您已经成功提出"_gbk;
constexpr std::string_view kYuan = "元"_gbk;
constexpr std::string_view kRemitted = "你已成功汇款给"_gbk;
constexpr std::string_view kBalanceNow = "元，目前余额："_gbk;
constexpr std::string_view kReceived = "你收到"_gbk;
constexpr std::string_view kRemitsYou = "汇给你"_gbk;
constexpr std::string_view kClerkStored = "钱庄老板:您的"_gbk;
constexpr std::string_view kStoredInBank = "已经成功存入钱庄"_gbk;
constexpr std::string_view kClerkWithdrawn = "钱庄老板:您已经成功提出"_gbk;
constexpr std::string_view kNoRight = "你无权使用此柜"_gbk;
constexpr std::string_view kStoreCost = "此物品储存的费用共要"_gbk;
constexpr std::string_view kWillYouStore = "请问您愿意储存吗"_gbk;
constexpr std::string_view kYouWillStore = "您将存入"_gbk;
constexpr std::string_view kEnterQuantity = "  请输入数量 1.."_gbk;
constexpr std::string_view kNotSoMany = "您没有那么多 "_gbk;
constexpr std::string_view kTryAgain = " 请重新输入"_gbk;
constexpr std::string_view kRentShort = "你的金钱不足 缴月租费失败"_gbk;
constexpr std::string_view kListHint = "按右键可输入数量"_gbk;
constexpr std::string_view kStoredNow = "目前已存放"_gbk;
constexpr std::string_view kKinds = "种物品"_gbk;

constexpr int kChatSystem = 12, kChatClerk = 10;
constexpr std::size_t kClerkLineRoom = 87;
constexpr std::uint16_t kListBack = 0x31E0, kBankGreen = 0x07E0, kBankRed = 0xF800, kBankWhite = 0xFFFF, kBankYellow = 0xFFE0,
                        kOrange = 0xFE04;
constexpr std::uint32_t kBankTooltipMs = 400;
// The same two values serve as the kind byte of an item answer and as the kind sent with an item
// request.
constexpr std::uint8_t kBankStore = 0, kBankTakeOut = 1;
constexpr std::uint16_t kMedicineBoxItem = 58099;
// The fixed size of one record in each list: item, value and sub-value take 2 + 2 + 1 bytes, then
// the count takes a word in the bank list and a single byte in the cabinet list. The reading loops
// rely on these sizes, so a changed field needs its constant changed too.
constexpr std::size_t kBankRecordBytes = 7, kCabinetRecordBytes = 6;

void BankNote(std::string_view text) { AddStageNote(text, 0); }

void HideTalkWindow() {
  if (Tqe_TalkForm* talk = TalkForm()) talk->SetVisible(false);
}

// A decimal integer (an optional minus sign and digits) that fits 32 bits.
std::optional<std::int32_t> DecimalOf(std::string_view text) {
  std::int32_t n = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, n);
  // The whole text must be the number: "12a", "+5", a leading space and "3000000000" (beyond 32
  // bits) give no value, while "-5" passes and is left to the caller to judge.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return n;
}

// Opens a window above the others and blocks the rest until it is closed. The order matters: the
// window is in the handler's list and visible before it receives the focus and the modal state.
void ShowModal(Tqe_GrBasic* window) {
  Tqe_MenuHandler* handler = MenuHandler();
  if (window == nullptr || handler == nullptr) return;
  // Taken out first so that a window which is already open is moved instead of being added a
  // second time.
  handler->RemoveWindow(window);
  handler->AddWindow(window);
  window->SetVisible(true);
  handler->SetFocusControl(window);
  handler->SetModal(true, window);
}

std::unique_ptr<TLF_BankHandle>& HandleSlot() { return Bank().handle; }

// Joins all four fields into one text, such as "100@5@@0@@@3" for three of item 100 with value 5.
// Records that differ in count alone therefore get different keys.
Bytes RecordKey(const BankRecord& r) {
  return std::to_string(r.ItemId) + "@" + std::to_string(r.Value) + "@@" + std::to_string(r.SubValue) + "@@@" +
         std::to_string(r.Count);
}

// The records as the storage list shows them; the stored units counted.
void StoreRecords(TLF_BankHandle& bank, const std::vector<BankRecord>& records) {
  // Both totals restart here, since a new list replaces the earlier one instead of adding to it.
  bank.RecordCount = 0;
  Bank().StoredUnits = 0;
  for (const BankRecord& r : records) {
    // Records beyond the array's room are dropped, and their units are not counted either.
    if (bank.RecordCount >= kBankRecordRoom) break;
    bank.Records[static_cast<std::size_t>(bank.RecordCount++)] = r;
    // Added in 64 bits and held at INT32_MAX, so large counts cannot wrap the total to a negative
    // number or back to 0, which the callers take to mean an empty store.
    if (r.Count > 0) Bank().StoredUnits = std::min<std::int64_t>(std::int64_t{Bank().StoredUnits} + r.Count, INT32_MAX);
  }
}

void ClearStorageListBox() {
  if (TLF_BankReciveObjForm* list = Bank().storageList.get()) {
    list->ListBox->LineCount = 0;
    list->ListBox->Clear();
  }
}

// Used when a list message brings no units. The window may still be open from the list before it,
// so it gives up the modal state, leaves the handler and is hidden before its lines are cleared.
void CloseEmptyStorageList() {
  BankNote(kNoItems);
  if (TLF_BankReciveObjForm* list = Bank().storageList.get()) {
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      if (handler->ModalWindow == list) handler->SetModal(false, list);
      handler->RemoveWindow(list);
    }
    list->SetVisible(false);
  }
  ClearStorageListBox();
}

// Puts the deposit question. The tag comes back as n in the callback and carries the quantity to
// ConfirmDeposit; the deposit window is looked up at answer time because it may have been dropped
// while the question was open.
void AskYesNo(std::string_view question, std::int32_t tag) {
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return;
  ask->AskWithTag(question, tag, [](bool ok, std::int32_t n) {
    if (TLF_BankItemForm* window = Bank().depositWindow.get()) window->ConfirmDeposit(ok, n);
  });
}

}  // namespace

// One shared state for the whole program, made at the first call. It outlives the handle, so
// balance, fee and portable bank settings survive a freed handle until DiscardBank resets them.
BankUnit& Bank() {
  static BankUnit unit;
  return unit;
}

// --- the handle ---

TLF_BankHandle::TLF_BankHandle() {
  BankUnit& unit = Bank();
  // A new handle starts with new windows. Those of the previous handle stay in Bank() after it is
  // freed, so they are dropped here before their replacements are made.
  DropEconomyWindow(unit.storageList);
  DropEconomyWindow(unit.depositWindow);
  unit.storageList = std::make_unique<TLF_BankReciveObjForm>();
  unit.depositWindow = std::make_unique<TLF_BankItemForm>();
  unit.depositWindow->UpdateScrollRanges();
  unit.ClickWatch = std::make_unique<TlfTime>();
  // The watch starts with the handle, so the first click on the list also has to wait for the
  // click pace to pass.
  unit.ClickWatch->Start();
  unit.ClickMode = 0;
}

void TLF_BankHandle::Destroy() { ClearPendingDeposit(); }

// Creates the handle when there is none, which also replaces both windows; a window pointer kept
// from before such a call may be dangling. Code that must not open a bank uses OpenBank instead.
TLF_BankHandle& BankHandle() {
  std::unique_ptr<TLF_BankHandle>& slot = HandleSlot();
  if (!slot) slot = std::make_unique<TLF_BankHandle>();
  return *slot;
}

// Null while no bank is open; never creates one.
TLF_BankHandle* OpenBank() { return HandleSlot().get(); }

// Ends the bank session but leaves both windows in Bank(), so it can be called from a window's own
// callback. Any reference to the handle is invalid afterwards, which is why callers return or
// touch nothing of it.
void FreeBankHandle() {
  std::unique_ptr<TLF_BankHandle>& slot = HandleSlot();
  if (!slot) return;
  slot->Destroy();
  slot.reset();
}

// Full teardown. The windows go through DropEconomyWindow before the state is overwritten, since
// the assignment alone would destroy them without that step.
void DiscardBank() {
  BankUnit& unit = Bank();
  FreeBankHandle();
  DropEconomyWindow(unit.storageList);
  DropEconomyWindow(unit.depositWindow);
  unit = BankUnit{};
}

bool HoldsPortableBank() {
  const Tqe_Role* role = Role();
  if (role == nullptr) return false;
  const RoleItemList& list = role->ItemList(3);
  return std::any_of(list.Entries.begin(), list.Entries.end(), [](const RoleItemEntry& e) {
    return e.ItemId == kPortableBank || e.ItemId == kPortableBank2;
  });
}

// False without a role. A negative amount cast for this check becomes very large, -1 turning into
// 4294967295, and so counts as more than the role has.
bool HasEnoughMoney(std::uint32_t n) {
  const Tqe_Role* role = Role();
  return role != nullptr && role->Money >= n;
}

// Spends one use of the portable bank item; does nothing at an ordinary bank. Callers run it
// before their request is sent.
void PortableBankCharge() {
  const BankUnit& unit = Bank();
  if (!unit.PortableBank) return;
  if (Tqe_Role* role = Role()) role->UseItem(3, unit.PortableIndex, 0);
}

void StartPortableBank(std::int32_t index) {
  Bank().PortableBank = true;
  Bank().PortableIndex = index;
}

// Closes the bank once the role no longer carries either portable bank item. Runs from the storage
// list's Paint, so it is checked on each frame the list is painted.
void WatchPortableBank() {
  if (!Bank().PortableBank || HoldsPortableBank()) return;
  // Cleared before closing, so the notice appears once and later paints return at the test above.
  Bank().PortableBank = false;
  BankNote(kPortableBroken);
  TLF_BankHandle::CloseBank();
}

// The captureless callback uses no handle, so it still works if the bank was freed while the
// prompt was open. Text that is not a number ends the request silently; too little money also
// frees the handle.
void TLF_BankHandle::AskDepositMoney() {
  HideTalkWindow();
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskText(kDepositQuestion, [](bool ok, const Bytes& text) {
    if (!ok) return;
    const std::optional<std::int32_t> n = DecimalOf(text);
    if (!n) return;
    if (!HasEnoughMoney(static_cast<std::uint32_t>(*n))) {
      BankNote(kBankShortOfMoney);
      return FreeBankHandle();
    }
    PortableBankCharge();
    if (Tqe_MsgSender* s = EconomySender()) s->SendBankMoney(0, static_cast<std::uint32_t>(*n));
  });
}

// Reached from the bank list message, which has just stored the balance shown in the prompt. The
// balance is read again when the answer comes, so a newer one counts.
void TLF_BankHandle::AskWithdrawMoney() {
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt != nullptr)
    prompt->AskText(Bytes(kWithdrawQuestion) + std::to_string(Bank().Balance), [](bool ok, const Bytes& text) {
      if (!ok) return;
      const std::optional<std::int32_t> n = DecimalOf(text);
      // A negative amount would ask the server to take money in through the withdrawal.
      if (!n || *n < 0) return;
      if (Bank().Balance < *n) {
        BankNote(kNotEnoughSavings);
        return FreeBankHandle();
      }
      PortableBankCharge();
      if (Tqe_MsgSender* s = EconomySender()) s->SendBankMoney(1, static_cast<std::uint32_t>(*n));
    });
  HideTalkWindow();
}

// Two dialogs in a row: the name first, then the amount. The name waits in the handle's PayeeName
// in between, so if the handle is freed before the second answer nothing is sent.
void TLF_BankHandle::AskRemittance() {
  TOds_TextInputForm* dialog = OpenTextInputDialog(2);
  if (dialog == nullptr) return;
  dialog->AskText(kPayeeQuestion, [](bool ok, const Bytes& name) {
    TLF_BankHandle* bank = OpenBank();
    if (!ok || bank == nullptr) return;
    bank->PayeeName = name;
    if (name.empty()) return BankNote(kEmptyPayee);
    Tqe_TextInputForm* prompt = TextInputForm();
    if (prompt == nullptr) return;
    prompt->AskNumber(kRemitQuestion, 0, [](bool yes, std::int32_t n) {
      TLF_BankHandle* handle = OpenBank();
      // A negative amount is refused before the portable bank's use is spent on it.
      if (!yes || n < 0 || handle == nullptr) return;
      if (!HasEnoughMoney(static_cast<std::uint32_t>(n))) return BankNote(kBankShortOfMoney);
      PortableBankCharge();
      if (Tqe_MsgSender* s = EconomySender()) s->SendBankRemit(n, handle->PayeeName);
    });
  });
}

void TLF_BankHandle::ShowDepositWindow() {
  if (TLF_BankItemForm* window = Bank().depositWindow.get()) {
    // The window lives on between openings, so its scroll ranges are brought up to date each time
    // it is shown.
    window->UpdateScrollRanges();
    ShowModal(window);
  }
  HideTalkWindow();
}

// Pads the name to 15 bytes so that the counts line up: an 8 byte name gets 7 spaces, and a count
// of 3 then makes a line of 19 bytes. Longer names are not cut. RowAt takes the clickable width
// from this length.
Bytes BankListLine(std::uint16_t itemId, std::int32_t count) {
  Bytes name = ItemName(itemId);
  if (name.size() < 15) name.append(15 - name.size(), ' ');
  return name + " X " + std::to_string(count);
}

// Refills the list from Records in order, so line i stands for Records[i]; clicks and tooltips
// depend on that. With no units stored it gives the notice and does not open the window.
void TLF_BankHandle::ListStoredItems() {
  TLF_BankReciveObjForm* window = Bank().storageList.get();
  if (window == nullptr) return;
  window->ListBox->LineCount = 0;
  window->ListBox->Clear();
  if (Bank().StoredUnits == 0) return BankNote(kNoItems);
  for (std::int32_t i = 0; i < RecordCount; ++i) {
    const BankRecord& r = Records[static_cast<std::size_t>(i)];
    window->ListBox->AddLine(BankListLine(r.ItemId, r.Count));
  }
  HideTalkWindow();
  ShowModal(window);
}

void TLF_BankHandle::WithdrawOne(std::int32_t row) {
  if (row < 0 || row >= kBankRecordRoom) return;
  const BankRecord& r = Records[static_cast<std::size_t>(row)];
  // Item 0 marks an empty slot, for which nothing is requested.
  if (r.ItemId == 0) return;
  if (Tqe_MsgSender* s = EconomySender()) s->SendDepositItem(kBankTakeOut, r.ItemId, r.Value, r.SubValue, 1);
}

// Answers the quantity prompt for the row that was right-clicked. SelectedRecord is -1 when the
// click missed the lines, and then nothing is requested.
void TLF_BankHandle::OnWithdrawAmountAnswer(bool ok, std::int32_t n) {
  const std::int32_t row = SelectedRecord;
  if (ok && row >= 0 && row < kBankRecordRoom && Records[static_cast<std::size_t>(row)].ItemId != 0) {
    PortableBankCharge();
    const BankRecord& r = Records[static_cast<std::size_t>(row)];
    // The item messages carry the count in 16 bits, so a larger number is not sent.
    if (n >= 0 && n <= 65535)
      if (Tqe_MsgSender* s = EconomySender()) s->SendDepositItem(kBankTakeOut, r.ItemId, r.Value, r.SubValue, n);
  }
  // Runs on cancel as well: the prompt took over from the list, and MouseRightDown switched the
  // tooltips off for as long as it was open.
  if (TLF_BankReciveObjForm* window = Bank().storageList.get()) {
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, window);
    window->ListBox->TooltipsEnabled = true;
  }
}

// The three lists describe the same waiting deposit entry by entry and are emptied together.
void TLF_BankHandle::ClearPendingDeposit() {
  PendingIds.clear();
  PendingValues.clear();
  PendingSubs.clear();
}

void TLF_BankHandle::CloseStorageList() {
  TLF_BankReciveObjForm* window = Bank().storageList.get();
  if (window == nullptr) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    if (handler->ModalWindow == window) handler->SetModal(false, window);
    handler->RemoveWindow(window);
  }
  window->SetVisible(false);
}

// Hides the windows but does not destroy them. It is called from the list's own buttons and,
// through WatchPortableBank, from its Paint, so destroying them here would free an object whose
// method is still running.
void TLF_BankHandle::CloseBank() {
  BankUnit& unit = Bank();
  Tqe_MenuHandler* handler = MenuHandler();
  for (Tqe_GrBasic* window : {static_cast<Tqe_GrBasic*>(unit.storageList.get()), static_cast<Tqe_GrBasic*>(unit.depositWindow.get())}) {
    if (window == nullptr) continue;
    if (handler != nullptr) {
      if (handler->ModalWindow == window) handler->SetModal(false, window);
      handler->RemoveWindow(window);
    }
    window->SetVisible(false);
  }
  FreeBankHandle();
  HideTalkWindow();
}

// --- the server's messages ---

void HandleBankMoney(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  const std::uint32_t amount = in.DWord();
  const std::uint32_t money = in.DWord();
  if (Tqe_Role* role = Role()) role->Money = money;
  // The name has no length of its own: it is whatever follows the three fixed fields, so it must
  // be read last.
  const Bytes name(in.Rest());
  const std::string n = std::to_string(amount);
  switch (kind) {
    case 0:
    case 1: {
      const Bytes line = Bytes(kind == 0 ? kDeposited : kWithdrawn) + n + Bytes(kYuan);
      BankNote(line);
      BankNote(line);
      break;
    }
    case 2: BankNote(Bytes(kRemitted) + name + "  " + n + Bytes(kBalanceNow) + std::to_string(money)); break;
    case 3: AddStageChatLine(Bytes(kReceived) + name + Bytes(kRemitsYou) + " " + n + Bytes(kYuan), kChatSystem, 0, 0); break;
    default: break;
  }
  FreeBankHandle();
}

// Moves items between the role's bags and the bank after the server has confirmed it. The
// sub-value byte is read for a store answer alone; for a withdrawal it is taken from the item
// table's full value.
void HandleBankItem(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  const std::uint16_t count = in.Word();
  const std::uint32_t money = in.DWord();
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  if (kind == kBankStore) {
    const std::uint8_t sub = in.Byte();
    // The medicine box goes into the bank with what it holds.
    if (id == kMedicineBoxItem) role->MedicineBox = {};
    const ItemKey item{id, value, sub};
    // Removes one unit per pass, from the ready items first and from the hot keys when no ready
    // one is left.
    for (int i = 0; i < count; ++i)
      if (!role->RemoveItem(item, ItemState::Ready)) role->RemoveItem(item, ItemState::OnHotKeys);
    AddStageChatLine(Bytes(kClerkStored) + ItemName(id) + Bytes(kStoredInBank), kChatClerk, 0, 0);
    role->Money = money;
  } else if (kind == kBankTakeOut) {
    Bytes line = Bytes(kClerkWithdrawn) + ItemName(id);
    if (line.size() > kClerkLineRoom) line.resize(kClerkLineRoom);
    AddStageChatLine(line, kChatClerk, 0, 0);
    const ItemKey item{id, value, ItemRecord(id).fullValue};
    for (int i = 0; i < count; ++i) role->AddItem(item, ItemState::Ready);
    if (Tqe_MsgSender* s = EconomySender()) s->SendOpenBank();
  }
}

// Takes the balance and the stored items, then continues what the menu action started. Without an
// open bank the message is ignored, as there is no Mode to follow.
void HandleBankList(Tqe_StageCtrl&, std::string_view body) {
  TLF_BankHandle* bank = OpenBank();
  if (bank == nullptr) return;
  ClearStorageListBox();
  BodyCursor in(body);
  const auto balance = static_cast<std::int32_t>(in.DWord());
  // Amounts of 2147483648 and more turn negative in the cast and are refused before the balance is
  // stored.
  if (balance < 0) throw RangeError("bank balance below 0");
  Bank().Balance = balance;
  // Ordered by their text key, equal records once.
  std::map<Bytes, BankRecord> sorted;
  // A remainder shorter than one record ends the loop unread.
  while (in.Remaining() >= kBankRecordBytes) {
    BankRecord r;
    r.ItemId = in.Word();
    r.Value = in.Word();
    r.SubValue = in.Byte();
    r.Count = in.Word();
    // The order is that of text, not of numbers: "10@..." comes before "9@...". emplace keeps the
    // first of two equal keys, so a repeated record is listed once.
    sorted.emplace(RecordKey(r), r);
  }
  std::vector<BankRecord> records;
  records.reserve(sorted.size());
  for (const auto& [key, r] : sorted) records.push_back(r);
  StoreRecords(*bank, records);
  // Mode 0 came from the withdraw-money action and mode 1 from the item list action. A balance of
  // 0 ends the first with a notice, and no stored units end the second.
  if (bank->Mode == 0) {
    if (balance != 0) return bank->AskWithdrawMoney();
    BankNote(kNoSavings);
    FreeBankHandle();
    HideTalkWindow();
  } else if (bank->Mode == 1) {
    if (Bank().StoredUnits != 0) return bank->ListStoredItems();
    CloseEmptyStorageList();
  }
}

void HandleBankStoreFee(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  const std::uint8_t sub = in.Byte();
  const auto fee = static_cast<std::int32_t>(in.DWord());
  TLF_BankHandle& bank = BankHandle();
  // Kept in the handle because later steps need the item again: the quantity check names it, and
  // the cabinet's stored answer removes it from the role.
  bank.FeeItemId = id;
  bank.FeeItemValue = value;
  bank.FeeItemSub = sub;
  Bank().FeePerItem = fee;
  const Bytes name = ItemName(id);
  // In click mode 1 a single piece is stored, so the fee for one is confirmed at once with tag 1.
  // Otherwise the quantity is asked first and OnBankStoreCount works out the total.
  if (Bank().ClickMode == 1)
    return AskYesNo(name + " " + Bytes(kStoreCost) + std::to_string(fee) + Bytes(kYuan) + Bytes(kWillYouStore), 1);
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskNumber(Bytes(kYouWillStore) + name + Bytes(kEnterQuantity) + std::to_string(Bank().LikeCount), 0,
                    [](bool ok, std::int32_t n) { OnBankStoreCount(ok, n); });
}

void OnBankStoreCount(bool ok, std::int32_t count) {
  BankUnit& unit = Bank();
  // The deposit window gets the modal state back whatever the answer was, including cancel and a
  // refused quantity.
  if (TLF_BankItemForm* window = unit.depositWindow.get())
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, window);
  TLF_BankHandle* bank = OpenBank();
  if (bank == nullptr) return;
  // Cancel, zero and negative counts all end the deposit, so the entries waiting for it are
  // cleared.
  if (!ok || count <= 0) return bank->ClearPendingDeposit();
  const Bytes name = ItemName(bank->FeeItemId);
  if (count > unit.LikeCount) {
    BankNote(Bytes(kNotSoMany) + name + Bytes(kTryAgain));
    return bank->ClearPendingDeposit();
  }
  // Multiplied in 64 bits: 300 pieces at 10000000 each cost 3000000000, which a 32 bit integer
  // cannot hold. The count itself travels on as the question's tag.
  const std::int64_t total = std::int64_t{count} * unit.FeePerItem;
  AskYesNo(name + " " + Bytes(kStoreCost) + std::to_string(total) + Bytes(kYuan) + Bytes(kWillYouStore), count);
}

// A fee equal to the role's money is still accepted. Without a role, a fee of 0 or more ends in
// the shortage notice.
void OnPayRentAnswer(bool ok, std::int32_t fee) {
  if (!ok) return;
  const Tqe_Role* role = Role();
  if (fee < 0 || (role != nullptr && role->Money >= static_cast<std::uint32_t>(fee))) {
    if (Tqe_MsgSender* s = EconomySender()) s->SendPayMonthlyRent(fee);
    return;
  }
  BankNote(kRentShort);
}

// Shows a cabinet through the same records and window as the bank. Unlike the bank list, it
// creates the handle if needed, and it keeps the records in the order received without merging
// equal ones.
void HandleCabinetContents(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  in.Byte();
  if (in.Byte() == 1) BankNote(kNoRight);
  ClearStorageListBox();
  std::vector<BankRecord> records;
  while (in.Remaining() >= kCabinetRecordBytes) {
    BankRecord r;
    r.ItemId = in.Word();
    r.Value = in.Word();
    r.SubValue = in.Byte();
    r.Count = in.Byte();
    records.push_back(r);
  }
  TLF_BankHandle& bank = BankHandle();
  StoreRecords(bank, records);
  if (Bank().StoredUnits != 0) return bank.ListStoredItems();
  CloseEmptyStorageList();
}

void HandleCabinetStored(Tqe_StageCtrl&, std::string_view) {
  const TLF_BankHandle* bank = OpenBank();
  const std::uint16_t id = bank != nullptr ? bank->FeeItemId : 0;
  // The notice holds at most 78 bytes, cut before a character that would not fit.
  constexpr std::size_t kDepositNoteBytes = 78;
  const Bytes note = Bytes(kDeposited) + ItemName(id);
  // Walks whole characters: a byte of 0x81 or above starts a two-byte one. The opening words take
  // 14 bytes, which leaves 64 for the item name, or 32 two-byte characters.
  std::size_t end = 0;
  while (end < note.size()) {
    const std::size_t width = static_cast<std::uint8_t>(note[end]) >= 0x81 ? 2 : 1;
    if (end + width > kDepositNoteBytes || end + width > note.size()) break;
    end += width;
  }
  BankNote(note.substr(0, end));
  // The message body is not read; the item is the one remembered from the last fee message. One
  // unit of it is removed, and nothing if no bank is open.
  if (bank != nullptr && id != 0)
    if (Tqe_Role* role = Role()) role->RemoveItem({id, bank->FeeItemValue, bank->FeeItemSub}, ItemState::Ready);
}

void HandleCabinetTaken(Tqe_StageCtrl&, std::string_view) { BankNote(kWithdrawn); }

// --- the storage list box ---

TLF_BankListBox::TLF_BankListBox() { SetFontKind(0); }

// Sets the cell size together with the font, since RowAt measures lines by it: kind 1 is 10 by 19
// pixels, kind 2 is 12 by 24, anything else 8 by 15.
void TLF_BankListBox::SetFontKind(int kind) {
  FontKind = static_cast<std::uint8_t>(kind);
  CharWidth = kind == 1 ? 10 : kind == 2 ? 12 : 8;
  RowHeight = kind == 1 ? 19 : kind == 2 ? 24 : 15;
}

void TLF_BankListBox::AddLine(std::string_view line) {
  Lines.emplace_back(line);
  ++LineCount;
}

// Leaves LineCount alone, so callers that refill the list set it to 0 themselves. FirstRow stays
// too, which keeps the page shown.
void TLF_BankListBox::Clear() {
  Lines.clear();
  Selection = -1;
}

// The line under a point, or -1. With 15 pixel rows, a point 42 pixels below the box's top lies in
// the row covering 40 to 54, the third one shown, so it returns FirstRow + 2. To the right of a
// line's last byte nothing is hit.
std::int32_t TLF_BankListBox::RowAt(std::int32_t x, std::int32_t y) const {
  const WidgetRect r = ScreenRect();
  const std::int32_t last = std::min<std::int32_t>(LineCount, static_cast<std::int32_t>(Lines.size()));
  // Lines of earlier pages are not drawn: the one just above the first shown row reaches 5 pixels
  // into the box's top margin, but a click there withdraws nothing the player can see.
  for (std::int32_t i = std::max(FirstRow, 0); i < last; ++i) {
    const std::int32_t left = r.left + 20, top = r.top + 10 + (i - FirstRow) * RowHeight;
    const std::int32_t right = left + static_cast<std::int32_t>(Lines[static_cast<std::size_t>(i)].size()) * CharWidth;
    if (x >= left && x < right && y >= top && y < top + RowHeight) return i;
  }
  return -1;
}

void TLF_BankListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetRect r = ScreenRect();
  FillBox(GameBackSurface(), r.left, r.top, r.right, r.bottom, kListBack);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t hovered = RowAt(mx, my);
  // The smallest of the three limits, so that neither a short last page nor a LineCount out of
  // step with Lines reads past the end.
  const std::int32_t last = std::min<std::int32_t>({FirstRow + kBankListPage, LineCount, static_cast<std::int32_t>(Lines.size())});
  for (std::int32_t i = std::max(FirstRow, 0); i < last; ++i) {
    const bool under = i == hovered;
    DrawSmallText(r.left + 20, r.top + 10 + (i - FirstRow) * RowHeight, Lines[static_cast<std::size_t>(i)],
                  LineLook(under ? kBankGreen : kBankWhite, Width, under ? kBankRed : 0, RowHeight));
  }
  // Starts the tooltip's wait on the first frame over a line. HoverStarted stays set after the
  // tooltip is shown, so it is not opened again until the mouse leaves that line.
  if (hovered >= 0 && !HoverStarted) {
    HoverTick = FrameClock;
    HoveredRow = hovered;
    HoverStarted = HoverRunning = true;
  }
  // Moving straight from one line to another also counts as leaving; the wait for the new line
  // begins on the next frame.
  if (hovered < 0 || hovered != HoveredRow) MouseLeave();
  // Strictly more than 400 ms: a hover begun at 1000 shows its tooltip on the first frame after
  // 1400.
  if (TooltipsEnabled && HoverRunning && FrameClock - HoverTick > kBankTooltipMs) {
    HoverRunning = false;
    const WidgetPoint origin = ParentOrigin(*this);
    ShowRowInfo(HoveredRow, origin.x + 440, origin.y + 170);
  }
  if (r.Contains(mx, my)) handler.ClaimHit(this);
}

void TLF_BankListBox::ShowRowInfo(std::int32_t row, std::int32_t x, std::int32_t y) {
  const TLF_BankHandle* bank = OpenBank();
  if (bank == nullptr || row < 0 || row >= kBankRecordRoom) return;
  const BankRecord& rec = bank->Records[static_cast<std::size_t>(row)];
  ShowItemInfo(rec.ItemId, rec.Value, rec.SubValue, x, y, -1);
}

void TLF_BankListBox::MouseLeave() {
  HoverRunning = HoverStarted = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

// Withdraws one piece of the clicked line. Clicks within the pace are ignored and do not restart
// the watch, so the wait runs from the last accepted click.
void TLF_BankListBox::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  BankUnit& unit = Bank();
  if (unit.ClickWatch == nullptr || !unit.ClickWatch->Expired(kBankClickPaceMs)) return;
  PortableBankCharge();
  if (const std::int32_t row = RowAt(x, y); row >= 0) Selection = row;
  if (TLF_BankHandle* bank = OpenBank()) bank->WithdrawOne(Selection);
  unit.ClickWatch->Start();
}

// The row is stored before the prompt opens, because the mouse will have moved by the time the
// quantity is entered. Tooltips are off until OnWithdrawAmountAnswer turns them on again.
void TLF_BankListBox::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  TLF_BankHandle* bank = OpenBank();
  if (bank == nullptr) return;
  bank->SelectedRecord = RowAt(x, y);
  TooltipsEnabled = false;
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  prompt->AskNumber(kQuantityQuestion, 0, [](bool ok, std::int32_t n) {
    if (TLF_BankHandle* handle = OpenBank()) handle->OnWithdrawAmountAnswer(ok, n);
  });
}

// --- the storage-list window ---

// The base button returns from its pressed frame (hiding its window) as every button does.
void TLF_BankCloseButton::Paint() {
  Tqe_Button::Paint();
  const TLF_BankHandle* bank = OpenBank();
  // The window's hint and its count of stored kinds are drawn here, placed relative to the close
  // button, so moving the button moves these texts as well. The number is that of records, not of
  // units.
  DrawSmallText(Left, Top + 80, kListHint, LineLook(kOrange, 180, 0, 18));
  const TextLook green = LineLook(kBankGreen, 180, 0, 18);
  DrawSmallText(Left + 80, Top + 387, Bytes(kStoredNow) + std::to_string(bank != nullptr ? bank->RecordCount : 0), green);
  DrawSmallText(Left + 190, Top + 387, kKinds, green);
}

TLF_BankReciveObjForm::TLF_BankReciveObjForm() {
  SetBounds(230, 80, 232, 278);
  Picture = MenuPicture("get003");
  const auto button = [this](std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                             const char* picture) -> Tqe_Button& {
    return AddMenuPictureButton(*this, left, top, width, height, picture);
  };
  ListBox = &NewChild<TLF_BankListBox>();
  ListBox->SetBounds(38, 44, 320, 280);
  PageUpButton = &button(357, 34, 18, 20, "Scr001");
  PageUpButton->FontColor = kBankYellow;
  PageUpButton->OnClick = [this] { PageUp(); };
  PageDownButton = &button(357, 313, 18, 20, "Scr002");
  PageDownButton->FontColor = kBankYellow;
  PageDownButton->OnClick = [this] { PageDown(); };
  OkButton = &button(175, 329, 48, 20, "bok002");
  OkButton->OnClick = [] { TLF_BankHandle::CloseBank(); };
  CloseButton = &NewChild<TLF_BankCloseButton>();
  CloseButton->SetBounds(376, 25, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->CursorKind = -13;
  CloseButton->OnClick = [] { TLF_BankHandle::CloseBank(); };
}

void TLF_BankReciveObjForm::PageUp() {
  // Moves by whole pages, so from a page start FirstRow cannot fall below 0.
  if (ListBox->FirstRow >= kBankListPage) ListBox->FirstRow -= kBankListPage;
}

void TLF_BankReciveObjForm::PageDown() {
  if (ListBox->LineCount >= ListBox->FirstRow + kBankListPage) ListBox->FirstRow += kBankListPage;
}

void TLF_BankReciveObjForm::Paint() {
  // Comes before the Visible test because it may close the bank and hide this window, which is
  // then not drawn.
  WatchPortableBank();
  if (Visible) DrawMenuPicture(Picture, Left, Top, true);
}

void TLF_BankReciveObjForm::PaintAndHitTest(PaintHandler& handler) {
  // The watch may close the bank while painting.
  if (!PaintAndClaim(handler) || !Visible) return;
  Tqe_Form::PaintAndHitTest(handler);
}

// --- wiring ---

void RegisterBankHandlers(SubCodeRouter& hall) {
  RegisterServerMessageHandler(38, HandleBankMoney);
  RegisterServerMessageHandler(39, HandleBankItem);
  RegisterServerMessageHandler(40, HandleBankList);
  RegisterServerMessageHandler(136, HandleBankStoreFee);
  hall.Register(10, HandleCabinetContents);
  hall.Register(11, HandleCabinetStored);
  hall.Register(12, HandleCabinetTaken);
}

// Actions 8 and 10 open nothing themselves: they make sure a handle exists and set its Mode, and
// the window or prompt follows when the bank list message arrives. Actions 7, 9 and 40 start their
// dialog or window at once.
void RunBankAction(std::int32_t action) {
  switch (action) {
    case 7: BankHandle().AskDepositMoney(); break;
    case 8: BankHandle().Mode = 0; break;
    case 9: BankHandle().ShowDepositWindow(); break;
    case 10: BankHandle().Mode = 1; break;
    case 40: BankHandle().AskRemittance(); break;
    default: break;
  }
}

// Lets the window registry reach the bank: the first number it passes is the action for
// RunBankAction, and the second is not used.
void RegisterBankWindow() {
  RegisterWindowKind(RegisteredWindow::Bank, {[] { return std::make_unique<EconomyRegistryDoor>(); },
                                              [](Tqe_GrBasic&, std::int32_t a, std::int32_t) { RunBankAction(a); }});
}

}  // namespace xv
