/*
 * Checks how a map chooses the battle background for a position. Each test paints cells and
 * objects into a 40 by 40 map, asks for a pixel position and a state, and compares the number that
 * the map stores. The cells around the position give the relief and the dominant ground, while a
 * special object close by replaces both. Cells must be painted before the choice is made, and
 * water before the other ground, because the ground fill goes around it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

struct BackgroundMap {
  BackgroundMap() : map(std::make_unique<TVex_Draw>()) {
    map->MapWidth = 40;
    map->MapHeight = 40;
    // Everything ground of no category to start with.
    for (int c = 0; c < 40; ++c)
      for (int r = 0; r < 40; ++r) Set(c, r, 0, 99);
  }
  // Cells are stored column by column with a stride of kMaxHeight, not of the map's own height.
  // Byte 0 holds the ground code and byte 3 marks a mountain.
  void Set(int column, int row, std::size_t byte, std::uint8_t value) {
    map->Cells[(static_cast<std::size_t>(column) * TVex_Draw::kMaxHeight + static_cast<std::size_t>(row)) *
                   TVex_Draw::kCellBytes + byte] = value;
  }
  // `count` cells of the code in the 11 x 11 square around (column, row), row by row, around
  // the water.
  void Ground(int column, int row, int count, std::uint8_t code) {
    // Water cells are passed over without being counted. The square is not cut at the map's edge,
    // so the position must lie at least five cells inside.
    for (int r = row - 5; r <= row + 5 && count > 0; ++r)
      for (int c = column - 5; c <= column + 5 && count > 0; ++c) {
        std::uint8_t& cell = map->Cells[(static_cast<std::size_t>(c) * TVex_Draw::kMaxHeight + static_cast<std::size_t>(r)) *
                                        TVex_Draw::kCellBytes];
        if (cell == 80) continue;
        cell = code;
        --count;
      }
  }
  std::uint16_t Choose(std::uint16_t x, std::uint16_t y, std::uint8_t state = 1) {
    map->ChooseBattleBackground(x, y, state);
    return map->BattleBackground;
  }
  std::unique_ptr<TVex_Draw> map;
};

TEST(BattleBackground, BaseByStateAndColumnsByPixels) {
  BackgroundMap m;
  auto& map = m.map;
  auto Choose = [&m](std::uint16_t x, std::uint16_t y, std::uint8_t state = 1) { return m.Choose(x, y, state); };
  EXPECT_EQ(Choose(20 * 48, 20 * 48, 0), 11001);
  EXPECT_EQ(Choose(20 * 48, 20 * 48, 5), 11001);
  EXPECT_EQ(Choose(20 * 48, 20 * 48, 4), 10001) << "no category dominates: ground 1";
  // x = 96 is column 2 exactly, 97 column 3: a special object at column 4 is near only the latter.
  map->Layers[0] = {{3290, 4, 1}};
  map->LayerCount[0] = 1;
  EXPECT_EQ(Choose(96, 48), 10001);
  EXPECT_EQ(Choose(97, 48), 10314);
}

TEST(BattleBackground, ReliefAndDominantGround) {
  struct Case {
    const char* what;
    int mountain, water, grass;
    std::uint16_t expected;
  };
  // In the expected number the hundreds are the relief, 1 for mountain and 2 for water, and the
  // last digit is the ground. A tie of five and five goes to water. Of the 121 cells in the
  // square, 74 make category 2 dominant and 73 do not.
  const std::vector<Case> cases = {
      {"eight water, 80 of category 2", 0, 8, 80, 10202},
      {"five and five", 5, 5, 0, 10201},
      {"six mountain, five water", 6, 5, 0, 10101},
      {"mountain only, 74 of category 2", 3, 0, 74, 10102},
      {"73 is not enough", 0, 0, 73, 10001},
  };
  for (const Case& c : cases) {
    BackgroundMap fresh;
    // Position: column 20, row 20.
    for (int i = 0; i < c.water; ++i) fresh.Set(17 + i % 6, 17 + i / 6, 0, 80);
    fresh.Ground(20, 20, c.grass, 40);
    // Row 26 lies just below the square that Ground fills, rows 15 to 25, yet still counts for the
    // relief.
    for (int i = 0; i < c.mountain; ++i) fresh.Set(16 + i % 9, 26, 3, 1);
    EXPECT_EQ(fresh.Choose(20 * 48, 20 * 48), c.expected) << c.what;
  }
}

TEST(BattleBackground, SpecialObjectsWithinOneCellOnly) {
  BackgroundMap m;
  auto& map = m.map;
  m.Ground(20, 20, 121, 12);
  auto Choose = [&m](std::uint16_t x, std::uint16_t y) { return m.Choose(x, y); };
  // The entries are code, column, row. 3280 is near as well, but comes later in the list.
  map->Layers[0] = {{3290, 22, 20}, {3251, 21, 21}, {3280, 19, 19}};
  map->LayerCount[0] = 3;
  EXPECT_EQ(Choose(20 * 48, 20 * 48), 10311) << "the first entry near: 3251 one cell diagonally";
  map->Layers[0] = {{3290, 22, 20}, {1000, 20, 20}};
  map->LayerCount[0] = 2;
  EXPECT_EQ(Choose(20 * 48, 20 * 48), 10001) << "3290 two cells away is ignored";
}

}  // namespace
}  // namespace xv
