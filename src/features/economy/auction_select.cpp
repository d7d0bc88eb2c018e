// The auction's batch selection window and its item cells: bag entries are set aside into the
// pending batch by drag or by a counted right click, dragged back out to release them, and the OK
// button asks the starting price that offers the batch.
#include <algorithm>
#include <string>
#include <vector>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "features/economy/auction.h"
#include "features/economy/economy_windows.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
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

constexpr std::string_view kSellsNotAllowed = "此物品不可拍卖"_gbk;
constexpr std::string_view kSellsPouchFirst = "请先卸下霹雳腰包上的东西"_gbk;
constexpr std::string_view kSellsNotSame = "同一批之拍卖物品必须完全相同"_gbk;
constexpr std::string_view kSellsCountAsk = "请输入要拍卖"_gbk;
constexpr std::string_view kSellsCountOf = "的数量"_gbk;
constexpr std::string_view kSellsPriceAsk = "请输入拍卖金额"_gbk;

// The item id that AskCount and AddToLot turn away from list 3 for as long as the role's pouch
// still has items in it.
constexpr std::uint16_t kSellsPouch = 40943;
constexpr std::uint32_t kSellsTooltipMs = 400;
// The batch has 24 places, the 4 columns by 6 rows of the pending grid. The counts, the array
// bounds and the cells on screen have to agree on this number.
constexpr int kLotRoom = 24;

// Lists are numbered from 1 and entries from 0. The pointer leads into the role's own item list,
// so a write through it changes the bag itself; without a role, or with a list or index out of
// range, the result is null and callers have to test it.
RoleItemEntry* SellsEntryAt(int list, int index) {
  Tqe_Role* role = Role();
  if (role == nullptr || list < 1 || list > TLF_SellsSelectObjForm::kTabs || index < 0 || index >= RoleItemList::kRoom) return nullptr;
  return &role->ItemList(list).Entries[static_cast<std::size_t>(index)];
}

bool PouchHoldsItems() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->HasPouchItems();
}

void SellsNote(std::string_view text) { AddStageNote(text, 0); }

// Counts the occupied places in the grid itself instead of reading PendingCount, which AddPending
// and CellDropped keep up step by step.
int FilledPending(const TLF_SellsHandle& state) {
  int n = 0;
  for (const auto& row : state.Pending)
    for (const TSellsObjType& e : row) n += e.ItemId != 0;
  return n;
}

}  // namespace

// --- the cells ---

TLF_SellsItemImage::TLF_SellsItemImage(std::int32_t column, std::int32_t row, std::int32_t mode)
    : Column(column), Row(row), Mode(mode) {}

// Looks the item up afresh at each call, so a cell holds no copy that could go stale after a
// scroll, a tab change or a drop. An object with ItemId 0 means an empty cell, and that is also
// the answer for a column or row out of range.
TSellsObjType TLF_SellsItemImage::Shown() const {
  const TLF_SellsHandle* state = Auction();
  if (state == nullptr) return {};
  switch (Mode) {
    case kPendingCell:
      if (Column < 0 || Column >= 4 || Row < 0 || Row >= 6) return {};
      return state->Pending[static_cast<std::size_t>(Column)][static_cast<std::size_t>(Row)];
    case kChannelCell:
      if (Column < 0 || Column >= kAuctionChannels) return {};
      return state->Channels[static_cast<std::size_t>(Column)].Batch;
    default: {
      // A bag cell has no fixed entry: the parent window's tab and scroll position decide which
      // one it shows, so it works only as a direct child of the selection window.
      const auto* form = dynamic_cast<const TLF_SellsSelectObjForm*>(Parent);
      if (form == nullptr) return {};
      const int tab = form->SelectedTab(), index = form->EntryOf(Column, Row);
      const RoleItemEntry* e = SellsEntryAt(tab, index);
      // An entry that IsBagEntryShown rejects looks exactly like an empty one, and Paint then
      // makes the cell inactive.
      if (e == nullptr || e->ItemId == 0 || !TLF_SellsHandle::IsBagEntryShown(tab, index)) return {};
      TSellsObjType o;
      o.ItemId = e->ItemId;
      o.Value = e->Value;
      o.SubValue = e->SubValue;
      return o;
    }
  }
}

void TLF_SellsItemImage::Paint() {
  // While the cell is being dragged, its picture and active state stay as the last paint left
  // them.
  if (Dragging) return;
  // The cell starts out inactive with no picture and is made active only once an item is found.
  // MouseRightDown relies on this flag to ignore empty cells.
  SetInactive(true);
  Picture = 0;
  const TSellsObjType o = Shown();
  if (o.ItemId == 0) return;
  SetInactive(false);
  // The item id itself serves as the picture number.
  Picture = o.ItemId;
  Tqe_Image::Paint();
  // The information opens once per hover, because the flag is dropped as it is shown. With
  // HoverTick at 1000, a paint at 1400 still waits and one at 1401 opens it.
  if (HoverRunning && FrameClock - HoverTick > kSellsTooltipMs) {
    HoverRunning = false;
    const WidgetRect r = ScreenRect();
    ShowItemInfo(o.ItemId, o.Value, o.SubValue, r.left, r.top, -1);
  }
}

void TLF_SellsItemImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  // A hover that is already being timed keeps its first tick, so a repeated enter does not put off
  // the information.
  if (HoverRunning) return;
  HoverTick = FrameClock;
  HoverRunning = true;
}

void TLF_SellsItemImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  HoverRunning = false;
  // Takes down whatever pop-up the menu handler has, which includes the item information this cell
  // may have opened.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void TLF_SellsItemImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  // Every cell with an item is carried; a channel's cell has no drop, so its release does nothing.
  Tqe_Image::MouseLeftDown(shift, x, y);
  // Stops the hover timing, so that the information does not open over an item that is being
  // carried.
  HoverRunning = false;
}

void TLF_SellsItemImage::MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseRightDown(shift, x, y);
  HoverRunning = false;
  const auto* form = dynamic_cast<const TLF_SellsSelectObjForm*>(Parent);
  // Only the bag cells are given OnRightClick by the window, so a right click on a pending cell
  // ends here.
  if (Inactive || form == nullptr || !OnRightClick) return;
  OnRightClick(form->SelectedTab(), form->EntryOf(Column, Row));
}

// --- the window ---

TLF_SellsSelectObjForm::TLF_SellsSelectObjForm() {
  const bool simplified = IsSimplifiedMode(false);
  SetBounds(100, 30, 549, 435);
  Picture = MenuPicture("ivt001");
  // Tab 1 is the one open at the start. TabClick later writes the chosen tab's number into this
  // same field.
  Id = 1;
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(484, 38, 16, 20);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseClick(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(333, 342, 56, 30);
  OkButton->Picture = MenuPicture("saf001");
  OkButton->OnClick = [this] { OkClick(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(405, 342, 56, 30);
  CancelButton->Picture = MenuPicture("saf002");
  CancelButton->OnClick = [] {
    if (TLF_SellsHandle* state = Auction()) state->ReleaseLot();
  };
  for (int t = 1; t <= kTabs; ++t) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    // The tabs are 56 wide but only 50 apart, so neighbours overlap by 6 pixels: tab 1 covers 66
    // to 122 and tab 2 begins at 116. PaintAndHitTest therefore draws the selected tab last.
    tab.SetBounds(16 + 50 * t, 187, 56, 20);
    tab.Picture = MenuPicture("tab00" + std::to_string(t) + (simplified ? "s" : ""));
    tab.Id = t;
    tab.OnClick = [this, t] { TabClick(t); };
    Tabs[static_cast<std::size_t>(t - 1)] = &tab;
  }
  // The drop's target is ignored. Bag and pending cells share this handler, and CellDropped
  // decides from the dragged cell's mode whether the item goes into the batch or out of it.
  const auto dropped = [this](Tqe_Image& dragged, Tqe_GrBasic*) {
    if (auto* cell = dynamic_cast<TLF_SellsItemImage*>(&dragged)) CellDropped(*cell);
  };
  for (int k = 0; k < kRows; ++k)
    for (int j = 0; j < kColumns; ++j) {
      auto& cell = NewChild<TLF_SellsItemImage>(j, k, TLF_SellsItemImage::kBagCell);
      cell.SetBounds(66 + 40 * j, 210 + 40 * k, 36, 36);
      cell.OnDrop = dropped;
      cell.OnRightClick = [this](int tab, int index) { AskCount(tab, index); };
      BagCells[static_cast<std::size_t>(k * kColumns + j)] = &cell;
    }
  for (int l = 0; l < kPendingRows; ++l)
    for (int k = 0; k < kPendingColumns; ++k) {
      auto& cell = NewChild<TLF_SellsItemImage>(k, l, TLF_SellsItemImage::kPendingCell);
      cell.SetBounds(320 + 40 * k, 80 + 40 * l, 36, 36);
      cell.OnDrop = dropped;
      PendingCells[static_cast<std::size_t>(l * kPendingColumns + k)] = &cell;
    }
  // The bar has to exist before UpdateScroll at the end of the constructor, which passes it on by
  // reference.
  ScrollBar = &CreateGameScrollBar(*this, 269, 205);
  ScrollBar->OnChange = [this] { ScrollChanged(); };
  Tabs[0]->SetSelected(true);
  UpdateScroll();
}

// Turns a cell's place into an index of the tab's list by adding the tab's first visible row. With
// first row 2, the cell in row 1 and column 3 stands for entry 3 * kColumns + 3. The result is not
// checked against the list's length here; SellsEntryAt does that.
int TLF_SellsSelectObjForm::EntryOf(std::int32_t column, std::int32_t row) const {
  const int tab = std::clamp(SelectedTab(), 1, kTabs);
  return (FirstRows[static_cast<std::size_t>(tab - 1)] + row) * kColumns + column;
}

void TLF_SellsSelectObjForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

// The window's picture comes first and the children follow in a chosen order, so that they lie on
// top of it. The hit area leaves out the right and bottom edges.
void TLF_SellsSelectObjForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  std::vector<Tqe_GrBasic*> order;
  AppendTabsSelectedLast(order, Tabs, SelectedTab());
  order.insert(order.end(), BagCells.begin(), BagCells.end());
  order.insert(order.end(), PendingCells.begin(), PendingCells.end());
  PaintChildrenInOrder(handler, order);
}

void TLF_SellsSelectObjForm::TabClick(int tab) {
  if (tab < 1 || tab > kTabs) return;
  // The number has to be stored before UpdateScroll runs, since that works on the selected tab.
  Id = tab;
  for (int t = 1; t <= kTabs; ++t) Tabs[static_cast<std::size_t>(t - 1)]->SetSelected(t == tab);
  UpdateScroll();
  const auto i = static_cast<std::size_t>(tab - 1);
  // Each tab keeps its own first row, so coming back to a tab puts the bar where it was left.
  ScrollBar->SetParams(0, LastFirstRows[i], FirstRows[i]);
}

void TLF_SellsSelectObjForm::UpdateScroll() {
  RefreshBagTabScroll(LastFirstRows, FirstRows, SelectedTab(), *ScrollBar);
}

void TLF_SellsSelectObjForm::ScrollChanged() {
  FirstRows[static_cast<std::size_t>(std::clamp(SelectedTab(), 1, kTabs) - 1)] = ScrollBar->ScrollPos;
}

// Prepares a counted move in three steps: the clicked entry is copied to Chosen, CollectMatching
// gathers the entries equal to it, and the prompt asks how many to take. The entries are not
// changed until OnCount gets the answer.
void TLF_SellsSelectObjForm::AskCount(int list, int index) {
  const RoleItemEntry* e = SellsEntryAt(list, index);
  TLF_SellsHandle* state = Auction();
  if (e == nullptr || e->ItemId == 0 || state == nullptr) return;
  Chosen = TSellsObjType{};
  Chosen.ItemId = e->ItemId;
  Chosen.Value = e->Value;
  Chosen.SubValue = e->SubValue;
  if (list == 3 && Chosen.ItemId == kSellsPouch && PouchHoldsItems()) return SellsNote(kSellsPouchFirst);
  if (!ItemKindAllowed(Chosen.ItemId, 0)) return SellsNote(kSellsNotAllowed);
  ChosenList = static_cast<std::uint8_t>(list);
  const int filled = FilledPending(*state);
  const int matching = CollectMatching(list);
  if (filled >= kLotRoom) return;
  // The limit is the smaller of the matching entries and the free places. With 10 matching and 20
  // places filled, at most 4 can be asked for.
  AllowedCount = std::min(matching, kLotRoom - filled);
  Tqe_TextInputForm* prompt = TextInputForm();
  if (prompt == nullptr) return;
  const Bytes question = Bytes(kSellsCountAsk) + ItemName(Chosen.ItemId) + Bytes(kSellsCountOf) + "(1.." +
                         std::to_string(AllowedCount) + ")";
  // The answer comes later, when this window may be gone, so the callback looks the window up
  // again instead of capturing it.
  prompt->AskNumber(question, 0, [](bool ok, std::int32_t n) {
    if (TLF_SellsSelectObjForm* window = AuctionSelectWindow()) window->OnCount(ok, n);
  });
}

// Gathers the indexes of entries equal to Chosen in id, value and sub-value, from the start of the
// list and at most 24. Entries on the hot keys or already set aside are passed over. The clicked
// entry has no precedence: with equals at 2, 5 and 9 and a click on 9, a count of 2 takes 2 and 5.
int TLF_SellsSelectObjForm::CollectMatching(int list) {
  Candidates.clear();
  const Tqe_Role* role = Role();
  if (role == nullptr || list < 1 || list > kTabs) return 0;
  const RoleItemList& items = role->ItemList(list);
  for (int i = 0; i < RoleItemList::kRoom && static_cast<int>(Candidates.size()) < kLotRoom; ++i) {
    const RoleItemEntry& e = items.Entries[static_cast<std::size_t>(i)];
    const std::uint8_t state = StateCodeOf(e.State);
    if (e.ItemId != 0 && e.ItemId == Chosen.ItemId && e.Value == Chosen.Value && e.SubValue == Chosen.SubValue &&
        state != StateByte(ItemState::OnHotKeys) && state != StateByte(ItemState::ForAuction))
      Candidates.push_back(i);
  }
  return static_cast<int>(Candidates.size());
}

void TLF_SellsSelectObjForm::OnCount(bool ok, std::int32_t n) {
  if (!ok) return;
  // A larger answer is cut to the limit instead of being refused: 30 typed with 4 allowed gives 4.
  // Zero and negative numbers end the matter.
  n = std::min(n, AllowedCount);
  if (n <= 0) return;
  // AddToLot changes the entries' states, so the candidates are taken first.
  const std::vector<int> chosen(Candidates.begin(), Candidates.begin() + std::min<std::size_t>(Candidates.size(), static_cast<std::size_t>(n)));
  // The list is the one noted when the question was asked, so changing the tab meanwhile makes no
  // difference. AddToLot checks each entry again.
  for (const int index : chosen) AddToLot(ChosenList, index);
}

void TLF_SellsSelectObjForm::CellDropped(TLF_SellsItemImage& cell) {
  TLF_SellsHandle* state = Auction();
  if (state == nullptr) return;
  if (cell.Mode == TLF_SellsItemImage::kPendingCell) {
    if (cell.Column < 0 || cell.Column >= kPendingColumns || cell.Row < 0 || cell.Row >= kPendingRows) return;
    // The grid is indexed by column first and row second, the other way round from the row-by-row
    // order of PendingCells.
    TSellsObjType& e = state->Pending[static_cast<std::size_t>(cell.Column)][static_cast<std::size_t>(cell.Row)];
    if (e.ItemId == 0) return;
    if (state->PendingCount > 0) --state->PendingCount;
    FindBagItemSlot(e.ItemId, e.Value, e.SubValue);
    // The place is emptied last, because the call above still reads the item from it. The gap
    // stays where it is until AddPending fills it.
    e = TSellsObjType{};
    return;
  }
  if (cell.Mode != TLF_SellsItemImage::kBagCell || state->PendingCount >= kLotRoom) return;
  AddToLot(SelectedTab(), EntryOf(cell.Column, cell.Row));
}

// Puts one bag entry into the batch if it passes its list's checks, and marks the entry as set
// aside. Callers see to it that a place is free: CellDropped tests PendingCount and AskCount
// limits the number.
void TLF_SellsSelectObjForm::AddToLot(int list, int index) {
  TLF_SellsHandle* state = Auction();
  RoleItemEntry* e = SellsEntryAt(list, index);
  if (state == nullptr || e == nullptr || e->ItemId == 0) return;
  const std::uint16_t id = e->ItemId, value = e->Value;
  const std::uint8_t sub = e->SubValue;
  const bool priceNegative = ItemRecord(id).price < 0;
  const auto allowed = [&] {
    if (ItemKindAllowed(id, 0)) return true;
    SellsNote(kSellsNotAllowed);
    return false;
  };
  const auto matches = [&] {
    if (state->MatchesLot(id, value, sub)) return true;
    SellsNote(kSellsNotSame);
    return false;
  };
  const auto notActivated = [&] { return !RefuseActivatedItem(id, value, sub); };
  bool pass = false;
  // The checks stop at the first failure, so their order decides which note appears. Lists 1 and 2
  // compare with the batch before the activation check, lists 3 and 4 after it. A negative price
  // refuses without a note and does not count in list 3.
  switch (list) {
    case 1:
    case 2:
      pass = allowed() && !priceNegative && matches() && notActivated();
      break;
    case 3:
      if (id == kSellsPouch && PouchHoldsItems()) {
        SellsNote(kSellsPouchFirst);
        return;
      }
      pass = allowed() && notActivated() && matches();
      break;
    case 4:
      pass = allowed() && notActivated() && !priceNegative && matches();
      break;
    default:
      return;
  }
  if (!pass) return;
  AddPending(id, value, e->State, sub);
  // This mark keeps CollectMatching from offering the same entry twice.
  e->State = StateByte(ItemState::ForAuction);
}

void TLF_SellsSelectObjForm::AddPending(std::uint16_t id, std::uint16_t value, std::uint8_t, std::uint8_t sub) {
  TLF_SellsHandle* state = Auction();
  if (state == nullptr || state->PendingCount > kLotRoom - 1) return;
  // Takes the first empty place, going down a column before moving to the next, since the outer
  // index is the column. With six items in the first column, the seventh goes to column 1, row 0.
  for (auto& row : state->Pending)
    for (TSellsObjType& e : row)
      if (e.ItemId == 0) {
        e.ItemId = id;
        e.Value = value;
        e.SubValue = sub;
        ++state->PendingCount;
        return;
      }
}

void TLF_SellsSelectObjForm::OkClick() {
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(kSellsPriceAsk, 0, [](bool ok, std::int32_t amount) {
      // The auction's state is looked up when the price arrives. Hiding the window leaves the
      // pending batch in place, so it is still there for OnStartPrice.
      if (TLF_SellsHandle* state = Auction()) state->OnStartPrice(ok, amount);
    });
  SetVisible(false);
}

void TLF_SellsSelectObjForm::CloseClick() {
  // SellClick switched the auction window's modal state off before opening this one; Activate
  // brings it back with the focus.
  if (TLF_SellsMainForm* window = AuctionWindow()) window->Activate();
  if (TLF_SellsHandle* state = Auction()) state->ReleaseLot();
}

}  // namespace xv
