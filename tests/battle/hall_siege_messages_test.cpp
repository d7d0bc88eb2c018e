// The hall's objects in a hall siege as the server sets them up: battle message 240 (byte hit
// points, damaged pictures) and message 169/72 (32-bit hit points), both from the hall's floor of
// the battle, with the core objects bound to their first guard.
#include "battle/hall_siege_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "support/battle/battle_kit.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;

constexpr std::int32_t ObjectId(int slot, int code) { return 200000000 + 100000 * slot + code; }

class HallSiegeMessages : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterHallSiegeEventSubCodes(router);
    BattlePortSet().restoreHallLayer = [this](int floor) { restored.push_back(floor); };
    BattlePortSet().setObjectState = [this](int index, std::uint8_t state) {
      states.push_back(std::to_string(index) + ":" + std::to_string(state));
    };
    // A wall, a gas pillar, a wooden pillar, a core object and a trap, all 2 x 2 cells; the
    // table's rows and columns are the battle's.
    BattlePortSet().hallObjects = [] {
      return std::vector<HallObjectRecord>{{45028, 98, 1, 1, 0, 0, 2, 2},
                                           {45023, 103, 3, 3, 0, 0, 2, 2},
                                           {45029, 99, 5, 5, 0, 0, 2, 2},
                                           {44005, 95, 7, 7, 0, 0, 2, 2},
                                           {44005, 96, 7, 3, 0, 0, 1, 1}};
    };
    auto state = test::BattleStateBuilder(std::vector<std::string_view>(9, "SSSSSSSSS")).Kind(5, 9603).Build();
    state->Side2Count = 3;
    state->Side2[0].Kind = 60001;
    state->Side2[1].Kind = 44010;
    state->Side2[2].Kind = 44011;
    state->GuardObject = 3;
    for (int i = 0; i < 5; ++i) {
      FieldObject& o = state->FieldObjects[static_cast<std::size_t>(i)];
      o.AnchorRow = o.AnchorCol = static_cast<std::uint16_t>(1 + 2 * i);
      o.Rows = o.Cols = 2;
    }
    SetBattleState(std::move(state));
  }
  void TearDown() override {
    SetBattleState(nullptr);
    ResetBattlePorts();
    WorldTest::TearDown();
  }
  TGU_Fight& S() { return *BattleState(); }
  const FieldObject& O(int i) { return S().FieldObjects[static_cast<std::size_t>(i)]; }
  void Run240(const BodyWriter& body) { battle_messages::FieldObjectsSetup(S(), BattleBody(body.Body())); }

  SubCodeRouter router;
  std::vector<int> restored;
  std::vector<std::string> states;
};

TEST_F(HallSiegeMessages, TheObjectsSetUpWithTheirHitPointsAndPictures) {
  // Hit points per object: the wall badly damaged, the gas pillar destroyed, the wooden pillar
  // damaged; an id whose slot holds another object and the core's own slot id are skipped.
  Run240(BodyWriter()
             .U8(2)
             .U32(ObjectId(0, 98)).U8(12)
             .U32(ObjectId(1, 103)).U8(0)
             .U32(ObjectId(2, 99)).U8(15)
             .U32(ObjectId(2, 98)).U8(1)
             .U32(ObjectId(4, 96)).U8(3));
  EXPECT_EQ(restored, std::vector<int>{6});
  EXPECT_EQ(S().FieldObjectCount, 5);
  EXPECT_EQ(O(0).Tag, 2);
  EXPECT_EQ(O(0).Hp, 12);
  EXPECT_EQ(O(0).State, 0) << "a damaged picture leaves the object's own state";
  EXPECT_EQ(O(1).State, 2);
  EXPECT_EQ(O(2).Hp, 15);
  EXPECT_EQ(states, (std::vector<std::string>{"0:4", "1:2", "2:3"}));
  // The destroyed pillar's footprint is open, the others' stay as they were.
  EXPECT_EQ(S().Ground(3, 3).StepCost, 1);
  EXPECT_EQ(S().Ground(2, 2).StepCost, 1);
  EXPECT_EQ(S().Ground(1, 1).StepCost, 30);
  // Both core objects take the first guard of a core kind and the guard's object number: the
  // second one's own-slot id no longer matches, so its record was skipped.
  EXPECT_EQ(O(3).Id, ObjectId(3, 95));
  EXPECT_EQ(O(4).Id, ObjectId(3, 96));
  EXPECT_EQ(O(4).Hp, 35);
  EXPECT_EQ(S().Side2[1].OwnerId, ObjectId(3, 96));
  EXPECT_EQ(S().Side2[1].ObjectIndex, 3);
  EXPECT_EQ(S().Side2[2].OwnerId, 0);
  EXPECT_EQ(S().GuardKind, 44010);
  EXPECT_EQ(S().MarksDirty, 1);
}

TEST_F(HallSiegeMessages, OnlyTheHallSiegesAndWholeRecords) {
  S().BattleArg = 9706;
  Run240(BodyWriter().U8(1).U32(ObjectId(0, 98)).U8(0));
  EXPECT_EQ(S().FieldObjectCount, 0) << "a battle off the hall numbers ignores the message";
  EXPECT_TRUE(restored.empty());
  S().BattleArg = 9705;
  // A slot beyond the table ends the message; the objects before it stay set up.
  EXPECT_THROW(Run240(BodyWriter().U8(1).U32(ObjectId(0, 98)).U8(0).U32(ObjectId(1600, 1)).U8(0)), RangeError);
  EXPECT_EQ(O(0).State, 2);
  EXPECT_EQ(restored, std::vector<int>{10});
  // A body of one byte sets the objects up with full hit points.
  Run240(BodyWriter().U8(1));
  EXPECT_EQ(O(0).Hp, 35);
}

TEST_F(HallSiegeMessages, TheEventMessagesSiegeSetUp) {
  // Sub-code 72: the owner, then 32-bit keys and hit points.
  router.Route(*StageCtrl(), 72, BodyWriter().U8(1).U32(ObjectId(0, 98)).U32(0).U32(ObjectId(2, 99)).U32(20).Body());
  EXPECT_EQ(restored, std::vector<int>{6});
  EXPECT_EQ(O(0).State, 2);
  EXPECT_EQ(O(2).Hp, 20);
  EXPECT_EQ(states, std::vector<std::string>{"0:2"}) << "no damaged pictures from this message";
  EXPECT_EQ(O(1).Tag, 1);
  // A record cut short ends the message after the set-up.
  EXPECT_THROW(router.Route(*StageCtrl(), 72, BodyWriter().U8(1).U32(ObjectId(0, 98)).U8(0).Body()), RangeError);
  EXPECT_EQ(O(0).Hp, 35);
  // Without a battle nothing happens.
  SetBattleState(nullptr);
  router.Route(*StageCtrl(), 72, BodyWriter().U8(1).Body());
}

}  // namespace
}  // namespace xv
