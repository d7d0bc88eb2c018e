// The map view's placement searches on small drawn grids: the placement grid with its blocked
// ground and other men, the ring order, free spots found and given out, nudges off blocked
// cells on tile maps and on the hall and home floors, and the floors' reachability floods.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/core/ascii_grid.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/picture_scene_builder.h"
#include "support/world/tile_map_builder.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

constexpr std::int32_t kFloorOrigin = 1000;

class PlacementTest : public ::testing::Test {
 protected:
  ~PlacementTest() override {
    DestroySceneMap();
    DestroyTileMap();
    ResetMapViewLinks();
  }
  // A picture scene of 20-pixel cells drawn by `grid` ('#' blocked), the view on kind 1.
  void PictureScene(const AsciiGrid& grid) {
    PictureSceneBuilder b("p", grid.Width() * 20, grid.Height() * 20, grid.Height(), grid.Width());
    for (std::int32_t r = 0; r < grid.Height(); ++r)
      for (std::int32_t c = 0; c < grid.Width(); ++c) b.Block(r, c, grid.Blocked(c, r));
    CreateSceneMap().LoadRecord(b.Record(), "p");
    MapViewLinkSet().sceneKind = [] { return std::uint8_t{1}; };
  }
  // A 30-cell-wide floor: A walled in at the top left, B and C joined round a wall's end.
  void WalledFloor() {
    const std::string open(22, '.');
    const std::string wall(22, '#');
    Floor({
        "A..#....." + std::string(21, '.'),
        "##.#.##." + open,
        "...#..#C" + open,
        "#######." + wall,
        "B......." + open,
        "########" + wall,
    });
  }
  // A hall floor drawn by `grid`: cell (u, v) is the grid's column and row, its pixels from
  // (1000 + 10u, 1000 + 10v), its point their centre; outside the grid is blocked.
  void Floor(const AsciiGrid& grid) {
    floor = grid;
    MapViewLinks& links = MapViewLinkSet();
    links.sceneKind = [] { return std::uint8_t{6}; };
    links.floorCellOf = [](std::int32_t x, std::int32_t y) {
      return std::pair<std::int32_t, std::int32_t>{(x - kFloorOrigin) / 10, (y - kFloorOrigin) / 10};
    };
    links.floorCellPoint = [](std::int32_t u, std::int32_t v) {
      return std::pair<std::int32_t, std::int32_t>{kFloorOrigin + u * 10 + 5, kFloorOrigin + v * 10 + 5};
    };
    links.floorCellBlocked = [this](std::int32_t u, std::int32_t v) {
      return u < 0 || v < 0 || u >= floor.Width() || v >= floor.Height() || floor.Blocked(u, v);
    };
  }

  ResourceScope scope;
  Tqe_MapCtrl view;
  AsciiGrid floor{1, 1};
};

TEST_F(PlacementTest, TheGridMarksBlockedGroundAndTheOtherMenOfTheMap) {
  PictureScene({
      "....",
      ".#..",
      "....",
  });
  MapViewLinkSet().otherMenOnOwnMap = [] {
    return std::vector<std::pair<std::int32_t, std::int32_t>>{{65, 45}, {5000, 5000}};
  };
  MapViewLinkSet().ownPosition = [] { return std::pair<std::int32_t, std::int32_t>{45, 25}; };
  view.BuildPlacementGridAtOwn();
  EXPECT_EQ(view.GridX, 2 - 50);
  EXPECT_EQ(view.GridY, 1 - 50);
  // Local (50, 50) is the own cell (2, 1); the blocked cell (1, 1) is local (49, 50); the man at
  // (65, 45) stands on (3, 2); outside the scene everything is blocked.
  EXPECT_EQ(view.PlaceCell(50, 50), 0);
  EXPECT_EQ(view.PlaceCell(49, 50), -1);
  EXPECT_EQ(view.PlaceCell(51, 51), -2);
  EXPECT_EQ(view.PlaceCell(51, 50), 0);
  EXPECT_EQ(view.PlaceCell(54, 50), -1);
  EXPECT_EQ(view.PlaceCell(0, 0), -1);
}

TEST_F(PlacementTest, RingCellsAreProbedTopLeftBottomRightAndStayInTheGrid) {
  std::fill(view.PlaceGrid.begin(), view.PlaceGrid.end(), std::int16_t{-1});
  // Ring 1 around (10, 10) in its order; each case frees one cell and all before it stay blocked.
  const std::vector<std::pair<std::int32_t, std::int32_t>> order = {
      {9, 9}, {10, 9}, {9, 10}, {9, 11}, {11, 11}, {10, 11}, {11, 10}, {11, 9}};
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    view.PlaceGrid[static_cast<std::size_t>(it->first * Tqe_MapCtrl::kPlaceGridSide + it->second)] = 0;
    view.FindRingCell(10, 10, 1);
    ASSERT_EQ(view.FoundCount, 1);
    EXPECT_EQ(std::make_pair(view.FoundX, view.FoundY), *it);
  }
  // At the grid's corner the candidates outside are skipped; none free, none found.
  std::fill(view.PlaceGrid.begin(), view.PlaceGrid.end(), std::int16_t{-2});
  view.FindRingCell(0, 0, 3);
  EXPECT_EQ(view.FoundCount, 0);
  view.PlaceGrid[static_cast<std::size_t>(3 * Tqe_MapCtrl::kPlaceGridSide + 0)] = 0;
  view.FindRingCell(0, 0, 3);
  EXPECT_EQ(view.FoundCount, 1);
  EXPECT_EQ(view.FoundX, 3);
}

TEST_F(PlacementTest, FreeSpotsKeepTheOffsetInTheirCellAndGiveUpBeyondTheRings) {
  PictureScene({
      "........",
      ".###....",
      ".#A#....",
      ".###....",
      "........",
  });
  struct Case {
    std::uint16_t x, y;
    std::int32_t rings;
    bool found;
    std::uint16_t toX, toY;
  };
  const Case cases[] = {
      {47, 53, 1, false, 47, 53},  // A (2, 2): its one ring is all wall
      {47, 53, 2, true, 7, 13},    // ring 2 starts at (0, 0), free: the offset (7, 13) kept
      {67, 41, 1, true, 47, 41},   // on the wall (3, 2): ring 1 reaches A after the top edge's two
  };
  for (const Case& c : cases) {
    std::uint16_t x = c.x, y = c.y;
    EXPECT_EQ(view.FindFreeSpotNear(x, y, c.rings), c.found) << c.x << "," << c.y << " rings " << c.rings;
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.toX, c.toY)) << c.x << "," << c.y << " rings " << c.rings;
  }
  // Outside tile maps and picture scenes the point stays and counts as placed.
  MapViewLinkSet().sceneKind = [] { return std::uint8_t{6}; };
  std::uint16_t x = 47, y = 53;
  EXPECT_TRUE(view.FindFreeSpot(x, y, 3));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::uint16_t{47}, std::uint16_t{53}));
}

TEST_F(PlacementTest, FollowersClaimedInARowGetDifferentCells) {
  PictureScene({
      "#####",
      "#...#",
      "#.#.#",
      "#####",
  });
  MapViewLinkSet().ownPosition = [] { return std::pair<std::int32_t, std::int32_t>{50, 30}; };
  view.BuildPlacementGridAtOwn();
  std::vector<std::pair<std::uint16_t, std::uint16_t>> placed;
  for (int i = 0; i < 5; ++i) {
    std::uint16_t x = 50, y = 30;  // every follower asks for the own cell (2, 1)
    EXPECT_TRUE(view.ClaimFreeSpot(x, y, 50));
    placed.emplace_back(x, y);
  }
  // The own cell first, then ring 1's free cells in ring order: (1, 1), (1, 2), (3, 2), (3, 1).
  EXPECT_EQ(placed,
            (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{50, 30}, {30, 30}, {30, 50}, {70, 50}, {70, 30}}));
  // Nothing left: the point stays, still answered true.
  std::uint16_t x = 50, y = 30;
  EXPECT_TRUE(view.ClaimFreeSpot(x, y, 50));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::uint16_t{50}, std::uint16_t{30}));
}

TEST_F(PlacementTest, NudgingOffABlockedTileCellGoesToTheFirstFreeCellsCentre) {
  TileMapBuilder map(4, 4);
  map.BlockAll();
  map.Block(4, 5, false);  // left of (5, 5)
  map.Block(8, 5, false);  // three to the right: not among the 28 offsets' early ones
  scope.dir().Write("pic/MapMrg5.mrg", BuildMrgArchive({{"7", map.Packed()}}));
  CreateTileMap().LoadTileMap("7");
  struct Case {
    std::int32_t x, y, toX, toY;
  };
  const Case cases[] = {
      {85, 90, 72, 88},    // cell (5, 5): (-1, 0) is the first free offset
      {70, 81, 70, 81},    // (4, 5) is free: unchanged
      {129, 81, 129, 81},  // (8, 5) free too
  };
  for (const Case& c : cases) {
    std::int32_t x = c.x, y = c.y;
    view.NudgeOffBlocked16(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.toX, c.toY)) << c.x << "," << c.y;
  }
  // Every one of the 28 cells around (20, 20) blocked: the point stays.
  std::int32_t x = 325, y = 325;
  view.NudgeOffBlocked16(x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(325, 325));
}

TEST_F(PlacementTest, NudgingOffABlockedFloorCellTakesTheNearestFreeNeighbour) {
  Floor({
      "#.#",
      "##.",
      "###",
  });
  struct Case {
    std::int32_t x, y, toX, toY;
  };
  const Case cases[] = {
      {1013, 1013, 1015, 1005},  // (1, 1): (1, 0) at 2 + 8 beats (2, 1) at 12 + 2
      {1018, 1018, 1025, 1015},  // (2, 1) at 7 + 3 beats (1, 0) at 3 + 13
      {1025, 1015, 1025, 1015},  // a free cell stays
      {1005, 1025, 1005, 1025},  // (0, 2): no free neighbour, stays
  };
  for (const Case& c : cases) {
    std::int32_t x = c.x, y = c.y;
    view.NudgeOffBlockedCell(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(c.toX, c.toY)) << c.x << "," << c.y;
  }
}

TEST_F(PlacementTest, FloorCellsAreReachableOnlyThroughFreeCellsNearby) {
  WalledFloor();
  const GridCell a = floor.Mark('A'), b = floor.Mark('B'), c = floor.Mark('C');
  EXPECT_TRUE(view.IsReachable(a.Col, a.Row, a.Col, a.Row));
  EXPECT_FALSE(view.IsReachable(a.Col, a.Row, c.Col, c.Row)) << "walled in";
  EXPECT_TRUE(view.IsReachable(b.Col, b.Row, c.Col, c.Row)) << "round the wall's end";
  EXPECT_TRUE(view.IsReachable(c.Col, c.Row, b.Col, b.Row));
  EXPECT_FALSE(view.IsReachable(a.Col, a.Row, 1, 1)) << "a blocked cell";
  EXPECT_TRUE(view.IsReachable(0, 4, 27, 4));
  EXPECT_FALSE(view.IsReachable(0, 4, 28, 4)) << "28 apart, whatever lies between";
}

// Two men on a hall floor meet through free cells farther apart than a follower's five cells.
TEST_F(PlacementTest, MapPointsAreReachableThroughTheFreeCellsOfTheirFloorCells) {
  WalledFloor();
  // Cell (u, v) holds the points 1000 + 10u .. 1009 + 10u (and the same down).
  EXPECT_TRUE(view.PointsReachable(1005, 1045, 1078, 1022)) << "B to C, seven cells apart";
  EXPECT_FALSE(view.ZoneReachable(1078, 1022, 1005, 1045)) << "beyond a follower's reach";
  EXPECT_FALSE(view.PointsReachable(1001, 1009, 1075, 1025)) << "A is walled in";
  EXPECT_TRUE(view.PointsReachable(1001, 1009, 1008, 1002)) << "one cell";
}

TEST_F(PlacementTest, AnUnreachableTargetMovesToTheReachedCellNearestIt) {
  Floor({
      "S.#...",
      "..#.T.",
      "..#...",
  });
  // From S (0, 0) the wall keeps T (4, 1) out of reach: the reached cell nearest T is (1, 1),
  // three to its left: the target moves by du = -3, dv = 0.
  std::uint16_t x = 1045, y = 1015;
  EXPECT_TRUE(view.FindReachableCell(x, y, 1005, 1005));
  EXPECT_EQ(x, 1045 - 3 * 48);
  EXPECT_EQ(y, 1015 + 3 * 48);
  // A reachable target stays; one more than 5 cells away is refused.
  x = 1015;
  y = 1025;
  EXPECT_TRUE(view.FindReachableCell(x, y, 1005, 1005));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(std::uint16_t{1015}, std::uint16_t{1025}));
  x = 1065;
  EXPECT_FALSE(view.FindReachableCell(x, y, 1005, 1005));
}

}  // namespace
}  // namespace xv::test
