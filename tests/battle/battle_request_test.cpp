/*
 * Checks how a battle request is filled in from the scene's map, the ship ports, a scripted war
 * with its role records, and the object an effect fired on. Each test sets up that shared state,
 * calls one of the start functions and reads the result from BattleCtrl().Request or from the
 * packet in the send queue. The request and the role records outlive a call, so the order of cases
 * matters where records are kept. The fixtures reset the battle controller and the ports around
 * the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/battle_request.h"
#include "battle/gu.h"
#include "fixture_writers/battle_records.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "client/qe_comm.h"
#include "world/characters/qe_hunter.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/qe_scene.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

class BattleRequestTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // Has to be set before WorldTest::SetUp reads it. The tests of this fixture need only a scene
    // controller, which is made by hand below.
    buildWorld = false;
    WorldTest::SetUp();
    CreateSceneCtrl();
    ResetBattleCtrl();
  }
  void TearDown() override {
    // The ports may still hold lambdas that refer to variables of a finished test, so they are put
    // back before the world is taken down.
    ResetBattleCtrl();
    ResetBattlePorts();
    WorldTest::TearDown();
  }
  static BattleRequest& R() { return BattleCtrl().Request; }
};

TEST_F(BattleRequestTest, TheFieldComesFromTheSceneAndMap1801IsTheSpecialField) {
  // The scripted generator is not passed to the calls, so it has to stay alive while they run. The
  // first value, 7, becomes the seed, and the recorded bounds show that a request draws exactly
  // once.
  test::ScriptedRng rng({7, 8, 9});
  SceneCtrl()->SceneKind = kSceneZoneMap;
  SceneCtrl()->MapId = 6005;
  std::int32_t id = 1234;
  SetBattleGround(id, 2, 3, 0, 4, 5);
  // The id is changed in place: target kind 0 adds 100000000, so 1234 becomes 100001234. That is
  // why it is set again before the second request.
  EXPECT_EQ(id, 100001234) << "target kind 0: an NPC id";
  EXPECT_EQ(R().WarKind, 5);
  EXPECT_EQ(R().FieldNumber, 6005);
  EXPECT_EQ(R().RequestKind, 2);
  EXPECT_EQ(R().RequestOption, 3);
  EXPECT_EQ(R().SideMode, 4);
  EXPECT_EQ(R().SideOption, 5);
  EXPECT_EQ(R().Seed, 7);
  EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>{113465536});

  id = 1234;
  SceneCtrl()->MapId = 1801;
  SetBattleGround(id, 1, 1, 2, 0, 0);
  EXPECT_EQ(id, 1234) << "a roaming monster keeps its id";
  EXPECT_EQ(R().WarKind, 8);
  EXPECT_EQ(R().FieldNumber, 990200);
}

TEST_F(BattleRequestTest, ScriptedRequestsOnSeaMapsByTheShip) {
  struct Case {
    std::uint16_t map;
    bool manager;
    int shipClass;
    std::uint8_t warKind;
    std::int32_t field;
  };
  // The map and ship class decide together: class 2 leads to field 990300 on map 9810 but leaves
  // map 9851 an ordinary battle on its own field. Without a ship manager map 9810 falls to 990200,
  // and map 1801 gives 990200 even with one.
  const std::vector<Case> cases = {
      {9810, true, 2, 8, 990300}, {9810, true, 3, 8, 990200}, {9810, false, 1, 8, 990200},
      {9851, true, 2, 5, 9851},   {9852, false, 2, 5, 9852},  {9852, true, 1, 8, 990300},
      {1801, true, 1, 8, 990200}};
  for (const Case& c : cases) {
    test::ScriptedRng rng({1});
    SceneCtrl()->SceneKind = kSceneZoneMap;
    SceneCtrl()->MapId = c.map;
    // Both lambdas refer to the loop's case, so they are valid only within this pass and are
    // replaced in the next.
    BattlePortSet().shipManagerExists = [&c] { return c.manager; };
    BattlePortSet().ownShipClass = [&c] { return c.shipClass; };
    SetScriptedBattleGround(1, 1, 0, 0, 0);
    EXPECT_EQ(R().WarKind, c.warKind) << c.map << " class " << c.shipClass;
    EXPECT_EQ(R().FieldNumber, c.field) << c.map << " class " << c.shipClass;
  }
}

TEST_F(BattleRequestTest, AScriptedWarTakesItsSideModeFromItsRoleRecords) {
  test::ResourceScope res;
  fixture::LimitRecordBytes first{};
  // Index 16 is the record's 17th byte. Its value 1 is what gives side mode 1 and side option 3 in
  // the cases below.
  first[16] = 1;
  res.dir().Write("rol/Lim.mrg", test::BuildMrgArchive({{"555", fixture::LimitEntry(first, {})}}));
  SceneCtrl()->SceneKind = kSceneZoneMap;
  SceneCtrl()->MapId = 6005;
  struct Case {
    ScriptedWar war;
    bool monster;
    std::uint8_t warKind, target, sideMode, sideOption, scripted;
    std::int32_t field;
  };
  // The order counts. War 555 loads the records, the two wars with number 0 do not use them (the
  // third case gets sides 0 and 0), and 556 then finds them still in place. Its field number comes
  // from the war number itself, so it is 556 although no entry exists.
  const std::vector<Case> cases = {
      {{555, false}, false, 3, 0, 1, 3, 1, 555},
      {{0, true}, true, 5, 2, 1, 3, 0, 6005},
      {{0, false}, false, 5, 0, 0, 0, 0, 6005},
      {{556, false}, false, 3, 0, 1, 3, 1, 556},  // no entry: the records kept from war 555
  };
  for (const Case& c : cases) {
    test::ScriptedRng rng({1});
    StartScriptedBattle(9, 4, c.war, c.monster, 77);
    EXPECT_EQ(R().WarKind, c.warKind) << c.war.Param;
    EXPECT_EQ(R().TargetKind, c.target) << c.war.Param;
    EXPECT_EQ(R().SideMode, c.sideMode) << c.war.Param;
    EXPECT_EQ(R().SideOption, c.sideOption) << c.war.Param;
    EXPECT_EQ(R().ScriptedBattle, c.scripted) << c.war.Param;
    EXPECT_EQ(R().FieldNumber, c.field) << c.war.Param;
    EXPECT_EQ(R().RequestKind, 1);
  }
}

// The effect's port reads the war description of the pack's effect and the kind of the object it
// fired on.
class ScriptedEffectRequestTest : public test::WorldTest {
 protected:
  void TearDown() override {
    ResetBattleCtrl();
    ResetBattlePorts();
    WorldTest::TearDown();
  }
};

TEST_F(ScriptedEffectRequestTest, TheEffectsWarAndTheObjectsKindMakeTheRequest) {
  TVex_objArray& objects = *SceneObjects();
  TVex_War& war = objects.Pack().Effects.at(9).War;
  war.HasExtra = 1;
  objects.At(4).ObjType = kRoamingMonster;
  objects.At(5).ObjType = kObjectNpc;
  // Slot 3200 stands for an object that cannot be a roaming monster, so its target kind is 0, as
  // for an NPC. The sides come from the effect's war and stay the same for all three slots.
  for (const auto& [slot, target] : {std::pair{4, 2}, {5, 0}, {3200, 0}}) {
    StartScriptedBattleOfEffect(9, slot);
    EXPECT_EQ(BattleCtrl().Request.TargetKind, target) << slot;
    EXPECT_EQ(BattleCtrl().Request.SideMode, 1) << slot;
    EXPECT_EQ(BattleCtrl().Request.SideOption, 3) << slot;
  }
  // An effect beyond the pack's has no war description.
  StartScriptedBattleOfEffect(3200, 5);
  EXPECT_EQ(BattleCtrl().Request.SideMode, 0);
  EXPECT_EQ(BattleCtrl().Request.SideOption, 0);
}

// A scripted battle fired on a roaming monster names, as its last value, the monster that caught
// the own character last; on another object it names none. A war of its own marks the scene's
// battle as scripted.
TEST_F(ScriptedEffectRequestTest, ARoamingMonstersBattleNamesTheMonsterThatCaughtTheOwnCharacter) {
  StageCtrl()->EnterStage(kStageLogin);
  StageCtrl()->OwnId = 5000;  // outside the trial ids, whose requests are not sent
  TVex_objArray& objects = *SceneObjects();
  objects.Pack().Effects.at(9).War.Param = 0;
  objects.Pack().Effects.at(8).War.Param = 555;
  objects.At(4).ObjType = kRoamingMonster;
  objects.At(5).ObjType = kObjectNpc;
  HunterManager()->CurrentFightKey = 0x0123;
  struct Case {
    std::int32_t effect, slot;
    std::uint16_t monster;
    std::uint8_t scripted;
  };
  // The first two cases differ only in the object and so isolate the monster value. The third
  // changes the effect to one with war 555 and isolates the scripted mark.
  for (const Case c : {Case{9, 4, 0x0123, 0}, Case{9, 5, 0, 0}, Case{8, 4, 0x0123, 1}}) {
    // Emptied in each pass so that the front of the queue is the request of this case and the size
    // check counts only that one.
    StageCtrl()->Commute().ClearSendQueues();
    StartScriptedBattleOfEffect(c.effect, c.slot);
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    ASSERT_EQ(queue.size(), 1u) << c.slot;
    const Bytes& sent = queue.front();
    ASSERT_EQ(static_cast<std::uint8_t>(sent[0]), 0x30);
    // ... effect index (2 bytes), monster (2 bytes), action serial (4 bytes).
    const std::size_t at = sent.size() - 6;
    EXPECT_EQ(static_cast<std::uint8_t>(sent[at]) | static_cast<std::uint8_t>(sent[at + 1]) << 8, c.monster) << c.slot;
    EXPECT_EQ(SceneCtrl()->ScriptedBattle, c.scripted) << c.effect;
  }
}

// Road encounter 1's fight names, as its last value, the monster that caught the own character
// when the scene's first object is a roaming monster, and none otherwise.
TEST_F(ScriptedEffectRequestTest, TheEncounterBattleNamesTheMonsterThatCaughtTheOwnCharacter) {
  StageCtrl()->EnterStage(kStageLogin);
  StageCtrl()->OwnId = 5000;
  HunterManager()->CurrentFightKey = 0x0456;
  TVex_objArray& objects = *SceneObjects();
  for (const auto& [kind, monster] : {std::pair<std::uint8_t, std::uint16_t>{kRoamingMonster, 0x0456}, {kObjectNpc, 0}}) {
    StageCtrl()->Commute().ClearSendQueues();
    // Only the first object counts here, whereas an effect's battle looks at the slot it was fired
    // on.
    objects.At(0).ObjType = kind;
    StartEncounterBattle();
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    ASSERT_EQ(queue.size(), 1u) << int{kind};
    const Bytes& sent = queue.front();
    ASSERT_EQ(static_cast<std::uint8_t>(sent[0]), 0x30);
    const std::size_t at = sent.size() - 6;
    EXPECT_EQ(static_cast<std::uint8_t>(sent[at]) | static_cast<std::uint8_t>(sent[at + 1]) << 8, monster) << int{kind};
  }
}

// Road encounter 1's fight: group 14015, its sides from the first record's byte 17, against the
// roaming monster when the scene's first object is one; an entry short of its 52 bytes keeps the
// records read before.
TEST_F(ScriptedEffectRequestTest, TheEncounterBattleFightsGroup14015WithItsRecordsSides) {
  test::ResourceScope res;
  fixture::LimitRecordBytes first{};
  first[16] = 1;
  const Bytes whole = fixture::LimitEntry(first, {});
  // Entry 14016 is one byte short of a whole record pair, which tests the length limit at its
  // edge.
  res.dir().Write("rol/Lim.mrg", test::BuildMrgArchive({{"14015", whole}, {"14016", whole.substr(0, 51)}}));
  SceneCtrl()->SceneKind = kSceneZoneMap;
  SceneCtrl()->MapId = 6005;
  TVex_objArray& objects = *SceneObjects();
  for (const std::uint8_t kind : {kRoamingMonster, kObjectNpc}) {
    objects.At(0).ObjType = kind;
    StartEncounterBattle();
    const BattleRequest& r = BattleCtrl().Request;
    EXPECT_EQ(r.WarKind, 3);
    EXPECT_EQ(r.FieldNumber, kEncounterEnemyGroup);
    EXPECT_EQ(r.TargetKind, kind == kRoamingMonster ? 2 : 0);
    EXPECT_EQ(r.SideMode, 1);
    EXPECT_EQ(r.SideOption, 3);
  }
  // The names carry an extension that the archive's entries lack, so the lookup has to go by the
  // part before the dot. This load succeeds and leaves its records for the two failures after it
  // to preserve.
  EXPECT_TRUE(LoadEnemyGroupRecords("14015.xxx"));
  EXPECT_FALSE(LoadEnemyGroupRecords("14016.xxx")) << "51 bytes";
  EXPECT_FALSE(LoadEnemyGroupRecords("14017.xxx")) << "no entry";
  EXPECT_EQ(BattleCtrl().LimitRecords[0][16], 1) << "the records read before are kept";
}

}  // namespace
}  // namespace xv
