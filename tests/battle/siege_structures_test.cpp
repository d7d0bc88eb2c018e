#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/gu_fight.h"
#include "battle/siege_structures.h"

namespace xv {
namespace {

TEST(SiegeStructures, SiegeEnginesTakeTheirFixedHomeCells) {
  struct Case {
    std::int32_t kind;
    int slot;
    std::int32_t map;
    int x, y;  // 5, 6: the cell it was given stays
  };
  const std::vector<Case> cases = {
      {50001, 0, 990200, 49, 68}, {50003, 4, 990300, 54, 53}, {50001, 12, 990200, 61, 68},
      {50002, 0, 990200, 37, 35}, {50002, 0, 990300, 34, 27}, {50002, 1, 990200, 52, 68},
      {50002, 1, 990300, 48, 53}, {50002, 3, 990200, 43, 35}, {50002, 8, 990300, 42, 27},
      {50002, 2, 990200, 51, 68}, {50002, 7, 990300, 53, 53}, {50002, 9, 990200, 5, 6},
      {50001, 0, 990100, 5, 6},   {41000, 0, 990200, 5, 6},
  };
  auto state = std::make_unique<TGU_Fight>();
  TGU_Fight& f = *state;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " slot " + std::to_string(c.slot) + " map " + std::to_string(c.map));
    f.BattleArg = c.map;
    Human& h = f.Side2[static_cast<std::size_t>(c.slot)];
    h.Kind = c.kind;
    h.CellX = h.DestCellX = 5;
    h.CellY = h.DestCellY = 6;
    PlaceSiegeEngine(f, c.slot);
    EXPECT_EQ(h.CellX, c.x);
    EXPECT_EQ(h.CellY, c.y);
    EXPECT_EQ(h.DestCellX, c.x) << "the fixed cell is its home";
    EXPECT_EQ(h.DestCellY, c.y);
  }
}

}  // namespace
}  // namespace xv
