// The own character's item lists, queries, hot keys and pages, the item and equipment rules with
// their refusals and request bytes, and the martial arts and books.
#include <optional>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "support/common/temp_dir.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Drives the own character's five item lists, equipment, pouch, hot-key pages, martial arts and
// books, and checks both the stored state and the bytes put in the send queue. The kind in an
// item's row decides its list, and each entry has a state that tells whether it is free or waits
// for an answer from the server. A request marks the entry or slot and queues a message; a later
// settle or confirm call frees it or gives the item back. Hot keys point at list entries by index,
// so changes to the lists have to reach the shown row and the stored pages. Refusals show a notice
// or do nothing at all.
constexpr std::uint16_t kItemsSword = 11001;    // list 1, slot 6
constexpr std::uint16_t kItemsHelmet = 11002;   // list 1, slot 3
constexpr std::uint16_t kItemsMedicine = 16501; // list 1, restores 精
constexpr std::uint16_t kItemsCoat = 22001;     // list 2, slot 3
constexpr std::uint16_t kItemsHerb = 20001;     // list 3
constexpr std::uint16_t kItemsBoundTool = 45010;  // list 3, category 35: bound hot key
constexpr std::uint16_t kItemsSeed = 45100;     // list 4
constexpr std::uint16_t kItemsQuest = 50001;    // list 5
constexpr std::uint16_t kItemsOdd = 48001;      // category 48: no list
constexpr std::uint16_t kItemsGun = 14901;      // list 1, slot 6
constexpr std::uint16_t kItemsPouch = 40943;    // list 3
constexpr std::uint16_t kItemsUniform = 58405;  // list 3, class 4
constexpr std::uint16_t kItemsStone = 20002;    // list 3, class 4
constexpr std::uint16_t kItemsSackA = 40331;    // list 3, carries 100 more
constexpr std::uint16_t kItemsSackB = 40515;
constexpr std::uint16_t kItemsTorch = 20010;    // list 3, full durability 90

// Gives every test the same item rows, a login stage and fresh game settings. The helpers add
// items and drain the queued messages and notices, so a test can compare just what its own last
// steps produced.
class RoleItemsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Kinds 1 and 5 go to list 1, 12 to list 2, 20 and 35 to list 3, 34 to list 4 and 40 to list
    // 5, while 48 has no list. Requirement 31 with minimum 20 on the helmet means basic skill 3 at
    // level 20. Fields left out are 0, so the sacks and the pouch weigh nothing.
    DefineItemRows({{.id = kItemsSword, .kind = 5, .slot = 6, .weight = 10},
                    {.id = kItemsHelmet, .kind = 5, .slot = 3, .weight = 4, .requirement = 31, .requirementMin = 20},
                    {.id = kItemsMedicine, .kind = 1, .weight = 1, .effect1 = 22, .amount1 = 50},
                    {.id = kItemsCoat, .kind = 12, .slot = 3, .weight = 6},
                    {.id = kItemsHerb, .kind = 20, .weight = 1},
                    {.id = kItemsBoundTool, .kind = 35, .weight = 2},
                    {.id = kItemsSeed, .kind = 34},
                    {.id = kItemsQuest, .kind = 40},
                    {.id = kItemsOdd, .kind = 48},
                    {.id = kItemsGun, .kind = 5, .slot = 6},
                    {.id = kItemsPouch, .kind = 20},
                    {.id = kItemsUniform, .kind = 20, .handlingClass = 4},
                    {.id = kItemsStone, .kind = 20, .weight = 50, .handlingClass = 4},
                    {.id = kItemsSackA, .kind = 20},
                    {.id = kItemsSackB, .kind = 20},
                    {.id = kItemsTorch, .kind = 20, .full = 90}});
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    CreateGameSet();
    // Messages queued while the stage and the settings were set up are dropped, so that exact
    // comparisons of the queue start from nothing.
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    DestroyGameSet();
    WorldTest::TearDown();
  }
  Tqe_Role& R() { return OwnRole(); }
  // Returns the highest index that holds the id. This is the new entry only when it was appended:
  // AddItem fills the first hole, and if an older entry of the same id lies behind that hole, the
  // older one's index comes back.
  int Hold(std::uint16_t id, ItemState state = ItemState::Ready, std::uint16_t value = 0, std::uint8_t sub = 0) {
    EXPECT_TRUE(R().AddItem({id, value, sub}, state));
    const RoleItemList& list = R().ItemList(Tqe_Role::ListOfItem(id));
    for (int i = list.Length - 1; i >= 0; --i)
      if (list.Entries[static_cast<std::size_t>(i)].ItemId == id) return i;
    return -1;
  }
  const RoleItemEntry& Entry(int list, int index) { return R().ItemList(list).Entries[static_cast<std::size_t>(index)]; }
  // Copies the queue and then empties it, so a second call gives only what was sent in between.
  // Tests also call it without using the result, to throw away messages of their preparation.
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  // Drains the notices like Sent does the queue, and drops their colours.
  std::vector<Bytes> NoteTexts() {
    std::vector<Bytes> texts;
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  Tqe_GameSet& Settings() { return *GameSet(); }
};

// --- lists ---

TEST_F(RoleItemsTest, AddsFillTheFirstHoleAppendOtherwiseAndKeepTheShopValue) {
  Tqe_Role& r = R();
  for (int i = 0; i < 5; ++i) Hold(kItemsSword, ItemState::Ready, static_cast<std::uint16_t>(i));
  r.MarkItem({kItemsSword, 2, 0}, 777);
  // Removing value 2 leaves a hole at index 2: Length, the used range, stays 5 while Count, the
  // filled entries, falls to 4. Code that walks a list must go up to Length and skip empty
  // entries.
  ASSERT_TRUE(r.RemoveItem({kItemsSword, 2, 0}, ItemState::Ready));
  EXPECT_EQ(r.ItemList(1).Length, 5);
  EXPECT_EQ(r.ItemList(1).Count, 4);
  ASSERT_TRUE(r.AddItem({kItemsSword, 9, 1}, ItemState::OnCursor));
  EXPECT_EQ(Entry(1, 2).Value, 9);
  EXPECT_EQ(Entry(1, 2).State, 4);
  EXPECT_EQ(Entry(1, 2).Amount, 1);
  EXPECT_EQ(Entry(1, 2).ShopValue, 777);  // written by the shop's next offer only
  EXPECT_EQ(r.ItemList(1).Length, 5);
  // With the hole filled there is none left, so this entry goes to the end and Length grows to 6.
  ASSERT_TRUE(r.AddItem({kItemsSword, 10, 0}, ItemState::Ready));
  EXPECT_EQ(r.ItemList(1).Length, 6);
  EXPECT_EQ(r.LastList, 1);
  r.AddItem({kItemsQuest, 0, 0}, ItemState::Ready);
  EXPECT_EQ(r.LastList, 1);  // list 5 leaves the last list
  // Six swords and the quest item: the total runs over all lists, list 5 included.
  EXPECT_EQ(r.TotalItemCount, 7);
}

TEST_F(RoleItemsTest, NoAddWithoutAListOrRoomOrDuringAChargeWeaponsPendingChange) {
  Tqe_Role& r = R();
  EXPECT_FALSE(r.AddItem({kItemsOdd, 0, 0}, ItemState::Ready));
  EXPECT_FALSE(r.AddItem({12345, 0, 0}, ItemState::Ready));  // no item record
  EXPECT_EQ(Tqe_Role::EquipSlotOfItem(12345), -1);
  EXPECT_EQ(r.TotalItemCount, 0);
  // The limit of 515 is on the total of all lists, so herbs in list 3 can keep a sword out of an
  // empty list 1.
  for (int i = 0; i < 515; ++i) ASSERT_TRUE(r.AddItem({kItemsHerb, 0, 0}, ItemState::Ready));
  EXPECT_FALSE(r.AddItem({kItemsSword, 0, 0}, ItemState::Ready));  // its own list is empty
  r.ClearItemLists();
  DefineItemRows({{.id = 11178, .kind = 5, .slot = 6}});
  // State 18 marks a change of equipment that waits for the server. It stands in slot 3 here, not
  // in the item's own slot 6, and still blocks the add.
  r.Equipment[2].State = 18;
  EXPECT_FALSE(r.AddItem({11178, 0, 0}, ItemState::Ready));
  r.Equipment[2].State = 0;
  EXPECT_TRUE(r.AddItem({11178, 0, 0}, ItemState::Ready));
}

TEST_F(RoleItemsTest, RemovalsMatchTheStateAndSettleWaitingEntries) {
  Tqe_Role& r = R();
  Hold(kItemsHerb, ItemState::UsePending, 1);
  // A removal must name the state the entry is in. The entry waits for its use, so asking for a
  // free one finds nothing, although id, value and sub-value match.
  EXPECT_FALSE(r.RemoveItem({kItemsHerb, 1, 0}, ItemState::Ready));
  EXPECT_TRUE(r.ClearItemState({kItemsHerb, 1, 0}, ItemState::UsePending));
  EXPECT_EQ(Entry(3, 0).State, 0);
  // A drop confirmed for an entry not waiting removes a free one instead.
  r.SettleDrop({kItemsHerb, 1, 0}, true);
  EXPECT_EQ(r.ItemList(3).Count, 0);
  Hold(kItemsHerb, ItemState::DropPending, 2);
  // A refused drop keeps the item and makes its entry free again.
  r.SettleDrop({kItemsHerb, 2, 0}, false);
  EXPECT_EQ(Entry(3, 0).State, 0);
  Hold(kItemsHerb, ItemState::PickUpPending, 3);
  // A refused pick-up works the other way: the entry was only a reserved place, so it goes, and
  // the one herb left is the one with value 2.
  r.SettlePickUp({kItemsHerb, 3, 0}, false);
  EXPECT_EQ(r.CountItem(kItemsHerb), 1);
  Hold(kItemsHerb, ItemState::PickUpPending, 4);
  r.SettlePickUp({kItemsHerb, 4, 0}, true);
  EXPECT_EQ(r.CountFreeItem(kItemsHerb), 2);
  // The amount is an upper limit. Five are asked for, two free ones exist, and the result tells
  // how many were removed.
  EXPECT_EQ(r.RemoveItemsByIdState(kItemsHerb, ItemState::Ready, 5), 2);
  EXPECT_EQ(r.TotalItemCount, 0);
}

// A group removal takes the group's items from the places its mask names; with option bit 0
// only those whose faction is the own one. Whole fifth-list entries go, counts follow.
TEST_F(RoleItemsTest, GroupRemovalTakesTheGroupFromTheMaskedPlaces) {
  DefineItemRows({{.id = kItemsSword, .kind = 5, .slot = 6, .group = 3, .faction = 7},
                  {.id = kItemsHerb, .kind = 20, .group = 3, .faction = 8},
                  {.id = kItemsQuest, .kind = 40, .group = 3, .faction = 7},
                  {.id = kItemsCoat, .kind = 12, .slot = 3, .group = 4, .faction = 7}});
  Tqe_Role& r = R();
  Tqe_Player* own = PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(static_cast<std::int32_t>(r.OwnId)));
  ASSERT_NE(own, nullptr);
  // The faction is set in the player entry and not through the role; the option compares each
  // item's faction with this number.
  own->FactionId = 7;
  // Left after the removal: swords, herbs, quest items and coats in the lists; the sword worn,
  // the herb in the pouch, the sword on the hot keys (1 = still there).
  const struct {
    std::uint8_t mask, group, options;
    int swords, herbs, quests, coats, worn, pouch, hotKey;
  } cases[] = {
      {0xFF, 3, 0, 0, 0, 0, 1, 0, 0, 0},
      {0xFF, 3, 1, 0, 1, 0, 1, 0, 1, 0},  // the herb is of another faction
      {1 | 4, 3, 0, 0, 0, 1, 1, 1, 1, 1},
      {32 | 16, 3, 0, 2, 1, 0, 1, 1, 0, 1},
      {64 | 128, 3, 0, 2, 1, 1, 1, 0, 1, 0},
      {0xFF, 4, 0, 2, 1, 1, 0, 1, 1, 1},
      {0xFF, 5, 0, 2, 1, 1, 1, 1, 1, 1},
  };
  // Mask 1 | 4 empties lists 1 and 3, 16 | 32 the fifth list and the pouch, and 64 | 128 the worn
  // item and the hot key. With option 1 the herb of faction 8 stays in both the list and the
  // pouch. Group 4 takes only the coat, and group 5 matches nothing.
  for (const auto& c : cases) {
    r.ClearItemLists();
    Hold(kItemsSword, ItemState::Ready, 1);
    Hold(kItemsSword, ItemState::Ready, 2);
    Hold(kItemsHerb);
    // The sub-value 5 gives the check further down something to find: if the removal cleared the
    // id alone, the 5 would still be there.
    Hold(kItemsQuest, ItemState::Ready, 0, 5);
    Hold(kItemsCoat);
    r.Equipment[5] = {kItemsSword, 3, 0, 0};
    r.Pouch[2] = {kItemsHerb, 0, 0, 0, 3};
    r.HotKeys[4] = {};
    r.HotKeys[4].ItemId = kItemsSword;
    r.RemoveItemsByGroup(c.mask, c.group, c.options);
    const std::string at = "mask " + std::to_string(c.mask) + " group " + std::to_string(c.group) +
                           " options " + std::to_string(c.options);
    EXPECT_EQ(r.ItemList(1).Count, c.swords) << at;
    EXPECT_EQ(r.ItemList(3).Count, c.herbs) << at;
    EXPECT_EQ(r.ItemList(5).Count, c.quests) << at;
    EXPECT_EQ(r.ItemList(2).Count, c.coats) << at;
    EXPECT_EQ(r.TotalItemCount, c.swords + c.herbs + c.quests + c.coats) << at;
    if (c.quests == 0) {
      EXPECT_EQ(Entry(5, 0).SubValue, 0) << at;  // the whole entry zeroed
    }
    EXPECT_EQ(r.Equipment[5].ItemId != 0, c.worn == 1) << at;
    EXPECT_EQ(r.Pouch[2].ItemId != 0, c.pouch == 1) << at;
    EXPECT_EQ(r.Pouch[2].SourceList, c.pouch == 1 ? 3 : 0) << at;
    EXPECT_EQ(r.HotKeys[4].ItemId != 0, c.hotKey == 1) << at;
  }
}

// A lying ground item goes on the cursor (one of a placed object asks its owner's offer); let
// go over the own man it is asked for when the load takes its weight, else "负重不足".
TEST_F(RoleItemsTest, AGroundItemDroppedOnTheOwnManIsAskedForWhenTheLoadAllows) {
  Tqe_Role& r = R();
  ASSERT_NE(GroundItems(), nullptr);
  Tqe_GdItemManager& ground = *GroundItems();
  std::vector<std::pair<int, std::string>> layouts;
  RoleHookSet().setInventoryLayout = [&](int layout, std::string_view picture) { layouts.emplace_back(layout, picture); };
  Tqe_GroundItem* placed = ground.AddPlacedItem({{kItemsHerb, 0, 0}, 10, 10}, 22, 777);
  Sent();
  placed->TakeOnCursor();
  // The owner 777 is 0x0309 and goes out low byte first as 09 03 00 00. The final 02 is the goods
  // slot, which comes from the 22 given when the object was placed.
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("a0 2f 09 03 00 00 02")});
  EXPECT_EQ(r.StallOwnerId, 777u);
  EXPECT_EQ(r.StallGoodsSlot, 2);
  EXPECT_EQ(placed->OnCursor, 0);
  // The own character's placed object offers nothing to himself.
  ground.AddPlacedItem({{kItemsHerb, 0, 0}, 12, 10}, 23, r.OwnId)->TakeOnCursor();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(r.StallOwnerId, 777u);
  // A load of 99 against the capacity of strength 20.
  r.Strength = 20;
  r.Constitution = 0;
  // The weights add up to 99: the stone 50, four swords 40, the helmet 4 and five herbs 5. The
  // capacity is 100, so exactly one more unit fits.
  Hold(kItemsStone);
  for (int k = 0; k < 4; ++k) Hold(kItemsSword);
  Hold(kItemsHelmet);
  for (int k = 0; k < 5; ++k) Hold(kItemsHerb);
  ASSERT_EQ(r.CurrentLoad() + 1, r.MaxLoad());
  Tqe_GroundItem* herb = ground.AddItem({{kItemsHerb, 3, 1}, 40, 50});
  Tqe_GroundItem* tool = ground.AddItem({{kItemsBoundTool, 0, 0}, 60, 70});
  Tqe_GroundItem* pouch = ground.AddItem({{kItemsPouch, 0, 0}, 80, 90});
  Sent();
  NoteTexts();
  herb->TakeOnCursor();
  EXPECT_EQ(herb->OnCursor, 1);
  EXPECT_EQ(ground.CarriedSlot, ground.IndexOf(*herb));
  herb->DropFromCursor(nullptr);  // over nothing: not asked for
  EXPECT_EQ(herb->OnCursor, 0);
  EXPECT_EQ(ground.CarriedSlot, -1);
  EXPECT_EQ(herb->State, 0);
  // 99 and 2 make 101, over the capacity. The refusal leaves the object lying in state 0, and no
  // request goes out.
  tool->DropFromCursor(&Own());  // weight 2
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("负重不足"_gbk)});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(r.Load, 99);
  EXPECT_EQ(tool->State, 0);
  herb->TakeOnCursor();
  herb->DropFromCursor(&Own());  // weight 1
  // After the message number 0f come the item 20001 as 21 4e, value 3, sub-value 1 and the
  // position 40, 50 as two words, low bytes first.
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("0f 21 4e 03 00 01 28 00 32 00")});
  EXPECT_EQ(herb->State, 1);
  int waiting = 0;
  // The item takes its place in the list as soon as it is asked for, in a waiting state, so a
  // refusal later has an entry to remove.
  for (const RoleItemEntry& e : r.ItemList(3).Entries) waiting += e.ItemId == kItemsHerb && e.Value == 3 && e.State == 3;
  EXPECT_EQ(waiting, 1);
  EXPECT_TRUE(layouts.empty());
  // The pouch changes the inventory's layout at the moment it is asked for; the herb before it
  // left the layout alone.
  pouch->DropFromCursor(&Own());
  EXPECT_EQ(layouts, (std::vector<std::pair<int, std::string>>{{1, "Nfrm004"}}));
  EXPECT_EQ(pouch->State, 1);
}

TEST_F(RoleItemsTest, FindItemSeesOnlyHotKeyEntriesOfTheFirstFourLists) {
  Tqe_Role& r = R();
  Hold(kItemsQuest, ItemState::OnHotKeys, 1);
  Hold(kItemsHerb, ItemState::Ready, 1);
  EXPECT_FALSE(r.FindItem({kItemsQuest, 1, 0}));
  EXPECT_FALSE(r.FindItem({kItemsHerb, 1, 0}));
  Hold(kItemsHerb, ItemState::OnHotKeys, 1);
  const auto found = r.FindItem({kItemsHerb, 1, 0});
  ASSERT_TRUE(found);
  EXPECT_EQ(found->list, 3);
  // Index 0 holds a herb with the same value and sub-value, but it is free, so the search passes
  // over it.
  EXPECT_EQ(found->index, 1);
}

TEST_F(RoleItemsTest, SetEntryCountsFollowOccupancyAndPouchSlotsAreChecked) {
  Tqe_Role& r = R();
  Hold(kItemsHerb);
  r.SetEntry(3, {0, 0, 0}, 0);
  // Clearing an entry that is already empty must not count down again, or Count and the total
  // would fall below the real number.
  r.SetEntry(3, {0, 0, 0}, 0);
  EXPECT_EQ(r.ItemList(3).Count, 0);
  EXPECT_EQ(r.TotalItemCount, 0);
  r.SetEntry(3, {kItemsHerb, 5, 1}, 0);
  EXPECT_EQ(Entry(3, 0).State, 5);
  EXPECT_EQ(r.TotalItemCount, 1);
  r.SettleTakenEntry({kItemsHerb, 5, 1});
  EXPECT_EQ(Entry(3, 0).State, 0);
  r.SetPouchSlot({kItemsHerb, 1, 2}, 22, 6);
  // The caller does not give the source list; it follows from the item's id. Taking the item out
  // again needs it.
  EXPECT_EQ(r.Pouch[6].SourceList, 3);
  EXPECT_TRUE(r.HasPouchItems());
  r.SettlePouchSlot({kItemsHerb, 1, 2});
  EXPECT_EQ(r.Pouch[6].State, 0);
  // The pouch has seven slots, 0 to 6. An index beyond them throws instead of being ignored.
  EXPECT_THROW(r.SetPouchSlot({kItemsHerb, 1, 2}, 0, 7), RangeError);
}

TEST_F(RoleItemsTest, MarksUsabilityEscortGoodsAndSets) {
  Tqe_Role& r = R();
  DefineItemRows({{.id = kItemsHerb, .kind = 20}, {.id = 47037, .kind = 20}, {.id = 20056, .kind = 5, .slot = 1}});
  Hold(kItemsHerb, ItemState::Ready, 1);
  Hold(47037);
  Hold(kItemsHerb, ItemState::UsePending, 1);
  // Both herbs match by id, value and sub-value, but only the free one at index 0 gets the mark.
  r.MarkItem({kItemsHerb, 1, 0}, 5);
  EXPECT_TRUE(r.IsItemMarked(3, 0));
  EXPECT_FALSE(r.IsItemMarked(3, 2));  // waiting
  EXPECT_TRUE(r.IsItemUsable(3, 0));
  EXPECT_FALSE(r.IsItemUsable(3, 1));  // escort goods
  EXPECT_FALSE(r.IsItemUsable(5, 0));
  EXPECT_TRUE(r.HasEscortGoods());
  r.ClearItemMarks();
  EXPECT_FALSE(r.IsItemMarked(3, 0));
  const std::uint16_t set1[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  // A set counts only when every one of its seven pieces is worn, so six matching slots are not
  // yet enough.
  for (int k = 0; k < 6; ++k) r.Equipment[static_cast<std::size_t>(k)].ItemId = set1[k];
  EXPECT_FALSE(r.IsWearingSet(1));
  r.Equipment[6].ItemId = set1[6];
  EXPECT_TRUE(r.IsWearingSet(1));
  EXPECT_FALSE(r.IsWearingSet(3));
}

// --- queries and changes ---

TEST_F(RoleItemsTest, ChangeItemCountRemovesFreeEntriesFirstThenAuctionOnes) {
  Tqe_Role& r = R();
  Hold(kItemsHerb, ItemState::ForAuction);
  Hold(kItemsHerb);
  Hold(kItemsHerb, ItemState::ForAuction);
  Hold(kItemsHerb);
  // The free entries 1 and 3 go first, then the first auction entry at index 0. The auction entry
  // at index 2 is the one that stays.
  r.ChangeItemCount(kItemsHerb, -3, 0);
  EXPECT_EQ(r.CountItem(kItemsHerb), 1);
  EXPECT_EQ(Entry(3, 2).ItemId, kItemsHerb);
  EXPECT_EQ(r.TotalItemCount, 1);
  r.ChangeItemCount(kItemsTorch, 2, 7);
  // Added items start at the full durability of their row, here 90 in the sub-value.
  EXPECT_EQ(r.CountItemExact({kItemsTorch, 7, 90}), 2);
}

TEST_F(RoleItemsTest, CompactionClosesHolesAndHotKeysFollowTheirEntries) {
  Tqe_Role& r = R();
  Hold(kItemsHerb, ItemState::Ready, 1);
  Hold(kItemsHerb, ItemState::Ready, 2);
  Hold(kItemsHerb, ItemState::Ready, 3);
  Hold(kItemsHerb, ItemState::Ready, 4);
  Hold(kItemsBoundTool, ItemState::Ready, 5);
  // Two removals leave holes at 1 and 3, so compaction moves the tool from index 4 to 2. The
  // stored page and the shown row both hold that index, and if either kept the 4, its key would
  // point past the end of the list.
  r.RemoveItem({kItemsHerb, 2, 0}, ItemState::Ready);
  r.RemoveItem({kItemsHerb, 4, 0}, ItemState::Ready);
  r.PutOnHotKeys(3, 4);
  ASSERT_EQ(r.HotKeys[0].EntryIndex, 4);
  r.CompactItemLists();
  EXPECT_EQ(r.ItemList(3).Length, 3);
  EXPECT_EQ(Entry(3, 1).Value, 3);
  EXPECT_EQ(Entry(3, 2).ItemId, kItemsBoundTool);
  EXPECT_EQ(Settings().HotKeyPages[0][0].EntryIndex, 2);
  EXPECT_EQ(r.HotKeys[0].EntryIndex, 2);
}

TEST_F(RoleItemsTest, WearLevelsByThirdsOfTheFullDurability) {
  Tqe_Role& r = R();
  EXPECT_EQ(r.ItemWearLevel(kItemsTorch), -1);
  // A full durability of 90 puts the borders at 30 and 60: below 30 is level 2, 30 to 59 is level
  // 1, and from 60 on it is 0. An item not held at all gives -1.
  const std::pair<std::uint8_t, int> cases[] = {{29, 2}, {30, 1}, {59, 1}, {60, 0}};
  for (const auto& [sub, level] : cases) {
    r.ClearItemLists();
    Hold(kItemsTorch, ItemState::Ready, 0, sub);
    EXPECT_EQ(r.ItemWearLevel(kItemsTorch), level) << int(sub);
  }
  Hold(kItemsHerb);  // full durability 0: never worn
  EXPECT_EQ(r.ItemWearLevel(kItemsHerb), 0);
}

TEST_F(RoleItemsTest, LoadsCountHeldEntriesAndTheCapacityItsBonuses) {
  Tqe_Role& r = R();
  r.Strength = 20;
  r.Constitution = 10;
  Hold(kItemsSackA);
  Hold(kItemsSackB);
  Hold(kItemsSackA);  // the same sack counts once
  RoleHookSet().currentPetKind = [] { return std::optional<std::uint16_t>(52008); };
  // The 30 comes from constitution 10, the 200 from two different sacks at 100 each, and the 20
  // from the pet of kind 52008.
  EXPECT_EQ(r.MaxLoad(), 100 + 30 + 200 + 20);
  Hold(kItemsSword, ItemState::UsePending);  // not held
  Hold(kItemsSword, ItemState::OnHotKeys);
  r.Equipment[0].ItemId = kItemsHelmet;
  // The sword on the hot keys weighs 10 and the worn helmet 4. The sword waiting for its use is
  // left out, and the sacks have no weight.
  EXPECT_EQ(r.CurrentLoad(), 10 + 4);
  EXPECT_EQ(r.HeldItemCount(false), 3 + 1 + 1);
  // ItemCount takes in the waiting sword as well, which makes it one higher than the held count.
  EXPECT_EQ(r.ItemCount(), 5 + 1);
}

// --- hot keys and pages ---

TEST_F(RoleItemsTest, AFullRowTurnsThePageAndPageFiftyLooksForAFreeRecord) {
  Tqe_Role& r = R();
  Settings().CurrentHotKeyPage = 3;
  for (int k = 0; k < 9; ++k) Hold(kItemsHerb, ItemState::Ready, static_cast<std::uint16_t>(k));
  // A row has eight keys. Herbs 0 to 7 fill page 3, and the ninth finds no free key, so the row
  // turns to page 4 and takes key 0 there. Page numbers count from 1, so page 4 is HotKeyPages[3].
  for (int k = 0; k < 9; ++k) r.PutOnHotKeys(3, k);
  EXPECT_EQ(Settings().CurrentHotKeyPage, 4);
  EXPECT_EQ(r.HotKeys[0].Value, 8);
  EXPECT_EQ(Settings().HotKeyPages[3][0].Page, 4);
  EXPECT_EQ(Settings().HotKeyPages[2][7].Value, 7);

  // Page 50 full: the first free record of the pages is shown.
  Settings().CurrentHotKeyPage = 50;
  r.LoadHotKeyPage();
  // Only the shown row is filled, not the stored page 50, so the search for a free key has to
  // respect the row as it stands at this moment.
  for (HotKeyRecord& rec : r.HotKeys) rec = {kItemsSword, 1, 0, 1, 0, 0, 50};
  const int extra = Hold(kItemsHerb, ItemState::Ready, 99);
  r.PutOnHotKeys(3, extra);
  EXPECT_EQ(Settings().CurrentHotKeyPage, 1);
  EXPECT_EQ(r.HotKeys[0].Value, 99);
  EXPECT_EQ(Entry(3, extra).State, 20);

  // All 400 records in use: nothing happens and the entry stays free.
  for (auto& page : Settings().HotKeyPages)
    for (HotKeyRecord& rec : page) rec = {kItemsSword, 1, 0, 1, 0, 0, 1};
  // There are 50 pages of eight keys. With each of them taken, the request must leave the entry in
  // state 0, or it would be marked as on the hot keys with no key pointing at it.
  Settings().CurrentHotKeyPage = 50;
  r.LoadHotKeyPage();
  const int last = Hold(kItemsHerb, ItemState::Ready, 100);
  r.PutOnHotKeys(3, last);
  EXPECT_EQ(Entry(3, last).State, 0);
  EXPECT_EQ(Settings().CurrentHotKeyPage, 50);
}

TEST_F(RoleItemsTest, ClearingReleasesTheEntryAndAnEmptyRowTurnsThePage) {
  Tqe_Role& r = R();
  const int i = Hold(kItemsBoundTool, ItemState::Ready, 1);
  r.PutOnHotKeys(3, i);
  EXPECT_EQ(r.HotKeys[0].Bound, 1);
  // Clearing the key also frees its list entry. It was the only key of the row, so the emptied row
  // turns on to page 2.
  r.ClearHotKeySlot(0);
  EXPECT_EQ(Entry(3, i).State, 0);
  EXPECT_EQ(Settings().CurrentHotKeyPage, 2);
  r.ClearHotKeySlot(8);  // ignored
  EXPECT_TRUE(r.HotKeysEmpty());
}

// Two tools with equal values lie on pages 1 and 2, so only the entry index tells their keys
// apart. Removing the first must clear the key on page 1 and leave that of page 2 with its index
// j.
TEST_F(RoleItemsTest, RemovingABoundEntryClearsItsHotKeyOnWhateverPage) {
  Tqe_Role& r = R();
  const int i = Hold(kItemsBoundTool, ItemState::Ready, 1);
  const int j = Hold(kItemsBoundTool, ItemState::Ready, 1);
  r.PutOnHotKeys(3, i);
  r.NextHotKeyPage();
  r.PutOnHotKeys(3, j);
  ASSERT_EQ(Settings().CurrentHotKeyPage, 2);
  // Removed in state 0 first: the hot keys stay.
  const int k = Hold(kItemsBoundTool, ItemState::Ready, 2);
  // A free entry has no key, so its removal does not touch the pages, although the key on page 1
  // names the same item id.
  EXPECT_TRUE(r.RemoveItem({kItemsBoundTool, 2, 0}, ItemState::Ready));
  EXPECT_EQ(Settings().HotKeyPages[0][0].ItemId, kItemsBoundTool);
  (void)k;
  // The entry of page 1 leaves its list: the row switches to page 1 and the key goes.
  EXPECT_TRUE(r.RemoveItem({kItemsBoundTool, 1, 0}, ItemState::OnHotKeys));
  EXPECT_EQ(Settings().HotKeyPages[0][0].ItemId, 0);
  EXPECT_EQ(Settings().HotKeyPages[1][0].EntryIndex, j);
  EXPECT_NE(Settings().CurrentHotKeyPage, 0);
  EXPECT_EQ(Settings().HotKeyPages[1][0].ItemId, kItemsBoundTool);
}

TEST_F(RoleItemsTest, RemovingFromPagesThatHoldNothingLeavesTheRowOnPageFifty) {
  R().RemoveFromHotKeyPages(kItemsHerb, 1);
  // The search turns the shown page as it goes and does not turn back when it finds nothing, so a
  // caller that wants the former page must restore it.
  EXPECT_EQ(Settings().CurrentHotKeyPage, 50);
}

TEST_F(RoleItemsTest, PageRecordsPointingOutsideTheirListReadAsEmpty) {
  Settings().HotKeyPages[0][0] = {kItemsHerb, 1, 0, 1, 515, 0, 1};
  Settings().HotKeyPages[0][1] = {kItemsBoundTool, 1, 0, 1, 3, 1, 1};  // entry 3 holds nothing
  Settings().HotKeyPages[0][2] = {kItemsSword, 1, 0, 1, 2, 0, 1};
  R().LoadHotKeyPage();
  // The valid indexes are 0 to 514, and 515 is one too far.
  EXPECT_EQ(R().HotKeys[0].ItemId, 0);
  EXPECT_EQ(R().HotKeys[1].ItemId, 0);
  // This record is not bound, so it is kept although entry 2 of list 1 is empty too; only the
  // range of its index matters here.
  EXPECT_EQ(R().HotKeys[2].ItemId, kItemsSword);
}

// One run of the automatic use. Each number in counts stands for one expected message, and an
// empty list means that the call returns false and sends nothing.
struct RestoreCase {
  int medicineTaken;
  int records;   // of the same medicine, on page 1
  int jing;
  std::vector<int> counts;  // use messages' counts
};

TEST_F(RoleItemsTest, RestoringItemsAreUsedFromThePagesUntilJingWouldOverflow) {
  // The medicine restores 50 and the maximum is 1000. From 980 one item would reach 1030 and is
  // still used, but alone. From 900 two items end exactly at 1000, and the third would make 1050.
  const RestoreCase cases[] = {
      {15, 2, 0, {}},     // too much medicine taken: nothing
      {14, 2, 0, {1}},    // one, whatever it restores
      {0, 2, 0, {2}},     // same item and sub-value: one message of count 2
      {0, 2, 980, {1}},   // the first would overfill: taken alone
      {0, 3, 900, {2}},   // the third would overfill: the scan stops before it
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.medicineTaken);
    SCOPED_TRACE(c.jing);
    Tqe_Role& r = R();
    r.ClearItemLists();
    // The pages live in the game settings and are not cleared with the item lists, so keys of the
    // former case would otherwise be used in this one.
    Settings().HotKeyPages = {};
    Settings().CurrentHotKeyPage = 1;
    r.MaxJing = 1000;
    r.Jing = static_cast<std::uint16_t>(c.jing);
    r.MedicineTaken = static_cast<std::uint16_t>(c.medicineTaken);
    for (int k = 0; k < c.records; ++k) {
      const int i = Hold(kItemsMedicine, ItemState::Ready, 3, 1);
      r.PutOnHotKeys(1, i);
    }
    Sent();
    EXPECT_EQ(r.AutoUseRestoreItems(), !c.counts.empty());
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), c.counts.size());
    for (std::size_t m = 0; m < sent.size(); ++m) {
      // 75 40 is the item 16501 with its low byte first, then value 3, sub-value 1 and the number
      // of items this message uses.
      EXPECT_EQ(sent[m].substr(0, 7), FromHex("0b 75 40 03 00 01") + Bytes(1, static_cast<char>(c.counts[m])));
      EXPECT_EQ(sent[m].size(), 15u);
    }
    int emptied = 0, taken = 0;
    for (const HotKeyRecord& rec : Settings().HotKeyPages[0]) emptied += rec.ItemId == 0;
    for (int n : c.counts) taken += n;
    // Each used item must also leave its key. With three records and two taken, five keys were
    // empty from the start and two more are now, 7 in all.
    EXPECT_EQ(emptied, 8 - c.records + taken);
  }
}

// --- use, drop, equipment, pouch ---

TEST_F(RoleItemsTest, UseModesMarkTheEntryAndSendTheRequest) {
  Tqe_Role& r = R();
  const int i = Hold(kItemsSword, ItemState::Ready, 0x0102, 3);
  const int h = Hold(kItemsHerb, ItemState::Ready, 5, 6);
  // Modes 2 and 6 send nothing for this sword, and the entry stays free for the call with mode 1.
  r.UseItem(2, i, 0);
  r.UseItem(6, i, 0);
  EXPECT_TRUE(Sent().empty());
  r.UseItem(1, i, 99);
  EXPECT_EQ(Entry(1, i).State, 0x11);
  r.UseItem(7, h, 0x01020304);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].substr(0, 7), FromHex("0b f9 2a 02 01 03 01"));
  EXPECT_EQ(sent[0].substr(11), FromHex("00 00 00 00"));  // the target of mode 1 is never sent
  EXPECT_EQ(sent[1].substr(11), FromHex("04 03 02 01"));
  // The entry still waits in state 0x11 from mode 1, yet mode 5 goes through and overwrites that
  // state with 0xFF.
  r.UseItem(5, i, 0);
  EXPECT_EQ(Entry(1, i).State, 0xFF);
  // Status 9 at 31 refuses the use before the entry is looked at: the entry is in state 0xFF, and
  // still the notice is about fainting.
  r.Status[9] = 31;
  r.UseItem(1, i, 0);
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("昏迷中......"_gbk)});
}

TEST_F(RoleItemsTest, DropsWaitForTheServerAndShowTheItemAtOnce) {
  Tqe_Role& r = R();
  const int onCursor = Hold(kItemsHerb, ItemState::OnCursor, 7, 1);
  const int waiting = Hold(kItemsHerb, ItemState::UsePending, 8, 1);
  // An entry that waits for another answer cannot be dropped. One on the cursor can, and changes
  // to state 19 until the server answers.
  r.DropItem(3, waiting);
  EXPECT_TRUE(Sent().empty());
  r.DropItem(3, onCursor);
  EXPECT_EQ(Entry(3, onCursor).State, 19);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 10u);
  EXPECT_EQ(sent[0].substr(0, 6), FromHex("0d 21 4e 07 00 01"));
  // WordAt counts bytes from 1, so 7 and 9 are the two words right after the six bytes compared
  // above. The object on the ground must lie at the very position that was sent.
  const std::uint16_t x = WordAt(sent[0], 7), y = WordAt(sent[0], 9);
  EXPECT_GE(GroundItems()->FindAt({{kItemsHerb, 7, 1}, x, y}, Tqe_GroundItem::kOwnDropWaiting), 0);

  const int stone = Hold(kItemsStone);
  r.DropItem(3, stone);
  const int pouch = Hold(kItemsPouch);
  r.Pouch[0].ItemId = kItemsHerb;
  r.DropItem(3, pouch);
  // The order of the checks shows here: the stone may not be dropped anyway, but in a contest the
  // notice names the contest. NoDrop comes before both and is silent, so four refused drops leave
  // three notices.
  StageCtrl()->InContest = true;
  r.DropItem(3, stone);
  StageCtrl()->NoDrop = true;
  r.DropItem(3, stone);
  EXPECT_EQ(NoteTexts(), (std::vector<Bytes>{Bytes("此物品无法丢弃"_gbk), Bytes("请先卸下霹雳腰包上的东西"_gbk),
                                             Bytes("比赛中无法丢弃物品"_gbk)}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleItemsTest, EquipChangesShareOneWaitOfFiveHundredMilliseconds) {
  Tqe_Role& r = R();
  const int a = Hold(kItemsSword, ItemState::Ready, 1);
  const int b = Hold(kItemsSword, ItemState::Ready, 2);
  r.Equip(6, 1, a);
  EXPECT_EQ(r.Equipment[5].State, 18);
  // The entry leaves the list at once, without waiting for the server; meanwhile the slot in state
  // 18 is the only place that holds the item.
  EXPECT_EQ(r.ItemList(1).Count, 1);  // onto an empty slot: one entry fewer
  EXPECT_EQ(r.TotalItemCount, 1);
  // Sets the slot free as the server's confirmation would, so that the next refusal can only come
  // from the wait.
  r.Equipment[5].State = 0;
  // At 499 milliseconds the change is ignored, and one more makes it pass. The ignored try does
  // not start the wait again, or the next call would fail too.
  FrameClock += 499;
  r.Equip(6, 1, b);
  EXPECT_EQ(r.Equipment[5].Value, 1);
  FrameClock += 1;
  r.Equip(6, 1, b);
  EXPECT_EQ(r.Equipment[5].Value, 2);
  EXPECT_EQ(Entry(1, b).Value, 1);  // the former item takes the entry's place, taken off
  EXPECT_EQ(Entry(1, b).State, 2);
  // A swap keeps the total: the new sword leaves the list and the former one takes its index, in
  // state 2 until the take-off is confirmed.
  EXPECT_EQ(r.TotalItemCount, 1);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], FromHex("15 06 f9 2a 01 00 00"));
  EXPECT_EQ(sent[1], FromHex("16 06"));  // the occupied slot is taken off first
  EXPECT_EQ(sent[2], FromHex("15 06 f9 2a 02 00 00"));
  // The slot waits for the server: a third change does nothing.
  FrameClock += 500;
  const int c = Hold(kItemsSword, ItemState::Ready, 3);
  // The time has passed, so what stops this change is state 18, left in the slot by the second
  // one.
  r.Equip(6, 1, c);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleItemsTest, EquipRefusalsSayWhyAndStillStartTheWait) {
  Tqe_Role& r = R();
  const int gun3 = Hold(kItemsGun, ItemState::Ready, 3);
  const int gun4 = Hold(kItemsGun, ItemState::Ready, 4);
  const int helmet = Hold(kItemsHelmet);
  // A gun with value 3 is refused as not loaded, while the one with value 4 further down goes on.
  // The order of the notices shows which was refused.
  r.Equip(6, 1, gun3);
  FrameClock += 500;
  r.Equip(3, 1, helmet);  // needs basic skill 3 at level 20
  FrameClock += 499;
  r.BasicSkills[3].Level = 20;
  // No second notice appears: a call within the wait ends before the requirements are looked at,
  // even though the skill now suffices.
  r.Equip(3, 1, helmet);  // within the wait the refusal started
  FrameClock += 1;
  r.Equip(6, 1, gun4);
  EXPECT_EQ(NoteTexts(), (std::vector<Bytes>{Bytes("这把枪尚未装填子弹 无法装备"_gbk), Bytes("条件不足，无法装备"_gbk)}));
  EXPECT_EQ(r.Equipment[5].ItemId, kItemsGun);
  RoleHookSet().runningBattleKind = [] { return std::optional<int>(10); };
  r.SetFactionId(10);
  FrameClock += 500;
  // The skill is now high enough, so this refusal comes from the running battle of kind 10
  // together with faction 10.
  r.Equip(3, 1, helmet);
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("门派竞技中无法使用此装备"_gbk)});
}

TEST_F(RoleItemsTest, TakeOffsWaitInTheListAndTheAnswersSettleSlots) {
  Tqe_Role& r = R();
  r.Equipment[2] = {kItemsCoat, 4, 5, 0};
  // The slot is emptied at once and the coat waits in list 2 in state 2. The confirmation then
  // only has to free that entry.
  r.Unequip(3);
  EXPECT_EQ(r.Equipment[2].ItemId, 0);
  EXPECT_EQ(Entry(2, 0).State, 2);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("16 03")});
  r.ConfirmUnequip(3);
  EXPECT_EQ(Entry(2, 0).State, 0);

  // A refused change (slot 255) gives the item back to its list.
  r.Equipment[5] = {kItemsSword, 1, 2, 18};
  // Undoes an equip the server refused: the slot is found by the item and not by a number, and the
  // item returns to its list with value and sub-value unchanged.
  r.TakeBackEquipped({kItemsSword, 1, 2});
  EXPECT_EQ(r.Equipment[5].ItemId, 0);
  EXPECT_EQ(r.CountItemExact({kItemsSword, 1, 2}), 1);
  r.Equipment[5] = {kItemsSword, 1, 2, 18};
  r.ConfirmEquip(6, {kItemsSword, 1, 2});
  EXPECT_EQ(r.Equipment[5].State, 0);

  // Orders of the server: slot 6, and slots 21..29 by code.
  r.ApplyEquipmentCode(13);
  EXPECT_EQ(r.Equipment[5].ItemId, 0);
  EXPECT_EQ(r.CountItemExact({kItemsSword, 1, 2}), 2);
  r.Equipment[0] = {kItemsHelmet, 0, 0, 0};
  // Code 21 stands for slot 1, which is Equipment[0], and 23 for slot 3. Here the role itself puts
  // the item back in its list.
  r.ApplyEquipmentCode(21);
  EXPECT_EQ(r.Equipment[0].ItemId, 0);
  EXPECT_EQ(r.CountItem(kItemsHelmet), 1);
}

TEST_F(RoleItemsTest, WithEveryPlaceTakenNothingLeavesItsSlot) {
  Tqe_Role& r = R();
  for (int i = 0; i < 515; ++i) ASSERT_TRUE(r.AddItem({kItemsHerb, 0, 0}, ItemState::Ready));
  r.Equipment[2] = {kItemsCoat, 4, 5, 0};
  r.Unequip(3);  // nowhere to put it: the take-off is not asked for
  EXPECT_EQ(r.Equipment[2].ItemId, kItemsCoat);
  EXPECT_TRUE(Sent().empty());
  r.ApplyEquipmentCode(23);  // the server's order keeps the item where it is
  EXPECT_EQ(r.Equipment[2].ItemId, kItemsCoat);
  EXPECT_EQ(r.TotalItemCount, 515);
}

TEST_F(RoleItemsTest, PouchMovesCheckRoomLoadAndTheItemsClass) {
  Tqe_Role& r = R();
  // Enough strength keeps the load from being a reason to refuse, so the notices below come from
  // the item's class and the room.
  r.Strength = 100;
  const int uniform = Hold(kItemsUniform, ItemState::Ready, 1, 2);
  const int stone = Hold(kItemsStone);
  r.PutInPouch(0, 3, uniform);  // class 4, but a uniform piece
  EXPECT_EQ(r.Pouch[0].ItemId, kItemsUniform);
  EXPECT_EQ(r.Pouch[0].State, 22);
  EXPECT_EQ(Entry(3, uniform).ItemId, 0);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("98 0e 25 e4 01 00 02")});
  FrameClock += 500;
  r.PutInPouch(1, 3, stone);
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("此物品不可存放"_gbk)});

  r.SettlePouchSlot({kItemsUniform, 1, 2});
  while (r.HeldItemCount(false) < 300) r.AddItem({kItemsHerb, 0, 0}, ItemState::Ready);
  // With 300 held items nothing more may come out of the pouch. One herb fewer makes room, and the
  // same call then succeeds.
  r.TakeFromPouch(0);
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("空间不足，无法拿霹雳腰包上的东西"_gbk)});
  r.RemoveItem({kItemsHerb, 0, 0}, ItemState::Ready);
  r.TakeFromPouch(0);
  EXPECT_EQ(r.Pouch[0].ItemId, 0);
  EXPECT_EQ(r.CountItem(kItemsUniform), 1);
  // Taking out sends the same item fields as putting in; only the second byte differs, 0f instead
  // of 0e.
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("98 0f 25 e4 01 00 02")});
}

// --- martial arts and books ---

TEST_F(RoleItemsTest, ArtsAreLearnedChangedAndForgottenWithTheirEquipment) {
  Tqe_Role& r = R();
  DefineItemRows({{.id = kItemsSword, .kind = 5, .slot = 6, .art = 1101, .artLevel = 5}});
  r.SetMartialArt(1100, 3, 10);
  r.SetMartialArt(1101, 6, 20);
  EXPECT_EQ(r.ArtCount, 2);
  EXPECT_EQ(r.SkillLevel(1101), 6);
  r.Equipment[5] = {kItemsSword, 1, 0, 0};
  // Level 6 falls to 4, and the proficiency of 20 less 100 stops at 0 instead of wrapping around.
  r.AdjustMartialArt(1101, -2, -100);
  EXPECT_EQ(r.SkillLevel(1101), 4);
  EXPECT_EQ(r.MartialArts[1].Proficiency, 0);
  // The sword needs art 1101 at level 5, and the level is now 4.
  EXPECT_FALSE(r.MeetsItemRequirements(kItemsSword));
  // Lowering an art to level 0 this way does not forget it; it stays in the table and is still
  // counted. Setting it to level 0 with SetMartialArt removes it.
  r.AdjustMartialArt(1100, -5, 0);
  EXPECT_EQ(r.SkillLevel(1100), 0);
  r.SetMartialArt(1101, 0, 0);  // forgotten; the sword no longer needs a learned art
  EXPECT_EQ(r.ArtCount, 1);
  EXPECT_EQ(r.SkillLevel(1101), 0);
  EXPECT_EQ(r.Equipment[5].ItemId, kItemsSword);
  r.SetMartialArt(1101, 1, 1);
  r.SetMartialArt(1101, 0, 0);
  EXPECT_EQ(r.Equipment[5].ItemId, kItemsSword);
  r.EquippedArts[7] = 1100;
  r.ForgetMartialArt(1100);
  // A forgotten art must also leave the equipped arts, or that place would name an art the table
  // no longer holds.
  EXPECT_EQ(r.EquippedArts[7], 0);
  EXPECT_EQ(r.ArtCount, 0);
}

TEST_F(RoleItemsTest, AForgottenArtTakesOffWhatNeededIt) {
  Tqe_Role& r = R();
  DefineItemRows({{.id = kItemsSword, .kind = 5, .slot = 6, .requirement = 11, .requirementMin = 1},
                  {.id = kItemsHelmet, .kind = 5, .slot = 3, .art = 1101, .artLevel = 5}});
  r.SetMartialArt(1101, 6, 20);
  r.Equipment[2] = {kItemsHelmet, 1, 0, 0};
  r.Equipment[5] = {kItemsSword, 1, 0, 0};  // basic skill 1 at level 0: no longer met either
  r.SetMartialArt(1101, 2, 1);
  // Forgetting an art he does not know is harmless. The sword goes as well, though it never named
  // art 1101, so the check covers all worn items and not just those tied to the changed art.
  r.ForgetMartialArt(9999);
  EXPECT_EQ(r.Equipment[2].ItemId, 0);
  EXPECT_EQ(r.Equipment[5].ItemId, 0);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("16 03"), FromHex("16 06")}));
}

TEST_F(RoleItemsTest, FiftyArtsFillTheTable) {
  Tqe_Role& r = R();
  for (std::uint16_t id = 2000; id < 2050; ++id) r.SetMartialArt(id, 1, 1);
  // The table holds 50 arts, and one more is dropped without an error, so a caller sees it only by
  // the count or a level of 0.
  r.SetMartialArt(3000, 1, 1);
  EXPECT_EQ(r.ArtCount, 50);
  EXPECT_EQ(r.SkillLevel(3000), 0);
  r.Shen = 100;
  r.ReadBook({35100, 1, 1});
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("可以学习的特殊武功已经满了"_gbk)});
}

// The own character's values before one book is opened, and the notice expected in return.
struct BookCase {
  std::uint16_t book;
  int shen, insight, reading, jing, points, aura;
  std::string_view refusal;  // empty: the request goes out
};

TEST_F(RoleItemsTest, BooksAreReadOnlyWhenTheirRulesAllow) {
  // Each refused row lies next to an accepted one and differs where the rule bites: reading 50
  // passes and 51 does not, 20 Jing passes and 19 does not. For book 35100 more insight lowers the
  // Shen needed, since 12 is enough at insight 17 but not at 15, yet 1 is too little even at 40.
  const BookCase cases[] = {
      {35041, 15, 0, 50, 0, 0, 0, {}},
      {35041, 15, 0, 51, 0, 0, 0, "此书已阅读完毕"_gbk},
      {35041, 14, 0, 0, 0, 0, 0, "神不足"_gbk},
      {35048, 20, 0, 0, 0, 0, 0, "煞气已除"_gbk},
      {35048, 20, 0, 0, 0, 0, 1, {}},
      {35052, 20, 0, 0, 19, 1, 0, "精不足"_gbk},
      {35052, 20, 0, 0, 20, 0, 0, "学习点数不足"_gbk},
      {35052, 20, 0, 0, 20, 1, 0, {}},
      {35100, 12, 17, 0, 0, 0, 0, {}},
      {35100, 12, 15, 0, 0, 0, 0, "神不足"_gbk},
      {35100, 1, 40, 0, 0, 0, 0, "神不足"_gbk},
  };
  for (const BookCase& c : cases) {
    SCOPED_TRACE(c.book);
    SCOPED_TRACE(c.insight);
    Tqe_Role& r = R();
    r.Shen = static_cast<std::uint16_t>(c.shen);
    r.Insight = static_cast<std::uint8_t>(c.insight);
    r.ReadingLevel = static_cast<std::uint16_t>(c.reading);
    r.Jing = static_cast<std::uint16_t>(c.jing);
    r.LearningPoints = static_cast<std::uint16_t>(c.points);
    r.EvilAura = c.aura;
    r.ReadBook({c.book, 0x0203, 4});
    const std::vector<Bytes> sent = Sent();
    const std::vector<Bytes> notes = NoteTexts();
    if (c.refusal.empty()) {
      ASSERT_EQ(sent.size(), 1u);
      const bool plainBook = c.book == 35100;
      // A book of a special art sends zeros in place of its value and sub-value; the others send
      // both, 0x0203 as 03 02 and then 04.
      EXPECT_EQ(sent[0], FromHex("60") + PackWord(c.book) + (plainBook ? FromHex("00 00 00") : FromHex("03 02 04")));
      EXPECT_TRUE(notes.empty());
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(notes, std::vector<Bytes>{Bytes(c.refusal)});
    }
  }
  // All pools and points now suffice for book 35052, so only the level 30 of art 1007 is left as a
  // reason to refuse.
  R().SetMartialArt(1007, 30, 1);
  R().Jing = R().Shen = 20;
  R().LearningPoints = 1;
  R().ReadBook({35052, 1, 1});
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("武功等级过高，无法再练"_gbk)});
}

TEST_F(RoleItemsTest, StudyResultsStoreTheirNumbers) {
  Tqe_Role& r = R();
  RoleHookSet().skillName = [](std::uint16_t) { return Bytes(" Art "); };
  // The fields are separated by @: the id, the new level, a third number, the learning points left
  // and the Jing for the notice. Id 8003 lands in BasicSkills[2]. The notice trims the blanks
  // around the skill's name.
  r.ApplyStudyResult("8003@7@70@11@120@", false);
  EXPECT_EQ(r.BasicSkills[2].Level, 7);
  EXPECT_EQ(r.LearningPoints, 11);
  EXPECT_EQ(NoteTexts(), std::vector<Bytes>{Bytes("研读"_gbk) + "Art" + Bytes("后，目前的精："_gbk) + "120"});
  // Id 55555 stands for the reading level and not for a skill, and with true as the second
  // argument no notice appears.
  r.ApplyStudyResult("55555@60@5@0@1@", true);
  EXPECT_EQ(r.ReadingLevel, 60);
  r.ApplyStudyResult("1500@2@3@0@1@", true);
  EXPECT_EQ(r.SkillLevel(1500), 2);
  EXPECT_EQ(r.ArtCount, 1);
  r.ApplyStudyResult("1501@65536@3@0@1@", true);  // a level beyond 16 bits ends the applying
  EXPECT_EQ(r.ArtCount, 1);
  // A text with too few fields throws, unlike a level that is too large, which ends the applying
  // without an error.
  EXPECT_THROW(r.ApplyStudyResult("1@2@3", true), RangeError);
  EXPECT_TRUE(NoteTexts().empty());
}

TEST_F(RoleItemsTest, TheHealingForceNeedsAHealingArtAndTheTwoPools) {
  Tqe_Role& r = R();
  r.Shen = 1;
  r.Jing = 0;
  // Without a healing art among the equipped ones the call ends with a notice. The second call has
  // the art and gets as far as the pools, where Jing is 0.
  r.BeginHealingForce();
  r.EquippedArts[3] = 1322;
  r.BeginHealingForce();
  const std::vector<Bytes> notes = NoteTexts();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[1], Bytes("精不足"_gbk));
  std::vector<std::pair<int, std::int32_t>> used;
  RoleHookSet().sendUseForce = [&](int kind, std::int32_t id) { used.emplace_back(kind, id); };
  RoleHookSet().characterUnderMouse = [] { return std::optional<std::int32_t>(5005); };
  r.OnHealingForceTarget();
  // An id of -1 means that nobody is under the mouse, and no use is sent, so the list keeps its
  // single pair.
  RoleHookSet().characterUnderMouse = [] { return std::optional<std::int32_t>(-1); };
  r.OnHealingForceTarget();
  EXPECT_EQ(used, (std::vector<std::pair<int, std::int32_t>>{{9, 5005}}));
}

}  // namespace
}  // namespace xv::test
