// The furnishing editor core as the home instantiates it: groups and stock, the placement test
// with its reserved areas and kinds, the stall rules, the 120-record limit, the tools and the
// press-and-drag handling with its undo.
#include <gtest/gtest.h>

#include "furnishing_fixture.h"
#include "support/core/log_capture.h"

namespace xv::test {
namespace {

// Drives the furnishing editor the way a player would and compares the edited records, the stock,
// the notices and the part on the pointer afterwards. Several tests stock a group, select a part
// and call PlaceAtCell, which answers with the record's index or -1; the drag and move tests point
// at a cell and let Tick do the placing. Drawer, Editor and Store work on one shared home, so a
// placement made through the drawer shows in the store's edit layout and in the editor's stock.
class FurnishEditorTest : public FurnishingTest {
 protected:
  void SetUp() override {
    FurnishingTest::SetUp();
    Drawer().WorldWidth = 300 * 48;
    Drawer().WorldHeight = 300 * 16;
  }
  // The pointer over a cell of the editing view (origin 0, 0).
  void PointAt(int col, int row) {
    const MapPoint p = Drawer().CellToPoint({col, row});
    Drawer().SetMousePos(p.x, p.y);
  }
};

TEST_F(FurnishEditorTest, GroupBaseByTheGroupTable) {
  // The samples show groups of four up to part 72, so 68 falls back to 65 and 72 to 69. After that
  // 73 and 74 are a pair, 75 to 77 stand alone, and 0 and 78 belong to no group and give 0.
  const std::pair<int, int> cases[] = {{1, 1},   {4, 1},   {5, 5},   {68, 65}, {72, 69}, {73, 73},
                                       {74, 73}, {75, 75}, {76, 76}, {77, 77}, {78, 0},  {0, 0}};
  for (const auto& [part, base] : cases) EXPECT_EQ(Editor().GroupBaseOf(part), base) << part;
  StandOn(21000);
  EXPECT_EQ(Editor().GroupFirstOf(3), 0) << "off a home map";
}

TEST_F(FurnishEditorTest, OneBuyUpStallOnTheGroundFloorUntilItIsDeleted) {
  // AddStock counts groups from 1 while Stock and SelectGroup count from 0. Part 17 lies in group
  // 5, as (17 - 1) / 4 = 4, and its stock is read back as Stock(4).
  Editor().AddStock(5, 2);
  Drawer().SelectPart(17);
  EXPECT_EQ(Drawer().PlaceAtCell(20, 20), 0);
  EXPECT_EQ(Drawer().PlaceAtCell(22, 22), -1);
  EXPECT_EQ(Notes(), std::vector<std::string>{"一楼收购摊只能布置一个"});
  EXPECT_EQ(Stock(4), 1);
  EXPECT_EQ(Drawer().BuyUpStalls, 1);
  Editor().DeleteAt(20, 20);
  EXPECT_EQ(Drawer().BuyUpStalls, 0);
  EXPECT_EQ(Stock(4), 2);
  // The selection outlives both the refusal and the deletion, so part 17 goes down without being
  // selected again, and it takes the freed record 0.
  EXPECT_EQ(Drawer().PlaceAtCell(22, 22), 0);
}

TEST_F(FurnishEditorTest, NoStallsUpstairs) {
  StandOn(23002);
  Editor().AddStock(5, 1);
  Editor().AddStock(6, 1);
  Drawer().SelectPart(18);
  EXPECT_EQ(Drawer().PlaceAtCell(20, 20), -1);
  Drawer().SelectPart(22);
  EXPECT_EQ(Drawer().PlaceAtCell(20, 20), -1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"二楼不能布置收购摊", "二楼不能布置贩卖摊"}));
  EXPECT_EQ(Stock(4), 1);
  EXPECT_EQ(Drawer().SellStalls, 0);
}

TEST_F(FurnishEditorTest, DraggingPlacesOneCopyPerFrameUntilTheStockRunsOut) {
  Editor().AddStock(1, 2);
  Editor().SelectGroup(0);
  EXPECT_TRUE(Editor().Placing);
  EXPECT_EQ(Drawer().SelectedPart, 1);
  Editor().LeftPress();
  // Four frames pass over four free cells with two pieces in stock, so two records result and the
  // rest of the drag places nothing.
  for (int col = 10; col < 14; ++col) {
    PointAt(col, 10);
    Editor().Tick();
  }
  EXPECT_EQ(Store().EditCount(), 2);
  EXPECT_EQ(Stock(0), 0);
  EXPECT_EQ(Drawer().SelectedPart, 0) << "the pointer is emptied";
  // The swap button undoes the whole drag, and redoes it.
  Store().SwapEditAndSaved();
  // A count of 1 here would mean that the second copy had overwritten the saved layout; it has to
  // be kept once for the whole drag.
  EXPECT_EQ(Store().EditCount(), 0);
  Store().SwapEditAndSaved();
  EXPECT_EQ(Store().EditCount(), 2);
  Editor().LeftRelease();
  EXPECT_FALSE(Editor().ButtonHeld);
}

TEST_F(FurnishEditorTest, The121stRecordIsRefusedWithoutTakingStock) {
  // The records go straight into the store, past the stock and the placement test. They fill
  // columns 0 to 119 of row 200, which leaves cell (50, 50) free, so the refusal below comes from
  // the limit and not from an overlap.
  for (int i = 0; i < 120; ++i) Store().AddEditRecord(33, i, 200, 1, 1);
  Editor().AddStock(1, 5);
  Drawer().SelectPart(1);
  EXPECT_EQ(Drawer().PlaceAtCell(50, 50), -1);
  EXPECT_EQ(Notes(), std::vector<std::string>{"布置物不能超过120件物品"});
  EXPECT_EQ(Stock(0), 5);
}

TEST_F(FurnishEditorTest, AHoldingPiecePastTheListsRoomIsReportedAndDropped) {
  TROV_HomeWorkForm& work = OpenHomeWorkForm();
  for (int i = 0; i < TROV_HomeWorkForm::kHoldingEntries; ++i) work.AddHoldingFurniture(1, i, 10);
  LogCapture log;
  // The surplus piece is part 9 while the list is full of part 1, so the last entry shows whether
  // it was overwritten.
  work.AddHoldingFurniture(9, 7, 8);
  EXPECT_EQ(work.HoldingCount, TROV_HomeWorkForm::kHoldingEntries);
  EXPECT_EQ(work.Holding.back().Part, 1);
  EXPECT_TRUE(log.Contains("part 9 at 7,8 dropped"));
}

TEST_F(FurnishEditorTest, DeleteAndPickUpPassOverFurnitureThatHoldsItems) {
  OpenHomeWorkForm().AddHoldingFurniture(1, 10, 10);
  Store().AddEditRecord(1, 10, 10, 1, 1);
  Store().AddEditRecord(9, 10, 11, 1, 2);  // two rows deep, over (10, 10) too
  Store().AddEditRecord(13, 10, 10, 1, 1);
  Editor().HitTest(10, 10);
  EXPECT_EQ(Editor().HitCount, 3);
  // One call removes one record: record 0 holds items and is passed over with a notice, record 1
  // goes, and record 2 is left for the pick-up. A deleted record stays in its place with part 0,
  // so the later indexes do not move.
  Editor().DeleteAt(10, 10);
  EXPECT_EQ(Store().EditLayout()[0].Part, 1);
  EXPECT_EQ(Store().EditLayout()[1].Part, 0);
  Editor().PickUpAt(10, 10);
  EXPECT_EQ(Store().EditLayout()[2].Part, 0);
  EXPECT_EQ(Editor().Tool, FurnishTool::Move);
  EXPECT_EQ(Drawer().SelectedPart, 13);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此家俱内尚有物品,不能删除", "此家俱内尚有物品,不能编辑"}));
  // The moved part goes down at the next fresh press only.
  Editor().ButtonHeld = true;
  // The button is held but the press is not a fresh one, so this frame leaves the part on the
  // pointer. LeftRelease is what lets the next press put it down.
  Drawer().FreshPress = 0;
  PointAt(40, 40);
  Editor().Tick();
  EXPECT_EQ(Store().EditCount(), 1);
  Editor().LeftRelease();
  Editor().ButtonHeld = true;
  Editor().Tick();
  EXPECT_EQ(Store().EditCount(), 2);
  EXPECT_EQ(Drawer().SelectedPart, 0);
}

TEST_F(FurnishEditorTest, UnplaceableVariantsAreSkipped) {
  Editor().AddStock(1, 1);
  Editor().SelectGroup(0);
  Editor().NextVariant();
  EXPECT_EQ(Drawer().SelectedPart, 2);
  EXPECT_EQ(Drawer().PlaceAtCell(30, 30), -1);
  EXPECT_EQ(Drawer().SelectedPart, 3) << "kind 2 moves the pointer on to the next orientation";
  EXPECT_EQ(Drawer().PlaceAtCell(30, 30), 0);
  Editor().NextVariant();
  EXPECT_EQ(Drawer().SelectedPart, 4);
  Editor().NextVariant();
  EXPECT_EQ(Drawer().SelectedPart, 1) << "the variants wrap";
}

TEST_F(FurnishEditorTest, PlacementTestByRectangleReservedAreaAndKind) {
  Editor().AddStock(9, 5);   // chairs 33..36
  Editor().AddStock(18, 5);  // rugs 69..72
  Drawer().SelectPart(33);
  struct Case {
    const char* name;
    int houseKind;
    std::uint16_t map;
    int col, row;
    bool placed;
  };
  const Case cases[] = {
      {"door area of kind 1", 1, 23001, 17, 24, false}, {"beside it", 1, 23001, 19, 24, true},
      {"kind 3 keeps none", 3, 23001, 17, 24, true},   {"upper floor keeps none", 1, 23002, 18, 25, true},
      {"door area of kind 12", 12, 23001, 20, 29, false}, {"outside the rectangle", 1, 23001, 150, 150, false},
      {"outside the grid", 1, 23001, 300, 5, false},
  };
  for (const Case& c : cases) {
    StandOn(c.map);
    Drawer().HouseKind = static_cast<std::uint8_t>(c.houseKind);
    // The rectangle is set after StandOn, which puts it back to 0..299; with that one, cell (150,
    // 150) would be inside.
    Drawer().Rect = {0, 0, 100, 100};
    EXPECT_EQ(Drawer().PlaceAtCell(c.col, c.row) >= 0, c.placed) << c.name;
  }
  // Standing furniture and rugs share cells, neither kind overlaps its own.
  StandOn(23003);
  Drawer().SelectPart(33);
  // Three of the five chairs were placed by the cases and this is the fourth. One is still in
  // stock, so the second try at this cell fails because of the overlap.
  EXPECT_GE(Drawer().PlaceAtCell(60, 60), 0);
  EXPECT_LT(Drawer().PlaceAtCell(60, 60), 0);
  Drawer().SelectPart(70);
  EXPECT_GE(Drawer().PlaceAtCell(60, 60), 0);
  EXPECT_LT(Drawer().PlaceAtCell(60, 60), 0);
}

TEST_F(FurnishEditorTest, RequestAndCancel) {
  Services().ownMapId = [this] { return static_cast<std::int32_t>(Own().MapId); };
  RequestFurnishing(3);
  RequestFurnishing(23);
  OpenHomeWorkForm();
  Scene().SceneKind = kSceneHomeEditor;
  // The form, the scene and the stall count are set by hand, in place of a grant from the server,
  // to give the cancel something to undo.
  Drawer().BuyUpStalls = 1;
  CancelFurnishing();
  EXPECT_EQ(HomeWorkForm(), nullptr);
  EXPECT_EQ(Scene().SceneKind, kSceneHouse);
  EXPECT_EQ(Drawer().BuyUpStalls, 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9d01", "9d03"}));
  StandOn(21000);
  RequestFurnishing(3);
  EXPECT_EQ(Notes(), std::vector<std::string>{"需在家中才能布置"});
}

}  // namespace
}  // namespace xv::test
