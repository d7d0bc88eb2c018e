// The advanced work loop and its checks, the work areas of 189/2 and their clicks, roasting, and
// the barbecue window's bag, grill and take-back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/single_instance.h"
#include "world/mir_high_level_skill.h"
#include "features/placed_objects/item_npc_clicks.h"
#include "features/placed_objects/ods_barbecue.h"
#include "features/placed_objects/scene_overlays.h"
#include "features/stalls/stall_objects.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_cursor.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Sets the own character at (1200, 900), near the things to be clicked, and creates the high-level
// skill object that holds the work state. Tests then act through clicks, windows or message bodies
// and compare the queued bytes and notices.
class WorkAndBarbecueTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    FreeItemNpcManager();
    GlobalInstance<Tmir_HighLevelSkill>::Create();
    OwnRole().SetOwnId(kOwnId);
    Own().PlaceAt(1200, 900, 0);
    // Cleared last, so the first Sent() of a test holds nothing from the setup.
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    FreeItemNpcManager();
    ClearRegisteredWindows();
    FamilyTest::TearDown();
  }
  Tmir_HighLevelSkill& Skills() { return *HighLevelSkill(); }
  // Sent() and Notes() pile up over a test, so steps that check an exact list or an empty one call
  // this first.
  void Clear() {
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
  }

  ToolkitScope toolkit;
};

TEST_F(WorkAndBarbecueTest, WorkAreasComeWithTheirLookAndGoWithTheOwnWork) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  // The area takes its name from the item table, so the entry has to be there before the message
  // is read.
  NameItem(59601, 302, "红种子");
  // A record is 13 bytes: resource id, owner, area id, x, y and an action byte, where 1 adds the
  // area and 2 takes it away.
  const Bytes body = BodyWriter()
                         .U16(59601).U32(kOwnId).U16(41).U16(1100).U16(950).U8(1)
                         .U16(59070).U32(5).U16(43).U16(800).U16(700).U8(1)
                         .U16(59515).U32(5).U16(44).U16(600).U16(700).U8(1)
                         .U16(12345).U32(5).U16(45).U16(600).U16(900).U8(1)
                         .Body();
  UpdateWorkAreas(m, body);
  const ItemNpc& field = *m.ItemNpcOf(41, kWorkAreaKind);
  EXPECT_EQ(field.State, 4);
  EXPECT_EQ(field.SubKind, 1);
  EXPECT_EQ(field.OwnerId, kOwnId);
  EXPECT_EQ(field.Name, fixture::Gbk("红种子"));
  EXPECT_EQ(m.ItemNpcOf(43, kWorkAreaKind)->SubKind, 3);  // star ore
  EXPECT_EQ(m.ItemNpcOf(44, kWorkAreaKind)->SubKind, 10);  // water
  EXPECT_EQ(m.ItemNpcOf(45, kWorkAreaKind)->State, 3);     // other resources: sun ore
  EXPECT_EQ(m.ItemNpcOf(45, kWorkAreaKind)->SubKind, 1);
  struct Look {
    std::uint16_t id;
    std::uint8_t state, subKind;
  };
  // The hundreds choose the state: 590 gives 3, 593 gives 1, 595 gives 2 and 596 gives 4, with
  // bands inside each choosing the sub-kind. 59700 lies past these groups and falls back to (3,
  // 1), as 12345 did above.
  for (const Look& l : std::vector<Look>{{59034, 3, 2}, {59096, 3, 3}, {59301, 1, 2}, {59363, 1, 4}, {59396, 1, 6},
                                         {59501, 2, 9}, {59530, 2, 11}, {59634, 4, 2}, {59696, 4, 3}, {59700, 3, 1}}) {
    const WorkAreaLook look = WorkAreaLookOf(l.id, 1);
    EXPECT_EQ(look.state, l.state) << l.id;
    EXPECT_EQ(look.subKind, l.subKind) << l.id;
  }
  // The own work target taken back: the work stops with the notice.
  Skills().WorkTarget = 43;
  // Set to 0 so that the change to 1 can be seen. Area 43 belongs to player 5, so it is the match
  // with WorkTarget that stops the work, not the owner.
  Skills().WorkState = 0;
  UpdateWorkAreas(m, BodyWriter().U16(59070).U32(5).U16(43).U16(800).U16(700).U8(2).Body());
  EXPECT_EQ(m.IndexOfItemNpc(43, kWorkAreaKind), -1);
  EXPECT_EQ(Skills().WorkState, 1);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你的工作区已被回收了"});
  Clear();
  // Area 44 is not the work target, so it goes without a notice.
  UpdateWorkAreas(m, BodyWriter().U16(59515).U32(5).U16(44).U16(600).U16(700).U8(2).Body());
  EXPECT_TRUE(Notes().empty());
  // The record ends after the area id, 8 of its 13 bytes, which is an error even though the
  // resource id is known.
  EXPECT_THROW(UpdateWorkAreas(m, BodyWriter().U16(59515).U32(5).U16(46).Body()), RangeError);
}

TEST_F(WorkAndBarbecueTest, ClicksOnTheOwnWorkAreasWithThePlainCursor) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  // Starting work needs vigour; with 0 the same click on the trees is refused at the end of this
  // test.
  OwnRole().Jing = 100;
  // The last two arguments are sub-kind and state. All four areas share one point, so place makes
  // no difference. The references are kept while more items are added, so the test relies on the
  // manager not moving its items.
  ItemNpc& trees = *m.ItemNpcAt(m.AddItemNpc(42, kWorkAreaKind, 1250, 950, 1, 1));
  ItemNpc& water = *m.ItemNpcAt(m.AddItemNpc(44, kWorkAreaKind, 1250, 950, 9, 2));
  ItemNpc& field = *m.ItemNpcAt(m.AddItemNpc(41, kWorkAreaKind, 1250, 950, 1, 4));
  ItemNpc& others = *m.ItemNpcAt(m.AddItemNpc(46, kWorkAreaKind, 1250, 950, 1, 1));
  trees.OwnerId = water.OwnerId = field.OwnerId = kOwnId;
  others.OwnerId = 5;
  ItemNpcClick(trees);  // its workers asked (0xA0 7 with the area id)
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].substr(0, 4), "a007");
  // The request ends in the area id as 16-bit little-endian: 42 is 0x2A, sent as 2a00.
  EXPECT_EQ(Sent()[0].substr(Sent()[0].size() - 4), "2a00");
  Clear();
  ItemNpcClick(water);  // nothing
  EXPECT_TRUE(Sent().empty());
  ItemNpcClick(field);  // its work starts
  ASSERT_EQ(Sent().size(), 1u);
  // Two hex digits make a byte, so this reads bytes 6 to 8: 01 and 04 equal the field's sub-kind
  // and state, and 29 is its area id 41.
  EXPECT_EQ(Sent()[0].substr(12, 6), "010429");
  Clear();
  // Same look as the trees but owned by player 5, so the owner alone causes the refusal.
  ItemNpcClick(others);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你无法在此资源区工作"});
  EXPECT_TRUE(Sent().empty());
  // Without the vigour for a step nothing is asked.
  Clear();
  OwnRole().Jing = 0;
  ItemNpcClick(trees);
  EXPECT_EQ(Notes(), std::vector<std::string>{"(精力不足)无法工作"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WorkAndBarbecueTest, CampfireClicksAndRoasting) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  // A campfire carries its owner's id as its own item id. OwnerId is left unset here, and the
  // comparison with the own id decides whose fire it is.
  ItemNpc& own = *m.ItemNpcAt(m.AddItemNpc(kOwnId, kCampfireKind, 1250, 930, 255, 0));
  ItemNpc& other = *m.ItemNpcAt(m.AddItemNpc(88, kCampfireKind, 1250, 930, 255, 0));
  ItemNpcRoastClick(own);
  ASSERT_EQ(Sent().size(), 1u);
  // The fire's id follows as 32-bit little-endian: 4d000000 is 77.
  EXPECT_EQ(Sent()[0], "9811" + std::string("4d000000"));
  Clear();
  ItemNpcRoastClick(other);
  EXPECT_EQ(Notes(), std::vector<std::string>{"不是自个儿的营火堆"});
  Clear();
  RoastItem(88, 40000, 1, 2);
  EXPECT_EQ(Notes(), std::vector<std::string>{"此物品不能烤"});
  EXPECT_TRUE(Sent().empty());
  RoastItem(88, 44212, 3, 4);
  ASSERT_EQ(Sent().size(), 1u);
  // After the sub-code come the fire 88 (58000000), the item 44212 or 0xACB4 (b4ac), then 3 as 16
  // bits (0300) and 4 as one byte (04).
  EXPECT_EQ(Sent()[0], "981458000000b4ac030004");
  // These are the ends of the runs 44051 to 44067 and 44252 to 44270, the single 44212, and the
  // pair 44354 and 44355. The next line tries the neighbours just outside.
  for (const std::uint16_t id : {44051, 44067, 44252, 44270, 44212, 44354, 44355}) EXPECT_TRUE(IsRoastable(id)) << id;
  for (const std::uint16_t id : {44050, 44068, 44251, 44271, 44353, 44356}) EXPECT_FALSE(IsRoastable(id)) << id;
}

TEST_F(WorkAndBarbecueTest, TheBarbecueCollectsTheBagsFoodAndFillsTheGrill) {
  // The bag is written directly, so Length has to be set by hand to cover the filled entries. The
  // fifth value of an entry is its state.
  RoleItemList& bag = OwnRole().ItemList(4);
  bag.Entries[0] = {44051, 1, 0, 1, 0, 0};
  bag.Entries[1] = {40000, 1, 0, 1, 0, 0};  // not food
  bag.Entries[2] = {44052, 2, 0, 1, 20, 0};  // on the hot keys: held, not shown
  for (int i = 3; i < 8; ++i) bag.Entries[static_cast<std::size_t>(i)] = {44053, 3, 0, 1, 128, 0};
  bag.Length = 8;
  TOds_Barbecue& window = CreateBarbecue();
  window.Open({});
  // Eight entries less the one that is not food leave seven. The skipped entry shifts the rest:
  // record 1 is bag entry 2, and record 2 is bag entry 3.
  ASSERT_EQ(window.RecordCount, 7);
  EXPECT_EQ(window.Records[1].RoastFlag, TOds_Barbecue::kHeld);
  EXPECT_EQ(window.Records[2].RoastFlag, TOds_Barbecue::kUsable);  // state 128 counts as free
  // A row shows five records, so seven need two rows, and the highest top row is 2 - 1 = 1.
  EXPECT_EQ(window.MaxTopRow, 1);  // seven records: two rows
  // Painting is what marks the cell inactive, so Paint has to run before the check. Cell 1 shows
  // the held record.
  window.Cells[1]->Paint();
  EXPECT_TRUE(window.Cells[1]->Inactive);
  // Drops: outside every spot and the fire nothing; on spot 4 the food goes on.
  const GrillSpot spot = GrillSpotOf(4);
  // Spots are given relative to the window, so Left and Top are added. The left edge belongs to
  // the spot, and x + 44 is already outside.
  EXPECT_EQ(window.GrillSpotAt(window.Left + spot.x, window.Top + spot.y), 4);
  EXPECT_EQ(window.GrillSpotAt(window.Left + spot.x + 44, window.Top + spot.y), -1);
  window.DropAt(*window.Cells[0], 10, 10);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(window.Records[0].RoastFlag, TOds_Barbecue::kUsable);
  window.DropAt(*window.Cells[0], window.Left + spot.x + 1, window.Top + spot.y + 1);
  EXPECT_EQ(window.Records[0].RoastFlag, TOds_Barbecue::kOnGrill);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].substr(0, 4), "9814");
  // A full grill takes nothing more.
  Clear();
  // Ten foods fill the grill. The refused drop must leave its record usable, or the food could no
  // longer be picked.
  window.SetGrillItems(std::vector<std::uint16_t>(10, 44051));
  window.DropAt(*window.Cells[2], 250, 200);  // the fire area
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(window.Records[2].RoastFlag, TOds_Barbecue::kUsable);
  window.CloseWindow();
}

TEST_F(WorkAndBarbecueTest, TakingFoodBackNeedsTheLoadAndTheCloseButtonEndsTheBarbecue) {
  NameItem(44051, 303, "生鱼");
  // Row 303 is the one NameItem has just tied to 44051. A weight of 200 is more than the character
  // can still carry in this setup.
  ItemTable[303].weight = 200;
  TOds_Barbecue& window = CreateBarbecue();
  window.Open({44051});
  const GrillSpot first = GrillSpotOf(1);
  window.MouseLeftDown({}, window.Left + first.x + 5, window.Top + first.y + 5);
  EXPECT_EQ(Notes(), std::vector<std::string>{"负重不足"});
  EXPECT_TRUE(Sent().empty());
  // A click beside the spots does nothing, so the count stays at the one notice from before.
  window.MouseLeftDown({}, window.Left + 5, window.Top + 5);  // not on a spot
  EXPECT_EQ(Notes().size(), 1u);
  // Closing sends the two bytes 9813 with no body and removes the window. Barbecue() is null
  // afterwards, so the reference must not be used again.
  window.CloseWindow();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], "9813");
  EXPECT_EQ(Barbecue(), nullptr);
}

TEST_F(WorkAndBarbecueTest, MoreThan310FoodsAreCutAt310) {
  RoleItemList& bag = OwnRole().ItemList(4);
  // All 400 entries are food, so the limit alone decides the count: 310 records make 310 / 5 = 62
  // rows, and the highest top row is 61.
  for (int i = 0; i < 400; ++i) bag.Entries[static_cast<std::size_t>(i)] = {44051, 1, 0, 1, 0, 0};
  bag.Length = 400;
  TOds_Barbecue& window = CreateBarbecue();
  window.Open({});
  EXPECT_EQ(window.RecordCount, 310);
  EXPECT_EQ(window.MaxTopRow, 61);
  window.CloseWindow();
}

TEST_F(WorkAndBarbecueTest, ALanternWithoutAWishAsksToWishUnlessTodaysWishIsMade) {
  ResetLanterns(std::string_view("\x01", 1));
  Tmir_WishLight& lantern = *WishLights()->Lantern(7);
  lantern.Click();
  ASSERT_EQ(Sent().size(), 1u);
  // The last byte is the number of the clicked lantern, 7.
  EXPECT_EQ(Sent()[0], "9e3f07");
  Clear();
  // The mark belongs to the handler that all lanterns share, so lantern 7 refuses although it has
  // no wish of its own.
  WishLights()->WishedToday = 1;
  lantern.Click();
  EXPECT_EQ(Notes(), std::vector<std::string>{"你今天许过愿了"});
  EXPECT_TRUE(Sent().empty());
  // With a wish the reading opens whatever the day's wish.
  int read = 0;
  ReadWishHook() = [&read](int number) { read = number; };
  lantern.HasWish = 1;
  lantern.Click();
  EXPECT_EQ(read, 7);
  // The hook is global and holds a reference to the local variable, so it has to be emptied before
  // the test returns.
  ReadWishHook() = nullptr;
  // TearDown does not free the lanterns; left in place, they would still be there for the next
  // test.
  FreeAllWishLights();
}

TEST_F(WorkAndBarbecueTest, LanternsTakeTheirWishersAndWishesAndTheOwnWishOfTheDay) {
  // A single record is player id, lantern number and the text up to the end of the body. The list
  // form below puts a length byte before each text.
  const Bytes one = BodyWriter().U32(9001).U8(12).Raw(fixture::Gbk("平安")).Body();
  ReadWishLantern(one, kOwnId);  // no lanterns yet: nothing
  ResetLanterns(std::string_view("\x01", 1));
  AddPlayer(9001, "张三");
  // The same body now works, since the lanterns exist and player 9001 can be found by id for the
  // name.
  ReadWishLantern(one, kOwnId);
  const Tmir_WishLight& twelve = *WishLights()->Lantern(12);
  EXPECT_EQ(twelve.HasWish, 1);
  EXPECT_EQ(twelve.WisherName, fixture::Gbk("张三"));
  EXPECT_EQ(twelve.WishText, fixture::Gbk("平安"));
  EXPECT_EQ(WishLights()->WishedToday, 0) << "another player's wish";
  // Three records in body order: a player not known, the own character, and one past lantern 36
  // that ends the message before the last.
  const Bytes many = BodyWriter()
                         .U32(9002).U8(1).Text8("a")
                         .U32(kOwnId).U8(36).Text8("bb")
                         .U32(9001).U8(37).Text8("c")
                         .U32(9001).U8(2).Text8("d")
                         .Body();
  ReadWishLanterns(many, kOwnId);
  // A player who is not known still gets the wish hung, with a fixed text in place of the name.
  EXPECT_EQ(WishLights()->Lantern(1)->WisherName, fixture::Gbk("不在线上"));
  EXPECT_EQ(WishLights()->Lantern(36)->WishText, "bb");
  EXPECT_EQ(WishLights()->WishedToday, 1);
  // Lantern 37 ends the reading without an exception, so the valid record for lantern 2 after it
  // is never applied.
  EXPECT_EQ(WishLights()->Lantern(2)->HasWish, 0);
  // A text longer than the rest of the body ends the message.
  EXPECT_THROW(ReadWishLanterns(BodyWriter().U32(9001).U8(3).U8(9).Raw("ab").Body(), kOwnId), RangeError);
  // Player and lantern were valid, but the length says 9 and two bytes follow. The text is read
  // before the lantern is changed, so no half-filled wish remains.
  EXPECT_EQ(WishLights()->Lantern(3)->HasWish, 0);
  // The lantern granted for writing.
  EXPECT_TRUE(TakeWishSlot(std::string_view("\x0b", 1)));
  EXPECT_EQ(WishLights()->ChosenLantern, 11);
  EXPECT_FALSE(TakeWishSlot({}));
  FreeAllWishLights();
  // The same byte was accepted above; without lanterns there is nothing to choose, and the answer
  // is false.
  EXPECT_FALSE(TakeWishSlot(std::string_view("\x0b", 1)));
}

// The wish typed at the wish card's prompt is what the wish cursor gives the tree (0x98/162).
TEST_F(WorkAndBarbecueTest, TheTypedWishGoesToTheTreeWithTheWishCursor) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  ItemNpc& tree = *m.ItemNpcAt(m.AddItemNpc(1000, kWishTreeKind, 900, 900, 0, 0));
  struct Case {
    bool ok;
    Bytes text;  // as typed (GBK)
    Bytes wish;  // the wish text afterwards
    std::int32_t cursor;
  };
  const Bytes wish = fixture::Gbk(" 平安喜乐 ");
  // A cancelled prompt gives no wish. Two blanks, a full-width GBK blank and another blank count
  // as empty, while blanks around a real wish are kept. Forty letters are cut to 32 bytes.
  const std::vector<Case> cases{{false, "x", "", 0},
                                {true, "  \xA1\xA1 ", "", 0},
                                {true, wish, wish, 58},
                                {true, std::string(40, 'w'), std::string(32, 'w'), 58}};
  for (const Case& c : cases) {
    // Text and cursor are reset for each case, so a result left by the one before cannot pass for
    // the new one.
    CommandForm().WishText.clear();
    GameCursor()->SetKind(0);
    CommandForm().OnWishTextAnswer(c.ok, c.text);
    EXPECT_EQ(CommandForm().WishText, c.wish) << HexDump(c.text);
    EXPECT_EQ(GameCursor()->Kind, c.cursor) << HexDump(c.text);
  }
  Clear();
  // The click relies on what the last case left behind, the 32-letter wish and cursor 58, so that
  // case has to stay last.
  ItemNpcClick(tree);
  ASSERT_EQ(Sent().size(), 1u);
  // Sub-code 162 is a2, and each w is the byte 0x77, so 32 letters read as 64 sevens.
  EXPECT_EQ(Sent()[0], "98a2" + std::string(64, '7'));
}

}  // namespace
}  // namespace xv::test
