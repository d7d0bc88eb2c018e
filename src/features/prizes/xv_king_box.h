// TXV_KingBox: the champion contest's prizes held for the player ("请选择欲提领物品"); a press
// on an item asks how many to take and sends one claim ("1j"). The server refills or closes it.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tqe_ScrollButton;

class TXV_KingBox : public Tqe_Form {
 public:
  static constexpr std::int32_t kVisibleRows = 10, kThumbTop = 42, kThumbBottom = 264;

  TXV_KingBox();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The rows of the first `count` prizes (count may exceed the entries kept).
  void Open(std::int32_t count);
  static void Close();
  void AmountEntered(bool ok, std::int32_t amount);
  void ScrollUp();
  void ScrollDown();
  void ThumbDragged();
  void PlaceThumb();
  // The visible row under a screen point, -1 for none.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  std::int32_t RowCount = 0;
  std::int32_t FirstRow = 0;
  std::int32_t VisibleRows = 0;
  std::uint16_t ClickedItem = 0;
  Tqe_ScrollButton* Thumb = nullptr;
};

TXV_KingBox* KingBox();
// Made and listed when none is open, then opened with the count.
void ShowKingBox(std::int32_t count);

}  // namespace xv
