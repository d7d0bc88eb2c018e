// TB_ItemGrid: item icons in cells that the owner lays out, a tooltip once the mouse has rested
// 2,000 ms on one item, and press events with the hovered item's index. TB_Label: a label that
// reports a left press with its id.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/qe_gr_basic.h"
#include "ui/qe_label.h"

namespace xv {

inline constexpr std::uint32_t kItemGridTooltipMs = 2000;

struct TB_GridItem {
  std::uint16_t ItemId = 0;
  std::uint16_t Icon = 0;
  std::uint8_t Flag = 0;
  bool operator==(const TB_GridItem&) const = default;
};

// A cell's place relative to the parent window's client origin.
struct TB_GridCell {
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

class TB_ItemGrid : public Tqe_GrBasic {
 public:
  TB_ItemGrid();

  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void DblClick() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Empty cells, `rows` × `columns`, for the owner to place; the first row on show is row 1.
  void SetLayout(std::uint8_t columns, std::uint8_t rows);
  void AddItem(const TB_GridItem& item) { Items.push_back(item); }
  void DeleteItem(std::int32_t index);
  void Clear();
  TB_GridItem GetItem(std::int32_t index) const;
  std::uint16_t Count() const { return static_cast<std::uint16_t>(Items.size()); }
  // The item under the window manager's mouse point, -1 for none.
  std::int32_t HitIndex() const;
  TB_GridCell& Cell(std::int32_t row, std::int32_t column) {
    return Cells[static_cast<std::size_t>(row * Columns + column)];
  }

  std::uint32_t HoverStart = 0;
  std::uint8_t LayoutSet = 0;
  std::uint8_t Columns = 0;
  std::uint8_t Rows = 0;
  std::vector<TB_GridItem> Items;
  std::int32_t Hovered = 0;
  std::function<void(std::int32_t index)> OnDblClick;
  std::function<void(std::int32_t index)> OnLeftDown;
  std::function<void(std::int32_t index)> OnLeftUp;
  std::function<void(std::int32_t index)> OnRightDown;
  std::vector<TB_GridCell> Cells;
  std::uint8_t TopRow = 0;
  std::uint8_t TooltipShown = 0;

 private:
  std::int32_t HitIndexAt(std::int32_t mouseX, std::int32_t mouseY) const;
  void FireForHovered(const std::function<void(std::int32_t)>& event) const;
};

class TB_Label : public Tqe_Label {
 public:
  TB_Label() { Enabled = true; }
  void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) override {
    if (Enabled && OnClick) OnClick(Id);
  }

  std::function<void(std::int32_t id)> OnClick;
};

}  // namespace xv
