// Battle kind 19 sees the battleground screen through its ports: the followed hero, its plain
// attack's reach and the chosen skill's area from the hero table, and the screen's camera moves.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/rov_warkind_19_form.h"

namespace xv::test {
namespace {

class BattlegroundLink : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattlePorts();
    ResetBattlefieldData();
    FreeBattlegroundPanel();
    app::ConnectBattlegroundToBattle();
    HeroEntry(4).AttackReach = 6;
    SkillLevelEntry& skill = HeroEntry(4).Skills[1][2];  // skill 2, level 3
    skill.SkillId = 4120;
    skill.Reach = 5;
    skill.AimingMode = 2;
    skill.SecondReach = 300;
    HeroEntry(4).Skills[1][0].SecondReach = 1;
    BattlefieldPlayer& own = BattlefieldPlayerRecord(2);
    own.PlayerId = 500;
    own.Hero = 4;
    own.SkillLevels = {1, 3, 0, 0, 0};
    own.Items[2].Id = 32229;
    BattlefieldPlayer& other = BattlefieldPlayerRecord(11);
    other.PlayerId = 600;
    other.Hero = 4;
  }
  void TearDown() override {
    FreeBattlegroundPanel();
    ResetBattlefieldData();
    ResetBattlePorts();
  }
};

TEST_F(BattlegroundLink, TheBattleReadsTheFollowedHeroAndItsChosenSkill) {
  const BattlePorts& ports = BattlePortSet();
  EXPECT_FALSE(ports.battlegroundView()) << "no screen";
  ports.showBattlegroundScreen();
  Trov_Warkind_19_Form& panel = *BattlegroundPanel();
  panel.OwnRecord = 2;
  panel.ShowOwnRecord();
  panel.ChosenSkill = 2;
  panel.CommandMode = 3;
  std::optional<BattlegroundView> view = ports.battlegroundView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->commandMode, 3);
  EXPECT_EQ(view->lockedHeroId, 500);
  EXPECT_EQ(view->lockedHero, 4);
  EXPECT_EQ(view->heroReach, 6);
  EXPECT_EQ(view->skillId, 4120);
  EXPECT_EQ(view->skillAiming, 2);
  EXPECT_EQ(view->skillReach, 5);
  EXPECT_EQ(view->skillArea, 255) << "the area at the slot's level, at most 255";
  EXPECT_FALSE(view->miniMapPending);

  // The camera follows another player once, then comes back with the own skill levels.
  EXPECT_FALSE(ports.lockBattlegroundHero(700));
  EXPECT_TRUE(ports.lockBattlegroundHero(600));
  EXPECT_FALSE(ports.lockBattlegroundHero(600));
  EXPECT_EQ(ports.battlegroundView()->lockedHeroId, 600);
  panel.Slot(2).Level = 0;
  ports.lockOwnBattlegroundHero();
  EXPECT_EQ(ports.battlegroundView()->lockedHeroId, 500);
  EXPECT_EQ(panel.Slot(2).Level, 3);

  ports.setBattlegroundCommandMode(1);
  ports.setBattlegroundSkillMode(1);
  EXPECT_EQ(panel.CommandMode, 1);
  EXPECT_EQ(panel.SkillMode, 1);

  // The item waiting for the mini-map is the shown hero's third.
  panel.MiniMapItemSlot = 3;
  EXPECT_TRUE(ports.battlegroundView()->miniMapPending);
  EXPECT_EQ(ports.battlegroundSkill().pendingSlot, 3);
  EXPECT_EQ(ports.battlegroundSkill().slotValue, 32229);
  ports.clearPendingBattlegroundSlot();
  EXPECT_EQ(panel.MiniMapItemSlot, 0);
  EXPECT_EQ(ports.battlegroundSkill().pendingSlot, 0);
  panel.Visible = false;
  EXPECT_FALSE(ports.battlegroundView()) << "a hidden screen";
}

// The fighter made from a roster record wears that record's effect entries of kind 1; the item
// effects (kind 2) and the other records are not worn.
TEST_F(BattlegroundLink, AFightersEquipmentSetIsItsRecordsWornEntries) {
  BattlefieldPlayer& own = BattlefieldPlayerRecord(2);
  own.Effects[0] = {1, 4167, 0};
  own.Effects[1] = {2, 32210, 5};
  own.Effects[3] = {1, 4110, 0};
  own.Effects[11] = {3, 4300, 0};
  const auto& worn = BattlePortSet().equipmentSetItems;
  ASSERT_TRUE(worn);
  const std::array<std::uint16_t, 12> expected = {4167, 0, 0, 4110, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(worn(2), expected);
  for (const int set : {0, 11, 15, -1}) EXPECT_EQ(worn(set), (std::array<std::uint16_t, 12>{})) << set;
}

TEST_F(BattlegroundLink, TheBattleReadsTheChosenSlotsCooldownAndTheHoldFlag) {
  const BattlePorts& ports = BattlePortSet();
  EXPECT_FALSE(ports.battlegroundHold()) << "no screen";
  EXPECT_EQ(ports.battlegroundSkill().cooldownSeconds, 0u);
  ports.showBattlegroundScreen();
  Trov_Warkind_19_Form& panel = *BattlegroundPanel();
  EXPECT_FALSE(ports.battlegroundHold());
  panel.Hold = 1;
  EXPECT_TRUE(ports.battlegroundHold());
  panel.CommandMode = 2;
  panel.Hold = 0;
  EXPECT_FALSE(ports.battlegroundHold()) << "the hold command is not the flag";

  panel.Slot(1) = {.SkillId = 4101, .Kind = 1, .Cooldown = 3, .LastUse = 700};
  panel.Slot(2) = {.SkillId = 4120, .Kind = 2, .Cooldown = 8, .LastUse = 5000};
  panel.Slot(3) = {.SkillId = 4121, .Kind = 2, .Cooldown = 12, .LastUse = 0};
  struct Case {
    std::uint8_t chosen;
    std::uint8_t state;
    std::uint32_t cooldownSeconds, stampMs;
  };
  const Case cases[] = {
      {0, 0, 0, 0},     // no slot chosen
      {2, 2, 8, 5000},  // an aimed skill used at 5000
      {3, 0, 12, 0},    // never used: ready whatever its cooldown
      {1, 1, 3, 700},   // the slot's kind stands as it is
      {6, 0, 0, 0},     // beyond the slots
  };
  for (const Case& c : cases) {
    panel.ChosenSkill = c.chosen;
    const BattlegroundSkill skill = ports.battlegroundSkill();
    EXPECT_EQ(skill.state, c.state) << "slot " << int{c.chosen};
    EXPECT_EQ(skill.cooldownSeconds, c.cooldownSeconds) << "slot " << int{c.chosen};
    EXPECT_EQ(skill.stampMs, c.stampMs) << "slot " << int{c.chosen};
    EXPECT_EQ(skill.kind, 0) << "no skill kinds kept by the screen";
    EXPECT_EQ(skill.slotMode, 0);
    EXPECT_EQ(skill.pendingSlot, 0);
  }
}

}  // namespace
}  // namespace xv::test
