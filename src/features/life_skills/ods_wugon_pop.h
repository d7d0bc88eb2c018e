// TOds_WugonPop: the pop-up list of the self-made art windows: kind 1 the builder's list (its
// rows, and beside them the reference arts' levels, red below 60), kind 2 the light stage's
// sound list. A pressed row goes to the window that owns the list.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_pop_form.h"

namespace xv {

class TOds_WugonPop : public TOds_PopForm {
 public:
  static constexpr std::uint8_t kBuilderList = 1, kSoundList = 2;
  explicit TOds_WugonPop(std::uint8_t kind);

  void CreateScrollParts() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // New rows (and, for reference arts, their levels), back to the first.
  void SetRows(std::vector<Bytes> rows, std::vector<std::uint16_t> levels = {});
  // The row (0 first) under a point of the list, -1 when none.
  int RowAt(std::int32_t x, std::int32_t y) const;

  std::uint8_t Kind = kBuilderList;
  std::vector<Bytes> Rows;
  std::vector<std::uint16_t> Levels;
  std::function<void(int row)> OnRowChosen;
};

}  // namespace xv
