// The event message's scores (169/32) and hall-siege damage (169/73, 32-bit hit points).
#include "battle/contest_field_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "support/battle/battle_kit.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;

// Sends hand-built message bodies through the router to the registered handlers and compares the
// battle state afterwards. Calls that leave the state, a changed object state or a shake frame,
// are caught by port hooks as "index:state" strings and plain indexes.
class ContestFieldMessages : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterContestFieldSubCodes(router);
    BattlePortSet().setObjectState = [this](int index, std::uint8_t state) {
      states.push_back(std::to_string(index) + ":" + std::to_string(state));
    };
    BattlePortSet().setZoneShakeFrame = [this](int index, std::uint8_t) { shaken.push_back(index); };
    // A gate, a wall and a trap, each 2 x 2 cells.
    SetBattleState(test::BattleStateBuilder(std::vector<std::string_view>(9, "SSSSSSSSS"))
                       .Kind(5, 9603)
                       .Object(0, 45006, 11, 2, 2, 2, 2, 2)
                       .Object(1, 45028, 12, 5, 5, 2, 2, 2)
                       .Object(2, 46003, 13, 7, 7, 2, 2, 2)
                       .Build());
    // The ids must equal the keys the messages carry, since a damage record is matched against the
    // id in its slot.
    for (int i = 0; i < 3; ++i) O(i).Id = Key(i, 11 + i);
  }
  void TearDown() override {
    SetBattleState(nullptr);
    // The hooks capture this fixture, so they have to go before it does.
    ResetBattlePorts();
    ResetBattleCtrl();
    WorldTest::TearDown();
  }
  // Packs slot and code into one number: slot 1 with code 12 gives 200100012. Codes must stay
  // below 100000 or they would run into the slot part.
  static constexpr std::int32_t Key(int slot, int code) { return 200000000 + 100000 * slot + code; }
  FieldObject& O(int i) { return BattleState()->FieldObjects[static_cast<std::size_t>(i)]; }
  void Run(std::uint8_t sub, const BodyWriter& body) { router.Route(*StageCtrl(), sub, body.Body()); }

  SubCodeRouter router;
  std::vector<std::string> states;
  std::vector<int> shaken;
};

TEST_F(ContestFieldMessages, DamageSetsHitPointsFellsObjectsAndShakesTraps) {
  // Starting at 0 shows that a falling gate does not push the count below zero.
  BattleState()->SacredCount = 0;
  Run(73, BodyWriter()
              .U32(Key(1, 12)).U32(20)
              .U32(Key(1, 99)).U32(0)   // another object's key for the slot: skipped
              .U32(Key(2, 13)).U32(0)   // the trap shakes, never falls
              .U32(Key(0, 11)).U32(0)); // the gate falls; the standing count stays at 0
  EXPECT_EQ(O(1).Hp, 20);
  EXPECT_EQ(O(1).State, 0);
  EXPECT_EQ(O(2).Hp, 0);
  EXPECT_EQ(O(2).Shake, 2);
  EXPECT_EQ(shaken, (std::vector<int>{2}));
  EXPECT_EQ(O(0).State, 2);
  EXPECT_EQ(BattleState()->SacredCount, 0);
  EXPECT_EQ(states, (std::vector<std::string>{"0:2"}));
  EXPECT_EQ(BattleState()->MarksDirty, 1);

  // Standing the gate up again lets the same record fell it a second time, now with a count that
  // can drop from 2 to 1.
  O(0).State = 0;
  BattleState()->SacredCount = 2;
  Run(73, BodyWriter().U32(Key(0, 11)).U32(0));
  EXPECT_EQ(BattleState()->SacredCount, 1);
}

TEST_F(ContestFieldMessages, BadRecordsEndTheMessageAndNoBattleIgnoresIt) {
  // The second record has two bytes where four hit point bytes belong. Records are applied as they
  // are read, with no rollback.
  EXPECT_THROW(Run(73, BodyWriter().U32(Key(1, 12)).U32(20).U32(Key(0, 11)).U16(0)), RangeError);
  EXPECT_EQ(O(1).Hp, 20) << "the records before the cut stay";
  EXPECT_THROW(Run(73, BodyWriter().U32(Key(1501, 11)).U32(0)), RangeError);
  SetBattleState(nullptr);
  // Without a battle the handler returns quietly instead of throwing.
  Run(73, BodyWriter().U32(Key(0, 11)).U32(0));
  EXPECT_TRUE(states.empty());
}

TEST_F(ContestFieldMessages, ScoresGoToTheBattleModeController) {
  Run(32, BodyWriter().U32(7).U32(12));
  EXPECT_EQ(BattleCtrl().ScoreA, 7);
  EXPECT_EQ(BattleCtrl().ScoreB, 12);
  // The second score does not fit a signed 32-bit value. ScoreA stays 7 instead of becoming 3, so
  // both scores are checked before either is stored.
  EXPECT_THROW(Run(32, BodyWriter().U32(3).U32(0x80000000u)), RangeError);
  EXPECT_EQ(BattleCtrl().ScoreA, 7);
  EXPECT_THROW(Run(32, BodyWriter().U32(3)), RangeError);
}

TEST_F(ContestFieldMessages, FieldItemsTakeTheFirstFreeSlotAndLeaveByTheirCell) {
  auto& cells = BattleState()->PrizeCells;
  for (int i = 0; i < 10; ++i) Run(48, BodyWriter().U8(static_cast<std::uint8_t>(i)).U8(3).U16(static_cast<std::uint16_t>(500 + i)));
  Run(48, BodyWriter().U8(20).U8(20).U16(999));  // all ten taken: nothing
  EXPECT_EQ(cells[9].Item, 509);
  // Column 4, row 3 belongs to the fifth item placed, which sits in slot 4. An Item of 0 marks the
  // slot as free, so the next item lands there.
  Run(49, BodyWriter().U8(4).U8(3));
  EXPECT_EQ(cells[4].Item, 0);
  Run(48, BodyWriter().U8(20).U8(21).U16(777));
  EXPECT_EQ(cells[4].Col, 20);
  EXPECT_EQ(cells[4].Row, 21);
  EXPECT_EQ(cells[4].Item, 777);
  EXPECT_THROW(Run(48, BodyWriter().U8(1).U8(2).U8(3)), RangeError);
}

}  // namespace
}  // namespace xv
