/*
 * Feeds battle entry bodies, built from named fields, to HandleBattleEntry and checks what becomes
 * of the battle controller, the battle state and the scene. Outward effects are seen through ports
 * that append a line of text to one shared list, so a test can ask whether a step ran and, at the
 * head and tail of the list, in which order. Each test starts from reset controllers; tests that
 * enter several battles in a loop reset the controller and empty the list themselves before each
 * entry.
 */
#include "battle/battle_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/gu.h"
#include "client/server_message_table.h"
#include "fixture_writers/battle_records.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/family_ports.h"
#include "support/battle/battle_kit.h"
#include "support/common/temp_dir.h"
#include "support/core/log_capture.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BattleEntryBody;
using fixture::BattleEntryFields;

class BattleEntryTest : public test::WorldTest {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp call, which runs with the value it finds.
    buildWorld = false;
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
    CreateSceneCtrl();
    ResetBattleCtrl();
    ResetFamilyPorts();
    ResetBattleCleanupPorts();
    // These two ports belong to the family set, so they are installed after ResetFamilyPorts,
    // which would drop them. They write to the same list as the battle ports, which lets one
    // comparison cover the order of both sets.
    Ports().stopLifeSkillLoop = [this] { ports.calls.push_back("life skill work stopped"); };
    Ports().endCommandCursorMode = [this] { ports.calls.push_back("command cursor ended"); };
  }
  void TearDown() override {
    ResetBattleCtrl();
    // The two lambdas from SetUp hold a pointer to this fixture, so the family ports are reset
    // before it is destroyed.
    ResetFamilyPorts();
    ResetBattleCleanupPorts();
    WorldTest::TearDown();
  }

  void Enter(const BattleEntryFields& fields) { HandleBattleEntry(*StageCtrl(), BattleEntryBody(fields)); }
  // Compares the whole text and ignores position and repeats. A call left over from an earlier
  // entry also counts, hence the clearing of the list between cases.
  bool Called(const std::string& call) const {
    return std::find(ports.calls.begin(), ports.calls.end(), call) != ports.calls.end();
  }

  test::FakeClock clock;
  test::RecordingBattlePorts ports;
};

TEST_F(BattleEntryTest, EntersBattleModeInItsOrder) {
  ports.cursorKind = 47;
  ports.commandMode = true;
  BattleEntryFields f;
  f.serial = 0x1234;
  f.battleId = 11002;
  f.kind = 3;
  f.groundId = 1000;
  Enter(f);
  ASSERT_NE(BattleState(), nullptr);
  EXPECT_EQ(BattleCtrl().BattleSerial, 0x1234);
  EXPECT_EQ(BattleCtrl().BattleKind, 3);
  EXPECT_EQ(BattleCtrl().StartReceived, 1);
  EXPECT_EQ(BattleState()->FighterCount, 50);
  // The state's rules read the set-up's kind and battle number (the field id).
  EXPECT_EQ(BattleState()->BattleKind, 3);
  // The state takes groundId (1000) here, not battleId (11002); the two differ so that a mix-up
  // shows.
  EXPECT_EQ(BattleState()->BattleArg, 1000);
  EXPECT_EQ(Scene().SceneKind, kSceneBattle);
  // Only the first six calls and the last one are pinned by position. The steps between them are
  // looked up by text, so their order among themselves is free.
  const std::vector<std::string> head(ports.calls.begin(), ports.calls.begin() + 6);
  EXPECT_EQ(head, (std::vector<std::string>{"life skill work stopped", "own battle scratch cleared", "held item released",
                                            "own man halted", "special battle off", "command cursor ended"}));
  EXPECT_EQ(ports.calls.back(), "own event cells cleared");
  EXPECT_TRUE(Called("music Fight3"));
  EXPECT_TRUE(Called("art builder closed"));
}

TEST_F(BattleEntryTest, SpecialBattleFlagByKindAndGround) {
  struct Case {
    std::uint8_t kind;
    std::int32_t ground;
    bool special;
  };
  // For kind 3 the ground decides: 5609 to 5708 inclusive is special, and the neighbours 5608 and
  // 5709 are not. Kinds 15, 5 and 19 are special even with ground 0, while kind 4 stays ordinary
  // on 5609.
  const Case cases[] = {{3, 5608, false}, {3, 5609, true}, {3, 5708, true}, {3, 5709, false},
                        {15, 0, true},    {5, 0, true},     {19, 0, true},   {4, 5609, false}};
  for (const Case& c : cases) {
    ResetBattleCtrl();
    // Without this, "special battle on" from one case would still be found in the next.
    ports.calls.clear();
    BattleEntryFields f;
    f.kind = c.kind;
    f.groundId = c.ground;
    Enter(f);
    EXPECT_TRUE(Called(c.special ? "special battle on" : "special battle off")) << int(c.kind) << "/" << c.ground;
  }
  ResetBattleCtrl();
  ports.calls.clear();
  ports.specialLocked = true;
  Enter(BattleEntryFields{});
  EXPECT_FALSE(Called("special battle on") || Called("special battle off")) << "a locked flag stays";
}

TEST_F(BattleEntryTest, TheOwnManKeepsMovingOnThreeMapsAndInAnotherLeadersGroup) {
  struct Case {
    std::int32_t map;
    bool freeOrLeading;
    bool halted;
  };
  // The first three maps spare the own man although he is free or leading. On map 1000 that flag
  // alone decides: true halts him, false lets him go on.
  const Case cases[] = {{1744, true, false}, {64, true, false}, {1755, true, false}, {1000, true, true}, {1000, false, false}};
  for (const Case& c : cases) {
    ResetBattleCtrl();
    ports.calls.clear();
    ports.mapId = c.map;
    ports.ownFreeOrLeading = c.freeOrLeading;
    Enter(BattleEntryFields{});
    EXPECT_EQ(Called("own man halted"), c.halted) << c.map;
  }
}

TEST_F(BattleEntryTest, KindRules) {
  struct Case {
    std::uint8_t kind;
    std::int32_t ground;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // Kind 14 branches again by ground: 17133, 211200 and 645600 each lead to a different step. An
  // empty list means that nothing is checked on that side, not that no call is made.
  const std::vector<Case> cases = {
      {14, 17133, {"fourth event block cleared"}, {"first event blocks cleared", "fog created"}},
      {14, 211200, {"first event blocks cleared"}, {"fourth event block cleared"}},
      {14, 645600, {"fog created"}, {}},
      {19, 0, {"battleground screen shown"}, {}},
      {8, 0, {"cursor kind 11", "vehicle view left", "boat steering cleared"}, {}},
      {9, 0, {}, {"art builder closed"}},
      {3, 0, {"art builder closed"}, {"cursor kind 11", "battleground screen shown", "fog created"}},
  };
  for (const Case& c : cases) {
    ResetBattleCtrl();
    ports.calls.clear();
    // The fog of the 645600 case must not carry over, since an existing fog picture keeps a new
    // one from being created.
    ports.fog = false;
    BattleEntryFields f;
    f.kind = c.kind;
    f.groundId = c.ground;
    Enter(f);
    for (const auto& call : c.present) EXPECT_TRUE(Called(call)) << int(c.kind) << "/" << c.ground << ": " << call;
    for (const auto& call : c.absent) EXPECT_FALSE(Called(call)) << int(c.kind) << "/" << c.ground << ": " << call;
  }
  // Read after the last case, kind 3, whose controller was reset first: an entry without fog
  // leaves the mark at 0.
  EXPECT_EQ(BattleCtrl().FogShown, 0);
}

TEST_F(BattleEntryTest, FogOfKind14IsShownOnceAndOnlyWhenMissing) {
  BattleEntryFields f;
  f.kind = 14;
  f.groundId = 645600;
  Enter(f);
  EXPECT_EQ(BattleCtrl().FogShown, 1);
  ports.calls.clear();
  // Entered again without a reset, so the first fog is still there. FogShown falls back to 0
  // because it tells whether this entry created the fog, not whether one exists.
  Enter(f);
  EXPECT_FALSE(Called("fog created")) << "the fog picture exists";
  EXPECT_EQ(BattleCtrl().FogShown, 0);
}

TEST_F(BattleEntryTest, ShipBattleSendsTheShipCommand) {
  BattleEntryFields f;
  f.kind = 8;
  Enter(f);
  const auto& queue = StageCtrl()->Commute().NormalQueue();
  // Exactly one message: entering a kind 8 battle queues the command once and nothing beside it.
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue.front(), test::FromHex("9C 28 02"));
}

TEST_F(BattleEntryTest, WeatherFollowsTheBattleTheServerStarts) {
  // Both ends of the range 5625 to 5640 bring weather 3, and the ids just outside do not. The
  // number comes from groundId; battleId is held at 1 throughout.
  for (const auto& [id, weather] : {std::pair{5625, true}, {5640, true}, {5624, false}, {5641, false}}) {
    ResetBattleCtrl();
    ports.calls.clear();
    // 5630 lies inside the weather range, so reading the old value would wrongly give weather to
    // 5624 and 5641.
    BattleCtrl().BattleId = 5630;  // what an earlier battle left is no longer read
    BattleEntryFields f;
    f.kind = 3;
    f.battleId = 1;
    f.groundId = id;
    Enter(f);
    EXPECT_EQ(Called("weather 3"), weather) << id;
    EXPECT_EQ(BattleCtrl().BattleId, id);
  }
}

TEST_F(BattleEntryTest, ObjectIndexChoosesTheEffectBattleSetUp) {
  BattleEntryFields f;
  f.battleId = 42;
  f.option = 7;
  f.fieldA = 1;
  f.fieldB = 2;
  f.kind = 3;
  f.fieldC = 3;
  f.fieldD = 4;
  f.groundId = 5;
  f.fieldE = 6;
  f.fieldF = 8;
  Enter(f);
  // The body's bytes by their meaning, and the state takes the side records and the one enemy.
  const Tqe_SceneCtrl::BattleSetUp& plain = Scene().PendingBattleSetUp;
  EXPECT_EQ(plain.StartOption, 1) << "the option flag, not the raw byte";
  EXPECT_EQ(plain.StartFlag, 1);
  EXPECT_EQ(plain.SideSelect, 2);
  EXPECT_EQ(plain.WarKindByte, 3);
  EXPECT_EQ(plain.FieldKind, 4);
  EXPECT_EQ(plain.FieldId, 5);
  EXPECT_EQ(plain.SetupId, 42);
  EXPECT_EQ(plain.SetupValue, 6);
  EXPECT_EQ(plain.EffectIndex, 0);
  ASSERT_NE(BattleState(), nullptr);
  const TGU_Fight& f1 = *BattleState();
  EXPECT_EQ(f1.BattleLimits[0][kOutcomeRuleOffset], 3) << "the side mode";
  EXPECT_EQ(f1.BattleLimits[1][0], 1);
  // The one enemy is built from the body itself: battleId 42 becomes its Kind, with a Count of 1,
  // and Side2Planned agrees with that count.
  ASSERT_EQ(f1.SpawnList.size(), 1u);
  EXPECT_EQ(f1.SpawnList[0].Kind, 42);
  EXPECT_EQ(f1.SpawnList[0].Count, 1);
  EXPECT_EQ(f1.Side2Planned, 1);
  EXPECT_EQ(f1.AutoFightPlan, 2);
  ResetBattleCtrl();
  test::LogCapture log;  // the scene has no event pack: no war description
  BattleEntryFields g;
  g.objectIndex = 1;
  g.option = 7;
  Enter(g);
  const Tqe_SceneCtrl::BattleSetUp& effect = Scene().PendingBattleSetUp;
  EXPECT_EQ(effect.StartOption, 0) << "only a raw 1 sets it";
  EXPECT_EQ(effect.EffectIndex, 1);
  // The missing war description is not fatal: the entry still ends in the battle scene.
  EXPECT_EQ(Scene().SceneKind, kSceneBattle);
}

TEST_F(BattleEntryTest, AShortBodyChangesNothing) {
  test::LogCapture log;
  const Bytes body = BattleEntryBody(BattleEntryFields{});
  // Even 23 bytes are too few. Each length is refused before the first port call, so no
  // half-entered battle can remain, and each leaves one error, three in total.
  for (std::size_t size : {std::size_t{0}, std::size_t{9}, std::size_t{23}}) {
    HandleBattleEntry(*StageCtrl(), std::string_view(body).substr(0, size));
    EXPECT_EQ(BattleState(), nullptr);
    EXPECT_TRUE(ports.calls.empty()) << size;
    EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  }
  EXPECT_EQ(log.Errors().size(), 3u);
}

TEST_F(BattleEntryTest, AFailingStateCreationLeavesTheWorld) {
  test::LogCapture log;
  ports.music = "town";
  // Stands in for memory running out while the state is being created. The exception must not
  // leave the handler: the entry is given up, CreateFailed records it, and the later steps, such
  // as clearing the event cells, are not reached.
  BattlePortSet().playMusic = [](std::string_view) { throw std::bad_alloc(); };
  Enter(BattleEntryFields{});
  EXPECT_EQ(BattleState(), nullptr);
  EXPECT_EQ(BattleCtrl().CreateFailed, 1);
  EXPECT_EQ(Scene().SceneKind, kSceneTileMap);
  EXPECT_EQ(BattleCtrl().StartReceived, 0);
  EXPECT_FALSE(Called("own event cells cleared"));
  EXPECT_FALSE(log.Errors().empty());
}

TEST_F(BattleEntryTest, BattleCodesAreRegisteredAndForwarded) {
  RegisterBattleHandlers();
  EXPECT_TRUE(HasServerMessageHandler(209));
  for (int code : {198, 210, 230, 251, 253}) EXPECT_TRUE(HasServerMessageHandler(static_cast<std::uint8_t>(code))) << code;
  // 252 is a gap between two registered codes, so registration cannot be a plain run from 251 to
  // 253.
  EXPECT_FALSE(HasServerMessageHandler(252));
  // No battle was entered in this test, yet the code still comes back as Handled.
  EXPECT_EQ(DispatchToHandler(*StageCtrl(), 215, "\x01\x02"), DispatchOutcome::Handled);
  EXPECT_TRUE(IsNonZero(1));
  EXPECT_FALSE(IsNonZero(0));
}

}  // namespace
}  // namespace xv
