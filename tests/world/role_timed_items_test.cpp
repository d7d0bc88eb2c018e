// Items that run down and spoil, the faction equipment on map entry, the NPCs that take the
// cursor's crafting item, the contract items behind the world-entry followers, and the marriage
// question's answer.
#include <optional>
#include <string_view>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "support/world/world_entry_writer.h"
#include "ui/qe_cursor.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/characters/world_population.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The id counts as well as the list: 47001, 47040 and 47073 share category 21, yet each fails with
// a message of its own.
constexpr std::uint16_t kTimedEscort = 47001;    // list 3 (category 21)
constexpr std::uint16_t kTimedGuard = 47040;     // list 3
constexpr std::uint16_t kTimedLetter = 47073;    // list 3
constexpr std::uint16_t kTimedLamp = 30001;      // list 3, ages
constexpr std::uint16_t kTimedHerb = 20001;      // list 3, category 20: never ages
constexpr std::uint16_t kTimedFood = 45100;      // list 4
constexpr std::uint16_t kTimedProtect = 51019;   // list 5
constexpr std::uint16_t kTimedTicket = 50001;    // list 5
constexpr std::uint16_t kTimedMercenary = 43002; // list 3
constexpr std::uint16_t kTimedPetPaper = 52004;  // list 5
constexpr std::uint16_t kTimedFactionSword = 11128;  // list 1
constexpr std::uint16_t kTimedFiller = 30002;    // list 3

// The length is compared first because a shorter text would make the subtraction wrap around, and
// substr would then throw.
bool EndsWith(const Bytes& text, std::string_view tail) {
  return text.size() >= tail.size() && std::string_view(text).substr(text.size() - tail.size()) == tail;
}

// Puts items straight into the role's lists and collects what the role says and sends. Notes() and
// Sent() empty what they return, so each call gives only what came since the previous one.
class RoleTimedItemsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = kTimedEscort, .kind = 21},
                    {.id = kTimedGuard, .kind = 21},
                    {.id = kTimedLetter, .kind = 21},
                    {.id = kTimedLamp, .kind = 21},
                    {.id = kTimedHerb, .kind = 20},
                    {.id = kTimedFood, .kind = 34},
                    {.id = kTimedProtect, .kind = 40},
                    {.id = kTimedTicket, .kind = 40},
                    {.id = kTimedMercenary, .kind = 21},
                    {.id = kTimedPetPaper, .kind = 40},
                    {.id = kTimedFactionSword, .kind = 5, .slot = 6},
                    {.id = kTimedFiller, .kind = 21}});
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    // Clears whatever entering the stage may have queued, so that Sent() starts with the test's
    // own messages.
    StageCtrl()->Commute().ClearSendQueues();
  }
  Tqe_Role& R() { return OwnRole(); }
  // Returns the last entry of the item's list, which is the new one only if the item was appended.
  // AddItem fills holes first, so call this on lists without holes. EXPECT is used because ASSERT
  // needs a function that returns nothing.
  RoleItemEntry& Put(std::uint16_t id, std::uint8_t sub, ItemState state = ItemState::Ready) {
    EXPECT_TRUE(R().AddItem({id, 0, sub}, state));
    RoleItemList& list = R().ItemList(Tqe_Role::ListOfItem(id));
    return list.Entries[static_cast<std::size_t>(list.Length - 1)];
  }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts = services.NoteTexts();
    services.Notes.clear();
    return texts;
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    // The queue is held by reference, so it has to be copied before it is cleared.
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
};

// The entries are checked through references taken before the ageing. This works because ageing
// empties an entry in place and does not move the others; SpoilItems, by contrast, compacts.
TEST_F(RoleTimedItemsTest, AgeingRunsCountersDownAndReportsWhatRunsOut) {
  RoleItemEntry& escort = Put(kTimedEscort, 1);
  // A counter of 200 does not run down, neither here nor when spoiling.
  RoleItemEntry& lasting = Put(kTimedEscort, 200);
  RoleItemEntry& guard = Put(kTimedGuard, 1, ItemState::ForAuction);
  RoleItemEntry& letter = Put(kTimedLetter, 0, ItemState::UsePending);  // already at 0: goes too
  RoleItemEntry& herb = Put(kTimedHerb, 1);
  RoleItemEntry& offered = Put(kTimedLamp, 4, ItemState::OfferedForSale);
  // The mark bit is added after Put so that it sits beside the offer state. Ageing must drop the
  // offer and keep the bit, leaving exactly 0x80.
  offered.State |= 0x80;
  // An item waiting for an equipment change is passed over and keeps its 3, while food waiting for
  // use goes from 3 to 2 and returns to state 0.
  RoleItemEntry& held = Put(kTimedLamp, 3, ItemState::EquipChangePending);
  RoleItemEntry& food = Put(kTimedFood, 3, ItemState::UsePending);
  RoleItemEntry& spoiled = Put(kTimedFood, 1);
  RoleItemEntry& protect = Put(kTimedProtect, 1, ItemState::OnHotKeys);
  RoleItemEntry& ticket = Put(kTimedTicket, 9);
  const int total = R().TotalItemCount;
  // Supplies an extra expiry text for the protection contract alone. That item therefore gives two
  // notes, its failure message and then this text.
  RoleHookSet().itemExpiry = [](std::uint16_t id) -> std::optional<std::pair<int, Bytes>> {
    if (id == kTimedProtect) return std::pair<int, Bytes>{1, Bytes("expired")};
    return std::nullopt;
  };

  R().AgeTimedItems();

  EXPECT_EQ(escort.ItemId, 0);
  EXPECT_EQ(lasting.SubValue, 200);
  EXPECT_EQ(guard.ItemId, 0);
  EXPECT_EQ(letter.ItemId, 0);
  EXPECT_EQ(herb.SubValue, 1);
  // An offered item leaves the offer (its shop mark kept) and counts down once.
  EXPECT_EQ(offered.SubValue, 3);
  EXPECT_EQ(offered.State, 0x80);
  EXPECT_EQ(held.SubValue, 3);
  EXPECT_EQ(food.SubValue, 2);
  EXPECT_EQ(food.State, 0);
  EXPECT_EQ(spoiled.ItemId, 0);
  EXPECT_EQ(protect.ItemId, 0);
  EXPECT_EQ(ticket.SubValue, 8);
  // The five that went are the escort, the guard, the letter, one food and the protection
  // contract.
  EXPECT_EQ(R().TotalItemCount, total - 5);
  const std::vector<Bytes> notes = Notes();
  // Five items went but six notes came, in list order: three from list 3, one from list 4 and two
  // from list 5.
  ASSERT_EQ(notes.size(), 6u);
  EXPECT_EQ(notes[0], Bytes("代送镖局包裹失败！"_gbk));
  EXPECT_EQ(notes[1], Bytes("保镖失败！"_gbk));
  EXPECT_EQ(notes[2], Bytes("代送驿站信件失败！"_gbk));
  EXPECT_TRUE(EndsWith(notes[3], "损坏"_gbk));
  EXPECT_EQ(notes[4], Bytes("保护雇主失败！"_gbk));
  EXPECT_EQ(notes[5], Bytes("expired"));
}

TEST_F(RoleTimedItemsTest, SpoilingTakesTheAmountAndCompacts) {
  Put(kTimedFood, 5);
  Put(kTimedFood, 6);
  Put(kTimedFood, 200);
  Put(kTimedTicket, 2);
  // With an amount of 5, the foods at 5, 6 and 200 become gone, 1 and 200. The ticket at 2 goes as
  // well, but without a note, so only one is expected.
  R().SpoilItems(5);
  const RoleItemList& food = R().ItemList(4);
  EXPECT_EQ(food.Length, 2);
  EXPECT_EQ(food.Entries[0].SubValue, 1);
  EXPECT_EQ(food.Entries[1].SubValue, 200);
  EXPECT_EQ(R().ItemList(5).Count, 0);
  const std::vector<Bytes> notes = Notes();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_TRUE(EndsWith(notes[0], "腐坏"_gbk));

  // A negative amount spoils nothing; a ridden horse's growth falls by 4 within its bounds.
  R().SpoilItems(-7);
  EXPECT_EQ(food.Entries[0].SubValue, 1);
  Own().AttachHorse(1);
  // Growth 5 falls to 1, but 4 stays because it would reach 0, and 10000000 stays while 9999999
  // still falls. The amount of 0 keeps the food out of it.
  for (const auto& [before, after] : {std::pair<std::uint32_t, std::uint32_t>{5, 1}, {4, 4}, {9999999, 9999995}, {10000000, 10000000}}) {
    R().RideRecord.Growth = before;
    R().SpoilItems(0);
    EXPECT_EQ(R().RideRecord.Growth, after) << before;
  }
}

TEST_F(RoleTimedItemsTest, FactionEquipmentAskedOnTheHomeMapAndGivenBackInTown) {
  R().SetFactionId(10);
  // The flags are indexed by FlaggedSectIndex and not by the faction id itself.
  FactionManager()->SectFlags[static_cast<std::size_t>(Tqe_FactionManager::FlaggedSectIndex(10))] = true;
  // So many fillers are there to bring up the warning about room. It is only a warning: the
  // request is sent all the same.
  for (int i = 0; i < 390; ++i) Put(kTimedFiller, 5);
  Scene().MapId = 1710;
  R().CheckFactionEquipmentOnEntry();
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("身上物品太多，门派装备可能放不下"_gbk)});
  std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The length of 4 is given because the bytes end in a zero, where a plain C string would stop.
  // 0A 00 is faction 10, low byte first.
  EXPECT_NE(sent[0].find(std::string_view("\x9B\x09\x0A\x00", 4)), Bytes::npos);

  // Another faction's home map, or the flag off, asks nothing.
  Scene().MapId = 1713;
  R().CheckFactionEquipmentOnEntry();
  // All flags are cleared and the home map is set again, so that only the flag can explain the
  // silence of the second check.
  FactionManager()->SectFlags = {};
  Scene().MapId = 1710;
  R().CheckFactionEquipmentOnEntry();
  EXPECT_TRUE(Sent().empty());

  // With the equipment held, a town map gives it back.
  Put(kTimedFactionSword, 0);
  // The flags are still cleared here, so giving the equipment back does not depend on them. The
  // second byte of the message is 0A where the request had 09.
  Scene().MapId = 3100;
  R().CheckFactionEquipmentOnEntry();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(std::string_view("\x9B\x0A\x0A\x00", 4)), Bytes::npos);
}

TEST_F(RoleTimedItemsTest, NpcsTakeTheirCraftingItems) {
  struct Case {
    std::int32_t npc;
    std::uint16_t item;
    bool wanted;
  };
  // The pairs are exact: 41037 takes 45012 but not 45013, although 41001 does take 45013. Zero for
  // both matches nothing.
  for (const Case c : {Case{41001, 45013, true}, {41026, 45025, true}, {41055, 45019, true}, {41029, 45022, true},
                       {41037, 45012, true}, {41037, 45013, false}, {41003, 45013, false}, {0, 0, false}})
    EXPECT_EQ(Tqe_Role::NpcWantsItem(c.npc, c.item), c.wanted) << c.npc << " " << c.item;
  R().Tool.CursorItemId = 45012;
  EXPECT_FALSE(R().CursorItemWantedByHoveredNpc());  // nothing under the mouse
  // The hovered NPC comes from this hook, so the same cursor item turns from unwanted to wanted
  // once the hook names 41037.
  RoleHookSet().hoveredNpcId = [] { return std::optional<std::int32_t>(41037); };
  EXPECT_TRUE(R().CursorItemWantedByHoveredNpc());
}

TEST_F(RoleTimedItemsTest, ContractItemsAndTheWorldEntryFollowers) {
  EXPECT_EQ(R().BodyguardContractItem(), 0);
  Put(kTimedProtect, 3);
  EXPECT_EQ(R().BodyguardContractItem(), kTimedProtect);
  // A contract in list 3 is looked at before those in list 5. At 0 it still hides the protection
  // contract, so the answer is 0 and not the other item.
  RoleItemEntry& guard = Put(kTimedGuard, 0);
  EXPECT_EQ(R().BodyguardContractItem(), 0);  // the first third-list contract, used up
  guard.SubValue = 2;
  EXPECT_EQ(R().BodyguardContractItem(), kTimedGuard);

  // The world-entry record shows the followers of the contracts held, and the certified pet.
  R().Mercenaries.CurrentSlot = 1;
  R().Mercenaries.Slots[0] = {.Name = Bytes("merc"), .Id = 43002, .InUse = 1};
  R().Pets.CurrentSlot = 1;
  R().Pets.Records[0].Kind = kTimedPetPaper;
  // The lists are emptied so that the followers and the pet can come only from the record's own
  // items.
  R().ClearItemLists();
  WorldEntryWriter record;
  record.items = {{kTimedGuard, 0, 4}, {kTimedMercenary, 0, 1}, {kTimedPetPaper, 0, 7}};
  R().ApplyWorldEntryRecord(record.Body());
  ASSERT_NE(Own().Follower1, nullptr);
  ASSERT_NE(Own().Follower2, nullptr);
  EXPECT_EQ(R().MercenaryContractItem(), kTimedMercenary);
  EXPECT_EQ(R().PetCertificateItem(), kTimedPetPaper);
  ASSERT_NE(Own().Pet, nullptr);
  EXPECT_EQ(Own().Pet->Kind, kTimedPetPaper);
}

// Wear reports go to the chat log's channel 11 with their item links on; a weapon that breaks in
// battle takes its arts out of the battle's lists, other breakages and breakages at peace do not.
TEST_F(RoleTimedItemsTest, WearIsToldOnChannelElevenAndABrokenWeaponRebuildsTheBattlesArts) {
  constexpr std::uint16_t kHat = 30003;
  // The slot decides whether a breakage touches the arts: slot 6 holds the weapon and slot 1 the
  // hat.
  DefineItemRows({{.id = kTimedFactionSword, .kind = 5, .slot = 6}, {.id = kHat, .kind = 5, .slot = 1}});
  int rebuilds = 0;
  std::optional<int> battle;
  RoleHookSet().rebuildSkillTables = [&] { ++rebuilds; };
  // The hook captures battle by reference, so each case switches between fighting and peace by
  // setting the variable.
  RoleHookSet().runningBattleKind = [&] { return battle; };
  struct Case {
    std::uint16_t item;
    int slot;
    std::optional<int> battle;
    int rebuilds;
  } cases[] = {{kTimedFactionSword, 6, 1, 1}, {kTimedFactionSword, 6, std::nullopt, 0}, {kHat, 1, 1, 0}};
  for (const Case& c : cases) {
    services.ChatLines.clear();
    rebuilds = 0;
    battle = c.battle;
    R().Equipment[static_cast<std::size_t>(c.slot - 1)] = {c.item, 3, 5, 0};
    // The first report lowers the piece from 5 to 2. The second starts from that 2 and ends at 0,
    // which empties the slot; each gives one chat line.
    R().ApplyEquipmentWear(c.item, 3, 5, 2);
    R().ApplyEquipmentWear(c.item, 3, 2, 0);
    EXPECT_EQ(R().Equipment[static_cast<std::size_t>(c.slot - 1)].ItemId, 0) << c.item;
    ASSERT_EQ(services.ChatLines.size(), 2u) << c.item;
    for (const RecordedChatLine& line : services.ChatLines) {
      EXPECT_EQ(line.kind, 11) << c.item;
      EXPECT_EQ(line.linkFlag, 1) << c.item;
      EXPECT_EQ(line.senderId, -1) << c.item;
    }
    // Counted over both reports, so a weapon that merely wears down in battle must not cause a
    // rebuild of its own.
    EXPECT_EQ(rebuilds, c.rebuilds) << c.item << " " << c.battle.has_value();
  }
}

TEST_F(RoleTimedItemsTest, MarriageAnswerSendsOrLetsThePlayerPick) {
  // A refusal sends nothing. Agreeing with 0 sends the message, and agreeing with 1 asks the
  // player to pick a partner.
  R().OnMarriageQuestion(false, 0);
  EXPECT_TRUE(Sent().empty());
  R().OnMarriageQuestion(true, 0);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(std::string_view("\x8A\x01", 2)), Bytes::npos);
  R().OnMarriageQuestion(true, 1);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("请慎重点选你的结婚对象"_gbk)});
}

}  // namespace
}  // namespace xv::test
