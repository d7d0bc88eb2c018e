// What the battle reads of the own character through its wiring: the poison values behind the
// conditions 13 and 14, the gun's shots behind the firearm's ammunition word, the equipped
// lightness art's level.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/battle_ports.h"
#include "battle/battle_wiring.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "fixture_writers/body_writer.h"
#include "messages/activity_message.h"
#include "messages/companion_message.h"
#include "messages/family_common.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"
#include "world/characters/role/qe_role.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using namespace xv::literals;

class OwnCharacterPorts : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ConnectBattleLayer();
  }
  void TearDown() override {
    ResetBattlePorts();
    WorldTest::TearDown();
  }
};

// The status values 13 (item poison) and 14 (poison), as message 114 sets them ('>' statuses),
// are the numbers the two conditions show.
TEST_F(OwnCharacterPorts, TheConditionsShowTheOwnStatusesThirteenAndFourteen) {
  constexpr int kStatusUpdate = '>';
  EXPECT_EQ(TGU::ConditionText(13, 0), std::string("中物品毒"_gbk) + "0" + std::string("等"_gbk));
  OwnRole().SetStatusOrEquippedArt(kStatusUpdate, 13, 4);
  OwnRole().SetStatusOrEquippedArt(kStatusUpdate, 14, 35);
  EXPECT_EQ(TGU::ConditionText(13, 0), std::string("中物品毒"_gbk) + "4" + std::string("等"_gbk));
  EXPECT_EQ(TGU::ConditionText(14, 0), std::string("中毒程度"_gbk) + "35");
  EXPECT_EQ(BattlePortSet().ownPoisonValue(3), 0) << "only the two values";
}

// A gun of 14901..14908 in the weapon slot gives its value, whose bits 2..7 are the shots left;
// another weapon, or none, has no rounds.
TEST_F(OwnCharacterPorts, TheAmmunitionWordIsTheWieldedGunsValue) {
  struct Case {
    std::uint16_t item, value, ammo;
  } cases[] = {{14901, 0x1C14, 0x1C14}, {14908, 0x0004, 0x0004}, {14900, 0x0014, 0}, {14909, 0x0014, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    OwnRole().Equipment[5] = {c.item, c.value, 0, 0};
    EXPECT_EQ(BattlePortSet().ownGunAmmo(), c.ammo) << c.item;
  }
  OwnRole().Equipment[5] = {14903, 0x1C14, 0, 0};
  EXPECT_EQ((BattlePortSet().ownGunAmmo() & 0xFF) / 4, 5) << "five shots left";
}

// The lightness level a failed flight reads is the own level of the art in the equipped
// lightness slot (7), as the flight itself tests it.
TEST_F(OwnCharacterPorts, TheLightnessLevelIsTheEquippedLightnessArtsLevel) {
  EXPECT_EQ(BattlePortSet().ownLightnessLevel(), 0);
  OwnRole().SetMartialArt(1005, 37, 0);
  EXPECT_EQ(BattlePortSet().ownLightnessLevel(), 0) << "learned, not equipped";
  OwnRole().EquippedArts[7] = 1005;
  EXPECT_EQ(BattlePortSet().ownLightnessLevel(), 37);
}

// The battle step's answer is the frame's: a state the own fighter has left (paused) ends the
// battle, which the scene leaves for the map; a running one goes on.
TEST_F(OwnCharacterPorts, APausedBattleStateEndsTheBattleForTheScene) {
  SetBattleState(test::BattleStateBuilder({"..", ".."}).Kind(10).Build());
  EXPECT_FALSE(BattlePortSet().battleStep());
  BattleState()->Paused = 1;
  EXPECT_TRUE(BattlePortSet().battleStep());
  TakeBattleState();
  EXPECT_FALSE(BattlePortSet().battleStep()) << "no battle, nothing to leave";
}

TEST_F(OwnCharacterPorts, TheOwnFightersAttributeEffectEndingRebuildsTheCommandMenu) {
  auto state = test::BattleStateBuilder({"..", ".."}).Kind(10).Fighter(1, 0, static_cast<std::int32_t>(test::kOwnId), 1, 0, 0).Build();
  state->FighterCount = 1;
  state->EffectActive[31] = 1;
  state->Button(2).Open = 0;
  SetBattleState(std::move(state));
  fixture::BodyWriter body;
  body.U32(test::kOwnId).U8(2).U8(1);
  ActivityRouter().Route(*StageCtrl(), 85, body.Body());
  EXPECT_EQ(BattleState()->EffectActive[31], 0);
  EXPECT_EQ(BattleState()->Button(2).Open, 1) << "the commands are worked out again";
  TakeBattleState();
}

// The mercenary reply's new action mode reaches the first side-2 unit owned by the player's own
// fighter (side 1, slot 0), whatever the world's character list holds.
TEST_F(OwnCharacterPorts, TheMercenaryModeRetunesTheUnitOfTheFirstSideOneFighter) {
  SetBattleState(test::BattleStateBuilder({"..", ".."}).Kind(10).Build());
  TGU_Fight& f = *BattleState();
  f.Side1[0].Id = 55;
  f.Side2[5].InUse = 1;
  f.Side2[5].OwnerId = 55;
  CompanionPortSet().setOwnUnitTactic(4);
  EXPECT_EQ(f.Side2[5].AiMode, 4);
  TakeBattleState();
}

// The battle's debug switch is the game-master byte of the own record, not the display switch the
// game master toggles by key; the debug view asks the display switch.
TEST_F(OwnCharacterPorts, TheDebugSwitchIsTheOwnRecordsGameMasterByte) {
  struct Case {
    std::uint8_t gameMaster, display;
    bool debugSwitch, logOption;
  };
  for (const Case c : {Case{0, 0, false, false}, Case{1, 0, true, false}, Case{0, 1, false, true}, Case{1, 1, true, true}}) {
    GameMasterFlag = c.gameMaster;
    DebugFlag = c.display;
    EXPECT_EQ(BattlePortSet().debugSwitch(), c.debugSwitch) << int(c.gameMaster) << int(c.display);
    EXPECT_EQ(BattlePortSet().battleDebugLogOption(), c.logOption) << int(c.gameMaster) << int(c.display);
  }
  GameMasterFlag = DebugFlag = 0;
}

// The sect contest's art rules read the own faction as the contest type.
TEST_F(OwnCharacterPorts, TheContestTypeIsTheOwnFaction) {
  for (const std::uint16_t faction : {0, 19, 32}) {
    OwnRole().SetFactionId(faction);
    EXPECT_EQ(BattlePortSet().ownContestType(), faction);
  }
}

// A character's seven further status marks are the battle flags its fighter takes as the status
// entries 21..27; a character not on the map gives none.
TEST_F(OwnCharacterPorts, TheBattleFlagsAreTheMansFurtherStatusMarks) {
  Own().ExtraMarks = {1, 0, 2, 0, 0, 0, 1};
  EXPECT_EQ(BattlePortSet().characterById(test::kOwnId).battleFlags, (std::array<std::uint8_t, 7>{1, 0, 2, 0, 0, 0, 1}));
  EXPECT_EQ(BattlePortSet().characterById(test::kOwnId + 1).battleFlags, (std::array<std::uint8_t, 7>{}));
}

// The own fighter holds the weapon in the own character's hand (slot 6) from the battle's start,
// and takes the new one when the weapon changes during the battle.
TEST_F(OwnCharacterPorts, TheOwnFighterHoldsTheOwnCharactersWeaponInHand) {
  OwnRole().Equipment[5].ItemId = 14905;
  SetBattleState(test::BattleStateBuilder({"..", ".."}).Kind(10).Build());
  TGU_Fight& f = *BattleState();
  f.InitPlayerFighter();
  EXPECT_EQ(f.Side1[0].WeaponItem, 14905);
  OwnRole().Equipment[5].ItemId = 14902;
  RoleHookSet().rebuildSkillTables();
  EXPECT_EQ(f.Side1[0].WeaponItem, 14902);
  TakeBattleState();
}

// The flying numbers follow the option dialog's two switches: damage shown (option byte 88) and
// the figures drawn as pictures or as text (option byte 90); before any settings exist they show,
// as text.
TEST_F(OwnCharacterPorts, TheFlyingNumbersFollowTheDamageSwitchesOfTheSettings) {
  ASSERT_EQ(GameSet(), nullptr);
  EXPECT_TRUE(BattlePortSet().floatingNumbersOn());
  EXPECT_FALSE(BattlePortSet().pictureNumbersOn());
  Tqe_GameSet& settings = CreateGameSet();
  struct Case {
    std::uint8_t shown, pictures;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    settings.Options[88] = c.shown;
    settings.Options[90] = c.pictures;
    EXPECT_EQ(BattlePortSet().floatingNumbersOn(), c.shown == 1) << int(c.shown) << int(c.pictures);
    EXPECT_EQ(BattlePortSet().pictureNumbersOn(), c.pictures == 1) << int(c.shown) << int(c.pictures);
  }
  DestroyGameSet();
}

}  // namespace
}  // namespace xv
