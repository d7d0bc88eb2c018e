// The home grid: cell geometry, the walk mask and its bit layout, the house interiors with their
// floor rectangles, scenes and fixed cells, the layout slots, and edge and key scrolling.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "housing_fixture.h"

namespace xv::test {
namespace {

class HomeGridTest : public HousingTest {};

TEST_F(HomeGridTest, CellsAndPointsConvertBothWays) {
  TROV_KDraw& d = Drawer();
  d.WorldWidth = 960;
  d.WorldHeight = 640;
  // The centre of cell (0, 0) is half the world width less 48 and minus half the world height plus
  // 16: 480 - 48 = 432 and -320 + 16 = -304.
  const MapPoint origin = d.CellToPoint({0, 0});
  EXPECT_EQ(origin.x, 432);
  EXPECT_EQ(origin.y, -304);
  // The column runs to the lower left, the row to the lower right.
  EXPECT_EQ(d.CellToPoint({1, 0}).x, 432 - 48);
  EXPECT_EQ(d.CellToPoint({0, 1}).x, 432 + 48);
  // An origin other than zero makes the round trip fail if only one of the two directions takes it
  // into account.
  d.OriginX = 96;
  d.OriginY = 64;
  for (const Cell c : {Cell{20, 20}, Cell{17, 25}, Cell{30, 19}, Cell{25, 31}}) {
    const MapPoint p = d.CellToPoint(c);
    EXPECT_EQ(d.PointToCell(p.x, p.y), c);
    // A diamond reaches 48 to each side and 16 up and down. The offset (20, 3) uses 20/48 + 3/16,
    // about 0.6 of that, so it stays in the same cell.
    EXPECT_EQ(d.PointToCell(p.x + 20, p.y + 3), c);
    const MapPoint snapped = d.SnapToCell(p.x + 20, p.y + 3);
    EXPECT_EQ(snapped.x, p.x);
    EXPECT_EQ(snapped.y, p.y);
  }
}

TEST_F(HomeGridTest, TheMaskKeepsOneBitPerCellAndBlocksOutsideTheGrid) {
  TROV_KDraw& d = Drawer();
  EXPECT_TRUE(d.IsCellBlocked({10, 10}));  // made all blocked
  d.FillMask(false);
  struct Case {
    Cell cell;
    bool blocked;
  };
  // Cells outside 0..299 count as blocked even when the whole mask is open.
  for (const Case c : {Case{{-1, 5}, true}, Case{{5, 300}, true}, Case{{300, 5}, true}, Case{{5, -1}, true},
                       Case{{0, 0}, false}, Case{{299, 299}, false}})
    EXPECT_EQ(d.IsCellBlocked(c.cell), c.blocked) << c.cell.col << "," << c.cell.row;
  d.SetCellBlocked({299, 299}, true);
  // The byte is (column / 8) * 301 + row, and the bit is counted from the high end: 299 is 37 * 8
  // + 3, and 0x80 >> 3 is 0x10.
  EXPECT_EQ(d.Mask()[37 * 301 + 299], 0x10);
  EXPECT_TRUE(d.IsCellBlocked({299, 299}));
  d.SetCellBlocked({303, 300}, true);  // stored, though outside the grid
  // Column 303 is 37 * 8 + 7, the lowest bit of the last byte group. Column 303 and row 300 are
  // the last that can be stored; one more of either throws.
  EXPECT_EQ(d.Mask()[37 * 301 + 300], 0x01);
  EXPECT_THROW(d.SetCellBlocked({304, 0}, true), RangeError);
  EXPECT_THROW(d.SetCellBlocked({0, 301}, true), RangeError);
  d.SetCellBlocked({299, 299}, false);
  EXPECT_FALSE(d.IsCellBlocked({299, 299}));
}

TEST_F(HomeGridTest, InteriorsChooseRectangleAndSceneByMapAndHouseKind) {
  struct Case {
    std::uint16_t map;
    std::uint8_t kind;
    TROV_KDraw::FloorRect rect;
    const char* scene;
  };
  // Maps 23037 and 23001 each appear with two house kinds: the scene follows the kind as well as
  // the map, while the rectangle changes for 23037 only.
  for (const Case c : {Case{23037, 3, {17, 19, 24, 25}, "24004"}, Case{23038, 3, {17, 19, 24, 25}, "24002"},
                       Case{23037, 7, {16, 18, 23, 24}, "24001"}, Case{23001, 1, {17, 18, 23, 25}, "23001"},
                       Case{23001, 4, {17, 18, 23, 25}, "23004"}, Case{24025, 14, {17, 19, 27, 28}, "24007"},
                       Case{24003, 12, {18, 19, 27, 29}, "23005"}, Case{24004, 12, {19, 19, 26, 29}, "23006"}}) {
    // Houses of earlier cases are removed so that the list holds just the one under test.
    Home().Parcels.clear();
    const ParcelRef ref = ParcelOfFloorMap(c.map);
    AddParcel(ref.map, ref.parcel, kOwnId, c.kind);
    Scene().MapId = c.map;
    // The house is looked up by the scene's map, so MapId has to be set before this, and the house
    // chosen before the interior is set up.
    Home().SelectHouseOfScene();
    LoadInteriorScene(c.scene, 1000, 700);
    Drawer().SetupHouseInterior(c.map);
    EXPECT_EQ(Drawer().Rect.Left, c.rect.Left) << c.map;
    EXPECT_EQ(Drawer().Rect.Top, c.rect.Top) << c.map;
    EXPECT_EQ(Drawer().Rect.Right, c.rect.Right) << c.map;
    EXPECT_EQ(Drawer().Rect.Bottom, c.rect.Bottom) << c.map;
    EXPECT_EQ(SceneMap()->CurrentName(), c.scene) << c.map;
    // The scene's size in whole diamonds.
    EXPECT_EQ(Drawer().PixelWidth(), 960);
    EXPECT_EQ(Drawer().PixelHeight(), 672);
    EXPECT_FALSE(Drawer().IsCellBlocked({c.rect.Left, c.rect.Top}));
    EXPECT_TRUE(Drawer().IsCellBlocked({c.rect.Left - 1, c.rect.Top}));
  }
  // Another map keeps what was set up.
  Drawer().SetupHouseInterior(21000);
  // 19 is the left edge from the last case, map 24004.
  EXPECT_EQ(Drawer().Rect.Left, 19);
}

TEST_F(HomeGridTest, TheFixedCellsFollowStyleAndSecondDoor) {
  AddParcel(22000, 2, kOwnId, 12, 2);  // floors 24003 and 24004: style 5, second door closed
  Scene().MapId = 24003;
  Home().SelectHouseOfScene();
  Drawer().SetupHouseInterior(24003);
  EXPECT_EQ(Drawer().HouseStyle, 5);
  EXPECT_EQ(Drawer().DoorState, 2);
  // These cells are open although they lie apart from the plain floor rectangle; the next list
  // holds cells that stay blocked while the second door is closed.
  for (const Cell c : {Cell{28, 23}, Cell{28, 24}, Cell{17, 26}, Cell{16, 25}, Cell{13, 24}, Cell{12, 21}})
    EXPECT_FALSE(Drawer().IsCellBlocked(c)) << c.col << "," << c.row;
  for (const Cell c : {Cell{11, 20}, Cell{11, 19}, Cell{18, 25}, Cell{19, 27}, Cell{20, 29}})
    EXPECT_TRUE(Drawer().IsCellBlocked(c)) << c.col << "," << c.row;

  // The door is changed in the parcel list only, without selecting the house again, so the second
  // setup must read the door's state from there.
  Home().Parcels.back().Door2 = 1;
  Drawer().SetupHouseInterior(24003);
  EXPECT_FALSE(Drawer().IsCellBlocked({11, 19}));
  // The editing mask blocks the stairs of style 5 instead.
  Drawer().RebuildEditBlockMap();
  EXPECT_TRUE(Drawer().IsCellBlocked({18, 26}));
  EXPECT_FALSE(Drawer().IsCellBlocked({21, 26}));
}

TEST_F(HomeGridTest, LayoutSlotsByMap) {
  struct Case {
    std::uint16_t map;
    int slot;
  };
  // The slots follow the last two digits n of the map: 2n for a 23xxx map and 2n + 1 for a 24xxx
  // map, so 23059 gives 118 and 24102 gives 5. n ends at 59; 23060 has no slot.
  for (const Case c : {Case{23059, 118}, Case{24059, 119}, Case{23001, 2}, Case{24102, 5}, Case{21000, 0},
                       Case{23060, TROV_KBuildingNPC::kNone}})
    EXPECT_EQ(TROV_KBuildingNPC::SlotOfMap(c.map), c.slot) << c.map;
}

TEST_F(HomeGridTest, FootprintsBlockButCoveringsDoNotAndServerCellsAreClipped) {
  Drawer().Rect = {10, 10, 40, 40};
  // The records go into the selected slot, so it is chosen before any are added.
  Store().SelectSlot(2);
  // The given cell is the far corner, and the footprint runs back from it towards lower columns
  // and rows.
  Store().AddFloorRecord(30, 20, 20, 1, 2, 3);   // a bed: columns 19..20, rows 18..20
  Store().AddFloorRecord(70, 30, 30, 0, 2, 2);   // a rug
  // Row 400 is beyond the mask, where SetCellBlocked throws RangeError, so the rebuild has to
  // leave such cells out.
  Store().AddFloorRecord(5, 2, 400, 1, 9, 9);    // a footprint reaching outside the grid
  Drawer().RebuildBlockMap();
  EXPECT_TRUE(Drawer().IsCellBlocked({19, 18}));
  EXPECT_TRUE(Drawer().IsCellBlocked({20, 20}));
  EXPECT_FALSE(Drawer().IsCellBlocked({21, 20}));
  EXPECT_FALSE(Drawer().IsCellBlocked({30, 30}));
  EXPECT_FALSE(Drawer().IsCellBlocked({29, 29}));
}

TEST_F(HomeGridTest, ScrollingStepsByDiamondsAndStaysInTheWorld) {
  TROV_KDraw& d = Drawer();
  d.WorldWidth = 2000;
  d.WorldHeight = 1000;
  // Key 4 moves right by 96 and key 2 down by 32, one diamond each; key 3 moves left, and its
  // second press stops at 0.
  d.ScrollByKey(4);
  d.ScrollByKey(2);
  EXPECT_EQ(d.OriginX, 96);
  EXPECT_EQ(d.OriginY, 32);
  d.ScrollByKey(3);
  d.ScrollByKey(3);
  EXPECT_EQ(d.OriginX, 0);
  d.SetMousePos(799, 600);
  // The way is 1200 across and 488 down. At one diamond a step that takes 13 and 16 steps, so 30
  // are enough to reach both limits and press against them.
  for (int i = 0; i < 30; ++i) d.EdgeScroll();
  EXPECT_EQ(d.OriginX, 2000 - 800);
  EXPECT_EQ(d.OriginY, 1000 - 512);
  // A world smaller than the view gives a negative origin.
  d.WorldWidth = 700;
  // The right limit is 700 - 800 = -100, and it wins over the lower bound of 0.
  d.ScrollByKey(3);
  EXPECT_EQ(d.OriginX, -100);
}

}  // namespace
}  // namespace xv::test
