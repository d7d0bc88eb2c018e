// Sprites clipped to the game area, the frame bars and the number board, drawn from the games'
// sheet archive.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "features/minigames/game_area.h"
#include "support/resources/game_archives.h"
#include "support/resources/resource_scope.h"

namespace xv::test {
namespace {

TEST(GameArea, ASpriteIsCutToTheGameArea) {
  struct Case {
    std::int32_t x, y;
    PixelRect source;
    PixelRect dest;
    std::int32_t newX, newY;
  };
  const Case cases[] = {
      // Wholly outside: nothing, the point kept.
      {0, 0, {0, 0, 50, 3}, {0, 0, 0, 0}, 0, 0},
      {714, 100, {0, 0, 10, 10}, {0, 0, 0, 0}, 714, 100},
      // Across the left and the top edge: moved to the edge, the source starts further in.
      {70, 10, {5, 5, 25, 25}, {9, 5, 25, 25}, 74, 10},
      {100, 0, {0, 10, 20, 30}, {0, 14, 20, 30}, 100, 4},
      // Across the right and the bottom edge: shortened.
      {700, 480, {0, 0, 30, 30}, {0, 0, 14, 4}, 700, 480},
      // Inside: unchanged.
      {200, 200, {3, 4, 13, 14}, {3, 4, 13, 14}, 200, 200},
  };
  for (const Case& c : cases) {
    std::int32_t x = c.x, y = c.y;
    EXPECT_EQ(ClipToGameArea(x, y, c.source), c.dest) << c.x << "," << c.y;
    EXPECT_EQ(std::tie(x, y), std::tie(c.newX, c.newY)) << c.x << "," << c.y;
  }
}

class NumberBoardTest : public ::testing::Test {
 protected:
  NumberBoardTest() {
    scope.dir().Write("pic/OdsGame.mrg", GameSheetArchive());
    target.SetSize(200, 200);
  }
  std::uint16_t At(std::int32_t x, std::int32_t y) const { return target.Pixels()[y * target.Width() + x]; }

  ResourceScope scope;
  Tqe_PlainPic target;
};

TEST_F(NumberBoardTest, NegativeNumbersShowTheBarePlateOneDigitLargeTwoDigitsSmall) {
  TOds_Number board;
  EXPECT_EQ(std::tie(board.X, board.Y), std::tuple(90, 60));
  board.X = 10;
  board.Y = 20;
  const std::uint16_t plate = SheetColour(kNumberBoardIndex);
  struct Case {
    std::int32_t number;
    std::uint16_t atFirst, atSecond;  // (20, 30) and (43, 30): the two small digits' cells
    std::uint16_t atLarge;            // (39, 30): between the small digits, inside a large one
  };
  const Case cases[] = {
      {-5, plate, plate, plate},
      {0, plate, plate, plate},
      {7, SheetColour(DigitIndex(7)), SheetColour(DigitIndex(7)), SheetColour(DigitIndex(7))},
      {42, SheetColour(DigitIndex(4)), SheetColour(DigitIndex(2)), plate},
      {199, SheetColour(DigitIndex(1)), SheetColour(DigitIndex(9)), plate},
  };
  for (const Case& c : cases) {
    target.SetSize(200, 200);
    board.Draw(c.number, target);
    EXPECT_EQ(At(20, 30), c.atFirst) << c.number;
    EXPECT_EQ(At(43, 30), c.atSecond) << c.number;
    EXPECT_EQ(At(39, 30), c.atLarge) << c.number;
    EXPECT_EQ(At(70, 80), 0) << c.number;  // outside the plate
  }
}

TEST_F(NumberBoardTest, TheFrameBarsLieOverTheGameAreasEdges) {
  target.SetSize(800, 600);
  FrameBars bars;
  bars.Draw(target);
  EXPECT_EQ(At(74, 100), SheetColour(21));
  EXPECT_EQ(At(713, 100), SheetColour(22));
  EXPECT_EQ(At(300, 4), SheetColour(23));
  EXPECT_EQ(At(300, 483), SheetColour(24));
  EXPECT_EQ(At(300, 300), 0);
  EXPECT_EQ(At(73, 100), 0);
}

TEST(GameArea, AMissingSheetLeavesTheBoardEmptyAndIsLoggedOnce) {
  ResourceScope scope;
  TOds_Number first;
  TOds_Number second;
  EXPECT_EQ(first.BoardPic.Pixels(), nullptr);
  Tqe_PlainPic target;
  target.SetSize(100, 100);
  second.Draw(42, target);
  // Each missing entry is named once, however often a game loads it.
  for (const char* name : {"Number ", "Number01 ", "NumBoard "}) {
    int lines = 0;
    for (const std::string& e : scope.errors()) lines += e.find(std::string("no entry ") + name) != std::string::npos;
    EXPECT_EQ(lines, 1) << name;
  }
}

}  // namespace
}  // namespace xv::test
