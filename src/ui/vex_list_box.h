// TVex_ListBox: the list of the mail list window: one row per mail with a check mark in front;
// clicking a row asks for that mail, clicking the mark toggles it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class TVex_ListBox : public Tqe_GrBasic {
 public:
  TVex_ListBox();

  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Clear();
  void SetFontSize(std::uint8_t kind);
  void SetAutoSize(bool on) { AutoSize = on; }
  // Appends a row (not a mark); with AutoSize the box grows to hold it.
  void AddItem(std::string_view text);

  bool AutoSize = true;
  std::int32_t ItemIndex = -1;
  std::uint8_t FontSizeKind = 0;
  std::vector<Bytes> Items;
  std::int32_t CharWidth = 8;
  std::int32_t CharHeight = 15;
  std::int32_t FirstRow = 0;
  std::int32_t VisibleRows = 0;
  // One per item: "0" unmarked, anything else marked. A row without a mark counts as unmarked.
  std::vector<Bytes> Marks;
  // The mail request of a clicked row (message 58 with the row's index as one byte), bound by
  // the mail list window.
  std::function<void(std::uint8_t index)> OnRequestMail;
};

}  // namespace xv
