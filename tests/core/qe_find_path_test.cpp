#include "core/qe_find_path.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

#include "core/errors.h"
#include "support/core/ascii_grid.h"

namespace xv {
namespace {

using test::AsciiGrid;
using test::Serpentine;

std::vector<TGridPoint> Route(const Tqe_FindPath& finder) {
  return {finder.Points().begin(), finder.Points().end()};
}

void Load(Tqe_FindPath& finder, const AsciiGrid& grid, std::int32_t capacity) {
  finder.SetSize(grid.Width(), grid.Height());
  finder.SetCapacity(capacity);
  for (std::int32_t r = 0; r < grid.Height(); ++r) {
    for (std::int32_t c = 0; c < grid.Width(); ++c) finder.SetCell(c, r, grid.Blocked(c, r) ? -1 : 0);
  }
}

// Steps of the shortest eight-way route from `to` to `from`, entering free cells and the
// from-cell whatever it holds; -1 when there is none. Also counts the cells per distance.
struct Reference {
  std::int32_t steps = -1;
  std::vector<std::int32_t> distance;  // per cell, -1 unreached
};

Reference Bfs(const AsciiGrid& grid, TGridPoint from, TGridPoint to) {
  Reference ref;
  const std::int32_t w = grid.Width();
  ref.distance.assign(static_cast<std::size_t>(w * grid.Height()), -1);
  auto dist = [&](std::int32_t c, std::int32_t r) -> std::int32_t& {
    return ref.distance[static_cast<std::size_t>(r * w + c)];
  };
  if (grid.Blocked(to.Col, to.Row)) return ref;
  std::deque<TGridPoint> queue{to};
  dist(to.Col, to.Row) = 0;
  while (!queue.empty()) {
    const TGridPoint p = queue.front();
    queue.pop_front();
    if (p == from) ref.steps = dist(p.Col, p.Row);
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        const TGridPoint n{p.Col + dc, p.Row + dr};
        if (n.Col < 0 || n.Row < 0 || n.Col >= w || n.Row >= grid.Height()) continue;
        if (dist(n.Col, n.Row) >= 0 || (grid.Blocked(n.Col, n.Row) && !(n == from))) continue;
        dist(n.Col, n.Row) = dist(p.Col, p.Row) + 1;
        queue.push_back(n);
      }
    }
  }
  return ref;
}

// A found route walks from `from` to `to` by single eight-way steps over free cells (the
// walker's own cell may be blocked).
void ExpectWalkable(const Tqe_FindPath& finder, const AsciiGrid& grid, TGridPoint from, TGridPoint to) {
  const auto points = finder.Points();
  ASSERT_GE(points.size(), 1u);
  EXPECT_EQ(points.front(), from);
  EXPECT_EQ(points.back(), to);
  for (std::size_t i = 1; i < points.size(); ++i) {
    EXPECT_LE(std::abs(points[i].Col - points[i - 1].Col), 1) << i;
    EXPECT_LE(std::abs(points[i].Row - points[i - 1].Row), 1) << i;
    EXPECT_FALSE(points[i] == points[i - 1]) << i;
    EXPECT_FALSE(grid.Blocked(points[i].Col, points[i].Row)) << i;
  }
}

TEST(FindPathTest, SmallRoutesFollowTheNeighbourOrder) {
  struct Case {
    const char* name;
    AsciiGrid grid;
    std::int32_t capacity;
    TGridPoint from, to;
    bool found;
    std::vector<TGridPoint> route;
  };
  const std::vector<Case> cases = {
      {"walker on the free destination", AsciiGrid(3, 3), 10, {1, 1}, {1, 1}, true, {{1, 1}}},
      {"right step before down-right", AsciiGrid(3, 2), 10, {0, 0}, {2, 1}, true, {{0, 0}, {1, 0}, {2, 1}}},
      {"diagonal between two blocked cells", AsciiGrid{".#", "#."}, 10, {0, 0}, {1, 1}, true, {{0, 0}, {1, 1}}},
      {"blocked walker still leaves", AsciiGrid{"#..", "..."}, 10, {0, 0}, {2, 1}, true, {{0, 0}, {1, 0}, {2, 1}}},
      {"blocked neighbour destination", AsciiGrid{".#"}, 10, {0, 0}, {1, 0}, false, {}},
      {"four steps fit in five points", AsciiGrid(6, 1), 5, {0, 0}, {4, 0}, true,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"five steps do not", AsciiGrid(6, 1), 5, {0, 0}, {5, 0}, false, {}},
      {"walled off", AsciiGrid{"..#..", "..#..", "..#.."}, 50, {0, 0}, {4, 1}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tqe_FindPath finder;
    Load(finder, c.grid, c.capacity);
    EXPECT_EQ(finder.Find(c.from.Col, c.from.Row, c.to.Col, c.to.Row), c.found);
    EXPECT_EQ(Route(finder), c.route);
  }
}

TEST(FindPathTest, BlockedDestinationFailsWithoutSearching) {
  Tqe_FindPath finder;
  Load(finder, AsciiGrid{".#."}, 10);
  finder.TraceLine(0, 0, 0, 0);
  ASSERT_EQ(finder.Count(), 1);
  EXPECT_FALSE(finder.Find(0, 0, 1, 0));
  EXPECT_EQ(finder.Count(), 0);
  EXPECT_EQ(finder.GetCell(2, 0), 0);  // no wave was spread
  EXPECT_EQ(finder.GetCell(1, 0), -1);
}

TEST(FindPathTest, WaveNumbersStayInTheGrid) {
  Tqe_FindPath finder;
  Load(finder, AsciiGrid(3, 1), 10);
  ASSERT_TRUE(finder.Find(0, 0, 2, 0));
  EXPECT_EQ(finder.GetCell(2, 0), 1);
  EXPECT_EQ(finder.GetCell(1, 0), 2);
  EXPECT_EQ(finder.GetCell(0, 0), 3);
}

TEST(FindPathTest, MazeRouteIsShortestAndWalkable) {
  const AsciiGrid grid{
      "A.#.......",
      "..#.####..",
      "..#.#..#..",
      "....#..#..",
      "#####.B#..",
      ".......#..",
      ".######...",
  };
  Tqe_FindPath finder;
  Load(finder, grid, 100);
  const TGridPoint from{0, 0};
  const TGridPoint to{grid.Mark('B').Col, grid.Mark('B').Row};
  ASSERT_TRUE(finder.Find(from.Col, from.Row, to.Col, to.Row));
  ExpectWalkable(finder, grid, from, to);
  EXPECT_EQ(finder.Count(), Bfs(grid, from, to).steps + 1);
}

TEST(FindPathTest, RandomGridsAgreeWithAPlainBreadthFirstSearch) {
  std::mt19937 rng(7);
  for (int round = 0; round < 300; ++round) {
    AsciiGrid grid(12, 9);
    for (std::int32_t r = 0; r < 9; ++r) {
      for (std::int32_t c = 0; c < 12; ++c) {
        if (rng() % 100 < 35) grid.Set(c, r, '#');
      }
    }
    const TGridPoint from{static_cast<std::int32_t>(rng() % 12), static_cast<std::int32_t>(rng() % 9)};
    const TGridPoint to{static_cast<std::int32_t>(rng() % 12), static_cast<std::int32_t>(rng() % 9)};
    const auto capacity = static_cast<std::int32_t>(1 + rng() % 20);
    Tqe_FindPath finder;
    Load(finder, grid, capacity);
    const Reference ref = Bfs(grid, from, to);
    const bool expected = ref.steps >= 0 && ref.steps + 1 <= capacity;
    SCOPED_TRACE(round);
    ASSERT_EQ(finder.Find(from.Col, from.Row, to.Col, to.Row), expected);
    if (expected) {
      ExpectWalkable(finder, grid, from, to);
      EXPECT_EQ(finder.Count(), ref.steps + 1);
    } else {
      EXPECT_EQ(finder.Count(), 0);
    }
  }
}

TEST(FindPathTest, LongRouteKeepsCornersBeyondPoint255) {
  const AsciiGrid grid = Serpentine(30, 21);
  const TGridPoint from{0, 0};
  const TGridPoint to{29, 20};
  Tqe_FindPath finder;
  Load(finder, grid, 360);
  ASSERT_TRUE(finder.Find(from.Col, from.Row, to.Col, to.Row));
  ExpectWalkable(finder, grid, from, to);
  ASSERT_GT(finder.Count(), 300);

  finder.MakeCorners();
  // Every place where the step changes, found here by comparing steps directly.
  const auto p = finder.Points();
  std::vector<std::int32_t> expected{0};
  for (std::size_t i = 2; i < p.size(); ++i) {
    const bool same = p[i].Col - p[i - 1].Col == p[i - 1].Col - p[i - 2].Col &&
                      p[i].Row - p[i - 1].Row == p[i - 1].Row - p[i - 2].Row;
    if (!same) expected.push_back(static_cast<std::int32_t>(i - 1));
  }
  EXPECT_EQ(std::vector<std::int32_t>(finder.Corners().begin(), finder.Corners().end()), expected);
  EXPECT_GT(finder.Corners().back(), 255);

  // The same route does not fit in fewer points than it has.
  const std::int32_t needed = finder.Count();
  Load(finder, grid, needed - 1);
  EXPECT_FALSE(finder.Find(from.Col, from.Row, to.Col, to.Row));
  Load(finder, grid, needed);
  EXPECT_TRUE(finder.Find(from.Col, from.Row, to.Col, to.Row));
}

// An H-shaped tree of corridors whose branches all reach the same distance from the centre
// at once: one wave holds more cells than the fixed front list (4 x (width + height)).
AsciiGrid HTree() {
  AsciiGrid grid(128, 128);
  for (std::int32_t r = 0; r < 128; ++r) {
    for (std::int32_t c = 0; c < 128; ++c) grid.Set(c, r, '#');
  }
  struct Builder {
    AsciiGrid& g;
    void Branch(std::int32_t cx, std::int32_t cy, std::int32_t half, bool across, int level) {
      if (half < 2) return;
      if (across) {
        for (std::int32_t x = cx - half; x <= cx + half; ++x) g.Set(x, cy, '.');
        const std::int32_t next = level % 2 == 0 ? half : half / 2;
        Branch(cx - half, cy, next, false, level + 1);
        Branch(cx + half, cy, next, false, level + 1);
      } else {
        for (std::int32_t y = cy - half; y <= cy + half; ++y) g.Set(cx, y, '.');
        Branch(cx, cy - half, half / 2, true, level + 1);
        Branch(cx, cy + half, half / 2, true, level + 1);
      }
    }
  } builder{grid};
  builder.Branch(64, 64, 32, true, 0);
  return grid;
}

TEST(FindPathTest, AWaveLargerThanTheFrontListFailsTheSearchCleanly) {
  const AsciiGrid grid = HTree();
  const TGridPoint to{64, 64};
  const Reference ref = Bfs(grid, to, to);
  // Cells per distance, to find the first wave that outgrows the list.
  std::vector<std::int32_t> perDistance(1000, 0);
  for (std::int32_t d : ref.distance) {
    if (d >= 0) ++perDistance[static_cast<std::size_t>(d)];
  }
  const std::int32_t limit = 4 * (128 + 128);
  std::int32_t overflowAt = -1;
  for (std::size_t d = 0; d < perDistance.size() && overflowAt < 0; ++d) {
    if (perDistance[d] > limit) overflowAt = static_cast<std::int32_t>(d);
  }
  ASSERT_GT(overflowAt, 0) << "the tree no longer makes a wave wider than the front list";

  auto cellAt = [&](std::int32_t distance) {
    for (std::size_t i = 0; i < ref.distance.size(); ++i) {
      if (ref.distance[i] == distance) {
        return TGridPoint{static_cast<std::int32_t>(i % 128), static_cast<std::int32_t>(i / 128)};
      }
    }
    return TGridPoint{-1, -1};
  };
  Tqe_FindPath finder;
  Load(finder, grid, 1000);
  const TGridPoint near = cellAt(overflowAt - 1);
  ASSERT_TRUE(finder.Find(near.Col, near.Row, to.Col, to.Row));
  ExpectWalkable(finder, grid, near, to);

  Load(finder, grid, 1000);
  const TGridPoint far = cellAt(overflowAt + 1);
  ASSERT_GE(far.Col, 0);
  EXPECT_FALSE(finder.Find(far.Col, far.Row, to.Col, to.Row));
  EXPECT_EQ(finder.Count(), 0);
}

TEST(FindPathTest, TraceLineKeepsToTheStartRowAsLongAsItCan) {
  struct Case {
    TGridPoint from, to;
    std::vector<TGridPoint> line;
  };
  const std::vector<Case> cases = {
      {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 0}, {3, 1}}},
      {{0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
      {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
      {{2, 2}, {2, 2}, {{2, 2}}},
      {{4, 1}, {1, 1}, {{4, 1}, {3, 1}, {2, 1}, {1, 1}}},
      {{1, 3}, {1, 0}, {{1, 3}, {1, 2}, {1, 1}, {1, 0}}},
      {{4, 3}, {0, 1}, {{4, 3}, {3, 3}, {2, 2}, {1, 2}, {0, 1}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
  };
  Tqe_FindPath finder;
  Load(finder, AsciiGrid(5, 4), 10);
  for (const Case& c : cases) {
    finder.TraceLine(c.from.Col, c.from.Row, c.to.Col, c.to.Row);
    EXPECT_EQ(Route(finder), c.line) << c.to.Col << "," << c.to.Row;
  }
}

TEST(FindPathTest, TraceLineStopsBeforeBlockedCellsTheEdgeAndItsCapacity) {
  Tqe_FindPath finder;
  Load(finder, AsciiGrid{"..#..", "....."}, 3);
  finder.TraceLine(0, 0, 4, 0);
  EXPECT_EQ(finder.Count(), 2);
  finder.TraceLine(2, 0, 2, 1);
  EXPECT_EQ(finder.Count(), 0);
  finder.TraceLine(0, 1, 4, 1);  // five free cells, room for three
  EXPECT_EQ(Route(finder), (std::vector<TGridPoint>{{0, 1}, {1, 1}, {2, 1}}));
  finder.TraceLine(3, 1, 2000000000, 1);  // runs off the grid
  EXPECT_EQ(Route(finder), (std::vector<TGridPoint>{{3, 1}, {4, 1}}));
  finder.TraceLine(-5, 0, 0, 0);
  EXPECT_EQ(finder.Count(), 0);
  EXPECT_EQ(finder.GetCell(0, 0), 0);  // a trace writes nothing
}

TEST(FindPathTest, MakeCornersListsWhereStraightRunsBegin) {
  Tqe_FindPath finder;
  Load(finder, AsciiGrid(5, 5), 10);
  finder.TraceLine(0, 0, 3, 2);  // (0,0) (1,0) (2,1) (3,2)
  finder.MakeCorners();
  EXPECT_EQ(std::vector<std::int32_t>(finder.Corners().begin(), finder.Corners().end()),
            (std::vector<std::int32_t>{0, 1}));
  finder.TraceLine(0, 4, 4, 4);
  finder.MakeCorners();
  EXPECT_EQ(finder.CornerCount(), 1);
  ASSERT_TRUE(finder.Find(2, 2, 2, 2));
  finder.MakeCorners();
  EXPECT_EQ(finder.CornerCount(), 0);
}

TEST(FindPathTest, BadCoordinatesAndSizesAreRefused) {
  Tqe_FindPath finder;
  EXPECT_FALSE(finder.Find(0, 0, 0, 0));  // never sized
  EXPECT_THROW(finder.SetSize(-1, 5), RangeError);
  EXPECT_THROW(finder.SetCapacity(Tqe_FindPath::kMaxCapacity + 1), RangeError);
  Load(finder, AsciiGrid(4, 3), 10);
  EXPECT_THROW(finder.SetCell(4, 0, 0), RangeError);
  EXPECT_THROW(finder.SetCell(0, -1, 0), RangeError);
  EXPECT_THROW((void)finder.GetCell(0, 3), RangeError);
  EXPECT_FALSE(finder.Find(0, 0, 4, 0));   // destination outside
  EXPECT_FALSE(finder.Find(-1, 0, 3, 2));  // walker outside: never reached
  EXPECT_EQ(finder.Count(), 0);
  finder.SetCapacity(0);
  EXPECT_FALSE(finder.Find(0, 0, 0, 0));
  finder.TraceLine(0, 0, 3, 0);
  EXPECT_EQ(finder.Count(), 0);
}

TEST(FindPathTest, AGridNotRefilledSinceTheLastSearchNeverYieldsABrokenRoute) {
  const AsciiGrid grid(8, 6);
  Tqe_FindPath finder;
  Load(finder, grid, 100);
  ASSERT_TRUE(finder.Find(0, 0, 7, 5));
  for (const auto& [from, to] : std::vector<std::pair<TGridPoint, TGridPoint>>{
           {{7, 0}, {0, 5}}, {{1, 1}, {2, 2}}, {{3, 3}, {7, 5}}, {{0, 0}, {7, 5}}}) {
    if (finder.Find(from.Col, from.Row, to.Col, to.Row)) ExpectWalkable(finder, grid, from, to);
  }
}

}  // namespace
}  // namespace xv
