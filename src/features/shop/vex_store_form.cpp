/*
 * Draws the shop window and turns mouse actions into calls on the current store. A cell holds no
 * item of its own: SourceIndex works out its place in the role's list, the stock or a selection
 * from the grid's first row, and Paint looks the item up again on each pass, so changes in the
 * store show without any notice. Scrolling changes OwnFirst or StockFirst, and PlaceThumb or
 * ThumbDragged copies that into FirstRows, which the cells read. The store must exist and hold its
 * stock before the form is built, because the constructor takes the list kind and row totals from
 * it. Closing frees the store first, then the form.
 */
#include "features/shop/vex_store_form.h"

#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/shop/vex_store.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_tab_button.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kHoverDelayMs = 400;
// The pitch is larger than the cell, which leaves a gap of 4 pixels between neighbours.
constexpr std::int32_t kCellSize = 36, kCellPitch = 40;

std::unique_ptr<TVex_Store_Form>& FormReference() {
  static std::unique_ptr<TVex_Store_Form> form;
  return form;
}

struct GridPlace {
  std::int32_t left, top, columns, rows;
};
// Indexed by GridKind. The buy and sell selections share one place, so just one of them may be
// visible at a time; PaintAndHitTest sees to that.
constexpr std::array<GridPlace, 4> kGrids{{{72, 128, 5, 4}, {320, 128, 5, 4}, {572, 71, 2, 6}, {572, 71, 2, 6}}};

std::uint32_t ShopNow() {
  if (const auto& link = ShopCloseLinkSet().now) return link();
  return FrameClock;
}


// Id 0 stands for an empty cell and draws nothing, so callers can pass the result of a failed
// lookup as it is.
void DrawIcon(std::int32_t x, std::int32_t y, std::uint16_t itemId) {
  if (itemId != 0 && DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(x, y, true, itemId);
}

}  // namespace

ShopCloseLinks& ShopCloseLinkSet() {
  static ShopCloseLinks links;
  return links;
}

// --- the cell ---

TVex_ItemImage::TVex_ItemImage(TVex_Store_Form& form, std::uint32_t kind, std::int32_t column, std::int32_t row)
    : Form(form), GridKind(kind), Column(column), Row(row) {
  const GridPlace& g = kGrids[kind];
  SetBounds(g.left + kCellPitch * column, g.top + kCellPitch * row, kCellSize, kCellSize);
  // The sell selection starts hidden because it lies exactly over the buy selection.
  SetVisible(kind != 3);
}

// Turns the cell's place into a 0-based index. In the scrolled grids, with first row 2, a cell at
// row 1, column 3 gives (2 + 1) * 5 + 3 = 18. The selections do not scroll, so row 5, column 1
// gives slot 11, the last of 12. The result may lie past the end of the source, so users must
// check it.
int TVex_ItemImage::SourceIndex() const {
  if (GridKind == 0) return (Form.FirstRows[0] + Row) * 5 + Column;
  if (GridKind == 1) return (Form.FirstRows[1] + Row) * 5 + Column;
  return Row * 2 + Column;
}

void TVex_ItemImage::Paint() {
  const TVex_Store* store = CurrentStore();
  if (store == nullptr) return;
  const WidgetRect r = ScreenRect();
  const int index = SourceIndex();
  std::uint16_t id = 0;
  switch (GridKind) {
    case 0:
      // An own item that may not be sold keeps id 0, so its cell looks empty and shows no
      // information either.
      if (const RoleItemEntry* item = store->OwnItem(index); item != nullptr && TVex_Store::IsSellable(*item))
        id = item->ItemId;
      break;
    case 1:
      if (const StoreStockEntry* entry = store->Stock(index)) id = entry->ItemId;
      break;
    case 2:
      // The slot is checked against the count first, since slots past it hold no choice.
      // Selections store 1-based numbers, hence the minus 1 before the lookup.
      if (index < store->BuyCount)
        if (const StoreStockEntry* entry = store->Stock(store->BuySelection[static_cast<std::size_t>(index)] - 1))
          id = entry->ItemId;
      break;
    default:
      if (index < store->SellCount)
        if (const RoleItemEntry* item = store->OwnItem(store->SellSelection[static_cast<std::size_t>(index)] - 1))
          id = item->ItemId;
      break;
  }
  DrawIcon(r.left, r.top, id);
  // The item's information once the pointer has rested on a filled own or stock cell.
  if (Hovering == 0 || GridKind > 1 || id == 0 || ShopNow() - HoverStart <= kHoverDelayMs) return;
  // Cleared so the information is requested once per visit; the next MouseEnter starts a new wait.
  Hovering = 0;
  if (GridKind == 0) {
    // Needs no null check: a nonzero id means the same index found an item earlier in this call.
    const RoleItemEntry* item = store->OwnItem(index);
    ShowItemInfo(item->ItemId, item->Value, item->SubValue, r.left, r.top,
                 (item->State & 0x80) != 0 ? item->ShopValue : -1);
  } else {
    const StoreStockEntry* entry = store->Stock(index);
    ShowItemInfo(entry->ItemId, entry->Value, ItemRecord(entry->ItemId).fullValue, r.left, r.top,
                 static_cast<std::int32_t>(entry->Price));
  }
}

void TVex_ItemImage::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  PaintAndClaim(handler);
}

// Repeated calls while the pointer stays on the cell do not restart the wait, as HoverStart is set
// only when Hovering was 0.
void TVex_ItemImage::MouseEnter() {
  if (Hovering == 0) {
    Hovering = 1;
    HoverStart = ShopNow();
  }
}

void TVex_ItemImage::MouseLeave() {
  Hovering = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void TVex_ItemImage::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  TVex_Store* store = CurrentStore();
  // While a sale awaits its answer the selections must stay as they were sent, so left presses are
  // ignored.
  if (store == nullptr || store->Ready != 1) return;
  const int index = SourceIndex();
  // Own and stock numbers are passed 1-based, while the unselect calls below take the 0-based
  // slot. The mode test keeps a press on the grid of the other tab from choosing anything.
  if (GridKind == 0 && store->Mode == 1) store->SelectForSelling(index + 1);
  if (GridKind == 1 && store->Mode == 0) store->SelectForBuying(index + 1);
  if (GridKind == 2) store->UnselectBuying(index);
  if (GridKind == 3) store->UnselectSelling(index);
  // The total is worked out again after the press, whether or not the selection changed, and just
  // for the current mode.
  if (store->Mode == 1)
    store->UpdateSellTotal();
  else
    store->UpdateBuyTotal();
}

void TVex_ItemImage::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  TVex_Store* store = CurrentStore();
  if (store == nullptr) return;
  // The quantity prompts take the 0-based index, unlike the 1-based numbers of a left press.
  if (GridKind == 0 && store->Mode == 1) store->AskSellQuantity(SourceIndex());
  if (GridKind == 1 && store->Mode == 0) store->AskBuyQuantity(SourceIndex());
}

// --- the window ---

std::int32_t TVex_Store_Form::RowTotalOf(std::int32_t items) {
  // Adds three spare rows so that the last row of items can scroll to the top. For 20 items this
  // is 4 + 3 = 7 rows, and first row 7 - 4 = 3 starts at item index 15. For 21 items it is 8 rows,
  // and first row 4 starts at index 20. An empty list gives 3, one less than the visible rows.
  return items % 5 == 0 ? items / 5 + 3 : items / 5 + 4;
}

TVex_Store_Form::TVex_Store_Form() {
  SetBounds(50, 60, 737, 408);
  Transparent = 1;
  TVex_Store* store = CurrentStore();
  if (Tqe_Role* role = ShopRole()) role->CompactItemLists();
  // Must come before the row totals: the list kind decides which of the role's lists OwnListCount
  // counts.
  if (store != nullptr) store->SetListKindFromStock();
  OwnRowTotal = RowTotalOf(store != nullptr ? store->OwnListCount() : 0);
  StockRowTotal = RowTotalOf(store != nullptr ? store->StockCount : 0);
  Picture = LetteredPicture("buy001");
  for (int grid = 0; grid < 2; ++grid) {
    const std::int32_t x = grid == 0 ? 277 : 525;
    UpButtons[grid] = &AddPictureButton(*this, x, 129, 18, 20, MenuPicture("Scr001"));
    // The grid number is captured by value because the loop variable is gone by the time of a
    // click.
    UpButtons[grid]->OnClick = [this, grid] { ScrollUp(grid); };
    DownButtons[grid] = &AddPictureButton(*this, x, 268, 18, 20, MenuPicture("Scr002"));
    DownButtons[grid]->OnClick = [this, grid] { ScrollDown(grid); };
    Tqe_ScrollButton& thumb = NewChild<Tqe_ScrollButton>();
    thumb.Orientation = 1;
    thumb.SetBounds(grid == 0 ? 273 : 522, kThumbTop, 18, 119);
    // These limits are the same constants that PlaceThumb and ThumbDragged use to convert between
    // pixels and rows; all three must agree.
    thumb.SetMinPos(kThumbTop);
    thumb.SetMaxPos(kThumbBottom);
    thumb.Picture = MenuPicture("Scr003");
    thumb.SetVisible(true);
    thumb.OnMove = [this, grid] { ThumbDragged(grid); };
    Thumbs[grid] = &thumb;
  }
  BuyTab = &NewChild<Tqe_TabButton>();
  BuyTab->SetBounds(77, 67, 56, 30);
  BuyTab->Picture = LetteredPicture("Buy004");
  BuyTab->SetSelected(true);
  BuyTab->SetVisible(true);
  BuyTab->OnClick = [this] { SelectTab(0); };
  SellTab = &NewChild<Tqe_TabButton>();
  SellTab->SetBounds(150, 67, 56, 30);
  SellTab->Picture = LetteredPicture("Buy005");
  SellTab->SetVisible(true);
  SellTab->OnClick = [this] { SelectTab(1); };
  ConfirmButton = &AddPictureButton(*this, 546, 327, 56, 30, MenuPicture("Buy002"));
  ConfirmButton->OnClick = [this] { ConfirmClick(); };
  ClearButton = &AddPictureButton(*this, 619, 327, 56, 30, MenuPicture("Buy003"));
  ClearButton->OnClick = [this] { ClearClick(); };
  CloseButton = &AddPictureButton(*this, 666, 46, 16, 16, MenuPicture("cls002"));
  CloseButton->SetCursor(9);
  CloseButton->OnClick = [this] { CloseClick(); };
  for (Tqe_FixedLabel** label : {&TotalLabel, &MoneyLabel}) {
    *label = &NewChild<Tqe_FixedLabel>();
    (*label)->SetBounds(label == &TotalLabel ? 343 : 154, label == &TotalLabel ? 74 : 324, 100, 16);
    (*label)->SetAlignment(2);
    (*label)->SetBackColor(0);
    (*label)->SetFontColor(0xFFFF);
    (*label)->SetVisible(true);
  }
  // The order of creation fixes the cell numbers: 0 to 19 own items, 20 to 39 stock, 40 to 51 buy
  // slots, 52 to 63 sell slots. PaintAndHitTest relies on these ranges when it switches the
  // selections.
  std::size_t next = 0;
  for (std::uint32_t kind = 0; kind < 4; ++kind) {
    const GridPlace& g = kGrids[kind];
    for (std::int32_t r = 0; r < g.rows; ++r)
      for (std::int32_t c = 0; c < g.columns; ++c) Cells[next++] = &NewChild<TVex_ItemImage>(*this, kind, c, r);
  }
}

void TVex_Store_Form::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const TVex_Store* store = CurrentStore();
  if (const Tqe_Role* role = ShopRole()) MoneyLabel->SetCaption(std::to_string(role->Money));
  if (store == nullptr) return;
  TotalLabel->SetCaption(std::to_string(store->Mode == 1 ? store->SellTotal : store->BuyTotal));
  // With an empty stock the notice is drawn only on even clock values, which makes it flicker.
  if (store->StockCount == 0 && ShopNow() % 2 == 0)
    DrawSmallText(Left + 235, Top + 45, " 目前东西都已卖光,明日请早 "_gbk, {0xFFE0, 0, 300, 15, true, 0});
}

void TVex_Store_Form::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (!PaintAndClaim(handler)) return;
  const TVex_Store* store = CurrentStore();
  const bool selling = store != nullptr && store->Mode == 1;
  // Cells 40..51 show the buy selection, 52..63 the sell selection; the rest of the 88 are unused.
  for (std::size_t i = 40; i < 64; ++i)
    if (Cells[i] != nullptr) Cells[i]->Visible = (i < 52) != selling;
  // Runs after the visibility flags are set, so cells of the hidden selection are skipped in this
  // same pass.
  Tqe_Form::PaintAndHitTest(handler);
}

// Puts both thumbs back at the places that belong to their first rows, so they rest on whole rows.
void TVex_Store_Form::MouseDrag(ShiftState, std::int32_t, std::int32_t) {
  PlaceThumb(0);
  PlaceThumb(1);
}

void TVex_Store_Form::RecountBagRows() {
  if (const TVex_Store* store = CurrentStore()) OwnRowTotal = RowTotalOf(store->OwnListCount());
}

void TVex_Store_Form::ScrollUp(int grid) {
  if (FirstOf(grid) < 1) return;
  --FirstOf(grid);
  PlaceThumb(grid);
}

void TVex_Store_Form::ScrollDown(int grid) {
  // The last first row is the row total minus the 4 visible rows. With 23 items there are 8 rows,
  // so scrolling stops at 4. An empty list gives -1 and never scrolls.
  if (FirstOf(grid) >= RowTotal(grid) - kVisibleRows) return;
  ++FirstOf(grid);
  PlaceThumb(grid);
}

void TVex_Store_Form::PlaceThumb(int grid) {
  // Spreads the 92 pixels of thumb travel over the possible first rows. With 30 items there are 9
  // rows and a span of 5, so first row 2 puts the thumb at 152 + 92 * 2 / 5 = 188. A span of 0
  // must be skipped to avoid dividing by zero.
  const std::int32_t span = RowTotal(grid) - kVisibleRows;
  if (span != 0 && Thumbs[grid] != nullptr)
    Thumbs[grid]->Top = kThumbTop + (kThumbBottom - kThumbTop) * FirstOf(grid) / span;
  // The cells read FirstRows, so a change of the first row has no effect on them until this copy
  // is made.
  FirstRows[grid] = static_cast<std::uint8_t>(FirstOf(grid));
}

void TVex_Store_Form::ThumbDragged(int grid) {
  if (Thumbs[grid] == nullptr) return;
  // The reverse of PlaceThumb, rounded down: with a span of 5, a thumb at 198 gives 46 * 5 / 92 =
  // 2. An empty list has a span of -1, and a negative result is dropped below.
  const std::int32_t first = (Thumbs[grid]->Top - kThumbTop) * (RowTotal(grid) - kVisibleRows) / (kThumbBottom - kThumbTop);
  if (first < 0) return;
  FirstOf(grid) = first;
  FirstRows[grid] = static_cast<std::uint8_t>(first);
}

void TVex_Store_Form::SelectTab(std::uint8_t mode) {
  TVex_Store* store = CurrentStore();
  if (store == nullptr) return;
  // Only the mode changes. Both selections and totals stay in the store, so going back to a tab
  // finds its choices again.
  store->Mode = mode;
  BuyTab->SetSelected(mode == 0);
  SellTab->SetSelected(mode == 1);
  TotalLabel->SetCaption(std::to_string(mode == 1 ? store->SellTotal : store->BuyTotal));
}

void TVex_Store_Form::ConfirmClick() {
  TVex_Store* store = CurrentStore();
  Tqe_Role* role = ShopRole();
  if (store == nullptr || role == nullptr || !role->AllowAction()) return;
  store->Confirm(ShopNow());
}

void TVex_Store_Form::ClearClick() {
  if (TVex_Store* store = CurrentStore()) store->ClearCurrentSelection();
}

void TVex_Store_Form::CloseClick() {
  TVex_Store* store = CurrentStore();
  // The window stays open while a sale awaits its answer or a purchase awaits the price refresh,
  // since the store holds the state those answers belong to.
  if (store != nullptr && (store->Ready != 1 || store->CloseAllowed != 1)) return;
  if (store != nullptr) store->ClearCurrentSelection();
  if (Tqe_MsgSender* sender = ShopSender()) {
    sender->SendCmd36(5, 1);
    const ShopCloseLinks& links = ShopCloseLinkSet();
    // The extra command goes out only when the marker holds this value, and the marker is then
    // cleared so that a later close does not send it again.
    if (links.pendingServiceMarker && links.pendingServiceMarker() == 58204) {
      sender->SendCmd163(15, std::string_view("\x02", 1));
      if (links.clearPendingServiceMarker) links.clearPendingServiceMarker();
    }
  }
  FreeStore();
  // The form may be freed from here on, so what follows uses no member of it.
  CloseStoreForm();
  if (const auto& finish = ShopCloseLinkSet().finishEffect) finish();
}

TVex_Store_Form* StoreForm() { return FormReference().get(); }

// Builds the form only when there is none. An open form is returned as it is, without counting its
// rows again.
TVex_Store_Form& OpenStoreForm() {
  auto& form = FormReference();
  if (!form) {
    form = std::make_unique<TVex_Store_Form>();
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      handler->AddWindow(form.get());
      handler->SetWindowVisible(form.get(), true);
      handler->SetFocusControl(form.get());
      handler->SetModal(true, form.get());
    } else {
      form->SetVisible(true);
    }
  }
  return *form;
}

void CloseStoreForm() {
  // The reference is emptied first, so StoreForm returns nullptr at once, although the object may
  // live on in the handler's queue. The queue matters because the close button's own click leads
  // here, and the form must outlast that call.
  std::unique_ptr<TVex_Store_Form> form = std::move(FormReference());
  if (!form) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, form.get());
    handler->RemoveWindow(form.get());
    handler->QueueFree(std::move(form));
  }
}

}  // namespace xv
