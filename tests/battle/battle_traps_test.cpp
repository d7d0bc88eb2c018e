// The poison traps of a grid battle (183/52..55) and the escort robbery's no-flee mark.
#include "battle/battle_traps.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(Fight().Ground(4, 3).CellItem, 58028 - 65536);
  EXPECT_EQ(Fight().Ground(4, 3).CellItemSide, Fight().AllFighters[0].Side);
  using Cell = std::array<std::uint8_t, 2>;
  EXPECT_EQ(TrapList(), (std::vector<Cell>{{4, 3}, {4, 3}, {2, 7}}));
  // One removal zeroes the first matching record and clears the cell; an empty cell changes no record.
  Run(54, BodyWriter().U16(0).U8(3).U8(4).U16(0).U8(9).U8(9));
  EXPECT_EQ(TrapList(), (std::vector<Cell>{{0, 0}, {4, 3}, {2, 7}}));
  EXPECT_EQ(Fight().Ground(4, 3).CellItem, 0);
  // A cell beyond 250 ends the list; the records before it stay.
  EXPECT_THROW(Run(52, BodyWriter().U16(58030).U8(1).U8(1).U16(58030).U8(251).U8(0)), RangeError);
  EXPECT_EQ(TrapList().size(), 4u);
  EXPECT_THROW(Run(54, BodyWriter().U16(0).U8(1)), RangeError);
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
