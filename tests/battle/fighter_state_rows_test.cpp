// The fighters' status values of message 189/20 and the opponent picture switch of 50/91.
#include "battle/fighter_state_rows.h"

#include <gtest/gtest.h>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_comm.h"
#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "support/battle/battle_kit.h"
#include "support/client/recorded_output.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;

// Routes hand-built message bodies through two routers, zone for sub-code 20 and activity for 91,
// then reads the outcome from the global battle objects or the send queue.
class FighterStateRowsTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterFighterStateRows(zone, activity);
  }
  // The battle state outlives the fixture unless dropped here; resetting the control also keeps
  // ActivitySwitch from leaking into the next test.
  void TearDown() override {
    SetBattleState(nullptr);
    ResetBattleCtrl();
    WorldTest::TearDown();
  }
  void EnterBattle() {
    SetBattleState(test::BattleStateBuilder(std::vector<std::string_view>(9, "........."))
                       .Fighter(1, 0, 501, 1, 1, 1)
                       .Fighter(1, 1, 502, 1, 2, 1)
                       .Fighter(2, 234, 123400000, 2, 3, 1)
                       .Build());
  }
  static Human& Side1(int slot) { return BattleState()->Fighter1(slot); }
  static Human& Side2(int slot) { return BattleState()->Fighter2(slot); }
  // One entry takes nine bytes: kind, fighter id, value. Returning the writer lets a caller chain
  // Body or append further entries.
  static BodyWriter& Record(BodyWriter& w, std::uint8_t kind, std::uint32_t id, std::uint32_t value) {
    return w.U8(kind).U32(id).U32(value);
  }

  SubCodeRouter zone, activity;
};

TEST_F(FighterStateRowsTest, StatusValuesGoToTheKindsSlotOrTheSideTwoSlot) {
  BodyWriter outside;
  zone.Route(*StageCtrl(), 20, Record(outside, 1, 501, 9).Body());  // no battle: read and dropped
  EnterBattle();
  BodyWriter w;
  Record(w, 2, 502, 70);
  Record(w, 24, 501, 5);
  // Comes after the kind 24 record that fills index 3, so treating kind 4 as index 3 would replace
  // the expected 5 with 8.
  Record(w, 4, 501, 8);          // no slot for kind 4
  Record(w, 1, 777, 3);          // no such fighter
  Record(w, 9, 123400000, 44);   // side 2: slot 234, any kind, flag cleared
  Record(w, 9, 123499999, 45);   // slot 234 too, but another id
  zone.Route(*StageCtrl(), 20, w.Body());

  // Kind 2 lands at index 1, and its 70 is stored both as the current and as the start value.
  const Human::StateSlot second = Side1(1).StateSlots[1];
  EXPECT_EQ((std::array<unsigned, 5>{second.Set, second.Kind, second.Marker, second.Value, second.StartValue}),
            (std::array<unsigned, 5>{1, 2, 34, 70, 70}));
  EXPECT_EQ(Side1(0).StateSlots[3].Marker, 59);
  EXPECT_EQ(Side1(0).StateSlots[3].Value, 5u);
  for (int k : {0, 1, 2}) EXPECT_EQ(Side1(0).StateSlots[static_cast<std::size_t>(k)].Set, 0) << k;
  const Human::StateSlot far = Side2(234).StateSlots[0];
  // The value 44, not 45, shows that the whole id must match, even where two ids lead to the same
  // slot.
  EXPECT_EQ((std::array<unsigned, 4>{far.Set, far.Kind, far.Marker, far.Value}), (std::array<unsigned, 4>{0, 9, 33, 44}));

  // A negative value or a cut record ends the message; the records before it stay.
  for (const std::uint32_t bad : {0x80000000u, 0u}) {
    BodyWriter b;
    Record(b, 3, 501, 12);
    // 0x80000000 is negative as a signed 32-bit number. The 0 stands for the cut record, which
    // stops after the id, four bytes short.
    if (bad != 0) Record(b, 3, 502, bad); else b.U8(3).U32(502);
    EXPECT_THROW(zone.Route(*StageCtrl(), 20, b.Body()), RangeError);
  }
  EXPECT_EQ(Side1(0).StateSlots[2].Value, 12u);
  EXPECT_EQ(Side1(1).StateSlots[2].Set, 0);
}

TEST_F(FighterStateRowsTest, PictureSwitch) {
  // Values 1 and 0 set the switch, 3 leaves it alone but queues a reply, and 2 does neither.
  struct Case {
    std::uint8_t value, before, after;
    std::vector<std::string> sent;
  } cases[] = {{1, 0, 1, {}}, {0, 1, 0, {}}, {3, 1, 1, {"310905"}}, {2, 1, 1, {}}};
  for (const Case& c : cases) {
    BattleCtrl().ActivitySwitch = c.before;
    activity.Route(*StageCtrl(), 91, BodyWriter().U8(c.value).Body());
    EXPECT_EQ(BattleCtrl().ActivitySwitch, c.after) << int(c.value);
    EXPECT_EQ(test::QueuedHex(StageCtrl()->Commute()), c.sent) << int(c.value);
    // Without this, the reply to value 3 would still be queued when the next case expects nothing.
    StageCtrl()->Commute().ClearSendQueues();
  }
  EXPECT_THROW(activity.Route(*StageCtrl(), 91, ""), RangeError);
}

}  // namespace
}  // namespace xv
