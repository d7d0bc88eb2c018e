// Tqe_PrizeForm: the prize order window after a tournament. The three order cells hold the
// prizes of places one to three, the grid the rest of the prize group; the player exchanges
// cells by dragging and OK sends the three prizes in place order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/hover_item_cell.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_ModalButton;

// One of the window's 21 cells: the item it holds (0 empty), drawn unless carried, with the
// shared delayed tooltip; a press stops the hover.
class Tqe_PrizeImage : public HoverItemCell {
 public:
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void DblClick() override {}
  // The item, active with one and inactive without.
  void Hold(std::uint32_t item);

  std::uint32_t Item = 0;

 protected:
  std::optional<ItemKey> ShownItem() const override;
};

class Tqe_PrizeForm : public Tqe_Form {
 public:
  static constexpr int kGridColumns = 6, kGridRows = 3, kPlaces = 3, kTableEntries = 15;

  // 140, 60, 511 x 413, "gif001" ("gif001s" simplified), its cells, arrows, thumb and buttons.
  Tqe_PrizeForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Every cell empty and inactive.
  void ClearCells();
  // The first `count` ids (at most 8) placed by the prize group's table row; false (nothing
  // placed) for a group outside 1..3.
  bool SetPrizes(std::size_t count, const std::array<std::uint16_t, 8>& items, std::uint8_t group);
  // Refused with a notice while an order cell is empty; else contest command 6 and hidden.
  void SendPrizeOrder();
  // The drop of a dragged cell: two prize cells of this window exchange item and state.
  void SwapCells(Tqe_Image& dragged, Tqe_GrBasic* target);

  // Grid cell 3·column + row.
  Tqe_PrizeImage& GridCell(int column, int row) { return *grid_[static_cast<std::size_t>(3 * column + row)]; }
  Tqe_PrizeImage& OrderCell(int place) { return *order_[static_cast<std::size_t>(place)]; }

  Tqe_Button* OkButton = nullptr;
  Tqe_ModalButton* CancelButton = nullptr;

 private:
  std::array<Tqe_PrizeImage*, kGridColumns * kGridRows> grid_{};
  std::array<Tqe_PrizeImage*, kPlaces> order_{};
};

// The one window, null until the first prize answer.
Tqe_PrizeForm* PrizeForm();
// The prize answer: made on first use, cleared, filled and brought up (a bad group leaves it
// cleared and hidden).
void ShowPrizeChoice(std::uint8_t group, const std::vector<std::uint16_t>& items);
// Forgets the window (tests).
void ResetPrizeForm();

}  // namespace xv
