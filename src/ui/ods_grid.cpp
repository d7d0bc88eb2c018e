/*
 * Shows pages of item records through a fixed block of cell widgets, so scrolling changes which
 * record a cell looks up while the widgets stay put. A set-up call builds tabs, cells and, for the
 * standard layout, a scroll bar; the fill, put and add methods then supply the records. The grid's
 * Id is the current page index, and a cell finds its record from that page's saved top row, which
 * the grid's Paint copies from the bar. A cell's Paint also sets Inactive, and the mouse and drop
 * handlers read that flag, so input follows what was last drawn. A drop ends in DropCell, which
 * asks the target grid's events before it changes records in either grid.
 */
#include "ui/ods_grid.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/item_ids.h"
#include "core/item_table.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "ui/grid_item_source.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

// Drops the 0x80 bit before the usability test: 0x80 is then judged as state 0 and passes, while
// 0x90 becomes 16 and fails.
constexpr std::uint8_t kStateMask = 0x7F;
constexpr std::uint8_t kShopMarkState = 0x80;
// ShouldSwapCells compares this with the whole State byte, so 0x91 does not count as 17 there.
constexpr std::uint8_t kSortLastState = 17;
constexpr std::uint8_t kFirstUnusableState = 16;
constexpr std::uint16_t kThirdPageHiddenFirst = 47037;
constexpr std::uint16_t kThirdPageHiddenLast = 47072;
constexpr int kStandardPages = 4;
constexpr std::uint8_t kStandardRows = 4;
constexpr std::uint8_t kStandardColumns = 5;
// The pitch is smaller than the tab width, so neighbours overlap by 6: tab 0 reaches Left + 56 and
// tab 1 starts at Left + 50. That is why PaintAndHitTest handles the current tab again.
constexpr std::int32_t kTabPitch = 50;
constexpr std::int32_t kTabWidth = 56;
constexpr std::int32_t kTabHeight = 20;
constexpr std::int32_t kCellInset = 4;
constexpr std::size_t kOwnListRoom = 515;
// Rows of empty cells the scroll bar lets the player scroll past the last record.
constexpr std::int32_t kBarSpareRows = 4;

bool OrdinaryState(std::uint8_t state) { return state == 0 || state == kShopMarkState; }

// The slot stays in its page, so the indexes of the records after it do not shift. State and Owner
// keep their old values; ItemId 0 alone marks the slot as free for FirstFree.
void ClearRecord(rGridCell& r) {
  r.ItemId = 0;
  r.Value = 0;
  r.Sub = 0;
  r.Draggable = 0;
  r.Kind = 0;
}

bool Matches(const rGridCell& r, std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  return r.ItemId == id && r.Value == value && r.Sub == sub;
}

// The index of the first free record of the page, or -1.
std::int32_t FirstFree(const std::vector<rGridCell>& page) {
  for (std::size_t i = 0; i < page.size(); ++i)
    if (page[i].ItemId == 0) return static_cast<std::int32_t>(i);
  return -1;
}

// Index 0 counts as no record, and the upper bound keeps the index inside the item table.
bool ItemHasRecord(std::uint16_t id) {
  const std::uint16_t index = ItemIndexOf(id);
  return index != 0 && index < kItemTableRoom;
}

}  // namespace

// Kind and State are separate tests: a record with Kind 1 is still refused from state 16 up, and
// one with state 0 is refused when its Kind is 3. The id range is barred only on page index 2, the
// third page.
bool IsGridRecordUsable(const rGridCell& record, std::int32_t page) {
  if (record.ItemId == 0 || record.Kind != kGridKindShown || !ItemHasRecord(record.ItemId)) return false;
  if ((record.State & kStateMask) >= kFirstUnusableState) return false;
  return !(page == 2 && record.ItemId >= kThirdPageHiddenFirst && record.ItemId <= kThirdPageHiddenLast);
}

// ---- TOds_GridImage ----

TOds_Grid* TOds_GridImage::Grid() const { return dynamic_cast<TOds_Grid*>(Parent); }

// With 5 columns and a saved top row of 2, the cell in row 1, column 3 gives (2 + 1) * 5 + 3 = 18.
// The result may lie past the last record, and is -1 without a grid; RecordAt answers both with
// null.
std::int32_t TOds_GridImage::RecordIndex() const {
  const TOds_Grid* grid = Grid();
  if (grid == nullptr) return -1;
  const auto page = static_cast<std::size_t>(grid->CurrentPage());
  const std::int32_t top = page < grid->PageTopRow.size() ? grid->PageTopRow[page] : 0;
  return (top + Row) * grid->Columns + Column;
}

// MakeCells has already added the grid's Left and Top to the cell's own, so only the origin of the
// grid's parent is added here.
WidgetRect TOds_GridImage::CellScreenRect() const {
  const TOds_Grid* grid = Grid();
  const WidgetPoint o = grid != nullptr ? ParentOrigin(*grid) : WidgetPoint{};
  return {o.x + Left, o.y + Top, o.x + Left + Width, o.y + Top + Height};
}

void TOds_GridImage::Paint() {
  // Set first so that each early return below leaves the cell marked as empty; only a usable
  // record clears it again.
  Inactive = true;
  TOds_Grid* grid = Grid();
  if (grid == nullptr) return;
  const std::int32_t page = grid->CurrentPage();
  const rGridCell* record = grid->RecordAt(page, RecordIndex());
  if (record == nullptr) return;
  Picture = 0;
  if (!IsGridRecordUsable(*record, page)) return;
  const WidgetRect r = CellScreenRect();
  if (DXSurItemDBExists()) {
    Tqe_MenuHandler* manager = MenuHandler();
    if (Dragging && manager != nullptr) {
      DXSurItemDB().DrawItemIcon(manager->MouseX - kCarriedIconOffset, manager->MouseY - kCarriedIconOffset, true,
                                 record->ItemId);
    } else {
      DXSurItemDB().DrawItemIcon(r.left, r.top, true, record->ItemId);
    }
  }
  Inactive = false;
  Picture = record->ItemId;
  // Exactly 400 ms is not yet enough. Clearing Hovering makes the tooltip open once per hover
  // instead of on each later frame; MouseEnter arms it again.
  if (Hovering && FrameClock - HoverStart > kGridTooltipDelayMs) {
    Hovering = false;
    ShowItemInfo(record->ItemId, record->Value, record->Sub, r.left, r.top, -1);
  }
}

void TOds_GridImage::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // The dragged cell does not claim the mouse, so that the cell beneath it can be found as the
  // drop target.
  if (!Dragging && CellScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
}

void TOds_GridImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  // A repeated enter while the timer is running must not restart the wait.
  if (Hovering) return;
  HoverStart = FrameClock;
  Hovering = true;
}

void TOds_GridImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  Hovering = false;
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->SetPopup(nullptr);
}

void TOds_GridImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftDown(shift, x, y);
  // A press cancels a tooltip that is still waiting to open.
  Hovering = false;
}

namespace {

// Raises a cell event with the record under the cell.
void RaiseCellEvent(const TOds_GridImage& cell, const GridItemEvent TOds_Grid::*event) {
  TOds_Grid* grid = cell.Grid();
  // The member pointer lets one function serve both cell events; an event without a handler is
  // simply skipped.
  if (grid == nullptr || !(grid->*event)) return;
  const std::int32_t index = cell.RecordIndex();
  const rGridCell* r = grid->RecordAt(grid->CurrentPage(), index);
  if (r == nullptr) return;
  // Copied because the handler may add or remove records, which can move the page's storage and
  // leave r dangling.
  const rGridCell copy = *r;
  (grid->*event)(copy.ItemId, copy.Value, copy.Sub, copy.Draggable, static_cast<std::uint16_t>(index), Bytes());
}

}  // namespace

void TOds_GridImage::MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftUp(shift, x, y);
  if (!Inactive) RaiseCellEvent(*this, &TOds_Grid::OnCellLeftUp);
}

void TOds_GridImage::MouseRightDown(ShiftState, std::int32_t, std::int32_t) {
  Hovering = false;
  if (!Inactive) RaiseCellEvent(*this, &TOds_Grid::OnCellRightDown);
}

// ---- TOds_Grid: layout ----

rGridCell* TOds_Grid::RecordAt(std::int32_t page, std::int32_t index) {
  // The returned pointer holds only until the page grows or is refilled, so callers must not keep
  // it across code that may change the page.
  if (page < 0 || static_cast<std::size_t>(page) >= Pages.size() || index < 0) return nullptr;
  auto& records = Pages[static_cast<std::size_t>(page)];
  return static_cast<std::size_t>(index) < records.size() ? &records[static_cast<std::size_t>(index)] : nullptr;
}

TOds_GridImage* TOds_Grid::CellAt(std::int32_t column, std::int32_t row) const {
  if (column < 0 || row < 0 || static_cast<std::size_t>(column) >= Cells.size()) return nullptr;
  const auto& col = Cells[static_cast<std::size_t>(column)];
  return static_cast<std::size_t>(row) < col.size() ? col[static_cast<std::size_t>(row)] : nullptr;
}

void TOds_Grid::SetPicture(std::string_view name) { Picture = MenuPicture(name); }

void TOds_Grid::ClearLayout() {
  // Cells holds plain pointers to children of the grid, so it has to be emptied once they are
  // freed.
  for (auto& column : Cells)
    for (TOds_GridImage* cell : column) FreeChild(cell);
  Cells.clear();
  // Tabs and the scroll bar are children of the grid's parent, not of the grid, and must be freed
  // there. The handles are weak, so a tab that has already gone is skipped.
  for (auto& tab : Tabs)
    if (Parent != nullptr && tab) Parent->FreeChild(tab.get());
  Tabs.clear();
  if (TOds_ScrollBar* bar = ScrollBar.get(); bar != nullptr && Parent != nullptr) {
    // The parts are collected before the bar is freed, because they can no longer be asked for
    // afterwards.
    Tqe_GrBasic* parts[] = {bar->Up(), bar->Down(), bar->ThumbPart()};
    Parent->FreeChild(bar);
    for (Tqe_GrBasic* part : parts) Parent->FreeChild(part);
  }
  ScrollBar.reset();
}

// Tabs are made in the parent window because SwitchPage reads the chosen tab number from
// Parent->Id. Without a parent no tabs are made, but the grid can still have pages.
void TOds_Grid::MakeTabs(std::size_t count, bool standardPictures) {
  static constexpr std::array<std::string_view, 4> kTabs{"tab001", "tab002", "tab003", "tab004"};
  static constexpr std::array<std::string_view, 4> kSimplifiedTabs{"tab001s", "tab002s", "tab003s", "tab004s"};
  if (Parent == nullptr) return;
  const bool simplified = IsSimplifiedMode(false);
  for (std::size_t i = 0; i < count; ++i) {
    auto& tab = Parent->NewChild<Tqe_TabButton>();
    const auto n = static_cast<std::int32_t>(i);
    tab.SetBounds(Left + kTabPitch * n, Top - kTabHeight, kTabWidth, kTabHeight);
    if (standardPictures && i < kTabs.size()) tab.Picture = MenuPicture(simplified ? kSimplifiedTabs[i] : kTabs[i]);
    tab.Id = n;
    tab.OnClick = BoundTo(this, &TOds_Grid::SwitchPage);
    tab.Visible = Visible;
    tab.SetSelected(i == 0);
    Tabs.emplace_back(&tab);
  }
}

// Cells are stored by column, then row, which CellAt relies on. Column 2, row 1 lies at Left + 4 +
// 80 and Top + 4 + 40; with a side of 36 and a pitch of 40, a gap of 4 remains between cells.
void TOds_Grid::MakeCells() {
  Cells.assign(Columns, {});
  for (std::int32_t i = 0; i < Columns; ++i) {
    for (std::int32_t j = 0; j < Rows; ++j) {
      auto& cell = NewChild<TOds_GridImage>();
      cell.Column = i;
      cell.Row = j;
      cell.SetBounds(Left + kCellInset + kGridCellPitch * i, Top + kCellInset + kGridCellPitch * j, kGridCellSide,
                     kGridCellSide);
      cell.Visible = Visible;
      cell.OnDrop = BoundTo(this, &TOds_Grid::DropCell);
      Cells[static_cast<std::size_t>(i)].push_back(&cell);
    }
  }
}

void TOds_Grid::Setup(std::uint8_t rows, std::uint8_t columns, std::uint8_t tabCount, std::uint8_t ownerTag) {
  OwnerTag = ownerTag;
  if (rows == 0 && columns == 0 && tabCount == 0) {
    // Records not made by OwnRecord start with Owner 0, and DropCell refuses a record whose Owner
    // equals the target's tag. With tag 0 this grid would turn such records away.
    if (OwnerTag == 0) OwnerTag = 1;
    StandardLayout();
    FillFromRole();
    // From here on DropCell files arriving items by GridPageOfItem instead of by the cell they
    // were dropped on.
    KindPaged = true;
    return;
  }
  // An incomplete size leaves the earlier layout and records in place; only OwnerTag has changed
  // by now.
  if (rows == 0 || columns == 0) return;
  ClearLayout();
  const std::size_t pages = tabCount > 0 ? tabCount : 1;
  // One saved top row per page (the rows of a page are what it counts).
  PageTopRow.assign(pages, 0);
  if (tabCount > 0) MakeTabs(tabCount, false);
  Id = 0;
  Rows = rows;
  Columns = columns;
  TabCount = tabCount;
  MakeCells();
  // Tabbed pages start empty and grow as items are added. Without tabs the single page gets one
  // row of free records: 2 rows by 6 columns makes 12 cells but 6 records, and an item added after
  // those are used is appended.
  Pages.assign(tabCount, {});
  if (tabCount == 0) Pages.assign(1, std::vector<rGridCell>(columns));
}

void TOds_Grid::StandardLayout() {
  ClearLayout();
  PageTopRow.assign(kStandardPages, 0);
  MakeTabs(kStandardPages, true);
  Id = 0;
  Rows = kStandardRows;
  Columns = kStandardColumns;
  TabCount = kStandardPages;
  MakeCells();
  if (Parent != nullptr) {
    // The last of the five columns ends at Left + 4 + 160 + 36 = Left + 200, so the bar at Left +
    // 205 stands clear of the cells. Changing the column count or the pitch means moving these
    // rectangles too.
    AttachScrollBar({205, 0, 27, 168}, "scr001", {209, 5, 18, 20}, "scr002", {209, 144, 18, 20}, "scr003",
                    {206, 28, 24, 20}, 120, 4);
    if (TOds_ScrollBar* bar = ScrollBar.get()) {
      bar->TrackPicture = -1;
      bar->SetBackPicture("vscrBG1");
      bar->TrackWidth = 26;
      bar->BackPictureHeight = 112;
    }
  }
  Pages.assign(kStandardPages, {});
}

void TOds_Grid::SetupChildItems() {
  OwnerTag = 1;
  StandardLayout();
  FillFromChild();
  KindPaged = true;
}

void TOds_Grid::SetupInlayItems(std::uint8_t filter) {
  OwnerTag = 1;
  StandardLayout();
  // Each filter accepts different ids depending on the source list. Filter 1, for example, takes
  // items of special kind 1 from lists 1 and 2, the fixed id range from list 4 and nothing from
  // list 3. A filter outside 1 to 4 admits nothing and leaves four empty pages.
  FillFromLists([filter](int list, std::uint16_t id) {
    const bool firstLists = list == 1 || list == 2;
    switch (filter) {
      case 1:
        if (firstLists) return SpecialItemKind(id) == 1;
        return list == 4 && id >= 61901 && id <= 61921;
      case 2:
        if (firstLists) return SpecialItemKind(id) == 2;
        return list == 3 && (id == 37297 || id == 37298 || id == 37305);
      case 3: {
        // ItemFlagNone needs somewhere to put its value; only its return value decides here.
        std::int32_t value = 0;
        if (firstLists) return ItemFlagNone(id, value) != 0;
        return list == 4 && SpecialItemKind(id) == 4;
      }
      case 4:
        return list == 4 && (SpecialItemKind(id) == 4 || SpecialItemKind(id) == 5);
      default:
        return false;
    }
  });
  KindPaged = true;
}

// A state other than 0 or 0x80 gives a hidden record. It keeps its ItemId, so the slot still
// counts as occupied and its cell is drawn empty: state 5 would pass the state test in
// IsGridRecordUsable but fails on Kind.
rGridCell TOds_Grid::OwnRecord(std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t state) const {
  rGridCell r;
  r.ItemId = id;
  r.Value = value;
  r.Sub = sub;
  r.State = state;
  r.Kind = OrdinaryState(state) ? kGridKindShown : kGridKindHidden;
  r.Draggable = 1;
  r.Owner = OwnerTag;
  return r;
}

// List n fills page index n - 1, and all earlier records are discarded first.
void TOds_Grid::FillFromLists(const std::function<bool(int list, std::uint16_t id)>& admit) {
  Pages.assign(kStandardPages, {});
  for (int list = 1; list <= kStandardPages; ++list) {
    std::vector<GridSourceEntry> entries = GridItems().OwnItems(list);
    // The cap applies before the filter, so it limits the entries examined, not the entries
    // admitted.
    if (entries.size() > kOwnListRoom) entries.resize(kOwnListRoom);
    auto& page = Pages[static_cast<std::size_t>(list - 1)];
    for (const GridSourceEntry& e : entries)
      if (admit(list, e.ItemId)) page.push_back(OwnRecord(e.ItemId, e.Value, e.Sub, e.State));
  }
}

void TOds_Grid::FillFromRole() {
  // Entries with id 0 are admitted as well and become free records, which PutItem and
  // PutInFreeCell can reuse.
  FillFromLists([](int, std::uint16_t) { return true; });
}

void TOds_Grid::FillFromChild() {
  Pages.assign(kStandardPages, {});
  for (int list = 1; list <= kStandardPages; ++list) {
    const std::vector<GridSourceEntry> entries = GridItems().ChildItems(list);
    const auto used = static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const GridSourceEntry& e) { return e.ItemId != 0; }));
    auto& page = Pages[static_cast<std::size_t>(list - 1)];
    // The page is sized for the used entries, but only those in an ordinary state are copied,
    // closed up to the front. Three used entries with states 0, 5 and 0x80 give two filled records
    // followed by a free one. FillFromLists differs here: it keeps the state 5 entry as a hidden
    // record.
    page.assign(used, rGridCell{});
    std::size_t next = 0;
    for (std::size_t k = 0; k < used; ++k) {
      const GridSourceEntry& e = entries[k];
      if (OrdinaryState(e.State)) page[next++] = OwnRecord(e.ItemId, e.Value, e.Sub, e.State);
    }
  }
}

void TOds_Grid::AttachScrollBar(const WidgetRect& bar, std::string_view upPicture, const WidgetRect& up,
                                std::string_view downPicture, const WidgetRect& down, std::string_view thumbPicture,
                                const WidgetRect& thumb, std::uint8_t thumbRange, std::uint8_t visibleRows) {
  if (Parent == nullptr) return;
  // The rectangles hold (x, y, width, height) in left, top, right, bottom.
  auto u16 = [](std::int32_t v) { return static_cast<std::uint16_t>(v); };
  // The parent window owns the bar and the grid keeps only a weak handle, so each use has to fetch
  // the pointer and test it.
  TOds_ScrollBar& b = TOds_ScrollBar::Create(*Parent);
  ScrollBar = WeakHandle<TOds_ScrollBar>(&b);
  b.SetBounds(Left + bar.left, Top + bar.top, bar.right, bar.bottom);
  b.SetUpButtonPicture(upPicture);
  b.SetUpButtonBounds(u16(Left + up.left), u16(Top + up.top), u16(up.right), u16(up.bottom));
  b.SetDownButtonPicture(downPicture);
  b.SetDownButtonBounds(u16(Left + down.left), u16(Top + down.top), u16(down.right), u16(down.bottom));
  b.SetThumbBounds(u16(Left + thumb.left), u16(Top + thumb.top), u16(thumb.right), u16(thumb.bottom));
  b.SetThumbPicture(thumbPicture);
  // The limit is a position in the same coordinates as the thumb's bounds, not a distance: the
  // standard layout starts the thumb at Top + 28 and sets the limit to Top + 120.
  if (Tqe_ScrollButton* t = b.ThumbPart()) t->MaxPos = Top + thumbRange;
  b.VisibleRows = visibleRows;
  b.SetAllVisible(Visible);
}

// ---- TOds_Grid: records ----

void TOds_Grid::SetBarCount(std::int32_t page) {
  TOds_ScrollBar* bar = ScrollBar.get();
  // One bar serves all pages, so a change to a page that is not current must not alter it;
  // SwitchPage sets the count when that page is chosen. The Columns test also prevents a division
  // by zero below.
  if (bar == nullptr || page != CurrentPage() || Columns == 0) return;
  // 23 records in 5 columns give 23 / 5 = 4 rows, plus 4 spare, so 8. The division drops the
  // partly filled fifth row, which the spare rows cover.
  bar->SetCount(PageCounts(static_cast<std::size_t>(page)) / Columns + kBarSpareRows);
}

void TOds_Grid::PutItem(std::int32_t page, std::uint16_t itemId, std::uint16_t value, std::uint8_t sub,
                        std::uint8_t state) {
  if (page < 1 || static_cast<std::size_t>(page) > Pages.size()) return;
  auto& records = Pages[static_cast<std::size_t>(page - 1)];
  const rGridCell r = OwnRecord(itemId, value, sub, state);
  // The first free slot is reused before the page grows. The whole record is replaced, so unlike
  // PutInFreeCell this also sets Owner to this grid's tag.
  if (const std::int32_t free = FirstFree(records); free >= 0) {
    records[static_cast<std::size_t>(free)] = r;
  } else {
    records.push_back(r);
  }
  SetBarCount(page - 1);
}

bool TOds_Grid::PutInFreeCell(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t state,
                              std::uint8_t draggable, std::int32_t pageIndex) {
  if (pageIndex < 0 || static_cast<std::size_t>(pageIndex) >= Pages.size()) return false;
  auto& records = Pages[static_cast<std::size_t>(pageIndex)];
  const std::int32_t free = FirstFree(records);
  // This method does not enlarge the page; false tells the caller to append or overwrite instead.
  if (free < 0) return false;
  rGridCell& r = records[static_cast<std::size_t>(free)];
  r.ItemId = itemId;
  r.Value = value;
  r.Sub = sub;
  r.State = state;
  // Shown whatever the state is, unlike OwnRecord, which derives Kind from it. Owner is not
  // written, so the slot keeps the one it had.
  r.Kind = kGridKindShown;
  r.Draggable = draggable;
  SetBarCount(pageIndex);
  return true;
}

void TOds_Grid::AddItemToPage(std::int32_t page, std::uint16_t itemId, std::uint16_t value, std::uint8_t sub,
                              std::uint8_t draggable) {
  if (page < 1 || static_cast<std::size_t>(page) > Pages.size()) return;
  if (!PutInFreeCell(itemId, value, sub, 0, 1, page - 1)) {
    // No free slot was left, so a new record is appended; its State and Owner stay at the default
    // 0.
    rGridCell r;
    r.ItemId = itemId;
    r.Value = value;
    r.Sub = sub;
    r.Kind = kGridKindShown;
    r.Draggable = draggable;
    Pages[static_cast<std::size_t>(page - 1)].push_back(r);
  }
  SetBarCount(page - 1);
}

void TOds_Grid::AddItemByKind(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t,
                              std::uint8_t draggable) {
  const int page = GridPageOfItem(itemId);
  // Page 0 means the item belongs to no page, and it is then not added.
  if (page != 0) AddItemToPage(page, itemId, value, sub, draggable);
}

void TOds_Grid::PutItemAt(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::uint8_t state,
                          std::uint8_t draggable, std::int32_t index, bool overwrite) {
  const std::int32_t page = CurrentPage();
  if (page < 0 || static_cast<std::size_t>(page) >= Pages.size()) return;
  // Without overwrite, any free slot of the page wins over index, so the item may appear in
  // another cell than the one asked for.
  if (!overwrite && PutInFreeCell(itemId, value, sub, state, draggable, page)) return;
  auto& records = Pages[static_cast<std::size_t>(page)];
  rGridCell* target = nullptr;
  // An index outside the page appends: with 7 records, index 15 produces record 7, not a gap of
  // empty ones.
  if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
    target = &records.emplace_back();
  } else {
    target = &records[static_cast<std::size_t>(index)];
  }
  target->ItemId = itemId;
  target->Value = value;
  target->Sub = sub;
  target->State = state;
  target->Kind = kGridKindShown;
  target->Draggable = draggable;
  SetBarCount(page);
}

void TOds_Grid::RemoveItem(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t page,
                           std::int32_t position) {
  if (page < 1 || static_cast<std::size_t>(page) > Pages.size()) return;
  auto& records = Pages[static_cast<std::size_t>(page - 1)];
  if (position == -1) {
    for (rGridCell& r : records) {
      if (Matches(r, itemId, value, sub)) {
        ClearRecord(r);
        return;
      }
    }
    return;
  }
  // The record must match even when a position is given, so an outdated position clears nothing
  // instead of another item.
  if (rGridCell* r = RecordAt(page - 1, position); r != nullptr && Matches(*r, itemId, value, sub)) ClearRecord(*r);
}

// Clears matches from the front of the item's page until count is reached; if there are fewer, all
// of them go and the shortfall is not reported.
void TOds_Grid::RemoveItemsByKind(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub, std::int32_t count) {
  const int page = GridPageOfItem(itemId);
  if (page == 0 || static_cast<std::size_t>(page) > Pages.size()) return;
  std::int32_t cleared = 0;
  for (rGridCell& r : Pages[static_cast<std::size_t>(page - 1)]) {
    if (!Matches(r, itemId, value, sub)) continue;
    ClearRecord(r);
    if (++cleared >= count) return;
  }
}

void TOds_Grid::MoveAllItems(std::int32_t page, TOds_Grid& target) {
  if (page < 1 || static_cast<std::size_t>(page) > Pages.size()) return;
  // The size is taken once, so records appended during the loop, as can happen when target is this
  // same grid, are not visited.
  const std::size_t n = Pages[static_cast<std::size_t>(page - 1)].size();
  for (std::size_t i = 0; i < n; ++i) {
    const rGridCell* r = RecordAt(page - 1, static_cast<std::int32_t>(i));
    if (r == nullptr || r->ItemId == 0) continue;
    // RemoveItem zeroes the record, so its values are copied first. Passing the position clears
    // exactly this slot even if the page holds identical items.
    const rGridCell moved = *r;
    RemoveItem(moved.ItemId, moved.Value, moved.Sub, page, static_cast<std::int32_t>(i));
    target.AddItemByKind(moved.ItemId, moved.Value, moved.Sub, moved.State, 1);
  }
}

void TOds_Grid::SwitchPage() {
  const std::int32_t chosen = Parent != nullptr ? Parent->Id : CurrentPage();
  // Only the pages this grid has; a tab Id beyond them leaves the page as it is.
  for (std::size_t i = 0; i < Tabs.size(); ++i) {
    const bool selected = static_cast<std::int32_t>(i) == chosen;
    if (Tqe_TabButton* tab = Tabs[i].get()) tab->SetSelected(selected);
    // The page changes only when both the tab and its page exist, whereas the selected mark
    // follows the tab alone.
    if (selected && i < Pages.size()) Id = chosen;
  }
  TOds_ScrollBar* bar = ScrollBar.get();
  if (bar == nullptr) return;
  // The saved row is restored by stepping down from the top, so the bar must be reset first and
  // given the new page's count. A saved row of 3 becomes three ScrollDown calls.
  bar->TopRow = 0;
  bar->ScrollToTop();
  SetBarCount(CurrentPage());
  const auto page = static_cast<std::size_t>(CurrentPage());
  if (page < PageTopRow.size()) ScrollDownRows(static_cast<std::uint8_t>(PageTopRow[page]));
}

void TOds_Grid::ScrollDownRows(std::uint8_t n) {
  if (TOds_ScrollBar* bar = ScrollBar.get())
    for (std::uint8_t i = 0; i < n; ++i) bar->ScrollDown();
}

// ---- TOds_Grid: drawing ----

void TOds_Grid::Paint() {
  if (!Visible) return;
  const WidgetPoint o = ParentOrigin(*this);
  if (Picture != -1 && CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), o.x + Left, o.y + Top, true);
  if (TOds_ScrollBar* bar = ScrollBar.get()) {
    const auto page = static_cast<std::size_t>(CurrentPage());
    // This copy is how scrolling reaches the cells, since RecordIndex reads PageTopRow and not the
    // bar. Cells painted before it runs still show the previous rows.
    if (page < PageTopRow.size()) PageTopRow[page] = bar->TopRow;
    bar->Paint();
  }
}

void TOds_Grid::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (Tqe_TabButton* tab = Tab(static_cast<std::size_t>(CurrentPage()))) tab->PaintAndHitTest(handler);
  for (auto& column : Cells)
    for (TOds_GridImage* cell : column) cell->PaintAndHitTest(handler);
}

// ---- TOds_Grid: drop and sort ----

void TOds_Grid::DropCell(Tqe_Image& source, Tqe_GrBasic* target) {
  auto* sourceCell = dynamic_cast<TOds_GridImage*>(&source);
  auto* targetCell = dynamic_cast<TOds_GridImage*>(target);
  TOds_Grid* s = sourceCell != nullptr ? sourceCell->Grid() : nullptr;
  TOds_Grid* t = targetCell != nullptr ? targetCell->Grid() : nullptr;
  if (s == nullptr || t == nullptr || s->DragLocked || t == s) return;
  if (s->KindPaged && t->KindPaged && s->CurrentPage() != t->CurrentPage()) return;
  const std::int32_t srcIndex = sourceCell->RecordIndex();
  const rGridCell* found = s->RecordAt(s->CurrentPage(), srcIndex);
  if (found == nullptr) return;
  const rGridCell src = *found;
  // A record made under the target's own tag is refused, so two grids that share a tag do not
  // exchange the records they made.
  if (src.Draggable == 0 || src.Owner == t->OwnerTag) return;
  const std::int32_t dst = targetCell->RecordIndex();
  const auto dstIndex = static_cast<std::uint16_t>(dst);
  const auto srcIndex16 = static_cast<std::uint16_t>(srcIndex);
  // The events may change the grids: the records are looked up again afterwards.
  auto clearSource = [&](std::uint8_t kind) {
    if (rGridCell* r = s->RecordAt(s->CurrentPage(), srcIndex)) {
      // The slot keeps its Owner through the reset, while the item, State and Draggable go back to
      // 0.
      const std::uint8_t owner = r->Owner;
      *r = rGridCell{};
      r->Kind = kind;
      r->Owner = owner;
    }
  };
  // The target looked empty when last painted, so this is a plain move. An event that is not set
  // counts as consent, and any that returns false ends the drop before a record is changed.
  // OnItemDropped gets flag 0 here and 1 for a drop on a filled cell.
  if (targetCell->Inactive) {
    if (t->OnCanAccept && !t->OnCanAccept(src.ItemId, t->CurrentPage())) return;
    if (t->OnItemDropped && !t->OnItemDropped(src.ItemId, src.Value, src.Sub, 0, dstIndex, s->Caption)) return;
    if (t->OnDropSource && !t->OnDropSource(src.ItemId, src.Value, src.Sub, 0, srcIndex16, t->Caption)) return;
    if (t->KindPaged) {
      t->AddItemByKind(src.ItemId, src.Value, src.Sub, src.State, 1);
    } else {
      // Without overwrite the item takes the page's first free slot; dst matters only when there
      // is none.
      t->PutItemAt(src.ItemId, src.Value, src.Sub, src.State, 1, dst, false);
    }
    clearSource(kGridKindHidden);
    return;
  }
  // These two flags stop only drops on a filled cell; the move above does not test them on the
  // target.
  if (t->DragLocked || t->NoSwap) return;
  const rGridCell* under = t->RecordAt(t->CurrentPage(), dst);
  if (under == nullptr || under->Draggable == 0) return;
  // Copied before the events and PutItemAt run, because PutItemAt writes the dragged item over
  // this very record.
  const rGridCell displaced = *under;
  if (t->OnCanAccept && !t->OnCanAccept(src.ItemId, t->CurrentPage())) return;
  if (t->OnItemDisplaced &&
      !t->OnItemDisplaced(displaced.ItemId, displaced.Value, displaced.Sub, 1, dstIndex, Bytes()))
    return;
  if (t->OnItemDropped && !t->OnItemDropped(src.ItemId, src.Value, src.Sub, 1, dstIndex, s->Caption)) return;
  if (t->OnDropSource && !t->OnDropSource(src.ItemId, src.Value, src.Sub, 0, srcIndex16, t->Caption)) return;
  if (t->KindPaged) {
    // The dragged item goes to its page and the target's own stays; the source gives the item
    // up as in a move, so it is not in both grids.
    t->AddItemByKind(src.ItemId, src.Value, src.Sub, src.State, 1);
    clearSource(kGridKindHidden);
    return;
  }
  t->PutItemAt(src.ItemId, src.Value, src.Sub, src.State, 1, dst, true);
  if (s->KindPaged) {
    // The source slot is still occupied at this point, so the displaced item goes into another one
    // and the clearing that follows cannot wipe it.
    s->AddItemByKind(displaced.ItemId, displaced.Value, displaced.Sub, displaced.State, 1);
    clearSource(0);
    return;
  }
  // Neither grid is KindPaged, so the displaced record goes straight into the source slot,
  // bringing its own State and Owner with it.
  if (rGridCell* r = s->RecordAt(s->CurrentPage(), srcIndex)) {
    *r = displaced;
    r->Kind = kGridKindShown;
    r->Draggable = 1;
  }
}

// Here j stands before k. A free record or one in state 17 gives way to whatever follows it, while
// a free k is not pulled forward on account of its id 0.
bool TOds_Grid::ShouldSwapCells(const rGridCell& j, const rGridCell& k) {
  return j.ItemId == 0 || j.State == kSortLastState || (k.ItemId != 0 && k.ItemId < j.ItemId);
}

void TOds_Grid::SortCells() {
  for (auto& page : Pages) {
    const std::size_t n = page.size();
    // Ids 0, 500, 300 become 500, 0, 300, then 300, 0, 500, and in the next pass 300, 500, 0.
    // Whole records are swapped on every page, so a record index taken before sorting may
    // afterwards point to another item.
    for (std::size_t j = 0; j < n; ++j)
      for (std::size_t k = j + 1; k < n; ++k)
        if (ShouldSwapCells(page[j], page[k])) std::swap(page[j], page[k]);
  }
}

}  // namespace xv
