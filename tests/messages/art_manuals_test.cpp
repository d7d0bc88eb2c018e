// The manuals' conditions: the art list's capacity, the art manuals' strict online time, the
// three stages of the ordinary manuals, the special-art manuals' levels and their prerequisites.
#include "messages/art_manuals.h"

#include "client/qe_game.h"
#include "family_test_support.h"
#include "screens/qe_control_form.h"
#include "support/world/world_entry_writer.h"
#include "world/martial/skill_move_timing.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class ArtManualsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // The link reads the fixture's flag at each call, so a test can start a battle halfway simply
    // by setting battle to true.
    MartialBattleLinks().battleRunning = [this] { return battle; };
  }
  void TearDown() override {
    // The lambda holds a pointer to this fixture, so it must be removed before the object is
    // destroyed.
    MartialBattleLinks() = {};
    FamilyTest::TearDown();
  }
  Tqe_Role& R() { return OwnRole(); }
  void Learn(int slot, std::uint16_t art, std::uint16_t level) {
    // The art id is the last field of the record and the level the second.
    R().MartialArts[static_cast<std::size_t>(slot)] = {0, level, 0, art};
  }
  // The practice value the attribute code reads (codes 120..125 read those of 110..115).
  void Practice(int code, std::uint16_t level) {
    // Codes are halved into an index after normalising: 122 becomes 112, and (112 - 100) / 2 is
    // entry 6. Setting 122 therefore also changes what 112 reads.
    R().BasicSkills[static_cast<std::size_t>((Tqe_Role::NormaliseAttrCode(code) - 100) / 2)].Level = level;
  }
  bool battle = false;
};

TEST_F(ArtManualsTest, TheArtListsCapacityAndTheArtManualsStrictTests) {
  Learn(0, 4020, 1);
  EXPECT_EQ(ArtLearnConditionText(4020), "身上已有此套武学"_gbk);
  // With slots 0 to 15 filled the learning check reports a full list, and that comes before the
  // test for an art already learned: 4020 now gets the other text.
  for (int i = 1; i < 16; ++i) Learn(i, static_cast<std::uint16_t>(1000 + i), 1);
  EXPECT_EQ(ArtLearnConditionText(4020), "身上武功已满,不能习得"_gbk);
  EXPECT_EQ(ArtLearnConditionText(4010), "身上武功已满,不能习得"_gbk);
  // This check has a larger limit than the one above. Sixteen arts are not full for it; fifty are.
  EXPECT_EQ(ArtListFullText(), "");
  for (int i = 16; i < 50; ++i) Learn(i, static_cast<std::uint16_t>(2000 + i), 1);
  EXPECT_EQ(ArtListFullText(), "身上武功已满,不能习得"_gbk);

  R().MartialArts = {};
  R().Experience = 40000000;
  R().Fortune = 30;
  R().Castration = 1;
  // One short of 192000, the value at which 3809 may be learned; all other values are already
  // sufficient.
  Ctrl().HunterValue = 191999;
  EXPECT_EQ(ArtLearnConditionText(3809), "条件不足"_gbk);
  Ctrl().HunterValue = 192000;
  Practice(104, 99);
  EXPECT_EQ(ArtLearnConditionText(3809), "") << "below 100 the castration test is not made";
  Practice(104, 100);
  EXPECT_EQ(ArtLearnConditionText(3809), "条件不足"_gbk);
  R().Castration = 0;
  EXPECT_EQ(ArtLearnConditionText(3879), "条件不足"_gbk) << "needs 3809 at 100";
  Learn(0, 3809, 100);
  EXPECT_EQ(ArtLearnConditionText(3879), "");

  R().Seasoning = 30000;
  Practice(110, 130);
  Practice(126, 130);
  EXPECT_EQ(ArtLearnConditionText(4010), "条件不足"_gbk);
  // High levels at 110 and 126 do not replace the one read through 122; once that is raised too,
  // both 4010 and 4999 pass.
  Practice(122, 130);
  EXPECT_EQ(ArtLearnConditionText(4010), "");
  EXPECT_EQ(ArtLearnConditionText(4999), "");
  Ctrl().HunterValue = 191999;
  EXPECT_EQ(ArtLearnConditionText(4999), "条件不足"_gbk) << "no edition waiver";
}

TEST_F(ArtManualsTest, OrdinaryManualsPassThreeStages) {
  Ctrl().HunterValue = 4000 * 48;
  R().Experience = 43000000;
  R().Seasoning = 36000;
  Practice(110, 130);
  Learn(0, 3843, 70);
  EXPECT_EQ(ManualUseConditionText(58661), "『条件不合，无法使用』！"_gbk) << "the second stage fails";
  // These three attributes are all that was lacking; the art, the practice and the online time set
  // above stay as they are.
  R().Courage = 28;
  R().Insight = 50;
  R().Constitution = 45;
  EXPECT_EQ(ManualUseConditionText(58661), "") << "3843 at 70 without 3803";
  // Some arts shut a manual out: 4032 blocks it even at level 1, and clearing the slot opens it
  // again.
  Learn(1, 4032, 1);
  EXPECT_EQ(ManualUseConditionText(58661), "『条件不合，无法使用』！"_gbk);
  R().MartialArts[1] = {};
  Practice(110, 129);
  EXPECT_EQ(ManualUseConditionText(58661), "『条件不合，无法使用』！"_gbk);
  Practice(110, 130);
  R().Insight = 49;
  EXPECT_EQ(ManualUseConditionText(58661), "『条件不合，无法使用』！"_gbk);
  DefineItemRows({{.id = 28215, .kind = 20}});
  // Insight is still 49, one below what was enough before. Carrying item 28215 makes up for it, so
  // the item is an alternative to the attribute and not an extra demand.
  R().ItemList(3).Entries[0] = {28215, 1, 0, 1, 0, 0};
  R().ItemList(3).Length = 1;
  R().ItemList(3).Count = 1;
  EXPECT_EQ(ManualUseConditionText(58661), "") << "the companion item";

  R().Experience = 100000000;
  // Manual 58998 passes with practice 0, so it does not share the demand of 58661.
  Practice(110, 0);
  EXPECT_EQ(ManualUseConditionText(58998), "");
  Learn(2, 3801, 1);
  EXPECT_EQ(ManualUseConditionText(58998), "『条件不合，无法使用』！"_gbk);
  // Art 3801 still blocks the manual, yet the battle text is returned: the battle test takes
  // precedence over the conditions.
  battle = true;
  EXPECT_EQ(ManualUseConditionText(58998), "战斗中不能使用此物品"_gbk);
}

TEST_F(ArtManualsTest, SpecialManualsGiveTheirLevels) {
  // The threshold is 216000 (4500 * 48), and one less already gives level 0. An item that is no
  // such manual, like 12345, gives 0 as well.
  Ctrl().HunterValue = 215999;
  EXPECT_EQ(GetManualLearnLevel(33612), 0);
  Ctrl().HunterValue = 216000;
  EXPECT_EQ(GetManualLearnLevel(33612), 200);
  EXPECT_EQ(GetManualLearnLevel(57974), 0);
  EXPECT_EQ(GetManualLearnLevel(12345), 0);

  // Item 58668 at its level-180 tier without any of 5508's arts.
  R().Seasoning = 100000;
  R().Experience = 80000000;
  Practice(122, 130);
  R().Strength = 40;
  R().Courage = 33;
  R().Fortune = 60;
  R().Agility = 45;
  R().Constitution = 33;
  EXPECT_EQ(GetManualLearnLevel(58668), 180);
  // The attributes stay the same; knowing 1107 at 180 is what lifts the result from 180 to 200.
  Learn(0, 1107, 180);
  EXPECT_EQ(GetManualLearnLevel(58668), 200);

  // Item 58675: practice 125 is enough for 200, never for 150.
  R().MartialArts = {};
  R().SetFactionId(25);
  R().Seasoning = 48000;
  R().Strength = 60;
  R().Fortune = 40;
  R().Constitution = 50;
  Practice(122, 127);
  Learn(0, 3898, 180);
  EXPECT_EQ(GetManualLearnLevel(58675), 200);
  // Strength 50 rules out the 200 tier, and practice 127 is too low for the 150 tier, so nothing
  // is left. Raising practice to 130 then opens 150, not 200.
  R().Strength = 50;
  EXPECT_EQ(GetManualLearnLevel(58675), 0);
  Practice(122, 130);
  EXPECT_EQ(GetManualLearnLevel(58675), 150);
}

TEST_F(ArtManualsTest, SpecialArtPrerequisitesByFactionAndTier) {
  // At tier 3 art 3887 at 99 misses the needed 100 by one, whereas tier 1 is content with 3883
  // alone.
  Learn(0, 3883, 100);
  Learn(1, 3887, 99);
  Learn(2, 3210, 200);
  EXPECT_FALSE(SpecialArtPrerequisites(5507, 3));
  EXPECT_TRUE(SpecialArtPrerequisites(5507, 1)) << "one of the hall arts is enough at tier 1";
  R().MartialArts[1].Level = 100;
  EXPECT_TRUE(SpecialArtPrerequisites(5507, 3));

  R().MartialArts = {};
  Learn(0, 2621, 80);
  R().SetFactionId(26);
  EXPECT_FALSE(SpecialArtPrerequisites(5510, 1)) << "the sect skill is needed";
  R().SchoolSkillLevel = 100;
  EXPECT_TRUE(SpecialArtPrerequisites(5510, 1));
  EXPECT_FALSE(SpecialArtPrerequisites(5510, 3));
  // Tiers are not nested: 2623 at 170 satisfies tier 3 while tier 2 still fails, so a higher tier
  // number must not be taken to include the lower ones.
  Learn(1, 2623, 170);
  EXPECT_TRUE(SpecialArtPrerequisites(5510, 3));
  EXPECT_FALSE(SpecialArtPrerequisites(5510, 2));
  R().SetFactionId(27);
  EXPECT_FALSE(SpecialArtPrerequisites(5510, 1)) << "a faction no row names";
  EXPECT_FALSE(SpecialArtPrerequisites(5511, 1));

  Learn(2, 3305, 200);
  EXPECT_TRUE(SpecialArtPrerequisites(5521, 1));
  // For 5521 the faction counts in another way: 27 passed with art 3305, while 33 with a sect
  // skill of 99 does not.
  R().SetFactionId(33);
  R().SchoolSkillLevel = 99;
  EXPECT_FALSE(SpecialArtPrerequisites(5521, 1));
}

}  // namespace
}  // namespace xv::test
