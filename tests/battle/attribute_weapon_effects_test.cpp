// Message 50's attribute-weapon effects on the running battle's fighters (79, 81, 85).
#include <gtest/gtest.h>

#include "battle/attribute_weapon_effects.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

// Sub-codes 79, 81 and 85 are routed straight to their handlers, without the outer dispatcher, and
// their marks are read back from side 1. Sub-code 79 puts effects and guards on, 81 changes a
// guard's amount and 85 takes effects off. Slot 0 is the player; slots 1 and 2 share id 501 on
// purpose. Battle state, stage and rebuild hook are global, so TearDown clears all three.
class AttributeEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAttributeEffectSubCodes(router);
    // Stores the flag's value at the moment of the call, which is how the test sees the order of
    // rebuild and flag.
    AttributeEffectCommandRebuild() = [this](TGU_Fight& f) { rebuiltWithFlag.push_back(f.EffectActive[32]); };
    auto state = test::BattleStateBuilder({"....", "....", "....", "...."})
                     .Fighter(1, 0, 500, 1, 0, 0)
                     .Fighter(1, 1, 501, 1, 1, 1)
                     .Fighter(1, 2, 501, 1, 2, 2)
                     .Build();
    state->FighterCount = 3;
    SetBattleState(std::move(state));
    ctrl = &CreateStageCtrl({});
  }
  void TearDown() override {
    SetBattleState(nullptr);
    AttributeEffectCommandRebuild() = nullptr;
    DestroyStageCtrl();
  }
  void Route(std::uint8_t sub, const fixture::BodyWriter& body) { router.Route(*ctrl, sub, body.Body()); }
  Human& F(int slot) { return BattleState()->Side1[static_cast<std::size_t>(slot)]; }

  SubCodeRouter router;
  Tqe_StageCtrl* ctrl = nullptr;
  std::vector<int> rebuiltWithFlag;
};

TEST_F(AttributeEffects, EffectsGoOnTheFirstFighterOfTheIdAndGuardKindsThreeAndFour) {
  // Records follow each other without a count: id, kind, guard kind, amount and a last number.
  // Kind k marks index k - 1, so kind 3 sets entry 2; for the player it also sets EffectActive[29
  // + k], here 32 and 30.
  Route(79, fixture::BodyWriter().U32(501).U8(3).U16(7).U32(900).U16(2).U32(500).U8(3).U16(8).U32(50).U16(1)
                .U32(500).U8(1).U16(9).U32(60).U16(4));
  EXPECT_EQ(F(1).AttributeEffects[2], 1);
  EXPECT_EQ(F(2).AttributeEffects[2], 0) << "only the first fighter with the id";
  EXPECT_EQ(F(1).GuardAmount, 900);
  EXPECT_EQ(F(0).GuardKind, 8) << "kind 1 leaves the guard alone";
  EXPECT_EQ(BattleState()->EffectActive[32], 1);
  EXPECT_EQ(BattleState()->EffectActive[30], 1);
  // The player's two records each trigger a rebuild: the first still sees 0, the second sees the 1
  // left by the first.
  EXPECT_EQ(rebuiltWithFlag, (std::vector<int>{0, 1})) << "the menu is rebuilt before the flag is set";

  Route(81, fixture::BodyWriter().U32(501).U32(1000));
  EXPECT_EQ(F(1).GuardDecrease, 0) << "no decrease shown for a rise";
  F(1).GuardCounter = 40;
  Route(81, fixture::BodyWriter().U32(501).U32(700));
  // Measured from the 1000 of the message before: 1000 - 700 = 300.
  EXPECT_EQ(F(1).GuardDecrease, 300);
  EXPECT_EQ(F(1).GuardCounter, 0);
  EXPECT_EQ(F(1).GuardAmount, 700);

  Route(85, fixture::BodyWriter().U32(501).U8(3).U8(1).U32(500).U8(3).U8(2));
  EXPECT_EQ(F(1).AttributeEffects[2], 0);
  EXPECT_EQ(F(1).GuardAmount, 700) << "mode 1 for another fighter clears only its flag";
  EXPECT_EQ(BattleState()->EffectActive[32], 1) << "mode 2 keeps the own flag";
  EXPECT_EQ(F(0).GuardAmount, 0);
  EXPECT_EQ(F(0).GuardKind, 0);
}

TEST_F(AttributeEffects, KindsOutsideOneToFourEndTheMessageKeepingWhatWasApplied) {
  EXPECT_THROW(Route(79, fixture::BodyWriter().U32(500).U8(2).U16(0).U32(0).U16(0).U32(501).U8(5).U16(0).U32(0).U16(0)),
               RangeError);
  // The valid first record stays applied when the second throws; nothing is rolled back.
  EXPECT_EQ(F(0).AttributeEffects[1], 1);
  EXPECT_THROW(Route(85, fixture::BodyWriter().U32(500).U8(0).U8(1)), RangeError);
  SetBattleState(nullptr);
  Route(79, fixture::BodyWriter().U32(500).U8(9));  // outside a battle nothing is read
}

}  // namespace
}  // namespace xv
