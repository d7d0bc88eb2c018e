/*
 * Exercises the objects on a battle field through plain state: laying a hall's structures onto the
 * terrain, passing a bound unit's damage on to its object, choosing tower shots, traps and
 * targets, and setting the flags used in drawing. A test builds a small TGU_Fight, calls the
 * functions on it and reads back field objects, step costs and recorded commands. Callbacks placed
 * in BattlePortSet() answer for the hall, and scripted generators replace chance. The tower and
 * trap tests install their state globally, while the others keep a local one.
 */
#include "battle/battle_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/npc_table.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// The hall drawer's list answered from the state's own objects (same footprints).
void ListFromState(const TGU_Fight& f) {
  // The callback holds the state by reference, so the state must outlive its use. A footprint runs
  // up and left from its anchor: anchor (2, 2) with 2 x 2 cells covers rows 1 to 2 and columns 1
  // to 2. Entries with Number 0 are passed over, and overlapping objects are all returned, in
  // index order.
  BattlePortSet().listObjectsAt = [&f](int row, int col) {
    std::vector<int> found;
    for (int i = 0; i < f.FieldObjectCount; ++i) {
      const FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
      if (o.Number != 0 && row > o.AnchorRow - o.Rows && row <= o.AnchorRow && col > o.AnchorCol - o.Cols && col <= o.AnchorCol)
        found.push_back(i);
    }
    return found;
  };
}

// NPC entries 1.. for the kinds, in id order, with their cells' passability.
void NpcPassability(std::initializer_list<std::pair<std::uint16_t, std::uint8_t>> kinds) {
  // The tables are cleared first so that entries of an earlier test cannot answer. The
  // pre-increment leaves entry 0 unused, and NpcCount ends as the index of the last filled entry.
  ResetNpcTables();
  std::uint16_t slot = 0;
  for (const auto& [kind, passability] : kinds) {
    NpcRecord& record = NpcTable[++slot];
    record.id = kind;
    record.byteAttributes47[4] = passability;
  }
  NpcCount = slot;
}

// Draws the step costs as one character per cell, a line per row, so that a whole field can be
// compared at once. 99 becomes '#', 30 'S' and 1 '.'; another cost shows only its last digit, so
// 12 and 2 would look alike. GridMax is the last valid index, hence the inclusive loops.
std::string TerrainPicture(const TGU_Fight& f) {
  std::string picture;
  for (int row = 0; row <= f.GridMax; ++row) {
    for (int col = 0; col <= f.GridMax; ++col) {
      const int cost = f.Terrain[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)].StepCost;
      picture += cost == 99 ? '#' : cost == 30 ? 'S' : cost == 1 ? '.' : static_cast<char>('0' + cost % 10);
    }
    picture += '\n';
  }
  return picture;
}

// Clears the shared controller and the command record around each test. TearDown also drops the
// global state, which releases the one that some tests install; pointers taken from BattleState()
// are good only until then.
class BattleObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattleCtrl();
    RecordedBattleCommands().clear();
  }
  void TearDown() override {
    SetBattleState(nullptr);
    ResetNpcTables();
    RecordedBattleCommands().clear();
  }
  test::RecordingBattlePorts ports;
};

// The expected picture depends on the order of the records where footprints overlap. The tower
// covers rows and columns 1 to 2, but the fallen tower listed later leaves (1, 1) at cost 1. In
// the same way the trap at (7, 7) leaves a passable cell inside the core's 3 x 3 block.
TEST_F(BattleObjects, SetUpCopiesTheHallAndLaysTheFootprints) {
  NpcPassability({{44005, 0}, {45005, 0}, {45006, 5}, {45019, 7}, {46001, 1}});
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(10, "..........")).Kind(5).Fighter(1, 0, 7, 1, 0, 0).Build();
  f->Side1[0].Camp = 1;
  f->Side2Count = 2;
  f->Side2[0].Kind = 60001;
  f->Side2[1].Kind = 44010;
  f->GuardObject = 4;
  ports.calls.clear();
  BattlePortSet().hallObjects = [] {
    return std::vector<HallObjectRecord>{
        {45006, 11, 2, 2, 0, 0, 2, 2},  // a tower
        {45019, 12, 5, 6, 0, 0, 1, 4},  // an own gate: its passage at column offsets 1 and 2
        {45005, 13, 8, 1, 0, 2, 1, 2},  // a destroyed wall
        {45006, 0, 0, 0, 0, 0, 5, 5},   // an empty record
        {44005, 14, 8, 8, 0, 0, 2, 2},  // the core, enlarged to 3 x 3 at (9, 9)
        {45006, 15, 1, 1, 0, 2, 3, 3},  // a fallen tower over the grid's corner
        {46001, 16, 7, 7, 0, 0, 1, 1},  // a trap
    };
  };
  // Only the enlargement asked for with 1 answers 1. It moves the core's anchor from (8, 8) to (9,
  // 9) and grows its size from 2 to 3, so the block covers rows and columns 7 to 9.
  BattlePortSet().hallEnlargement = [](int which) { return which == 1 ? 1 : 0; };
  SetUpBattleObjects(*f);
  EXPECT_EQ(TerrainPicture(*f),
            "..........\n"
            "..S.......\n"
            ".SS.......\n"
            "..........\n"
            "..........\n"
            "...S..S...\n"
            "..........\n"
            "........##\n"
            ".......###\n"
            ".......###\n")
      << "structures 30, the gate's passage, fallen objects 1, the impassable core 99 clipped at the corner";
  // The empty record still takes an index, so the count is 7 and entry 3 is merely not in use.
  // Later objects therefore keep the positions they have in the hall's list.
  EXPECT_EQ(f->FieldObjectCount, 7);
  EXPECT_EQ(f->LiveTowers, 1) << "the fallen tower does not count";
  const FieldObject& tower = f->FieldObjects[0];
  EXPECT_EQ(tower.Id, 200000011);
  EXPECT_EQ(tower.Hp, 35);
  EXPECT_EQ(tower.Tag, 1);
  EXPECT_EQ(tower.Depth, 8);
  EXPECT_EQ(f->FieldObjects[3].InUse, 0);
  const FieldObject& core = f->FieldObjects[4];
  EXPECT_EQ(core.AnchorRow, 9);
  EXPECT_EQ(core.Rows, 3);
  // Number 14 at index 4 gives 200400014; the tower above, number 11 at index 0, gives 200000011.
  // The unit of kind 44010 is tied to the core by this id and by the index, while the unit of kind
  // 60001 keeps owner 0.
  EXPECT_EQ(core.Id, 14 + 4 * 100000 + 200000000) << "the base number replaces the index";
  EXPECT_EQ(f->Side2[1].OwnerId, core.Id);
  EXPECT_EQ(f->Side2[1].ObjectIndex, 4);
  EXPECT_EQ(f->GuardKind, 44010);
  EXPECT_EQ(f->Side2[0].OwnerId, 0);
}

// Checks which battles build objects at all, and what they cost. Passability 3 gives 30 here,
// where the core with passability 0 gave 99 in the test before.
TEST_F(BattleObjects, StructureCostAndDeliveredObjects) {
  NpcPassability({{45001, 3}});
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(4, "....")).Kind(15).Build();
  BattlePortSet().hallObjects = [] { return std::vector<HallObjectRecord>{{45001, 9, 1, 1, 0, 0, 1, 1}}; };
  SetUpBattleObjects(*f);
  EXPECT_EQ(f->Ground(1, 1).StepCost, 30) << "a passable structure costs 30";
  auto spectator = test::BattleStateBuilder(std::vector<std::string_view>(4, "....")).Kind(15).Build();
  spectator->SelfRole = 6;
  SetUpBattleObjects(*spectator);
  EXPECT_EQ(spectator->FieldObjectCount, 0) << "a spectator keeps the objects as delivered";
  f->BattleKind = 3;
  // The entry is emptied by hand because the first setup filled it. Otherwise InUse would still be
  // 1 and the check could not tell a skipped setup from a repeated one.
  f->FieldObjects[0] = {};
  SetUpBattleObjects(*f);
  EXPECT_EQ(f->FieldObjects[0].InUse, 0) << "only the fortress battles";

  // A siege on a hall map reads the stored layer of the map's floor: (map mod 100) x 2.
  std::vector<int> restored;
  BattlePortSet().restoreHallLayer = [&restored](int floor) { restored.push_back(floor); };
  f->BattleKind = 11;
  // 9607 gives 7 x 2 = 14 and 9712 gives 12 x 2 = 24. The other two maps must not reach the
  // callback, so the list holds exactly two floors.
  for (const std::int32_t map : {9607, 9712, 9606 + 100, 1234}) {
    f->BattleArg = map;
    SetUpBattleObjects(*f);
  }
  EXPECT_EQ(restored, (std::vector<int>{14, 24})) << "9706 and 1234 are no hall floors of a siege";
  // The callback refers to the local vector, which is gone once the test returns, so it is removed
  // here.
  BattlePortSet().restoreHallLayer = nullptr;
}

TEST_F(BattleObjects, CoreHitPointsFollowTheBoundUnit) {
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(4, "....")).Kind(5).Object(2, 44005, 5, 2, 2, 2, 2, 1).Build();
  Human& unit = f->Side2[0];
  unit.Kind = 44005;
  unit.MaxHp = 700;
  unit.ObjectIndex = 2;
  struct Case {
    std::int32_t hp, objectHp;
  };
  // With MaxHp 700 the object gets a twentieth of the unit's hit points, cut to a whole number:
  // 699 gives 34. A living unit leaves its object at least 1, so 1 / 20 = 0 is raised to 1.
  for (const Case& c : {Case{700, 35}, Case{699, 34}, Case{1, 1}, Case{20, 1}, Case{40, 2}}) {
    ApplyObjectDamage(*f, 0, c.hp);
    EXPECT_EQ(f->FieldObjects[2].Hp, c.objectHp) << c.hp;
  }
  // (1, 1) lies in the 2 x 2 footprint anchored at (2, 2). The blocking cost is planted by hand so
  // that the change to 1 on destruction can be seen.
  f->Ground(1, 1).StepCost = 99;
  ports.calls.clear();
  BattlePortSet().setObjectState = [&](int index, std::uint8_t state) {
    ports.calls.push_back("state " + std::to_string(index) + " " + std::to_string(state));
  };
  ApplyObjectDamage(*f, 0, 0);
  EXPECT_EQ(f->FieldObjects[2].State, 2);
  EXPECT_EQ(f->ObjectDestroyed, 1);
  EXPECT_EQ(f->Ground(1, 1).StepCost, 1) << "a destroyed footprint is passable";
  EXPECT_EQ(ports.calls, std::vector<std::string>{"state 2 2"});
  // Index 1501 is outside the object array and must raise RangeError instead of touching memory.
  // With kind 60001 the same index does no harm, which shows that the kind is tested before the
  // index is used.
  unit.ObjectIndex = 1501;
  EXPECT_THROW(ApplyObjectDamage(*f, 0, 5), RangeError);
  unit.Kind = 60001;
  EXPECT_NO_THROW(ApplyObjectDamage(*f, 0, 5)) << "not a core unit";
}

// The nearer fighter stands one row from the tower and the other seven rows away. Choosing by
// distance alone would take fighter 0, so a result of 1 proves that the zone is respected.
TEST_F(BattleObjects, TowersFireByChanceAtFightersOutsideTheBufferZone) {
  std::vector<std::string_view> rows(90, "..........");
  SetBattleState(test::BattleStateBuilder(rows)
                     .Kind(5)
                     .Object(0, 45006, 1, 87, 5, 1, 1, 1)
                     .Fighter(2, 0, 100000001, 2, 5, 88)  // in the buffer zone, right beside the tower
                     .Fighter(2, 1, 100100001, 2, 5, 80)
                     .Build());
  TGU_Fight* f = BattleState();
  f->DrivesNpcs = 1;
  f->LiveTowers = 80;
  {
    // Constructing the generator puts it in charge, as the calls take none. The braces end one
    // script before the next begins. A draw of 1 out of 16 means no shot, so no second draw for a
    // target follows.
    test::ScriptedRng rng({1});
    TowersChooseShots(*f);
    EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>{16}) << "80 towers: 1 in 16";
  }
  f->LiveTowers = 9;
  {
    // With 9 towers the chance is 1 in 8. The first 0 lets the tower fire, and the second is used
    // up by the choice of target, whose bound is 3.
    test::ScriptedRng rng({0, 0});
    TowersChooseShots(*f);
    EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{8, 3}));
  }
  EXPECT_EQ(f->LastTowerTarget, 1);
  const FieldObject& tower = f->FieldObjects[0];
  // The tower stores the pending shot in its flags: 2 as the mark, then the target's row 80 and
  // column 5. The command carries the tower's index, 0, as its value.
  EXPECT_EQ(tower.Flags[0], 2);
  EXPECT_EQ(tower.Flags[1], 80);
  EXPECT_EQ(tower.Flags[2], 5);
  ASSERT_EQ(RecordedBattleCommands().size(), 1u);
  EXPECT_EQ(RecordedBattleCommands()[0].code, 243);
  EXPECT_EQ(RecordedBattleCommands()[0].mode, 3);
  EXPECT_EQ(RecordedBattleCommands()[0].value, 0);
  // An empty script shows that the waiting tower is skipped before its chance is drawn, not merely
  // refused by an unlucky number.
  test::ScriptedRng none({});
  TowersChooseShots(*f);
  EXPECT_TRUE(none.Bounds().empty()) << "a tower that reported waits";
}

// Fixes the order and the bounds of the draws as well as the result. An added, dropped or
// reordered draw would shift the later values of the script and change which fighter is hit.
TEST_F(BattleObjects, TowerTargetDrawsArePinned) {
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(12, "............"))
               .Kind(5)
               .Object(0, 45025, 1, 1, 1, 1, 1, 1)
               .Fighter(2, 0, 100000001, 2, 6, 0)  // 5 from (0, 0)
               .Fighter(2, 1, 100100001, 2, 8, 0)  // farther: skipped while 0 is best
               .Build();
  test::ScriptedRng rng({1, 2, 3, 4});
  EXPECT_EQ(ChooseTowerTarget(*f, 0), 0);
  EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{3, 3, 4, 5}));
  test::ScriptedRng refused({1, 1, 1});
  f->Side2[1].InUse = 0;
  // From the tower at (1, 1) this column is 7 away and the row 1, which makes 8 and is just within
  // range. Column 9 below makes 9 and is refused.
  f->Side2[0].CellX = 8;  // d = 8, e = 5
  // The sides are merged again after each edit of Side2, before the next choice is asked for.
  f->MergeSides();
  EXPECT_EQ(ChooseTowerTarget(*f, 0), -1) << "a draw under 2 drops the fighter";
  EXPECT_EQ(refused.Bounds(), (std::vector<std::int32_t>{3, 5, 5}));
  f->Side2[0].CellX = 9;
  f->MergeSides();
  EXPECT_EQ(ChooseTowerTarget(*f, 0), -1) << "beyond the range of 8";
}

// The trap belongs to camp 1, so steps of camp 1 pass and steps of camp 2 set it off. The lookup
// of objects on a cell goes through the port, which is why the state's own list is installed
// first.
TEST_F(BattleObjects, TrapsFireForOtherCampsOnEveryStep) {
  SetBattleState(test::BattleStateBuilder(std::vector<std::string_view>(4, "....")).Kind(11).Object(1, 46001, 3, 2, 2, 1, 1, 1).Build());
  TGU_Fight* f = BattleState();
  ListFromState(*f);
  f->DrivesNpcs = 1;
  f->FieldObjects[1].ShakeFrames = 9;
  TriggerTraps(*f, 2, 2, 1);
  EXPECT_TRUE(RecordedBattleCommands().empty()) << "the trap's own camp";
  TriggerTraps(*f, 2, 2, 2);
  TriggerTraps(*f, 2, 2, 2);
  ASSERT_EQ(RecordedBattleCommands().size(), 2u) << "again on the next step";
  EXPECT_EQ(RecordedBattleCommands()[0].code, 241);
  // The value is the trap's index in the state, 1, and not its number, 3.
  EXPECT_EQ(RecordedBattleCommands()[0].value, 1);
  EXPECT_EQ(f->FieldObjects[1].ShakeFrames, 0);
  // The same mark that makes a tower wait does not hold a trap back: it was set by the first step,
  // and the second step still sent a command.
  EXPECT_EQ(f->FieldObjects[1].Flags[0], 2);
  f->DrivesNpcs = 0;
  TriggerTraps(*f, 2, 2, 2);
  EXPECT_EQ(RecordedBattleCommands().size(), 2u) << "only while this client drives the computer side";
}

// The unit stands at (2, 2). Object 0 is 2 + 2 = 4 away and object 1 is 4 + 0 = 4 away, so the tie
// decides. The trap and the object of the unit's own camp are both nearer and must be passed over.
TEST_F(BattleObjects, UnitsChooseTheNearestStandingForeignObject) {
  std::vector<std::string_view> rows(95, "..........");
  auto f = test::BattleStateBuilder(rows)
               .Kind(5)
               .Object(0, 45001, 1, 4, 4, 1, 1, 1)
               .Object(1, 45001, 2, 6, 2, 1, 1, 1)   // as near: the later wins
               .Object(2, 46001, 3, 2, 2, 1, 1, 1)   // a trap
               .Object(3, 45001, 4, 92, 2, 1, 1, 1)  // in the safe zone
               .Object(4, 45001, 5, 2, 3, 1, 1, 2)   // the unit's own camp
               .Fighter(2, 0, 100000001, 2, 2, 2)
               .Build();
  auto& tactics = f->Tactics[0];
  tactics.SearchRange = 20;
  tactics.MayTarget = 1;
  tactics.ChaseRange = 5;
  int distance = -1;
  EXPECT_EQ(FindObjectTarget(*f, 0, distance), 1);
  EXPECT_EQ(distance, 4);
  EXPECT_EQ(f->Side2[0].TargetType, 3);
  tactics.ChaseRange = 3;
  EXPECT_EQ(FindObjectTarget(*f, 0, distance), -1) << "beyond the object range";
  tactics.ChaseRange = 5;
  tactics.MayTarget = 0;
  EXPECT_EQ(FindObjectTarget(*f, 0, distance), -1) << "tactics that leave objects alone";
  tactics.MayTarget = 1;
  // Object 1 still stands within range, yet the call returns -1. Losing a remembered target costs
  // the unit this call; it only forgets the target and does not search for another.
  f->Side2[0].TargetObject = 0;
  f->FieldObjects[0].State = 2;
  EXPECT_EQ(FindObjectTarget(*f, 0, distance), -1) << "a destroyed remembered target";
  EXPECT_EQ(f->Side2[0].TargetObject, -1);
}

TEST_F(BattleObjects, DrawingMarksUnderCursorSeeThroughAndNearCore) {
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(12, "............"))
               .Kind(5)
               .Fighter(1, 0, 7, 1, 11, 0)
               .Object(0, 45006, 1, 9, 9, 2, 2, 1)   // depth 8 along (9 - i, 9 - i)
               .Object(1, 44003, 2, 3, 3, 1, 1, 1)   // a core
               .Object(2, 45001, 3, 5, 8, 1, 1, 1)
               .Build();
  f->FieldObjects[0].Depth = 8;
  f->CursorCellY = 8;
  f->CursorCellX = 9;
  MarkObjectsUnderCursor(*f);
  EXPECT_EQ(f->FieldObjects[0].UnderCursor, 1);
  EXPECT_EQ(f->FieldObjects[2].UnderCursor, 0);
  f->MarkOccludingObjects();
  EXPECT_EQ(f->FieldObjects[0].SeeThrough, 0);
  // From the anchor (9, 9) six diagonal steps lead to (3, 3). The mark is removed again below, so
  // that the next result can only come from the player's own fighter.
  f->Cell(3, 3).WalkMark = 1;  // step 6
  f->MarkOccludingObjects();
  EXPECT_EQ(f->FieldObjects[0].SeeThrough, 1);
  f->Cell(3, 3).WalkMark = 0;
  f->Side1[0].CellY = 1;
  // Step 8 equals the object's depth, so this checks that the last step is included.
  f->Side1[0].CellX = 1;  // behind the object at step 8
  f->MarkOccludingObjects();
  EXPECT_EQ(f->FieldObjects[0].SeeThrough, 1);
  // The core is anchored at (3, 3). A distance of 5 still counts as near, as (5, 8) shows, while
  // (9, 9) is 6 away in both directions and does not.
  MarkObjectsNearCore(*f);
  EXPECT_EQ(BattleCtrl().CoreAnchorRow, 3);
  EXPECT_EQ(f->FieldObjects[2].NearCore, 1) << "2 rows and 5 columns beyond the core";
  EXPECT_EQ(f->FieldObjects[0].NearCore, 0) << "6 beyond";
  EXPECT_EQ(BattleCtrl().CoreAreaShown, 0);
  // The anchor count is kept in the controller and is not cleared between passes. It is 1 after
  // the first pass and 2 after this one, which is what shows the area.
  MarkObjectsNearCore(*f);
  EXPECT_EQ(BattleCtrl().CoreAreaShown, 1) << "the second pass counts the core again";
  BattleCtrl().CoreAreaShown = 0;
  f->ObjectDestroyed = 1;
  f->FieldObjects[2].NearCore = 0;
  MarkObjectsNearCore(*f);
  EXPECT_EQ(BattleCtrl().CoreAreaShown, 1) << "two anchors counted before an object fell";
  EXPECT_EQ(f->FieldObjects[2].NearCore, 0) << "no pass once an object fell";
  // Resetting the controller drops the anchors counted so far, so a count of 0 below can only mean
  // that this pass found no core.
  ResetBattleCtrl();
  f->ObjectDestroyed = 0;
  f->FieldObjects[1].Number = 0;  // in use, but an empty hall slot
  MarkObjectsNearCore(*f);
  EXPECT_EQ(BattleCtrl().CoreAnchorCount, 0) << "an object without a code is not present";
}

// The player is of camp 2 here, which makes object 0 foreign and object 1 his own. Both functions
// read the marks of the given cell and pass them on to the foreign objects standing there.
TEST_F(BattleObjects, ReachAndAreaMarksOfForeignObjects) {
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(4, "...."))
               .Kind(15)
               .Fighter(1, 0, 7, 2, 0, 0)
               .Object(0, 45001, 1, 2, 2, 2, 2, 1)
               .Object(1, 45001, 2, 2, 2, 1, 1, 2)  // the player's own camp
               .Build();
  ListFromState(*f);
  f->Current.ActionCode = kCommandArtAttack;
  f->Cell(1, 1).TargetMark = f->Cell(1, 1).AreaMark = 1;
  MarkObjectsInReach(*f, 1, 1);
  MarkObjectsInArea(*f, 1, 1);
  EXPECT_EQ(f->FieldObjects[0].TargetMarked, 1);
  EXPECT_EQ(f->FieldObjects[0].AreaMarked, 1);
  // Both objects cover this cell, so the mark reaches the two of them and only the camp can keep
  // object 1 unmarked.
  f->Cell(2, 2).TargetMark = f->Cell(2, 2).AreaMark = 1;
  MarkObjectsInReach(*f, 2, 2);
  EXPECT_EQ(f->FieldObjects[1].TargetMarked, 0) << "own objects are no targets";
  ClearObjectAreaMarks(*f);
  EXPECT_EQ(f->FieldObjects[0].AreaMarked, 0);
  f->Current.ActionCode = kCommandWalk;
  // No footprint covers (3, 3). The flag of object 0 is cleared all the same, so clearing does not
  // depend on the cell that is passed in.
  MarkObjectsInReach(*f, 3, 3);
  EXPECT_EQ(f->FieldObjects[0].TargetMarked, 0) << "another command clears every reach flag";
  f->Cell(1, 1).ObjectKind = 40941;
  EXPECT_TRUE(AreaCoversFlagItem(*f, 1, 1));
  f->BattleKind = 5;
  EXPECT_FALSE(AreaCoversFlagItem(*f, 1, 1));
  EXPECT_TRUE(HasOwnObjectAt(*f, 2, 2, 1));
  EXPECT_FALSE(HasOwnObjectAt(*f, 0, 0, 1));
  EXPECT_TRUE(IsObjectAnchorCell(*f, 0, 2, 2));
  // (1, 1) belongs to the footprint of object 0 but is not its anchor, so covering a cell is not
  // enough.
  EXPECT_FALSE(IsObjectAnchorCell(*f, 0, 1, 1));
}

TEST_F(BattleObjects, RetreatAndItemCells) {
  auto f = test::BattleStateBuilder(std::vector<std::string_view>(4, "....")).Kind(5).Build();
  Human& unit = f->Side2[0];
  unit.Kind = 60393;
  unit.MaxHp = 100;
  // With MaxHp 100 the limit lies between 21 and 20: at 21 the mode stays 0, at 20 it becomes 7.
  // The retreat also rewrites the unit's tactics and copies them into the unit.
  unit.Hp = 21;
  CheckUnitRetreat(*f, 0);
  EXPECT_EQ(unit.AiMode, 0);
  unit.Hp = 20;
  CheckUnitRetreat(*f, 0);
  EXPECT_EQ(unit.AiMode, 7);
  EXPECT_EQ(f->Tactics[0].SearchRange, 20);
  EXPECT_EQ(unit.TacticsCopy.Percent, 100) << "the record copied into the unit";
  f->Cell(2, 3).ObjectKind = 33732;
  // Row comes before column. In this kind of battle the item's cell is remembered in the tally
  // fields, and taking the item clears both that memory and the cell.
  NoteItemPlaced(*f, 2, 3);
  EXPECT_EQ(f->TallyCellY, 2);
  EXPECT_EQ(f->TallyCellX, 3);
  NoteItemTaken(*f, 2, 3);
  EXPECT_EQ(f->TallyCellY, 0);
  EXPECT_EQ(f->Cell(2, 3).ObjectKind, 0);
  // In kind 13 the item 40422 goes to the second pair of item cells, and the first pair must stay
  // at 0.
  f->BattleKind = 13;
  f->Cell(1, 1).ObjectKind = 40422;
  NoteItemPlaced(*f, 1, 1);
  EXPECT_EQ(f->ItemCell2Y, 1);
  EXPECT_EQ(f->ItemCell1Y, 0);
}

}  // namespace
}  // namespace xv
