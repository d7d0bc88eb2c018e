// TScrollListBox: a text list box whose rows may carry colour markup, with a TOds_ScrollBar
// inside its right edge; rows follow the bar's top row.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/ods_scroll_bar.h"
#include "ui/qe_list_box.h"
#include "ui/weak_handle.h"

namespace xv {

class TScrollListBox : public Tqe_ListBox {
 public:
  // The scroll bar first, then the list, both children of `parent`; bounds (0, 0, 50, 50).
  static TScrollListBox& Create(Tqe_GrBasic& parent);

  void SetVisible(bool value) override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The bar stands inside the right edge, as tall as the list.
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;
  void SetFontSize(std::uint8_t kind) override;
  void Clear() override;
  // The bar counts one row fewer than the items.
  void AddItem(std::string_view text) override;

  std::int32_t RowPitch() const { return CharHeight + RowGap; }
  std::int32_t TopRow() const;
  void SetRowGap(std::int32_t gap);
  void SetTrackLook(std::string_view name, std::uint16_t width, std::uint16_t height);
  void SetUpButtonLook(std::string_view name, std::int32_t width, std::int32_t height);
  void SetDownButtonLook(std::string_view name, std::int32_t width, std::int32_t height);
  void SetThumbLook(std::string_view name, std::int32_t width, std::int32_t height);

  std::int32_t RowGap = 0;
  WeakHandle<TOds_ScrollBar> ScrollBar;

 private:
  void PlaceBar();
  // Calls `visit(i, n, x, y)` for the rows shown: i from 0 to the bar's VisibleRows, item n.
  template <class F>
  void ForShownRows(F visit) const;
};

}  // namespace xv
