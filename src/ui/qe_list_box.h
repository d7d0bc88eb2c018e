// Tqe_ListBox: text rows over a string list with one selected row; the base of the list
// variants, which reuse its rows, item operations and click selection and draw their own way.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class Tqe_ListBox : public Tqe_GrBasic {
 public:
  // Bounds (0, 0, 50, 50), small glyphs, nothing selected.
  Tqe_ListBox();

  void Paint() override {}
  // The base look: a green box, rows in the small glyphs whatever the font size, not clipped.
  void PaintAndHitTest(PaintHandler& handler) override;
  // Selects the first row under the press, then fires OnSelect also when no row was hit.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Kinds 0..2 set the cell size too; another kind changes only the kind.
  virtual void SetFontSize(std::uint8_t kind);
  virtual void Clear();
  // With AutoSize the box grows by a row and widens to the row's bytes.
  virtual void AddItem(std::string_view text);

  std::int32_t ItemIndex = -1;
  bool AutoSize = true;
  // The variants' hover-highlight and click-select flags.
  bool HoverHighlight = true;
  bool ClickSelect = true;
  std::uint8_t FontSizeKind = 0;
  std::vector<Bytes> Items;
  std::function<void(std::int32_t index)> OnSelect;
  // Normal text, hover font, hover back, selected font, selected back.
  std::array<std::uint16_t, 5> ListColors{0xF800, 0x07E0, 0xF800, 0xFFE0, 0x001F};
  std::int32_t CharWidth = 8;
  std::int32_t CharHeight = 15;

 protected:
  // Row i's rectangle on the screen in the base layout.
  WidgetRect RowRect(std::size_t i) const;
};

// An auto-sized list box grows by a row for `text` and widens to hold its bytes.
void GrowListBoxFor(Tqe_GrBasic& box, std::string_view text, std::int32_t charWidth, std::int32_t charHeight);

}  // namespace xv
