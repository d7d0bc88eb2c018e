/*
 * Shows the player's four item lists as a scrolling grid and turns a press on a cell into a
 * storage deposit. A press records the button in Bank().ClickMode, and Pick then gathers the like
 * entries into the bank handle's three pending lists and asks the server for the fee.
 * ConfirmDeposit later checks the carried money against that fee, sends the group and empties the
 * lists. The pending group lives in the handle rather than in the window, so a new pick has to
 * clear it before adding entries. The selected tab is the form's own Id, which picks the item list
 * and the scroll position in use.
 */
#include "features/economy/bank_item_form.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/economy/bank.h"
#include "features/economy/economy_windows.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_cursor.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kNotStorable = "此物品不可储存"_gbk;
constexpr std::string_view kDepositPouchFirst = "请先卸下霹雳腰包上的东西"_gbk;
constexpr std::string_view kDepositShortOfMoney = "您的钱不够喔"_gbk;
constexpr std::string_view kQuantityHint = "按右键可输入数量"_gbk;

constexpr std::uint16_t kDepositPouch = 40943, kDepositHintInk = 0xFFE0;
constexpr std::uint8_t kNoSub = 255, kDepositStore = 0;
constexpr int kMaxLikeCount = 255;

void MakeDepositModal() {
  TLF_BankItemForm* window = Bank().depositWindow.get();
  Tqe_MenuHandler* handler = MenuHandler();
  if (window != nullptr && handler != nullptr) handler->SetModal(true, window);
}

}  // namespace

// Walks the whole list and keeps the entry with the lowest sub-value. The comparison is strict, so
// of two entries with the same sub-value the earlier one wins. Entries with sub-value 255 are
// passed over, so a list holding only those gives no result, as does a tab outside 1 to 4.
std::optional<PendingEntry> FindLowestSubEntry(int tab, std::uint16_t id) {
  const Tqe_Role* role = Role();
  if (role == nullptr || tab < 1 || tab > TLF_BankItemForm::kTabs) return std::nullopt;
  std::optional<PendingEntry> best;
  for (const RoleItemEntry& e : role->ItemList(tab).Entries)
    if (e.ItemId == id && e.SubValue < kNoSub && (!best || e.SubValue < best->sub)) best = PendingEntry{e.Value, e.SubValue};
  return best;
}

// Only neighbours are joined, so the same sub-value can appear in several runs. Subs 1, 1, 2, 1
// with taken 4 give (0,2), (2,1), (3,1); with taken 1 they give just (0,1). A taken beyond the
// list stops at its end.
std::vector<std::pair<std::size_t, std::size_t>> RunsOfEqualSubs(const std::vector<std::uint8_t>& subs, std::size_t taken) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  for (std::size_t i = 0; i < taken && i < subs.size(); ++i)
    if (runs.empty() || subs[i] != subs[runs.back().first])
      runs.emplace_back(i, 1);
    else
      ++runs.back().second;
  return runs;
}

// --- the cells ---

TLF_BankItemImage::TLF_BankItemImage(TLF_BankItemForm& form, std::int32_t column, std::int32_t row)
    : BagItemCell(column, row), form_(form) {}

int TLF_BankItemImage::ShownList() const { return form_.SelectedTab(); }
int TLF_BankItemImage::ShownEntry() const { return form_.EntryOf(Column, Row); }

void TLF_BankItemImage::Pressed(bool left) {
  if (Inactive) return;
  // Set before Pick, which reads it to choose between the clicked entry and the one with the
  // lowest sub-value.
  Bank().ClickMode = left ? 1 : 0;
  form_.Pick(*this);
  if (!left || !form_.PickDragsCell()) return;
  Tqe_Image::MouseLeftDown(0, 0, 0);
  if (Tqe_Cursor* cursor = GameCursor()) {
    cursor->SetCarrying(false);
    cursor->DrawCarried = false;
  }
}

// --- the window ---

TLF_BankItemForm::TLF_BankItemForm() {
  SetBounds(150, 30, 523, 458);
  Picture = MenuPicture("frm004");
  // Id doubles as the selected tab number, counted from 1, and has to agree with the tab marked at
  // the end of this constructor.
  Id = 1;
  for (int i = 1; i <= kTabs; ++i) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    // Tabs are 56 wide but only 50 apart, so neighbours overlap by 6 pixels; the paint order
    // settles which one lies on top.
    tab.SetBounds(26 + 50 * i, 139, 56, 20);
    tab.Picture = MenuPicture("tab00" + std::to_string(i));
    tab.Id = i;
    tab.OnClick = [this, i] { SelectTab(i); };
    Tabs[static_cast<std::size_t>(i - 1)] = &tab;
  }
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      auto& cell = NewChild<TLF_BankItemImage>(*this, c, r);
      cell.SetBounds(79 + 40 * c, 162 + 40 * r, 36, 36);
      Cells[static_cast<std::size_t>(r * kColumns + c)] = &cell;
    }
  ScrollBar = &CreateGameScrollBar(*this, 280, 159);
  ScrollBar->OnChange = [this] { OnScroll(); };
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(440, 65, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [this] { OnClose(); };
  Tabs[0]->SetSelected(true);
}

// FirstRows counts rows, not entries. With first row 2, a cell in row 1 and column 3 shows entry
// (2 + 1) * 5 + 3 = 18. The index may lie past the end of the list, so callers check the entry
// they get for null.
int TLF_BankItemForm::EntryOf(std::int32_t column, std::int32_t row) const {
  const int tab = std::clamp(SelectedTab(), 1, kTabs);
  return (FirstRows[static_cast<std::size_t>(tab - 1)] + row) * kColumns + column;
}

void TLF_BankItemForm::UpdateScrollRanges() {
  RefreshBagTabScroll(LastFirstRows, FirstRows, SelectedTab(), *ScrollBar);
}

void TLF_BankItemForm::SelectTab(int tab) {
  if (tab < 1 || tab > kTabs) return;
  // Must change before RefreshCells and UpdateScrollRanges, since both work on SelectedTab().
  Id = tab;
  for (int t = 1; t <= kTabs; ++t) Tabs[static_cast<std::size_t>(t - 1)]->SetSelected(t == tab);
  RefreshCells();
  UpdateScrollRanges();
  const auto i = static_cast<std::size_t>(tab - 1);
  // Each tab keeps its own first row, so coming back to a tab restores where it was scrolled to.
  ScrollBar->SetParams(0, LastFirstRows[i], FirstRows[i]);
}

// The cells take their pictures and active states from the selected tab at every paint.
void TLF_BankItemForm::RefreshCells() {
  const Tqe_Role* role = Role();
  for (TLF_BankItemImage* cell : Cells) {
    const int index = EntryOf(cell->Column, cell->Row);
    const RoleItemEntry* e = BagEntryAt(SelectedTab(), index);
    // An ItemId of 0 marks an empty slot. Such a cell becomes inactive, and Pressed ignores
    // inactive cells.
    const bool shown = e != nullptr && e->ItemId != 0 && role->IsItemUsable(SelectedTab(), index);
    cell->Picture = shown ? e->ItemId : 0;
    cell->SetInactive(!shown);
  }
}

void TLF_BankItemForm::OnScroll() {
  FirstRows[static_cast<std::size_t>(std::clamp(SelectedTab(), 1, kTabs) - 1)] = ScrollBar->ScrollPos;
}

void TLF_BankItemForm::Pick(const TLF_BankItemImage& cell) {
  const int tab = SelectedTab();
  const RoleItemEntry* picked = BagEntryAt(tab, EntryOf(cell.Column, cell.Row));
  const Tqe_Role* role = Role();
  if (picked == nullptr || picked->ItemId == 0) return;
  const std::uint16_t id = picked->ItemId, value = picked->Value;
  const std::uint8_t sub = picked->SubValue;
  if (tab == 3 && id == kDepositPouch && role->HasPouchItems()) return AddStageNote(kDepositPouchFirst, 0);
  TLF_BankHandle& bank = BankHandle();
  // A group left over from an unanswered fee question would be sent with this item's fee.
  bank.ClearPendingDeposit();
  int counted = 0;
  for (const RoleItemEntry& e : role->ItemList(tab).Entries)
    if (e.ItemId == id && e.Value == value) {
      AddPending(id, e.Value, e.SubValue);
      ++counted;
    }
  if (Bank().ClickMode == 1) {
    bank.AskStorageFee(id, value, sub);
  } else {
    const std::optional<PendingEntry> lowest = FindLowestSubEntry(tab, id);
    if (!lowest) return;
    bank.AskStorageFee(id, lowest->value, lowest->sub);
  }
  // The cap limits only this count: 300 like entries give 255 here while the pending lists hold
  // all 300.
  Bank().LikeCount = std::min(counted, kMaxLikeCount);
}

void TLF_BankItemForm::AddPending(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  TLF_BankHandle& bank = BankHandle();
  std::size_t at = bank.PendingIds.size();
  // A lower sub-value goes to the front and everything else straight behind the first entry, so
  // the front holds the lowest while the rest need not be sorted. Subs arriving as 3, 4, 5 end up
  // as 3, 5, 4. Position 1 is valid because the list already has an entry.
  if (!bank.PendingSubs.empty()) at = sub < bank.PendingSubs[0] ? 0 : 1;
  bank.PendingIds.insert(bank.PendingIds.begin() + static_cast<std::ptrdiff_t>(at), id);
  bank.PendingValues.insert(bank.PendingValues.begin() + static_cast<std::ptrdiff_t>(at), value);
  bank.PendingSubs.insert(bank.PendingSubs.begin() + static_cast<std::ptrdiff_t>(at), sub);
}

// Refuses an item that the game settings list, whose handling class is 10 or 11, or whose kind is
// not allowed. A refusal also empties the pending group, so no entries stay behind without a fee
// question.
void TLF_BankHandle::AskStorageFee(std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  Tqe_GameSet* settings = GameSet();
  const std::uint8_t restriction = ItemRecord(id).handlingClass;
  if ((settings != nullptr && settings->IsListedItem(false, id)) || restriction == 10 || restriction == 11 ||
      !ItemKindAllowed(id, 1)) {
    AddStageNote(kNotStorable, 0);
    return ClearPendingDeposit();
  }
  FeeItemId = id;
  FeeItemValue = value;
  FeeItemSub = sub;
  if (Tqe_MsgSender* s = EconomySender()) s->SendBankStoreRecord(id, value, sub);
}

void TLF_BankItemForm::ConfirmDeposit(bool ok, std::int32_t n) {
  // Comes before the answer is looked at, so the deposit window is made modal again after a no as
  // well as after a yes.
  MakeDepositModal();
  TLF_BankHandle* bank = OpenBank();
  if (bank == nullptr) return;
  if (ok) {
    // In 64 bits: a fee that does not fit the carried money refuses instead of wrapping round.
    const std::int64_t total = std::int64_t{n} * Bank().FeePerItem;
    const Tqe_Role* role = Role();
    if (total < 0 || (role != nullptr && total <= std::int64_t{role->Money})) {
      // The answer is clipped to the group: 7 asked of 4 pending takes 4. A negative n takes none,
      // which leaves no runs and sends nothing.
      const std::size_t taken = std::min(static_cast<std::size_t>(std::max(n, 0)), bank->PendingIds.size());
      const std::vector<std::pair<std::size_t, std::size_t>> runs = RunsOfEqualSubs(bank->PendingSubs, taken);
      Tqe_MsgSender* sender = EconomySender();
      const auto send = [&](const std::pair<std::size_t, std::size_t>& run) {
        if (sender != nullptr)
          sender->SendDepositItem(kDepositStore, bank->PendingIds[run.first], bank->PendingValues[run.first],
                                  bank->PendingSubs[run.first], static_cast<int>(run.second));
      };
      for (std::size_t r = 0; r + 1 < runs.size(); ++r) send(runs[r]);
      if (!runs.empty()) {
        // The portable bank is charged once per confirmed deposit, not once per run, and just
        // before the last message. Three runs go out as send, send, charge, send; with no runs
        // there is no charge.
        PortableBankCharge();
        send(runs.back());
      }
    } else {
      AddStageNote(kDepositShortOfMoney, 0);
    }
  }
  // Reached after a yes, a no and a shortage of money alike, so an answered question leaves no
  // group behind.
  bank->ClearPendingDeposit();
}

void TLF_BankItemForm::OnClose() {
  Bank().PortableBank = false;
  TLF_BankHandle::CloseBank();
}

void TLF_BankItemForm::Paint() {
  WatchPortableBank();
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 78, Top + 335, kQuantityHint, LineLook(kDepositHintInk, 180, 0, 18));
}

void TLF_BankItemForm::PaintAndHitTest(PaintHandler& handler) {
  // The watch may close the bank while painting.
  if (!PaintAndClaim(handler) || !Visible) return;
  std::vector<Tqe_GrBasic*> order;
  // The selected tab is painted last so that it covers the edges of its overlapping neighbours.
  AppendTabsSelectedLast(order, Tabs, SelectedTab());
  order.insert(order.end(), Cells.begin(), Cells.end());
  order.push_back(ScrollBar);
  PaintChildrenInOrder(handler, order);
}

}  // namespace xv
