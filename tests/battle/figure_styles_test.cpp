/*
 * Checks which effect code and style a fighter's figure gets, how a fighter with an owner is drawn
 * in that owner's dress, and how the smoke, fire and wood animations start, advance and block one
 * another. The tests write fields straight into the global battle state, call the control and
 * compare return values, captured draw requests or picture counters. Because that state persists
 * between rounds, fighters or counters are reset before they are reused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

class FigureStylesTest : public ::testing::Test {
 protected:
  FigureStylesTest() {
    ResetBattleCtrl();
    SetBattleState(test::BattleStateBuilder({"..."}).Build());
    BattlePorts& p = BattlePortSet();
    p.ownCharacterId = [] { return 120; };
    p.drawDressedFigure = [this](const BattleFigureDraw& d) { drawn.push_back(d); };
    // Looks exist for ids 120 and 300 alone; another id yields nothing, which the unknown owner
    // case below relies on.
    p.fighterLook = [this](std::int32_t id) -> std::optional<BattleLook> {
      if (id == 120) return own;
      if (id == 300) return BattleLook{2, {0xFFFE, 5, 6}};
      return std::nullopt;
    };
  }
  ~FigureStylesTest() override {
    ResetBattlePorts();
    ResetBattleCtrl();
  }
  static TGU_Fight& F() { return *BattleState(); }
  static TGU& Gu() { return BattleCtrl(); }
  static Human& H(int i) { return F().AllFighters[static_cast<std::size_t>(i)]; }

  std::vector<BattleFigureDraw> drawn;
  BattleLook own{1, {3300, 7, 8}};
};

// The order of precedence shows in the table: in mode 0, stance 8 gives 10 even with the cursor
// and area flags set, those flags give 8 over a coma, and the status list comes after them. A
// battleground mark replaces the list's code, but only in that battle kind and not in mode 2.
TEST_F(FigureStylesTest, StatusEffectCodesFollowTheListOrderAndTheOverrides) {
  struct Case {
    const char* what;
    std::uint8_t mode;
    std::vector<int> counters;  // status counters set to 1
    std::uint8_t kind = 0;
    std::int32_t fighterKind = 0;
    std::uint8_t onCursor = 0, inArea = 0, stance = 0;
    // -1 means no mark; 0 is a real index, used by the mode 2 case.
    int groundMark = -1;
    std::uint8_t expected;
  };
  const std::vector<Case> cases = {
      {"paralysis and coma: coma first", 0, {kStatusParalysis, kStatusComa}, 0, 0, 0, 0, 0, -1, 7},
      {"internal injury alone", 0, {kStatusInternalInjury}, 0, 0, 0, 0, 0, -1, 6},
      {"the first of the shifted counters", 0, {27, 21}, 0, 0, 0, 0, 0, -1, 28},
      {"one of the four grouped counters", 0, {16}, 0, 0, 0, 0, 0, -1, 4},
      {"confusion before bleeding", 0, {kStatusBleeding, kStatusConfusion}, 0, 0, 0, 0, 0, -1, 9},
      {"nothing set", 0, {}, 0, 0, 0, 0, 0, -1, 0},
      {"special stance wins", 0, {kStatusComa}, 0, 0, 1, 1, 8, -1, 10},
      {"area mark", 0, {kStatusComa}, 0, 0, 0, 1, 0, -1, 8},
      {"cursor in mode 0", 0, {kStatusComa}, 0, 0, 1, 0, 0, -1, 8},
      {"cursor on a kind 50000..50005: the list decides", 0, {kStatusComa}, 0, 50003, 1, 0, 0, -1, 7},
      {"mode 1 ignores the state", 1, {kStatusComa}, 0, 0, 0, 0, 8, -1, 0},
      {"mode 1 on the cursor", 1, {}, 0, 0, 1, 0, 0, -1, 8},
      {"battleground mark overrides", 0, {kStatusComa}, kBattlegroundKind, 0, 0, 0, 0, 3, 21},
      {"battleground marks elsewhere count not", 0, {kStatusComa}, 4, 0, 0, 0, 0, 3, 7},
      {"battleground marks in mode 2 count not", 2, {}, kBattlegroundKind, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh Human drops the counters and marks of the previous case, which would otherwise add
    // up.
    H(3) = Human{};
    // The counters are set before the single call, so their order within a case has no influence;
    // the control's own list decides.
    for (int s : c.counters) H(3).Status[static_cast<std::size_t>(s)] = 1;
    F().BattleKind = c.kind;
    H(3).Kind = c.fighterKind;
    H(3).OnCursor = c.onCursor;
    H(3).InArea = c.inArea;
    H(3).Stance = c.stance;
    if (c.groundMark >= 0) H(3).GroundRuleMarks[static_cast<std::size_t>(c.groundMark)] = 1;
    EXPECT_EQ(Gu().StatusEffectCode(c.mode, 3), c.expected);
  }
  // Mode 2 reads the fighter the figure stands for; a bad index gives no code.
  H(3) = Human{};
  // Fighter 3 has no status itself and points at fighter 7. Mode 2 therefore finds the deviation
  // and gives 5, while mode 0 looks at fighter 3 and gives 0.
  H(3).ObjectIndex = 7;
  H(7).Status[kStatusQiDeviation] = 1;
  EXPECT_EQ(Gu().StatusEffectCode(2, 3), 5);
  EXPECT_EQ(Gu().StatusEffectCode(0, 3), 0);
  H(3).ObjectIndex = 900;
  EXPECT_EQ(Gu().StatusEffectCode(2, 3), 0);
  // The wooden figure with its big hit-point pool.
  H(3) = Human{};
  H(3).Id = 100000001;
  H(3).Kind = 60399;
  H(3).Hp = 1000000;
  H(3).Status[kStatusComa] = 1;
  EXPECT_EQ(Gu().StatusEffectCode(0, 3), 1);
  // 1000000 is the last value with the special code 1. One point more and the coma set above shows
  // again as 7.
  H(3).Hp = 1000001;
  EXPECT_EQ(Gu().StatusEffectCode(0, 3), 7);
  EXPECT_EQ(Gu().StatusEffectCode(0, 600), 0);
}

TEST_F(FigureStylesTest, FigureStylesByKindPerformingAndRole) {
  BattlePortSet().playerTableIds = [] { return std::array<std::int32_t, 2>{77, 77}; };
  struct Case {
    std::uint8_t kind, performing, stance, role;
    std::int32_t fighterKind;
    std::uint8_t proposed, expected;
  };
  // The proposed style passes through unless a rule replaces it. Stance 8 turns 4 into 1; in kind
  // 19 the performing value decides, so 7 becomes 1 for performing 1 but 3 for performing 4. Kind
  // 77 equals both table ids, which turns 3 into 5 yet leaves 2 alone, and kind 5 goes by role.
  const std::vector<Case> cases = {
      {0, 0, 8, 0, 0, 4, 1},      {11, 1, 0, 0, 77, 3, 3},     {19, 1, 0, 0, 0, 7, 1},   {19, 4, 0, 0, 0, 7, 3},
      {19, 173, 0, 0, 0, 7, 3},   {19, 7, 0, 0, 0, 3, 2},      {0, 0, 0, 0, 77, 3, 5},   {0, 0, 0, 0, 77, 2, 2},
      {5, 0, 0, 1, 0, 4, 3},      {5, 0, 0, 2, 0, 7, 1},       {5, 0, 0, 0, 0, 7, 7},    {0, 0, 0, 0, 0, 6, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " performing " << int(c.performing));
    H(2) = Human{};
    F().BattleKind = c.kind;
    H(2).Performing = c.performing;
    H(2).Stance = c.stance;
    H(2).Kind5Role = c.role;
    H(2).Kind = c.fighterKind;
    EXPECT_EQ(Gu().FigureStyle(c.proposed, 2), c.expected);
  }
  // The two kept ids must both match.
  BattlePortSet().playerTableIds = [] { return std::array<std::int32_t, 2>{77, 78}; };
  // Same setup as the row that turned 3 into 5; with ids 77 and 78 the proposed 3 stays.
  F().BattleKind = 0;
  H(2) = Human{};
  H(2).Kind = 77;
  EXPECT_EQ(Gu().FigureStyle(3, 2), 3);
}

// Entry 9 supplies the picture and fighter 4 the owner, pose and state. One unit is changed step
// by step, so later parts inherit what earlier ones set.
TEST_F(FigureStylesTest, OwnedFightersWearTheirOwnersDress) {
  H(9).NpcPicture = 515;
  Human& unit = H(4);
  unit.OwnerId = 120;
  unit.Performing = 3;
  unit.Pose = 2;
  unit.StepCount = 29;
  unit.Status[kStatusBleeding] = 1;
  // The unit stands for itself here, so the effect is read from its own bleeding counter.
  unit.ObjectIndex = 4;
  Gu().DrawOwnedFighter(9, 4, 100, 200, 3, 6);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].picture, 515);
  EXPECT_EQ(drawn[0].dress, (std::array<std::int32_t, 3>{3300, 7, 8}));
  // 29 mod 12 is 5, which replaces the frame 3 passed in the call.
  EXPECT_EQ(drawn[0].frame, 5) << "the walking pose takes the step count mod 12";
  EXPECT_EQ(drawn[0].style, 4);
  EXPECT_EQ(drawn[0].effect, 1) << "the own unit shows the state of the fighter it stands for";
  EXPECT_EQ(drawn[0].facing, 6);

  // Another owner: effect 7, wearing the sect's robe over the own look.
  drawn.clear();
  unit.OwnerId = 300;
  unit.Performing = 9;
  Gu().DrawOwnedFighter(9, 4, 100, 200, 3, 6);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].dress[0], -2);
  EXPECT_EQ(drawn[0].effect, 7);
  EXPECT_EQ(drawn[0].style, 7);
  // With Performing 9 the step count no longer counts, and the frame is the 3 from the call.
  EXPECT_EQ(drawn[0].frame, 3);

  // A jump: shadow below, the figure raised by the jump height.
  drawn.clear();
  unit.LightnessOn = 1;
  unit.JumpHeight = 40;
  Gu().DrawOwnedFighter(9, 4, 100, 200, 3, 6);
  // The shadow has to be requested first so that the figure covers it. From y 200 it goes 10 down
  // to 210, and the figure goes 40 up to 160.
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_TRUE(drawn[0].shadow);
  EXPECT_EQ(drawn[0].y, 210);
  EXPECT_FALSE(drawn[1].shadow);
  EXPECT_EQ(drawn[1].y, 160);

  // Nothing for a hidden fighter, an unknown owner or an entry without a picture.
  struct Nothing {
    const char* what;
    std::uint8_t hidden;
    std::int32_t owner;
    std::uint16_t entry;
  };
  for (const Nothing& n : {Nothing{"hidden", 1, 120, 9}, Nothing{"unknown owner", 0, 55, 9},
                           Nothing{"no picture", 0, 120, 10}, Nothing{"entry out of range", 0, 120, 700}}) {
    SCOPED_TRACE(n.what);
    drawn.clear();
    unit.Hidden = n.hidden;
    unit.OwnerId = n.owner;
    Gu().DrawOwnedFighter(n.entry, 4, 100, 200, 3, 6);
    // LightnessOn is still set from the jump, so an empty list means that the shadow is left out
    // as well as the figure.
    EXPECT_TRUE(drawn.empty());
  }
}

class FieldAnimationTest : public FigureStylesTest {
 protected:
  // Runs after the base constructor has reset the control, so the pictures put in place here are
  // not thrown away again.
  FieldAnimationTest() {
    for (auto& p : Gu().GiantMonsterPictures) p = std::make_unique<TMyImage>("x", MyImageArchives{});
  }
};

// The second argument is the trigger. Once started, the smoke advances by itself on calls with
// trigger 0. The rows match a counter from 1 to 11 halved: 1 gives 0, 2 and 3 give 1, 10 and 11
// give 5.
TEST_F(FieldAnimationTest, SmokeShowsItsRowsOnceAndEndsIdle) {
  std::vector<std::int32_t> rows;
  Gu().PlaySmoke(0, 0, 0, 0);
  EXPECT_EQ(Gu().SmokePicture()->Counter, 0) << "no trigger: stays idle";
  Gu().PlaySmoke(0, 3, 0, 0);
  rows.push_back(Gu().SmokePicture()->Row);
  // The limit of 30 rows ends the loop should the counter never return to 0.
  while (Gu().SmokePicture()->Counter != 0 && rows.size() < 30) {
    Gu().PlaySmoke(0, 0, 0, 0);
    rows.push_back(Gu().SmokePicture()->Row);
  }
  EXPECT_EQ(rows, (std::vector<std::int32_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
}

TEST_F(FieldAnimationTest, FireRunsTenRowsAndWoodHoldsBackFireAndSmoke) {
  int frames = 0;
  Gu().PlayFire(3, 0, 0);
  // The increment in the loop head counts the starting call, so frames is the number of PlayFire
  // calls including the one that goes idle.
  for (++frames; Gu().FirePicture()->Counter != 0 && frames < 40; ++frames) Gu().PlayFire(0, 0, 0);
  EXPECT_EQ(frames, 17) << "counter 1..17, idle once (counter div 2) mod 10 reaches 9";

  Gu().PlayWood(3, 0, 0);
  EXPECT_EQ(F().WoodPlaying, 1);
  // Both calls carry a trigger that would start them otherwise; the counters stay 0 because the
  // wood is playing.
  Gu().PlayFire(3, 0, 0);
  Gu().PlaySmoke(1, 3, 0, 0);
  EXPECT_EQ(Gu().FirePicture()->Counter, 0);
  EXPECT_EQ(Gu().SmokePicture()->Counter, 0);
  // The counter is tested before the call, since another call with trigger 3 after the end would
  // start the wood afresh.
  for (int i = 0; i < 20 && Gu().WoodPicture()->Counter != 0; ++i) Gu().PlayWood(3, 0, 0);
  EXPECT_EQ(Gu().WoodPicture()->Counter, 0);
  EXPECT_EQ(F().WoodPlaying, 0);
  Gu().PlayFire(3, 0, 0);
  EXPECT_NE(Gu().FirePicture()->Counter, 0);
}

// The three refused cases differ from the running one in a single condition: fallen, another
// fighter kind, another battle kind.
TEST_F(FieldAnimationTest, TheEventFireRunsOnlyForTheGuardedFighterOfKindEight) {
  struct Case {
    std::uint8_t kind;
    std::int32_t fighterKind;
    std::uint8_t fallen;
    bool runs;
  };
  for (const Case& c : {Case{8, 50002, 0, true}, Case{8, 50002, 1, false}, Case{8, 50001, 0, false},
                        Case{7, 50002, 0, false}}) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.fighterKind << " " << int(c.fallen));
    // The running case leaves both counters above zero, and they would make the following cases
    // look as if they ran.
    Gu().SmokePicture()->Counter = 0;
    Gu().WoodPicture()->Counter = 0;
    F().BattleKind = c.kind;
    F().Side2[0].InUse = 1;
    F().Side2[0].Kind = c.fighterKind;
    F().Side2[0].Fallen = c.fallen;
    // The trigger is present in all four cases, so a refusal cannot come from a missing trigger.
    F().EventTrigger = 3;
    Gu().DrawEventFire();
    // Smoke starts first; the wood then starts too, so both run.
    EXPECT_EQ(Gu().SmokePicture()->Counter != 0, c.runs);
    EXPECT_EQ(Gu().WoodPicture()->Counter != 0, c.runs);
  }
}

}  // namespace
}  // namespace xv
