// TVex_Store_Form: the modal NPC shop window (own items, stock, the buy or sell selection, tabs,
// confirm, clear and close) and TVex_ItemImage, one item cell of it. The window exists from the
// server's first price list (message 27) until the close button; it only calls the current
// shop's operations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_image.h"

namespace xv {

class Tqe_FixedLabel;
class Tqe_ScrollButton;
class Tqe_TabButton;
class TVex_Store_Form;

class TVex_ItemImage : public Tqe_Image {
 public:
  TVex_ItemImage(TVex_Store_Form& form, std::uint32_t kind, std::int32_t column, std::int32_t row);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The 0-based index into its grid's source (own list, stock or selection slot).
  int SourceIndex() const;

  TVex_Store_Form& Form;
  std::uint32_t GridKind = 0;  // 0 own items, 1 stock, 2 buy selection, 3 sell selection
  std::int32_t Column = 0;
  std::int32_t Row = 0;
  std::uint8_t Hovering = 0;
  std::uint32_t HoverStart = 0;
};

class TVex_Store_Form : public Tqe_Form {
 public:
  static constexpr int kVisibleRows = 4;
  static constexpr std::int32_t kThumbTop = 152, kThumbBottom = 244;

  TVex_Store_Form();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Own-grid rows again from the role's list (after a purchase).
  void RecountBagRows();
  // Rows of a grid of n items: a grid scrolls until its last row of items is the top row.
  static std::int32_t RowTotalOf(std::int32_t items);
  void ScrollUp(int grid);
  void ScrollDown(int grid);
  void PlaceThumb(int grid);
  void ThumbDragged(int grid);
  void SelectTab(std::uint8_t mode);
  void ConfirmClick();
  void ClearClick();
  void CloseClick();

  std::int32_t OwnRowTotal = 0;
  std::int32_t StockRowTotal = 0;
  std::int32_t VisibleRows = kVisibleRows;
  std::array<std::uint8_t, 4> FirstRows{};
  std::array<TVex_ItemImage*, 88> Cells{};
  std::int32_t OwnFirst = 0;
  std::int32_t StockFirst = 0;
  std::array<Tqe_Button*, 2> UpButtons{};
  std::array<Tqe_Button*, 2> DownButtons{};
  std::array<Tqe_ScrollButton*, 2> Thumbs{};
  Tqe_TabButton* BuyTab = nullptr;
  Tqe_TabButton* SellTab = nullptr;
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_Button* ClearButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_FixedLabel* TotalLabel = nullptr;
  Tqe_FixedLabel* MoneyLabel = nullptr;

 private:
  std::int32_t& FirstOf(int grid) { return grid == 0 ? OwnFirst : StockFirst; }
  std::int32_t RowTotal(int grid) const { return grid == 0 ? OwnRowTotal : StockRowTotal; }
};

// The shop window, or nullptr.
TVex_Store_Form* StoreForm();
// Made, added to the window manager, shown, focused and made modal; the existing one when open.
TVex_Store_Form& OpenStoreForm();
// Modal state off, queued for freeing, the reference cleared.
void CloseStoreForm();

// What the close reaches outside the shop: the scene effect that opened it and the command
// window's pending-service marker (58204 while the talk window opened the shop). Unset: nothing.
struct ShopCloseLinks {
  std::function<void()> finishEffect;
  std::function<std::int32_t()> pendingServiceMarker;
  std::function<void()> clearPendingServiceMarker;
  std::function<std::uint32_t()> now;  // unset: the frame clock
};
ShopCloseLinks& ShopCloseLinkSet();

}  // namespace xv
