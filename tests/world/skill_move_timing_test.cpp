// Move timings, slowdowns, the special arts' hot-key slots and prices, and the cast delay's
// parts that the battle adds up.
#include <algorithm>
#include <tuple>

#include "core/gbk_text.h"
#include "support/core/kf_file_writer.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Installs a parsed timing table and replaces the battle links with lambdas that read this
// fixture's battle and force members, so a case changes the battle's state by assigning to them.
class SkillMoveTimingTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::vector<std::string> faults;
    SetSkillMoveTimings(ParseSkillMoveTimings(SkillMoveTimingText(), &faults));
    EXPECT_TRUE(faults.empty());
    // The frame lasts 1000 / (rate + 1) ms, here 1000 / 50 = 20; the added one keeps a rate of 0
    // valid.
    MartialBattleLinks().frameRate = [] { return 49; };  // a frame of 20 ms
    MartialBattleLinks().battleRunning = [this] { return battle; };
    MartialBattleLinks().ownFighterInnerForce = [this] { return force; };
  }
  void TearDown() override {
    // The links capture this fixture, so they must be cleared before it is destroyed.
    MartialBattleLinks() = {};
    SetSkillMoveTimings({});
    DestroyKFManager();
    WorldTest::TearDown();
  }
  bool battle = true;
  std::int32_t force = 0;
};

TEST_F(SkillMoveTimingTest, DurationsFollowTheTableTheSlowdownAndTheFixedArts) {
  int f = -1, r = -1, l = -1;
  GetSkillMoveTiming(230508, f, r, l);
  EXPECT_EQ(std::tie(f, r, l), std::make_tuple(79, 28, 51));
  GetSkillMoveTiming(123456, f, r, l);
  EXPECT_EQ(std::tie(f, r, l), std::make_tuple(0, 0, 0));
  // The faults argument may be null when the caller doesn't want the bad rows named.
  std::vector<SkillMoveTimingRow> rows = ParseSkillMoveTimings(SkillMoveTimingText(), nullptr);
  rows.push_back({112401, {10, 15, 0}});
  rows.push_back({300101, {79, 200, 0}});
  SetSkillMoveTimings(rows);
  // With a slowdown, the row's last value says how many closing frames are slow. Move 100601 has
  // 19 frames of which 9 are slow: 10 × 25 + 9 × 50 = 700 ms. Move 300101 has no slow frames, so
  // all 79 take the stretched 200 ms.
  const struct {
    std::int32_t move;
    int slowdown;
    std::int32_t ms;
  } cases[] = {
      {100601, 0, 19 * 20},                                       // frames × frame
      {100601, 10, 10 * (20 + 5) + 9 * (20 + 30)},                // stretch |25-20|, slow 30
      {110807, 10, 0},                                            // zero frames, rate 40
      {123456, 5, 300},                                           // missing
      {112401, 0, 300},                                           // art 1124
      {300101, 10, static_cast<std::int32_t>(79 * (20 + 180))},   // 15,800
  };
  for (const auto& c : cases) EXPECT_EQ(SkillMoveDuration(c.move, c.slowdown), c.ms) << c.move;
  MartialBattleLinks().frameRate = [] { return 0; };  // a frame of 1000 ms
  // Even without a slowdown 79 frames of 1000 ms make 79000, so the result is the upper limit of
  // 65500.
  EXPECT_EQ(SkillMoveDuration(230508, 10), 65500);
}

TEST_F(SkillMoveTimingTest, SelfMadeArtsTakeTheirStrengthsFrames) {
  SetKFManager(std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{}, std::vector<KFLearnRecord>{},
                                               std::vector<KFAttrRecord>{}));
  SelfMadeArtRecord record;
  const Bytes bytes = SelfMadeArtBytes(12345, 0, {80, 10, 10, 1}, "self");
  std::copy(bytes.begin(), bytes.end(), record.Raw.begin());
  KFManager()->SelfMadeArts = {record};
  // The record alone isn't enough: the lookup goes by the stage controller's count, so a stored
  // art stays unknown until that count covers it.
  EXPECT_EQ(SelfMadeArtFrames(12345), 0);  // the stage controller counts none yet
  StageCtrl()->SelfMadeArtCount = 1;
  EXPECT_EQ(SelfMadeArtFrames(12345), 24);
  // A move id is the art's id times 100 plus the move's number, so 1234501 leads back to art
  // 12345.
  EXPECT_EQ(SkillMoveDuration(1234501, 10), (20 + 30) * 24);
  record.Raw[5] = 81;
  record.Raw[7] = 200;
  // The manager holds its own copy of the record, so the edited bytes must be assigned again to
  // take effect.
  KFManager()->SelfMadeArts = {record};
  EXPECT_EQ(SelfMadeArtFrames(12345), 36);
  EXPECT_EQ(SkillMoveDuration(1234501, 10), 20 * 36);  // 25 frames or more: no slowdown
}

TEST_F(SkillMoveTimingTest, SlowdownsSpecialMovesAndSlots) {
  // Pairs around the steps of the scale. The slowdown falls as the value grows, reaches 0 from 300
  // to 600, and jumps back to the full 10 at 601.
  const std::pair<int, int> slowdowns[] = {{19, 10}, {20, 9}, {59, 8}, {60, 6}, {99, 4},
                                           {100, 2}, {299, 2}, {300, 0}, {600, 0}, {601, 10}};
  for (const auto& [value, slowdown] : slowdowns) EXPECT_EQ(SlowdownOfValue(value), slowdown) << value;
  EXPECT_TRUE(IsSpecialMoveId(552901));
  EXPECT_TRUE(IsSpecialMoveId(142301));
  EXPECT_FALSE(IsSpecialMoveId(142501));
  EXPECT_FALSE(KnowsArt3004());
  OwnRole().MartialArts[9].Id = 3004;
  EXPECT_TRUE(KnowsArt3004());
  const std::pair<std::int32_t, int> slots[] = {{5500, 11}, {5501, 2}, {5507, 0}, {5509, 3},
                                                {5521, 4},  {5522, 1}, {5506, 7}, {5530, 7}};
  for (const auto& [art, slot] : slots) {
    // A marker value: arts without a slot (5506 and 5530) must leave the argument as it was, and
    // no listed slot is 7.
    int s = 7;
    SpecialArtSlot(art, s);
    EXPECT_EQ(s, slot) << art;
  }
}

TEST_F(SkillMoveTimingTest, SpecialArtCostsCheckForceAndAura) {
  Tqe_Role& role = OwnRole();
  force = 200;
  role.EvilAura = 2000;
  // Levels from 100 are charged like level 150, which takes 200 force and 2000 aura; both limits
  // are met exactly.
  EXPECT_EQ(CheckSpecialArtCost(5500, 100), "");   // as level 150
  EXPECT_EQ(CheckSpecialArtCost(5500, 0), "等级不符"_gbk);
  EXPECT_EQ(CheckSpecialArtCost(5500, 151), "煞气不足"_gbk);  // aura 2080
  force = 199;
  EXPECT_EQ(CheckSpecialArtCost(5500, 150), "内力不足"_gbk);
  // When both are short, the aura's message wins over the force's.
  role.EvilAura = 0;
  EXPECT_EQ(CheckSpecialArtCost(5500, 150), "煞气不足"_gbk);  // both short
  EXPECT_EQ(CheckSpecialArtCost(5506, 599), "等级不符"_gbk);
  EXPECT_EQ(CheckSpecialArtCost(5506, 600), "");
  // This flag cuts both prices to a tenth, 20 force and 200 aura.
  StageCtrl()->CostCutFlags[1] = 1;
  force = 20;
  role.EvilAura = 200;
  EXPECT_EQ(CheckSpecialArtCost(5500, 150), "");  // a tenth
  StageCtrl()->CostCutFlags[1] = 0;
  role.ArtRules.CostSurcharge = 1;
  force = 209;
  // Ample aura leaves the force as the only thing that can fail, one short of 210.
  role.EvilAura = 100000;
  EXPECT_EQ(CheckSpecialArtCost(5500, 150), "内力不足"_gbk);  // 200 + 10
  role.ArtRules.MeridianFlag = 1;
  force = 105;
  EXPECT_EQ(CheckSpecialArtCost(5500, 251), "");  // master group 2: 100 + 5
  EXPECT_EQ(CheckSpecialArtCost(5511, 251), "");  // no group
  role.EvilAura = 9999;
  EXPECT_EQ(CheckSpecialArtCost(5500, 251), "煞气不足"_gbk);
  // Outside a battle nothing is checked, so even level 0, refused above, passes.
  battle = false;
  EXPECT_EQ(CheckSpecialArtCost(5500, 0), "");
}

TEST(SkillMoveTimingFile, BadRowsAreNamedAndLeftOut) {
  std::vector<std::string> faults;
  // Blank lines and notes are skipped without a fault but still count in the line numbers. The bad
  // rows are a word for an id, more slow frames (6) than frames (5), a value too few and a value
  // too many.
  const auto rows = ParseSkillMoveTimings("100601 19 25 9\n\n  # note\nx 1 2 3\n100602 5 5 6\n100603 1 2\n100604 1 2 3 4\n", &faults);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(faults, (std::vector<std::string>{"line 4: not a move timing row", "line 5: not a move timing row",
                                              "line 6: not a move timing row", "line 7: not a move timing row"}));
}

}  // namespace
}  // namespace xv::test
