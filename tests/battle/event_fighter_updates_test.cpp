// Message 169's changes of fighters in a running battle: item timers, inner force, hit points of
// both sides with the unit maxima, poisoning and the effect animations.
#include "battle/event_fighter_updates.h"

#include <gtest/gtest.h>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "platform/code_page.h"
#include "support/battle/battle_kit.h"
#include "world/characters/qe_man.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;

constexpr std::int32_t kMate = 501;
// Packs slot and kind into one id: UnitId(3, 58130) is 100358130. The kind must stay below 100000,
// or it would spill into the slot digits.
constexpr std::int32_t UnitId(int slot, int kind) { return 100000000 + 100000 * slot + kind; }

// Builds a battle with two players on side 1 and two units in slots 3 and 4 of side 2, and
// collects the note lines the handlers send. Players start at 800 hit points and units at 1000,
// the figures from which the expected changes follow.
class EventFighterUpdates : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterEventFighterSubCodes(router);
    BattlePortSet().ownCharacterId = [] { return static_cast<std::int32_t>(test::kOwnId); };
    // Notes arrive in GBK and are kept as UTF-8, so they compare directly with the literals in
    // this source. The lambda holds the fixture's address, so the port has to be reset before the
    // fixture is gone.
    BattlePortSet().addColouredNoteLine = [this](std::string_view text, std::uint8_t) {
      notes.push_back(platform::GbkToUtf8(text));
    };
    auto state = test::BattleStateBuilder({"....", "....", "....", "...."})
                     .Fighter(1, 0, test::kOwnId, 1, 0, 0)
                     .Fighter(1, 1, kMate, 1, 1, 1)
                     .Fighter(2, 3, UnitId(3, 58130), 2, 3, 3)
                     .Fighter(2, 4, UnitId(4, 58128), 2, 3, 2)
                     .Build();
    state->FighterCount = 2;
    for (Human& h : state->Side1) {
      h.Hp = h.MaxHp = h.InUse ? 800 : 0;
      h.Kind = h.Id;  // a player's unit key is his id
    }
    state->Side1[1].ShortName.Assign("Mate");
    for (int slot : {3, 4}) {
      Human& u = state->Side2[static_cast<std::size_t>(slot)];
      // The remainder recovers the kind packed into the id: 100358130 gives 58130.
      u.Kind = u.Id % 100000;
      u.Hp = u.MaxHp = 1000;
    }
    state->Side1Count = 2;
    // Comes after the hit points and kinds are set, so the merged list starts with the same values
    // as the sides.
    state->MergeSides();
    SetBattleState(std::move(state));
  }
  void TearDown() override {
    SetBattleState(nullptr);
    ResetBattlePorts();
    WorldTest::TearDown();
  }
  void Route(std::uint8_t sub, const BodyWriter& body) { router.Route(*StageCtrl(), sub, body.Body()); }
  TGU_Fight& S() { return *BattleState(); }
  Human& F(int slot) { return S().Side1[static_cast<std::size_t>(slot)]; }
  Human& U(int slot) { return S().Side2[static_cast<std::size_t>(slot)]; }

  SubCodeRouter router;
  std::vector<std::string> notes;
};

TEST_F(EventFighterUpdates, Side1HitPointsMarkRaiseAndKnockOut) {
  // The marks follow from old minus new: 800 - 900 = -100, a heal. The second record brings the
  // own fighter to 0, which knocks him out.
  Route(30, BodyWriter().U32(kMate).U16(900).U32(test::kOwnId).U16(0));
  EXPECT_EQ(F(1).Hp, 900);
  EXPECT_EQ(F(1).MaxHp, 900) << "a value above the maximum raises it";
  EXPECT_EQ(F(1).HealMark, 1);
  EXPECT_EQ(F(1).DamageValue, -100);
  EXPECT_EQ(F(0).Fallen, 1);
  EXPECT_EQ(S().StatusDirty, 1);
  // The merged list is checked separately because the new value has to show up there as well as on
  // the side.
  EXPECT_EQ(S().AllFighters[static_cast<std::size_t>(S().AllFightersIndexOf(kMate))].Hp, 900);

  // A fallen fighter takes the value without marks or a knock-out test.
  F(0).HurtMark = F(0).HealMark = 0;
  F(0).DamageValue = 0;
  Route(30, BodyWriter().U32(test::kOwnId).U16(50));
  EXPECT_EQ(F(0).Hp, 50);
  EXPECT_EQ(F(0).HealMark, 0);
  EXPECT_EQ(F(0).DamageValue, 0);

  // A cut record ends the message with the records before it applied.
  EXPECT_THROW(Route(30, BodyWriter().U32(kMate).U16(700).U32(kMate)), RangeError);
  EXPECT_EQ(F(1).Hp, 700);
  // The drop from 900 to 700 counts as a hurt even though the message failed further on.
  EXPECT_EQ(F(1).HurtMark, 1);
}

TEST_F(EventFighterUpdates, BothSidesWithTheUnitMaxima) {
  // The id for slot 3 with kind 999 does not match the 58130 standing there, so its value 1 is not
  // applied. The two bytes at the end are too short for another id and end the list without an
  // error.
  Route(42, BodyWriter().U32(UnitId(3, 58130)).U32(60000).U32(UnitId(4, 58128)).U32(5000).U32(UnitId(3, 999))
                .U32(1).U32(kMate).U32(300).U16(7));
  // The maximum rises from 1000 to the table's 70000 first, and the 60000 sent stays below it.
  EXPECT_EQ(U(3).MaxHp, 70000) << "no raise beyond the table's maximum";
  EXPECT_EQ(U(3).AutoControl, 1);
  EXPECT_EQ(U(3).Hp, 60000);
  EXPECT_EQ(U(3).HealMark, 1);
  EXPECT_EQ(U(4).MaxHp, 90000);
  EXPECT_EQ(U(4).AutoControl, 0) << "58128 keeps its manual control";
  EXPECT_EQ(U(4).Hp, 5000);
  EXPECT_EQ(F(1).Hp, 300);
  EXPECT_EQ(F(1).HurtMark, 1);

  // A side-2 unit with no hit points keeps them; another kind at the slot is not touched.
  U(4).Hp = 0;
  Route(42, BodyWriter().U32(UnitId(4, 58128)).U32(444));
  EXPECT_EQ(U(4).Hp, 0);
  // A unit index above 249 and a negative id end the message.
  EXPECT_THROW(Route(42, BodyWriter().U32(UnitId(250, 1)).U32(1)), RangeError);
  EXPECT_THROW(Route(42, BodyWriter().I32(-5).U32(1)), RangeError);
  // Only while a battle runs.
  SetBattleState(nullptr);
  Route(42, BodyWriter().U32(kMate).U32(1));
}

TEST_F(EventFighterUpdates, InnerForceItemTimersAndTheShoes) {
  // Both sub-codes carry the same 1500, but 29 ends at 1000 while 41 stores the full value.
  Route(29, BodyWriter().U16(1500));
  EXPECT_EQ(F(0).Mp, 1000);
  Route(41, BodyWriter().U16(1500));
  EXPECT_EQ(F(0).Mp, 1500);

  // Item numbers map to timer slots one lower: 1 uses slot 0, 2 uses slot 1 and 3 uses slot 2.
  // Slot 3 holds the poison timer.
  Route(28, BodyWriter().U32(test::kOwnId).U8(1));
  ASSERT_TRUE(S().ExtraTimers[0]);
  EXPECT_EQ(S().ExtraTimers[0]->Text, Own().GetName());
  // Kept for comparing addresses only; once the second message replaces the timer, this pointer
  // must not be dereferenced.
  const TGTime* first = S().ExtraTimers[0].get();
  Route(28, BodyWriter().U32(test::kOwnId).U8(1));
  EXPECT_NE(S().ExtraTimers[0].get(), first) << "a second pill replaces the timer";
  Route(28, BodyWriter().U32(4242).U8(2));
  EXPECT_FALSE(S().ExtraTimers[1]) << "a character off the map starts nothing";

  F(0).MovePoints = 3;
  Route(40, BodyWriter().U32(test::kOwnId).U8(3));
  EXPECT_EQ(F(0).MovePoints, 3) << "the shoes' bonus only in battle kind 13";
  // The bonus needs both kind 13 and sub-code 40. Sub-code 28 with the same item still leaves 3,
  // and sub-code 40 then gives 3 + 4 = 7.
  S().BattleKind = 13;
  Route(28, BodyWriter().U32(test::kOwnId).U8(3));
  EXPECT_EQ(F(0).MovePoints, 3);
  Route(40, BodyWriter().U32(test::kOwnId).U8(3));
  EXPECT_EQ(F(0).MovePoints, 7);
  EXPECT_TRUE(S().ExtraTimers[2]);
}

TEST_F(EventFighterUpdates, PoisoningAndItsCure) {
  Route(31, BodyWriter().U32(kMate).U8(29).U32(kMate).U8(30));
  EXPECT_EQ(F(1).PoisonCounter, 200);
  EXPECT_EQ(F(1).PoisonSteps, 200);
  ASSERT_TRUE(S().ExtraTimers[3]);
  EXPECT_EQ(S().ExtraTimers[3]->Text, "3");
  ASSERT_EQ(notes.size(), 1u) << "state 30 poisons nobody";
  EXPECT_EQ(notes[0], "Mate中了" + platform::GbkToUtf8(NpcMartials[29].artName));

  // This sub-code takes the art's name from EminentFights, where 31 used NpcMartials, and labels
  // the same timer slot 4 instead of 3.
  Route(43, BodyWriter().U32(kMate).U8(20));
  EXPECT_EQ(S().ExtraTimers[3]->Text, "4");
  EXPECT_EQ(notes.back(), "Mate中了" + platform::GbkToUtf8(EminentFights[20].artName));
  Route(43, BodyWriter().U32(kMate).U8(28));
  EXPECT_EQ(notes.size(), 2u) << "28 poisons only in the hero table's sub-code";

  // State 0 is the cure: it zeroes the counter, drops the timer and adds a note of its own.
  Route(31, BodyWriter().U32(kMate).U8(0));
  EXPECT_EQ(F(1).PoisonCounter, 0);
  EXPECT_FALSE(S().ExtraTimers[3]);
  EXPECT_EQ(notes.back(), "Mate中毒状态已解除");

  Route(45, BodyWriter().U32(kMate).U8(1));
  EXPECT_EQ(F(1).Animation1On, 1);
  EXPECT_EQ(F(1).Animation1Frame, 21);
  // Nonzero frames are planted so that the restart of the second animation is visible.
  F(1).Animation2Frames = {5, 6};
  Route(45, BodyWriter().U32(kMate).U8(2));
  EXPECT_EQ(F(1).Animation2On, 1);
  EXPECT_EQ(F(1).Animation2Frames[1], 0);
}

}  // namespace
}  // namespace xv
