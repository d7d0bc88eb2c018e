// The computer fighters' decisions: the move toward a wished cell, the target, the attack or
// walk, the rest, the gates by battle kind, the tactics records and the bound units.
#include "battle/auto_fight.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/fighter_tactics.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// Each test sets up a small battle with the player and one computer fighter, scripts the random
// numbers, and runs one decision: a move, a gate, a target choice, an attack or a whole step. A
// script fixes the outcome, and the recorded bounds show which questions were asked and in what
// order, so adding or reordering a draw in the decision code changes these tests. Results are read
// from the fighter, from the recorded battle commands and from the note lines. The battle, ports,
// NPC table and command list are global and are reset around the tests.
constexpr std::int32_t kAutoOwnId = 700;
// The part after 100000000 is the fighter's kind; Field sets the same 30001 as Kind.
constexpr std::int32_t kAutoNpcId = 100000000 + 30001;
// An NPC record of a strong fighter (never delayed as weak) without arts.
constexpr std::int32_t kAutoStrongRecord = 5;

std::vector<std::string_view> AutoOpenField(int rows, int cols) {
  static std::vector<std::string> keep;
  // The returned views point into this static vector, so a second call invalidates the views of
  // the first. Build the battle from them before asking for another field.
  keep.assign(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(cols), '.'));
  return {keep.begin(), keep.end()};
}

class AutoFight : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattleCtrl();
    ResetNpcTables();
    NpcTable[kAutoStrongRecord].fighterValue37 = 2000000;
    NpcTable[kAutoStrongRecord].arts[0].level = 200;
    RecordedBattleCommands().clear();
    BattlePorts& p = BattlePortSet();
    p.ownCharacterId = [] { return kAutoOwnId; };
    // The lambda holds the fixture's this pointer; TearDown resets the ports before the fixture is
    // destroyed.
    p.addNoteLine = [this](std::string_view text) { notes.emplace_back(text); };
  }
  void TearDown() override {
    TakeBattleState();
    ResetBattlePorts();
    ResetNpcTables();
    ResetBattleCtrl();
  }
  // The player (camp 1) at (px, py) and the NPC (camp 2, side-2 slot 0) at (nx, ny) on an open
  // field, laid out on the screen; the NPC is ready, at rest, strong and carries the default
  // tactics.
  TGU_Fight& Field(int px, int py, int nx, int ny, int rows = 20, int cols = 20, std::uint8_t kind = 3,
                   std::int32_t arg = 0) {
    SetBattleState(test::BattleStateBuilder(AutoOpenField(rows, cols))
                       .Kind(kind, arg)
                       .Fighter(1, 0, kAutoOwnId, 1, px, py)
                       .Fighter(2, 0, kAutoNpcId, 2, nx, ny)
                       .Build());
    // Refers to the global battle: the reference dies with TakeBattleState or the next call of
    // Field.
    TGU_Fight& f = *BattleState();
    f.FieldWidth = 8032;
    f.FieldHeight = 4016;
    f.LayOutCells();
    Human& npc = f.Side2[0];
    npc.Kind = 30001;
    npc.NpcIndex = kAutoStrongRecord;
    npc.AtRest = 1;
    // 43 is the value a fighter has when it may act; a move or a rest drops it to 0, so the tests
    // read it to tell acting from staying.
    npc.Readiness = 43;
    npc.MovePoints = 4;
    f.PlaceOnCell(npc);
    f.PlaceOnCell(f.Side1[0]);
    // Runs after Kind and NpcIndex are set, because the tactics are worked out from them. The
    // fighter then gets its own copy, the one the target tests edit, and the sides are merged last
    // so that the joined list holds the finished fighters.
    InitFighterTactics(f, 0);
    npc.TacticsCopy = f.Tactics[0];
    f.MergeSides();
    return f;
  }
  static Human& Npc() { return BattleState()->Side2[0]; }
  static std::vector<std::uint8_t> Codes() {
    std::vector<std::uint8_t> codes;
    for (const BattleCommandCall& c : RecordedBattleCommands()) codes.push_back(c.code);
    return codes;
  }

  std::vector<std::string> notes;
};

// --- the move decision ---

TEST_F(AutoFight, AMoveOfSixPointsTowardACellThreeAwayDrawsItsStepsFromFour) {
  TGU_Fight& f = Field(1, 1, 5, 5);
  Npc().MovePoints = 6;
  // The wished column is 8 - 5 = 3 away, less than the six move points, so the draw is from 3 + 1
  // values and the answer 3 lands on column 8. The row already matches and takes no draw.
  test::ScriptedRng rng({3});
  f.DecideMove(0, 8, 5);
  EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>{4});
  // The cell changes at once, together with the destination; it does not wait for a walk to be
  // shown.
  EXPECT_EQ(Npc().CellX, 8);
  EXPECT_EQ(Npc().DestCellX, 8);
  EXPECT_EQ(Npc().Readiness, 0);
  EXPECT_EQ(Npc().Performing, 1);
  EXPECT_EQ(Npc().AtRest, 0);
  EXPECT_EQ(Codes(), std::vector<std::uint8_t>{212});
}

TEST_F(AutoFight, AFighterOnItsOnlyReachableCellStaysAndMayActAtOnce) {
  SetBattleState(test::BattleStateBuilder({"#####", "#...#", "##.##", "#####"})
                     .Kind(3)
                     .Fighter(1, 0, kAutoOwnId, 1, 1, 1)
                     .Fighter(2, 0, kAutoNpcId, 2, 2, 2)
                     .Build());
  TGU_Fight& f = *BattleState();
  Human& npc = f.Side2[0];
  npc.NpcIndex = kAutoStrongRecord;
  npc.AtRest = 1;
  npc.MovePoints = 2;
  npc.Facing = 3;
  // Every try draws a row below: walls.
  test::ScriptedRng rng({1, 1, 1, 1});
  // The wish is one row down, so each try draws from two values. The answer 1 means row 3, which
  // is all wall, and the try fails.
  f.DecideMove(0, 2, 3);
  EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>(4, 2)) << "four tries, then it stays";
  EXPECT_EQ(npc.CellY, 2);
  EXPECT_EQ(npc.DestCellX, 2);
  EXPECT_EQ(npc.DestCellY, 2) << "the destination is its own cell, x and y in their places";
  // Staying leaves it at 43, not at the 0 of a move, so the fighter may act again at once.
  EXPECT_EQ(npc.Readiness, 43);
  EXPECT_TRUE(Codes().empty()) << "a fighter that keeps its cell and facing reports nothing";
}

TEST_F(AutoFight, TheBattlegroundKeepsKind60850AboveRow53OnMap17128) {
  TGU_Fight& f = Field(1, 1, 5, 50, 60, 10, kBattlegroundKind);
  BattlePortSet().ownMapId = [] { return 17128; };
  Npc().Kind = 60850;
  test::ScriptedRng rng({3});
  // The answer 3 would carry it from row 50 to row 53, which this kind may not enter on this map.
  f.DecideMove(0, 5, 53);
  EXPECT_EQ(Npc().CellY, 50);
  EXPECT_EQ(Npc().DestCellY, 50);
  EXPECT_EQ(Npc().Readiness, 43);
}

TEST_F(AutoFight, ALinedUpShapeRedrawsUntilItSharesARowOrColumnWithItsTarget) {
  for (const std::int32_t shape : {0, 2}) {
    SCOPED_TRACE(shape);
    TGU_Fight& f = Field(9, 8, 5, 5);
    Npc().AttackShape = shape;
    Npc().TargetMode = 1;
    Npc().TargetIndex = 0;
    // Column is drawn before row. From (5,5) the pairs give (6,6), (8,6) and (6,8); the first two
    // share neither column 9 nor row 8 with the target, the third shares row 8. Shape 0 needs no
    // line and keeps (6,6).
    test::ScriptedRng rng(shape == 0 ? std::vector<std::int32_t>{1, 1} : std::vector<std::int32_t>{1, 1, 3, 1, 1, 3});
    f.DecideMove(0, 9, 8);
    EXPECT_EQ(rng.Bounds().size(), shape == 0 ? 2u : 6u) << "shape 0 takes the first candidate";
    EXPECT_EQ(Npc().CellX, 6);
    EXPECT_EQ(Npc().CellY, shape == 0 ? 6 : 8);
    TakeBattleState();
  }
}

// --- the gates and the rest ---

TEST_F(AutoFight, TheGateOfTheBattleKindLetsTwoInNThrough) {
  TGU_Fight& f = Field(1, 1, 5, 5);
  f.Side2Count = 30;  // the default gate: 30 div 10 + 5
  {
    // Drawing from 8, the answer 1 passes and 2 does not, so 0 and 1 are the two that let a
    // fighter act. The braces end this script before the empty one below takes over.
    test::ScriptedRng rng({1, 2});
    EXPECT_TRUE(MayActThisStep(f, 0));
    EXPECT_FALSE(MayActThisStep(f, 0));
    EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{8, 8}));
  }
  f.BattleKind = 29;
  // An empty script shows that these kinds are settled without a draw.
  test::ScriptedRng none({});
  EXPECT_FALSE(MayActThisStep(f, 0)) << "kind 29: only 60991";
  Npc().Kind = 60991;
  EXPECT_TRUE(MayActThisStep(f, 0)) << "every step";
  f.BattleKind = 14;
  f.BattleArg = 1739900;
  Npc().Kind = 38779;
  EXPECT_FALSE(MayActThisStep(f, 0));
  EXPECT_TRUE(none.Bounds().empty());
}

TEST_F(AutoFight, WithoutTheNpcsOnlyThePlayersOwnUnitDecidesAndOnlyWhileThePlayerStands) {
  TGU_Fight& f = Field(1, 1, 5, 5);
  test::ScriptedRng none({});
  // Field does not set DrivesNpcs, and this fighter is nobody's unit, so the step ends before any
  // draw.
  AutoFightStep(f, 0);
  Npc().Kind = 38179;
  Npc().OwnerId = kAutoOwnId;
  // Now the unit is the player's own, but a player with 1 hit point does not count as standing.
  f.Side1[0].Hp = 1;
  AutoFightStep(f, 0);
  EXPECT_TRUE(none.Bounds().empty()) << "nothing decided";
  EXPECT_TRUE(Codes().empty());
}

TEST_F(AutoFight, AWoundedFighterRestsWith222) {
  TGU_Fight& f = Field(1, 1, 5, 5);
  f.DrivesNpcs = 1;
  // With one fighter on side 2 the gate draws from 1 div 10 + 5 = 5, the first bound expected
  // below.
  f.Side2Count = 1;
  Npc().Hp = 10;  // 100 div 11 = 9
  // 0 of 5 passes the gate, 0 of 6 lets the rest be considered, and 7 of 9 makes this wounded
  // fighter take it.
  test::ScriptedRng rng({0, 0, 7});
  AutoFightStep(f, 0);
  EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{5, 6, 9}));
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{222, 1, 0}}));
  EXPECT_EQ(Npc().Readiness, 0);
  EXPECT_EQ(Npc().Stance, 0);
}

TEST_F(AutoFight, HitPointsOfMinusOneOrTheTopOfTheRangeMakeNoWound) {
  // The wound measure divides by one more than the hit points, 11 for the 10 above. So -1 would
  // divide by zero and the largest value would overflow when one is added.
  for (std::int32_t hp : {-1, std::numeric_limits<std::int32_t>::max()}) {
    TGU_Fight& f = Field(1, 1, 5, 5);
    f.DrivesNpcs = 1;
    f.Side2Count = 1;
    Npc().Hp = hp;
    RecordedBattleCommands().clear();
    // Zeros pass the gate and open the question of a rest, so the wound check is reached and not
    // skipped by chance.
    test::ScriptedRng rng(std::vector<std::int32_t>(64, 0));
    AutoFightStep(f, 0);
    for (const BattleCommandCall& c : RecordedBattleCommands()) EXPECT_NE(c.code, 222) << hp;
  }
}

// --- targets ---

TEST_F(AutoFight, TheWeakFirstModeKeepsTheWeakerCandidateOverANearerHealthierOne) {
  TGU_Fight& f = Field(1, 1, 5, 5);
  Human& a = f.Side1[0];
  a.Hp = 50;
  Human& b = f.Side1[1];
  // Copies the whole player record, so the two candidates differ just in id, hit points and cell.
  b = a;
  b.Id = kAutoOwnId + 1;
  b.Hp = 80;
  b.CellX = 6;
  b.CellY = 5;
  f.Side1Count = 2;
  // The player's side now has two entries, so the computer fighter moves to index 2 of the joined
  // list, and its record is read back from there.
  f.MergeSides();
  f.FighterCount = 3;
  Npc() = f.AllFighters[2];
  Npc().AiMode = 1;
  f.AllFighters[2].AiMode = 1;
  int d = 0;
  EXPECT_EQ(ChooseTarget(f, 0, d), 0);
  // From (5,5) to (1,1) is 4 + 4 = 8, columns and rows added. The healthier candidate at (6,5) is
  // just 1 away, yet the weaker one wins.
  EXPECT_EQ(d, 8);
  Npc().AiMode = 0;
  EXPECT_EQ(ChooseTarget(f, 0, d), 1) << "the nearest";
  EXPECT_EQ(Npc().TargetMode, 1);
}

TEST_F(AutoFight, AStoredTargetBeyondTheChaseRangeIsDroppedAndNoTargetMeansAWander) {
  TGU_Fight& f = Field(1, 1, 11, 1);
  // The target is 10 cells away, so a range of 8 drops it even though it was already stored.
  Npc().TacticsCopy.ChaseRange = 8;
  Npc().TargetIndex = 0;
  Npc().TargetMode = 1;
  int d = 0;
  EXPECT_EQ(ChooseTarget(f, 0, d), -1);
  // 20 would allow the distance of 10, so the next -1 comes from MayTarget alone.
  Npc().TacticsCopy.ChaseRange = 20;
  Npc().TacticsCopy.MayTarget = 0;
  EXPECT_EQ(ChooseTarget(f, 0, d), -1);
  f.DrivesNpcs = 1;
  f.Side2Count = 1;
  // Gate, rest (no), then the wander: r, s for the row and r', s' for the column, all 0 so the
  // wished cell is its own and it stays.
  test::ScriptedRng rng({0, 1, 0, 0, 0, 0});
  AutoFightStep(f, 0);
  EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{5, 6, 4, 3, 4, 3}));
  EXPECT_EQ(Npc().TargetIndex, -1);
  EXPECT_EQ(Npc().Readiness, 43);
}

TEST_F(AutoFight, TheEscapersOfEvent1713400NeverAttackAndWanderTowardRowZero) {
  // The player stands on the neighbouring cell, so the lack of an attack cannot be put down to
  // distance.
  TGU_Fight& f = Field(5, 9, 5, 10, 20, 20, 14, 1713400);
  Npc().Kind = 60730;
  f.DrivesNpcs = 1;
  f.Side2Count = 1;
  test::ScriptedRng rng(std::vector<std::int32_t>(40, 0));
  AutoFightStep(f, 0);
  EXPECT_EQ(Npc().TargetIndex, -1);
  // Guards the indexed reads below against a step that stopped early.
  ASSERT_GE(rng.Bounds().size(), 5u);
  EXPECT_EQ(rng.Bounds()[0], 3) << "their gate";
  // Gate, rest (6, 9), then the wander draws only the column: the row is MovePoints up.
  EXPECT_EQ(rng.Bounds()[3], 4);
  EXPECT_EQ(rng.Bounds()[4], 3);
  EXPECT_EQ(std::count(Codes().begin(), Codes().end(), 215), 0);
}

TEST_F(AutoFight, ALineShapeAttacksOnItsRowAndWalksOtherwise) {
  TGU_Fight& f = Field(6, 7, 5, 5);
  Npc().AttackShape = 2;
  // Five covers the distance of 3, so what prevents the strike is the missing line and not the
  // reach.
  Npc().TacticsCopy.Reach = 5;
  Npc().TargetIndex = 0;
  Npc().TargetMode = 1;
  {
    // One column and two rows away: a walk to one of the nine cells round the target.
    std::vector<std::int32_t> answers(100, 0);
    answers[0] = 2;
    test::ScriptedRng rng(answers);
    ActOnTarget(f, 0, 0, 3);
    EXPECT_EQ(rng.Bounds()[0], 3);
    EXPECT_EQ(rng.Bounds()[1], 3);
    EXPECT_EQ(std::count(Codes().begin(), Codes().end(), 215), 0);
  }
  TakeBattleState();
  // Same row this time, four columns apart and within the reach, so the line shape may strike.
  TGU_Fight& g = Field(9, 5, 5, 5);
  Npc().AttackShape = 2;
  Npc().TacticsCopy.Reach = 5;
  Npc().TargetIndex = 0;
  Npc().TargetMode = 1;
  test::ScriptedRng rng(std::vector<std::int32_t>(10, 0));
  ActOnTarget(g, 0, 0, 4);
  EXPECT_EQ(rng.Bounds().front(), 2) << "no preferred action: 2 + random(2)";
  EXPECT_EQ(Npc().Performing, 2) << "the record's attributes choose the plain strike";
  EXPECT_EQ(Npc().ActionStage, 1);
  // The click and the action cell both take the target's column, not the fighter's own column 5.
  EXPECT_EQ(Npc().ClickCellX, 9);
  EXPECT_EQ(Npc().ActionCellX, 9);
  EXPECT_EQ(RecordedBattleCommands().back(), (BattleCommandCall{215, 1, 0}));
  // Already performing: it only turns and repeats 215.
  RecordedBattleCommands().clear();
  ActOnTarget(g, 0, 0, 4);
  EXPECT_EQ(Codes(), std::vector<std::uint8_t>{215});
}

TEST_F(AutoFight, AnOwnedHorseNeverLeavesThroughAnExit) {
  // The horse stands on the exit cell E from the start, so CheckFled can judge it without a move.
  SetBattleState(test::BattleStateBuilder({"E.."}).Kind(3).Fighter(2, 0, kAutoNpcId, 2, 0, 0).Build());
  TGU_Fight& f = *BattleState();
  Human& horse = f.Side2[0];
  horse.Kind = 40117;
  horse.Fleeing = 1;
  horse.OwnerId = 9;
  CheckFled(f, 0);
  EXPECT_EQ(horse.InUse, 1);
  // Clearing the owner is what lets the same fleeing horse go: it leaves use, is marked as fled
  // and its name goes into the note.
  horse.OwnerId = 0;
  horse.ShortName.Assign("Horse");
  CheckFled(f, 0);
  EXPECT_EQ(horse.InUse, 0);
  EXPECT_EQ(horse.Fled, 1);
  EXPECT_EQ(notes, std::vector<std::string>{"Horse" + std::string("逃跑"_gbk)});
}

// --- the tactics record ---

struct AutoTacticsCase {
  const char* name;
  std::uint8_t battleKind;
  std::int32_t kind;
  std::uint8_t aiMode;
  std::int32_t owner;
  // The record's first 13 bytes in memory order; the first is the reach.
  std::array<std::uint8_t, 13> bytes;
  // Some rules also change the fighter's mode: 58120 goes from 0 to 8 and the kind-13 elite from 0
  // to 1, while mode 6 stays.
  std::uint8_t aiModeAfter;
};

TEST_F(AutoFight, TheTacticsRecordByKindBattleAndMode) {
  const AutoTacticsCase cases[] = {
      {"58120 in kind 14: the mode-8 preset", 14, 58120, 0, 0, {20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100}, 8},
      {"a kind-13 elite", 13, 58066, 0, 0, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 1},
      {"40117 without an owner", 3, 40117, 0, 0, {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"40117 with an owner", 3, 40117, 0, 9, {20, 1, 2, 0, 1, 0, 0, 0, 1, 1, 20, 0, 100}, 0},
      {"kind 29 ends with 40 and 40", 29, 44001, 0, 0, {40, 1, 3, 0, 0, 0, 0, 0, 1, 0, 40, 0, 100}, 0},
      {"mode 6", 3, 30001, 6, 0, {2, 1, 1, 0, 0, 0, 0, 0, 1, 1, 2, 0, 100}, 6},
  };
  for (const AutoTacticsCase& c : cases) {
    SCOPED_TRACE(c.name);
    TGU_Fight& f = Field(1, 1, 5, 5, 20, 20, c.battleKind);
    // Replaces the strong record that Field chose, which is why InitFighterTactics is called a
    // second time after the kind, mode and owner are set.
    Npc().NpcIndex = 0;  // a record of grade 0: reach 1
    Npc().Kind = c.kind;
    Npc().AiMode = c.aiMode;
    Npc().OwnerId = c.owner;
    f.Tactics[0].Reserved13[5] = 77;
    InitFighterTactics(f, 0);
    // Comparing raw bytes ties the test to the layout: moving or widening a field among the first
    // 13 bytes breaks it even when the values are right.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&f.Tactics[0]);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 13), std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
    EXPECT_EQ(Npc().AiMode, c.aiModeAfter);
    EXPECT_EQ(f.Tactics[0].Reserved13[5], 77) << "bytes 13..31 keep what they held";
    TakeBattleState();
  }
}

TEST_F(AutoFight, AnNpcIndexOutsideTheTableSkipsTheRecordsRule) {
  TGU_Fight& f = Field(1, 1, 5, 5);
  Npc().NpcIndex = 10001;
  InitFighterTactics(f, 0);
  EXPECT_EQ(f.Tactics[0].Reach, 2) << "the default stays";
}

// --- bound units ---

TEST_F(AutoFight, ABoundUnitStandsInForThePlayerAndGivesThePlaceBack) {
  TGU_Fight& f = Field(3, 3, 7, 7);
  Human& unit = Npc();
  unit.Kind = 38179;
  unit.OwnerId = 12345;  // no such owner yet
  unit.ObjectIndex = -1;
  f.LinkUnitToOwner(0);
  EXPECT_EQ(unit.ObjectIndex, -1);
  EXPECT_EQ(unit.Hidden, 1) << "hidden all the same";
  unit.Hidden = 0;
  unit.OwnerId = kAutoOwnId;
  f.Side1[0].Kind = kAutoOwnId;
  f.Side1[0].MovePoints = 6;
  // Links both ways: the unit holds the owner's slot, the owner the unit's. The unit moves from
  // (7,7) to the owner's (3,3), takes over the six move points, and the owner is hidden behind it.
  f.LinkUnitToOwner(0);
  EXPECT_EQ(unit.ObjectIndex, 0);
  EXPECT_EQ(f.Side1[0].BoundIndex, 0);
  EXPECT_EQ(unit.CellX, 3);
  EXPECT_EQ(unit.MovePoints, 6);
  EXPECT_EQ(f.Side1[0].Hidden, 1);
  // Changed after linking, so that the values read back below can come from nowhere but the unit.
  unit.CellX = 9;
  unit.Readiness = 40;
  // Hands the unit's cell and readiness back to the player, shows the player again and then cuts
  // the link by clearing both the bound index and the owner.
  f.AdoptOwnedUnit(0);
  EXPECT_EQ(f.Side1[0].Hidden, 0);
  EXPECT_EQ(f.Side1[0].CellX, 9);
  EXPECT_EQ(f.Side1[0].Readiness, 40);
  EXPECT_EQ(f.Side1[0].BoundIndex, -1);
  EXPECT_EQ(unit.OwnerId, 0);
}

TEST_F(AutoFight, AClickWhileConfusedNeverSwitchesAutomaticFightingOff) {
  TGU_Fight& f = Field(3, 3, 7, 7);
  Npc().Kind = 38179;
  f.Side1[0].BoundIndex = 0;
  f.AutoMode = 1;
  f.Side1[0].Status[kStatusConfusion] = 3;
  // The same call is made twice with just the confusion changed. The single note at the end shows
  // that the first call stayed silent too.
  f.CancelAutoForBoundUnit();
  EXPECT_EQ(f.AutoMode, 1);
  f.Side1[0].Status[kStatusConfusion] = 0;
  f.CancelAutoForBoundUnit();
  EXPECT_EQ(f.AutoMode, 0);
  EXPECT_EQ(notes, std::vector<std::string>{std::string("自动功能取消"_gbk)});
}

}  // namespace
}  // namespace xv
