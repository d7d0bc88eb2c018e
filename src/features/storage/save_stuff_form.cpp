/*
 * Two windows over the role's tabbed item lists let the player store goods: the porter window, and
 * the storage box built on top of it. In the porter window a click sends a question, the fee comes
 * back through PorterFeeOffered, and dialogs then lead to ConfirmStore, which sends the request;
 * the box goes straight to its dialogs and queues its own message. Current, Collected, Total and
 * OneItemMode carry the choice from one step to the next. The porter's mode, clock and items live
 * in the shared skill object, so PorterTrips keeps delivering after the window is closed.
 */
#include "features/storage/save_stuff_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "world/mir_high_level_skill.h"
#include "resources/script_setting.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kPorterFull = "脚夫要送物品已超过上限3个物品"_gbk;
constexpr std::string_view kNotStorable = "此物品不可储存"_gbk;
constexpr std::string_view kPouchFirst = "请先卸下霹雳腰包上的东西"_gbk;
constexpr std::string_view kWillingToStore = "请问您愿意储存吗"_gbk;
constexpr std::string_view kFeeTotal = "此物品储存的费用共要"_gbk;
constexpr std::string_view kYuan = "元"_gbk;
constexpr std::string_view kStoreAsk = "您将存入"_gbk;
constexpr std::string_view kStoreRange = "  请输入数量 1.."_gbk;
constexpr std::string_view kNotSoMany = "您没有那么多 "_gbk;
constexpr std::string_view kAskAgain = " 请重新输入"_gbk;
constexpr std::string_view kShortOfMoney = "您的钱不够喔"_gbk;
constexpr std::string_view kPorterWorking = "脚夫正在帮你存放东西"_gbk;
constexpr std::string_view kPorterReady = "脚夫运送物品设定完成 雇用成功"_gbk;
constexpr std::string_view kNoStrongBox = "你没有保险箱"_gbk;
constexpr std::string_view kPorterNotReady = "脚夫运送物品尚未设定完成 雇用失败"_gbk;

constexpr std::uint16_t kStorePouch = 40943;
constexpr std::uint8_t kUnstorableKind = 10;
// PorterTrips waits until more than this many milliseconds have passed.
constexpr std::uint32_t kPorterTripMs = 5000;
// Money that must remain after the fee during porter set-up: with a fee of 200, 1200 is enough and
// 1199 is not.
constexpr std::int64_t kPorterMoneyFloor = 1000;
// The amount travels as a single unsigned byte in the one-item and collected requests.
constexpr int kLargestByteAmount = 255;
constexpr std::uint8_t kDirectStoreMode = Tmir_SaveStuffForm::kDirectStore;

std::unique_ptr<Tmir_SaveStuffForm>& StoreUnit() {
  static std::unique_ptr<Tmir_SaveStuffForm> window;
  return window;
}

Tqe_MsgSender* StoreSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

void StoreNote(std::string_view text) { AddStageNote(text, 0); }

// Five bytes, low byte first in each word: id 0x1234 is written as 34 12, then the value in the
// same way, then the sub-value.
Bytes ItemPart(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  Bytes b;
  for (const std::uint16_t w : {id, value}) {
    b += static_cast<char>(w & 0xFF);
    b += static_cast<char>(w >> 8);
  }
  b += static_cast<char>(sub);
  return b;
}

// The low 16 bits, low byte first: 300 becomes 2C 01.
Bytes WordOf(std::int32_t v) {
  Bytes b;
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
  return b;
}

// A zero clock stops PorterTrips and a zero mode ends the set-up state. Both are reset even when
// there is no sender; the chosen PorterItems are left to the caller.
void CancelPorter(Tmir_HighLevelSkill& skills) {
  skills.PorterClock = 0;
  skills.PorterMode = 0;
  if (Tqe_MsgSender* s = StoreSender()) s->SendCancelPorter();
}

// Mode 1 deposits through its own command; otherwise the item's five bytes and a two-byte amount
// are sent. The note appears only when there was a sender to use.
void CarryLoad(std::uint8_t porterMode, const Tmir_HighLevelSkill::PorterItem& item, std::int32_t amount) {
  Tqe_MsgSender* s = StoreSender();
  if (s == nullptr) return;
  if (porterMode == 1)
    s->SendDepositItem(0, item.ItemId, item.Value, item.SubValue, amount);
  else
    s->SendPorterStore(ItemPart(item.ItemId, item.Value, item.SubValue) + WordOf(amount));
  StoreNote(kPorterWorking);
}

// The window out of the window manager and freed after the frame.
template <typename Form>
void DropWindow(std::unique_ptr<Form>& unit) {
  if (!unit) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) {
    unit.reset();
    return;
  }
  // The handler has to let go of the window in its queues, modal state and window list before
  // ownership moves on, or it would keep a pointer to a freed form.
  handler->UnqueueShow(unit.get());
  handler->UnqueueHide(unit.get());
  handler->SetModal(false, unit.get());
  handler->RemoveWindow(unit.get());
  unit->SetVisible(false);
  // release() leaves the slot empty, so the accessor returns null and the next opening builds a
  // new window. The old one has to outlive this call because the close button's own click leads
  // here.
  handler->QueueFree(std::unique_ptr<Tqe_GrBasic>(unit.release()));
}

void DropStoreWindow() { DropWindow(StoreUnit()); }

// Destroys the window immediately, unlike DropWindow, so it must not be reached from one of that
// window's own callbacks.
template <typename Form>
void DiscardWindow(std::unique_ptr<Form>& unit) {
  if (unit)
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      // The modal state is given up only if this window holds it; another window's stays in force.
      if (handler->ModalWindow == unit.get()) handler->SetModal(false, unit.get());
      handler->RemoveWindow(unit.get());
    }
  unit.reset();
}

std::unique_ptr<Trov_SaveStuffForm>& BoxUnit() {
  static std::unique_ptr<Trov_SaveStuffForm> window;
  return window;
}

// Ten bytes: two fixed lead bytes, the box kind, five for the item and two for the amount. The
// explicit length keeps the lead at exactly two bytes.
Bytes BoxRequest(std::uint8_t kind, std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t amount) {
  return Bytes("\x31\x79", 2) + static_cast<char>(kind) + ItemPart(id, value, sub) + WordOf(amount);
}

void QueueRaw(const Bytes& message) {
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage(message);
}

}  // namespace

// --- the slots ---

Tmir_ItemImageForStrongBox::Tmir_ItemImageForStrongBox(Tmir_SaveStuffForm& form, std::int32_t column, std::int32_t row)
    : BagItemCell(column, row), form_(form) {}

// A slot stores no item of its own; list and index are worked out on each call, so changing tab or
// scrolling needs no update of the slots.
int Tmir_ItemImageForStrongBox::ShownList() const { return form_.SelectedTab(); }
int Tmir_ItemImageForStrongBox::ShownEntry() const { return form_.EntryOf(Column, Row); }

void Tmir_ItemImageForStrongBox::Pressed(bool left) {
  const int index = form_.EntryOf(Column, Row);
  if (left)
    form_.LeftClick(index);
  else
    form_.RightClick(index);
}

// --- the window ---

Tmir_SaveStuffForm::Tmir_SaveStuffForm() {
  const bool simplified = IsSimplifiedMode(false);
  SetBounds(150, 30, 625, 414);
  Picture = MenuPicture("frm004");
  Id = 1;
  for (int t = 1; t <= kTabs; ++t) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    // Tabs count from 1 while the array counts from 0. Tab 1 starts at 76 and tab 2 at 126; being
    // 56 wide, neighbours overlap by 6.
    tab.SetBounds(26 + 50 * t, 139, 56, 20);
    tab.Picture = MenuPicture("tab00" + std::to_string(t) + (simplified ? "s" : ""));
    tab.Id = t;
    tab.OnClick = [this, t] { SelectTab(t); };
    Tabs[static_cast<std::size_t>(t - 1)] = &tab;
  }
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      auto& slot = NewChild<Tmir_ItemImageForStrongBox>(*this, c, r);
      slot.SetBounds(79 + 40 * c, 162 + 40 * r, 36, 36);
      Slots[static_cast<std::size_t>(r * kColumns + c)] = &slot;
    }
  ScrollBar = &CreateGameScrollBar(*this, 280, 159);
  ScrollBar->OnChange = [this] { ScrollMoved(); };
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(440, 65, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseAndFree(); };
  Tabs[0]->SetSelected(true);
  // Comes after the tabs and the scroll bar have been created, because it writes the selected
  // tab's range into the bar.
  UpdateRowRanges();
}

// Turns a slot position into an index in the selected list. With a first row of 2, the slot at row
// 1, column 3 gives 3 * kColumns + 3. The clamp keeps the array index valid whatever the tab
// number is.
int Tmir_SaveStuffForm::EntryOf(std::int32_t column, std::int32_t row) const {
  const int tab = std::clamp(SelectedTab(), 1, kTabs);
  return (FirstRows[static_cast<std::size_t>(tab - 1)] + row) * kColumns + column;
}

// True also guarantees that the skill object exists, which LeftClick relies on when it reads the
// porter items.
bool Tmir_SaveStuffForm::InPorterSetUp() const {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  return skills != nullptr && skills->PorterMode != 0 && Mode != kDirectStore;
}

void Tmir_SaveStuffForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void Tmir_SaveStuffForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The whole rectangle is claimed before the base class runs, so a spot without a control on it
  // still belongs to this window.
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

// Also serves a window that is already open, which then just changes mode and takes the focus and
// modal state again.
void Tmir_SaveStuffForm::ShowWithMode(std::uint8_t mode) {
  Mode = mode;
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

// A number outside the range changes nothing. The selection is updated before the ranges, so that
// the scroll bar receives the new tab's limits.
void Tmir_SaveStuffForm::SelectTab(int tab) {
  if (tab < 1 || tab > kTabs) return;
  Id = tab;
  for (int t = 1; t <= kTabs; ++t) Tabs[static_cast<std::size_t>(t - 1)]->SetSelected(t == tab);
  UpdateRowRanges();
}

void Tmir_SaveStuffForm::ScrollMoved() {
  // Each tab keeps its own first row, so returning to a tab shows it where it was left.
  FirstRows[static_cast<std::size_t>(std::clamp(SelectedTab(), 1, kTabs) - 1)] = ScrollBar->ScrollPos;
}

// Recomputes all tabs because a list may have shrunk while its tab was hidden: a first row of 6
// with a new last row of 4 is pulled back to 4. Without a role each list counts as empty.
void Tmir_SaveStuffForm::UpdateRowRanges() {
  const Tqe_Role* role = Role();
  for (int t = 1; t <= kTabs; ++t) {
    const auto i = static_cast<std::size_t>(t - 1);
    const int n = role != nullptr ? role->ItemList(t).Count : 0;
    LastRows[i] = LastFirstRowOfBag(n);
    FirstRows[i] = std::min(FirstRows[i], LastRows[i]);
  }
  const auto i = static_cast<std::size_t>(std::clamp(SelectedTab(), 1, kTabs) - 1);
  ScrollBar->SetParams(0, LastRows[i], FirstRows[i]);
}

// Tallies the entries of one id by sub-value. Starting from an empty table, sub-values 3, 3 and 7
// give one record with count 2 and one with count 1, and the result is 3. An entry that finds no
// free record is still included in the result.
int Tmir_SaveStuffForm::CollectItems(std::uint16_t id, int list) {
  const Tqe_Role* role = Role();
  if (role == nullptr || list < 1 || list > kTabs) return 0;
  const RoleItemList& items = role->ItemList(list);
  int matched = 0;
  // Bounded by the array size as well, so a Count that is too large cannot lead past the entries.
  for (int i = 0; i < items.Count && i < RoleItemList::kRoom; ++i) {
    const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != id) continue;
    ++matched;
    LowestSub = std::min(LowestSub, e.SubValue);
    // A record of another id is never taken over, even of the same sub-value: its count would
    // then be stored as this id's.
    for (Rmir_SavingStuff& r : Collected)
      if (r.ItemId == 0 || (r.ItemId == id && r.SubValue == e.SubValue)) {
        r.ItemId = id;
        r.Value = e.Value;
        r.SubValue = e.SubValue;
        ++r.Count;
        break;
      }
  }
  return matched;
}

// Null stands for a slot that cannot be stored from: no entry, an empty one, or an item that is on
// the hot keys.
const RoleItemEntry* Tmir_SaveStuffForm::ClickedEntry(int index) const {
  const RoleItemEntry* e = BagEntryAt(SelectedTab(), index);
  if (e == nullptr || e->ItemId == 0 || StateCodeOf(e->State) == StateByte(ItemState::OnHotKeys)) return nullptr;
  return e;
}

// Each refusal tells the player why, so callers simply return. Without game settings only the list
// test is skipped.
bool Tmir_SaveStuffForm::Refused(std::uint16_t id) const {
  Tqe_GameSet* settings = GameSet();
  const Tqe_Role* role = Role();
  if (settings != nullptr && settings->IsListedItem(false, id)) {
    StoreNote(kNotStorable);
    return true;
  }
  // The pouch itself may be stored only once nothing is left in it.
  if (id == kStorePouch && role != nullptr && role->HasPouchItems()) {
    StoreNote(kPouchFirst);
    return true;
  }
  if (ItemRecord(id).kind == kUnstorableKind || !ItemKindAllowed(id, 1)) {
    StoreNote(kNotStorable);
    return true;
  }
  return false;
}

void Tmir_SaveStuffForm::LeftClick(int index) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  const bool setUp = InPorterSetUp();
  // Places are filled from the front, so an occupied last place means that all are taken.
  if (setUp && skills->PorterItems[Tmir_HighLevelSkill::kPorterItems - 1].ItemId != 0) return StoreNote(kPorterFull);
  const RoleItemEntry* e = ClickedEntry(index);
  if (e == nullptr) return;
  if (RefuseActivatedItem(e->ItemId, e->Value, e->SubValue)) return;
  Current.ItemId = e->ItemId;
  Current.Value = e->Value;
  Current.SubValue = e->SubValue;
  if (Refused(e->ItemId)) return;
  // Integer division drops the remainder, leaving whole loads: if a load were 100, 250 would
  // become 200.
  if (setUp && Total > kPorterLoad) Total = Total / kPorterLoad * kPorterLoad;
  OneItemMode = 1;
  // Only a question; no dialog opens here. The answer arrives in FeeOffered, which uses
  // OneItemMode to choose its dialog.
  if (Tqe_MsgSender* s = StoreSender()) s->SendStrongBoxItem(e->ItemId, e->Value, e->SubValue);
}

// Stores several items of one id. Total must be set before the question goes out, since FeeOffered
// shows it as the upper limit.
void Tmir_SaveStuffForm::RightClick(int index) {
  if (InPorterSetUp()) return;
  const RoleItemEntry* e = ClickedEntry(index);
  if (e == nullptr) return;
  if (Refused(e->ItemId)) return;
  OneItemMode = 0;
  CollectedId = e->ItemId;
  Total = CollectItems(e->ItemId, SelectedTab());
  if (Tqe_MsgSender* s = StoreSender()) s->SendStrongBoxItem(e->ItemId, e->Value, LowestSub);
}

// Stores the fee for ConfirmStore, then picks one of three dialogs. Set-up is tested first and
// passes Total as the amount, one-item mode passes 1, and otherwise the player is asked for a
// quantity.
void Tmir_SaveStuffForm::FeeOffered(std::uint16_t id, std::int32_t fee) {
  Current.Fee = fee;
  Current.Name = ItemName(id);
  // The window is looked up when the answer comes instead of being captured, because it may have
  // been closed in the meantime.
  const auto confirm = [](bool ok, std::int32_t tag) {
    if (Tmir_SaveStuffForm* window = SaveStuffWindow()) window->ConfirmStore(ok, tag);
  };
  if (InPorterSetUp()) {
    if (Tqe_OKCancelForm* dialog = OKCancelForm()) dialog->AskWithTag(Current.Name + Bytes(kWillingToStore), Total, confirm);
    return;
  }
  if (OneItemMode == 1) {
    if (Tqe_OKCancelForm* dialog = OKCancelForm())
      dialog->AskWithTag(Current.Name + " " + Bytes(kFeeTotal) + std::to_string(fee) + Bytes(kYuan) + Bytes(kWillingToStore), 1,
                         confirm);
    return;
  }
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(Bytes(kStoreAsk) + Current.Name + Bytes(kStoreRange) + std::to_string(Total), 0, [](bool ok, std::int32_t n) {
      if (Tmir_SaveStuffForm* window = SaveStuffWindow()) window->QuantityEntered(ok, n);
    });
}

void Tmir_SaveStuffForm::QuantityEntered(bool ok, std::int32_t n) {
  // Done before the answer is examined, so this window is modal again after a cancelled prompt
  // too.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
  if (!ok || n <= 0) return;
  if (n > Total) return StoreNote(Bytes(kNotSoMany) + Current.Name + Bytes(kAskAgain));
  // The fee of the whole amount in 64 bits: the server's fee times a large count cannot wrap.
  const std::int64_t fee = static_cast<std::int64_t>(Current.Fee) * n;
  // The quantity travels as the dialog's tag and comes back as ConfirmStore's amount.
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(Current.Name + " " + Bytes(kFeeTotal) + std::to_string(fee) + Bytes(kYuan) + Bytes(kWillingToStore), n,
                       [](bool yes, std::int32_t tag) {
                         if (Tmir_SaveStuffForm* window = SaveStuffWindow()) window->ConfirmStore(yes, tag);
                       });
}

// The tests run in a fixed order: refusal, money, porter set-up, one item, several items. The
// money test comes before anything is sent or entered as a porter item.
void Tmir_SaveStuffForm::ConfirmStore(bool ok, std::int32_t amount) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  const Tqe_Role* role = Role();
  if (skills == nullptr || role == nullptr) return;
  auto& porter = skills->PorterItems;
  if (!ok) {
    // With an item already set up, declining a further one changes nothing. Only a refusal with no
    // items ends the set-up and closes the window.
    if (porter[0].ItemId != 0) return;
    skills->PorterClock = 0;
    skills->PorterMode = 0;
    if (skills->ServantHired != 0)
      if (Tqe_MsgSender* s = StoreSender()) s->SendCancelPorter();
    OneItemMode = 0;
    return DropStoreWindow();
  }
  // A negative amount counts as zero, so it cannot produce a negative fee that passes the money
  // test.
  const std::int64_t fee = static_cast<std::int64_t>(Current.Fee) * std::max(amount, 0);
  const auto money = static_cast<std::int64_t>(role->Money);
  if (fee > money) {
    OneItemMode = 0;
    StoreNote(kShortOfMoney);
    CancelPorter(*skills);
    return DropStoreWindow();
  }
  if (InPorterSetUp()) {
    // Falling below the floor cancels the porter but leaves the window open, unlike the shortage
    // above.
    if (money - fee < kPorterMoneyFloor) {
      StoreNote(kShortOfMoney);
      return CancelPorter(*skills);
    }
    // A nonzero clock is what lets PorterTrips run; setting it here makes the next trip wait a
    // full interval.
    skills->PorterClock = GameTickMs();
    for (Tmir_HighLevelSkill::PorterItem& p : porter)
      if (p.ItemId == 0) {
        p = {Current.ItemId, Current.Value, Current.SubValue};
        break;
      }
    // With less than one load nothing is carried now; the item stays in the list and PorterTrips
    // looks at it again on each trip.
    if (Total < kPorterLoad) return;
    CarryLoad(skills->PorterMode, {Current.ItemId, Current.Value, Current.SubValue}, Total);
    return;
  }
  if (OneItemMode == 1) {
    if (Tqe_MsgSender* s = StoreSender())
      s->SendPorterStore(ItemPart(Current.ItemId, Current.Value, Current.SubValue) +
                         Bytes(1, static_cast<char>(std::clamp(amount, 0, kLargestByteAmount))));
    return;
  }
  StoreCollected(amount);
}

// Spreads the amount over the records in table order: 5 wanted from counts of 3 and 4 sends 3,
// then 2. There is one request per record, since each names a single sub-value.
void Tmir_SaveStuffForm::StoreCollected(std::int32_t amount) {
  Tqe_MsgSender* s = StoreSender();
  if (s == nullptr) return;
  for (const Rmir_SavingStuff& r : Collected) {
    if (amount <= 0 || r.ItemId == 0) break;
    // The table can also hold records of ids collected earlier, and those must not be used for
    // this one.
    if (r.ItemId != CollectedId) continue;
    const std::int32_t part = std::min({amount, static_cast<std::int32_t>(r.Count), kLargestByteAmount});
    if (part <= 0) continue;
    s->SendPorterStore(ItemPart(r.ItemId, r.Value, r.SubValue) + Bytes(1, static_cast<char>(part)));
    amount -= part;
  }
}

// The skill pointer is fetched first and no member is touched after the window is dropped, because
// without a menu handler the object is already destroyed by then.
void Tmir_SaveStuffForm::CloseAndFree() {
  OneItemMode = 0;
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  DropStoreWindow();
  if (skills == nullptr || skills->PorterMode == 0) return;
  // One item is enough for a hired porter; mode and clock then stay set and the trips go on
  // without the window.
  if (skills->PorterItems[0].ItemId != 0) return StoreNote(kPorterReady);
  skills->PorterItems = {};
  CancelPorter(*skills);
  StoreNote(kPorterNotReady);
}

Tmir_SaveStuffForm* SaveStuffWindow() { return StoreUnit().get(); }

void OpenPorterStorage(std::uint8_t mode) {
  std::unique_ptr<Tmir_SaveStuffForm>& unit = StoreUnit();
  // An open window is reused, so it is added to the handler only once.
  if (!unit) {
    unit = std::make_unique<Tmir_SaveStuffForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(unit.get());
  }
  unit->ShowWithMode(mode);
}

void DiscardPorterStorage() { DiscardWindow(StoreUnit()); }

void PorterFeeOffered(std::uint16_t id, std::int32_t fee) {
  // An answer that arrives after the window was closed is dropped.
  if (Tmir_SaveStuffForm* window = SaveStuffWindow()) window->FeeOffered(id, fee);
}

// --- the storage box ---

void Trov_SaveStuffForm::LeftClick(int index) {
  const RoleItemEntry* e = ClickedEntry(index);
  if (e == nullptr || RefuseActivatedItem(e->ItemId, e->Value, e->SubValue)) return;
  Current.ItemId = e->ItemId;
  Current.Value = e->Value;
  Current.SubValue = e->SubValue;
  if (Refused(e->ItemId)) return;
  OneItemMode = 1;
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(ItemName(e->ItemId) + Bytes(kWillingToStore), Total, [](bool ok, std::int32_t tag) {
      if (Trov_SaveStuffForm* window = StorageBoxWindow()) window->ConfirmStore(ok, tag);
    });
}

void Trov_SaveStuffForm::RightClick(int index) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  const Tmir_SaveStuffForm* porter = SaveStuffWindow();
  // The box is blocked only while the porter's window is open in set-up mode; a porter already on
  // his trips does not prevent storing.
  if (skills != nullptr && skills->PorterMode != 0 && porter != nullptr && porter->Mode == kPorterSetUp) return;
  const RoleItemEntry* e = ClickedEntry(index);
  if (e == nullptr || Refused(e->ItemId)) return;
  OneItemMode = 0;
  CollectedId = e->ItemId;
  Total = CollectItems(e->ItemId, SelectedTab());
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(Bytes(kStoreAsk) + ItemName(e->ItemId) + Bytes(kStoreRange) + std::to_string(Total), 0,
                      [](bool ok, std::int32_t n) {
                        if (Trov_SaveStuffForm* window = StorageBoxWindow()) window->QuantityEntered(ok, n);
                      });
}

void Trov_SaveStuffForm::QuantityEntered(bool ok, std::int32_t n) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(true, this);
  if (!ok || n <= 0) return;
  // The name comes from CollectedId because the right-click route does not fill Current.
  const Bytes name = ItemName(CollectedId);
  if (n > Total) return StoreNote(Bytes(kNotSoMany) + name + Bytes(kAskAgain));
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag(name + " " + Bytes(kWillingToStore), n, [](bool yes, std::int32_t tag) {
      if (Trov_SaveStuffForm* window = StorageBoxWindow()) window->ConfirmStore(yes, tag);
    });
}

// Declining leaves the window open and has no effect on the porter.
void Trov_SaveStuffForm::ConfirmStore(bool ok, std::int32_t amount) {
  if (!ok) return;
  if (OneItemMode == 1) return QueueRaw(BoxRequest(BoxKind, Current.ItemId, Current.Value, Current.SubValue, 1));
  // Several sub-values: one request per record in table order, each up to its count.
  for (const Rmir_SavingStuff& r : Collected) {
    if (amount <= 0 || r.ItemId == 0) break;
    if (r.ItemId != CollectedId) continue;
    // No byte limit applies here, since BoxRequest carries the amount as a word.
    const std::int32_t part = std::min(amount, static_cast<std::int32_t>(r.Count));
    if (part <= 0) continue;
    QueueRaw(BoxRequest(BoxKind, r.ItemId, r.Value, r.SubValue, part));
    amount -= part;
  }
}

void Trov_SaveStuffForm::CloseAndFree() {
  OneItemMode = 0;
  DropWindow(BoxUnit());
}

Trov_SaveStuffForm* StorageBoxWindow() { return BoxUnit().get(); }

void OpenStorageBox(std::uint8_t boxKind) {
  std::unique_ptr<Trov_SaveStuffForm>& unit = BoxUnit();
  // The box kind is fixed when the window is built, so another kind needs a new window. DropWindow
  // empties the slot, which makes the next test build one.
  if (unit && unit->BoxKind != boxKind) DropWindow(unit);
  if (!unit) {
    unit = std::make_unique<Trov_SaveStuffForm>(boxKind);
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(unit.get());
  }
  unit->ShowWithMode(kDirectStoreMode);
}

void DiscardStorageBox() { DiscardWindow(BoxUnit()); }

// The row number becomes the porter mode directly: 1 needs nothing more, 2 needs a strong box, and
// other rows are ignored. The mode is set before opening because InPorterSetUp depends on it.
void ChoosePorterStorage(std::int32_t row) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills == nullptr || (row != 1 && row != 2)) return;
  if (row == 2 && skills->HasStrongBox == 0) return StoreNote(kNoStrongBox);
  skills->PorterMode = static_cast<std::uint8_t>(row);
  OpenPorterStorage(Tmir_SaveStuffForm::kPorterSetUp);
}

void PorterTrips(std::uint32_t now) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  const Tqe_Role* role = Role();
  // Unsigned subtraction survives a wrap of the tick counter: a clock of 4294966296 and a now of
  // 10 give 1010. A difference of exactly 5000 still waits.
  if (skills == nullptr || role == nullptr || skills->PorterClock == 0 || now - skills->PorterClock <= kPorterTripMs) return;
  // Restarted even if no item is carried below, so the role's items are counted at most once per
  // interval.
  skills->PorterClock = now;
  for (const Tmir_HighLevelSkill::PorterItem& item : skills->PorterItems)
    if (item.ItemId != 0 && role->CountFreeItem(item.ItemId) >= Tmir_SaveStuffForm::kPorterLoad)
      CarryLoad(skills->PorterMode, item, Tmir_SaveStuffForm::kPorterLoad);
}

}  // namespace xv
