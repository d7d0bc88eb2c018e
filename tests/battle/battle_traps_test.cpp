// The poison traps of a grid battle (183/52..55) and the escort robbery's no-flee mark.
#include "battle/battle_traps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_ports.h"
#include "resources/game_surfaces.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/qe_plain_pic.h"
#include "resources/surface_view.h"
#include "support/common/test_paths.h"
#include "support/resources/resource_scope.h"
#include "support/ui/golden_image.h"
#include "support/ui/item_grid_fixture.h"

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "platform/code_page.h"
#include "support/battle/battle_kit.h"
#include "world/characters/qe_player.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;

class BattleTrapsTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterBattleTrapSubCodes(router);
  }
  void TearDown() override {
    SetBattleState(nullptr);
    ResetBattleCtrl();
    WorldTest::TearDown();
  }
  void EnterBattle() {
    SetBattleState(test::BattleStateBuilder(std::vector<std::string_view>(9, "........."))
                       .Fighter(1, 0, static_cast<std::int32_t>(test::kOwnId), 1, 1, 1)
                       .Fighter(1, 1, 501, 1, 2, 1)
                       .Build());
  }
  void Run(std::uint8_t sub, const BodyWriter& body) { router.Route(*StageCtrl(), sub, body.Body()); }
  static TGU_Fight& Fight() { return *BattleState(); }
  static std::vector<std::array<std::uint8_t, 2>> TrapList() { return Fight().Traps; }

  SubCodeRouter router;
};

TEST_F(BattleTrapsTest, TrapsAreLaidForTheOwnSideAndRemovedOneRecordAtATime) {
  Run(52, BodyWriter().U16(58027).U8(3).U8(4));  // ignored outside a battle
  EnterBattle();
  Run(52, BodyWriter());
  EXPECT_EQ(Fight().ItemOverlayOn, 1) << "an empty list still shows the cell items";
  EXPECT_TRUE(TrapList().empty());
  Run(53, BodyWriter().U16(58027).U8(3).U8(4).U16(58028).U8(3).U8(4).U16(58029).U8(7).U8(2));
  EXPECT_EQ(Fight().Cell(4, 3).ObjectKind, 58028) << "the cell the field's pictures read";
  EXPECT_EQ(Fight().Cell(4, 3).ObjectExtra, Fight().Side1[0].Camp);
  using Cell = std::array<std::uint8_t, 2>;
  EXPECT_EQ(TrapList(), (std::vector<Cell>{{4, 3}, {4, 3}, {2, 7}}));
  // One removal zeroes the first matching record and clears the cell; an empty cell changes no record.
  Run(54, BodyWriter().U16(0).U8(3).U8(4).U16(0).U8(9).U8(9));
  EXPECT_EQ(TrapList(), (std::vector<Cell>{{0, 0}, {4, 3}, {2, 7}}));
  EXPECT_EQ(Fight().Cell(4, 3).ObjectKind, 0);
  EXPECT_EQ(Fight().Cell(4, 3).ObjectExtra, 0);
  // A cell beyond 250 ends the list; the records before it stay.
  EXPECT_THROW(Run(52, BodyWriter().U16(58030).U8(1).U8(1).U16(58030).U8(251).U8(0)), RangeError);
  EXPECT_EQ(TrapList().size(), 4u);
  EXPECT_THROW(Run(54, BodyWriter().U16(0).U8(1)), RangeError);
}

// A laid trap is drawn on its cell for the camp it was laid for, and hidden from the other: here
// the own fighter's camp changes between two traps, so the first no longer shows.
TEST_F(BattleTrapsTest, TheFieldShowsATrapOnlyToTheCampItWasLaidFor) {
  EnterBattle();
  TGU_Fight& f = Fight();
  f.BattleKind = 4;
  for (const auto& [row, col] : {std::pair{4, 3}, std::pair{2, 7}}) {
    f.Cell(row, col).Visible = 1;
    f.Cell(row, col).BaseX = col * 100;
    f.Cell(row, col).BaseY = row * 50;
  }
  std::vector<std::string> drawn;
  BattlePortSet().drawItemIcon = [&drawn](std::uint16_t item, std::int32_t x, std::int32_t y) {
    drawn.push_back(std::to_string(item) + "@" + std::to_string(x) + "," + std::to_string(y));
  };
  const auto draw = [&] {
    drawn.clear();
    BattleCtrl().DrawCellPictures();
    return drawn;
  };
  f.Side1[0].Camp = 1;
  Run(52, BodyWriter().U16(58027).U8(3).U8(4));
  EXPECT_EQ(draw(), (std::vector<std::string>{"58027@329,200"}));
  f.Side1[0].Camp = 2;
  Run(53, BodyWriter().U16(58030).U8(7).U8(2));
  EXPECT_EQ(draw(), (std::vector<std::string>{"58030@729,100"})) << "the camp-1 trap is hidden from camp 2";
  Run(54, BodyWriter().U16(58030).U8(7).U8(2));
  EXPECT_TRUE(draw().empty());
  ResetBattlePorts();
}

// The golden frame of the field's cell pictures: two traps laid while the own fighter fought for
// camp 1 and one laid after he went over to camp 2; only the last shows, at its cell.
TEST_F(BattleTrapsTest, GoldenTheFieldShowsTheOwnCampsTrapOnly) {
  test::ResourceScope resources;
  test::ItemIconScope icons(resources.dir(), {{58027, 30}, {58028, 30}, {58029, 30}});
  Tqe_PlainPic back;
  back.SetSize(800, 600);
  SetGameBackSurface(ViewOf(back));
  EnterBattle();
  TGU_Fight& f = Fight();
  f.BattleKind = 4;
  test::LayOutTestCells(f, 800, -400);
  for (int row = 0; row <= f.GridMax; ++row)
    for (int col = 0; col <= f.GridMax; ++col) f.Cell(row, col).Visible = 1;
  BattlePortSet().drawItemIcon = [](std::uint16_t item, std::int32_t x, std::int32_t y) {
    DXSurItemDB().DrawItemIcon(x, y, true, item);
  };
  f.Side1[0].Camp = 1;
  Run(52, BodyWriter().U16(58027).U8(2).U8(2).U16(58028).U8(6).U8(2));
  f.Side1[0].Camp = 2;
  Run(53, BodyWriter().U16(58029).U8(4).U8(6));
  BattleCtrl().DrawCellPictures();
  EXPECT_EQ(test::CompareWithGolden(back, test::GoldenFolder("battle") / "battle_traps.ppm"), "");
  SetGameBackSurface({});
  ResetBattlePorts();
}

TEST_F(BattleTrapsTest, AVictimIsToldAndMarkedAmongTheFighters) {
  Tqe_PlayerManager& players = *PlayerManager();
  players.PlayerAt(players.AddPlayer(501))->Name = fixture::Gbk("甲");
  players.PlayerAt(players.AddPlayer(600))->Name = fixture::Gbk("乙");
  Run(55, BodyWriter().I32(9999));
  EXPECT_TRUE(services.Notes.empty()) << "an unknown player";
  Run(55, BodyWriter().I32(501));  // outside a battle only the notice
  EnterBattle();
  Run(55, BodyWriter().I32(600));  // not a fighter
  Run(55, BodyWriter().I32(501));
  ASSERT_EQ(services.Notes.size(), 3u);
  EXPECT_EQ(platform::GbkToUtf8(services.Notes[0].first), "甲踩到蛊毒地雷");
  EXPECT_EQ(services.Notes[0].second, 2);
  EXPECT_EQ(Fight().AllFighters[1].TrapHit, 1);
  EXPECT_EQ(Fight().AllFighters[0].TrapHit, 0);

  SetBattleState(nullptr);
  MarkBattleNoFlee();  // nothing to mark
  EnterBattle();
  MarkBattleNoFlee();
  EXPECT_EQ(Fight().EscortRobbery, 1);
}

}  // namespace
}  // namespace xv
