// The home stalls' windows, least for now: the buy-up stall Tmir_RegraterForm (twelve orders,
// their order-number marks and the kind table) and the sell stall's owner's view
// Tmir_ChandleryForm and buyer's view Tmir_Chandlery_BuyerForm (thirty rows, the list's paging
// and the buyer's cart). Message 188 fills them; each is one instance made on first need and
// added once to the window manager. Their drawing and input are not built yet.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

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

  Tmir_RegraterForm();
  void Paint() override {}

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
  // (0x9E 17: number, item id, count, total). False, with the refusal shown, otherwise.
  bool PlaceOrder(std::string_view countText, std::string_view totalText);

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

class Tmir_ChandleryForm : public Tqe_Form {
 public:
  Tmir_ChandleryForm();
  void Paint() override {}

  // The rows sized from the home handle's row counter, the window shown modal.
  void ShowStall();
  // Into the first row not listed; the row counter grows and numbers it.
  void AddRow(std::string_view name, std::uint16_t itemId, std::int32_t price, std::int32_t itemValue,
              std::uint8_t itemByte, std::uint16_t count);
  // Closed by the player: the server is told (0x9E 28).
  void Close();

  SellStallList List;
};

class Tmir_Chandlery_BuyerForm : public Tqe_Form {
 public:
  static constexpr int kCart = 12;
  static constexpr std::int64_t kMaxPurchase = 6000000;

  Tmir_Chandlery_BuyerForm();
  void Paint() override {}

  // A row (0-based) chosen for buying: refused for the house's owner, past the own money or
  // 6,000,000 in all, and past twelve rows; a chosen row stays chosen.
  void ChooseRow(int row);
  // The chosen rows to the server at once (0x9E 23: number, item id, count, item byte each);
  // nothing while nothing is chosen or a purchase is unanswered.
  void Buy();
  std::int64_t PurchaseTotal = 0;

  void ShowStall();
  // After a purchase: the window closes and its choices go.
  void CloseAfterPurchase();
  void Close();

  SellStallList List;
  std::vector<std::uint8_t> Cart;  // chosen row numbers, at most kCart
  bool PurchasePending = false;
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
// Every stall window closed without telling the server, for the world's end and tests.
void ResetHomeStalls();

}  // namespace xv
