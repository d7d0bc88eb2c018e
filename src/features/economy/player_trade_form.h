// The secure trade window: the own bag in four tabs, both offers, both names and the money,
// points and chips of both sides. A press on a bag cell offers the item after the tab's
// tradability checks; a press on an own offer cell takes it back; the amounts are asked and sent.
// Nothing moves here: the server's trade messages move items and money (player_trade.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class Tqe_ScrollBar;
class Tqe_TabButton;
class TLF_PlayerTradeItemForm;

enum class TradeCellKind : std::int32_t { Bag = 0, Own = 1, Partner = 2 };

class TLF_PlayerTradeItemImage : public Tqe_Image {
 public:
  TLF_PlayerTradeItemImage(TLF_PlayerTradeItemForm& form, TradeCellKind kind, std::int32_t column, std::int32_t row);
  void Paint() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t Column = 0;
  std::int32_t Row = 0;
  TradeCellKind Kind = TradeCellKind::Bag;
  bool HoverArmed = false;
  std::uint32_t HoverTick = 0;

 private:
  TLF_PlayerTradeItemForm& form_;
};

// A money, points or chips button: its hint in a yellow box.
class TLF_TradeMoneyButton : public Tqe_Button {
 public:
  void DrawHint() override;
};

class TLF_PlayerTradeItemForm : public Tqe_Form {
 public:
  static constexpr int kTabs = 4;
  static constexpr int kBagColumns = 5, kBagRows = 4;

  TLF_PlayerTradeItemForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void UpdateScrollLimits();
  void SelectTab(int tab);
  void OnScroll();
  void OnCellPressed(const TLF_PlayerTradeItemImage& cell);
  void RequestRemoveItem(std::int32_t column, std::int32_t row);
  void RequestAddItem(std::uint16_t id, std::uint16_t value, std::uint8_t sub);
  void AskMoney();
  void AskPoints();
  void AskCoins();
  void OnMoneyEntered(bool ok, std::int32_t amount);
  void OnPointsEntered(bool ok, std::int32_t amount);
  void OnCoinsEntered(bool ok, std::int32_t amount);
  void OnConfirm();
  // The own item list entry a bag cell shows: list = current tab, slot = (top + row) x 5 + column.
  int BagSlotOf(std::int32_t column, std::int32_t row) const;
  int CurrentTab() const { return Id; }

  // The prompt of an amount entry: the title and the range "0~" + amount + unit, centred.
  static Bytes AmountPrompt(std::string_view title, std::uint64_t available, std::string_view unit);
  // The names as drawn: the two-byte character A1 40 becomes A1 B7; a cut last character gives "".
  static Bytes SanitizeName(std::string_view text);

  std::array<std::int32_t, kTabs> TopRow{};
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<TLF_PlayerTradeItemImage*, kBagColumns * kBagRows> BagCells{};
  std::array<TLF_PlayerTradeItemImage*, 12> OwnCells{};
  std::array<TLF_PlayerTradeItemImage*, 12> PartnerCells{};
  std::array<std::int32_t, kTabs> LastTopRow{};
  Tqe_ScrollBar* ScrollBar = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* SecondButton = nullptr;
  Tqe_Button* ConfirmButton = nullptr;
  TLF_TradeMoneyButton* MoneyButton = nullptr;
  TLF_TradeMoneyButton* PointsButton = nullptr;
  TLF_TradeMoneyButton* ChipsButton = nullptr;
  std::uint16_t OwnPoints = 0, PartnerPoints = 0;
  std::int32_t OwnChips = 0, PartnerChips = 0;
  std::int32_t NumberBoxPicture = -1;
};

}  // namespace xv
