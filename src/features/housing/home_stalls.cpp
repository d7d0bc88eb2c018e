/*
 * Runs the windows of the home stalls: the buy-up stall with its order input, and the sell stall
 * as its operator and as a buyer see it. One window of each type lives in a static slot, made when
 * first opened and given to the menu handler's free queue on closing. Clicks are turned into rows,
 * checked against role, money and limits, and sent as requests; the message handlers then change
 * the lists when the answer arrives. The home handle carries the state the windows share with the
 * dialogs and item cells: the house of the scene, the sell row counter, the cell context and the
 * item or row last clicked. RegisterHomeStallWindows ties the windows to the cell and housing
 * ports.
 */
#include "features/housing/home_stalls.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "core/text_helpers.h"
#include "world/characters/role/qe_role.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_handle.h"
#include "features/housing/housing_dialogs.h"
#include "features/housing/housing_world.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_tab_button.h"

namespace xv {
namespace {

// One static slot per window type. It owns the window, and an empty slot means that window is
// closed.
template <class W>
std::unique_ptr<W>& StallSlot() {
  static std::unique_ptr<W> form;
  return form;
}

// Returns the open window with its present contents, or makes a new one. The menu handler is given
// a plain pointer, so a window must be removed from it before it is freed.
template <class W>
W& OpenStallWindow() {
  std::unique_ptr<W>& slot = StallSlot<W>();
  if (slot == nullptr) {
    slot = std::make_unique<W>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(slot.get());
  }
  return *slot;
}

// Freed after the frame: a window closes inside one of its own clicks.
template <class W>
void CloseStallWindow() {
  // Moving the window out first empties the slot at once: from here on the getters return null and
  // a second close does nothing.
  std::unique_ptr<W> window = std::move(StallSlot<W>());
  if (window == nullptr) return;
  Tqe_MenuHandler* handler = MenuHandler();
  // Without a menu handler there is no queue, and the window is destroyed on return.
  if (handler == nullptr) return;
  // The modal state is lifted only if this window holds it, so closing a window beneath another
  // leaves the upper one modal.
  if (handler->ModalWindow == window.get()) handler->SetModal(false, window.get());
  handler->RemoveWindow(window.get());
  handler->QueueFree(std::move(window));
}

void ShowStallModal(Tqe_Form& form) {
  form.SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(&form);
    handler->SetModal(true, &form);
  }
}

// The list sized from the home handle's row counter.
void SizeStallFromCounter(SellStallList& list) {
  // Callers must have updated SellRowCount first; without a home handle the list counts as empty.
  const Tmir_homeHandle* home = HomeHandle();
  list.RowCount = home != nullptr ? home->SellRowCount : 0;
  list.ScrollStep = SellStallList::ScrollStepOf(list.RowCount);
  // From the top of the list, a list shorter than a page shows all its rows and a longer one shows
  // kShownRows.
  list.VisibleRows = list.RowCount < list.TopRow + SellStallList::kShownRows ? list.RowCount : SellStallList::kShownRows;
}

using namespace xv::literals;

// The notice in PlaceOrder spells out both limits (200 pieces, 6 million), so its text has to
// change with them.
constexpr std::int64_t kMaxOrderCount = 200, kMaxOrderTotal = 6000000;

std::uint32_t OwnId() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->OwnId : 0;
}

// Zero without a role, so the money checks refuse every total above 0.
std::uint32_t OwnMoney() {
  const Tqe_Role* role = Role();
  return role != nullptr ? role->Money : 0;
}

// The stall's operator: the owner of an unlet house or its tenant.
bool IsOperator() {
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return false;
  // Brings House up to the scene the player is in; tenant and owner would otherwise be those of
  // the house selected before.
  home->SelectHouseOfScene();
  if (home->House.TenantId != 0) return OwnId() == home->House.TenantId;
  return OwnId() == home->House.OwnerId;
}

// The house's owner, whether or not the house is let.
bool IsHouseOwner() {
  // Unlike IsOperator this ignores a tenant. In a house of owner 5 let to tenant 7, it holds for 5
  // only and IsOperator for 7 only.
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return false;
  home->SelectHouseOfScene();
  return OwnId() == home->House.OwnerId;
}

// Low byte first, as the wire wants it: 0x1234 becomes 34 12.
Bytes Word(std::uint16_t v) { return Bytes{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
// Low word first, each word low byte first: 0x00012345 becomes 45 23 01 00.
Bytes DWord(std::uint32_t v) { return Word(static_cast<std::uint16_t>(v & 0xFFFF)) + Word(static_cast<std::uint16_t>(v >> 16)); }

// Both ends belong to the range; a single id is written with first equal to last.
struct IdRange {
  std::uint16_t first, last;
};
// The item ids a buy-up stall may ask for. The gaps count: 13034 lies between two ranges and is
// refused.
constexpr IdRange kBuyUpRanges[] = {
    {11001, 11126}, {12001, 12121}, {13001, 13033}, {13035, 13058}, {13061, 13061}, {14001, 14049}, {15001, 15072},
    {16001, 16033}, {18001, 18022}, {18024, 18047}, {18049, 18055}, {20001, 20028}, {20030, 20044}, {20046, 20046},
    {22001, 22019}, {22021, 22028}, {22030, 22031}, {22033, 22051}, {22053, 22053}, {23001, 23030}, {24001, 24017},
    {24019, 24024}, {25001, 25026}, {25028, 25041}, {25043, 25043}, {26001, 26034}, {26036, 26059}, {26061, 26061},
    {27001, 27058}, {27068, 27078}, {27080, 27113}, {27115, 27122}, {28001, 28041}, {28043, 28051}, {28053, 28143},
    {29001, 29016}, {30001, 34006}, {35052, 35053}, {37001, 37012}, {38001, 38004}, {38101, 38105}, {40295, 40306},
    {40331, 40333}, {40478, 40481}, {40497, 40499}, {40515, 40515}, {40788, 40797}, {40805, 40813}, {40822, 40826},
    {40917, 40917}, {42001, 42020}, {43001, 43020}, {44001, 44356}, {45001, 45017}, {46001, 46012}, {48004, 48009},
    {52001, 52019}, {54001, 54010}, {54012, 54012}, {54014, 54017}, {55001, 55048}, {55601, 55605}, {55701, 55717},
};

}  // namespace

bool IsBuyUpItem(std::uint16_t itemId) {
  for (const IdRange& r : kBuyUpRanges)
    if (itemId >= r.first && itemId <= r.last) return true;
  return false;
}

// Starts from an empty table, takes the accepted items in item table order, then joins the table
// with Orders in both directions and marks the slots in use. Rows of the window are indices into
// this table.
void Tmir_RegraterForm::BuildKindTable() {
  Kinds.clear();
  bool fullLogged = false;
  for (int index = 1; index <= ItemCount && index < kItemTableRoom; ++index) {
    const ItemData& item = ItemTable[static_cast<std::size_t>(index)];
    // Besides an accepted id, an item needs handling class 1 or 2.
    if (!IsBuyUpItem(item.id) || (item.handlingClass != 1 && item.handlingClass != 2)) continue;
    if (static_cast<int>(Kinds.size()) == kKinds) {
      if (!fullLogged) LogError("buy-up kinds: more than 2500, the rest left out");
      fullLogged = true;
      break;
    }
    BuyUpKind kind;
    kind.Name = BuyUpKindName(item.name.Text());
    kind.KindId = item.id;
    kind.KindByte = item.fullValue;
    kind.KindValue = item.price;
    Kinds.push_back(kind);
  }
  // Each order in use gives its kind the count, total and listed flag, and takes name and kind
  // values back. This is how orders read from a message, which carry no name, get one.
  for (int j = 0; j < kOrders; ++j) {
    BuyUpOrder& order = Orders[static_cast<std::size_t>(j)];
    if (order.KindId == 0) continue;
    for (BuyUpKind& kind : Kinds) {
      if (kind.KindId != order.KindId) continue;
      kind.Count = order.Count;
      kind.Total = order.Total;
      kind.Listed = 1;
      order.Name = kind.Name.substr(0, 10);
      order.KindWord = kind.KindWord;
      order.KindByte = kind.KindByte;
      order.KindValue = kind.KindValue;
      break;
    }
  }
  // Marks the slots of orders that found a kind: slot 3 sets SlotMarks[2] to 3. Marks are only set
  // here and not cleared, so one made by PlaceOrder for an order still unanswered survives a
  // rebuild.
  for (const BuyUpKind& kind : Kinds) {
    if (kind.Listed != 1) continue;
    for (const BuyUpOrder& order : Orders)
      if (order.KindId == kind.KindId) {
        if (order.Slot >= 1 && order.Slot <= kOrders) SlotMarks[static_cast<std::size_t>(order.Slot - 1)] = order.Slot;
        break;
      }
  }
}

// Drops a prefix from the item name: everything up to the first ')', or, without one, up to '_'
// and the character after it. "(ab)cdef" gives "cdef" and "ab_1cd" gives "cd".
Bytes BuyUpKindName(std::string_view name) {
  std::size_t start = std::string_view::npos;
  if (const std::size_t p = name.find(')'); p != std::string_view::npos) start = p + 1;
  else if (const std::size_t q = name.find('_'); q != std::string_view::npos) start = q + 2;
  Bytes shown(name);
  // With neither mark, or with nothing left behind it, the whole name is kept.
  if (start != std::string_view::npos && start < name.size()) shown = Bytes(name.substr(start));
  // Twelve bytes are six two-byte GBK characters.
  return shown.substr(0, 12);
}

// Decides whether a click on a row may lead to an order. The role and the order limit are tested
// before the row, so a click beside the rows can raise those notices too; row is then -1 and is
// refused without a text.
bool Tmir_RegraterForm::PickKind(int row) {
  if (!IsOperator()) {
    AddStageNote("你不是收购摊主人 无法点选此栏位"_gbk);
    return false;
  }
  int listed = 0;
  for (const BuyUpKind& kind : Kinds) listed += kind.Listed == 1 ? 1 : 0;
  if (listed >= kOrders) {
    AddStageNote("你已经超过收购数量"_gbk);
    return false;
  }
  if (row < 0 || row >= static_cast<int>(Kinds.size())) return false;
  // Remembered before the listed test, so a row that is already listed becomes the selected one
  // even though the pick is refused.
  SelectedKind = row;
  if (Kinds[static_cast<std::size_t>(row)].Listed == 1) {
    AddStageNote("此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选"_gbk);
    return false;
  }
  return true;
}

// Checks the two typed numbers, takes the first free slot and sends the order. The window's lists
// stay as they are; AddBuyUpEntry fills them once the server has accepted.
OrderAnswer Tmir_RegraterForm::PlaceOrder(std::string_view countText, std::string_view totalText) {
  // Digits only, at least one; a number past 32 bits is no number either.
  const auto number = [](std::string_view text) -> std::optional<std::uint64_t> {
    if (!IsAllDigits(text)) return std::nullopt;
    std::uint64_t v = 0;
    bool any = false;
    for (const char c : text) {
      if (c < '0' || c > '9') continue;
      any = true;
      // The cap of 2^40 keeps a long string of digits from wrapping round to a small number, and
      // being above 0xFFFFFFFF it is still refused below.
      v = std::min<std::uint64_t>(v * 10 + static_cast<std::uint64_t>(c - '0'), 1ull << 40);
    }
    if (!any || v > 0xFFFFFFFFull) return std::nullopt;
    return v;
  };
  const std::optional<std::uint64_t> typedCount = number(countText), typedTotal = number(totalText);
  if (!typedCount || !typedTotal) {
    AddStageNote("请输入正确数字"_gbk);
    return OrderAnswer::BadNumber;
  }
  const std::uint64_t count = *typedCount, total = *typedTotal;
  // The limits themselves are allowed: 200 pieces for 6000000 pass if the player has the money.
  // The total is the sum for the whole order and is not multiplied by the count.
  if (total > OwnMoney() || count > kMaxOrderCount || total > kMaxOrderTotal) {
    AddStageNote("你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"_gbk);
    return OrderAnswer::OverLimit;
  }
  if (SelectedKind < 0 || SelectedKind >= static_cast<int>(Kinds.size())) return OrderAnswer::NotSent;
  // Looks for the lowest unmarked slot; with slots 1, 2 and 4 marked the order takes slot 3.
  for (int n = 1; n <= kOrders; ++n) {
    std::uint8_t& mark = SlotMarks[static_cast<std::size_t>(n - 1)];
    if (mark != 0) continue;
    // Marked before the answer comes, so a second order placed meanwhile gets another slot.
    // AddBuyUpEntry clears the mark if the server refuses.
    mark = static_cast<std::uint8_t>(n);
    const std::uint16_t itemId = Kinds[static_cast<std::size_t>(SelectedKind)].KindId;
    if (Tqe_MsgSender* sender = HousingSender())
      sender->SendHomeCmd17(n, Word(itemId) + Word(static_cast<std::uint16_t>(count)) + DWord(static_cast<std::uint32_t>(total)));
    return OrderAnswer::Placed;
  }
  // Every slot is taken, counting orders still waiting for an answer.
  return OrderAnswer::NotSent;
}

void Tmir_Chandlery_BuyerForm::ChooseRow(int row) {
  if (IsHouseOwner()) {
    AddStageNote("你是贩卖摊主人 无法点选此栏位"_gbk);
    return;
  }
  MarkChosen(row);
  // Every press rebuilds the cart from the marks, a refused one too: after an unanswered purchase
  // it holds the rows still marked again.
  Cart.clear();
  // The cart follows the order of the list, not the order in which the rows were clicked.
  for (const SellRow& r : List.Rows)
    if (r.Chosen != 0) Cart.push_back(r.Number);
}

void Tmir_Chandlery_BuyerForm::MarkChosen(int row) {
  if (row < 0 || row >= SellStallList::kRows) return;
  SellRow& chosen = List.Rows[static_cast<std::size_t>(row)];
  // A second click does not unmark a row, and a row without goods cannot be marked.
  if (chosen.Chosen != 0 || chosen.Listed != 1) return;
  // The row's price is added once, whatever its Count.
  const std::int64_t total = PurchaseTotal + chosen.Price;
  // Spending all of the money is allowed. With 1000 in hand and 600 chosen, a row of 400 is taken
  // and one of 500 refused.
  if (total > OwnMoney() || total > kMaxPurchase) {
    AddStageNote("你的金钱不足或购买金额超过6百万  此物品将不被列入"_gbk);
    return;
  }
  // Twelve chosen rows, counted by their marks: a purchase asked empties the cart but leaves the
  // marks until the server answers, so the cart never takes a thirteenth row.
  const auto marked = std::count_if(List.Rows.begin(), List.Rows.end(), [](const SellRow& r) { return r.Chosen != 0; });
  if (marked >= kCart) {
    AddStageNote("你已经超过收购数量"_gbk);
    return;
  }
  // Mark and total change together, after all checks, so a refused row leaves both untouched.
  chosen.Chosen = 1;
  PurchaseTotal = total;
}

// Sends the cart as six-byte records: number, item id, count, item byte. A refusal is answered in
// the same layout, which ShowPurchaseFailed reads.
void Tmir_Chandlery_BuyerForm::Buy() {
  if (Cart.empty()) return;
  Bytes body;
  for (const std::uint8_t number : Cart) {
    if (number < 1 || number > SellStallList::kRows) continue;
    const SellRow& r = List.Rows[static_cast<std::size_t>(number - 1)];
    body += static_cast<char>(r.Number);
    body += Word(r.ItemId) + Word(r.Count);
    body += static_cast<char>(r.ItemByte);
  }
  // Emptied at once, so pressing the button again sends nothing until a click on a row rebuilds
  // the cart. The marks and PurchaseTotal stay.
  Cart.clear();
  PurchasePending = true;
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd23(body);
}

// ---- the paging ----

void StallRowPager::Down() {
  // Does nothing until First and Total are tied to the fields of a window.
  if (First == nullptr || Total == nullptr) return;
  // Stops so that the last page is still full: with 20 rows, 12 shown and a step of 12, First goes
  // from 0 to 8. A list that fits on one page does not move.
  if (*First < *Total - Shown) *First = std::min(*First + Step, *Total - Shown);
  PlaceThumb();
}

void StallRowPager::Up() {
  if (First == nullptr) return;
  // Stops at the first row: a step of 12 from row 8 gives 0.
  if (*First > 0) *First = std::max(*First - Step, 0);
  PlaceThumb();
}

void StallRowPager::ThumbMoved() {
  // A list that fits on one page has no row to scroll to, so the thumb's position is ignored.
  if (First == nullptr || Total == nullptr || Thumb == nullptr || *Total <= Shown) return;
  *First = RowOfThumb(*Thumb, *Total, Shown, *First);
}

// Puts the thumb where the current row belongs. After a drag this moves it from the mouse's place
// to that of the row.
void StallRowPager::PlaceThumb() {
  if (First == nullptr || Total == nullptr || Thumb == nullptr) return;
  PlaceThumbAtRow(*Thumb, *First, *Total, Shown);
}

namespace {

// 16-bit colours with 5 bits red, 6 green and 5 blue: 0xF800 is full red, 31 full blue, 0xFFE0 red
// and green together.
constexpr std::uint16_t kStallWhite = 0xFFFF, kStallYellow = 0xFFE0, kStallRed = 0xF800, kStallBlue = 31, kStallMoneyInk = 21;
// Rows lie 27 pixels apart but take the mouse on 16, which leaves 11 dead pixels between two rows.
constexpr std::int32_t kStallRowStep = 27, kStallRowHeight = 16;
// Values of the home handle's ItemCellContext, which tells the item cells whose entries to show;
// stallEntry below compares against them.
constexpr std::uint8_t kStallCellsPanel = 1, kStallCellsBuyUp = 2, kStallCellsBuyer = 3;

// Left and top belong to the rectangle, right and bottom do not.
bool InsideStallRect(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

void StallText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width,
          std::int32_t lineHeight, std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(colour, width, back, lineHeight));
}

void StallTitle(std::int32_t x, std::int32_t y, std::string_view text) { DrawLargeText(x, y, text, LineLook(kStallBlue, 224, 0, 20)); }

// The callbacks hold pager by reference, so it must live as long as the thumb; the callers pass a
// member of the form that owns the thumb.
Tqe_ScrollButton& AddRowThumb(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t start, std::int32_t end,
                              StallRowPager& pager) {
  Tqe_ScrollButton& thumb = form.NewChild<Tqe_ScrollButton>();
  thumb.SetBounds(left, top, 10, 10);
  thumb.Picture = MenuPicture("scr003");
  thumb.Orientation = 1;
  thumb.SetMinPos(start);
  thumb.SetMaxPos(end);
  thumb.SetVisible(true);
  // While dragged the thumb sets the first row; on release the row sets the thumb.
  thumb.OnMove = [&pager] { pager.ThumbMoved(); };
  thumb.OnRelease = [&pager] { pager.PlaceThumb(); };
  pager.Thumb = &thumb;
  return thumb;
}

// Lays the cells out two to a row, 40 pixels apart, and files them row by row: index 5 is column 1
// of row 2, at left + 40 and top + 80.
template <std::size_t N>
void AddStallCells(Tqe_Form& form, std::array<Tmir_FurnitureItemImage*, N>& cells, std::int32_t left, std::int32_t top,
                   std::uint8_t context) {
  for (int r = 0; r < static_cast<int>(N) / 2; ++r)
    for (int c = 0; c < 2; ++c) {
      Tmir_FurnitureItemImage& cell = form.NewChild<Tmir_FurnitureItemImage>(c, r);
      cell.SetBounds(left + 40 * c, top + 40 * r, 36, 36);
      cell.SetVisible(true);
      cells[static_cast<std::size_t>(r * 2 + c)] = &cell;
    }
  if (Tmir_homeHandle* home = HomeHandle()) {
    // Set as the window is built, so from then on the cells ask this stall for their entries.
    home->ItemCellContext = context;
    home->ItemCellEnabled = 1;
  }
}

// Called when a stall closes; with this context stallEntry gives the cells no entry.
void CellsBackToPanel() {
  if (Tmir_homeHandle* home = HomeHandle()) home->ItemCellContext = kStallCellsPanel;
}

struct StallHeading {
  std::int32_t dx;
  std::string_view text;
};

// The title and the column headings of a stall window.
void DrawStallHead(const Tqe_Form& form, std::int32_t titleX, std::int32_t headY,
                   std::initializer_list<StallHeading> headings) {
  StallTitle(form.Left + titleX, form.Top + 20, "贩卖摊"_gbk);
  for (const StallHeading& h : headings) StallText(form.Left + h.dx, form.Top + headY, h.text, kStallYellow, 90, 30);
}

struct StallValue {
  std::int32_t x;
  std::int64_t value;
};

// One list row: its number in white, its name and values lit (yellow on red) under the mouse.
void DrawStallRow(std::int32_t numberX, std::int32_t nameX, std::int32_t nameWidth, std::int32_t y, int number,
                  std::string_view name, std::initializer_list<StallValue> values, bool lit) {
  StallText(numberX, y, DecimalText(number), kStallWhite, 90, 20);
  // Back 0 is also what StallText uses by default, so an unlit row is drawn like the headings.
  const std::uint16_t ink = lit ? kStallYellow : kStallWhite, back = lit ? kStallRed : 0;
  StallText(nameX, y, name, ink, nameWidth, 20, back);
  for (const StallValue& v : values) StallText(v.x, y, DecimalText(v.value), ink, 90, 30, back);
}

// The row under a point among `shown` rows whose names lie from `left` to `right`.
int NameRowAt(std::int32_t x, std::int32_t y, std::int32_t left, std::int32_t right, std::int32_t top,
              std::int32_t shown) {
  // Row 0 covers top to top + 15 and row 1 top + 27 to top + 42; a point at top + 20 lies between
  // them and gives -1.
  for (int r = 0; r < shown; ++r) {
    const std::int32_t rowTop = top + kStallRowStep * r;
    if (InsideStallRect(x, y, left, rowTop, right, rowTop + kStallRowHeight)) return r;
  }
  return -1;
}

}  // namespace

// ---- the buy-up stall ----

Tmir_RegraterForm::Tmir_RegraterForm() {
  SetBounds(135, 58, 571, 418);
  Picture = MenuPicture("home10");
  Visible = false;
  AddPictureButton(*this, 463, 36, 16, 16, MenuPicture("cls002")).OnClick = [this] { CloseStall(); };
  AddPictureButton(*this, 356, 83, 16, 20, MenuPicture("pad002")).OnClick = [this] { Pager.Up(); };
  AddPictureButton(*this, 356, 329, 16, 20, MenuPicture("pad003")).OnClick = [this] { Pager.Down(); };
  // The pager works directly on this form's fields, so scrolling needs no copying back.
  Pager.First = &FirstRow;
  Pager.Total = &TotalRows;
  Pager.Step = StallRowPager::kShown;
  AddRowThumb(*this, 351, kThumbStart, kThumbStart, kThumbEnd, Pager);
  AddStallCells(*this, Cells, 403, 88, kStallCellsBuyUp);
}

// The table comes first because the row counts are taken from it. FirstRow is kept, so a list
// arriving while the window is open does not scroll it to the top.
void Tmir_RegraterForm::ShowStall() {
  BuildKindTable();
  TotalRows = static_cast<std::int32_t>(Kinds.size());
  ShownRows = StallRowPager::ShownOf(FirstRow, TotalRows);
  ShowStallModal(*this);
}

// The order input goes before this form, since its Confirm works on it. After the last line the
// slot is empty and the window waits to be freed.
void Tmir_RegraterForm::CloseStall() {
  CellsBackToPanel();
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd29();
  CloseStallWindow<Tmir_InPutQForm>();
  CloseStallWindow<Tmir_RegraterForm>();
}

// Gives the place on the shown page, not the kind; callers add FirstRow. With FirstRow 12, place 2
// is kind 14.
int Tmir_RegraterForm::RowAt(std::int32_t x, std::int32_t y) const {
  return NameRowAt(x, y, Left + 134, Left + 224, Top + 87, ShownRows);
}

const BuyUpOrder* Tmir_RegraterForm::OrderOfCell(int index) const {
  if (index < 0 || index >= kOrders) return nullptr;
  const BuyUpOrder& order = Orders[static_cast<std::size_t>(index)];
  // A free order gives null, which leaves its cell empty.
  return order.KindId != 0 ? &order : nullptr;
}

void Tmir_RegraterForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("home20"), Left + 288, Top + 79, true);
}

void Tmir_RegraterForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  StallTitle(Left + 226, Top + 20, "收购摊"_gbk);
  for (const StallHeading& h : {StallHeading{90, "项目"_gbk}, {150, "品    名"_gbk}, {235, "数量"_gbk}, {276, "金额"_gbk}})
    StallText(Left + h.dx, Top + 62, h.text, kStallYellow, 90, 30);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const int hovered = RowAt(mx, my);
  for (int r = 0; r < ShownRows; ++r) {
    const int e = FirstRow + r;
    // Stops the drawing if the shown page reaches past the end of the table.
    if (e < 0 || e >= static_cast<int>(Kinds.size())) break;
    const BuyUpKind& kind = Kinds[static_cast<std::size_t>(e)];
    const std::int32_t y = Top + 87 + kStallRowStep * r;
    DrawStallRow(Left + 88, Left + 134, 100, y, e + 1, kind.Name, {{Left + 235, kind.Count}, {Left + 276, kind.Total}},
                 r == hovered);
    // Drawn over the name just painted, so ordered kinds stand out in yellow.
    if (kind.Listed == 1) StallText(Left + 134, y, kind.Name, kStallYellow, 90, 20);
  }
  // Claimed for the whole window before the base class runs over the children.
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_RegraterForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int r = RowAt(x, y);
  // A click beside the rows is passed on as -1, so that PickKind can still tell a visitor why the
  // list does not answer.
  if (!PickKind(r < 0 ? -1 : FirstRow + r)) return;
  Tmir_InPutQForm& input = OpenStallWindow<Tmir_InPutQForm>();
  input.ShowInput();
}

// ---- the order input ----

Tmir_InPutQForm::Tmir_InPutQForm() {
  SetBounds(300, 200, 192, 192);
  SetBorderWidth(8);
  Picture = LetteredPicture("home13");
  // Builds both number fields alike; they differ only in their top edge.
  const auto field = [this](std::int32_t top) {
    Tqe_Editor& editor = NewChild<Tqe_Editor>();
    editor.SetBounds(15, top, 132, 18);
    editor.SetMaxLength(kMaxText);
    editor.FontColor = kStallYellow;
    editor.BackColor = 0;
    editor.SetVisible(true);
    return &editor;
  };
  CountField = field(48);
  TotalField = field(118);
  const auto focus = [](Tqe_Editor* editor) {
    return [editor](std::uint16_t&, ShiftState) {
      if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(editor);
    };
  };
  // Enter leads from count to total and from there to Confirm, while Tab goes back and forth
  // between the two.
  CountField->OnEnter = focus(TotalField);
  CountField->OnTab = focus(TotalField);
  TotalField->OnTab = focus(CountField);
  TotalField->OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  AddPictureButton(*this, 25, 150, 48, 20, LetteredPicture("flw002")).OnClick = [this] { Confirm(); };
  AddPictureButton(*this, 107, 150, 48, 20, LetteredPicture("flw003")).OnClick = [this] { Close(); };
}

void Tmir_InPutQForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tmir_InPutQForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_InPutQForm::ShowInput() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    // The typing starts in the count field, and as a modal window the input holds the stall behind
    // it.
    handler->SetFocusControl(CountField);
    handler->SetModal(true, this);
  }
}

void Tmir_InPutQForm::Confirm() {
  Tmir_RegraterForm* form = RegraterForm();
  // The stall may have been closed while the input was open; there is then nothing to order from.
  if (form == nullptr) {
    Close();
    return;
  }
  // The answer decides whether the input stays: a wrong number empties both fields, an exceeded
  // limit keeps the text for correction, and the other two answers close the window.
  switch (form->PlaceOrder(CountField->Text, TotalField->Text)) {
    case OrderAnswer::BadNumber:
      CountField->Clear();
      TotalField->Clear();
      return;
    case OrderAnswer::OverLimit: return;
    case OrderAnswer::Placed:
      LastItemId = form->Kinds[static_cast<std::size_t>(form->SelectedKind)].KindId;
      LastCount = static_cast<std::int32_t>(std::strtol(CountField->Text.c_str(), nullptr, 10));
      LastTotal = static_cast<std::int32_t>(std::strtoll(TotalField->Text.c_str(), nullptr, 10));
      break;
    case OrderAnswer::NotSent: break;
  }
  Close();
}

void Tmir_InPutQForm::Close() { CloseStallWindow<Tmir_InPutQForm>(); }

// ---- the sell stall, owner's view ----

Tmir_ChandleryForm::Tmir_ChandleryForm() {
  SetBounds(150, 30, 625, 414);
  Picture = MenuPicture("home11");
  Visible = false;
  // Id holds the current tab, counted from 1; CurrentTab reads it.
  Id = 1;
  for (int i = 1; i <= kTabs; ++i) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    // Tabs are 56 wide but only 50 apart, so neighbours overlap by 6 pixels. The painting order in
    // PaintAndHitTest depends on this.
    tab.SetBounds(81 + 50 * (i - 1), 85, 56, 20);
    tab.Picture = LetteredPicture("tab00" + std::to_string(i));
    tab.Id = i;
    tab.SetVisible(true);
    tab.OnClick = [this] { TabClicked(); };
    Tabs[static_cast<std::size_t>(i - 1)] = &tab;
  }
  for (int r = 0; r < kBagRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      Tmir_ItemImage& cell = NewChild<Tmir_ItemImage>(*this, c, r);
      cell.SetBounds(84 + 40 * c, 111 + 40 * r, 36, 36);
      cell.SetVisible(true);
      // Stored row by row, the same order BagIndex uses for the bag entries.
      BagCells[static_cast<std::size_t>(r * kColumns + c)] = &cell;
    }
  BagScroll = &CreateGameScrollBar(*this, 285, 101);
  BagScroll->OnChange = [this] { ScrollChanged(); };
  AddPictureButton(*this, 573, 43, 16, 16, MenuPicture("cls002")).OnClick = [this] { Close(); };
  AddPictureButton(*this, 569, 85, 16, 20, MenuPicture("pad002")).OnClick = [this] { Pager.Up(); };
  AddPictureButton(*this, 569, 333, 16, 20, MenuPicture("pad003")).OnClick = [this] { Pager.Down(); };
  Pager.First = &List.TopRow;
  Pager.Total = &List.RowCount;
  AddRowThumb(*this, 564, kThumbStart, kThumbStart, kThumbEnd, Pager);
  Tabs[0]->SetSelected(true);
  // Has to follow the creation of BagScroll, which it sets.
  UpdateTabScroll();
}

void Tmir_ChandleryForm::ShowStall() {
  SizeStallFromCounter(List);
  // Lets the bag cells offer items; while it is false a click on a cell only gives a notice.
  StallOpen = true;
  UpdateTabScroll();
  ShowStallModal(*this);
}

// Puts the item into the first row not listed and numbers it with the raised counter: after 4 rows
// the new one is number 5. With every row listed, nothing is added and the counter stays.
void Tmir_ChandleryForm::AddRow(std::string_view name, std::uint16_t itemId, std::int32_t price, std::int32_t itemValue,
                                std::uint8_t itemByte, std::uint16_t count) {
  Tmir_homeHandle* home = HomeHandle();
  for (SellRow& row : List.Rows) {
    if (row.Listed == 1) continue;
    // The name is cut to ten bytes, five two-byte GBK characters, as in the rows read from the
    // list message.
    row = SellRow{Bytes(name.substr(0, 10)), itemId, count, itemByte, itemValue, price, 1, 0, 0};
    if (home != nullptr) row.Number = ++home->SellRowCount;
    return;
  }
}

void Tmir_ChandleryForm::Close() {
  StallOpen = false;
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd28();
  CloseStallWindow<Tmir_ChandleryForm>();
}

// Clamped because the result, less one, indexes the tab arrays; an Id of 0 counts as tab 1.
int Tmir_ChandleryForm::CurrentTab() const { return std::clamp(Id, 1, kTabs); }

// Turns a cell into an index of the current tab's bag, counting the rows scrolled away. With first
// row 2, column 1 of row 0 is entry 2 * kColumns + 1.
int Tmir_ChandleryForm::BagIndex(std::int32_t column, std::int32_t row) const {
  return (FirstBagRows[static_cast<std::size_t>(CurrentTab() - 1)] + row) * kColumns + column;
}

// Recomputes the last first row of every tab, since bags change while the window is open, and
// pulls back a tab scrolled past its new end. The scroll bar takes the values of the current tab.
void Tmir_ChandleryForm::UpdateTabScroll() {
  const Tqe_Role* role = Role();
  for (int t = 1; t <= kTabs; ++t) {
    const auto i = static_cast<std::size_t>(t - 1);
    LastBagRows[i] = LastFirstRowOfBag(role != nullptr ? role->ItemList(t).Length : 0);
    FirstBagRows[i] = std::min(FirstBagRows[i], LastBagRows[i]);
  }
  const auto i = static_cast<std::size_t>(CurrentTab() - 1);
  BagScroll->SetParams(0, LastBagRows[i], FirstBagRows[i]);
}

void Tmir_ChandleryForm::TabClicked() {
  for (Tqe_TabButton* tab : Tabs) tab->SetSelected(tab->Id == CurrentTab());
  UpdateTabScroll();
}

// Stored per tab, so each tab keeps its own scroll position.
void Tmir_ChandleryForm::ScrollChanged() { FirstBagRows[static_cast<std::size_t>(CurrentTab() - 1)] = BagScroll->ScrollPos; }

int Tmir_ChandleryForm::RowAt(std::int32_t x, std::int32_t y) const {
  return NameRowAt(x, y, Left + 395, Left + 500, Top + 87, List.VisibleRows);
}

void Tmir_ChandleryForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("home20"), Left + 500, Top + 82, true);
}

void Tmir_ChandleryForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawStallHead(*this, 256, 62, {{350, "项目"_gbk}, {410, "品    名"_gbk}, {498, "金额"_gbk}});
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const Tmir_homeHandle* home = HomeHandle();
  // Rows are painted only while InputKind is 5, the value a click on a bag cell sets.
  if (home != nullptr && home->InputKind == 5) {
    const int hovered = RowAt(mx, my);
    for (int r = 0; r < List.VisibleRows; ++r) {
      const int e = List.TopRow + r;
      if (e < 0 || e >= SellStallList::kRows) break;
      const SellRow& row = List.Rows[static_cast<std::size_t>(e)];
      DrawStallRow(Left + 350, Left + 395, 90, Top + 87 + kStallRowStep * r, e + 1, row.Name, {{Left + 498, row.Price}},
                   r == hovered);
    }
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  // The tabs from the last to the first, the current one over its neighbours; then the rest.
  for (int t = kTabs; t >= 1; --t)
    if (t != CurrentTab()) Tabs[static_cast<std::size_t>(t - 1)]->PaintAndHitTest(handler);
  Tabs[static_cast<std::size_t>(CurrentTab() - 1)]->PaintAndHitTest(handler);
  // The tabs have been painted above in their own order. Hiding them keeps the base class from
  // painting them again with the other children; they must be made visible again right after.
  for (Tqe_TabButton* tab : Tabs) tab->Visible = false;
  Tqe_Form::PaintAndHitTest(handler);
  for (Tqe_TabButton* tab : Tabs) tab->Visible = true;
}

void Tmir_ChandleryForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr) return;
  // Set before the row test, so a click anywhere on the form leaves it at 5.
  home->ConfirmKind = 5;
  const int r = RowAt(x, y);
  if (r < 0) return;
  ClickedRow = List.TopRow + r;
  // Tested before ClickedRow is used as an index.
  if (ClickedRow >= SellStallList::kRows) return;
  const SellRow& row = List.Rows[static_cast<std::size_t>(ClickedRow)];
  home->StallItemName = row.Name;
  home->StallItemId = row.ItemId;
  home->StallSlot = static_cast<std::uint8_t>(ClickedRow + 1);
  // Rows are numbered from 1 here: with TopRow 4 and place 2, ClickedRow is 6 and the number 7.
  // RemoveSellEntry reads it when the server confirms.
  home->SellRowToRemove = static_cast<std::uint8_t>(ClickedRow + 1);
  OpenHousingConfirm();
}

void Tmir_ItemImage::Paint() {
  if (Dragging) return;
  // The cell starts out inactive and blank and is made active only once a usable item is found, so
  // each early return below leaves an empty cell.
  SetInactive(true);
  Picture = 0;
  const Tqe_Role* role = Role();
  const int tab = form_.CurrentTab(), index = form_.BagIndex(Column, Row);
  if (role == nullptr || index < 0 || index >= RoleItemList::kRoom) return;
  const RoleItemEntry& e = role->ItemList(tab).Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0 || !role->IsItemUsable(tab, index)) return;
  SetInactive(false);
  Picture = e.ItemId;
  Tqe_Image::Paint();
  // Shown from the paint call once the mouse has rested long enough. Clearing Hovering makes it
  // appear once per visit and not in every frame.
  if (Hovering != 0 && FrameClock - HoverStart > kTooltipDelayMs) {
    Hovering = 0;
    const WidgetRect r = ScreenRect();
    ShowItemInfo(e.ItemId, e.Value, e.SubValue, r.left, r.top, -1);
  }
}

void Tmir_ItemImage::MouseEnter() {
  // An enter during a running hover does not restart the delay.
  if (Hovering != 0) return;
  HoverStart = FrameClock;
  Hovering = 1;
}

// Stops a pending tooltip and takes down one already shown.
void Tmir_ItemImage::MouseLeave() {
  Hovering = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void Tmir_ItemImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tmir_homeHandle* home = HomeHandle();
  if (home == nullptr || !form_.StallOpen) {
    AddStageNote("你不是贩卖摊主人 无法点选此栏位"_gbk);
    return;
  }
  const Tqe_Role* role = Role();
  const int tab = form_.CurrentTab(), index = form_.BagIndex(Column, Row);
  if (role == nullptr || index < 0 || index >= RoleItemList::kRoom) return;
  const RoleItemEntry& e = role->ItemList(tab).Entries[static_cast<std::size_t>(index)];
  // An empty cell offers nothing for sale (no item id 0 goes to the price input).
  if (e.ItemId == 0) return;
  Tqe_Image::MouseLeftDown(shift, x, y);
  Hovering = 0;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->HotKeySlot = kNoHotKeySlot;
  // The item is left in the home handle, where the input dialog opened below finds it.
  home->StallItemId = e.ItemId;
  home->StallItemValue = e.Value;
  home->StallItemFlag = e.SubValue;
  home->InputKind = 5;
  OpenHousingInput();
}

// ---- the sell stall, buyer's view ----

Tmir_Chandlery_BuyerForm::Tmir_Chandlery_BuyerForm() {
  SetBounds(135, 58, 629, 417);
  Picture = MenuPicture("home12");
  Visible = false;
  AddPictureButton(*this, 515, 36, 16, 16, MenuPicture("cls002")).OnClick = [this] { Close(); };
  AddPictureButton(*this, 339, 359, 76, 30, MenuPicture("pad015")).OnClick = [this] { Buy(); };
  AddPictureButton(*this, 451, 359, 76, 30, MenuPicture("pad016")).OnClick = [this] { Close(); };
  AddPictureButton(*this, 318, 71, 16, 20, MenuPicture("pad002")).OnClick = [this] { Pager.Up(); };
  AddPictureButton(*this, 318, 317, 16, 20, MenuPicture("pad003")).OnClick = [this] { Pager.Down(); };
  Pager.First = &List.TopRow;
  Pager.Total = &List.RowCount;
  AddRowThumb(*this, 312, 93, kThumbStart, kThumbEnd, Pager);
  // Building the window also switches the item cells to the buyer's cart.
  AddStallCells(*this, Cells, 448, 108, kStallCellsBuyer);
}

void Tmir_Chandlery_BuyerForm::ShowStall() {
  SizeStallFromCounter(List);
  ShowStallModal(*this);
}

int Tmir_Chandlery_BuyerForm::RowAt(std::int32_t x, std::int32_t y) const {
  return NameRowAt(x, y, Left + 135, Left + 224, Top + 79, List.VisibleRows);
}

// Goes from cell to cart to row: cell 0 shows the first row number in the cart, and number 7 is
// the row at index 6. Cells beyond the cart give null.
const SellRow* Tmir_Chandlery_BuyerForm::ChosenOfCell(int index) const {
  if (index < 0 || index >= static_cast<int>(Cart.size())) return nullptr;
  const std::uint8_t number = Cart[static_cast<std::size_t>(index)];
  if (number < 1 || number > SellStallList::kRows) return nullptr;
  return &List.Rows[static_cast<std::size_t>(number - 1)];
}

void Tmir_Chandlery_BuyerForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawMenuPicture(MenuPicture("home19"), Left + 330, Top + 59, true);
  DrawMenuPicture(MenuPicture("home20"), Left + 248, Top + 66, true);
}

void Tmir_Chandlery_BuyerForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawStallHead(*this, 256, 50, {{90, "项目"_gbk}, {158, "品    名"_gbk}, {248, "金额"_gbk}});
  StallText(Left + 98, Top + 362, "身上金额"_gbk, kStallMoneyInk, 90, 30);
  StallText(Left + 178, Top + 362, DecimalText(OwnMoney()), kStallMoneyInk, 90, 30);
  StallText(Left + 354, Top + 79, "购买金额"_gbk, kStallMoneyInk, 90, 30);
  // The sum of the marked rows, kept by MarkChosen.
  StallText(Left + 434, Top + 79, DecimalText(PurchaseTotal), kStallMoneyInk, 90, 30);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const int hovered = RowAt(mx, my);
  for (int r = 0; r < List.VisibleRows; ++r) {
    const int e = List.TopRow + r;
    if (e < 0 || e >= SellStallList::kRows) break;
    const SellRow& row = List.Rows[static_cast<std::size_t>(e)];
    const std::int32_t y = Top + 79 + kStallRowStep * r;
    DrawStallRow(Left + 92, Left + 135, 90, y, e + 1, row.Name, {{Left + 243, row.Price}}, r == hovered);
    // Marked rows and the one clicked last get their name drawn again in yellow.
    if (e == ClickedRow || row.Chosen != 0) StallText(Left + 135, y, row.Name, kStallYellow, 90, 20);
  }
  if (GetBoundsRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_Chandlery_BuyerForm::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const int r = RowAt(x, y);
  if (IsHouseOwner()) {
    AddStageNote("你是贩卖摊主人 无法点选此栏位"_gbk);
    return;
  }
  // A click beside the rows keeps the last ClickedRow highlighted; passing -1 marks nothing but
  // still rebuilds the cart.
  if (r >= 0) ClickedRow = List.TopRow + r;
  ChooseRow(r >= 0 ? ClickedRow : -1);
}

void Tmir_Chandlery_BuyerForm::CloseAfterPurchase() {
  Cart.clear();
  PurchasePending = false;
  Close();
}

// Sends the same command as the owner's view. Nothing of the form may be used after the last line.
void Tmir_Chandlery_BuyerForm::Close() {
  CellsBackToPanel();
  if (Tqe_MsgSender* sender = HousingSender()) sender->SendHomeCmd28();
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

// These four return null while their window is closed. A pointer should not be kept across a
// close, since the window is then waiting to be freed.
Tmir_RegraterForm* RegraterForm() { return StallSlot<Tmir_RegraterForm>().get(); }
Tmir_ChandleryForm* ChandleryForm() { return StallSlot<Tmir_ChandleryForm>().get(); }
Tmir_Chandlery_BuyerForm* ChandleryBuyerForm() { return StallSlot<Tmir_Chandlery_BuyerForm>().get(); }
Tmir_InPutQForm* InPutQForm() { return StallSlot<Tmir_InPutQForm>().get(); }
// These make the window if needed but do not show it; ShowStall does that once the data is in.
Tmir_RegraterForm& OpenRegraterForm() { return OpenStallWindow<Tmir_RegraterForm>(); }
Tmir_ChandleryForm& OpenChandleryForm() { return OpenStallWindow<Tmir_ChandleryForm>(); }
Tmir_Chandlery_BuyerForm& OpenChandleryBuyerForm() { return OpenStallWindow<Tmir_Chandlery_BuyerForm>(); }

// Closes the windows directly and sends no leave command, unlike their own close methods.
void ResetHomeStalls() {
  CloseStallWindow<Tmir_InPutQForm>();
  CloseStallWindow<Tmir_RegraterForm>();
  CloseStallWindow<Tmir_ChandleryForm>();
  CloseStallWindow<Tmir_Chandlery_BuyerForm>();
}

// Lists the state of the open windows as text, one line per order, row or input. Closed windows
// add nothing.
std::string HomeStallLines() {
  std::string out;
  if (const Tmir_RegraterForm* form = RegraterForm()) {
    out += "home stall buy-up kinds " + std::to_string(form->Kinds.size()) + " first " + std::to_string(form->FirstRow) + "\n";
    for (const BuyUpOrder& o : form->Orders)
      if (o.KindId != 0)
        out += "home stall order " + std::to_string(o.Slot) + " id " + std::to_string(o.KindId) + " count " +
               std::to_string(o.Count) + " total " + std::to_string(o.Total) + "\n";
  }
  if (const Tmir_InPutQForm* input = InPutQForm())
    out += "home stall input " + std::string(input->CountField->Text) + " " + std::string(input->TotalField->Text) + "\n";
  const auto rows = [&out](const char* view, const SellStallList& list) {
    for (const SellRow& r : list.Rows)
      if (r.Listed == 1)
        out += std::string("home stall ") + view + " row " + std::to_string(r.Number) + " id " + std::to_string(r.ItemId) +
               " price " + std::to_string(r.Price) + (r.Chosen != 0 ? " chosen" : "") + "\n";
  };
  if (const Tmir_ChandleryForm* form = ChandleryForm()) rows("sell", form->List);
  if (const Tmir_Chandlery_BuyerForm* form = ChandleryBuyerForm()) {
    rows("buyer", form->List);
    out += "home stall purchase " + std::to_string(form->PurchaseTotal) + (form->PurchasePending ? " asked" : "") + "\n";
  }
  return out;
}

// Sets the functions through which the item cells and the other housing code reach the stalls.
// They look the windows up at each call, so they may be set before a window exists.
void RegisterHomeStallWindows() {
  FurnitureCellPortSet().stallEntry = [](int index) -> std::optional<StallCellEntry> {
    const Tmir_homeHandle* home = HomeHandle();
    if (home == nullptr) return std::nullopt;
    // The context chooses the source of an entry: an order in the buy-up stall, a cart row for the
    // buyer, and no entry in any other context.
    if (home->ItemCellContext == kStallCellsBuyUp) {
      const Tmir_RegraterForm* form = RegraterForm();
      const BuyUpOrder* order = form != nullptr ? form->OrderOfCell(index) : nullptr;
      if (order == nullptr) return std::nullopt;
      return StallCellEntry{order->KindId, order->KindWord, order->KindByte, order->KindValue, order->Name,
                            order->Count, order->Total, order->Slot};
    }
    if (home->ItemCellContext == kStallCellsBuyer) {
      const Tmir_Chandlery_BuyerForm* form = ChandleryBuyerForm();
      const SellRow* row = form != nullptr ? form->ChosenOfCell(index) : nullptr;
      if (row == nullptr) return std::nullopt;
      return StallCellEntry{row->ItemId, row->Count, row->ItemByte, row->Price, row->Name, row->Count, row->Price,
                            row->Number};
    }
    return std::nullopt;
  };
  HousingPortSet().closeBuyUpStall = [] {
    if (Tmir_RegraterForm* form = RegraterForm()) form->CloseStall();
  };
  // Read from the home handle and not from a window, so the count is available while the stall is
  // closed.
  HousingPortSet().sellStallCount = [] {
    const Tmir_homeHandle* home = HomeHandle();
    return home != nullptr ? static_cast<int>(home->SellRowCount) : 0;
  };
}

}  // namespace xv
