// The small rule checks: battle-kind refusals, the combat skills' cost, the item and equipment
// lists, and the hot-key bar's fill and clear.
#include "messages/rule_checks.h"

#include "client/qe_gameset.h"
#include "family_test_support.h"
#include "world/martial/skill_move_timing.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Replaces the battle links with lambdas over plain fields, so a test describes a battle by
// setting fields and then calls the rule checks directly.
class RuleChecksTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    MartialBattleLink& links = MartialBattleLinks();
    // The lambdas read the fields at the time of the call, so a test can change kind or force
    // halfway without linking again.
    links.battleRunning = [this] { return battle; };
    links.battleKind = [this] { return kind; };
    links.battleEventId = [this] { return eventId; };
    links.ownFighterInnerForce = [this] { return force; };
    links.ownFighterCellY = [this] { return cellY; };
    links.weaponFitsSkill = [this](std::uint16_t) { return weaponFits; };
  }
  void TearDown() override {
    // The links are global and their lambdas point into this fixture, so they must be dropped
    // before it is destroyed.
    MartialBattleLinks() = {};
    FamilyTest::TearDown();
  }
  // The starting state is a running battle of kind 1 with a fitting weapon; each test changes only
  // what it needs.
  bool battle = true;
  int kind = 1;
  std::int32_t eventId = 0;
  std::int32_t force = 0;
  int cellY = 0;
  bool weaponFits = true;
};

TEST_F(RuleChecksTest, BattleKindRefusalsSayWhy) {
  // Test 0 refuses outside battle, 1 refuses kinds 32, 10 and 6, and 2 refuses a battle of kind 4
  // but passes kind 5 and no battle. Test 3 refuses without a word, and kind 6 is refused by test
  // 4 but not by 5.
  const struct {
    bool battle;
    int kind;
    std::uint8_t test;
    bool refused;
    const char* note;
  } cases[] = {
      {false, 0, 0, true, "非战斗中,无法使用"}, {true, 1, 0, false, nullptr},
      {true, 32, 1, true, "模拟比武,无法使用"}, {true, 10, 1, true, "门派比武,无法使用"},
      {true, 6, 1, true, "武林大会,无法使用"},  {true, 5, 1, false, nullptr},
      {false, 0, 2, false, nullptr},            {true, 4, 2, true, "非总坛战,无法使用"},
      {true, 5, 2, false, nullptr},             {false, 0, 3, true, nullptr},
      {true, 6, 4, true, "武林大会,无法使用"},  {true, 6, 5, false, nullptr},
  };
  for (const auto& c : cases) {
    services.Notes.clear();
    battle = c.battle;
    kind = c.kind;
    EXPECT_EQ(RefuseInBattleKind(c.test), c.refused) << int(c.test) << " in kind " << c.kind;
    // A null note means no notice at all, which differs from an empty one.
    EXPECT_EQ(Notes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << int(c.test);
  }
}

TEST_F(RuleChecksTest, BattlePlacesAndSpecialBattles) {
  // In kind 14 the map decides: 4302 is allowed and 1000 is not, until event 127510 allows it
  // there too.
  kind = 14;
  Own().SetMapId(4302);
  EXPECT_TRUE(IsBattleItemAllowed());
  Own().SetMapId(1000);
  EXPECT_FALSE(IsBattleItemAllowed());
  eventId = 127510;
  EXPECT_TRUE(IsBattleItemAllowed());
  kind = 10;
  OwnRole().SetFactionId(101);
  EXPECT_TRUE(IsBattleItemAllowed());
  // Without a running battle the answer is no, although the event id, kind and faction are all
  // still set.
  battle = false;
  EXPECT_FALSE(IsBattleItemAllowed());

  battle = true;
  OwnRole().ArtRules.SpecialBattleFlag = 1;
  EXPECT_TRUE(IsSpecialBattleOn());
  kind = 11;
  EXPECT_FALSE(IsSpecialBattleOn());

  Own().SetMapId(9607);
  // On map 9607 the row limit is 153, so 152 fails. Map 9614 still refuses at row 153.
  cellY = 152;
  EXPECT_FALSE(IsMapSkillLevelMet());
  cellY = 153;
  EXPECT_TRUE(IsMapSkillLevelMet());
  Own().SetMapId(9614);
  EXPECT_FALSE(IsMapSkillLevelMet());
}

TEST_F(RuleChecksTest, CombatSkillsCostForceAuraAndTheRightWeapon) {
  OwnRole().EvilAura = 15000;
  // Skill 58604 costs 300 force, so 30 is too little until the cost-cut flag brings the price down
  // to exactly 30.
  force = 30;
  EXPECT_EQ(CheckForceCost(58604), "内力不足"_gbk);
  Ctrl().CostCutFlags[0] = 1;
  EXPECT_EQ(CheckForceCost(58604), "") << "a tenth of 300";
  EXPECT_EQ(CheckForceCost(58605), "内力不足"_gbk) << "a tenth of 350";
  // 35 just covers the cut price of 58605, so the check goes on to the aura, where 15000 is not
  // enough.
  force = 35;
  EXPECT_EQ(CheckForceCost(58605), "煞气不足"_gbk) << "the aura is never cut";
  weaponFits = false;
  EXPECT_EQ(CheckForceCost(58604), "手上武器不符"_gbk);
  // The weapon still does not fit, yet the answer names the battle kind, so the kind is checked
  // before the weapon.
  kind = 10;
  EXPECT_EQ(CheckForceCost(58604), "门派比武,无法使用"_gbk);
  EXPECT_EQ(CheckForceCost(58636), "");
  // Outside battle nothing is charged or refused, even with the wrong weapon.
  battle = false;
  EXPECT_EQ(CheckForceCost(58604), "");
}

TEST_F(RuleChecksTest, ItemListsAndArts) {
  // An id of 0 means the item worn in Equipment[4]. Any other id is judged itself, so 11178 fails
  // even while 24044 is worn.
  EXPECT_FALSE(IsUniformEquipment(0));
  OwnRole().Equipment[4].ItemId = 24044;
  EXPECT_TRUE(IsUniformEquipment(0));
  EXPECT_TRUE(IsUniformEquipment(11177));
  EXPECT_FALSE(IsUniformEquipment(11178));
  EXPECT_EQ(Slot3RadiusBonus(), 0);
  // Slot 3 is index 2 of the equipment array.
  OwnRole().Equipment[2].ItemId = 45307;
  EXPECT_EQ(Slot3RadiusBonus(), 6);

  for (std::uint16_t id : {11179, 11180, 15906, 64000, 37199}) EXPECT_TRUE(IsDiscardableItem(id)) << id;
  EXPECT_FALSE(IsDiscardableItem(64001));
  // The commute mode takes 11180 off the list but leaves 11179 on it.
  Ctrl().Commute().ModeFlag = 1;
  EXPECT_FALSE(IsDiscardableItem(11180));
  EXPECT_TRUE(IsDiscardableItem(11179));

  EXPECT_TRUE(IsDrillableArt(3704));
  EXPECT_FALSE(IsDrillableArt(1026));
  EXPECT_TRUE(IsSkill10718(10718));
  EXPECT_FALSE(PetCarriesBackpack());

  Tqe_Role& role = OwnRole();
  role.MartialArts[0] = {0, 342, 0, 5500};
  role.MartialArts[1] = {0, 138, 0, 4025};
  EXPECT_FALSE(HasThirdRebirthArts());
  // Two matching arts are not enough; the third completes the set. Replacing the first one
  // afterwards breaks it again.
  role.MartialArts[2] = {0, 270, 0, 4247};
  EXPECT_TRUE(HasThirdRebirthArts());
  role.MartialArts[0] = {0, 349, 0, 5503};
  EXPECT_FALSE(HasThirdRebirthArts());
}

TEST_F(RuleChecksTest, ShortcutBarFillsTheFirstFreeCellAndClearsTheFirstMatch) {
  Tqe_GameSet& settings = CreateGameSet();
  // Occupies the first cell, so the new item has to go into the second.
  settings.HotKeyPages[0][0].ItemId = 5;
  AddToShortcutBar(700, 3, 2);
  EXPECT_EQ(settings.HotKeyPages[0][1].ItemId, 700);
  EXPECT_EQ(settings.HotKeyPages[0][1].Value, 3);
  EXPECT_EQ(settings.HotKeyPages[0][1].SubValue, 2);
  RemoveFromShortcutBar(700);
  EXPECT_EQ(settings.HotKeyPages[0][1].ItemId, 0);
  // An item id of 0 marks a free cell. With every cell at 9 the next add finds no room and must
  // change nothing.
  for (HotKeyPage& page : settings.HotKeyPages)
    for (HotKeyRecord& cell : page) cell.ItemId = 9;
  AddToShortcutBar(700, 3, 2);
  for (const HotKeyPage& page : settings.HotKeyPages)
    for (const HotKeyRecord& cell : page) EXPECT_EQ(cell.ItemId, 9);
  // The settings object is created by this test and not by the fixture, so the test destroys it as
  // well.
  DestroyGameSet();
}

}  // namespace
}  // namespace xv::test
