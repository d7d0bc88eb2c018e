// The attack a command prepares: art, level, shape, reach and spread for the player's fighter
// and for side-2 fighters, and the weapon look-ups beside them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/battle_actions.h"
#include "battle/gu_fight.h"
#include "core/text_tables_martial.h"
#include "support/battle/battle_kit.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// A battle with the player in side-1 slot 0 and one opponent in side-2 slot 3 is run through
// SetupAttack, and the art, level, shape, reach and spread left on the fighter are compared with
// tables of cases. Prepare writes the command and the art first, because SetupAttack reads them
// from the state and may overwrite the art. The ports stand in for the rest of the game: they name
// the player's id and supply the effect kind from which the shape is derived. Other tests use the
// weapon look-ups directly, with item categories faked by the fixture.
class AttackSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    role = &CreateRole();
    role->OwnId = 500;
    // The id must agree with the role's OwnId and with the side-1 fighter built below, so that
    // this fighter counts as the player's own.
    BattlePortSet().ownCharacterId = [] { return 500; };
    // The catalogue's effect kinds: the art's hundreds digit.
    BattlePortSet().startArtEffect = [this](std::int32_t art, std::int32_t tag) {
      effects.push_back({art, tag});
      // For 130201 the division gives 1302 and the remainder 2, the shape the puppet test later
      // finds saved. The result is not always the final shape: 230601 yields 6 here but ends as
      // shape 5.
      return static_cast<int>(art / 100 % 10);
    };
    state = test::BattleStateBuilder({"...", "..."}).Fighter(1, 0, 500, 1, 0, 0).Fighter(2, 3, 100300001, 2, 1, 1).Build();
  }
  void TearDown() override { DestroyRole(); }
  Human& Self() { return state->Side1[0]; }
  // Rewrites both command fields, the art and the level on each call, so an art replaced by an
  // earlier SetupAttack does not leak into the next. Reach, BattleKind and the weapon are not
  // touched; a test that changes them must reset them itself.
  void Prepare(int command, std::int32_t art, std::uint16_t level) {
    state->Current.ActionCode = state->Current.SelectedCommand = static_cast<std::uint8_t>(command);
    Self().ArtId = art;
    Self().ArtLevel = level;
    SetupAttack(*state, false, 0);
  }

  test::RecordingBattlePorts ports;
  Tqe_Role* role = nullptr;
  std::unique_ptr<TGU_Fight> state;
  std::vector<std::pair<std::int32_t, std::int32_t>> effects;
  // Gives items 2001 to 2006 the categories 1 to 6. The normal attack and the weapon code follow
  // the category, not the item number.
  test::ItemCategoryScope items{{{2001, 1}, {2002, 2}, {2003, 3}, {2004, 4}, {2005, 5}, {2006, 6}}};
};

TEST(AttackReach, BothTablesAtTheirBounds) {
  struct Case {
    std::uint16_t level;
    int player, side2;
  };
  // Neighbouring levels pin the steps: the player's reach goes from 1 to 2 between levels 2 and 3
  // and from 7 to 8 between 128 and 129, while side 2 stays at 2 through level 69 and gets 3 at
  // 70. Level 600 shows that both tables stop at 8.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 2}, Case{2, 1, 2}, Case{3, 2, 2}, Case{8, 3, 2}, Case{9, 4, 2},
                        Case{32, 5, 2}, Case{33, 6, 2}, Case{64, 6, 2}, Case{65, 7, 2}, Case{69, 7, 2},
                        Case{70, 7, 3}, Case{128, 7, 4}, Case{129, 8, 4}, Case{159, 8, 5}, Case{169, 8, 6},
                        Case{179, 8, 7}, Case{180, 8, 8}, Case{600, 8, 8}}) {
    EXPECT_EQ(ReachForLevel(c.level, false), c.player) << c.level;
    EXPECT_EQ(ReachForLevel(c.level, true), c.side2) << c.level;
  }
}

TEST_F(AttackSetup, WeaponLookUps) {
  struct Case {
    std::uint16_t item;
    std::int32_t normal;
    int code;
  };
  // Items 15901, 15902 and 15906 have no category here, so their normal attack is the one for an
  // empty hand, 801201. WeaponCode still tells them apart: 15902 gives 0 and 15906 gives 4, but
  // 15901 gives 11 like no weapon at all.
  for (const Case& c : {Case{2001, 800101, 0}, Case{2002, 800301, 2}, Case{2003, 800501, 4}, Case{2004, 800201, 1},
                        Case{2005, 800401, 3}, Case{2006, 801201, 11}, Case{0, 801201, 11}, Case{15901, 801201, 11},
                        Case{15902, 801201, 0}, Case{15906, 801201, 4}}) {
    EXPECT_EQ(NormalAttackArt(false, c.item), c.normal) << c.item;
    EXPECT_EQ(WeaponCode(c.item), c.code) << c.item;
  }
  // For side 2 the second argument goes through another mapping: 6 gives 800701, and 0 falls back
  // to 801201.
  EXPECT_EQ(NormalAttackArt(true, 6), 800701);
  EXPECT_EQ(NormalAttackArt(true, 0), 801201);

  // The list arts and the puppets by the weapon in hand (15902 counts as class 11).
  role->MartialArts[0].Id = 1001;
  role->MartialArts[1].Id = 5507;
  role->MartialArts[2].Id = 5500;
  role->MartialArts[3].Id = 5506;
  struct Held {
    std::uint16_t weapon;
    bool art5507, art5500, puppet58621, puppet58603;
  };
  // Item 15902 separates the two rules: puppet 58603 accepts it as it accepts an empty hand, but
  // art 5500 works with the empty hand alone of the three.
  for (const Held& h : {Held{2001, true, false, true, false}, Held{15902, true, false, false, true},
                        Held{0, false, true, false, true}}) {
    // Both look-ups take the weapon from equipment slot 5 of the role, not from the fighter's
    // WeaponItem.
    role->Equipment[5].ItemId = h.weapon;
    EXPECT_TRUE(UsableListArt(0).usable);
    EXPECT_EQ(UsableListArt(1).usable, h.art5507) << h.weapon;
    EXPECT_EQ(UsableListArt(2).usable, h.art5500) << h.weapon;
    EXPECT_FALSE(UsableListArt(3).usable);
    // An unusable entry still reports its art id, so a caller has to test usable and not the art.
    // A slot never filled, like index 4 below, reports art 0.
    EXPECT_EQ(UsableListArt(3).art, 5506);
    EXPECT_EQ(UsableListArt(4).art, 0);
    EXPECT_EQ(PuppetFitsWeapon(58621), h.puppet58621) << h.weapon;
    EXPECT_EQ(PuppetFitsWeapon(58603), h.puppet58603) << h.weapon;
  }
  EXPECT_FALSE(PuppetFitsWeapon(58636));
}

TEST_F(AttackSetup, PlayerAttacksByArtCommandAndKind) {
  struct Case {
    const char* what;
    int command;
    std::int32_t art;
    std::uint16_t level;
    std::uint8_t kind;
    int shape, reach, spread;
  };
  // Reach starts from the level table and is then adjusted. Level 129 gives 8, doubled to 16 and
  // capped at 10; level 20 gives 5, which group 2613 doubles to 10 and caps at 8. Kind 11 turns
  // the same 5 into 7.
  const std::vector<Case> cases = {
      {"a wide art doubles its reach up to 10", 3, 230601, 129, 0, 5, 10, 4},
      {"sealing points reach half", 19, 120101, 33, 0, 1, 4, 0},
      {"an art attack of shape 2 spreads as far as it reaches", 3, 130201, 20, 0, 2, 5, 5},
      {"shape 4 spreads one from level 9", 3, 130401, 9, 0, 4, 4, 1},
      {"hidden weapons do not spread", 4, 130401, 9, 0, 4, 4, 0},
      {"inner action 1 of group 1000 has no reach", 17, 100001, 40, 0, 0, 0, 0},
      {"group 1905 outside the special fights", 5, 190501, 100, 0, 5, 0, 0},
      {"group 2613 doubles up to 8", 5, 261301, 20, 0, 3, 8, 1},
      {"kind 11 troops", 3, 130201, 20, 11, 10, 7, 1},
      {"kind 15 replaces everything", 3, 230601, 129, 15, 5, 1, 0},
      {"the battleground keeps the reach", 5, 130401, 1, 19, 8, 0, 0},
  };
  for (const Case& c : cases) {
    state->BattleKind = c.kind;
    Self().TroopType = 3;
    // Cleared for each row because the battleground case keeps whatever reach is there; without
    // this it would show the result of the row before.
    Self().Reach = 0;
    state->Current.ActionSub = 1;
    Prepare(c.command, c.art, c.level);
    EXPECT_EQ(Self().AttackShape, c.shape) << c.what;
    EXPECT_EQ(Self().Reach, c.reach) << c.what;
    EXPECT_EQ(Self().Spread, c.spread) << c.what;
  }
}

TEST_F(AttackSetup, TheOwnBattlegroundHeroAttacksOrCastsItsChosenSkill) {
  struct Case {
    const char* what;
    bool open;
    std::int32_t locked;
    std::uint8_t mode, skill, aiming;
    std::int32_t skillId;
    std::int32_t art;
    int shape, reach, spread;
  };
  // The art prepared is 130201 at level 1; before the hero rules the battleground gives shape 8,
  // keeps the reach (3) and spreads nothing.
  const std::vector<Case> cases = {
      {"the plain attack takes the hero's reach", true, 500, 1, 0, 0, 0, 130201, 8, 6, 1},
      {"aiming 0 strikes a cell", true, 500, 3, 2, 0, 4120, 412001, 4, 4, 2},
      {"aiming 1 as 0", true, 500, 3, 2, 1, 4120, 412001, 4, 4, 2},
      {"aiming 2", true, 500, 3, 2, 2, 4120, 412001, 1, 4, 2},
      {"aiming 3", true, 500, 3, 5, 3, 4120, 412001, 8, 4, 2},
      {"another aiming keeps the shape", true, 500, 3, 2, 7, 4120, 412001, 8, 4, 2},
      {"skill 4110 has no area", true, 500, 3, 2, 0, 4110, 411001, 4, 4, 0},
      {"skill 4126 has no area", true, 500, 3, 2, 0, 4126, 412601, 4, 4, 0},
      {"no skill chosen", true, 500, 3, 0, 0, 4120, 130201, 8, 3, 0},
      {"moving keeps the reach", true, 500, 0, 2, 0, 4120, 130201, 8, 3, 0},
      {"holding keeps the reach", true, 500, 2, 2, 0, 4120, 130201, 8, 3, 0},
      {"another player's hero shown", true, 600, 1, 0, 0, 0, 130201, 8, 3, 0},
      {"the screen closed", false, 500, 1, 0, 0, 0, 130201, 8, 3, 0},
  };
  // Kind 19 is the battleground; the hero rules are tried on top of its own shape and reach rules.
  state->BattleKind = 19;
  for (const Case& c : cases) {
    BattlegroundView view;
    view.commandMode = c.mode;
    view.lockedHeroId = c.locked;
    // The hero's reach 6, the skill's reach 4, its area 2 and the fighter's earlier reach 3 all
    // differ, so the number that comes out tells which source was used.
    view.heroReach = 6;
    view.chosenSkill = c.skill;
    // The skill's art is its id times 100 plus 1: 4120 becomes 412001. This happens in mode 3 with
    // a chosen skill; with chosenSkill 0 the prepared 130201 stays.
    view.skillId = c.skillId;
    // Aimings 0 and 1 give shape 4 and aiming 2 gives shape 1. Aimings 3 and 7 both end at the
    // battleground's own 8, so in those rows the art, reach and spread are what show that the
    // skill was applied.
    view.skillAiming = c.aiming;
    view.skillReach = 4;
    view.skillArea = 2;
    // Captures copies, because the port keeps the callable after this iteration's view has gone
    // out of scope.
    BattlePortSet().battlegroundView = [open = c.open, view]() -> std::optional<BattlegroundView> {
      if (!open) return std::nullopt;
      return view;
    };
    // Prepare leaves Reach alone, so a result of 3 means that no hero rule changed it.
    Self().Reach = 3;
    Prepare(3, 130201, 1);
    EXPECT_EQ(Self().ArtId, c.art) << c.what;
    EXPECT_EQ(Self().AttackShape, c.shape) << c.what;
    EXPECT_EQ(Self().Reach, c.reach) << c.what;
    EXPECT_EQ(Self().Spread, c.spread) << c.what;
  }
}

TEST_F(AttackSetup, FirearmsPuppetsAndTheKindFiveRoles) {
  // This weapon overrides the prepared art and level: 50 becomes 1, and the reach is 12 although
  // the level table gives 1 for level 1.
  Self().WeaponItem = 14906;
  Prepare(3, 130201, 50);
  EXPECT_EQ(Self().ArtId, 397901);
  EXPECT_EQ(Self().ArtLevel, 1);
  EXPECT_EQ(Self().Reach, 12);
  // Put back to zero so that the puppet case below starts without the firearm.
  Self().WeaponItem = 0;

  // The puppet keeps the prepared art and replaces it; a later kind rule still wins.
  state->PuppetItem = 58608;  // the second group, third place
  Prepare(3, 130201, 50);
  EXPECT_EQ(state->PuppetSavedArt, 130201);
  EXPECT_EQ(state->PuppetSavedLevel, 50);
  // The saved shape is that of 130201, taken before the puppet's art replaces it.
  EXPECT_EQ(state->PuppetSavedShape, 2);
  EXPECT_EQ(Self().ArtId, 550801);
  EXPECT_EQ(Self().ArtLevel, 300);
  EXPECT_EQ(Self().AttackShape, 0);
  EXPECT_EQ(Self().Reach, 8);
  // The puppet is still set, yet reach 8 becomes 1 and its art becomes 800901, so the kind rule
  // runs after the puppet rule.
  state->BattleKind = 15;
  Prepare(3, 130201, 50);
  EXPECT_EQ(Self().Reach, 1);
  EXPECT_EQ(Self().ArtId, 800901);
  state->PuppetItem = 0;

  state->BattleKind = 5;
  Self().Kind5Role = 2;
  // Role 2 in kind 5 replaces art and level together; the 300 read back below is not the 50 passed
  // here.
  Prepare(3, 130201, 50);
  EXPECT_EQ(Self().ArtId, 100601);
  EXPECT_EQ(Self().Reach, 8);
  EXPECT_EQ(Self().Spread, 8);
  EXPECT_EQ(Self().ArtLevel, 300);
}

TEST_F(AttackSetup, SideTwoFighters) {
  Human& h = state->Side2[3];
  struct Case {
    std::int32_t kind;
    std::int32_t art;
    std::uint16_t level;
    std::uint8_t performing;
    int reach, spread;
  };
  // Levels 69 and 70 straddle a step of the side-2 table, 2 to 3. Kind 44005 gets 17 whatever that
  // table says for level 10. Kind 38520 at level 65 gets 7, where the side-2 table holds 2 and the
  // player's table 7.
  for (const Case& c : {Case{40001, 130201, 69, 0, 2, 1}, Case{40001, 130201, 70, 3, 3, 3},
                        Case{40001, 130801, 59, 3, 2, 0}, Case{40001, 130401, 59, 4, 2, 1},
                        Case{44005, 130401, 10, 0, 17, 0}, Case{38520, 130401, 65, 0, 7, 1}}) {
    h.Kind = c.kind;
    h.ArtId = c.art;
    h.ArtLevel = c.level;
    h.Performing = c.performing;
    SetupAttack(*state, true, 3);
    EXPECT_EQ(h.Reach, c.reach) << c.kind << "/" << c.level;
    EXPECT_EQ(h.Spread, c.spread) << c.kind << "/" << c.level;
  }
  // Relies on kind 38520 being the last row, as does the effect check below; a row added after it
  // would change what both see.
  EXPECT_EQ(state->Tactics[3].Reach, 7) << "kind 38520 keeps its reach in its tactics";
  // The effect tag for side-2 slot 3 is 1003, so it carries the slot as well as the side.
  EXPECT_EQ(effects.back(), std::make_pair(130401, 1003));
  h.Kind = 44008;
  h.ShortName.Assign("x");
  SetupAttack(*state, true, 3);
  // Kind 44008 overrides the art left from the last row, and the name set just above is wiped in
  // the same call.
  EXPECT_EQ(h.ArtId, 380601);
  EXPECT_TRUE(h.ShortName.View().empty());
}

}  // namespace
}  // namespace xv
