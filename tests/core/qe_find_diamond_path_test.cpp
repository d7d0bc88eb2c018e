#include "core/qe_find_diamond_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/errors.h"
#include "support/core/ascii_grid.h"

namespace xv {
namespace {

using Cell = Tqe_FindDiamondPath::Cell;
using test::AsciiGrid;
using test::Serpentine;

// Text rows are the first index i, columns the second index j.
void Fill(Tqe_FindDiamondPath& finder, const AsciiGrid& grid) {
  finder.Reset();
  for (std::int32_t i = 0; i < grid.Height(); ++i) {
    for (std::int32_t j = 0; j < grid.Width(); ++j) finder.SetBlocked(i, j, grid.Blocked(j, i) ? 1 : 0);
  }
}

void Load(Tqe_FindDiamondPath& finder, const AsciiGrid& grid, std::int32_t capacity = 224) {
  finder.SetSize(grid.Width(), grid.Height());
  finder.SetCapacity(capacity);
  Fill(finder, grid);
}

// The route through the parents, start first.
std::vector<Cell> Route(const Tqe_FindDiamondPath& finder, Cell start, Cell target) {
  std::vector<Cell> route{target};
  while (!(route.back() == start) && route.size() <= 128u * 128u) {
    const TDiamondNode& node = finder.Node(route.back().I, route.back().J);
    route.push_back({node.ParentI, node.ParentJ});
  }
  return {route.rbegin(), route.rend()};
}

std::vector<Cell> Corners(const Tqe_FindDiamondPath& finder) {
  return {finder.Corners().begin(), finder.Corners().end()};
}

void ExpectWalkable(const std::vector<Cell>& route, const AsciiGrid& grid) {
  for (std::size_t k = 1; k < route.size(); ++k) {
    EXPECT_LE(std::abs(route[k].I - route[k - 1].I), 1) << k;
    EXPECT_LE(std::abs(route[k].J - route[k - 1].J), 1) << k;
    EXPECT_FALSE(grid.Blocked(route[k].J, route[k].I)) << k;
  }
}

TEST(FindDiamondPathTest, EqualCostsAndTheDiscoveryOrderBendTheRoute) {
  Tqe_FindDiamondPath finder;
  Load(finder, AsciiGrid(28, 28));
  ASSERT_TRUE(finder.Find(5, 5, 5, 10));
  EXPECT_EQ(Route(finder, {5, 5}, {5, 10}),
            (std::vector<Cell>{{5, 5}, {4, 6}, {3, 7}, {3, 8}, {4, 9}, {5, 10}}));
  EXPECT_EQ(Corners(finder), (std::vector<Cell>{{5, 10}, {3, 8}, {3, 7}}));

  Load(finder, AsciiGrid(28, 28));
  ASSERT_TRUE(finder.Find(5, 5, 8, 12));
  EXPECT_EQ(Corners(finder), (std::vector<Cell>{{8, 12}, {3, 7}}));
}

TEST(FindDiamondPathTest, ShortSearches) {
  Tqe_FindDiamondPath finder;
  Load(finder, AsciiGrid(6, 6));
  ASSERT_TRUE(finder.Find(2, 2, 3, 3));
  EXPECT_EQ(Corners(finder), (std::vector<Cell>{{3, 3}}));
  EXPECT_EQ(finder.Node(3, 3).G, 10);

  // Start on the target: true without touching a node or the corners.
  Fill(finder, AsciiGrid(6, 6));
  ASSERT_TRUE(finder.Find(4, 4, 4, 4));
  EXPECT_EQ(finder.Node(4, 4).Open, 1);
  EXPECT_EQ(finder.Node(4, 3).ParentI, -1);
  EXPECT_EQ(Corners(finder), (std::vector<Cell>{{3, 3}}));

  // A blocked start is left as the search's first node all the same.
  AsciiGrid grid{"#....", ".....", "....."};
  Load(finder, grid);
  ASSERT_TRUE(finder.Find(0, 0, 0, 4));
  EXPECT_EQ(Route(finder, {0, 0}, {0, 4}).front(), (Cell{0, 0}));
  EXPECT_EQ(Corners(finder).front(), (Cell{0, 4}));
}

TEST(FindDiamondPathTest, BlockedOrWalledOffTargetsFailAfterExpandingWhatIsReachable) {
  Tqe_FindDiamondPath finder;
  const AsciiGrid walled{
      "...#...",
      "...#.T.",
      "...#...",
  };
  Load(finder, walled);
  ASSERT_TRUE(finder.Find(0, 0, 0, 1));
  const std::vector<Cell> before = Corners(finder);
  Fill(finder, walled);
  EXPECT_FALSE(finder.Find(0, 0, 1, 5));
  EXPECT_EQ(Corners(finder), before);  // not built on failure
  for (std::int32_t i = 0; i < 3; ++i) {
    for (std::int32_t j = 0; j < 3; ++j) EXPECT_EQ(finder.Node(i, j).Open, 0) << i << "," << j;
    EXPECT_EQ(finder.Node(i, 5).ParentI, -1);
  }

  Load(finder, AsciiGrid{"..", ".#"});
  EXPECT_FALSE(finder.Find(0, 0, 1, 1));
}

TEST(FindDiamondPathTest, MazeRouteIsWalkableAndItsCornersAreItsTurns) {
  const AsciiGrid grid{
      "S.....#.......",
      "#####.#.#####.",
      "......#.#...#.",
      ".######.#.#.#.",
      "........#.#T#.",
      "#########.###.",
      "..............",
  };
  Tqe_FindDiamondPath finder;
  Load(finder, grid);
  const Cell start{0, 0};
  const Cell target{4, 11};
  ASSERT_TRUE(finder.Find(start.I, start.J, target.I, target.J));
  const std::vector<Cell> route = Route(finder, start, target);
  ExpectWalkable(route, grid);
  // From the target back, a node is listed where the step into it differs from the step
  // into the node after it.
  std::vector<Cell> turns{target};
  for (std::size_t k = route.size() - 2; k >= 1; --k) {
    const bool same = route[k + 1].I - route[k].I == route[k].I - route[k - 1].I &&
                      route[k + 1].J - route[k].J == route[k].J - route[k - 1].J;
    if (!same) turns.push_back(route[k]);
  }
  EXPECT_EQ(Corners(finder), turns);
}

TEST(FindDiamondPathTest, LargestGridAndLongestCostsWork) {
  const AsciiGrid grid = Serpentine(128, 53);
  Tqe_FindDiamondPath finder;
  Load(finder, grid);
  const Cell target{52, 0};
  ASSERT_TRUE(finder.Find(0, 0, target.I, target.J));
  ExpectWalkable(Route(finder, {0, 0}, target), grid);
  EXPECT_GT(finder.Node(target.I, target.J).G, 32767);

  Load(finder, AsciiGrid(128, 128));
  ASSERT_TRUE(finder.Find(127, 0, 0, 127));
  EXPECT_EQ(Corners(finder), (std::vector<Cell>{{0, 127}}));
}

TEST(FindDiamondPathTest, MoreTurnsThanCapacityFailCleanly) {
  Tqe_FindDiamondPath finder;
  Load(finder, AsciiGrid(28, 28), 2);
  EXPECT_FALSE(finder.Find(5, 5, 5, 10));  // three corners
  EXPECT_EQ(finder.CornerCount(), 0);
  Load(finder, AsciiGrid(28, 28), 3);
  EXPECT_TRUE(finder.Find(5, 5, 5, 10));
  EXPECT_EQ(finder.CornerCount(), 3);
  Load(finder, AsciiGrid(28, 28), 0);
  EXPECT_FALSE(finder.Find(5, 5, 5, 10));
}

TEST(FindDiamondPathTest, BadSizesAndCoordinatesAreRefused) {
  Tqe_FindDiamondPath finder;
  EXPECT_FALSE(finder.Find(0, 0, 1, 1));  // never sized
  EXPECT_THROW(finder.SetSize(129, 4), RangeError);
  EXPECT_THROW(finder.SetSize(4, -1), RangeError);
  EXPECT_THROW(finder.SetCapacity(-1), RangeError);
  Load(finder, AsciiGrid(5, 3), 4);  // 3 values of i, 5 of j
  EXPECT_EQ(finder.ICount(), 3);
  EXPECT_EQ(finder.JCount(), 5);
  EXPECT_THROW(finder.SetBlocked(3, 0, 1), RangeError);
  EXPECT_THROW(finder.SetBlocked(0, 5, 1), RangeError);
  EXPECT_THROW((void)finder.Node(-1, 0), RangeError);
  EXPECT_FALSE(finder.Find(-1, 0, 2, 2));
  EXPECT_FALSE(finder.Find(0, 0, 2, 5));
  EXPECT_FALSE(finder.Find(0, 0, 100, -100));

  EXPECT_EQ(finder.Waypoints().size(), 4u);
  finder.Waypoints()[3] = {800, 600};
  finder.SetWaypointCount(4);
  EXPECT_EQ(finder.WaypointCount(), 4);
  EXPECT_THROW(finder.SetWaypointCount(5), RangeError);
  EXPECT_EQ(finder.WaypointCount(), 4);
}

TEST(FindDiamondPathTest, SearchingAgainWithoutResetEnds) {
  Tqe_FindDiamondPath finder;
  Load(finder, AsciiGrid(10, 10));
  ASSERT_TRUE(finder.Find(0, 0, 9, 9));
  for (int k = 0; k < 3; ++k) {
    if (finder.Find(9, 0, 0, 9)) {
      EXPECT_LE(finder.CornerCount(), finder.Capacity());
    }
    (void)finder.Find(0, 0, 9, 9);
  }
}

}  // namespace
}  // namespace xv
