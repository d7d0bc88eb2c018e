// Message 169's small sub-codes below 100: rewards, flags, switches and the refusal of a trade
// master.
#include "messages/event_rewards.h"

#include "core/errors.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_test_support.h"
#include "messages/rule_checks.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/skill_move_timing.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using namespace xv::literals;

class EventRewardsTest : public EventFamilyTest {
 protected:
  void SetUp() override {
    EventFamilyTest::SetUp();
    Ctrl().CostCutFlags = {};
    SceneSwitches() = {};
    MapEventSwitch() = 0;
  }
  void Event(std::uint8_t sub, const BodyWriter& rest) { HandleEventMessage(Bytes(1, static_cast<char>(sub)) + rest.Body()); }
};

TEST_F(EventRewardsTest, RewardNotices) {
  NameItem(10006, 42, "茶叶");
  Event(44, BodyWriter().U32(0).U32(0));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"获得奖励金: 0"});
  Event(44, BodyWriter().U32(500).U32(20).U16(10006).U8(3));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"获得奖励金: 500", "钱庄获得奖励金: 20", "获得: 茶叶X3个"}));
  // A negative amount or a cut record ends the message; what was shown stays.
  EXPECT_THROW(Event(44, BodyWriter().I32(-1).U32(0)), RangeError);
  EXPECT_THROW(Event(44, BodyWriter().U32(1).U32(0).U16(10006)), RangeError);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"获得奖励金: 1"});
}

TEST_F(EventRewardsTest, SwitchesAndFlags) {
  SceneSwitches().fill(1);
  Event(98, BodyWriter());
  EXPECT_EQ(SceneSwitches(), (std::array<std::uint8_t, kSceneSwitchCount>{}));
  Event(98, BodyWriter().U8(0).U8(3).U8(19));
  std::array<std::uint8_t, kSceneSwitchCount> third{};
  third[2] = 1;
  EXPECT_EQ(SceneSwitches(), third);
  for (std::uint8_t v : {1, 3, 2, 9}) Event(47, BodyWriter().U8(v));
  EXPECT_EQ(Ctrl().CostCutFlags, (std::array<std::uint8_t, 2>{0, 1}));
  // Away from map 15000 the switch is only stored.
  Event(99, BodyWriter().U8(1));
  EXPECT_EQ(MapEventSwitch(), 1);
  Event(99, BodyWriter().U8(2));
  EXPECT_EQ(MapEventSwitch(), 0);
}

// The flags 47 sets are the ones the combat-skill cost check reads: with one set the cost is a
// tenth, with both clear the whole cost.
TEST_F(EventRewardsTest, SectContestFlagsAreTheCostCutFlagsTheChecksRead) {
  MartialBattleLinks() = {};
  MartialBattleLinks().battleRunning = [] { return true; };
  MartialBattleLinks().ownFighterInnerForce = [] { return std::int32_t{30}; };
  Role()->EvilAura = 20000;
  Event(47, BodyWriter().U8(3));
  EXPECT_EQ(Ctrl().CostCutFlags[1], 1);
  EXPECT_TRUE(CheckForceCost(58604).empty()) << "300 cut to 30";
  Event(47, BodyWriter().U8(4));
  EXPECT_EQ(CheckForceCost(58604), "内力不足"_gbk);
  MartialBattleLinks() = {};
}

TEST_F(EventRewardsTest, TradeMasterRefusalAndSmallStates) {
  Event(52, BodyWriter().U8(9));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"『捕鱼』技能师,条件或所携物品不符"});
  EXPECT_THROW(Event(52, BodyWriter().U8(11)), RangeError);
  Event(94, BodyWriter().U16(37001).U16(5).U8(1));
  EXPECT_EQ(Role()->Encounter.ActiveItem, 37001);
  Role()->Status[3] = 9;
  Event(10, BodyWriter());
  EXPECT_EQ(Role()->Status[3], 0);
  TakeSent();
  Event(56, BodyWriter());
  EXPECT_EQ(TakeSent().size(), 1u);
}

}  // namespace
}  // namespace xv::test
