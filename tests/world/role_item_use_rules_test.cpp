// The own character's rules around item use: where items may be used, the hot-key counts, the
// sort of the item lists, the automatic practice pill's page search and the recovery tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/battle_presence.h"
#include "core/date_time.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/role/qe_role.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class RoleItemUseRules : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = 28203, .kind = 20}, {.id = 20001, .kind = 20}, {.id = 20003, .kind = 20},
                    {.id = 20005, .kind = 20}, {.id = 47001, .kind = 20}, {.id = 2, .kind = 60}});
    Scene().MapId = 1000;
    Own().SetMapId(1000);
  }
  void TearDown() override {
    SetBattleExistsHook(nullptr);
    WorldTest::TearDown();
  }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts;
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  // The rule's answer and its one notice (empty for none).
  void Expect(bool (Tqe_Role::*rule)() const, bool allowed, std::string_view note) {
    EXPECT_EQ((OwnRole().*rule)(), allowed);
    EXPECT_EQ(Notes(), note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(note)});
  }
};

TEST_F(RoleItemUseRules, SceneRulesRefuseInTheirOrder) {
  Scene().MapId = 1306;
  Expect(&Tqe_Role::CanUseItemInScene, true, {});
  Scene().MapId = 1307;
  Expect(&Tqe_Role::CanUseItemInScene, false, "此场景无法使用此物品"_gbk);
  Scene().MapId = 1000;
  OwnRole().CartId = 3;
  OwnRole().ShipId = 4;
  Expect(&Tqe_Role::CanUseItemInScene, false, "坐马车时无法使用此物品"_gbk);
  OwnRole().CartId = 0;
  OwnRole().ShipId = 0;
  // A leader outside battle may; a member never; outside any group also in battle.
  Own().GroupId = 9;
  Own().IsGroupLeader = 1;
  Expect(&Tqe_Role::CanUseItemInScene, true, {});
  SetBattleExistsHook([] { return true; });
  Expect(&Tqe_Role::CanUseItemInScene, false, "战斗中无法使用此物品"_gbk);
  Own().IsGroupLeader = 0;
  Expect(&Tqe_Role::CanUseItemInScene, false, "队员无法使用此物品"_gbk);
  Own().GroupId = 0;
  Expect(&Tqe_Role::CanUseItemInScene, true, {});
}

TEST_F(RoleItemUseRules, SpecialItemRulesRefuseBannedMapsEscortsAndMembers) {
  Scene().MapId = 2;
  Expect(&Tqe_Role::CanUseItemHere, false, "此场景无法使用此物品"_gbk);
  Scene().MapId = 3;
  Expect(&Tqe_Role::CanUseItemHere, true, {});
  // A member is refused before the battle test.
  Own().GroupId = 9;
  SetBattleExistsHook([] { return true; });
  Expect(&Tqe_Role::CanUseItemHere, false, "队员无法使用此物品"_gbk);
  Own().GroupId = 0;
  Expect(&Tqe_Role::CanUseItemHere, false, "战斗中无法使用此物品"_gbk);
  SetBattleExistsHook(nullptr);
  // Escort goods anywhere in the lists.
  ASSERT_TRUE(OwnRole().AddItem({47001, 0, 0}, ItemState::Ready));
  Expect(&Tqe_Role::CanUseItemHere, false, "运镖时无法使用此物品"_gbk);
}

TEST_F(RoleItemUseRules, HotKeyCountsAndTheSort) {
  RoleItemList& list = OwnRole().ItemList(3);
  list.Entries[0] = {20005, 1, 0, 1, 20};
  list.Entries[1] = {0};
  list.Entries[2] = {20003, 0, 0, 1, 0};
  list.Entries[3] = {20005, 2, 0, 1, 20};
  list.Length = 4;
  EXPECT_EQ(OwnRole().CountItemOnHotKeys(20005), 2);
  EXPECT_EQ(OwnRole().CountHotKeyEntries(20005, 2, 0), 1);
  EXPECT_EQ(OwnRole().CountItemOnHotKeys(2), 0);  // an item of no list
  OwnRole().SortItemLists();
  std::vector<std::uint16_t> ids;
  for (int i = 0; i < 4; ++i) ids.push_back(list.Entries[static_cast<std::size_t>(i)].ItemId);
  EXPECT_EQ(ids, (std::vector<std::uint16_t>{20003, 20005, 20005, 0}));
  list.Entries[0] = {5};
  list.Entries[1] = {0};
  list.Entries[2] = {3};
  list.Length = 3;
  OwnRole().SortItemLists();
  EXPECT_EQ(list.Entries[0].ItemId, 3);
  EXPECT_EQ(list.Entries[1].ItemId, 5);
  EXPECT_EQ(list.Entries[2].ItemId, 0);
}

TEST_F(RoleItemUseRules, ThePracticePillIsFoundOnALaterPage) {
  StageCtrl()->EnterStage(kStageLogin);
  CreateGameSet();
  StageCtrl()->Commute().ClearSendQueues();
  Tqe_GameSet& set = *GameSet();
  ASSERT_TRUE(OwnRole().AddItem({28203, 4, 1}, ItemState::OnHotKeys));
  ASSERT_TRUE(OwnRole().AddItem({20001, 0, 0}, ItemState::OnHotKeys));
  set.HotKeyPages[6][5] = {28203, 4, 1, 1, 0, 0, 7};
  set.HotKeyPages[6][0] = {20001, 0, 0, 1, 1, 0, 7};  // keeps the row from emptying
  set.CurrentHotKeyPage = 3;
  OwnRole().LoadHotKeyPage();
  OwnRole().Pills.AutoPractice = 1;
  OwnRole().AutoUsePracticePill();
  EXPECT_EQ(set.CurrentHotKeyPage, 7);
  EXPECT_EQ(OwnRole().HotKeys[5].ItemId, 0);
  EXPECT_EQ(OwnRole().Pills.Practice.Running, 1);
  EXPECT_EQ(StageCtrl()->Commute().NormalQueue().size(), 1u);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("「练功丹」药效开始"_gbk)});
  // Nowhere: the automatic use stops and the row goes back to its page.
  OwnRole().AutoUsePracticePill();
  EXPECT_EQ(set.CurrentHotKeyPage, 7);
  EXPECT_EQ(OwnRole().Pills.AutoPractice, 0);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("停止,自动使用「练功丹」"_gbk)});
  DestroyGameSet();
}

// The frame's timer check (the own man's drawing and the battle's drawing of the own fighter)
// is where the automatic use happens: inside a cave with the timer stopped the pill is used.
TEST_F(RoleItemUseRules, TheFramesTimerCheckUsesThePillInACave) {
  StageCtrl()->EnterStage(kStageLogin);
  CreateGameSet();
  StageCtrl()->Commute().ClearSendQueues();
  ASSERT_TRUE(OwnRole().AddItem({28203, 0, 0}, ItemState::OnHotKeys));
  GameSet()->HotKeyPages[0][2] = {28203, 0, 0, 1, 0, 0, 1};
  GameSet()->CurrentHotKeyPage = 1;
  OwnRole().LoadHotKeyPage();
  OwnRole().Pills.AutoPractice = 1;
  EXPECT_TRUE(OwnRole().CheckPillTimers(13001, NowDateTime()).empty());
  EXPECT_EQ(StageCtrl()->Commute().NormalQueue().size(), 1u);
  EXPECT_EQ(OwnRole().Pills.Practice.Running, 1);
  DestroyGameSet();
}

TEST_F(RoleItemUseRules, TheRecoveryTick) {
  Tqe_Role& r = OwnRole();
  const auto fresh = [&r] {
    r.Status = {};
    r.Fullness = 50;
    r.Drink = 50;
    r.Experience = 0;
    r.MaxJing = 1000, r.Jing = 990;
    r.MaxQi = 1000, r.Qi = 1000;
    r.MaxShen = 100, r.Shen = 100;
    r.MaxInnerForce = 3, r.InnerForce = 0;
    r.Recovery = {};
  };
  // 精 990 of 1000 recovers by at most what is missing; 内力 3 gives 0, made 1.
  fresh();
  r.RecoveryTick();
  EXPECT_EQ(r.Jing, 1000);
  EXPECT_EQ(r.InnerForce, 1);
  // Hungry at the start of the tick: nothing recovers, even though the flag feeds him later.
  fresh();
  r.Fullness = 0;
  r.Recovery.FoodAndDrink = 1;
  r.RecoveryTick();
  EXPECT_EQ(r.Jing, 990);
  EXPECT_EQ(r.Fullness, 100);
  r.RecoveryTick();
  EXPECT_EQ(r.Jing, 1000);
  // Status 7 halves 精 but not 内力; status 7 is not harmful.
  fresh();
  r.Jing = 0;
  r.MaxInnerForce = 1000;
  r.Status[7] = 1;
  r.RecoveryTick();
  EXPECT_EQ(r.Jing, 150);
  EXPECT_EQ(r.InnerForce, 300);
  // The faction bonus: faction 26 at school level 35 gives factor 1.03.
  fresh();
  r.Jing = 0;
  r.SetFactionId(26);
  r.SchoolSkillLevel = 35;
  r.RecoveryTick();
  EXPECT_EQ(r.Jing, 309);
  r.SetFactionId(0);
  // The faint value falls by 20, then to 0.
  fresh();
  r.Status[9] = 25;
  r.RecoveryTick();
  EXPECT_EQ(r.Status[9], 5);
  r.RecoveryTick();
  EXPECT_EQ(r.Status[9], 0);
  // Hunger and thirst grow past 100 experience; poison drains 气 by its product.
  fresh();
  r.Experience = 101;
  r.Status[13] = -10;
  r.Status[14] = 30;
  r.RecoveryTick();
  EXPECT_EQ(r.Fullness, 46);
  EXPECT_EQ(r.Drink, 46);
  EXPECT_EQ(r.Qi, 1000 - 300);
  // A drain larger than 气 empties it; a negative wound value never lifts 气 past its maximum.
  fresh();
  r.Status[2] = 1;
  r.Qi = 50;
  r.RecoveryTick();
  EXPECT_EQ(r.Qi, 0);
  fresh();
  r.Status[11] = -5000;
  r.RecoveryTick();
  EXPECT_EQ(r.Qi, 1000);
}

}  // namespace
}  // namespace xv::test
