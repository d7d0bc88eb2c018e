/*
 * Checks which cells an attack can be aimed at and which cells it hits, by drawing the answers as
 * 9 by 9 text pictures and comparing them with expected ones. The tests put reach, spread and
 * attack shape on the slot 0 fighter of both sides, then ask CellInReach or CellInArea about each
 * cell for a given command and side. Those answers rest on the fighter's stored values, so the
 * values must be in place before a picture is drawn. Further tests call the reach and spread
 * lookups and the line helpers directly.
 */
#include "battle/reach_area.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// Four cells lie on each side of this centre, so a reach of 4 just fits in the picture. Cell takes
// the column first, which equal coordinates hide here.
constexpr Cell kMiddle{4, 4};

// The side-1 and side-2 fighters at slot 0 get the prepared attack's values.
void Prepare(TGU_Fight& f, std::uint8_t reach, std::uint8_t spread, std::int32_t shape) {
  // Both sides get equal values, so a difference between them comes from the side argument or from
  // a field a test changes afterwards. All three fields are overwritten, which lets one state
  // serve a whole table of cases.
  for (Human* h : {&f.Side1[0], &f.Side2[0]}) {
    h->Reach = reach;
    h->Spread = spread;
    h->AttackShape = shape;
  }
}

std::unique_ptr<TGU_Fight> ReachState(std::uint8_t reach, std::uint8_t spread, std::int32_t shape) {
  auto f = test::BattleStateBuilder({}).Build();
  Prepare(*f, reach, spread, shape);
  return f;
}

std::string ReachPicture(const TGU_Fight& f, int command, int side) {
  // CellPicture hands over the row before the column while Cell wants the column first. Without
  // the swap the pictures would come out mirrored on the main diagonal.
  return test::CellPicture(9, 9, [&](int row, int col) { return CellInReach(f, Cell{col, row}, kMiddle, command, side, 0); });
}

std::string AreaPicture(const TGU_Fight& f, Cell aim, int command, int side) {
  return test::CellPicture(9, 9, [&](int row, int col) { return CellInArea(f, Cell{col, row}, kMiddle, aim, command, side, 0); });
}

TEST(ReachArea, ShapesAsPictures) {
  struct Case {
    const char* name;
    std::uint8_t reach;
    std::int32_t shape;
    int command;
    const char* picture;
  };
  // The plain attack ignores reach: command 2 with reach 7 still gives the 3 by 3 block.
  const Case cases[] = {
      {"plain attack: the block around the attacker", 7, 0, 2,
       ".........\n.........\n.........\n...***...\n...***...\n...***...\n.........\n.........\n.........\n"},
      {"shape 3 reach 3: lines and the main diagonal, no anti-diagonal", 3, 3, 3,
       ".........\n.*..*....\n..*.*....\n...**....\n.*******.\n....**...\n....*.*..\n....*..*.\n.........\n"},
      {"shape 9 reach 4: the anti-diagonal only 3 steps", 4, 9, 27,
       "*...*....\n.*..*..*.\n..*.*.*..\n...***...\n*********\n...***...\n..*.*.*..\n.*..*..*.\n....*...*\n"},
      {"shape 7 reach 1: distance 1", 1, 7, 3,
       ".........\n.........\n.........\n....*....\n...***...\n....*....\n.........\n.........\n.........\n"},
      {"shape 6 reach 4: the ring at 2 and the cells around", 4, 6, 3,
       ".........\n.........\n..*****..\n..*****..\n..**.**..\n..*****..\n..*****..\n.........\n.........\n"},
      {"shape 1 reach 2: row and column", 2, 1, 3,
       ".........\n.........\n....*....\n....*....\n..*****..\n....*....\n....*....\n.........\n.........\n"},
      {"shape 12 (plain distance) reach 1", 1, 12, 3,
       ".........\n.........\n.........\n....*....\n...***...\n....*....\n.........\n.........\n.........\n"},
      {"shape 13 leaves nothing", 4, 13, 3,
       ".........\n.........\n.........\n.........\n.........\n.........\n.........\n.........\n.........\n"},
  };
  auto f = test::BattleStateBuilder({}).Build();
  for (const Case& c : cases) {
    Prepare(*f, c.reach, 0, c.shape);
    EXPECT_EQ(ReachPicture(*f, c.command, 1), c.picture) << c.name;
  }
}

TEST(ReachArea, CommandsAboveHundredCountAsTheirTensAndSidesChooseTheFighter) {
  auto f = ReachState(3, 0, 0);
  // From here side 1 has reach 3 and side 2 reach 1, so each number below shows whose fighter was
  // read.
  f->Side2[0].Reach = 1;
  EXPECT_EQ(ReachPicture(*f, 173, 1), ReachPicture(*f, 17, 1));
  // 179 / 10 is 17 in whole numbers, so the last digit drops out and the command counts as 17.
  EXPECT_EQ(AttackReachOf(*f, 1, 179, 0), 3);
  EXPECT_EQ(AttackReachOf(*f, 4, 17, 0), 1) << "side 4 reads Side2";
  EXPECT_EQ(AttackReachOf(*f, 3, 17, 0), 0);
  EXPECT_EQ(AttackReachOf(*f, 3, 2, 0), 0) << "another side value gives 0 even for a plain attack";
  EXPECT_EQ(AttackReachOf(*f, 1, 1, 0), 0) << "walking has no reach";
  // A slot beyond the side's fighters must throw instead of reading past them.
  EXPECT_THROW(AttackReachOf(*f, 1, 3, 250), RangeError);
}

TEST(ReachArea, SpreadOfSideFourIsNone) {
  auto f = ReachState(4, 2, 0);
  EXPECT_EQ(AttackSpreadOf(*f, 2, 4, 0), 2);
  EXPECT_EQ(AttackSpreadOf(*f, 4, 4, 0), 0);
  // The aim is the attacker's own cell. Spread 2 fills the cells whose row and column steps add up
  // to at most 2; for side 4 the spread counts as 0, which leaves just the aim cell.
  const std::string side2 = AreaPicture(*f, kMiddle, 4, 2);
  EXPECT_EQ(side2, ".........\n.........\n....*....\n...***...\n..*****..\n...***...\n....*....\n.........\n.........\n");
  EXPECT_EQ(AreaPicture(*f, kMiddle, 4, 4),
            ".........\n.........\n.........\n.........\n....*....\n.........\n.........\n.........\n.........\n");
}

TEST(ReachArea, ArtAreasAroundTheAimCell) {
  struct Case {
    const char* name;
    std::uint8_t reach, spread;
    std::int32_t shape;
    Cell aim;
    const char* picture;
  };
  // Shape 10 has two limits, 2 steps from the aim and 3 from the attacker: column 7, row 4 passes
  // with 2 and 3, while column 6, row 2 touches the aim but is 2 + 2 = 4 steps from the attacker.
  const Case cases[] = {
      {"shape 1: the ray towards the aim, within reach", 3, 0, 1, Cell{8, 4},
       ".........\n.........\n.........\n.........\n.....***.\n.........\n.........\n.........\n.........\n"},
      {"shape 8 spread 3: the square of 1 around the aim", 5, 3, 8, Cell{6, 2},
       ".........\n.....***.\n.....***.\n.....***.\n.........\n.........\n.........\n.........\n.........\n"},
      {"shape 11: the aim and its corners", 5, 0, 11, Cell{6, 2},
       ".........\n.....*.*.\n......*..\n.....*.*.\n.........\n.........\n.........\n.........\n.........\n"},
      {"shape 10: near the aim and within reach", 3, 0, 10, Cell{6, 3},
       ".........\n.........\n.....*...\n....***..\n.....***.\n......*..\n.........\n.........\n.........\n"},
      {"shape 5: the spread around the aim within reach", 3, 1, 5, Cell{6, 4},
       ".........\n.........\n.........\n......*..\n.....***.\n......*..\n.........\n.........\n.........\n"},
  };
  auto f = test::BattleStateBuilder({}).Build();
  for (const Case& c : cases) {
    Prepare(*f, c.reach, c.spread, c.shape);
    EXPECT_EQ(AreaPicture(*f, c.aim, 3, 1), c.picture) << c.name;
  }
}

TEST(ReachArea, SideTwoArtsReachTheCellsAroundAndSiegeEnginesHitAroundTheirTarget) {
  auto f = ReachState(0, 1, 1);
  EXPECT_TRUE(CellInReach(*f, Cell{5, 5}, kMiddle, 3, 2, 0)) << "a spreading side-2 art reaches its corners";
  EXPECT_FALSE(CellInReach(*f, Cell{5, 5}, kMiddle, 3, 1, 0));
  f->Side2[0].Kind = 38179;
  EXPECT_FALSE(CellInReach(*f, Cell{5, 5}, kMiddle, 3, 2, 0)) << "a bound unit does not";
  f->Side2[0].Kind = 50003;
  f->Side2[0].ClickCellX = 1;
  f->Side2[0].ClickCellY = 7;
  // For kind 50003 distance runs from the clicked cell 1,7 and not from the aim passed in: cell
  // 2,8 is 1 + 1 = 2 steps away and is hit.
  EXPECT_TRUE(CellInArea(*f, Cell{2, 8}, kMiddle, kMiddle, 2, 2, 0));
  EXPECT_FALSE(CellInArea(*f, Cell{3, 8}, kMiddle, kMiddle, 2, 2, 0)) << "distance 3 from the engine's target";
}

TEST(ReachArea, LineHelpers) {
  EXPECT_TRUE(OnDiagonal(2, Cell{2, 2}, Cell{0, 0}));
  EXPECT_FALSE(OnDiagonal(2, Cell{3, 3}, Cell{0, 0}));
  EXPECT_FALSE(OnDiagonal(2, Cell{0, 0}, Cell{0, 0})) << "the centre itself is no step";
  // The anti-diagonal stops one step short of its limit, so limit 4 accepts 3 steps but not 4.
  // OnDiagonal includes its limit.
  EXPECT_TRUE(OnAntiDiagonal(4, Cell{3, -3}, Cell{0, 0}));
  EXPECT_FALSE(OnAntiDiagonal(4, Cell{4, -4}, Cell{0, 0}));
  EXPECT_TRUE(OnRayThrough(Cell{1, 5}, Cell{1, 1}, Cell{1, 9}));
  EXPECT_FALSE(OnRayThrough(Cell{1, 0}, Cell{1, 1}, Cell{1, 9})) << "behind the attacker";
  EXPECT_FALSE(OnRayThrough(Cell{1, 1}, Cell{1, 1}, Cell{1, 9})) << "the attacker's own cell";
  EXPECT_FALSE(OnRayThrough(Cell{2, 5}, Cell{1, 1}, Cell{1, 9}));
}

}  // namespace
}  // namespace xv
