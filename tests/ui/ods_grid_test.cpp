#include "ui/ods_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

using test::FixtureItem;

// Items of the four lists: ids 101.. (list 1), 201.. (list 2), 301.. (list 3), 401.. (list 4).
std::vector<FixtureItem> FixtureItems() {
  std::vector<FixtureItem> items;
  for (std::uint16_t i = 0; i < 30; ++i) items.push_back({static_cast<std::uint16_t>(101 + i), 1});
  for (std::uint16_t i = 0; i < 5; ++i) items.push_back({static_cast<std::uint16_t>(201 + i), 12});
  for (std::uint16_t i = 0; i < 5; ++i) items.push_back({static_cast<std::uint16_t>(301 + i), 20});
  for (std::uint16_t i = 0; i < 5; ++i) items.push_back({static_cast<std::uint16_t>(401 + i), 34});
  items.push_back({47040, 20});  // a third-list id the third page never shows
  items.push_back({900, 41});    // the fifth list: on no page
  return items;
}

GridSourceEntry Entry(std::uint16_t id, std::uint8_t state = 0) { return {id, static_cast<std::uint16_t>(id * 3), 7, state}; }

std::vector<std::uint16_t> Ids(const std::vector<rGridCell>& page) {
  std::vector<std::uint16_t> ids;
  for (const rGridCell& r : page) ids.push_back(r.ItemId);
  return ids;
}

class GridTest : public ::testing::Test {
 protected:
  GridTest() : icons(scope.resources().dir(), FixtureItems()) {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    handler = MenuHandler();
    window.SetBounds(100, 100, 560, 260);
    handler->AddWindow(&window);
    handler->QueueShow(&window);
    SetItemInfoHook([this](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::int32_t x, std::int32_t y,
                           std::int32_t price) {
      tooltips.push_back(std::to_string(id) + "/" + std::to_string(value) + "/" + std::to_string(sub) + " at " +
                         std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(price));
    });
  }
  ~GridTest() override {
    SetItemInfoHook(nullptr);
    handler->RemoveWindow(&window);
  }

  // The standard grid at (10, 30) of the window, filled from the fixture lists.
  TOds_Grid& StandardGrid(std::int32_t left = 10) {
    TOds_Grid& grid = window.AddGrid(left, 30);
    grid.Setup(0, 0, 0, 0);
    handler->ProcessQueues();
    return grid;
  }
  // A one-page grid of 5 x 2 cells without tabs.
  TOds_Grid& PlainGrid(std::int32_t left, std::uint8_t tag, std::int32_t top = 30) {
    TOds_Grid& grid = window.AddGrid(left, top);
    grid.Setup(2, 5, 0, tag);
    handler->ProcessQueues();
    return grid;
  }
  // Screen centre of a cell.
  static std::pair<int, int> CellCentre(const TOds_Grid& grid, int column, int row) {
    const WidgetRect r = grid.CellAt(column, row)->CellScreenRect();
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void Frame() { test::ScriptedInput::Frame(*handler); }

  test::ToolkitScope scope{test::ListControlPictures()};
  test::ItemIconScope icons;
  test::FakeGridItems source;
  Tqe_MenuHandler* handler = nullptr;
  test::GridWindow window;
  std::vector<std::string> tooltips;
};

TEST_F(GridTest, CustomGridGrowsItsPageAndReusesFreedRecords) {
  TOds_Grid& grid = PlainGrid(10, 1);
  ASSERT_EQ(grid.PageCount(), 1u);
  EXPECT_EQ(grid.PageCounts(0), 5);  // one row of free records
  for (std::uint16_t id = 101; id <= 106; ++id) grid.PutItem(1, id, 1, 2, 0);
  EXPECT_EQ(Ids(grid.Pages[0]), (std::vector<std::uint16_t>{101, 102, 103, 104, 105, 106}));
  EXPECT_EQ(grid.Pages[0][5].Owner, 1);
  grid.RemoveItem(103, 1, 2, 1, -1);
  EXPECT_EQ(grid.Pages[0][2].ItemId, 0);
  grid.PutItem(1, 110, 0, 0, 5);  // an unusual state: kept, but hidden
  EXPECT_EQ(grid.Pages[0][2].ItemId, 110);
  EXPECT_EQ(grid.Pages[0][2].Kind, kGridKindHidden);
  EXPECT_EQ(grid.PageCounts(0), 6);
  // Pages the grid does not have are ignored.
  for (std::int32_t page : {0, 2, 5, -1}) {
    grid.PutItem(page, 120, 0, 0, 0);
    grid.AddItemToPage(page, 120, 0, 0, 1);
  }
  EXPECT_EQ(grid.PageCounts(0), 6);
  EXPECT_FALSE(grid.PutInFreeCell(120, 0, 0, 0, 1, 3));
  // A position that does not match the item clears nothing.
  grid.RemoveItem(101, 9, 9, 1, 0);
  EXPECT_EQ(grid.Pages[0][0].ItemId, 101);
  grid.RemoveItem(101, 1, 2, 1, 0);
  EXPECT_EQ(grid.Pages[0][0].ItemId, 0);
}

TEST_F(GridTest, StandardGridShowsFourTabsAndTheOwnListsWithTheirKinds) {
  source.own[0] = {Entry(101), Entry(102, 0x80), Entry(103, 18), Entry(104)};
  source.own[2] = {Entry(301), Entry(47040)};
  TOds_Grid& grid = StandardGrid();
  ASSERT_EQ(grid.Tabs.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(grid.Tab(i)->Left, 10 + 50 * static_cast<int>(i));
    EXPECT_EQ(grid.Tab(i)->Top, 10);
    EXPECT_EQ(grid.Tab(i)->Width, 56);
    EXPECT_EQ(grid.Tab(i)->Picture, CachePicDB().PictureByName("tab00" + std::to_string(i + 1) + "s"));
    EXPECT_EQ(grid.Tab(i)->Selected, i == 0);
  }
  EXPECT_EQ(grid.OwnerTag, 1);
  EXPECT_TRUE(grid.KindPaged);
  ASSERT_EQ(grid.PageCount(), 4u);
  EXPECT_EQ(grid.PageCounts(0), 4);
  EXPECT_EQ(grid.Pages[0][1].Kind, kGridKindShown);
  EXPECT_EQ(grid.Pages[0][2].Kind, kGridKindHidden);  // state 18
  EXPECT_EQ(grid.Pages[0][3].Value, 104 * 3);
  Frame();
  EXPECT_FALSE(grid.CellAt(0, 0)->Inactive);
  EXPECT_FALSE(grid.CellAt(1, 0)->Inactive);
  EXPECT_TRUE(grid.CellAt(2, 0)->Inactive);  // hidden: not drawn, not draggable
  EXPECT_TRUE(grid.CellAt(4, 0)->Inactive);  // past the page's last record
  const auto [x, y] = CellCentre(grid, 0, 0);
  EXPECT_EQ(scope.canvas().Pixel(x, y), test::IconColorOf(101));
  const auto [hx, hy] = CellCentre(grid, 2, 0);
  EXPECT_NE(scope.canvas().Pixel(hx, hy), test::IconColorOf(103));
  grid.CellAt(2, 0)->MouseLeftDown({}, hx, hy);
  EXPECT_FALSE(grid.CellAt(2, 0)->Dragging);
  // The third page never shows its reserved ids.
  handler->ProcessQueues();
  window.Id = 2;
  grid.SwitchPage();
  Frame();
  EXPECT_FALSE(grid.CellAt(0, 0)->Inactive);
  EXPECT_TRUE(grid.CellAt(1, 0)->Inactive);
}

TEST_F(GridTest, BarCountIsRecordsDivColumnsPlusFour) {
  for (std::uint16_t i = 0; i < 23; ++i) source.own[0].push_back(Entry(static_cast<std::uint16_t>(101 + i)));
  TOds_Grid& grid = StandardGrid();
  TOds_ScrollBar& bar = *grid.Bar();
  EXPECT_EQ(bar.Left, 215);
  EXPECT_EQ(bar.VisibleRows, 4);
  EXPECT_EQ(bar.TrackPicture, -1);
  EXPECT_EQ(bar.BackPicture, CachePicDB().PictureByName("vscrBG1"));
  EXPECT_EQ(bar.ThumbPart()->MinPos, 30 + 28);
  EXPECT_EQ(bar.ThumbPart()->MaxPos, 30 + 120);
  grid.SwitchPage();
  EXPECT_EQ(bar.RowCount, 8);
  for (int i = 0; i < 10; ++i) bar.ScrollDown();
  EXPECT_EQ(bar.TopRow, 4);
  EXPECT_EQ(bar.ThumbPart()->Top, bar.ThumbPart()->MaxPos);
  // The top row reaches the cells through the grid's paint.
  Frame();
  EXPECT_EQ(grid.PageTopRow[0], 4);
  EXPECT_EQ(grid.CellAt(0, 0)->RecordIndex(), 20);
  EXPECT_FALSE(grid.CellAt(2, 0)->Inactive);  // record 22
  EXPECT_TRUE(grid.CellAt(3, 0)->Inactive);
}

TEST_F(GridTest, SwitchingBackToAPageRestoresItsSavedTopRow) {
  for (std::uint16_t i = 0; i < 30; ++i) source.own[0].push_back(Entry(static_cast<std::uint16_t>(101 + i)));
  source.own[1] = {Entry(201)};
  TOds_Grid& grid = StandardGrid();
  grid.SwitchPage();
  grid.Bar()->ScrollDown();
  grid.Bar()->ScrollDown();
  Frame();  // saves top row 2 for page 0
  window.Id = 1;
  grid.SwitchPage();
  EXPECT_EQ(grid.CurrentPage(), 1);
  EXPECT_EQ(grid.Bar()->TopRow, 0);
  EXPECT_EQ(grid.Bar()->RowCount, 1 / 5 + 4);
  EXPECT_TRUE(grid.Tab(1)->Selected);
  EXPECT_FALSE(grid.Tab(0)->Selected);
  Frame();
  window.Id = 0;
  grid.SwitchPage();
  EXPECT_EQ(grid.Bar()->TopRow, 2);
  // A tab id past the grid's pages leaves the page as it was.
  window.Id = 7;
  grid.SwitchPage();
  EXPECT_EQ(grid.CurrentPage(), 0);
}

TEST_F(GridTest, SortingOrdersItemIdsAndPushesStateSeventeenRecords) {
  struct Case {
    std::vector<std::uint16_t> ids;
    std::vector<bool> state17;
    std::vector<std::uint16_t> sorted;
    std::vector<bool> sorted17;
  };
  const Case cases[] = {
      {{5, 0, 3, 2}, {0, 0, 0, 0}, {2, 3, 5, 0}, {0, 0, 0, 0}},
      {{0, 0, 7, 4}, {0, 0, 0, 0}, {4, 7, 0, 0}, {0, 0, 0, 0}},
      {{2, 5, 3}, {1, 0, 0}, {3, 5, 2}, {0, 0, 1}},
      {{5, 0, 3, 2}, {0, 0, 0, 1}, {2, 3, 5, 0}, {1, 0, 0, 0}},
  };
  TOds_Grid& grid = PlainGrid(10, 1);
  for (const Case& c : cases) {
    grid.Pages.assign(2, {});
    for (std::size_t i = 0; i < c.ids.size(); ++i) {
      rGridCell r;
      r.ItemId = c.ids[i];
      r.State = c.state17[i] ? 17 : 0;
      r.Value = static_cast<std::uint16_t>(c.ids[i] * 10);
      grid.Pages[0].push_back(r);
      grid.Pages[1].push_back(r);
    }
    grid.SortCells();
    for (const auto& page : grid.Pages) {
      EXPECT_EQ(Ids(page), c.sorted);
      for (std::size_t i = 0; i < page.size(); ++i) {
        EXPECT_EQ(page[i].State == 17, c.sorted17[i]);
        EXPECT_EQ(page[i].Value, page[i].ItemId * 10);  // whole records move
      }
    }
  }
}

TEST_F(GridTest, DraggingCellsBetweenGridsMovesSwapsAndRefusesByTheRules) {
  source.own[0] = {Entry(101), Entry(102), Entry(103)};
  TOds_Grid& bag = StandardGrid(10);
  TOds_Grid& box = PlainGrid(290, 2);
  box.Pages[0][1] = {105, 1, 1, 0, kGridKindShown, 1, 2};
  std::vector<std::string> events;
  auto record = [&events](std::string name, bool answer) {
    return [&events, name, answer](std::uint16_t id, std::uint16_t value, std::uint8_t sub, std::uint8_t flag,
                                   std::uint16_t index, const Bytes& text) {
      events.push_back(name + " " + std::to_string(id) + "/" + std::to_string(value) + "/" + std::to_string(sub) +
                       " flag " + std::to_string(flag) + " at " + std::to_string(index) + " '" + text + "'");
      return answer;
    };
  };
  bag.Caption = "bag";
  box.Caption = "box";
  box.OnItemDropped = record("dropped", true);
  box.OnDropSource = record("source", true);
  box.OnItemDisplaced = record("displaced", true);
  bool accept = false;
  box.OnCanAccept = [&](std::uint16_t id, std::int32_t page) {
    events.push_back("can " + std::to_string(id) + " page " + std::to_string(page));
    return accept;
  };
  test::ScriptedInput input;
  Frame();
  auto drag = [&](TOds_Grid& from, int c0, int r0, TOds_Grid& to, int c1, int r1) {
    const auto [x0, y0] = CellCentre(from, c0, r0);
    const auto [x1, y1] = CellCentre(to, c1, r1);
    input.DragAndDrop(x0, y0, x1, y1);
    input.Run(*handler);
  };

  // Refused by the target's OnCanAccept: both grids unchanged.
  drag(bag, 0, 0, box, 3, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"can 101 page 0"}));
  EXPECT_EQ(Ids(bag.Pages[0]), (std::vector<std::uint16_t>{101, 102, 103}));
  EXPECT_EQ(Ids(box.Pages[0]), (std::vector<std::uint16_t>{0, 105, 0, 0, 0}));
  EXPECT_FALSE(GameCursor()->Carrying);
  EXPECT_EQ(handler->DragWidget, nullptr);

  // Accepted: the item goes to the box's first free record, not the cell under the mouse.
  accept = true;
  events.clear();
  drag(bag, 0, 0, box, 3, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"can 101 page 0", "dropped 101/303/7 flag 0 at 3 'bag'",
                                              "source 101/303/7 flag 0 at 0 'box'"}));
  EXPECT_EQ(Ids(box.Pages[0]), (std::vector<std::uint16_t>{101, 105, 0, 0, 0}));
  EXPECT_EQ(box.Pages[0][0].Owner, 0);  // put operations leave the owner
  const rGridCell& moved = bag.Pages[0][0];
  EXPECT_EQ(moved.ItemId, 0);
  EXPECT_EQ(moved.Kind, kGridKindHidden);
  EXPECT_EQ(moved.Draggable, 0);
  EXPECT_TRUE(bag.CellAt(0, 0)->Inactive);  // on the next frame

  // Onto the same grid, and onto a grid whose tag the record carries: nothing.
  events.clear();
  drag(bag, 1, 0, bag, 3, 0);
  drag(box, 1, 0, box, 4, 0);
  box.Pages[0][1].Owner = 1;  // as if made by the bag
  drag(box, 1, 0, bag, 3, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Ids(bag.Pages[0]), (std::vector<std::uint16_t>{0, 102, 103}));
  box.Pages[0][1].Owner = 2;

  // Swap with an occupied cell of a box without kind paging: the box's item goes back to the
  // kind-paged bag by its kind (into its first free record) and the dragged record is cleared.
  drag(bag, 1, 0, box, 1, 0);
  EXPECT_EQ(events, (std::vector<std::string>{"can 102 page 0", "displaced 105/1/1 flag 1 at 1 ''",
                                              "dropped 102/306/7 flag 1 at 1 'bag'",
                                              "source 102/306/7 flag 0 at 1 'box'"}));
  EXPECT_EQ(Ids(box.Pages[0]), (std::vector<std::uint16_t>{101, 102, 0, 0, 0}));
  EXPECT_EQ(Ids(bag.Pages[0]), (std::vector<std::uint16_t>{105, 0, 103}));
  EXPECT_EQ(bag.Pages[0][0].Kind, kGridKindShown);
  EXPECT_EQ(bag.Pages[0][1].Kind, 0);

  // Between two grids without kind paging the items change places.
  TOds_Grid& shelf = PlainGrid(290, 3, 130);
  shelf.Pages[0][0] = {120, 2, 2, 0, kGridKindShown, 1, 3};
  Frame();
  events.clear();
  drag(box, 1, 0, shelf, 0, 0);
  EXPECT_EQ(Ids(shelf.Pages[0]), (std::vector<std::uint16_t>{102, 0, 0, 0, 0}));
  EXPECT_EQ(Ids(box.Pages[0]), (std::vector<std::uint16_t>{101, 120, 0, 0, 0}));
  EXPECT_EQ(box.Pages[0][1].Value, 2);
  EXPECT_EQ(box.Pages[0][1].Draggable, 1);

  // A locked or no-swap target refuses the swap.
  box.NoSwap = true;
  drag(bag, 2, 0, box, 0, 0);
  box.NoSwap = false;
  box.DragLocked = true;
  drag(bag, 2, 0, box, 0, 0);
  box.DragLocked = false;
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Ids(box.Pages[0]), (std::vector<std::uint16_t>{101, 120, 0, 0, 0}));

  // A swap onto the kind-paged bag: the item joins its page and leaves the box, so that it is
  // not in both grids; the bag's own item stays.
  drag(box, 0, 0, bag, 2, 0);
  EXPECT_EQ(Ids(bag.Pages[0]), (std::vector<std::uint16_t>{105, 101, 103}));
  EXPECT_EQ(box.Pages[0][0].ItemId, 0);
  EXPECT_EQ(box.Pages[0][0].Kind, kGridKindHidden);
}

TEST_F(GridTest, TooltipOpensAfterMoreThan400MsAndClosesOnLeaveOrPress) {
  source.own[0] = {Entry(101), Entry(102)};
  TOds_Grid& grid = StandardGrid();
  test::ScriptedInput input;
  const auto [x, y] = CellCentre(grid, 0, 0);
  FrameClock = 10000;
  input.Move(x, y);
  input.Run(*handler);
  Frame();  // the hover step reports the cell entered
  EXPECT_TRUE(grid.CellAt(0, 0)->Hovering);
  FrameClock = 10400;
  Frame();
  EXPECT_TRUE(tooltips.empty());
  FrameClock = 10401;
  Frame();
  const WidgetRect r = grid.CellAt(0, 0)->CellScreenRect();
  EXPECT_EQ(tooltips, (std::vector<std::string>{"101/303/7 at " + std::to_string(r.left) + "," +
                                                std::to_string(r.top) + " -1"}));
  FrameClock = 11000;
  Frame();
  EXPECT_EQ(tooltips.size(), 1u);  // once per hover
  // Leaving closes the pop-up of the tooltip.
  test::PictureWindow tip;
  handler->Popup = &tip;
  input.Move(x + 40, y);
  input.Run(*handler);
  Frame();
  EXPECT_EQ(handler->Popup, nullptr);
  // Back on the first cell within 400 ms of entering the second; a press cancels the pending
  // tooltip.
  FrameClock = 11100;
  input.Move(x, y);
  input.Run(*handler);
  Frame();
  EXPECT_TRUE(grid.CellAt(0, 0)->Hovering);
  input.Press(x, y);
  input.Run(*handler);
  FrameClock = 12000;
  Frame();
  EXPECT_EQ(tooltips.size(), 1u);
  input.Release(x, y);
  input.Run(*handler);
}

TEST_F(GridTest, ChildAndInlayFillsPickTheirEntries) {
  source.child[0] = {Entry(101), Entry(102, 5), Entry(103, 0x80), Entry(104), Entry(0)};
  TOds_Grid& grid = window.AddGrid(10, 30);
  grid.SetupChildItems();
  EXPECT_EQ(grid.OwnerTag, 1);
  EXPECT_TRUE(grid.KindPaged);
  // Four used entries give four records; the ordinary ones of the first four fill them in order.
  EXPECT_EQ(Ids(grid.Pages[0]), (std::vector<std::uint16_t>{101, 103, 104, 0}));
  EXPECT_EQ(grid.Pages[1].size(), 0u);

  source.own[0] = {Entry(101), Entry(102)};
  source.own[3] = {Entry(61900), Entry(61901), Entry(61921), Entry(61922)};
  source.own[2] = {Entry(37297), Entry(37299), Entry(37305)};
  TOds_Grid& inlay = window.AddGrid(290, 30);
  inlay.SetupInlayItems(1);
  EXPECT_EQ(Ids(inlay.Pages[3]), (std::vector<std::uint16_t>{61901, 61921}));
  EXPECT_TRUE(inlay.Pages[2].empty());
  inlay.SetupInlayItems(2);
  EXPECT_EQ(Ids(inlay.Pages[2]), (std::vector<std::uint16_t>{37297, 37305}));
  EXPECT_TRUE(inlay.Pages[3].empty());
  // Set-up again replaces the layout instead of adding a second one.
  EXPECT_EQ(inlay.Tabs.size(), 4u);
  EXPECT_EQ(inlay.ChildCount, 20);
}

TEST_F(GridTest, ItemsGoToThePageOfTheirCategory) {
  TOds_Grid& grid = StandardGrid();
  grid.AddItemByKind(201, 4, 5, 9, 1);
  grid.AddItemByKind(401, 4, 5, 9, 0);
  grid.AddItemByKind(900, 4, 5, 9, 1);    // the fifth list: no page
  grid.AddItemByKind(31000, 4, 5, 9, 1);  // no record: no page
  EXPECT_EQ(Ids(grid.Pages[1]), (std::vector<std::uint16_t>{201}));
  EXPECT_EQ(grid.Pages[1][0].State, 0);  // the state is not kept
  EXPECT_EQ(Ids(grid.Pages[3]), (std::vector<std::uint16_t>{401}));
  EXPECT_EQ(grid.Pages[3][0].Draggable, 0);
  EXPECT_TRUE(grid.Pages[0].empty());
  grid.AddItemByKind(201, 4, 5, 0, 1);
  grid.AddItemByKind(201, 4, 5, 0, 1);
  grid.RemoveItemsByKind(201, 4, 5, 2);
  EXPECT_EQ(Ids(grid.Pages[1]), (std::vector<std::uint16_t>{0, 0, 201}));
  grid.RemoveItemsByKind(201, 4, 5, 0);  // at least one
  EXPECT_EQ(Ids(grid.Pages[1]), (std::vector<std::uint16_t>{0, 0, 0}));
  // Moving a page's items into another grid by kind.
  TOds_Grid& box = PlainGrid(290, 2);
  box.PutItem(1, 101, 1, 1, 0);
  box.PutItem(1, 301, 1, 1, 0);
  box.MoveAllItems(1, grid);
  EXPECT_EQ(Ids(box.Pages[0]), (std::vector<std::uint16_t>{0, 0, 0, 0, 0}));
  EXPECT_EQ(Ids(grid.Pages[0]), (std::vector<std::uint16_t>{101}));
  EXPECT_EQ(Ids(grid.Pages[2]), (std::vector<std::uint16_t>{301}));
  // An id without a record is never usable.
  rGridCell unknown{31000, 0, 0, 0, kGridKindShown, 1, 1};
  EXPECT_FALSE(IsGridRecordUsable(unknown, 0));
}

TEST_F(GridTest, PutItemAtUsesAFreeRecordOrTheIndexOrAppends) {
  TOds_Grid& grid = PlainGrid(10, 1);
  grid.Pages[0] = {{101, 0, 0, 0, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, {103, 0, 0, 0, 1, 1, 1}};
  grid.PutItemAt(110, 1, 1, 0, 1, 0, false);
  EXPECT_EQ(Ids(grid.Pages[0]), (std::vector<std::uint16_t>{101, 110, 103}));
  grid.PutItemAt(111, 1, 1, 0, 1, 2, false);  // nothing free: the record at the index
  EXPECT_EQ(Ids(grid.Pages[0]), (std::vector<std::uint16_t>{101, 110, 111}));
  grid.PutItemAt(112, 1, 1, 0, 1, 9, true);  // past the end: appended at the end
  EXPECT_EQ(Ids(grid.Pages[0]), (std::vector<std::uint16_t>{101, 110, 111, 112}));
  EXPECT_EQ(grid.Pages[0][3].Owner, 0);
}

TEST_F(GridTest, TabsSwitchAndTheBarPagesThroughScriptedPresses) {
  for (std::uint16_t i = 0; i < 30; ++i) source.own[0].push_back(Entry(static_cast<std::uint16_t>(101 + i)));
  source.own[3] = {Entry(401)};
  TOds_Grid& grid = StandardGrid();
  test::ScriptedInput input;
  Frame();
  const WidgetRect tab = grid.Tab(3)->ScreenRect();
  input.Press(tab.left + 50, tab.top + 10);
  input.Release(tab.left + 50, tab.top + 10);
  input.Run(*handler);
  EXPECT_EQ(window.Id, 3);
  EXPECT_EQ(grid.CurrentPage(), 3);
  EXPECT_TRUE(grid.Tab(3)->Selected);
  EXPECT_EQ(grid.CellAt(0, 0)->Picture, 401);
  const WidgetRect first = grid.Tab(0)->ScreenRect();
  input.Press(first.left + 10, first.top + 10);
  input.Release(first.left + 10, first.top + 10);
  input.Run(*handler);
  EXPECT_EQ(grid.CurrentPage(), 0);
  EXPECT_EQ(grid.Bar()->RowCount, 30 / 5 + 4);
  // The down arrow scrolls one row; the track below the thumb scrolls while held.
  const WidgetRect down = grid.Bar()->Down()->ScreenRect();
  FrameClock = 50000;
  input.Press(down.left + 9, down.top + 10);
  input.Release(down.left + 9, down.top + 10);
  input.Run(*handler);
  EXPECT_EQ(grid.Bar()->TopRow, 1);
  EXPECT_EQ(grid.CellAt(0, 0)->RecordIndex(), 5);
  const Tqe_ScrollButton& thumb = *grid.Bar()->ThumbPart();
  const int trackX = window.Left + grid.Bar()->TrackX + 5;
  const int belowThumb = window.Top + thumb.Top + thumb.Height + 5;
  input.Press(trackX, belowThumb);
  input.Run(*handler);
  EXPECT_EQ(grid.Bar()->TopRow, 2);
  FrameClock += 101;  // the delay for 10 rows is 200 ms
  Frame();
  EXPECT_EQ(grid.Bar()->TopRow, 2);
  FrameClock += 100;
  Frame();
  EXPECT_EQ(grid.Bar()->TopRow, 3);
  input.Release(trackX, belowThumb);
  input.Run(*handler);
  FrameClock += 1000;
  Frame();
  EXPECT_EQ(grid.Bar()->TopRow, 3);
}

TEST_F(GridTest, CellsDrawAtTheWindowsClientOriginAndTheTrackAreasAtItsCorner) {
  window.SetBorderWidth(5);
  window.TitleHeight = 10;
  source.own[0] = {Entry(101)};
  TOds_Grid& grid = StandardGrid();
  Frame();
  EXPECT_EQ(grid.CellAt(0, 0)->CellScreenRect(), (WidgetRect{100 + 5 + 14, 100 + 15 + 34, 155, 185}));
  EXPECT_EQ(scope.canvas().Pixel(137, 167), test::IconColorOf(101));
  // The track's hit areas are measured from the window's Left/Top, without the frame.
  for (std::uint16_t i = 0; i < 30; ++i) source.own[0].push_back(Entry(static_cast<std::uint16_t>(101 + i)));
  grid.FillFromRole();
  grid.SwitchPage();
  TOds_ScrollBar& bar = *grid.Bar();
  const Tqe_ScrollButton& thumb = *bar.ThumbPart();
  handler->SetMousePos(100 + bar.TrackX + 3, 100 + thumb.Top + thumb.Height + 30);
  Frame();
  EXPECT_EQ(handler->Hit, &bar);
}

TEST_F(GridTest, EventsOfAFreedGridDoNothing) {
  TOds_Grid& grid = StandardGrid();
  Tqe_TabButton* tab = grid.Tab(1);
  TOds_GridImage* cell = grid.CellAt(0, 0);
  auto drop = cell->OnDrop;
  window.grids.clear();
  window.FreeChild(&grid);
  tab->MouseLeftDown({}, 0, 0);  // its click was bound to the grid
  EXPECT_EQ(window.Id, 1);
  test::PictureWindow other;
  auto& image = other.NewChild<Tqe_Image>();
  drop(image, nullptr);  // nothing to reach
}

}  // namespace
}  // namespace xv
