// Item use from the hot-key cells: the chain's steps, the rule by item kind, the id rules with the
// bytes they send, and the item checks the inventory shares.
#include <gtest/gtest.h>

#include "core/single_instance.h"
#include "windows/hot_key_use_fixture.h"
#include "world/mir_high_level_skill.h"

namespace xv::test {
namespace {

TEST_F(HotKeyUseTest, TheChainRefusesOrSkipsInItsOrder) {
  // An empty cell: nothing, no notice.
  ExpectUse(0, {}, {});
  // A merchant figure may still use items outside the listed ranges; 56500 does nothing at all.
  Own().SetAppearance(11);
  OnCell(0, kCellWare);
  ExpectUse(0, "商人,不能使用此指令"_gbk, {});
  OnCell(2, kCellMedicine);
  ExpectUse(2, {}, {0x0B});
  Own().SetAppearance(1);
  OnCell(1, kCellSilent);
  ExpectUse(1, {}, {});
  // The jail, the special maps and the quiz maps.
  OnCell(3, kCellMedicine, 1);
  Own().SetMapId(1802);
  ExpectUse(3, "狱中不能使用任何物品"_gbk, {});
  Own().SetMapId(1000);
  Scene().MapId = 6457;
  ExpectUse(3, "特殊场景不能使用此指令"_gbk, {});
  Scene().MapId = 1300;
  ItemUsePortSet().quizFlag = [] { return true; };
  ExpectUse(3, "「智力大挑战活动尚未结束」"_gbk, {});
  Scene().MapId = 1000;
  // Fainted.
  OwnRole().Status[9] = 31;
  ExpectUse(3, "昏迷状态下无法使用"_gbk, {});
  OwnRole().Status[9] = 0;
  // The pending slot is cleared by a use that gets past the checks.
  GameCursor()->HotKeySlot = 3;
  ExpectUse(3, {}, {0x0B});
  EXPECT_EQ(GameCursor()->HotKeySlot, kNoHotKeySlot);
  EXPECT_EQ(OwnRole().HotKeys[3].ItemId, 0);
}

TEST_F(HotKeyUseTest, AVanishedEntryClearsTheCellAndSendsNothing) {
  OnCell(0, kCellMedicine);
  OwnRole().ItemList(3).Entries[0].State = 0;  // the entry left the hot keys behind the cell's back
  ExpectUse(0, {}, {});
  EXPECT_EQ(OwnRole().HotKeys[0].ItemId, 0);
}

TEST_F(HotKeyUseTest, KindRulesForFoodScrollsAndBoxes) {
  // Food of 30 at satiety 71 is refused by the item's own conditions.
  OwnRole().Fullness = 71;
  OnCell(0, kCellFood);
  EXPECT_FALSE(CanUseItem(kCellFood));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("饱食度太高，无法食用"_gbk)});
  UseHotKeySlot(0);
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes("饱食度太高，无法食用"_gbk), Bytes("使用条件不符"_gbk)}));
  EXPECT_TRUE(Sent().empty());
  // Kind 38 does nothing outside a battle, and in battle only on the own turn.
  OnCell(1, kCellScroll);
  ExpectUse(1, {}, {});
  InBattle(1);
  ItemUsePortSet().battleSelfReady = [] { return false; };
  ExpectUse(1, {}, {});
  ItemUsePortSet().battleSelfReady = [] { return true; };
  ExpectUse(1, {}, {0x0B});
  InBattle(std::nullopt);
  // The small box by combat experience.
  struct Case {
    std::uint32_t exp;
    std::string_view note;
    bool allowed;
  } const cases[] = {{4999999, "未达使用之实战上限"_gbk, false}, {20000001, "已超过使用之实战上限"_gbk, false},
                     {5000000, {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    OwnRole().Experience = c.exp;
    EXPECT_EQ(CanUseKind30Item(kCellBox, 0, 0), c.allowed);
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
  }
}

TEST_F(HotKeyUseTest, ABoxWhoseContentsHaveNoItemRowIsRefused) {
  DefineItemRows({{.id = kCellBox, .kind = 30}});
  OwnRole().Experience = 6000000;
  EXPECT_FALSE(CanUseKind30Item(kCellBox, 0, 0));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("空间或负重不足"_gbk)});
}

TEST_F(HotKeyUseTest, IdRulesSendTheirMessages) {
  struct Case {
    std::uint16_t id;
    std::uint8_t sub;
    std::string bytes;
  } const cases[] = {
      {58011, 7, std::string("\x98\x96\x01\x00\x07", 5)},
      {28216, 0, std::string("\x9E\x4A\x01\x01", 4)},
      {28254, 2, std::string("\x9E\x50\x06\x01\x5E\x6E\x00\x00\x02", 9)},
      {58449, 0, std::string("\x9E\x40", 2)},
      {40386, 3, std::string("\x8A\x0A\xC2\x9D\x00\x00\x03", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    OnCell(0, c.id, 0, c.sub);
    UseHotKeySlot(0);
    const std::vector<Bytes> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(std::string(sent[0]), c.bytes);
    OwnRole().ClearHotKeySlot(0);
    Notes();
    Sent();
  }
}

TEST_F(HotKeyUseTest, StoredValuesAskOnlyWithinTheirLimits) {
  Tqe_OKCancelForm& ask = *OKCancelForm();
  OwnRole().LearningPoints = 24999;
  OnCell(0, 63523);
  ExpectUse(0, "学点为25000以上才能记忆"_gbk, {});
  OwnRole().LearningPoints = 25000;
  OnCell(1, 63523);
  ExpectUse(1, {}, {});
  EXPECT_EQ(ask.Caption, Bytes("确定现在要记忆学点吗？"_gbk));
  EXPECT_EQ(OwnRole().HotKeys[1].ItemId, 0);  // released before asking
  OwnRole().EvilAura = 500001;
  OnCell(2, 58400);
  ExpectUse(2, "煞气需小于500000才能使用"_gbk, {});
  OwnRole().EvilAura = 500000;
  ask.Caption.clear();
  OnCell(3, 58400);
  ExpectUse(3, {}, {});
  EXPECT_EQ(ask.Caption, Bytes("确定现在要把煞气取出？"_gbk));
}

// The box items 58372..58383 are used at once, or asked about while another such item is in use.
TEST_F(HotKeyUseTest, BoxItemsAskWhileAnotherIsInUse) {
  DefineItemRows({{.id = 58372, .kind = 30}, {.id = 58383, .kind = 30}});
  OnCell(0, 58372);
  ExpectUse(0, {}, {0x0B});
  EXPECT_EQ(OwnRole().HotKeys[0].ItemId, 0);
  GlobalInstance<Tmir_HighLevelSkill>::Create();
  HighLevelSkill()->InUseName = "Box";
  Tqe_OKCancelForm& ask = *OKCancelForm();
  ask.Caption.clear();
  OnCell(1, 58383);
  ExpectUse(1, {}, {});
  EXPECT_EQ(ask.Caption, Bytes("Box") + Bytes(" 使用中"_gbk) + Bytes("确定要使用吗?"_gbk));
  EXPECT_EQ(OwnRole().HotKeys[1].ItemId, 0);  // taken off the cell before asking
  GlobalInstance<Tmir_HighLevelSkill>::Destroy();
}

TEST_F(HotKeyUseTest, BattleRefusalsOfBuffsAndPartyItems) {
  InBattle(1);
  OnCell(0, 58515);
  ExpectUse(0, "战斗中不能使用此物品"_gbk, {});
  OnCell(1, 48013);
  ExpectUse(1, {}, {});
}

TEST_F(HotKeyUseTest, ThePracticePillStartsItsTimerAndItsAutomaticUse) {
  OnCell(0, 28203);
  UseHotKeySlot(0);
  EXPECT_EQ(Notes(), (std::vector<Bytes>{Bytes("「练功丹」药效开始"_gbk), Bytes("开始,自动使用「练功丹」"_gbk)}));
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(OwnRole().Pills.AutoPractice, 1);
  OnCell(1, 28203);
  ExpectUse(1, "「练功丹」药效时间未过，不能使用此物品"_gbk, {});
}

TEST_F(HotKeyUseTest, WhatMayGoOnACell) {
  struct Case {
    std::uint16_t id;
    bool allowed;
    bool noted;
  } const cases[] = {{kCellMedicine, true, false}, {23045, false, false}, {kCellCard, false, true},
                     {kCellWindow, false, true},   {28290, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(CanPutOnShortcutBar(c.id), c.allowed);
    EXPECT_EQ(Notes().size(), c.noted ? 1u : 0u);
  }
}

TEST_F(HotKeyUseTest, CanUseItemPassesAnArtTheCharacterLacks) {
  DefineItemRows({{.id = kCellMedicine, .kind = 20, .art = 1027, .artLevel = 50}});
  EXPECT_TRUE(CanUseItem(kCellMedicine));
  OwnRole().SetMartialArt(1027, 49, 0);
  EXPECT_FALSE(CanUseItem(kCellMedicine));
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// Cursor actions and tools wait for the click in the world: such an item is never sent as a
// plain use of its kind.
TEST_F(HotKeyUseTest, ItemsOfRulesNotBuiltYetAreNotUsedPlainly) {
  DefineItemRows({{.id = 58590, .kind = 20, .useAction = 1}, {.id = 45001, .kind = 20, .useAction = 1}});
  OnCell(0, 58590);
  ExpectUse(0, {}, {});
  OnCell(1, 45001);
  ExpectUse(1, {}, {});
  EXPECT_EQ(OwnRole().HotKeys[0].ItemId, 58590);
}

}  // namespace
}  // namespace xv::test
