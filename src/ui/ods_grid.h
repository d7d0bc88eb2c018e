// TOds_Grid: item cells (TOds_GridImage) in a block of columns x rows over one or more pages of
// item records, with optional tabs choosing the page and a row scroller; items are dragged from
// a cell of one grid onto a cell of another, where the target grid's events may refuse them,
// and otherwise move or swap. Hovering an item opens its tooltip.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_image.h"
#include "ui/qe_tab_button.h"
#include "ui/weak_handle.h"

namespace xv {

// One item record of a page; windows of other subsystems read and write them directly. The
// fields keep their natural alignment (no packing), so that references to them are sound.
struct rGridCell {
  std::uint16_t ItemId = 0;  // 0 = free
  std::uint16_t Value = 0;
  std::uint8_t Sub = 0;
  std::uint8_t State = 0;  // 0 and 0x80 are the ordinary states
  std::uint8_t Kind = 0;   // 1 shown, 3 hidden (another state, or moved away), 0 cleared
  std::uint8_t Draggable = 0;
  std::uint8_t Owner = 0;  // OwnerTag of the grid that made the record
};

inline constexpr std::uint8_t kGridKindShown = 1;
inline constexpr std::uint8_t kGridKindHidden = 3;
inline constexpr std::uint32_t kGridTooltipDelayMs = 400;
inline constexpr std::int32_t kGridCellPitch = 40;
inline constexpr std::int32_t kGridCellSide = 36;

class TOds_Grid;

class TOds_GridImage : public Tqe_Image {
 public:
  // Shows the record under the cell when it is usable, at the mouse while dragged; opens the
  // tooltip once the mouse has rested on an item more than 400 ms.
  void Paint() override;
  // Empty cells take the mouse too, so that they can receive drops.
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseEnter() override;
  // Closes the tooltip.
  void MouseLeave() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  TOds_Grid* Grid() const;
  // The record index of the cell in its grid's current page.
  std::int32_t RecordIndex() const;
  // The cell's rectangle on the screen: placed in the grid's parent window.
  WidgetRect CellScreenRect() const;

  bool Hovering = false;
  std::uint32_t HoverStart = 0;
  std::int32_t Column = 0;
  std::int32_t Row = 0;
};

// (ItemId, Value, Sub, Flag, Index, Text); false cancels a drop at that point.
using GridItemEvent = std::function<bool(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub,
                                         std::uint8_t flag, std::uint16_t index, const Bytes& text)>;

class TOds_Grid : public Tqe_GrBasic {
 public:
  // The background picture and the scroll bar's track; the owning window's Paint calls it.
  void Paint() override;
  // The current tab once more (over its neighbours), then the cells column by column.
  void PaintAndHitTest(PaintHandler& handler) override;

  void SetPicture(std::string_view name);
  // All zeros: the standard four-tab layout filled from the own character. Otherwise a block of
  // rows x columns over TabCount tabbed pages, or one page of `columns` free records.
  void Setup(std::uint8_t rows, std::uint8_t columns, std::uint8_t tabCount, std::uint8_t ownerTag);
  // The standard layout filled from the own child's lists.
  void SetupChildItems();
  // The standard layout filled from the own character's lists through filter 1..4.
  void SetupInlayItems(std::uint8_t filter);
  void FillFromRole();
  void FillFromChild();
  // Rectangles are (x, y, width, height) from the grid's Left/Top.
  void AttachScrollBar(const WidgetRect& bar, std::string_view upPicture, const WidgetRect& up,
                       std::string_view downPicture, const WidgetRect& down, std::string_view thumbPicture,
                       const WidgetRect& thumb, std::uint8_t thumbRange, std::uint8_t visibleRows);

  // Page numbers are 1-based, page indexes 0-based; pages the grid does not have are ignored.
  void PutItem(std::int32_t page, std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t state);
  bool PutInFreeCell(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t state,
                     std::uint8_t draggable, std::int32_t pageIndex);
  void AddItemToPage(std::int32_t page, std::uint16_t itemId, std::uint16_t value, std::uint8_t sub,
                     std::uint8_t draggable);
  // The page by the item's category; the State argument is not kept.
  void AddItemByKind(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t state,
                     std::uint8_t draggable);
  void PutItemAt(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t state,
                 std::uint8_t draggable, std::int32_t index, bool overwrite);
  // Position -1: the first matching record of the page.
  void RemoveItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t page,
                  std::int32_t position);
  void RemoveItemsByKind(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t count);
  void MoveAllItems(std::int32_t page, TOds_Grid& target);
  // The tabs' click: the page of the tab whose Id the window holds.
  void SwitchPage();
  void ScrollDownRows(std::uint8_t n);
  // Every cell's OnDrop.
  void DropCell(Tqe_Image& source, Tqe_GrBasic* target);
  // Orders every page's records by item id, free records last.
  void SortCells();
  static bool ShouldSwapCells(const rGridCell& j, const rGridCell& k);

  std::int32_t CurrentPage() const { return Id; }
  std::size_t PageCount() const { return Pages.size(); }
  std::uint16_t PageCounts(std::size_t page) const {
    return page < Pages.size() ? static_cast<std::uint16_t>(Pages[page].size()) : 0;
  }
  // The record at `index` of page `page` (0-based), or none.
  rGridCell* RecordAt(std::int32_t page, std::int32_t index);
  TOds_GridImage* CellAt(std::int32_t column, std::int32_t row) const;
  TOds_ScrollBar* Bar() const { return ScrollBar.get(); }
  Tqe_TabButton* Tab(std::size_t i) const { return i < Tabs.size() ? Tabs[i].get() : nullptr; }

  std::uint8_t OwnerTag = 0;
  std::vector<std::int32_t> PageTopRow;
  std::vector<WeakHandle<Tqe_TabButton>> Tabs;
  std::vector<std::vector<TOds_GridImage*>> Cells;  // [column][row]
  bool KindPaged = false;
  bool DragLocked = false;
  bool NoSwap = false;
  std::uint8_t Rows = 0, Columns = 0, TabCount = 0;
  WeakHandle<TOds_ScrollBar> ScrollBar;
  std::vector<std::vector<rGridCell>> Pages;
  std::function<bool(std::uint16_t itemId, std::int32_t page)> OnCanAccept;
  GridItemEvent OnCellLeftUp;
  GridItemEvent OnCellRightDown;
  GridItemEvent OnItemDropped;
  GridItemEvent OnItemDisplaced;
  GridItemEvent OnDropSource;

 private:
  void StandardLayout();
  // Frees the cells, tabs and scroll bar of an earlier set-up.
  void ClearLayout();
  void MakeTabs(std::size_t count, bool standardPictures);
  void MakeCells();
  void SetBarCount(std::int32_t page);
  void FillFromLists(const std::function<bool(int list, std::uint16_t id)>& admit);
  rGridCell OwnRecord(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t state) const;
};

// True when the item has a record and the state lets the grid show it.
bool IsGridRecordUsable(const rGridCell& record, std::int32_t page);

}  // namespace xv
