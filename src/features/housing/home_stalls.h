// The home stalls' windows: the buy-up stall Tmir_RegraterForm (twelve orders in item cells,
// their order-number marks, the kind table paged ten rows at a time) with its order input
// Tmir_InPutQForm, and the sell stall's owner's view Tmir_ChandleryForm (the own bags in four tabs
// of Tmir_ItemImage cells beside the rows on sale) and buyer's view Tmir_Chandlery_BuyerForm
// (thirty rows, the chosen ones in twelve item cells). Message 188 fills them; each is one
// instance made on first need and added once to the window manager.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class Tmir_FurnitureItemImage;
class Tqe_Button;
class Tqe_Editor;
class Tqe_ScrollBar;
class Tqe_ScrollButton;
class Tqe_TabButton;

// The answer to a typed order.
enum class OrderAnswer { BadNumber, OverLimit, Placed, NotSent };

// The paging of a home list of ten (or Shown) rows: buttons move its first row by a step, a
// vertical thumb follows it and moves it. It works on the list's own first row and total.
struct StallRowPager {
  static constexpr std::int32_t kShown = 10;
  std::int32_t Shown = kShown;
  std::int32_t* First = nullptr;
  const std::int32_t* Total = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  std::int32_t Step = 1;

  void Down();
  void Up();
  void ThumbMoved();
  void PlaceThumb();
  // Ten when a full page follows the first row, else the total.
  static std::int32_t ShownOf(std::int32_t first, std::int32_t total) { return first + kShown <= total ? kShown : total; }
};

// One order of the buy-up stall (order number 1..12; 0 free).
struct BuyUpOrder {
  Bytes Name;  // at most 10 bytes
  std::uint16_t KindId = 0, KindWord = 0;
  std::uint8_t KindByte = 0;
  std::int32_t KindValue = 0;
  std::int32_t Count = 0, Total = 0;
  std::uint8_t Slot = 0;
};

// One item kind that can be bought up.
struct BuyUpKind {
  Bytes Name;
  std::uint16_t KindId = 0, KindWord = 0;
  std::uint8_t KindByte = 0;
  std::int32_t KindValue = 0;
  std::int32_t Count = 0, Total = 0;
  std::uint8_t Listed = 0;
};

class Tmir_RegraterForm : public Tqe_Form {
 public:
  static constexpr int kOrders = 12;
  static constexpr int kKinds = 2500;

  static constexpr std::int32_t kThumbStart = 107, kThumbEnd = 306;

  Tmir_RegraterForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // A press on a kind's name picks it (PickKind) and opens the order input.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The orders shown: names and kind values from the kind table, the window shown modal.
  void ShowStall();
  // Closed by the player: the server is told (0x9E 29).
  void CloseStall();
  // The kinds that can be bought up, from the item table (its listed ranges, class 1 or 2) in
  // table order, at most 2,500 (the rest logged); then the orders take their names and values
  // and mark their numbers.
  void BuildKindTable();
  // The kind of a list row picked for a new order: refused for anyone but the stall's operator,
  // past twelve listed kinds and for a listed kind; true when the count and total may be typed.
  bool PickKind(int row);
  // The typed count and total of the picked kind: digits only, count at most 200, total at most
  // 6,000,000 and the own money; the lowest free order number is taken and the order sent
  // (0x9E 17: number, item id, count, total). Refusals are shown.
  OrderAnswer PlaceOrder(std::string_view countText, std::string_view totalText);
  // The shown row (0..9) under a screen point, -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;
  // The order of a cell (0..11) for the item cells, none when it is empty.
  const BuyUpOrder* OrderOfCell(int index) const;

  std::int32_t FirstRow = 0, ShownRows = 0, TotalRows = 0;
  StallRowPager Pager;
  std::array<Tmir_FurnitureItemImage*, kOrders> Cells{};

  std::array<BuyUpOrder, kOrders> Orders{};
  std::uint8_t OrderCount = 0;
  std::array<std::uint8_t, kOrders> SlotMarks{};  // by order number - 1
  std::vector<BuyUpKind> Kinds;                    // at most kKinds
  int SelectedKind = -1;
};

// One row of the sell stall (row number 1-based; 0 free).
struct SellRow {
  Bytes Name;  // at most 10 bytes
  std::uint16_t ItemId = 0, Count = 0;
  std::uint8_t ItemByte = 0;
  std::int32_t ItemValue = 0, Price = 0;
  std::uint8_t Listed = 0, Chosen = 0;
  std::uint8_t Number = 0;
};

// The list part both sell-stall views share: thirty rows and the list's paging.
struct SellStallList {
  static constexpr int kRows = 30;
  static constexpr int kShownRows = 10;
  static constexpr int kScrollTrack = 222;
  std::array<SellRow, kRows> Rows{};
  std::int32_t TopRow = 0, VisibleRows = 0, ScrollStep = kScrollTrack, RowCount = 0;

  // The scroll step of `rows` rows: the track over the rows past the first page.
  static std::int32_t ScrollStepOf(std::int32_t rows) { return rows > kShownRows ? kScrollTrack / (rows - kShownRows) : kScrollTrack; }
};

// The order input of the buy-up stall: count and total, digits only.
class Tmir_InPutQForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kMaxText = 16;
  Tmir_InPutQForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Focus on the count field, the window modal.
  void ShowInput();
  // The typed order placed through the buy-up window; a bad number empties both fields, a limit
  // keeps them, a placed order closes the window.
  void Confirm();
  void Close();

  Tqe_Editor* CountField = nullptr;
  Tqe_Editor* TotalField = nullptr;
  std::uint16_t LastItemId = 0;
  std::int32_t LastCount = 0, LastTotal = 0;
};

class Tmir_ChandleryForm;

// A bag cell of the sell stall's owner's view: the entry of the current tab at its column and
// row; a press picks the item for sale (the price input, input kind 5).
class Tmir_ItemImage : public Tqe_Image {
 public:
  static constexpr std::uint32_t kTooltipDelayMs = 400;
  Tmir_ItemImage(Tmir_ChandleryForm& form, std::int32_t column, std::int32_t row)
      : Column(column), Row(row), form_(form) {}
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0, Row = 0;
  std::uint32_t HoverStart = 0;
  std::uint8_t Hovering = 0;

 private:
  Tmir_ChandleryForm& form_;
};

class Tmir_ChandleryForm : public Tqe_Form {
 public:
  static constexpr int kTabs = 4, kColumns = 5, kBagRows = 4;
  static constexpr std::int32_t kThumbStart = 109, kThumbEnd = 310;

  Tmir_ChandleryForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // A press on a row's name asks to take it back (the housing confirmation, kind 5).
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The rows sized from the home handle's row counter, the window shown modal.
  void ShowStall();
  // Into the first row not listed; the row counter grows and numbers it.
  void AddRow(std::string_view name, std::uint16_t itemId, std::int32_t price, std::int32_t itemValue,
              std::uint8_t itemByte, std::uint16_t count);
  // Closed by the player: the server is told (0x9E 28).
  void Close();
  void TabClicked();
  void ScrollChanged();
  // Each tab's largest first row from its item list, the current tab's on the scroll bar.
  void UpdateTabScroll();
  int CurrentTab() const;
  // The item-list index a bag cell shows in the current tab.
  int BagIndex(std::int32_t column, std::int32_t row) const;
  int RowAt(std::int32_t x, std::int32_t y) const;

  SellStallList List;
  StallRowPager Pager;
  std::array<std::int32_t, kTabs> FirstBagRows{}, LastBagRows{};
  std::int32_t ClickedRow = -1;
  bool StallOpen = false;  // from ShowStall to Close
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<Tmir_ItemImage*, kColumns * kBagRows> BagCells{};
  Tqe_ScrollBar* BagScroll = nullptr;
};

class Tmir_Chandlery_BuyerForm : public Tqe_Form {
 public:
  static constexpr int kCart = 12;
  static constexpr std::int64_t kMaxPurchase = 6000000;

  static constexpr std::int32_t kThumbStart = 95, kThumbEnd = 295;

  Tmir_Chandlery_BuyerForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // A press on a row's name chooses it (ChooseRow).
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // A row (0-based, -1 for a press beside the rows) chosen for buying: refused for the house's
  // owner, past the own money or 6,000,000 in all, and past twelve rows; a chosen row stays
  // chosen. The cart is then rebuilt from the chosen rows.
  void ChooseRow(int row);
  void MarkChosen(int row);
  // The chosen rows to the server at once (0x9E 23: number, item id, count, item byte each),
  // then the cart is emptied; nothing while the cart is empty. The marks stay until the answer.
  void Buy();
  std::int64_t PurchaseTotal = 0;

  void ShowStall();
  // After a purchase: the choices go and the window closes as Close does.
  void CloseAfterPurchase();
  // Left without buying (cancel or close): the server is told (0x9E 28).
  void Close();
  int RowAt(std::int32_t x, std::int32_t y) const;
  // The chosen row of a cell (0..11), none when the cell is empty.
  const SellRow* ChosenOfCell(int index) const;

  SellStallList List;
  StallRowPager Pager;
  std::vector<std::uint8_t> Cart;  // chosen row numbers, at most kCart
  std::int32_t ClickedRow = -1;
  bool PurchasePending = false;  // from a purchase asked to the server's answer (the scene report)
  std::array<Tmir_FurnitureItemImage*, kCart> Cells{};
};

// Whether items of the id may be bought up (the listed ranges of ids).
bool IsBuyUpItem(std::uint16_t itemId);
// The shown name of a buy-up kind: the text after ")" or, failing that, after "_" and the byte
// behind it (a mark at the very end keeps the whole name), cut to 12 bytes.
Bytes BuyUpKindName(std::string_view name);

// The open windows, none when closed.
Tmir_RegraterForm* RegraterForm();
Tmir_ChandleryForm* ChandleryForm();
Tmir_Chandlery_BuyerForm* ChandleryBuyerForm();
// Made and added to the window manager when none is open.
Tmir_RegraterForm& OpenRegraterForm();
Tmir_ChandleryForm& OpenChandleryForm();
Tmir_Chandlery_BuyerForm& OpenChandleryBuyerForm();
Tmir_InPutQForm* InPutQForm();
// Every stall window closed without telling the server, for the world's end and tests.
void ResetHomeStalls();
// The open stall windows for the scene report: orders, rows, choices and inputs.
std::string HomeStallLines();
// The stall windows' item cells, the housing dialogs' and the furniture's reach into them.
void RegisterHomeStallWindows();

}  // namespace xv
