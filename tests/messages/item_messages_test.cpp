// The item, ground and remains handlers: the server's answers settle the own lists, the ground
// and remains tables follow the map; a record cut short ends its message with the records before
// it applied.
#include <gtest/gtest.h>

#include <vector>

#include "client/qe_comm.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/item_records.h"
#include "messages/item_messages.h"
#include "support/common/temp_dir.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;
using fixture::DropRecord;
using fixture::GroundRecord;

// SetUp gives this id and kGroundBonus kind 20, and both land in list 3, which is why the tests
// below look there for either.
constexpr std::uint16_t kGroundHerb = 20001;   // list 3
constexpr std::uint16_t kGroundPotion = 18001; // kind 18
constexpr std::uint16_t kGroundBonus = 58396;  // list 3, a bonus item

// Runs the handlers against a real own role, ground table and remains table. The two outgoing
// ports only record their calls, in bonus and gushed, so a test can check both the tables and what
// was reported.
class ItemMessagesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = kGroundHerb, .kind = 20}, {.id = kGroundPotion, .kind = 18}, {.id = kGroundBonus, .kind = 20}});
    StageCtrl()->EnterStage(kStageLogin);
    // Starts each test with empty send queues, after the stage change.
    StageCtrl()->Commute().ClearSendQueues();
    ItemMessagePortSet().changeSkillBonus = [this](std::uint16_t id, int delta) { bonus.emplace_back(id, delta); };
    ItemMessagePortSet().gushItemRemoved = [this](const GroundPlace& p) { gushed.push_back(p.item.id); };
  }
  // The ports hold lambdas that capture this fixture, so they are reset before it goes away.
  // Otherwise a later call would reach a destroyed object.
  void TearDown() override {
    ResetItemMessagePorts();
    WorldTest::TearDown();
  }
  Tqe_StageCtrl& Ctrl() { return *StageCtrl(); }
  Tqe_GdItemManager& Ground() { return *GroundItems(); }
  Tqe_Role& R() { return OwnRole(); }
  std::vector<std::pair<std::uint16_t, int>> bonus;
  std::vector<std::uint16_t> gushed;
};

TEST_F(ItemMessagesTest, UsedItemsLeaveTheWaitingEntryFirstThenFreeOnes) {
  R().AddItem({kGroundHerb, 1, 2}, ItemState::Ready);
  R().AddItem({kGroundHerb, 1, 2}, ItemState::UsePending);
  R().AddItem({kGroundHerb, 1, 2}, ItemState::Ready);
  R().AddItem({kGroundHerb, 1, 2}, ItemState::OnHotKeys);
  // Takes three of the four entries: the one waiting for use and the two ready ones. The entry on
  // the hot keys survives and stays at index 3, so a removal does not shift the entries behind it.
  HandleItemsRemoved(Ctrl(), BodyWriter().U16(kGroundHerb).U16(1).U8(2).U8(3).Body());
  EXPECT_EQ(R().CountItem(kGroundHerb), 1);
  EXPECT_EQ(R().ItemList(3).Entries[3].ItemId, kGroundHerb);
  // An antidote with count 0 comes back.
  HandleItemsRemoved(Ctrl(), BodyWriter().U16(kGroundPotion).U16(0).U8(1).U8(0).Body());
  EXPECT_EQ(R().CountItem(kGroundPotion), 1);
  // The body stops before the count byte, which ends the message with an error.
  EXPECT_THROW(HandleItemsRemoved(Ctrl(), BodyWriter().U16(kGroundHerb).U16(1).U8(2).Body()), RangeError);
}

TEST_F(ItemMessagesTest, AreaItemsReplaceTheGroundAndGiveBackOwnWaitingItems) {
  // Sets up both kinds of waiting entry, each with its partner on the ground: a drop not yet
  // confirmed and a pick-up already asked for. A new area list settles both, since the old ground
  // items they refer to vanish.
  R().AddItem({kGroundHerb, 1, 0}, ItemState::DropPending);
  R().AddItem({kGroundHerb, 2, 0}, ItemState::PickUpPending);
  Ground().AddPlacedItem({{kGroundHerb, 1, 0}, 10, 10}, 0, -1);
  Tqe_GroundItem* asked = Ground().AddItem({{kGroundHerb, 2, 0}, 20, 20});
  ASSERT_TRUE(Ground().RequestPickUp(*asked));
  // The second record has item id 0 and is skipped, so one item lies on the ground afterwards.
  HandleGroundItems(Ctrl(), GroundRecord({kGroundHerb, 5, 1}, 30, 40) + GroundRecord({0, 5, 1}, 1, 1));
  EXPECT_EQ(Ground().Count(), 1);
  EXPECT_GE(Ground().FindAt({{kGroundHerb, 5, 1}, 30, 40}, 0), 0);
  EXPECT_EQ(R().ItemList(3).Entries[0].State, 0);  // the drop given back
  EXPECT_EQ(R().CountItem(kGroundHerb), 1);        // the pick-up's placeholder gone
  // An empty body is a valid list of nothing and clears the ground.
  HandleGroundItems(Ctrl(), {});
  EXPECT_EQ(Ground().Count(), 0);
  EXPECT_EQ(Ground().Top(), 0);
  EXPECT_THROW(HandleGroundItems(Ctrl(), GroundRecord({kGroundHerb, 5, 1}, 30, 40) + "\x01\x02"), RangeError);
  EXPECT_EQ(Ground().Count(), 1);
}

TEST_F(ItemMessagesTest, OwnDropsAreConfirmedAndOthersLieOnTheGround) {
  const std::int32_t own = static_cast<std::int32_t>(kOwnId);
  R().AddItem({kGroundBonus, 3, 0}, ItemState::DropPending);
  Ground().AddPlacedItem({{kGroundBonus, 3, 0}, 10, 10}, 0, -1);
  // One message takes three paths. The own record confirms the waiting drop, the herb of character
  // 9 becomes a new ground item, and id 500 goes to the remains table.
  HandleItemsDropped(Ctrl(), DropRecord(own, {kGroundBonus, 3, 0}, 10, 10) +
                                 DropRecord(9, {kGroundHerb, 3, 0}, 5, 5) + DropRecord(9, {500, 1, 0}, 7, 7));
  EXPECT_EQ(R().CountItem(kGroundBonus), 0);
  // Two and not three: the own drop was already placed on the ground and is confirmed there
  // instead of being added again.
  EXPECT_EQ(Ground().Count(), 2);
  EXPECT_GE(Ground().FindAt({{kGroundBonus, 3, 0}, 10, 10}, 0), 0);  // the waiting drop now lies
  EXPECT_EQ(Bodies()->Count(), 1);  // value 1: remains
  // Losing a bonus item reports -100 although its value here is 3, and picking one up reports 100
  // with value 1, so the delta does not follow the value. The herb reports nothing.
  EXPECT_EQ(bonus, (std::vector<std::pair<std::uint16_t, int>>{{kGroundBonus, -100}}));
}

TEST_F(ItemMessagesTest, PickUpsAreConfirmedOrRefused) {
  Tqe_GroundItem* a = Ground().AddItem({{kGroundBonus, 1, 0}, 10, 10});
  Tqe_GroundItem* b = Ground().AddItem({{kGroundHerb, 2, 0}, 20, 20});
  Ground().RequestPickUp(*a);
  Ground().RequestPickUp(*b);
  // Adds the placeholders an asked pick-up leaves in the own list. The bonus item goes first and
  // therefore sits at index 0, which is checked after the confirmation.
  R().AddPickedUpItem({kGroundBonus, 1, 0});
  R().AddPickedUpItem({kGroundHerb, 2, 0});
  HandleItemPickedUp(Ctrl(), GroundRecord({kGroundBonus, 1, 0}, 10, 10));
  EXPECT_EQ(R().ItemList(3).Entries[0].State, 0);
  EXPECT_EQ(bonus, (std::vector<std::pair<std::uint16_t, int>>{{kGroundBonus, 100}}));
  // A refusal undoes both sides: the placeholder leaves the own list and the herb lies on the
  // ground again, while the confirmed item is gone from it.
  HandlePickUpFailed(Ctrl(), GroundRecord({kGroundHerb, 2, 0}, 20, 20));
  EXPECT_EQ(R().CountItem(kGroundHerb), 0);
  EXPECT_EQ(Ground().Count(), 1);
  EXPECT_GE(Ground().FindAt({{kGroundHerb, 2, 0}, 20, 20}, 0), 0);
}

TEST_F(ItemMessagesTest, RemovalsByPlaceTellRemainsFromItems) {
  Ground().AddItem({{kGroundHerb, 2, 0}, 20, 20});
  Ground().AddItem({{kGroundHerb, 2, 0}, 20, 20});
  Bodies()->AddBody(0, 700, 1, 5, 5);
  // The third record matches nothing on the ground, so its id goes to the gushItemRemoved port.
  // The first two are found and are not reported there.
  HandleGroundObjects(Ctrl(), GroundRecord({kGroundHerb, 2, 0}, 20, 20) + GroundRecord({700, 1, 0}, 5, 5) +
                                  GroundRecord({kGroundHerb, 4, 0}, 1, 1));
  EXPECT_EQ(Ground().Count(), 1);  // the first of two alike
  EXPECT_EQ(Bodies()->Count(), 0);
  EXPECT_EQ(gushed, std::vector<std::uint16_t>{kGroundHerb});
  HandleGroundObjectChanged(Ctrl(), DropRecord(3, {kGroundHerb, 2, 0}, 20, 20) + DropRecord(3, {kGroundHerb, 8, 0}, 1, 1));
  EXPECT_EQ(Ground().Count(), 0);
  EXPECT_EQ(gushed.size(), 1u);  // message 17 has no fallback
}

TEST_F(ItemMessagesTest, RemainsAreListedLabelledAndRefused) {
  // The first number is the owner. 0 gives the nameless label, an owner who is not known gives the
  // "someone's" label, and the third record is skipped because its item id is 0.
  HandleRemains(Ctrl(), fixture::RemainsRecord(0, 700, 1, 5, 5) + fixture::RemainsRecord(4242, 701, 1, 6, 6) +
                            fixture::RemainsRecord(1, 0, 1, 6, 6));
  ASSERT_EQ(Bodies()->Count(), 2);
  EXPECT_EQ(Bodies()->At(0)->Label, Bytes("无名遗物"_gbk));
  EXPECT_EQ(Bodies()->At(1)->Label, Bytes("某人的遗物"_gbk));
  // The update adds to the table, where the full list replaces it, so the count rises from 2 to 3.
  HandleRemainsUpdate(Ctrl(), fixture::RemainsRecord(static_cast<std::int32_t>(kOwnId), 702, 1, 7, 7));
  EXPECT_EQ(Bodies()->Count(), 3);
  Bodies()->RequestPickUp(*Bodies()->At(1));
  // The owner decides the notice: 701 belongs to 4242 and is refused for lack of right, 702 is the
  // own character's and is refused for its weight. The refusal also takes back the pick-up asked
  // for on 701.
  HandleRemainsRefused(Ctrl(), BodyWriter().U16(701).U16(1).Body());
  HandleRemainsRefused(Ctrl(), BodyWriter().U16(702).U16(1).Body());
  EXPECT_EQ(Bodies()->At(1)->State, 0);
  ASSERT_EQ(services.Notes.size(), 2u);
  EXPECT_EQ(services.Notes[0].first, Bytes("你无权捡取此遗物"_gbk));
  EXPECT_EQ(services.Notes[1].first, Bytes("负重不足无法捡取"_gbk));
  HandleRemains(Ctrl(), {});
  EXPECT_EQ(Bodies()->Count(), 0);
}

TEST_F(ItemMessagesTest, ItemListsAddAfterTheSkippedHeader) {
  // The first nine bytes are skipped whatever they hold, and the records start at the tenth. With
  // only eight bytes the header itself is cut short and the message fails.
  HandleItemList(Ctrl(), Bytes(9, '\0') + fixture::ItemRecord({kGroundHerb, 1, 1}) + fixture::ItemRecord({kGroundHerb, 2, 1}));
  EXPECT_EQ(R().CountItem(kGroundHerb), 2);
  EXPECT_THROW(HandleItemList(Ctrl(), Bytes(8, '\0')), RangeError);
}

}  // namespace
}  // namespace xv::test
