// The list boxes of the recipe window, the hall construction editor (part list, store list,
// store-or-withdraw menu) and the home-furnishing editor (part list, store list): Tqe_ListBox
// with their own row drawing and clicks. A row r has its text at (box left + dx, box top + r x
// row height + 10); the paged ones show page x n .. page x n + n - 1 of their items, the page read
// from the owning window each frame through the box's pager.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/qe_list_box.h"

namespace xv {

// What a list box reads of and tells the window it belongs to; unset: page 0, nothing chosen.
struct ListBoxPager {
  std::function<std::int32_t()> page;
  // The recipe window: its chosen index, the choice of an index, and a row's product and
  // sub-value for the tooltip and the picture.
  std::function<std::int32_t()> chosenIndex;
  std::function<void(std::int32_t index)> choose;
  std::function<std::uint16_t(std::int32_t index)> productOf;
  std::function<std::uint8_t(std::int32_t index)> subValueOf;
  // The part lists: the window's pick flag and its part pick.
  std::function<std::int32_t()> pickFlag;
  std::function<void(std::int32_t flag)> setPickFlag;
  std::function<void(std::int32_t index)> pickListPart;
};

// The common row looks.
enum class RowLook : std::uint8_t { Normal, White, Hover, HoverWhiteBack, Selected };
void DrawListRow(std::int32_t x, std::int32_t y, std::string_view text, RowLook look, std::int32_t width,
                 std::int32_t rowHeight);

// The recipe list: 14 rows a page, a tooltip for the row under the mouse, the chosen row's
// product picture beside the list.
class TVex_ListBox3 : public Tqe_ListBox {
 public:
  static constexpr std::int32_t kRowsPerPage = 14;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;
  void SetAutoSize(bool flag) { AutoSize = flag; }
  void SetRowHeight(std::int32_t h) { CharHeight = h; }

  std::int16_t HoverRow = -1;
  ListBoxPager Pager;

 protected:
  std::int32_t Page() const { return Pager.page ? Pager.page() : 0; }
  // The hit rectangle of row r with the text of item `item`, widened to the right.
  WidgetRect RowHit(std::int32_t r, std::size_t item, std::int32_t dx, std::int32_t widen) const;
};

// The recipe description: every item in white, no hover or selection.
class TVex_ListBox4 : public Tqe_ListBox {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  void SetAutoSize(bool flag) { AutoSize = flag; }
  void SetRowHeight(std::int32_t h) { CharHeight = h; }
};

// The hall editor's part list: 10 rows a page; the chosen row picks its part while the window's
// pick flag is below 2.
class TVex_ListBox5 : public TVex_ListBox3 {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

// The hall store's item list: a header and 10 rows a page, display only (never the hit widget).
class TVex_ListBox6 : public TVex_ListBox3 {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
};

// The store-or-withdraw menu: row 0 opens the bank item window, row 1 asks for the container
// list; any click closes the menu.
class TVex_ListBox7 : public TVex_ListBox3 {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::function<void()> openBankItemWindow;
  std::function<void()> askContainers;  // 147 with sub-code 10 and the container flag
  std::function<void()> closeMenu;
};

// The home editor's lists.
class TROV_ListBox3 : public Tqe_ListBox {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void SetAutoSize(bool flag) { AutoSize = flag; }
  void SetRowHeight(std::int32_t h) { CharHeight = h; }

  ListBoxPager Pager;
};

class TROV_ListBox5 : public TROV_ListBox3 {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

class TROV_ListBox6 : public TROV_ListBox3 {
 public:
  void PaintAndHitTest(PaintHandler& handler) override;
};

}  // namespace xv
