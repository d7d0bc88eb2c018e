// The battleground panel's drawing on a memory surface: the own hero's command and skill buttons
// (left out on map group B and for a watched hero), the cooldown sweep and the ready frame, the
// item icons hidden while the store is open; and the skill help texts of the four map groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_dota_store.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "resources/qe_cache_pic_db.h"
#include "support/battle/battle_kit.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"

namespace xv {
namespace {

constexpr std::int32_t kPaintOwn = 500;
constexpr int kPaintRecord = 3;
constexpr std::uint16_t kAttackSeed = 1000, kMoveSeed = 5000, kSweepSeed = 9000, kReadySeed = 20000, kIconSeed = 30000;

class PanelPaintTest : public ::testing::Test {
 protected:
  PanelPaintTest()
      : scope({{"Dota50", test::SeededMenuPicture(36, 36, kAttackSeed)},
               {"Dota114", test::SeededMenuPicture(36, 36, kMoveSeed)},
               {"Dota49", test::SeededMenuPicture(32 * 16 + 36, 36, kSweepSeed)},
               {"Dota116", test::SeededMenuPicture(36, 36, kReadySeed)},
               {"icon", test::SeededMenuPicture(36, 36, kIconSeed)}}) {}
  void SetUp() override {
    ResetBattlefieldData();
    ResetBattlegroundPorts();
    BattlePorts& p = BattlePortSet();
    p.ownMapId = [this] { return map; };
    p.ownCharacterId = [] { return kPaintOwn; };
    p.frameClockMs = [this] { return now; };
    BattlegroundPortSet().pictureByName = [](std::string_view name) { return CachePicDB().PictureByName(name); };
    BattlefieldPlayer& own = BattlefieldPlayerRecord(kPaintRecord);
    own.PlayerId = kPaintOwn;
    own.Hero = 2;
    own.SkillLevels = {1, 0, 0, 0, 0};
    Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
    panel.OwnRecord = panel.ShownRecord = kPaintRecord;
    BattlegroundSkillSlot& slot = panel.Slot(1);
    slot.Icon = CachePicDB().PictureByName("icon");
    slot.Kind = 2;
    slot.Cooldown = 10;
  }
  void TearDown() override {
    FreeBattlegroundPanel();
    ResetBattlegroundPorts();
    ResetBattlefieldData();
  }
  // The panel painted afresh onto a cleared surface; the pixel at a screen point.
  std::uint16_t PaintedAt(std::int32_t x, std::int32_t y) {
    Tqe_PlainPic& canvas = scope.canvas();
    for (std::int32_t cy = 444; cy < 600; ++cy)
      for (std::int32_t cx = 0; cx < 800; ++cx) canvas.Pixel(cx, cy) = 0;
    BattlegroundPanel()->Paint();
    return canvas.Pixel(x, y);
  }
  test::ToolkitScope scope;
  test::RecordingBattlePorts ports;
  std::int32_t map = 17001;
  std::uint32_t now = 100000;
};

TEST_F(PanelPaintTest, CommandButtonsOnlyForTheOwnHeroAndNoAttackOnGroupB) {
  // Button 1 at (643, 482), button 2 at (681, 482); pixel (3, 3) of each picture.
  EXPECT_EQ(PaintedAt(646, 485), kAttackSeed + 3 + 64 * 3);
  EXPECT_EQ(PaintedAt(684, 485), kMoveSeed + 3 + 64 * 3);
  map = 17050;
  EXPECT_EQ(PaintedAt(646, 485), 0) << "group B draws no attack button";
  EXPECT_EQ(PaintedAt(684, 485), kMoveSeed + 3 + 64 * 3);
  map = 17001;
  BattlefieldPlayerRecord(kPaintRecord).PlayerId = 600;
  EXPECT_EQ(PaintedAt(684, 485), 0) << "a watched hero shows no command buttons";
  EXPECT_EQ(PaintedAt(646, 533), 0) << "nor skills";
}

TEST_F(PanelPaintTest, CooldownSweepByElapsedSixteenthsThenTheReadyFrame) {
  Trov_Warkind_19_Form& panel = *BattlegroundPanel();
  struct Case {
    std::uint32_t ago;
    int frame;  // -1: the ready frame
  };
  // Ten seconds of cooldown: a frame lasts 625 ms.
  for (const Case& c : {Case{0, 0}, Case{624, 0}, Case{5000, 8}, Case{9999, 15}, Case{10000, -1}}) {
    panel.Slot(1).LastUse = now - c.ago;
    // The sweep lies at (645, 528); the ready frame at (643, 529): pixel (4, 4) of either.
    const std::uint16_t seen = PaintedAt(649, 532);
    if (c.frame < 0)
      EXPECT_EQ(seen, kReadySeed + 6 + 64 * 3) << c.ago;
    else
      EXPECT_EQ(seen, kSweepSeed + 32 * c.frame + 4 + 64 * 4) << c.ago;
  }
  // An unlearned skill draws neither icon nor sweep.
  BattlefieldPlayerRecord(kPaintRecord).SkillLevels[0] = 0;
  EXPECT_EQ(PaintedAt(649, 532), 0);
}

TEST_F(PanelPaintTest, ItemIconsOnlyWhileNoStoreIsOpen) {
  const test::ItemIconScope icons(scope.resources().dir(), {{900, 0}});
  // Slot 5 lies in the second row at (373 + 36 x 5, 532).
  BattlefieldPlayerRecord(kPaintRecord).Items[4] = {900, 0};
  EXPECT_EQ(PaintedAt(560, 540), test::IconColorOf(900));
  ASSERT_NE(OpenDotaStore(0), nullptr);
  EXPECT_EQ(PaintedAt(560, 540), 0) << "the store shows the hero's items instead";
  CloseDotaStore();
}

TEST_F(PanelPaintTest, SkillHelpComesFromEachGroupsTable) {
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::A, 4), "范围内的友军都无敌。"_gbk);
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::B, 12), "使敌人中毒并封穴状态。"_gbk);
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::C, 6), "使用鞭子将远方的敌人拉至身边。"_gbk);
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::D, 5), "增加防御力。"_gbk);
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::D, 44), HeroSkillHelp44[44]);
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::B, 13), "") << "past group B's twelve";
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::A, 0), "");
  EXPECT_EQ(BattlegroundSkillHelp(MapGroup::None, 1), "");
}

}  // namespace
}  // namespace xv
