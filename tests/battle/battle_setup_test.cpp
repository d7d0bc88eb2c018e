/*
 * Sets up battles of different kinds and checks the cells, talk lines and port calls that result.
 * The grid tests write a small scene archive, install a battle state for a kind and event number,
 * then run either the whole set-up or a single builder and read the state back. Battle state,
 * scene map, ports and control block are global, so the fixture's destructor drops the first three
 * and a test that runs several cases installs a new state for each. The scene archive has to exist
 * before a grid is built, because the event number decides which of its entries is looked up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/picture_scene_builder.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

// An n x n scene grid whose cells are on the field with the side mark of `side(r, c)`.
template <typename SideFn>
test::PictureSceneGrid SetupGrid(std::uint8_t n, std::uint16_t right, std::uint16_t bottom, SideFn side,
                                 std::uint8_t escape = 0) {
  // The right and bottom edges given here are not yet the field size: the builder adds a border
  // that depends on the battle kind, as the geometry test shows.
  test::PictureSceneGrid g{0, 0, right, bottom, n, {}};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      // Each cell takes four bytes, written row by row: the on-field mark, the side mark, the
      // escape mark and a zero. A grid of n = 4 therefore holds 64 bytes.
      g.cells += '\1';
      g.cells += static_cast<char>(side(r, c));
      g.cells += static_cast<char>(escape);
      g.cells += '\0';
    }
  return g;
}

// Records the set-up's port calls as strings in one list, so a test can compare both the calls
// made and their order.
class BattleSetupTest : public ::testing::Test {
 protected:
  BattleSetupTest() {
    BattlePorts& p = BattlePortSet();
    // Each recorder keeps only the pointer to its name, which is enough because the names are
    // string literals. It also captures this, so it must not outlive the fixture.
    auto note = [this](const char* what) { return [this, what] { calls.emplace_back(what); }; };
    p.placeCampObstacles = note("camp obstacles");
    p.setUpBattleObjects = note("battle objects");
    p.placeSceneObjects = note("scene objects");
    p.setUpBattle = note("set up");
    p.blockFixedObstacles = note("fixed obstacles");
    p.cancelCursorAction = note("cancel");
    // The two arguments are dropped, so a command is recorded by its code alone, for example as
    // "send 217".
    p.sendBattleCommand = [this](std::uint8_t code, std::int32_t, std::int32_t) {
      calls.push_back("send " + std::to_string(code));
    };
    p.isDeployCell = [](int, int) { return true; };
    p.ownCharacterId = [] { return 500; };
  }
  // The body runs while res, gu and calls still exist, so the scene map goes before its resources
  // do, and the ports that capture this are replaced before the fixture is gone.
  ~BattleSetupTest() override {
    DestroySceneMap();
    TakeBattleState().reset();
    ResetBattlePorts();
  }
  // The archive is written before the scene map is created, so the entries are there whenever the
  // map first looks for them.
  void Scenes(std::vector<test::MrgEntrySpec> entries) {
    res.dir().Write("dat/WSG.dat", test::BuildMrgArchive(entries));
    CreateSceneMap();
  }
  // Installs a new battle state and returns it. Use the reference only until the next call, which
  // puts another state in its place.
  TGU_Fight& Start(std::uint8_t kind, std::int32_t event) {
    SetBattleState(test::BattleStateBuilder({"."}).Kind(kind, event).Build());
    return *BattleState();
  }
  static Bytes SceneWith(test::PictureSceneGrid g) {
    return test::PictureSceneBuilder("ground", 800, 600, 2, 2).Grid(std::move(g)).Record();
  }

  // Declared first, hence built before gu and calls and destroyed after them.
  test::ResourceScope res;
  TGU gu;
  std::vector<std::string> calls;
};

TEST_F(BattleSetupTest, RunsOnlyWithBothFlagsAndThenInItsOrder) {
  Scenes({});
  TGU_Fight& f = Start(11, 5000);
  // Set-up needs both flags. With only this one set the call must do nothing and must leave the
  // flag standing, so that the set-up can still run when the other one arrives.
  gu.StartReceived = 1;
  gu.RunBattleSetup();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(gu.StartReceived, 1) << "flag A alone is kept";
  gu.FightersReceived = 1;
  f.DrivesNpcs = 1;
  gu.RunBattleSetup();
  // Kind 11 sends 227 after the cancel, whereas in each case of the table below the cancel comes
  // last.
  EXPECT_EQ(calls, (std::vector<std::string>{"battle objects", "set up", "send 217", "send 210", "send 218",
                                             "send 219", "cancel", "send 227"}));
  EXPECT_EQ(gu.StartReceived, 0);
  EXPECT_EQ(gu.FightersReceived, 0);
  // The run above cleared both flags, so another call finds nothing to do.
  calls.clear();
  gu.RunBattleSetup();
  EXPECT_TRUE(calls.empty()) << "once per battle";

  struct Case {
    std::uint8_t kind;
    std::int32_t event;
    std::uint8_t role;
    std::vector<std::string> expected;
  };
  // The lists leave out the four roster commands, which the loop adds for role 0. Kind 12 appears
  // twice because its event decides whether battle objects are set up: 9602 does so, 9604 does
  // not.
  const std::vector<Case> cases = {
      {4, 0, 0, {"camp obstacles", "set up", "cancel"}},
      {8, 0, 5, {"scene objects", "set up", "send 238", "cancel"}},
      {14, 0, 14, {"set up", "fixed obstacles", "cancel"}},
      {12, 9602, 0, {"battle objects", "set up", "cancel"}},
      {12, 9604, 0, {"set up", "cancel"}},
      {0, 0, 20, {"set up", "cancel"}},
  };
  for (const Case& c : cases) {
    calls.clear();
    TGU_Fight& s = Start(c.kind, c.event);
    s.DrivesNpcs = 1;
    s.SelfRole = c.role;
    // Each run clears the flags, so they have to be set again for every case.
    gu.StartReceived = gu.FightersReceived = 1;
    gu.RunBattleSetup();
    // For kind 4 the list grows to camp obstacles, set up, 217, 210, 218, 219, cancel. Role 5
    // sends 238 instead of the four, and roles 14 and 20 send nothing.
    std::vector<std::string> expected = c.expected;
    if (c.role == 0) {
      // Driving the NPCs without an own opening sends the four roster commands before the cancel.
      expected.insert(expected.end() - 1, {"send 217", "send 210", "send 218", "send 219"});
    }
    EXPECT_EQ(calls, expected) << "kind " << int(c.kind) << " event " << c.event;
  }
}

// The battle number's thousands digit (the side digit) and hundreds digit (the mode digit) also
// choose the start lines: column 17 or 31 for side digit 0, row 17 or 31 for side digit 1, every
// cell for mode digit 3.
TEST_F(BattleSetupTest, KindFourAndNineNameTheirScenesFromTheEvent) {
  // The archive holds scenes under the names the builder must arrive at, which are not always the
  // event itself: 10367 has to find g11367, and 12267 has to find g12067 with its hundreds digit
  // set to 0.
  Scenes({{"g1234567", SceneWith(SetupGrid(4, 284, 60, [](int, int) { return 0; }))},
          {"g11367", SceneWith(SetupGrid(4, 284, 60, [](int, int) { return 0; }))},
          {"g12067", SceneWith(SetupGrid(4, 284, 60, [](int, int) { return 0; }))},
          {"g11002", SceneWith(SetupGrid(4, 284, 60, [](int, int) { return 0; }))},
          {"g10102", SceneWith(SetupGrid(4, 284, 60, [](int, int) { return 0; }))}});
  struct Case {
    std::int32_t event;
    const char* scene;
    std::uint8_t variant;
    std::int32_t remainder, subType;
    bool columnLine, rowLine;  // cells (5, 17) and (17, 5) are start cells
  };
  // Event 1234567 splits into side digit 4 (thousands), mode digit 5 (hundreds) and remainder 67.
  // Event 10367 has side digit 0 and mode digit 3, so both of the probed cells are start cells.
  const std::vector<Case> cases = {
      {1234567, "g1234567", 4, 67, 5, false, false}, {10367, "g11367", 0, 67, 3, true, true},
      {12267, "g12067", 2, 67, 2, false, false},     {11002, "g11002", 1, 2, 0, false, true},
      {10102, "g10102", 0, 2, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    TGU_Fight& f = Start(4, c.event);
    gu.BuildBattleGrid(c.event);
    EXPECT_EQ(SceneMap()->CurrentName(), c.scene);
    EXPECT_EQ(f.SideDigit, c.variant);
    EXPECT_EQ(f.EventRemainder, c.remainder);
    EXPECT_EQ(f.ModeDigit, c.subType);
    EXPECT_EQ(gu.BattleGridNumber, 0);
    // The arguments are row, then column. The fixture's isDeployCell port answers true for every
    // cell, so a false here comes from the start lines themselves.
    EXPECT_EQ(IsDeployCell(f, 5, 17), c.columnLine);
    EXPECT_EQ(IsDeployCell(f, 17, 5), c.rowLine);
  }
}

TEST_F(BattleSetupTest, GeometryAndTheCellCornerTable) {
  // For these kinds the scene name is the event divided by 100 and padded to four digits: 819100
  // gives 8191 and 1500 gives 0015.
  Scenes({{"8191", SceneWith(SetupGrid(20, 284, 156, [](int, int) { return 0; }))},
          {"0015", SceneWith(SetupGrid(20, 284, 156, [](int, int) { return 0; }))}});
  struct Case {
    std::uint8_t kind;
    std::int32_t event;
    std::int32_t w, h;
  };
  // Both scenes end at 284 by 156. Kind 14 adds 130 each way, giving 414 by 286, and kind 1 adds
  // 100, giving 384 by 256.
  for (const Case& c : {Case{14, 819100, 414, 286}, Case{1, 1500, 384, 256}}) {
    TGU_Fight& g = Start(c.kind, c.event);
    gu.BuildBattleGrid(c.event);
    EXPECT_EQ(g.FieldWidth, c.w);
    EXPECT_EQ(g.FieldHeight, c.h);
    EXPECT_EQ(g.CellOriginX, c.w / 2 - 96);
    EXPECT_EQ(g.CellOriginY, -(c.h / 2));
    // The division truncates: 286 / 16 gives 17 and 256 / 16 gives 16.
    EXPECT_EQ(g.GridMax, c.h / 16);
    // The table's corners are those of the geometry routines without a view offset.
    for (const auto& [x, y] : {std::pair{0, 0}, {3, 5}, {15, 2}})
      EXPECT_EQ(g.Cell(y, x).BaseX, TGU::CornerX(y, x, 0, c.w)) << x << "," << y;
    EXPECT_EQ(g.Cell(5, 3).BaseY, TGU::CornerY(5, 3, 0, c.h));
  }
}

TEST_F(BattleSetupTest, FewEscapePointsMakeEverySideCellOne) {
  // Side marks 1 in the first two rows, 2 in the last two; escape marks nowhere.
  auto side = [](int r, int) { return r < 2 ? 1 : (r >= 8 ? 2 : 0); };
  // The bottom edge 60 plus the border of 100 makes a height of 160, hence a GridMax of 10.
  Scenes({{"0015", SceneWith(SetupGrid(10, 184, 60, side))}});
  TGU_Fight& f = Start(1, 1500);
  gu.BuildBattleGrid(1500);
  // Battle cell (x, y) is scene row x: the side cells are the columns x < 2 and x >= 8.
  int escapes = 0;
  // GridMax is inclusive, so 11 by 11 cells are visited. The scene fills only 10 by 10, and the
  // exact total also shows that the extra row and column got no escape point.
  for (int y = 0; y <= f.GridMax; ++y)
    for (int x = 0; x <= f.GridMax; ++x) escapes += f.Ground(y, x).ExitCell;
  EXPECT_EQ(f.Ground(3, 1).ExitCell, 1);
  EXPECT_EQ(f.Ground(3, 8).ExitCell, 1);
  EXPECT_EQ(f.Ground(3, 5).ExitCell, 0);
  EXPECT_EQ(escapes, 4 * 10 - 0) << "rows 0..9 of columns 0, 1, 8, 9 (the extent " << int(f.GridMax) << ")";
}

// The kinds' cell edits on a 125-cell grid whose cells are all on the field with side mark 1;
// battle cell (x, y) is Ground(y, x).
TEST_F(BattleSetupTest, CellEditsByKind) {
  const auto sideOne = [](int, int) { return 1; };
  // Only scenes 0020 and 0021 carry an escape mark on every cell. The others carry none, so an
  // exit found there was made by the builder.
  Scenes({{"0020", SceneWith(SetupGrid(125, 3000, 1900, sideOne, 1))},
          {"1100", SceneWith(SetupGrid(125, 3000, 1900, sideOne))},
          {"0007", SceneWith(SetupGrid(125, 3000, 1900, sideOne))},
          {"9903", SceneWith(SetupGrid(125, 3000, 1900, sideOne))},
          {"0021", SceneWith(SetupGrid(125, 3000, 1900, sideOne, 1))},
          {"g1000", SceneWith(SetupGrid(125, 3000, 1900, sideOne))},
          {"g10067", SceneWith(SetupGrid(125, 3000, 1900, sideOne))},
          {"g11067", SceneWith(SetupGrid(125, 3000, 1900, sideOne))},
          {"9608", SceneWith(SetupGrid(125, 3000, 1900, sideOne))}});
  // The shared random table's diagonal holds its own index.
  for (int r = 0; r < 256; ++r) BattleCtrl().RandomTable[static_cast<std::size_t>(r * 256 + r)] = static_cast<std::uint8_t>(r);
  {
    SCOPED_TRACE("kind 20: the escape points are the row-90 gate only");
    TGU_Fight& f = Start(20, 2000);
    gu.BuildBattleGrid(2000);
    EXPECT_EQ(f.Ground(50, 50).ExitCell, 0);
    EXPECT_EQ(f.Ground(90, 74).ExitCell, 1);
    EXPECT_EQ(f.Ground(90, 81).ExitCell, 1);
    EXPECT_EQ(f.Ground(90, 82).ExitCell, 0);
  }
  {
    SCOPED_TRACE("kind 11: the sides swap, rows 20 and 93 keep their gates");
    TGU_Fight& f = Start(11, 1100);
    gu.BuildBattleGrid(1100);
    // Blocked holds the side mark here: the 1 written for every scene cell has become 2.
    EXPECT_EQ(f.Ground(50, 50).Blocked, 2);
    EXPECT_EQ(f.Ground(20, 55).Blocked, 2);
    EXPECT_EQ(f.Ground(20, 60).Blocked, 0);
    EXPECT_EQ(f.Ground(20, 60).ExitCell, 1);
    EXPECT_EQ(f.Ground(20, 70).ExitCell, 0);
    EXPECT_EQ(f.Ground(93, 74).Blocked, 2);
    // Exit and side mark are independent: column 74 of this row is an exit and still carries side
    // 2, while column 75 next to it has no side mark.
    EXPECT_EQ(f.Ground(93, 74).ExitCell, 1);
    EXPECT_EQ(f.Ground(93, 75).Blocked, 0);
  }
  {
    SCOPED_TRACE("kind 7: the sides swap");
    TGU_Fight& f = Start(7, 700);
    gu.BuildBattleGrid(700);
    EXPECT_EQ(f.Ground(50, 50).Blocked, 2);
    // The same cell is a gate with mark 0 in kind 11; kind 7 swaps the sides without cutting any
    // gate there.
    EXPECT_EQ(f.Ground(20, 60).Blocked, 2);
  }
  {
    SCOPED_TRACE("kind 8, event 990300: row 26 and the lower left leave the field");
    TGU_Fight& f = Start(8, 990300);
    gu.BuildBattleGrid(990300);
    EXPECT_EQ(f.Ground(26, 50).OnField, 0);
    // Column 40 is the edge on this row: 39 is off the field and 40 is on it. Row 42 is still
    // whole, since its column 30 stays on the field.
    EXPECT_EQ(f.Ground(50, 39).OnField, 0);
    EXPECT_EQ(f.Ground(50, 40).OnField, 1);
    EXPECT_EQ(f.Ground(42, 30).OnField, 1);
    EXPECT_EQ(f.Ground(27, 34).Blocked, 2);
    EXPECT_EQ(f.Ground(27, 35).Blocked, 1);
  }
  {
    SCOPED_TRACE("kind 21, random mode 2: each escape point by the random byte of 2x + y");
    TGU_Fight& f = Start(21, 2100);
    // The mode must be set before the grid is built, because the builder picks the escape points.
    // With the diagonal table, index 50 yields byte 50 and no exit, and index 51 yields byte 51
    // and an exit.
    f.RandomMode = 2;
    gu.BuildBattleGrid(2100);
    EXPECT_EQ(f.Ground(10, 20).ExitCell, 0);  // 2 * 20 + 10 = 50
    EXPECT_EQ(f.Ground(11, 20).ExitCell, 1);  // 51
  }
  {
    SCOPED_TRACE("kind 4: random mode 2 by threes (a 2 is none), below 2 every side cell");
    TGU_Fight& f = Start(4, 1000);
    f.RandomMode = 2;
    gu.BuildBattleGrid(1000);
    EXPECT_EQ(f.Ground(10, 20).ExitCell, 0);  // 50 % 3 is 2: none
    EXPECT_EQ(f.Ground(11, 20).ExitCell, 0);  // 51 % 3
    EXPECT_EQ(f.Ground(12, 20).ExitCell, 1);  // 52 % 3
    // A fresh state without mode 2: cell (11, 20), which had no exit above, now has one because
    // every side cell gets it.
    TGU_Fight& g = Start(4, 1000);
    gu.BuildBattleGrid(1000);
    EXPECT_EQ(g.Ground(11, 20).ExitCell, 1);
  }
  // The hundreds digit 2 is the mode digit and is zeroed in the scene name, so these events use
  // g10067 and g11067. Their thousands digits, 0 and 1, choose the cell that is removed.
  for (const std::int32_t event : {10267, 11267}) {
    SCOPED_TRACE(event);
    TGU_Fight& f = Start(4, event);
    gu.BuildBattleGrid(event);
    // Sub-type 2 takes one start cell off the field: (x 31, y 19) for variant 0, (x 19, y 31) for 1.
    EXPECT_EQ(f.Ground(19, 31).OnField, event == 10267 ? 0 : 1);
    EXPECT_EQ(f.Ground(31, 19).OnField, event == 10267 ? 1 : 0);
  }
  {
    SCOPED_TRACE("kind 5, event 9608: two special cells");
    TGU_Fight& f = Start(5, 9608);
    // This block runs the whole set-up instead of the grid builder alone, so both flags are
    // needed.
    gu.StartReceived = gu.FightersReceived = 1;
    gu.RunBattleSetup();
    EXPECT_EQ(f.Ground(88, 93).StepCost, 99);
    EXPECT_EQ(f.Ground(119, 93).StepCost, 99);
    EXPECT_EQ(f.Ground(88, 92).StepCost, 0);
  }
}

// Battle kind 3 reads the battle's map files, except events 19002 and 19003 while the view
// switch is 1: the scene and grid alone, with the outcome rule of the limit records cleared.
TEST_F(BattleSetupTest, KindThreeEventsOfTheViewSwitchTakeTheSceneAloneAndClearTheLimitFlag) {
  Scenes({});
  for (const std::uint8_t viewSwitch : {0, 1}) {
    TGU_Fight& f = Start(3, 19002);
    // The rule starts at 1 so that clearing it can be seen; with the switch at 0 it must survive
    // the set-up.
    f.BattleLimits[0][kOutcomeRuleOffset] = 1;
    gu.ActivitySwitch = viewSwitch;
    gu.StartReceived = gu.FightersReceived = 1;
    gu.RunBattleSetup();
    EXPECT_EQ(f.BattleLimits[0][kOutcomeRuleOffset], viewSwitch == 1 ? 0 : 1) << int(viewSwitch);
  }
}

TEST_F(BattleSetupTest, KindSixTalkBySects) {
  Scenes({});
  struct Case {
    std::uint8_t theirs, ours;
    std::vector<TalkLine> lines;
  };
  // A speaker is the sect times 1000 plus 1 or 2, so sect 10 speaks as 10002 and sect 36 as 36001.
  // Sect 0 adds no line, while the unlisted sect 99 still takes up a line of zeros, which moves
  // the next line to index 1.
  const std::vector<Case> cases = {
      {0, 0, {{65535, 42234}, {0, 0}}},
      {10, 0, {{10002, 42211}, {65535, 42222}, {0, 0}}},
      {0, 11, {{11001, 42212}, {65535, 42222}, {0, 0}}},
      {12, 12, {{12002, 42225}, {12002, 42225}, {65535, 42234}, {0, 0}}},
      {13, 36, {{13001, 42224}, {36001, 42221}, {65535, 42222}, {0, 0}}},
      {99, 0, {{0, 0}, {65535, 42222}, {0, 0}}},
  };
  for (const Case& c : cases) {
    TGU_Fight& f = Start(6, 0);
    // Clears whatever the builder left in the slot, then makes it the player: its Kind 500 is the
    // id the ownCharacterId port returns.
    f.Side1[0] = Human{};
    f.Side1[0].InUse = 1;
    f.Side1[0].Kind = 500;
    f.Side1[0].Camp = 1;
    f.Side2[0].InUse = 1;
    f.Side2[0].Kind = 777;
    f.Side2[0].Camp = 2;
    f.Side1Count = 1;
    f.Side2Count = 1;
    // Only the opponent, 777, gets the case's sect. A lookup by any other id gives 0, so asking
    // about the wrong fighter would change the lines.
    BattlePortSet().characterSect = [&c](std::int32_t id) -> std::uint8_t { return id == 777 ? c.theirs : 0; };
    BattlePortSet().ownSect = [&c] { return c.ours; };
    gu.BuildKindSixDialogue();
    EXPECT_EQ(f.OpponentKind, 777);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(f.TalkLines[i].Speaker, c.lines[i].Speaker) << int(c.theirs) << "/" << int(c.ours) << " line " << i;
      EXPECT_EQ(f.TalkLines[i].Text, c.lines[i].Text) << int(c.theirs) << "/" << int(c.ours) << " line " << i;
    }
  }
  EXPECT_EQ(TGU::FighterSect(kSide2IdBase + 5), 0) << "no NPC record for a kind beyond the kind index";
  // Kind 9 goes through the same builder, but its line at index 1 has fixed numbers that do not
  // follow the sect rule.
  TGU_Fight& nine = Start(9, 0);
  gu.BuildKindSixDialogue();
  EXPECT_EQ(nine.TalkLines[1].Speaker, 38520);
  EXPECT_EQ(nine.TalkLines[1].Text, 50476);
}

}  // namespace
}  // namespace xv
