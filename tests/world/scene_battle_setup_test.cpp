// The set-up record of a battle the server started: the ordinary battle's enemy and zone maps,
// the effect battle's side records, enemy list and follow-up events.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "support/core/log_capture.h"
#include "support/resources/resource_scope.h"
#include "world/characters/role/qe_role.h"
#include "world/events/vex_event_pack.h"
#include "world/scene/qe_scene.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

class SceneBattleSetUpTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
  }
  TVex_Effect& Effect(std::int32_t index) { return EventPack()->Effects.at(static_cast<std::size_t>(index)); }
  const Tqe_SceneCtrl::BattleSetUp& Record() { return Scene().PendingBattleSetUp; }
  // The 0x24 messages queued, as "option value" pairs.
  std::vector<std::string> BusyMessages() {
    std::vector<std::string> out;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue())
      if (m.size() == 3 && static_cast<std::uint8_t>(m[0]) == 0x24)
        out.push_back(std::to_string(static_cast<int>(m[1])) + " " + std::to_string(static_cast<int>(m[2])));
    return out;
  }
};

TEST_F(SceneBattleSetUpTest, OrdinaryBattlesMapZoneFieldsAndListTheirOneEnemy) {
  struct Case {
    std::uint8_t warKind;
    std::int32_t fieldId;
    std::int32_t field;
    bool ownSetUp;  // the own man's id becomes the set-up id
  };
  for (const Case& c : {Case{15, 999914, 9604, true}, Case{11, 999903, 9603, true}, Case{13, 999902, 9602, true},
                        Case{13, 13600, 136, false}, Case{12, 999901, 9601, true}, Case{12, 999904, 999904, false},
                        Case{3, 999901, 999901, false}}) {
    Scene().PrepareBattle(1234, 9, 0, 66, c.fieldId, 0, 2, c.warKind, 0, 5);
    const auto& r = Record();
    EXPECT_EQ(r.FieldId, c.field) << int{c.warKind} << " " << c.fieldId;
    EXPECT_EQ(r.SetupId, c.ownSetUp ? static_cast<std::int32_t>(test::kOwnId) : 1234) << c.fieldId;
    EXPECT_EQ(r.StartOption, 1);
    EXPECT_EQ(r.StartFlag, 5);
    EXPECT_EQ(r.SetupValue, 66);
    EXPECT_EQ(r.SideRecords[0][1], 1);
    EXPECT_EQ(r.SideRecords[0][16], 2) << "the side mode";
    EXPECT_EQ(r.SideRecords[1][0], 1);
    ASSERT_EQ(r.Enemies.size(), 1u);
    EXPECT_EQ(r.Enemies[0].FighterId, 100000000 + r.SetupId);
    EXPECT_EQ(r.EnemyTotal, 1);
  }
  // Special fields and side selections 1 and 3 get no enemy list.
  for (const auto& [fieldKind, sideSelect] : {std::pair<int, int>{5, 0}, {6, 2}, {8, 0}, {0, 1}, {0, 3}}) {
    Scene().PrepareBattle(1234, 0, 0, 0, 1000, static_cast<std::uint8_t>(fieldKind), 0, 3,
                          static_cast<std::uint8_t>(sideSelect), 0);
    EXPECT_TRUE(Record().Enemies.empty()) << fieldKind << " " << sideSelect;
    EXPECT_EQ(Record().EnemyTotal, 0);
  }
  // A set-up id from the top of the range: the enemy's id wraps in 32 bits.
  Scene().PrepareBattle(2062873844, 9, 0, 66, 999901, 0, 2, 3, 0, 5);
  ASSERT_EQ(Record().Enemies.size(), 1u);
  EXPECT_EQ(Record().Enemies[0].FighterId, -2132093452);
}

TEST_F(SceneBattleSetUpTest, EffectBattlesFillTheSideRecordsFromTheWar) {
  TVex_War& war = Effect(12).War;
  war.Rules = {{1, 300, 0, 0, 0}, {2, 0, 4000, 0, 0}, {9, 1, 1, 1, 1}};
  war.Settings = {{1, 7, 0, 0, 0}, {2, 0, 200, 0, 0}, {3, 0, 65535, 0, 0}, {4, 0, 0, 11, 12}, {5, 513, 0x01020304, 0, 0}};
  Scene().PrepareEffectBattle(5, 1, 0, 3, 2, 777, 1, 4, 99, 12);
  const auto& r = Record();
  EXPECT_EQ(r.StartOption, 1);
  EXPECT_EQ(r.EffectIndex, 12);
  EXPECT_EQ(r.FieldId, 777);
  const Tqe_SceneCtrl::SideRecord own{0, 1, 0x2C, 0x01, 0, 0xA0, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
  const Tqe_SceneCtrl::SideRecord other{1,    0, 7, 0, 200, 0xFF, 0xFF, 11, 12, 0,    0x01, 0x02,
                                        0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(r.SideRecords[0], own);
  EXPECT_EQ(r.SideRecords[1], other);
  // A setting wider than its field ends the preparation there.
  war.Settings = {{2, 0, 256, 0, 0}};
  EXPECT_THROW(Scene().PrepareEffectBattle(5, 1, 0, 3, 2, 777, 1, 4, 99, 12), RangeError);
}

TEST_F(SceneBattleSetUpTest, ANoviceAloneFacesOneEnemy) {
  TVex_War& war = Effect(3).War;
  war.Option = 6;
  war.HasExtra = 1;
  war.Extra = 9;
  for (int i = 0; i < 3; ++i) war.Enemies.push_back({static_cast<std::int16_t>(500 + i), Bytes("bandit"), 1, 2});
  for (const auto& [experience, count, total] : {std::tuple{480u, 1, 1}, {500u, 1, 1}, {501u, 3, 6}}) {
    OwnRole().Experience = experience;
    Scene().PrepareEffectBattle(5, 0, 0, 0, 4, 1000, 0, 0, 0, 3);
    EXPECT_EQ(Record().EnemyCount, count) << experience;
    EXPECT_EQ(Record().EnemyTotal, total) << experience;
    ASSERT_EQ(Record().Enemies.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(Record().Enemies[0].NpcNumber, 500);
    EXPECT_EQ(Record().Enemies[0].Name, Bytes("bandit"));
    EXPECT_EQ(Record().WarOption, 6);
    EXPECT_EQ(Record().WarExtra, 9);
  }
  // War kind 3 keeps no war values nor list.
  Scene().PrepareEffectBattle(5, 0, 0, 0, 3, 1000, 0, 0, 0, 3);
  EXPECT_TRUE(Record().Enemies.empty());
  EXPECT_EQ(Record().WarOption, 0);
}

TEST_F(SceneBattleSetUpTest, FollowUpEventsAndTheBusyState) {
  TVex_War& war = Effect(4).War;
  war.WinEvent = 21;
  war.LoseEvent = 22;
  TVex_EventPack& pack = *EventPack();
  // An ordinary field takes the war's events and waits for the result.
  Scene().PrepareEffectBattle(5, 1, 0, 0, 3, 1000, 0, 0, 0, 4);
  EXPECT_EQ(pack.BattleWinEvent, 21);
  EXPECT_TRUE(pack.FWaitResult);
  // A special field outside 5601..5708 forgets them and sends nothing.
  Scene().PrepareEffectBattle(5, 1, 5, 0, 3, 1000, 0, 0, 0, 4);
  EXPECT_EQ(pack.BattleWinEvent, -1);
  EXPECT_FALSE(pack.FWaitResult);
  // Inside it, with no events yet: the busy state ends.
  Scene().PrepareEffectBattle(5, 1, 5, 0, 3, 5601, 0, 0, 0, 4);
  EXPECT_FALSE(pack.FWaitResult);
  // With events: the busy state begins.
  pack.BattleWinEvent = 1;
  Scene().PrepareEffectBattle(5, 1, 8, 0, 3, 5708, 0, 0, 0, 4);
  EXPECT_EQ(pack.BattleLoseEvent, 22);
  EXPECT_TRUE(pack.FWaitResult);
  EXPECT_EQ(BusyMessages(), (std::vector<std::string>{"5 2", "5 1", "5 2", "5 2"}));
}

TEST_F(SceneBattleSetUpTest, AnEffectThePackDoesNotHaveGivesAnEmptyWar) {
  test::LogCapture log;
  Scene().PrepareEffectBattle(5, 0, 0, 0, 4, 1000, 0, 0, 0, 3200);
  EXPECT_TRUE(Record().Enemies.empty());
  EXPECT_EQ(Record().EffectIndex, 3200);
  EXPECT_EQ(log.Errors().size(), 1u);
}

// An obstacle file of the zone battles: 4-byte records of part, column, row and a spare byte,
// padded with empty records to `size` bytes.
std::string ObstacleFile(const std::vector<Tqe_SceneCtrl::HallPart>& parts, std::size_t size = 12000) {
  std::string bytes;
  for (const Tqe_SceneCtrl::HallPart& p : parts)
    bytes += std::string{static_cast<char>(p.Part), static_cast<char>(p.Col), static_cast<char>(p.Row), 7};
  bytes.resize(size, '\0');
  return bytes;
}

TEST_F(SceneBattleSetUpTest, ZoneBattlesLayTheirObstacleFileOnTheZoneHall) {
  test::ResourceScope scope;
  scope.dir().Write("dat/Bomb4.dat", ObstacleFile({{5, 10, 20}, {0, 1, 1}, {93, 32, 64}}));
  // A cut file gives what it holds, zeros after: its record cut in half lies on row 0.
  scope.dir().Write("dat/NpcRace3.dat", ObstacleFile({{7, 3, 4}, {8, 5, 6}}, 6));
  struct Case {
    std::uint8_t warKind;
    std::int32_t fieldId;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {15, 999914, {"scene 6 9604", "layout 9604: 5@10,20 93@32,64"}},
      {11, 999903, {"scene 6 9603", "layout 9603: 7@3,4 8@5,0"}},
      {11, 999901, {}},  // no obstacle file: the zone map stays
      {13, 999902, {"scene 6 9602", "layout 9602:"}},
      {13, 13600, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.warKind) + " " + std::to_string(c.fieldId));
    std::vector<std::string> calls;
    SceneHookSet().setupFloorScene = [&](std::uint8_t kind, std::uint16_t map) {
      calls.push_back("scene " + std::to_string(kind) + " " + std::to_string(map));
    };
    SceneHookSet().layOutHallFloor = [&](std::uint16_t map, const std::vector<Tqe_SceneCtrl::HallPart>& parts) {
      std::string line = "layout " + std::to_string(map) + ":";
      for (const auto& p : parts)
        line += " " + std::to_string(p.Part) + "@" + std::to_string(p.Col) + "," + std::to_string(p.Row);
      calls.push_back(line);
    };
    Scene().PrepareBattle(1234, 0, 0, 0, c.fieldId, 0, 0, c.warKind, 0, 0);
    EXPECT_EQ(calls, c.calls);
  }
  EXPECT_EQ(scope.errors().size(), 1u) << "the cut file is logged";
  SceneHookSet().setupFloorScene = nullptr;
  SceneHookSet().layOutHallFloor = nullptr;
}

TEST_F(SceneBattleSetUpTest, ZoneBattlesTakeTheServersExtraFightersOnTheirCells) {
  auto& placements = StageCtrl()->ZoneFighterPlacements;
  placements[0] = {700, 10, 20};
  placements[2] = {701, 251, 3};    // beyond the grid: skipped
  placements[3] = {70000, 5, 6};    // wider than a cell's 16 bits: skipped
  placements[4] = {702, 250, 250};
  test::LogCapture log;
  Scene().PrepareBattle(1234, 0, 0, 0, 999901, 0, 0, 11, 0, 0);
  const auto& cells = Record().ExtraFighterCells;
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(std::tie(cells[0].Row, cells[0].Col, cells[0].Id), std::make_tuple(std::uint8_t{20}, std::uint8_t{10}, std::uint16_t{700}));
  EXPECT_EQ(std::tie(cells[1].Row, cells[1].Col, cells[1].Id), std::make_tuple(std::uint8_t{250}, std::uint8_t{250}, std::uint16_t{702}));
  EXPECT_EQ(Record().ExtraFighters, 1);
  EXPECT_EQ(log.Errors().size(), 2u);
  // One fighter in the first entry alone is no extra fighter; other battles take none.
  placements = {};
  placements[0] = {700, 10, 20};
  Scene().PrepareBattle(1234, 0, 0, 0, 999901, 0, 0, 15, 0, 0);
  EXPECT_EQ(Record().ExtraFighters, 0);
  EXPECT_EQ(Record().ExtraFighterCells.size(), 1u);
  Scene().PrepareBattle(1234, 0, 0, 0, 999901, 0, 0, 3, 0, 0);
  EXPECT_TRUE(Record().ExtraFighterCells.empty());
  placements = {};
}

}  // namespace
}  // namespace xv
