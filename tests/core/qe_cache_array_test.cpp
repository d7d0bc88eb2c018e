#include "core/qe_cache_array.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"

namespace xv {
namespace {

struct TilePic : Tqe_CahPic {
  int id = 0;
};

using Grid = Tqe_CacheArray<TilePic>;

// A grid whose every cell holds its own object, a distinct flag and filled marks.
class CacheArrayTest : public ::testing::Test {
 protected:
  void Build(std::int32_t rows, std::int32_t cols) {
    pics.assign(static_cast<std::size_t>(rows * cols), {});
    grid.SetSize(rows, cols);
    grid.ClearFlags(0, 0);
    for (std::int32_t r = 0; r < rows; ++r) {
      for (std::int32_t c = 0; c < cols; ++c) {
        TilePic& pic = pics[static_cast<std::size_t>(r * cols + c)];
        pic.id = r * cols + c;
        pic.Index = 2;
        SetPicMarks(pic, 1);
        grid.SetObject(r, c, &pic);
        grid.SetFlag(r, c, static_cast<std::uint8_t>(1 + pic.id));
      }
    }
  }

  std::vector<std::vector<Grid::Cell>> Snapshot() const {
    std::vector<std::vector<Grid::Cell>> out(static_cast<std::size_t>(grid.Rows()));
    for (std::int32_t r = 0; r < grid.Rows(); ++r) {
      for (std::int32_t c = 0; c < grid.Cols(); ++c) out[static_cast<std::size_t>(r)].push_back(grid.GetCell(r, c));
    }
    return out;
  }

  void ExpectEveryObjectOnce() const {
    std::multiset<const TilePic*> seen;
    for (std::int32_t r = 0; r < grid.Rows(); ++r) {
      for (std::int32_t c = 0; c < grid.Cols(); ++c) seen.insert(grid.GetCell(r, c).Object);
    }
    for (const TilePic& pic : pics) EXPECT_EQ(seen.count(&pic), 1u) << pic.id;
  }

  void MoveTo(std::int32_t row, std::int32_t col, bool clear) {
    if (clear) {
      grid.ScrollAndClear(row, col);
    } else {
      grid.Scroll(row, col);
    }
    EXPECT_EQ(grid.OriginRow(), row);
    EXPECT_EQ(grid.OriginCol(), col);
  }

  static bool Cleared(const TilePic* pic) {
    return pic->Index == 0 && pic->Filled == std::array<std::uint8_t, 3>{0, 0, 0};
  }

  std::vector<TilePic> pics;
  Grid grid;
};

TEST_F(CacheArrayTest, MovesKeepWhatStaysInViewAndReuseWhatLeaves) {
  const std::int32_t rows = 4;
  const std::int32_t cols = 5;
  const std::vector<std::pair<std::int32_t, std::int32_t>> moves = {
      {1, 0}, {-1, 0}, {0, 1}, {0, -2}, {-1, 1}, {2, -3}, {3, 4}, {-3, -4}, {0, 0}};
  for (const bool clear : {false, true}) {
    for (const auto& [dr, dc] : moves) {
      SCOPED_TRACE(std::to_string(dr) + "," + std::to_string(dc) + (clear ? " clearing" : ""));
      Build(rows, cols);
      const auto before = Snapshot();
      MoveTo(dr, dc, clear);
      for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < cols; ++c) {
          const Grid::Cell cell = grid.GetCell(r, c);
          const std::int32_t sr = r + dr;
          const std::int32_t sc = c + dc;
          if (sr >= 0 && sr < rows && sc >= 0 && sc < cols) {
            const Grid::Cell& source = before[static_cast<std::size_t>(sr)][static_cast<std::size_t>(sc)];
            EXPECT_EQ(cell.Object, source.Object) << r << "," << c;
            EXPECT_EQ(cell.Flag, source.Flag) << r << "," << c;
            EXPECT_FALSE(Cleared(cell.Object)) << r << "," << c;
          } else {
            EXPECT_EQ(cell.Flag, 0) << r << "," << c;
            EXPECT_EQ(Cleared(cell.Object), clear) << r << "," << c;
          }
        }
      }
      ExpectEveryObjectOnce();
    }
  }
}

TEST_F(CacheArrayTest, AOneRowMoveRecyclesTheLeavingRowIntoTheEnteringOne) {
  Build(3, 4);
  grid.Scroll(1, 0);
  for (std::int32_t c = 0; c < 4; ++c) {
    EXPECT_EQ(grid.GetCell(2, c).Object, &pics[static_cast<std::size_t>(c)]);
    EXPECT_EQ(grid.GetCell(2, c).Flag, 0);
    EXPECT_EQ(grid.GetCell(0, c).Object, &pics[static_cast<std::size_t>(4 + c)]);
  }
}

TEST_F(CacheArrayTest, AMoveOfAWholeGridClearsWithoutMovingAnything) {
  for (const auto& [dr, dc] : std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 0}, {-3, 1}, {0, 5}, {1, -4}}) {
    for (const bool clear : {false, true}) {
      Build(3, 4);
      MoveTo(dr, dc, clear);
      for (std::int32_t r = 0; r < 3; ++r) {
        for (std::int32_t c = 0; c < 4; ++c) {
          const Grid::Cell cell = grid.GetCell(r, c);
          EXPECT_EQ(cell.Object, &pics[static_cast<std::size_t>(r * 4 + c)]);
          EXPECT_EQ(cell.Flag, 0);
          EXPECT_EQ(Cleared(cell.Object), clear);
        }
      }
    }
  }
}

TEST_F(CacheArrayTest, ExtremeOriginsDoNotOverflow) {
  Build(3, 3);
  grid.ClearFlags(INT32_MAX, INT32_MIN);
  grid.Scroll(INT32_MIN, INT32_MAX);
  EXPECT_EQ(grid.OriginRow(), INT32_MIN);
  ExpectEveryObjectOnce();
}

TEST_F(CacheArrayTest, ClearFlagsTouchesNoObjectAndClearAllClearsThemAll) {
  Build(3, 3);
  grid.ClearFlags(5, 6);
  EXPECT_EQ(grid.OriginRow(), 5);
  EXPECT_EQ(grid.OriginCol(), 6);
  for (const TilePic& pic : pics) EXPECT_FALSE(Cleared(&pic));
  EXPECT_EQ(grid.GetCell(2, 2).Flag, 0);
  EXPECT_EQ(grid.GetCell(2, 2).Object, &pics[8]);

  grid.SetObject(1, 1, nullptr);  // an empty cell is passed over
  grid.SetFlag(0, 0, 1);
  grid.ClearAll(-1, -2);
  EXPECT_EQ(grid.GetCell(0, 0).Flag, 0);
  for (const TilePic& pic : pics) EXPECT_EQ(Cleared(&pic), pic.id != 4) << pic.id;
}

TEST_F(CacheArrayTest, SwapCellsExchangesFlagAndObject) {
  Build(3, 3);
  grid.SwapCells(0, 0, 2, 1);
  EXPECT_EQ(grid.GetCell(0, 0).Object, &pics[7]);
  EXPECT_EQ(grid.GetCell(0, 0).Flag, 8);
  EXPECT_EQ(grid.GetCell(2, 1).Object, &pics[0]);
  EXPECT_EQ(grid.GetCell(2, 1).Flag, 1);
  EXPECT_THROW(grid.SwapCells(0, 0, 3, 0), GameError);
  EXPECT_EQ(grid.GetCell(0, 0).Object, &pics[7]);
}

void ExpectGameError(const std::function<void()>& f, const char* text) {
  try {
    f();
    ADD_FAILURE() << "no error, expected " << text;
  } catch (const GameError& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

TEST_F(CacheArrayTest, BadSizesAndIndicesRaiseAndChangeNothing) {
  ExpectGameError([&] { (void)grid.GetCell(0, 0); }, "invalid index");  // never sized
  ExpectGameError([&] { grid.SetSize(2, 5); }, "invalid row, col");
  ExpectGameError([&] { grid.SetSize(5, 2); }, "invalid row, col");
  Build(3, 4);
  ExpectGameError([&] { grid.SetSize(-1, 5); }, "invalid row, col");
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.GetCell(2, 3).Object, &pics[11]);
  ExpectGameError([&] { (void)grid.GetCell(3, 0); }, "invalid index");
  ExpectGameError([&] { (void)grid.GetCell(0, -1); }, "invalid index");
  ExpectGameError([&] { grid.SetObject(0, 4, nullptr); }, "invalid index");
  ExpectGameError([&] { grid.SetFlag(-1, 0, 0); }, "invalid index");
}

// The owner's view: it draws every cell whose flag is 0 with the cell's map position and
// marks it; any cell still marked later must show the position it stands for now.
TEST(CacheArrayOwnerTest, RandomWalksNeverShowAStaleTile) {
  constexpr std::int32_t kRows = 11;
  constexpr std::int32_t kCols = 16;
  std::vector<int> objects(kRows * kCols);
  Tqe_CacheArray<int> grid;
  grid.SetSize(kRows, kCols);
  for (std::int32_t r = 0; r < kRows; ++r) {
    for (std::int32_t c = 0; c < kCols; ++c) grid.SetObject(r, c, &objects[static_cast<std::size_t>(r * kCols + c)]);
  }
  std::map<const int*, std::pair<std::int32_t, std::int32_t>> drawnAt;
  std::mt19937 rng(3);
  grid.ClearFlags(0, 0);
  for (int step = 0; step < 400; ++step) {
    std::set<const int*> seen;
    for (std::int32_t r = 0; r < kRows; ++r) {
      for (std::int32_t c = 0; c < kCols; ++c) {
        const auto cell = grid.GetCell(r, c);
        const std::pair<std::int32_t, std::int32_t> position{grid.OriginRow() + r, grid.OriginCol() + c};
        ASSERT_TRUE(seen.insert(cell.Object).second) << "object in two cells";
        if (cell.Flag == 0) {
          drawnAt[cell.Object] = position;
          grid.SetFlag(r, c, 1);
        } else {
          ASSERT_EQ(drawnAt[cell.Object], position) << "step " << step;
        }
      }
    }
    const auto jump = static_cast<std::int32_t>(rng() % 10 == 0 ? 20 : 2);
    grid.Scroll(grid.OriginRow() + static_cast<std::int32_t>(rng() % (2 * jump + 1)) - jump,
                grid.OriginCol() + static_cast<std::int32_t>(rng() % (2 * jump + 1)) - jump);
  }
}

}  // namespace
}  // namespace xv
