/*
 * Checks how TGU_Fight turns start data, map markers and character values into placed fighters,
 * and which command buttons a battle offers. The fixture answers the battle ports with fixed
 * values and records the command codes sent. A test builds a small field, adds spawn records,
 * markers or NPC records, calls SetUpBattle and reads the fighters back. NPC records must be in
 * the tables before that call, since names and hit points are taken during it. One test goes on
 * through hit point messages to a won battle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_entry.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/npc_table.h"
#include "core/text_tables_martial.h"
#include "fixture_writers/battle_bodies.h"
#include "platform/code_page.h"
#include "support/battle/battle_kit.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

class BattleSetUpTest : public ::testing::Test {
 protected:
  BattleSetUpTest() {
    // The ports are shared by the whole process and two of these lambdas hold `this`, so the
    // destructor has to reset them before the fixture goes.
    BattlePorts& p = BattlePortSet();
    p.sendBattleCommand = [this](std::uint8_t code, std::int32_t, std::int32_t) { sent.push_back(code); };
    p.ownCharacterId = [] { return 500; };
    p.characterById = [](std::int32_t) {
      BattleCharacter c;
      c.found = true;
      c.name = "Hero";
      // Deliberately unlike the role's current 250 hit points, so a test can tell which source
      // filled Hp and which filled MaxHp.
      c.maxHp = 300;
      return c;
    };
    p.ownRoleHp = [] { return 250; };
    p.ownRoleMp = [] { return 80; };
    // Read at the time of the call, so a test can change `map` after the fixture is built.
    p.ownMapId = [this] { return map; };
  }
  ~BattleSetUpTest() override {
    ResetNpcTables();
    ResetBattlePorts();
  }

  // A 4 x 4 field with the player on (1, 1), camp 2's start cell at (2, 3) and one side-2
  // fighter of `spawnKind` announced by the start data.
  static std::unique_ptr<TGU_Fight> OneOpponentField(std::uint8_t kind, std::int32_t event, std::uint16_t spawnKind) {
    // The digits in the grid mark start cells by camp number, and the fourth value given to
    // Fighter is the player's camp.
    auto f = Field(test::BattleStateBuilder({"....", ".1..", "....", "..2."}).Kind(kind, event).Fighter(1, 0, 1, 1, 0, 0), 4);
    f->Side2Planned = 1;
    TGU_Fight::SpawnRecord r;
    r.Kind = spawnKind;
    r.Count = 1;
    f->SpawnList = {r};
    return f;
  }

  // An NPC record for `kind` in table slot `slot`, with its battle hit points.
  static void NpcRecordOf(std::uint16_t kind, std::uint16_t slot, std::int32_t hp) {
    // The table is reached in two steps, kind to slot and slot to record, so both have to be
    // written. Using a slot unlike the kind lets tests check that NpcIndex holds the slot.
    NpcSlotIndex[kind] = slot;
    NpcTable[slot].id = kind;
    NpcTable[slot].name.Assign("Bandit chief");
    NpcTable[slot].battleHitPoints = hp;
    // Gets the same number, so the hit points a test expects do not depend on which of the two
    // fields is read.
    NpcTable[slot].fighterValue37 = hp;
  }

  // The builder's grid laid out as the set-up lays it out (rows 0..n-1 on an n-row field).
  static std::unique_ptr<TGU_Fight> Field(test::BattleStateBuilder builder, int rows) {
    auto f = builder.Build();
    // The height counts one row less than the width, so 8 rows give 128 by 112. `rows` has to
    // cover the highest start row a test expects, whatever the size of the grid text.
    f->FieldWidth = 16 * rows;
    f->FieldHeight = 16 * (rows - 1);
    return f;
  }

  // The set-up reads and writes the command button layout files under its own root.
  test::ResourceScope resources;
  std::vector<std::uint8_t> sent;
  std::int32_t map = 1000;
};

// Where each fighter stands, as "x,y" (side-2 fighters not in use as "-").
std::vector<std::string> SetUpCells(const TGU_Fight& f, int side2) {
  // Cells are printed as x,y, whereas Cell and CampWeight take the row first.
  std::vector<std::string> out{std::to_string(f.Side1[0].CellX) + "," + std::to_string(f.Side1[0].CellY)};
  for (int j = 0; j < side2; ++j) {
    const Human& h = f.Side2[static_cast<std::size_t>(j)];
    out.push_back(h.InUse ? std::to_string(h.CellX) + "," + std::to_string(h.CellY) : "-");
  }
  return out;
}

TEST_F(BattleSetUpTest, FightersTakeTheirCampsStartCellsAndTheUnplacedLeave) {
  const std::vector<std::string_view> field = {
      "........",  //
      ".11.....",  //
      "........",  //
      "........",  //
      "......2.",  //
      ".....22.",  //
      "........",  //
      "........",
  };
  struct Case {
    const char* name;
    std::uint8_t kind;
    int weightedX, weightedY;  // a cell already full for camp 2 (-1 none)
    std::uint8_t planned, spawned;
    std::vector<std::string> cells;
    std::uint8_t placed;
  };
  // Camp 2's start cells are tried in row order: (6,4), (5,5), (6,5). The planned count limits how
  // many are placed, so with 2 planned the third fighter leaves although a cell is free. With 4
  // planned the three cells run out first.
  const std::vector<Case> cases = {
      {"free cells", 12, -1, -1, 2, 3, {"1,1", "6,4", "5,5", "-"}, 2},
      {"weight 99 refused", 12, 6, 4, 2, 3, {"1,1", "5,5", "6,5", "-"}, 2},
      {"more planned than start cells", 12, -1, -1, 4, 4, {"1,1", "6,4", "5,5", "6,5", "-"}, 3},
      // Kind 1 also takes a cell beside the camp's area, in row order.
      {"beside the area", 1, -1, -1, 2, 3, {"1,1", "5,3", "6,3", "-"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sent.clear();
    auto f = Field(test::BattleStateBuilder(field).Kind(c.kind).Fighter(1, 0, 1, 1, 0, 0), 8);
    f->Side2Planned = c.planned;
    TGU_Fight::SpawnRecord r;
    r.Kind = 4100;
    // One record makes Count fighters, all with the same kind and name; their ids tell them apart.
    r.Count = c.spawned;
    r.Name.Assign("Bandit");
    f->SpawnList = {r};
    // A weight of 99 marks the cell as full for camp 2 only. The arguments are row, column, camp.
    if (c.weightedX >= 0) f->CampWeightRef(c.weightedY, c.weightedX, 2) = 99;
    f->SetUpBattle();
    EXPECT_EQ(SetUpCells(*f, c.spawned), c.cells);
    EXPECT_EQ(f->Side2Placed, c.placed);
    EXPECT_EQ(f->Side2[0].Id, 100000000 + 4100);
    // An id is 100000000 + 100000 * index + kind, so fighters of one kind stay distinct: 100004100
    // for the first and 100104100 for the second.
    EXPECT_EQ(f->Side2[1].Id, 100000000 + 100000 + 4100);
    EXPECT_EQ(f->Side2[0].ShortName.View(), "Bandit");
    EXPECT_EQ(f->Side2[0].Camp, 2);
    EXPECT_EQ(f->Side1[0].Id, 500);
    EXPECT_EQ(f->Side1[0].Placed, 1);
    EXPECT_EQ(f->Side1[0].Readiness, 0);
    EXPECT_EQ(f->SetUpDone, 1);
    // Standing still on the cell, facing down-right toward camp 2.
    const FightCell& cell = f->Cell(1, 1);
    EXPECT_EQ(f->Side1[0].PixelX, cell.ScreenX - 81);
    EXPECT_EQ(f->Side1[0].WalkDY, cell.ScreenY - 91);
    // Cell takes the row first, so the point faced is row 5, column 6, one of camp 2's start
    // cells.
    EXPECT_EQ(f->Side1[0].Facing,
              TGU_Fight::FacingBetween(cell.ScreenX, cell.ScreenY, f->Cell(5, 6).ScreenX, f->Cell(5, 6).ScreenY, 0));
    // The set-up reports itself exactly once with code 227, whether or not fighters were left out.
    EXPECT_EQ(sent, std::vector<std::uint8_t>{227});
  }
}

// A start-data record without its own name names its fighters by the name index: among the
// scene's object names, or the NPC record's name for index 0.
TEST_F(BattleSetUpTest, SpawnedFightersTakeTheNameOfTheirIndex) {
  NpcRecordOf(4100, 7, 100);
  BattlePortSet().sceneObjectName = [](std::uint16_t index) { return "object " + std::to_string(index); };
  struct Case {
    std::uint16_t nameIndex;
    const char* own;
    std::string want;
  };
  // A name of the record's own wins over its index, as the third case shows: index 12 would have
  // given `object 12`.
  for (const Case& c : {Case{0, "", "Bandit chief"}, Case{12, "", "object 12"}, Case{12, "Bandit", "Bandit"}}) {
    auto f = OneOpponentField(12, 0, 4100);
    f->SpawnList[0].NameIndex = c.nameIndex;
    f->SpawnList[0].Name.Assign(c.own);
    f->SetUpBattle();
    EXPECT_EQ(f->Side2[0].ShortName.View(), c.want) << c.nameIndex << " " << c.own;
  }
}

TEST_F(BattleSetUpTest, ASiegeEngineStandsOnItsFixedCellWithItsWeights) {
  auto f = OneOpponentField(8, 990200, 50001);
  NpcRecordOf(50001, 4, 100);
  f->SetUpBattle();
  const Human& engine = f->Side2[0];
  ASSERT_EQ(engine.Placed, 1);
  // The fixed cell is used although camp 2 has a start cell at (2,3) and the field is laid out
  // with only 4 rows.
  EXPECT_EQ(SetUpCells(*f, 1), (std::vector<std::string>{"1,1", "49,68"}));
  EXPECT_EQ(engine.DestCellX, 49);
  EXPECT_EQ(engine.DestCellY, 68);
  // Row 3, column 2 is the start cell. A weight left there would block a cell on which nothing
  // stands.
  EXPECT_EQ(f->CampWeight(3, 2, 2), 0) << "no weight where the start cell was";
  EXPECT_GT(f->CampWeight(68, 49, 2), 0) << "the weight stands with the engine";
}

// A field battle (kind 4) against the opponent its start data name: the opponent stands on camp
// 2's start cell with its NPC record's hit points, so the server's report of its fall empties
// camp 2, and the battle is won and reported (229).
TEST_F(BattleSetUpTest, AFieldBattleIsWonWhenTheOpponentMadeFromItsNpcRecordFalls) {
  test::FakeClock clock;
  ResetBattleCtrl();
  auto f = OneOpponentField(4, 10101, 123);
  NpcRecordOf(123, 9, 100);
  // The timers are made under the fake clock, so the wait before the report can be passed by
  // advancing it.
  f->ClockTimer = std::make_unique<TGTime>();
  f->StepTimers[0] = std::make_unique<TGTime>();
  f->BattleLimits[1][0] = 1;  // the field's battle file turns the camp rule on
  f->ModeDigit = 3;           // every cell of the start areas takes a fighter
  f->SetUpBattle();
  const Human& opponent = f->Side2[0];
  EXPECT_EQ(opponent.Id, 100000000 + 123);
  EXPECT_EQ(opponent.Hp, 100);
  EXPECT_EQ(opponent.MaxHp, 100);
  EXPECT_EQ(opponent.NpcIndex, 9) << "the NPC table's slot of the kind";
  EXPECT_EQ(opponent.Placed, 1);
  EXPECT_NE(SetUpCells(*f, 1)[1], "0,0") << "on camp 2's start area";
  SetBattleState(std::move(f));
  TGU_Fight& s = *BattleState();
  // Emptied after the set-up, so that the count at the end covers only what the outcome sends.
  RecordedBattleCommands().clear();
  HandleBattleMessage(216, fixture::BattleBodyWriter::HitPoints({{100000000 + 123, 40}}));
  EXPECT_EQ(s.Side2[0].Hp, 40);
  // The outcome is judged on the merged sides, so they are merged again after each change of hit
  // points.
  s.MergeSides();
  EXPECT_EQ(s.CheckOutcome(), 0) << "camp 2 still stands";
  HandleBattleMessage(216, fixture::BattleBodyWriter::HitPoints({{100000000 + 123, 0}}));
  EXPECT_EQ(s.Side2[0].Fallen, 1);
  s.MergeSides();  // as the next frame does before it looks at the outcome
  EXPECT_EQ(s.CheckOutcome(), 22) << "won: camp 2 has no living fighter";
  // The win is found at once but reported only after a wait. Past 15000 ms the result becomes 1000
  // + 22, and the command goes out with it.
  clock.Advance(15001);
  EXPECT_EQ(s.CheckOutcome(), 1022);
  ASSERT_EQ(RecordedBattleCommands().size(), 1u);
  EXPECT_EQ(RecordedBattleCommands()[0].code, 229) << "alone on its side: the solo report";
  // The returned owner is dropped at once, which destroys the battle.
  TakeBattleState();
  ResetBattleCtrl();
}

TEST_F(BattleSetUpTest, MapMarkersMakeTheSideTwoFightersOfAKindThreeBattle) {
  auto f = Field(test::BattleStateBuilder({"......", ".1....", "......", "......", "......", "......"}).Kind(3).Fighter(
                     1, 0, 1, 1, 0, 0),
                 6);
  // The row order fixes each fighter's index and with it the id: the marker at (3,0) makes fighter
  // 0, and the one at (2,5) makes fighter 4 with id 100407001.
  const int markers[5][2] = {{3, 0}, {4, 2}, {1, 3}, {5, 4}, {2, 5}};  // x, y in row order
  for (const auto& m : markers) {
    f->Cell(m[1], m[0]).NpcMarker = 7001;
    f->Cell(m[1], m[0]).NpcCamp = 2;
  }
  NpcRecordOf(7001, 12, 60);
  f->SetUpBattle();
  // Nothing was planned or spawned by hand, so the count comes from the markers alone. It is
  // asserted because the loop below relies on five fighters.
  ASSERT_EQ(f->Side2Planned, 5);
  for (int j = 0; j < 5; ++j) {
    SCOPED_TRACE(j);
    const Human& h = f->Side2[static_cast<std::size_t>(j)];
    EXPECT_EQ(h.InUse, 1);
    EXPECT_EQ(h.Id, 100000000 + 100000 * j + 7001);
    EXPECT_EQ(h.Kind, 7001);
    EXPECT_EQ(h.NpcIndex, 12) << "the NPC table's slot of the kind";
    EXPECT_EQ(h.ShortName.View(), "Bandit chief");
    EXPECT_EQ(h.Hp, 60);
    EXPECT_EQ(h.Camp, 2);
    EXPECT_EQ(h.CellX, markers[j][0]);
    EXPECT_EQ(h.CellY, markers[j][1]);
  }
  EXPECT_EQ(f->Side2[5].InUse, 0);
  EXPECT_EQ(SetUpCells(*f, 0), std::vector<std::string>{"1,1"});
  EXPECT_EQ(sent, std::vector<std::uint8_t>{227});
}

TEST_F(BattleSetUpTest, ContestKindsSetThePlayersValuesAndStartCell) {
  struct Case {
    std::uint8_t kind;
    std::int32_t arg;
    std::uint8_t camp, troop;
    std::int32_t hp, mp;
    int x, y;
  };
  // The start cell follows from kind, argument and camp, not from the grid, which has no start
  // cells. Kind 11 takes hit points from the troop, 15000 for troop 29, and kind 13 takes both
  // values from the EminentFights row numbered by the troop.
  const std::vector<Case> cases = {
      {11, 0, 1, 29, 15000, 1000, 60, 20},
      {11, 0, 2, 1, 40000, 1000, 60, 93},
      {11, 0, 1, 0, 250, 1000, 60, 20},   // no troop: the role's values stay
      {15, 0, 1, 0, 1000, 1000, 60, 20},
      {13, 9601, 2, 3, EminentFights[3].hp, EminentFights[3].amount, 60, 93},
      {13, 0, 1, 3, EminentFights[3].hp, EminentFights[3].amount, 20, 26},
      {7, 0, 2, 0, 250, 80, 48, 62},
      {5, 9607, 1, 0, 250, 80, 104, 75},
      {5, 9607, 2, 0, 250, 80, 105, 162},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.arg) + " camp " + std::to_string(c.camp));
    sent.clear();
    // 170 rows are laid out because the farthest start cell expected is in row 162.
    auto f = Field(test::BattleStateBuilder({"."}).Kind(c.kind, c.arg).Fighter(1, 0, 1, c.camp, 0, 0), 170);
    f->Side1[0].TroopType = c.troop;
    f->SetUpBattle();
    const Human& self = f->Side1[0];
    EXPECT_EQ(self.Hp, c.hp);
    // 250 means the role's own hit points were kept, and then the maximum is the character's 300.
    // Where the contest sets the value, it sets the maximum too.
    EXPECT_EQ(self.MaxHp, c.hp == 250 ? 300 : c.hp);
    EXPECT_EQ(self.Mp, c.mp);
    EXPECT_EQ(self.CellX, c.x);
    EXPECT_EQ(self.CellY, c.y);
    EXPECT_EQ(self.Placed, 1);
    EXPECT_EQ(sent, std::vector<std::uint8_t>{227});
  }
}

TEST_F(BattleSetUpTest, UnitSizesByClass) {
  struct Case {
    std::int32_t kind;
    std::uint8_t size;
    std::uint8_t sizeY, sizeX, sizeAfter;
  };
  // Size 6 clears all three values, so nothing may remain from size 9 before it on the same
  // fighter. Kind 50003 ignores the size it is given and ends with 21 by 21 and size 4.
  const std::vector<Case> cases = {{1, 3, 2, 2, 3}, {1, 4, 1, 1, 4}, {1, 5, 1, 2, 5}, {1, 8, 7, 0, 8},
                                   {1, 9, 2, 0, 9}, {1, 6, 0, 0, 0}, {50003, 0, 21, 21, 4}};
  auto state = std::make_unique<TGU_Fight>();
  TGU_Fight& f = *state;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " size " + std::to_string(c.size));
    Human& h = f.Side2[0];
    h.Kind = c.kind;
    h.Size = c.size;
    f.SetUnitSize(0);
    EXPECT_EQ(h.SizeY, c.sizeY);
    EXPECT_EQ(h.SizeX, c.sizeX);
    EXPECT_EQ(h.Size, c.sizeAfter);
  }
}

TEST_F(BattleSetUpTest, CommandAvailabilityByKindAndMap) {
  struct Case {
    std::uint8_t kind;
    std::int32_t arg, map;
    std::vector<int> open, closed;
  };
  // Only the listed buttons are checked. Some pairs show what decides: button 4 is closed in kind
  // 10 on map 1000 and open on map 1717, and kind 13 opens 4 and 6 with argument 9603 but not with
  // 0.
  const std::vector<Case> cases = {
      {1, 0, 1000, {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14}, {8, 11, 21, 22, 26, 27, 28, 29, 30, 33, 34}},
      {26, 0, 1750, {28, 29, 34}, {}},
      {10, 0, 1000, {}, {4}},
      {10, 0, 1717, {4}, {}},
      {11, 0, 1000, {1, 2, 3, 4, 6, 9, 14}, {5, 7, 10, 13, 15, 21}},
      {13, 9603, 1000, {4, 6}, {5, 10, 16}},
      {13, 0, 1000, {10}, {4, 6, 7}},
      {15, 0, 1000, {1, 2, 3, 4, 10, 14}, {5, 9, 11, 13, 15, 21}},
      {25, 0, 1000, {7}, {4, 5, 6}},
      {6, 0, 64, {2, 3}, {1, 4, 5, 18, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.arg) + " on " + std::to_string(c.map));
    map = c.map;
    // A new battle for each case, so no open or closed button carries over from the case before.
    auto state = std::make_unique<TGU_Fight>();
    TGU_Fight& f = *state;
    f.BattleKind = c.kind;
    f.BattleArg = c.arg;
    // Pressed beforehand to show that setting the availability also releases a held button.
    f.Button(5).Pressed = 1;
    f.SetCommandAvailability();
    for (const int code : c.open) EXPECT_EQ(f.Button(code).Open, 1) << code;
    for (const int code : c.closed) EXPECT_EQ(f.Button(code).Open, 0) << code;
    EXPECT_EQ(f.Button(5).Pressed, 0);
    // Labels are stored in GBK, so they are converted before the comparison with the UTF-8 text
    // here.
    const std::string second = platform::GbkToUtf8(f.Button(2).Label.View());
    EXPECT_EQ(second, c.kind == 15 ? "撞击城墙(A)" : "一般攻击(A)");
  }
  auto siegeState = std::make_unique<TGU_Fight>();
  TGU_Fight& siege = *siegeState;
  // Kind 15 renames buttons 2, 3 and 4 and keeps their codes, so a button's code and not its label
  // tells which command it is.
  siege.BattleKind = 15;
  siege.SetCommandAvailability();
  EXPECT_EQ(platform::GbkToUtf8(siege.Button(3).Label.View()), "放置炸弹(S)");
  EXPECT_EQ(platform::GbkToUtf8(siege.Button(4).Label.View()), "引爆(T)");
  EXPECT_EQ(platform::GbkToUtf8(siege.Button(28).Label.View()), "『 人斩数 』");
}

}  // namespace
}  // namespace xv
