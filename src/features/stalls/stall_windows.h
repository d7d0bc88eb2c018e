// The five windows of a stall kind, each at most once: the seller's item window (carried items
// on the left, the stall's goods on the right, four action labels), the price window, the
// unit-price input, the buyer's purchase window and the shout window. They change nothing of the
// stall themselves: every action becomes a request of family 0xA0 and the server's answers
// (message 189) update the own character's stall list and call back into them. TB_… are the
// portable stall's windows, TK_… the rented stall's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "core/byte_string.h"
#include "core/gbk_text.h"
#include "features/stalls/stall_ctrl.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Grid;
class TB_ListBox;
class Tqe_MsgSender;

// What the stalls read of the world and the stage; tests fill them, the game's wiring at start-up.
// Unset links answer "no", 0 or nothing.
struct StallLinks {
  std::function<Tqe_MsgSender*()> sender;
  std::function<int()> sceneKind;
  std::function<int()> mapId;
  // The own man's map position; none without an own man.
  std::function<std::optional<std::pair<int, int>>()> ownPosition;
  std::function<void()> haltOwnMan;
  std::function<bool(int column, int row)> tileBlocked16;       // the tile map (cells of 16)
  std::function<bool(int column, int row)> itemNpcCell;         // a placed item-NPC's cell
  std::function<bool(int row, int column)> sceneBlockedCell;    // the picture scene (cells of 20)
  std::function<std::uint32_t()> ownId;
  // The rented stall: term left (seconds, as last reported), the control bar's open flag, the
  // carpet chooser and the money box window.
  std::function<std::int64_t()> rentTerm;
  std::function<bool()> rentedStallOpen;
  std::function<void(bool open)> setRentedStallOpen;
  std::function<void()> openCarpetChooser;
  std::function<void()> openMoneyBox;
  std::function<std::uint32_t()> rentMoney;
};
StallLinks& StallLinkSet();
void ResetStallLinks();

// The stall is set out: the own man's stall is on the map (or, for the rented stall, the control
// bar's flag says so).
bool OwnStallOut(StallKind kind);

// The one instance of a stall window: made and listed by OpenInstance, found by Instance, and
// closed (modal state off, out of the window list, freed after the frame; false when none was
// open).
template <class W>
struct StallWindow {
  static W* Instance();
  static W& OpenInstance();
  static bool CloseTheInstance();
};

template <StallKind K>
class StallInOutItemForm : public Tqe_Form {
 public:
  StallInOutItemForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  static StallInOutItemForm* Instance() { return StallWindow<StallInOutItemForm>::Instance(); }
  static StallInOutItemForm& OpenInstance() { return StallWindow<StallInOutItemForm>::OpenInstance(); }
  static void CloseInstance();
  void CloseClicked() { CloseInstance(); }
  void RefreshAndShow();
  void Refresh();
  void UpdateRow(const StallGoodsRecord& record, bool putBack);
  int RowOf(std::uint16_t itemId, std::uint16_t extraValue) const;
  int StallCountOf(std::uint16_t itemId, std::uint16_t extraValue) const;
  void ApplyPendingPrice(std::uint16_t itemId, std::uint16_t extraValue);
  bool PutInOne(std::uint16_t itemId, std::uint16_t extraValue, std::uint16_t cell, std::uint8_t sub);
  bool AskPutIn(std::uint16_t itemId, std::uint16_t extraValue, std::uint16_t cell, std::uint8_t sub);
  void PutInAnswered(bool ok, std::int32_t amount);
  void TakeOutOne(int row);
  void AskTakeOut(int row);
  void TakeOutAnswered(bool ok, std::int32_t amount);
  void RowHover(int row);
  void DoAction(int action);
  // Screen rectangle of action label 0..3.
  WidgetRect LabelRect(int action) const;

  TOds_Grid* Grid = nullptr;
  // Row n shows record n of Rows.
  TB_ListBox* List = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::array<StallGoodsRecord, kStallKinds> Rows{};
  int RowCount = 0;
  int HoveredRow = -1;
  Bytes PriceCaption, PriceText;
  StallGoodsRecord Prompted{};
  int PromptLargest = 0;

 private:
  // The checks shared by both ways of putting goods in; false after a refusal.
  bool MayPutIn(std::uint16_t itemId, std::uint16_t extraValue, std::uint8_t sub, bool oneUnit);
  bool GoodsMoveBlocked();
  bool TermOver();
};

template <StallKind K>
class SetItemPriceForm : public Tqe_Form {
 public:
  SetItemPriceForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  static SetItemPriceForm* Instance() { return StallWindow<SetItemPriceForm>::Instance(); }
  static SetItemPriceForm& OpenInstance() { return StallWindow<SetItemPriceForm>::OpenInstance(); }
  static void CloseInstance();
  void ShowFor(StallInOutItemForm<K>* itemWindow);
  void Refresh();
  int RowOf(std::uint16_t itemId, std::uint16_t extraValue) const;
  void AskPrice(int row);
  void AskCancelSale(int row);
  void CancelSaleAnswered(bool ok, int row);
  void PriceEntered(int row, std::uint16_t priceItemId, std::int32_t count, std::int64_t money);
  void RowHover(int row);
  void ApplyPendingPrice(std::uint16_t itemId, std::uint16_t extraValue);

  // Row n shows record n of Rows.
  TB_ListBox* List = nullptr;
  std::array<StallGoodsRecord, kStallKinds> Rows{};
  int RowCount = 0;
  int HoveredRow = -1;
  Bytes PriceCaption, PriceText;
  Tqe_Button* CloseButton = nullptr;
  bool BoundToItemWindow = false;
};

template <StallKind K>
class InputPriceForm : public Tqe_Form {
 public:
  using Callback = std::function<void(int row, std::uint16_t priceItemId, std::int32_t count, std::int64_t money)>;
  InputPriceForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  static InputPriceForm* Instance() { return StallWindow<InputPriceForm>::Instance(); }
  static InputPriceForm& OpenInstance() { return StallWindow<InputPriceForm>::OpenInstance(); }
  static void CloseInstance();
  void CancelClicked() { CloseInstance(); }
  void Ask(int row, std::string_view title, std::uint32_t money, std::uint16_t priceCount, std::string_view priceName,
           Callback callback);
  void OkClicked();

  Bytes Title = GbkString<"《请输入单价》">();
  Tqe_Editor* NameInput = nullptr;
  Tqe_Editor* CountInput = nullptr;
  Tqe_Editor* MoneyInput = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  int Row = -1;
  Callback OnPrice;
};

template <StallKind K>
class StallTradeForm : public Tqe_Form {
 public:
  StallTradeForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  static StallTradeForm* Instance() { return StallWindow<StallTradeForm>::Instance(); }
  static StallTradeForm& OpenInstance() { return StallWindow<StallTradeForm>::OpenInstance(); }
  static void CloseInstance();
  void CancelClicked() { CloseInstance(); }
  void ShowGoods(const StallGoodsRecord& record);
  static std::int64_t MaxPurchase(const StallGoodsRecord& record);
  void BuyClicked();

  StallGoodsRecord Goods{};
  std::int64_t Largest = 0;
  Bytes RemainingText, PriceText, PromptText;
  bool TooltipShown = false;  // the goods' tooltip opened while the mouse rests on their picture
  Tqe_Editor* QuantityInput = nullptr;
  Tqe_Button* BuyButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

template <StallKind K>
class SetHawkString : public Tqe_Form {
 public:
  SetHawkString();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  static SetHawkString* Instance() { return StallWindow<SetHawkString>::Instance(); }
  static SetHawkString& OpenInstance() { return StallWindow<SetHawkString>::OpenInstance(); }
  static void CloseInstance();
  void CancelClicked() { CloseInstance(); }
  void ShowFor(StallInOutItemForm<K>* itemWindow);
  void LoadLines();
  void OkClicked();

  std::array<Tqe_Editor*, 5> LineInputs{};
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  bool BoundToItemWindow = false;
};

using TB_StallInOutItemForm = StallInOutItemForm<StallKind::Portable>;
using TK_StallInOutItemForm = StallInOutItemForm<StallKind::Rented>;
using TB_SetItemPriceForm = SetItemPriceForm<StallKind::Portable>;
using TK_SetItemPriceForm = SetItemPriceForm<StallKind::Rented>;
using TB_InputPriceForm = InputPriceForm<StallKind::Portable>;
using TK_InputPriceForm = InputPriceForm<StallKind::Rented>;
using TB_StallTradeForm = StallTradeForm<StallKind::Portable>;
using TK_StallTradeForm = StallTradeForm<StallKind::Rented>;
using TB_SetHawkString = SetHawkString<StallKind::Portable>;
using TK_SetHawkString = SetHawkString<StallKind::Rented>;

// Using the stall item: the portable stall's item window opens when the trade level is not 0
// (else "商道等级不足"); the rented stall's opens always.
bool UseStallItem(StallKind kind);
// Every open window of the kind closed.
void CloseStallWindows(StallKind kind);

}  // namespace xv
