// The battleground panel's commands against a small battle: the command and skill buttons, the
// letter keys, learn mode, the item slots, the drop question and its answer, the safe zones, and
// watching another player's hero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/request_queue.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/battle/battle_kit.h"
#include "support/common/temp_dir.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"

namespace xv {
namespace {

// A fixture builds one hero, one battle and the panel. Tests then press at screen points, send key
// codes or set panel fields directly, and read the outcome from the fighter, the panel and two
// logs: calls holds battle clicks, actions and notices, while sent holds outgoing request bytes.
// Ports, tables, battle state and panel are shared globals, so setup clears what earlier tests
// left and teardown undoes it. Record numbers (2, 9) index the player table, whereas 500 and 600
// are the character ids stored in those records.
constexpr std::int32_t kPanelOwn = 500;
constexpr int kPanelOwnRecord = 2, kPanelOtherRecord = 9, kPanelHero = 5;
constexpr ShiftState kPanelNoShift{};

class PanelCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattlefieldData();
    ResetBattlegroundPorts();
    ResetBattleCtrl();
    BattlePorts& p = BattlePortSet();
    p.ownMapId = [this] { return map; };
    p.ownCharacterId = [] { return kPanelOwn; };
    p.specialBattleOn = [] { return true; };
    p.frameClockMs = [this] { return now; };
    // Logs the mode as it stands when the click arrives, so a test can tell whether the panel
    // changed mode before or after passing the click on. The panel must exist by then.
    p.handleClick = [this](int x, int y, int b) {
      calls.push_back("click " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(b) + " in mode " +
                      std::to_string(BattlegroundPanel()->CommandMode));
    };
    p.doAction = [this] { calls.push_back("act"); };
    BattlegroundPortSet().notice = [this](std::string_view text, int) { calls.push_back("notice " + std::string(text)); };
    // The sink captures this fixture, so TearDown has to replace it before the object dies.
    SetRequestSink([this](const std::string& r) { sent.push_back(r); });
    BattleCtrl().StartReceived = 1;
    // A fixed draw makes the randomised reach exact: 3 + 29 / 100 + 0.01 = 3.30.
    BattleCtrl().SetRandomSource([](std::int32_t) { return 29; });
    HeroRecord& hero = HeroEntry(kPanelHero);
    hero.AttackReach = 3;
    // Values vary by skill and level so that a wrong lookup shows. Skill 3 at level 2 has id 4083,
    // reach 4, aiming mode 2 and required hero level 4; the id is the same at every level.
    for (int s = 1; s <= kHeroSkills; ++s)
      for (int l = 1; l <= kHeroSkillLevels; ++l) {
        SkillLevelEntry& e = hero.Skills[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(l - 1)];
        e.SkillId = 4080 + s;
        e.Kind = 2;
        e.Reach = static_cast<std::uint8_t>(s + 1);
        e.AimingMode = static_cast<std::uint8_t>(s - 1);
        e.PowerCost = 10;
        e.RequiredLevel = static_cast<std::uint8_t>(l * 2);
        // Deliberately above 255, so the skill test can see the limit applied to the fighter's
        // spread.
        e.SecondReach = 300;
      }
    BattlefieldPlayer& own = BattlefieldPlayerRecord(kPanelOwnRecord);
    own.PlayerId = kPanelOwn;
    own.Hero = kPanelHero;
    own.Level = 3;
    own.Power = 50;
    own.UnspentPoints = 1;
    // The first four values are the skills' levels, with skill 2 unlearned; the fifth is the
    // all-ability bonus.
    own.SkillLevels = {1, 0, 2, 1, 0};
    BattlefieldPlayerRecord(kPanelOtherRecord).PlayerId = 600;
    BattlefieldPlayerRecord(kPanelOtherRecord).Hero = kPanelHero;
    std::vector<std::string_view> rows(20, "....................");
    // The wall is off the diagonal from (9, 9) to (0, 0), so the drop test has to block (6, 6)
    // itself.
    rows[6] = "..#.................";
    SetBattleState(test::BattleStateBuilder(rows).Kind(kBattlegroundKind).Fighter(1, 0, kPanelOwn, 1, 9, 9).Build());
    Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
    // The shown record is set before the load, because the slots are filled from that record's
    // hero.
    panel.OwnRecord = panel.ShownRecord = kPanelOwnRecord;
    panel.LoadHeroSkills();
  }
  void TearDown() override {
    SetBattleState(nullptr);
    SetRequestSink({});
    FreeBattlegroundPanel();
    ResetBattlegroundPorts();
    ResetBattleCtrl();
    ResetBattlefieldData();
  }
  Trov_Warkind_19_Form& panel() { return *BattlegroundPanel(); }
  Human& self() { return BattleState()->Side1[0]; }
  // Command button i (1..4) and skill button i (1..4) of the panel.
  void Command(int i) { panel().MouseLeftDown(kPanelNoShift, 610 + 38 * i, 490); }
  void Skill(int i) { panel().MouseLeftDown(kPanelNoShift, 610 + 38 * i, 540); }
  test::RecordingBattlePorts ports;
  std::int32_t map = 17001;
  std::uint32_t now = 100000;
  std::vector<std::string> calls, sent;
};

TEST_F(PanelCommandsTest, AttackSetsThePlainAttackWithRandomisedReach) {
  Command(1);
  EXPECT_EQ(panel().CommandMode, 1);
  // The click is handed on while the panel still holds; mode 1 is set by the time the press
  // returns.
  EXPECT_EQ(calls, (std::vector<std::string>{"click 648,490,1 in mode 2", "act"}));
  EXPECT_EQ(self().ArtId, 801201);
  EXPECT_EQ(self().AttackShape, 8);
  EXPECT_EQ(self().Reach, 3);
  EXPECT_EQ(self().Spread, 1);
  EXPECT_DOUBLE_EQ(self().Battleground.ReachValue, 3.30) << "v + 29 / 100 + 0.01";
  EXPECT_DOUBLE_EQ(self().Battleground.SpreadValue, 1.30);
  calls.clear();
  Command(1);
  EXPECT_TRUE(calls.empty()) << "already attacking";
  // Group B has no attack; the safe zone of 17339 says why, that of 17128 says nothing.
  struct Case {
    std::int32_t map;
    int x, y;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{17011, 9, 9, {}}, Case{17128, 27, 60, {}},
                        Case{17339, 112, 65, {"notice " + GbkString<"安全区域范围攻击无效">()}}}) {
    map = c.map;
    self().CellX = static_cast<std::uint8_t>(c.x);
    self().CellY = static_cast<std::uint8_t>(c.y);
    // Back to hold before each case: in mode 1 a press does nothing anyway, which would hide
    // whether the zone or map refused it.
    panel().CommandMode = 2;
    calls.clear();
    Command(1);
    panel().HotKey('A');
    // Button and key are both tried, yet 17339 yields a single notice, so one of the two refuses
    // silently.
    EXPECT_EQ(calls, c.calls) << c.map;
    EXPECT_EQ(panel().CommandMode, 2) << c.map;
  }
}

TEST_F(PanelCommandsTest, MoveAndHoldPassThroughHoldForTheBattleClick) {
  panel().CommandMode = 1;
  Command(2);
  EXPECT_EQ(panel().CommandMode, 0);
  panel().HotKey('W');
  EXPECT_EQ(panel().CommandMode, 0);
  Command(3);
  EXPECT_EQ(panel().CommandMode, 2);
  panel().HotKey('B');
  // Both moves reach the battle in mode 2, though the panel stood in 1 and then 0. The hold click
  // still sees mode 0, and B adds no entry because the panel already holds.
  EXPECT_EQ(calls, (std::vector<std::string>{"click 686,490,1 in mode 2", "click 0,0,1 in mode 2", "click 724,490,1 in mode 0"}));
}

TEST_F(PanelCommandsTest, SkillsNeedKindPowerCooldownAndForTheKeyALearnedLevel) {
  BattleState()->Current.SelectedCommand = kCommandArtAttack;
  panel().HotKey('D');
  EXPECT_EQ(panel().CommandMode, 2) << "slot 2 is not learned: the key refuses";
  Skill(2);
  EXPECT_EQ(panel().CommandMode, 3) << "the button does not ask";
  EXPECT_EQ(panel().ChosenSkill, 2);
  panel().CommandMode = 2;
  panel().HotKey('S');
  EXPECT_EQ(panel().ChosenSkill, 1);
  panel().DriveCommand();
  EXPECT_EQ(self().ArtId, 408101) << "skill id x 100 + 1";
  EXPECT_EQ(self().AttackShape, 4) << "aiming mode 0";
  EXPECT_EQ(self().Reach, 2);
  EXPECT_EQ(self().Spread, 255) << "the hero table's second reach, at most 255";
  EXPECT_EQ(self().ActionsAllowed, 1);
  // A skill that strikes one cell, and one in its cooldown.
  panel().Slot(3).SkillId = 4110;
  panel().HotKey('F');
  panel().DriveCommand();
  EXPECT_EQ(self().ArtId, 411001);
  EXPECT_EQ(self().Spread, 0);
  EXPECT_EQ(self().AttackShape, 1) << "aiming mode 2";
  // Exactly 5 seconds after use, with a cooldown of 5, the key still refuses; the limit itself
  // counts as cooling down.
  panel().Slot(1).LastUse = now - 5000;
  panel().Slot(1).Cooldown = 5;
  panel().HotKey('S');
  EXPECT_EQ(panel().ChosenSkill, 3) << "slot 1 is cooling down";
  // One below the skill's cost of 10.
  BattlefieldPlayerRecord(kPanelOwnRecord).Power = 9;
  calls.clear();
  Skill(4);
  EXPECT_EQ(calls, std::vector<std::string>{"notice " + GbkString<"内力不足,无法使用">()});
}

TEST_F(PanelCommandsTest, LearnModeSpendsPointsOnReachableLevels) {
  panel().HotKey('O');
  ASSERT_EQ(panel().LearnMode, 1);
  EXPECT_EQ(panel().Slot(2).SkillId, 4082) << "an unlearned slot is shown at level 1";
  panel().HotKey('F');
  EXPECT_TRUE(sent.empty()) << "slot 3 at level 2 needs hero level 4";
  // The level checked is that of the slot's present entry, not the next one: slot 1 at level 1
  // needs hero level 2, and the hero has 3. The refused F before it left learn mode open,
  // otherwise S would have chosen the skill instead of learning it.
  panel().HotKey('S');
  EXPECT_EQ(sent, std::vector<std::string>{test::FromHex("d1 0b 01")});
  EXPECT_EQ(panel().LearnMode, 0);
  // The all-ability bonus: capped at 15, and on group B only from hero level 2.
  sent.clear();
  struct Case {
    std::int32_t map;
    std::uint8_t level, bonus;
    std::vector<std::string> sent;
  };
  for (const Case& c : {Case{17001, 3, 0, {test::FromHex("d1 0b 05")}}, Case{17011, 1, 0, {}}, Case{17001, 3, 15, {}}}) {
    map = c.map;
    BattlefieldPlayerRecord(kPanelOwnRecord).Level = c.level;
    BattlefieldPlayerRecord(kPanelOwnRecord).SkillLevels[4] = c.bonus;
    panel().LearnMode = 1;
    // In learn mode this point stands for the bonus, request number 5, although it also lies on
    // skill button 1. Learn mode closes even when the bonus is refused.
    panel().MouseLeftDown(kPanelNoShift, 650, 540);
    EXPECT_EQ(sent, c.sent) << c.map << " bonus " << int(c.bonus);
    EXPECT_EQ(panel().LearnMode, 0);
    sent.clear();
  }
  panel().LearnMode = 1;
  panel().CancelLearnMode();
  EXPECT_EQ(panel().LearnMode, 0);
}

TEST_F(PanelCommandsTest, SafeZoneOf17128OpensLearnModeByButtonOnly) {
  map = 17128;
  self().CellX = 27;
  self().CellY = 61;
  // A marker value: had the slots been refilled as on the O key elsewhere, slot 2 would read 4082.
  panel().Slot(2).SkillId = 1;
  panel().HotKey('O');
  EXPECT_EQ(panel().LearnMode, 0);
  Command(4);
  EXPECT_EQ(panel().LearnMode, 1);
  EXPECT_EQ(panel().Slot(2).SkillId, 1) << "the slots stay as they were";
  panel().MouseLeftDown(kPanelNoShift, 650, 490);
  EXPECT_TRUE(sent.empty()) << "no learning in the safe zone";
  // The zone depends on the use: on 17339 the cell (105, 60) counts for a click but not for a key.
  EXPECT_TRUE(InBattlegroundSafeZone(17339, 112, 63, SafeZoneUse::Key));
  EXPECT_FALSE(InBattlegroundSafeZone(17339, 105, 60, SafeZoneUse::Key));
  EXPECT_TRUE(InBattlegroundSafeZone(17339, 105, 60, SafeZoneUse::Click));
}

TEST_F(PanelCommandsTest, ItemSlotsUseMiniMapItemsAndRefuseFullStacks) {
  BattlefieldPlayerRecord(kPanelOwnRecord).Items = {{{32201, 1}, {32229, 1}, {}, {32204, 199}, {32205, 2}, {}}};
  for (const int x : {530, 566, 602}) panel().MouseLeftDown(kPanelNoShift, x, 500);
  for (const int x : {530, 566}) panel().MouseLeftDown(kPanelNoShift, x, 540);
  // After the two command bytes come the slot, the item id and the own character id, low byte
  // first: c9 7d is 32201 and f4 01 00 00 is 500. The empty slot 3 and the stack of 199 send
  // nothing.
  EXPECT_EQ(sent, (std::vector<std::string>{test::FromHex("d1 06 01 c9 7d f4 01 00 00"), test::FromHex("d1 06 05 cd 7d f4 01 00 00")}));
  EXPECT_EQ(panel().MiniMapItemSlot, 2);
  EXPECT_EQ(calls.back(), "notice " + GbkString<"请点选「小地图」">());
}

TEST_F(PanelCommandsTest, DropTriesTheUpLeftDiagonalOnly) {
  BattlefieldPlayerRecord(kPanelOwnRecord).Items = {{{32201, 1}, {32202, 4}, {}, {}, {}, {}}};
  // The slot sent is looked up by item id and this count together, so 4 finds slot 2.
  panel().DropCount = 4;
  TGU_Fight& f = *BattleState();
  f.Cell(9, 9).ObjectKind = 1;
  f.Cell(8, 8).ObjectKind = 1;
  f.Cell(9, 8).ObjectKind = 0;  // beside, never tried
  // (7, 7) is free and walkable, but (6, 6)'s row holds a wall at column 2 only.
  panel().DropItemConfirmed(true, 32202);
  EXPECT_EQ(sent, std::vector<std::string>{test::FromHex("d1 05 02 ca 7d 07 00 07 00")});
  sent.clear();
  f.Cell(7, 7).ObjectKind = 1;
  f.Ground(6, 6).StepCost = kImpassableStep;
  // Puts an object on (4, 4) and clears (3, 3) to (0, 0). With (9, 9) to (7, 7) occupied and (6,
  // 6) impassable, the search ends at (5, 5) and never gets that far.
  for (int i = 5; i <= 9; ++i) f.Cell(9 - i, 9 - i).ObjectKind = i == 5 ? 1 : 0;
  panel().DropCount = 9;
  panel().DropItemConfirmed(true, 32202);
  EXPECT_EQ(sent, std::vector<std::string>{test::FromHex("d1 05 00 ca 7d 05 00 05 00")}) << "no slot with that count: 0";
  sent.clear();
  panel().DropItemConfirmed(false, 32202);
  EXPECT_TRUE(sent.empty());
}

// The drop question of a right press needs the shared yes/no window.
class PanelDropQuestionTest : public PanelCommandsTest {
 protected:
  // Runs before SetUp, so the dialogs and the UI system are in place when the panel is created.
  PanelDropQuestionTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  // As a member it is built before the constructor body above runs, and it outlives TearDown.
  test::ToolkitScope scope;
};

TEST_F(PanelDropQuestionTest, ARightPressAsksAboutTheItemUnderItAndTheAnswerDropsIt) {
  BattlefieldPlayerRecord(kPanelOwnRecord).Items = {{{32201, 1}, {32202, 4}, {}, {}, {}, {32206, 2}}};
  Tqe_OKCancelForm& ask = *OKCancelForm();
  // Item slot 6 reaches x 625, past the press area's right edge at 621.
  panel().MouseRightDown(kPanelNoShift, 622, 540);
  panel().MouseRightDown(kPanelNoShift, 602, 500);  // slot 3, empty
  EXPECT_EQ(ask.QuestionTag(), 0);
  EXPECT_EQ(panel().DropCount, 0);
  panel().MouseRightDown(kPanelNoShift, 566, 500);
  EXPECT_EQ(panel().DropCount, 4);
  EXPECT_EQ(ask.QuestionTag(), 32202);
  EXPECT_EQ(ask.Caption, GbkString<"确定丢弃『">() + ItemName(32202) + GbkString<"』？">());
  ask.Answer(true);
  // Nothing lies on the hero's own cell here, so the item lands at (9, 9) itself.
  EXPECT_EQ(sent, std::vector<std::string>{test::FromHex("d1 05 02 ca 7d 09 00 09 00")});
}

TEST_F(PanelCommandsTest, WatchingAnotherHeroCommandsNothing) {
  panel().ShownRecord = kPanelOtherRecord;
  // The watched player gets an item and a point, so the silence below comes from watching and not
  // from having nothing to use. The slots still hold the skills loaded in SetUp.
  BattlefieldPlayerRecord(kPanelOtherRecord).Items = {{{32201, 1}, {}, {}, {}, {}, {}}};
  BattlefieldPlayerRecord(kPanelOtherRecord).UnspentPoints = 1;
  for (int i = 1; i <= 4; ++i) {
    Command(i);
    Skill(i);
  }
  panel().MouseLeftDown(kPanelNoShift, 530, 500);
  for (const char key : {'A', 'B', 'W', 'O', 'S', 'D'}) panel().HotKey(static_cast<std::uint16_t>(key));
  panel().DropItemConfirmed(true, 32201);
  panel().DriveCommand();
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(panel().CommandMode, 2);
  EXPECT_EQ(panel().LearnMode, 0);
}

}  // namespace
}  // namespace xv
