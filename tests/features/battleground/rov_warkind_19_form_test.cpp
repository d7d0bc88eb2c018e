// The battleground screen's hero slots follow the shown player's hero at the learned levels, its
// item tips and party markers, and the mode's tables refuse numbers outside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"

namespace xv {
namespace {

class BattlegroundPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattlefieldData();
    FreeBattlegroundPanel();
    // Hero 7's skill s at level l: id 4000 + 10 s + l, reach l, aiming mode s.
    for (int s = 1; s <= kHeroSkills; ++s)
      for (int l = 1; l <= kHeroSkillLevels; ++l) {
        SkillLevelEntry& e = HeroEntry(7).Skills[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(l - 1)];
        e.SkillId = 4000 + 10 * s + l;
        e.Reach = static_cast<std::uint8_t>(l);
        e.AimingMode = static_cast<std::uint8_t>(s);
        e.Cooldown = 30;
      }
    BattlefieldPlayer& own = BattlefieldPlayerRecord(3);
    own.PlayerId = 500;
    own.Hero = 7;
    own.SkillLevels = {2, 0, 5, 9, 1};
    BattlefieldPlayerRecord(9).PlayerId = 600;
    BattlefieldPlayerRecord(9).Hero = 7;
  }
  void TearDown() override {
    FreeBattlegroundPanel();
    ResetBattlegroundPorts();
    ResetBattlefieldData();
  }
};

TEST_F(BattlegroundPanelTest, OwnHeroShownAgainAtItsLearnedLevels) {
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  EXPECT_EQ(&panel, BattlegroundPanel());
  EXPECT_EQ(panel.CommandMode, 2) << "made holding";
  panel.OwnRecord = 3;
  panel.ShownRecord = 9;
  panel.Slot(4).SkillId = 77;
  panel.ShowOwnRecord();
  EXPECT_EQ(panel.ShownRecord, 3);
  struct Case {
    int slot;
    std::int32_t id;
    std::uint8_t level, reach;
  };
  // Slot 2 was never learned and shows level 1; slot 4's level 9 lies outside the table.
  for (const Case& c : {Case{1, 4012, 2, 2}, Case{2, 4021, 0, 1}, Case{3, 4035, 5, 5}, Case{4, 77, 0, 0}}) {
    const BattlegroundSkillSlot& s = panel.Slot(c.slot);
    EXPECT_EQ(s.SkillId, c.id) << c.slot;
    EXPECT_EQ(s.Level, c.level) << c.slot;
    EXPECT_EQ(s.Reach, c.reach) << c.slot;
    EXPECT_EQ(s.AimingMode, c.id == 77 ? 0 : c.slot) << c.slot;
  }
  panel.ShownRecord = 0;
  panel.SetSkillLevel(1, 3);
  EXPECT_EQ(panel.Slot(1).SkillId, 4012) << "nobody shown: the slot stays";
  EXPECT_THROW(panel.Slot(6), RangeError);
}

// The item tooltip of a hovered item slot: nothing before a hero is shown, nor again for the
// slot whose tooltip is already up.
TEST_F(BattlegroundPanelTest, ItemTipsForTheShownHerosSlots) {
  bool tipUp = false;
  std::vector<std::string> tips;
  BattlegroundPortSet().itemTipVisible = [&tipUp] { return tipUp; };
  BattlegroundPortSet().showItemTip = [&tips](std::uint16_t id, std::uint8_t count, int x, int y) {
    tips.push_back(std::to_string(id) + "x" + std::to_string(count) + "@" + std::to_string(x) + "," + std::to_string(y));
  };
  BattlefieldPlayerRecord(9).Items[1] = {32202, 4};
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  panel.ShowItemTip(2);
  EXPECT_TRUE(tips.empty()) << "nobody shown";
  panel.ShownRecord = 9;
  panel.ShowItemTip(2);
  tipUp = true;
  panel.HoveredItem = 2;
  panel.ShowItemTip(2);
  panel.HoveredItem = 1;
  panel.ShowItemTip(2);
  EXPECT_EQ(tips, (std::vector<std::string>{"32202x4@740,310", "32202x4@740,310"}));
}

// A party marker's point on the mini-maps of 17001..17003, divisions cut toward zero; other maps
// leave the point where it was.
TEST_F(BattlegroundPanelTest, PartyMarkersOnTheThreeMiniMaps) {
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  struct Case {
    std::int32_t map, row, column, x, y;
  };
  for (const Case& c : {Case{17001, 87, 83, 779, 159}, Case{17002, 97, 86, 789, 119}, Case{17003, 10, 40, 716, 16},
                        Case{17004, 50, 50, 716, 16}}) {
    PartyMarker& m = panel.Marker(3);
    m.Map = c.map;
    m.Row = c.row;
    m.Column = c.column;
    panel.PlaceGroupMarker(3);
    EXPECT_EQ(m.ScreenX, c.x) << c.map;
    EXPECT_EQ(m.ScreenY, c.y) << c.map;
  }
}

TEST_F(BattlegroundPanelTest, TablesFindPlayersAndRefuseOtherNumbers) {
  EXPECT_EQ(FindBattlefieldPlayer(600), 9);
  EXPECT_EQ(FindBattlefieldPlayer(0), 0) << "free records hold id 0";
  EXPECT_EQ(FindBattlefieldPlayer(601), 0);
  EXPECT_EQ(HeroSkillLevel(7, 4, 5).SkillId, 4045);
  EXPECT_THROW(HeroEntry(0), RangeError);
  EXPECT_THROW(HeroEntry(52), RangeError);
  EXPECT_THROW(HeroSkillLevel(7, 5, 1), RangeError);
  EXPECT_THROW(HeroSkillLevel(7, 1, 0), RangeError);
  EXPECT_THROW(BattlefieldPlayerRecord(15), RangeError);
  ClearBattlefieldPlayers();
  EXPECT_EQ(FindBattlefieldPlayer(600), 0);
  EXPECT_EQ(HeroEntry(7).Skills[0][0].SkillId, 4011) << "the hero table stays";
}

}  // namespace
}  // namespace xv
