/*
 * Runs the player's two cabinets, one for sundry items and one for manuals, each as a handle that
 * owns a grid of stored items and the window showing it. Opening one replaces the handle in its
 * static slot, shows the window modally and asks the server for the contents. Cells find their
 * items through the window, which looks up the current handle on each call instead of keeping a
 * pointer. A drop decides by the side it started from: own items go into the grid and to the
 * server, cabinet items are requested back and their cell is emptied. Both changes are made
 * locally without waiting for a reply.
 */
#include "features/storage/storage_states.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "resources/script_setting.h"
#include "screens/screen_drawing.h"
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

constexpr int kContentsRequest = 6, kStoreRequest = 7, kTakeOutRequest = 8;
constexpr std::uint16_t kCabinetPouch = 40943, kCabinetTitleColour = 0x001F, kCabinetHintColour = 0xFFE0;
constexpr std::string_view kCabinetRefused = "此物品不可存放"_gbk;
constexpr std::string_view kManualsToBookcase = "秘笈手札只能存放于书柜"_gbk;
constexpr std::string_view kCabinetPouchFirst = "请先卸下霹雳腰包上的东西"_gbk;
constexpr std::string_view kCabinetHint = "请点选欲存放或提领的物品"_gbk;

constexpr StorageItemForm::Layout kBoxLayout{100, 30, 619, 418, "home15", 332, 169, 377, 335, 124, 40, 540, 120, 570};
constexpr StorageItemForm::Layout kBookLayout{150, 40, 527, 401, "home14", 308, 227, 344, 202, 100, 41, 411, 98, 476};

Tqe_MsgSender* CabinetSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

bool InRange(std::uint16_t id, std::uint16_t first, std::uint16_t last) { return id >= first && id <= last; }

// The slot owns the one open box; it is null while none is open, and PlayerBox hands out its bare
// pointer.
std::unique_ptr<ROV_PlayerBoxHandle>& BoxSlot() {
  static std::unique_ptr<ROV_PlayerBoxHandle> box;
  return box;
}

std::unique_ptr<ROV_PlayerBookHandle>& BookSlot() {
  static std::unique_ptr<ROV_PlayerBookHandle> book;
  return book;
}

}  // namespace

// Decides which of the two cabinets an item belongs to: the bookcase collects these ids and the
// box turns them away. The ranges leave gaps on purpose of the comparison: 57000 and 57700 lie in
// none of them.
bool IsManual(std::uint16_t id) {
  return InRange(id, 33553, 33557) || InRange(id, 33624, 33635) || InRange(id, 56001, 56999) || InRange(id, 57001, 57699) ||
         InRange(id, 57701, 57999);
}

// Takes the first cell whose ItemId is 0, the mark of an empty cell, so a freed cell in the middle
// is used again before later ones. With no empty cell nothing changes and the result is false.
bool StorageGrid::Store(std::uint16_t itemId, std::uint16_t value, std::uint8_t extra) {
  for (StorageCell& cell : cells_)
    if (cell.ItemId == 0) {
      cell = {itemId, value, extra, 0};
      ++ItemCount;
      return true;
    }
  return false;
}

// Unlike Store, the caller names the cell. An index outside 0 to kCells - 1 is refused before the
// count is touched.
bool StorageGrid::Put(int index, std::uint16_t itemId, std::uint16_t value, std::uint8_t extra) {
  if (index < 0 || index >= kCells) return false;
  cells_[static_cast<std::size_t>(index)] = {itemId, value, extra, 0};
  ++ItemCount;
  return true;
}

StorageHandle::~StorageHandle() {
  if (window_ == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler == nullptr) return;
  // Modality is given up only if this window holds it, so another modal window is left alone. The
  // handler must let go of the window here, before ownership is passed on below.
  if (handler->ModalWindow == window_.get()) handler->SetModal(false, window_.get());
  handler->RemoveWindow(window_.get());
  // A state may be replaced inside one of its window's own clicks.
  handler->QueueFree(std::move(window_));
}

// Runs inside the handle's constructor, before the handle is in its slot, so PlayerBox or
// PlayerBook still returns null while the window is built and shown. The contents are requested
// last, once the window that will show them is in place.
void StorageHandle::OpenWindow(std::unique_ptr<StorageItemForm> window, int cabinet) {
  Cabinet = cabinet;
  window_ = std::move(window);
  window_->SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(window_.get());
    handler->SetModal(true, window_.get());
  }
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendCmd157(kContentsRequest, cabinet);
}

ROV_PlayerBoxHandle::ROV_PlayerBoxHandle(int cabinet) { OpenWindow(std::make_unique<ROV_PlayerBoxItemForm>(), cabinet); }

ROV_PlayerBookHandle::ROV_PlayerBookHandle(int cabinet) {
  // The manuals are collected before the window opens, so its own side has its items from the
  // first paint.
  ResetAndCollect();
  OpenWindow(std::make_unique<ROV_PlayerBookItemForm>(), cabinet);
}

// BagPlaces is a snapshot of the manuals in item list 3, taken when the bookcase opens; later
// changes in the bag do not reach it by themselves. Without a role both sides simply stay empty.
void ROV_PlayerBookHandle::ResetAndCollect() {
  Grid.Clear();
  BagPlaces = {};
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const RoleItemList& list = role->ItemList(3);
  for (int i = 0; i < list.Count && i < RoleItemList::kRoom; ++i) {
    const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (IsManual(e.ItemId)) AddManual(e.ItemId, e.Value, e.State, e.SubValue);
  }
}

void ROV_PlayerBookHandle::StoreManual(std::uint16_t id, std::uint16_t value, std::uint8_t, std::uint8_t sub) {
  // The grid is filled first and the request follows only if a cell was free, so a full bookcase
  // sends nothing.
  if (!Grid.Store(id, value, sub)) return;
  if (Tqe_MsgSender* s = CabinetSender()) s->SendCabinetItem(kStoreRequest, Cabinet, id, value, sub);
}

// Works as StoreManual does. The bag's own entry is not removed here.
void ROV_PlayerBoxHandle::StoreItem(std::uint16_t id, std::uint16_t value, std::uint8_t, std::uint8_t sub) {
  if (!Grid.Store(id, value, sub)) return;
  if (Tqe_MsgSender* s = CabinetSender()) s->SendCabinetItem(kStoreRequest, Cabinet, id, value, sub);
}

// Fills the first free place; when all are taken, further manuals are left out of the window.
void ROV_PlayerBookHandle::AddManual(std::uint16_t itemId, std::uint16_t value, std::uint8_t state, std::uint8_t extra) {
  for (BagPlace& place : BagPlaces) {
    if (place.ItemId != 0) continue;
    place = {itemId, value, state, extra};
    return;
  }
}

ROV_PlayerBoxHandle* PlayerBox() { return BoxSlot().get(); }
ROV_PlayerBookHandle* PlayerBook() { return BookSlot().get(); }

ROV_PlayerBoxHandle& OpenPlayerBox(int cabinet) {
  // The old handle goes before the new one is built, so its window has left the manager and given
  // up modality by the time the new window claims it. No close message is sent for a cabinet
  // replaced this way.
  BoxSlot().reset();
  BoxSlot() = std::make_unique<ROV_PlayerBoxHandle>(cabinet);
  return *BoxSlot();
}

ROV_PlayerBookHandle& OpenPlayerBook(int cabinet) {
  BookSlot().reset();
  BookSlot() = std::make_unique<ROV_PlayerBookHandle>(cabinet);
  return *BookSlot();
}

void ROV_PlayerBoxHandle::CloseBox() {
  // The slot is emptied first, so PlayerBox is already null while the handle is torn down and a
  // second call returns at once. The cabinet number is copied out because the close message is
  // sent after the handle is gone.
  std::unique_ptr<ROV_PlayerBoxHandle> box = std::move(BoxSlot());
  if (!box) return;
  const int cabinet = box->Cabinet;
  box.reset();
  if (Tqe_MsgSender* s = CabinetSender()) s->SendCabinetClose(cabinet);
}

void ROV_PlayerBookHandle::CloseBook() {
  std::unique_ptr<ROV_PlayerBookHandle> book = std::move(BookSlot());
  if (!book) return;
  const int cabinet = book->Cabinet;
  book.reset();
  if (Tqe_MsgSender* s = CabinetSender()) s->SendCabinetClose(cabinet);
}

// --- the cells ---

StorageItemImage::StorageItemImage(StorageItemForm& form, std::int32_t column, std::int32_t row, std::int32_t mode)
    : Column(column), Row(row), Mode(mode), form_(form) {}

// The cell holds no item of its own; it asks the window each time, so scrolling or changing the
// tab changes what it shows. An empty cell and a cell with no open cabinet behind it both give
// nullopt.
std::optional<ItemKey> StorageItemImage::ShownItem() const {
  std::uint8_t state = 0;
  StorageCell shown;
  if (Mode == kCabinetSide) {
    if (const StorageCell* slot = form_.CabinetSlot(Column, Row)) shown = *slot;
  } else {
    shown = form_.OwnItem(Column, Row, state);
  }
  if (shown.ItemId == 0) return std::nullopt;
  return ItemKey{shown.ItemId, shown.Value, shown.Extra};
}

void StorageItemImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftDown(shift, x, y);
  // Set after the base has handled the press, so the hover is off whatever the base left there.
  HoverRunning = false;
}

// --- the windows ---

StorageItemForm::StorageItemForm(const Layout& layout) {
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  Picture = MenuPicture(layout.background);
  // Both buttons and the close button share this. CloseCabinet is looked up at the click, when the
  // derived window is complete, and not during this constructor.
  const auto close = [this] { CloseCabinet(); };
  for (int b = 0; b < 2; ++b) {
    Tqe_Button& button = NewChild<Tqe_Button>();
    button.SetBounds(b == 0 ? layout.firstButtonX : layout.secondButtonX, layout.buttonsY, 74, 32);
    button.Picture = MenuPicture(b == 0 ? "pad020" : "pad021");
    button.OnClick = close;
    Buttons[static_cast<std::size_t>(b)] = &button;
  }
  for (int j = 0; j < kVisibleRows; ++j)
    for (int k = 0; k < StorageGrid::kColumns; ++k) {
      auto& cell = NewChild<StorageItemImage>(*this, k, j, StorageItemImage::kCabinetSide);
      // The cells stay where they are and stand for window rows; CabinetSlot adds the scrolled
      // rows. The column step comes from the layout, while the row step is 40 in both windows.
      cell.SetBounds(layout.cabinetX + layout.cabinetStep * k, layout.cabinetY + 40 * j, 36, 36);
      cell.OnDrop = [this](Tqe_Image& dragged, Tqe_GrBasic*) { CellDropped(static_cast<StorageItemImage&>(dragged)); };
      CabinetCells[static_cast<std::size_t>(j * StorageGrid::kColumns + k)] = &cell;
    }
  CabinetBar = &CreateGameScrollBar(*this, layout.cabinetBarX, layout.cabinetBarY);
  CabinetBar->OnChange = [this] { CabinetScrollChanged(); };
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(layout.closeX, 30, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = close;
  // Has to follow the creation of CabinetBar, whose range it sets.
  SetScrollKind(1);
}

// Kind 1 fixes the view on the first rows with a range of 0; kind 2 lets it scroll until the
// grid's last row is at the bottom. Other kinds are ignored, and a valid one returns the view to
// the top.
void StorageItemForm::SetScrollKind(int kind) {
  if (kind != 1 && kind != 2) return;
  ScrollKind = static_cast<std::uint8_t>(kind);
  FirstCabinetRow = 0;
  CabinetBar->SetParams(0, kind == 2 ? StorageGrid::kRows - kVisibleRows : 0, 0);
}

void StorageItemForm::CabinetScrollChanged() {
  // The limit keeps the first row plus the visible rows within the grid, whatever position the bar
  // reports.
  FirstCabinetRow = std::clamp(CabinetBar->ScrollPos, 0, StorageGrid::kRows - kVisibleRows);
}

// The row is counted in the window: with FirstCabinetRow at 2, row 1 is grid row 3. Null means no
// open cabinet or a place outside the grid.
StorageCell* StorageItemForm::CabinetSlot(std::int32_t column, std::int32_t row) {
  StorageGrid* grid = Slots();
  const std::int32_t slotRow = FirstCabinetRow + row;
  if (grid == nullptr || column < 0 || column >= StorageGrid::kColumns || slotRow < 0 || slotRow >= StorageGrid::kRows) return nullptr;
  return &grid->At(column, slotRow);
}

// Here the row is the grid's own, so callers add FirstCabinetRow themselves.
void StorageItemForm::TakeOut(std::int32_t column, std::int32_t slotRow) {
  StorageGrid* grid = Slots();
  if (grid == nullptr || column < 0 || column >= StorageGrid::kColumns || slotRow < 0 || slotRow >= StorageGrid::kRows) return;
  StorageCell& slot = grid->At(column, slotRow);
  if (slot.ItemId == 0) return;
  // The window knows only its grid, so the handle with the cabinet number is found by comparing
  // addresses: if it is not the open box's grid, it is taken as the bookcase's.
  const StorageHandle* owner = PlayerBox() != nullptr && &PlayerBox()->Grid == grid ? static_cast<StorageHandle*>(PlayerBox())
                                                                                     : static_cast<StorageHandle*>(PlayerBook());
  if (Tqe_MsgSender* s = CabinetSender(); s != nullptr && owner != nullptr)
    s->SendCabinetItem(kTakeOutRequest, owner->Cabinet, slot.ItemId, slot.Value, slot.Extra);
  // Clearing the id is enough to empty the cell. It must come after the request, which reads the
  // item from this same cell.
  slot.ItemId = 0;
}

ROV_PlayerBoxItemForm::ROV_PlayerBoxItemForm() : StorageItemForm(kBoxLayout) {
  const bool simplified = IsSimplifiedMode(false);
  // Id carries the number of the shown tab, counted from 1; TabClick changes it.
  Id = 1;
  for (int t = 1; t <= kTabs; ++t) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    tab.SetBounds(23 + 50 * t, 100, 56, 20);
    tab.Picture = MenuPicture("tab00" + std::to_string(t) + (simplified ? "s" : ""));
    tab.Id = t;
    tab.OnClick = [this, t] { TabClick(t); };
    Tabs[static_cast<std::size_t>(t - 1)] = &tab;
  }
  for (int j = 0; j < kBagRows; ++j)
    for (int i = 0; i < kBagColumns; ++i) {
      auto& cell = NewChild<ROV_PlayerBoxItemImage>(*this, i, j, StorageItemImage::kOwnSide);
      cell.SetBounds(79 + 40 * i, 126 + 40 * j, 36, 36);
      cell.OnDrop = [this](Tqe_Image& dragged, Tqe_GrBasic*) { CellDropped(static_cast<StorageItemImage&>(dragged)); };
      BagCells[static_cast<std::size_t>(j * kBagColumns + i)] = &cell;
    }
  BagBar = &CreateGameScrollBar(*this, 284, 120);
  BagBar->OnChange = [this] { BagScrollChanged(); };
  Tabs[0]->SetSelected(true);
  // Comes last because it needs BagBar and the tab in Id.
  UpdateScroll();
}

// Turns a window cell into an index in the tab's item list: the rows scrolled past in this tab
// come first, then the rows above the cell, then its column.
int ROV_PlayerBoxItemForm::EntryOf(std::int32_t column, std::int32_t row) const {
  const int tab = std::clamp(SelectedTab(), 1, kTabs);
  return (FirstRows[static_cast<std::size_t>(tab - 1)] + row) * kBagColumns + column;
}

StorageCell ROV_PlayerBoxItemForm::OwnItem(std::int32_t column, std::int32_t row, std::uint8_t& state) const {
  const Tqe_Role* role = Role();
  const int tab = std::clamp(SelectedTab(), 1, kTabs), index = EntryOf(column, row);
  if (role == nullptr || index < 0 || index >= RoleItemList::kRoom) return {};
  const RoleItemEntry& e = role->ItemList(tab).Entries[static_cast<std::size_t>(index)];
  // An item the role may not use at the moment looks like an empty cell, and so cannot be dropped
  // into the box either. The state is written only when an item is returned.
  if (e.ItemId == 0 || !role->IsItemUsable(tab, index)) return {};
  state = e.State;
  return {e.ItemId, e.Value, e.SubValue, 0};
}

StorageGrid* ROV_PlayerBoxItemForm::Slots() const { return PlayerBox() != nullptr ? &PlayerBox()->Grid : nullptr; }
StorageGrid* ROV_PlayerBookItemForm::Slots() const { return PlayerBook() != nullptr ? &PlayerBook()->Grid : nullptr; }

void ROV_PlayerBoxItemForm::TabClick(int tab) {
  if (tab < 1 || tab > kTabs) return;
  // Set before UpdateScroll, which works on the shown tab.
  Id = tab;
  for (int t = 1; t <= kTabs; ++t) Tabs[static_cast<std::size_t>(t - 1)]->SetSelected(t == tab);
  UpdateScroll();
  const auto i = static_cast<std::size_t>(tab - 1);
  // Each tab keeps its own first row, so coming back to a tab restores where it was scrolled to.
  BagBar->SetParams(0, LastFirstRows[i], FirstRows[i]);
}

void ROV_PlayerBoxItemForm::UpdateScroll() {
  const Tqe_Role* role = Role();
  for (int t = 1; t <= kTabs; ++t) {
    const int n = role != nullptr ? role->ItemList(t).Count : 0;
    // With five columns, 11 entries fill (11 + 4) / 5 = 3 rows, so the last first row is 2 and the
    // final row can be scrolled to the top. An empty list would give -1, which is raised to 0.
    LastFirstRows[static_cast<std::size_t>(t - 1)] = std::max((n + 4) / kBagColumns - 1, 0);
  }
  const auto i = static_cast<std::size_t>(std::clamp(SelectedTab(), 1, kTabs) - 1);
  BagBar->SetMax(LastFirstRows[i]);
  BagBar->SetPosition(FirstRows[i]);
}

void ROV_PlayerBoxItemForm::BagScrollChanged() {
  FirstRows[static_cast<std::size_t>(std::clamp(SelectedTab(), 1, kTabs) - 1)] = BagBar->ScrollPos;
}

// Where the item was dropped is not looked at; the side it was dragged from decides between taking
// out and storing. For an own item the refusals run in order and the first that applies ends the
// drop, so at most one of the notes below is shown.
void ROV_PlayerBoxItemForm::CellDropped(StorageItemImage& cell) {
  ROV_PlayerBoxHandle* box = PlayerBox();
  if (box == nullptr) return;
  if (cell.Mode == StorageItemImage::kCabinetSide) {
    if (box->Grid.ItemCount >= 1) TakeOut(cell.Column, FirstCabinetRow + cell.Row);
    return;
  }
  std::uint8_t state = 0;
  const StorageCell item = OwnItem(cell.Column, cell.Row, state);
  if (item.ItemId == 0) return;
  const int tab = SelectedTab();
  const Tqe_Role* role = Role();
  if (!ItemKindAllowed(item.ItemId, 0)) return AddStageNote(kCabinetRefused, 0);
  if (tab == 3) {
    if (item.ItemId == 48012 || item.ItemId == 48013 || item.ItemId == 48015) return AddStageNote(kCabinetRefused, 0);
    // The pouch can be stored only once nothing is left in it; without a role this check is passed
    // over.
    if (item.ItemId == kCabinetPouch && role != nullptr && role->HasPouchItems()) return AddStageNote(kCabinetPouchFirst, 0);
  }
  if (IsManual(item.ItemId)) return AddStageNote(kManualsToBookcase, 0);
  if (RefuseActivatedItem(item.ItemId, item.Value, item.Extra)) return;
  // True when the count has reached kCells; the drop then ends without a note.
  if (box->Grid.ItemCount > StorageGrid::kCells - 1) return;
  box->StoreItem(item.ItemId, item.Value, state, item.Extra);
}

void ROV_PlayerBoxItemForm::CloseCabinet() { ROV_PlayerBoxHandle::CloseBox(); }

void ROV_PlayerBoxItemForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 270, Top + 50, "杂 物 柜"_gbk, LineLook(kCabinetTitleColour, 300));
  DrawSmallText(Left + 58, Top + 366, kCabinetHint, LineLook(kCabinetHintColour, 300));
}

void ROV_PlayerBoxItemForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // The window claims the mouse before its children are painted, so that a child under the pointer
  // can still take the hit over.
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  // The tabs overlap by 6 px: the selected one is drawn over its neighbours and takes the
  // overlap's clicks, whatever their creation order.
  std::vector<Tqe_GrBasic*> order;
  AppendTabsSelectedLast(order, Tabs, SelectedTab());
  order.insert(order.end(), BagCells.begin(), BagCells.end());
  order.insert(order.end(), {BagBar, CabinetBar, CloseButton});
  PaintChildrenInOrder(handler, order);
}

ROV_PlayerBookItemForm::ROV_PlayerBookItemForm() : StorageItemForm(kBookLayout) {
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 2; ++i) {
      auto& cell = NewChild<ROV_PlayerBookItemImage>(*this, i, j, StorageItemImage::kOwnSide);
      cell.SetBounds(94 + 40 * i, 100 + 40 * j, 36, 36);
      cell.OnDrop = [this](Tqe_Image& dragged, Tqe_GrBasic*) { CellDropped(static_cast<StorageItemImage&>(dragged)); };
      // Cell (column 1, row 2) is number 2 * 2 + 1 = 5, the same numbering OwnItem and CellDropped
      // use for BagPlaces.
      ManualCells[static_cast<std::size_t>(j * 2 + i)] = &cell;
    }
}

// Reads the snapshot in the handle, not the bag, so a manual disappears from view as soon as
// CellDropped clears its place.
StorageCell ROV_PlayerBookItemForm::OwnItem(std::int32_t column, std::int32_t row, std::uint8_t& state) const {
  const ROV_PlayerBookHandle* book = PlayerBook();
  if (book == nullptr || column < 0 || column > 1 || row < 0 || row > 2) return {};
  const ROV_PlayerBookHandle::BagPlace& place = book->BagPlaces[static_cast<std::size_t>(row * 2 + column)];
  state = place.State;
  return {place.ItemId, place.Value, place.Extra, 0};
}

void ROV_PlayerBookItemForm::CellDropped(StorageItemImage& cell) {
  ROV_PlayerBookHandle* book = PlayerBook();
  if (book == nullptr) return;
  if (cell.Mode == StorageItemImage::kCabinetSide) {
    if (book->Grid.ItemCount >= 1) TakeOut(cell.Column, FirstCabinetRow + cell.Row);
    return;
  }
  // The full bookcase is ruled out before the place is touched, so the manual stays on the own
  // side. Its kind is not tested again, since ResetAndCollect lets in only ids that pass IsManual.
  if (book->Grid.ItemCount > StorageGrid::kCells - 1 || cell.Column < 0 || cell.Column > 1 || cell.Row < 0 || cell.Row > 2) return;
  ROV_PlayerBookHandle::BagPlace& place = book->BagPlaces[static_cast<std::size_t>(cell.Row * 2 + cell.Column)];
  if (place.ItemId == 0) return;
  book->StoreManual(place.ItemId, place.Value, place.State, place.Extra);
  // Clearing the place keeps the same manual from being dropped, and requested, a second time.
  place = {};
}

void ROV_PlayerBookItemForm::CloseCabinet() { ROV_PlayerBookHandle::CloseBook(); }

void ROV_PlayerBookItemForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
  DrawLargeText(Left + 240, Top + 50, "书   柜"_gbk, LineLook(kCabinetTitleColour, 300));
  DrawSmallText(Left + 58, Top + 352, kCabinetHint, LineLook(kCabinetHintColour, 300));
}

void ROV_PlayerBookItemForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (mx >= Left && mx < Left + Width && my >= Top && my < Top + Height) handler.ClaimHit(this);
  std::vector<Tqe_GrBasic*> order(ManualCells.begin(), ManualCells.end());
  order.insert(order.end(), {CabinetBar, CloseButton});
  PaintChildrenInOrder(handler, order);
}

// Drops both cabinets without telling the server, unlike CloseBox and CloseBook; the handles'
// destructor still takes their windows out of the manager.
void ClosePlayerStorage() {
  BoxSlot().reset();
  BookSlot().reset();
}

}  // namespace xv
