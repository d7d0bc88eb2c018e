// The stalls: the own stall list, message 189's stall sub-codes and the stall windows' rules, one
// case table per behaviour, each difference between the portable and the rented stall a row.
#include "features/stalls/stall_messages.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "core/errors.h"
#include "messages/family_test_support.h"
#include "features/stalls/stall_ctrl.h"
#include "features/stalls/stall_money_form.h"
#include "features/stalls/stall_objects.h"
#include "features/stalls/stall_windows.h"
#include "messages/resource_zone_message.h"
#include "screens/qe_control_form.h"
#include "ui/item_info_port.h"
#include "ui/tb_image.h"
#include "ui/tb_list_box.h"
#include "world/characters/qe_man.h"
#include "world/characters/ground_items.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Sent messages carry these ids low byte first: kTea 10006 is 0x2716 and shows up as "1627" in the
// expected hex, and kJade 10007 as "1727".
constexpr std::uint16_t kTea = 10006, kJade = 10007, kOtherGoods = 10008;
constexpr std::int32_t kNeighbour = 5002;

// Tests feed message bodies through Zone, or call the role and the windows directly, then read the
// results back from the role's stall list, the notices and the sent bytes. The windows, waiting
// prices, links and router all live outside the fixture, so SetUp and TearDown have to reset them
// around each test.
class StallTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    // Emptied before registering here and again in TearDown, so that no test runs with handlers
    // another one left behind.
    ResourceZoneRouter().Clear();
    RegisterResourceZoneHandlers();
    RegisterStallSubCodes(ResourceZoneRouter());
    for (auto [id, index, name] : {std::tuple{kTea, 41, "茶叶"}, std::tuple{kJade, 42, "玉佩"}, std::tuple{kOtherGoods, 43, "丝绸"}}) {
      NameItem(id, static_cast<std::uint16_t>(index), name);
      // A full value of 1 matches the sub-value 1 that Entry() gives, so the goods count as
      // undamaged; with sub-value 0 the stall refuses them. Handling class 1 may be traded, and
      // tests that need a refusal change it to 3.
      ItemTable[static_cast<std::size_t>(index)].fullValue = 1;
      ItemTable[static_cast<std::size_t>(index)].handlingClass = 1;
      ItemTable[static_cast<std::size_t>(index)].kind = 1;
    }
    Role()->OwnId = kOwnId;
    // The lambda holds this fixture, so the link must not outlive the test; TearDown resets the
    // links for that reason.
    StallLinkSet().sender = [this] { return Ctrl().MsgSender(); };
    // Each stall kind has its own waiting prices. One left over from an earlier test would be
    // counted in the sizes asserted below.
    PendingPrices(StallKind::Portable).Clear();
    PendingPrices(StallKind::Rented).Clear();
  }
  void TearDown() override {
    // Each window is a single instance, so one left open would still be there for the next test to
    // find.
    CloseStallWindows(StallKind::Portable);
    CloseStallWindows(StallKind::Rented);
    FreeItemNpcManager();
    ResetStallLinks();
    ResourceZoneRouter().Clear();
    FamilyTest::TearDown();
  }
  // Puts the sub-code byte in front of the body, as the handler expects: Zone(27, ...) starts with
  // the byte 0x1b.
  void Zone(std::uint8_t sub, const Bytes& body) { HandleResourceZoneMessage(Ctrl(), Bytes(1, static_cast<char>(sub)) + body); }
  // Builds a stall entry with the sub-value fixed at 1. With the price arguments left out the
  // goods are held but not for sale.
  static RoleStallState::Entry Entry(std::uint16_t id, std::uint16_t count, std::uint16_t priceItem = 0,
                                     std::uint16_t priceCount = 0, std::uint32_t money = 0) {
    StallEntryView v;
    v.ItemId = id;
    v.SubValue = 1;
    v.Count = count;
    v.PriceItem = priceItem;
    v.PriceCount = priceCount;
    v.Money = money;
    return v.ToEntry();
  }
  // Gives -1 when the goods are not in the list at all, which keeps a missing entry apart from one
  // with a count of zero.
  int CountOf(std::uint16_t id) {
    const int slot = Role()->IndexOfStallItem(id, 0);
    return slot < 0 ? -1 : Role()->StallEntry(slot)->Count;
  }
};

// --- the own stall list ---

TEST_F(StallTest, TheStallListCapsCountsAndKinds) {
  Tqe_Role& role = *Role();
  // 600 + 500 is cut to the cap of 1000 per kind. Exactly one notice is expected, so the first add
  // has to stay silent.
  role.AddStallItem(Entry(kTea, 600));
  role.AddStallItem(Entry(kTea, 500));
  EXPECT_EQ(CountOf(kTea), 1000);
  EXPECT_EQ(Notes(), std::vector<std::string>{"再也放不下这样物品"});
  // Fifty kinds fill the list; a 51st is refused, more of a held kind is not.
  for (std::uint16_t k = 1; k < 50; ++k) role.AddStallItem(Entry(static_cast<std::uint16_t>(20000 + k), 1));
  EXPECT_EQ(role.StallKindCount(), 50);
  role.AddStallItem(Entry(kJade, 1));
  EXPECT_EQ(Notes().back(), "随身摊内的物品种类已达上限");
  EXPECT_EQ(role.IndexOfStallItem(kJade, 0), -1);
  role.AddStallItem(Entry(20001, 4));
  EXPECT_EQ(CountOf(20001), 5);
  // Taking back more than the count frees the slot, which the new kind then takes.
  role.TakeStallItem(20001, 0, 1, 9);
  EXPECT_EQ(role.IndexOfStallItem(20001, 0), -1);
  // The tea sits in slot 0 and 20001 was the next kind added, so taking 20001 out leaves slot 1 as
  // the only hole.
  EXPECT_EQ(role.FreeStallSlot(), 1);
  role.AddStallItem(Entry(kJade, 1));
  EXPECT_EQ(role.IndexOfStallItem(kJade, 0), 1);
}

TEST_F(StallTest, PricesAreSetFromEntriesAndCounted) {
  Tqe_Role& role = *Role();
  role.AddStallItem(Entry(kTea, 3));
  role.AddStallItem(Entry(kJade, 3));
  // Only the price part of the entry is applied. Its count of 0 must not overwrite the three teas
  // held, which the check on Count below confirms.
  role.SetStallPrice(Entry(kTea, 0, kJade, 2, 70000));
  EXPECT_EQ(role.PricedStallKindCount(), 1);
  const StallEntryView tea = *role.StallEntry(role.IndexOfStallItem(kTea, 0));
  EXPECT_EQ(tea.Count, 3);
  EXPECT_EQ(tea.PriceItem, kJade);
  EXPECT_EQ(tea.Money, 70000u);
  // Setting a price never adds goods: a kind that is not in the list gets a notice.
  role.SetStallPrice(Entry(kOtherGoods, 0, kJade, 1));
  EXPECT_EQ(Notes().back(), "随身摊内无此样物品");
  // Eight zero bytes are a price with no item, no count and no money. Applying them takes the
  // goods off sale but leaves them in the list.
  const std::array<std::uint8_t, 8> none{};
  role.ApplyStallPrice(kTea, 0, &none);
  EXPECT_EQ(role.PricedStallKindCount(), 0);
}

TEST_F(StallTest, HawkingLinesTakeTurnsBesideTheStall) {
  ManHawkBlock hawk;
  hawk.Lines[0] = "a";
  hawk.Lines[2] = "c";
  std::vector<int> shown;
  // Every step comes 3001 after the one before, enough for the line to change each time. Lines[1]
  // is empty and is passed over, so the index swings between 2 and 0.
  for (std::uint32_t now = 3001; now <= 4 * 3001; now += 3001) {
    hawk.Step(now);
    shown.push_back(hawk.Index);
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 0, 2, 0}));
  // The line switches sides at x 400: 399 gives 399 + 37 = 436, while 400 gives 400 - 125 = 275.
  // The scene kind sets the height: from y 300, kind 0 goes up 125, kind 1 goes up 140 and kind 2
  // goes down 15. Points too far out, such as x 1001 or y -121, get no place.
  struct Case {
    std::int32_t px, py;
    int sceneKind;
    std::optional<std::pair<std::int32_t, std::int32_t>> place;
  } cases[] = {{399, 300, 0, std::pair{436, 175}}, {400, 300, 0, std::pair{275, 175}}, {399, 300, 1, std::pair{436, 160}},
               {399, 300, 2, std::pair{436, 315}}, {1001, 300, 0, std::nullopt}, {0, -121, 0, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ManHawkBlock::LinePlace(c.px, c.py, c.sceneKind), c.place) << c.px;
}

// --- message 189's stall sub-codes ---

TEST_F(StallTest, ListedGoodsAndSalesKeepTheCap) {
  Role()->AddStallItem(Entry(kTea, 500));
  // The listed 600 join the 500 already held, and 1100 is cut to 1000 with the same notice as a
  // direct add.
  Zone(21, BodyWriter().U16(kTea).U16(0).U16(600).U8(0).Body());
  EXPECT_EQ(CountOf(kTea), 1000);
  EXPECT_EQ(Notes().back(), "再也放不下这样物品");
  // Takings are the number sold times the price count: 3 x 50 puts 150 jades in the list. With a
  // price count of 0 no jade entry appears, hence -1. 100 x 60000 goes far past the cap, so 1000
  // are kept and the notice is shown.
  struct Case {
    std::uint16_t sold, priceCount;
    int goodsLeft, takings;
    bool capNotice;
  } cases[] = {{3, 50, 997, 150, false}, {1, 0, 999, -1, false}, {100, 60000, 900, 1000, true}};
  for (const Case& c : cases) {
    // Every sale starts from a full stock of 1000 teas and no notices, so the goods left and the
    // notice belong to that sale alone.
    Role()->StallItems = {};
    Role()->AddStallItem(Entry(kTea, 1000, kJade, c.priceCount));
    services.Notes.clear();
    // The first byte picks the side of the trade: 1 takes sold goods out of the own stall, 2
    // reports a purchase made by the player.
    Zone(29, BodyWriter().U8(1).U16(kTea).U16(0).U16(c.sold).Body());
    EXPECT_EQ(CountOf(kTea), c.goodsLeft) << c.sold;
    EXPECT_EQ(CountOf(kJade), c.takings) << c.sold;
    EXPECT_EQ(!Notes().empty(), c.capNotice) << c.sold;
  }
  // The own purchase adds the goods; none bought is a failure.
  Zone(29, BodyWriter().U8(2).U16(kOtherGoods).U16(0).U16(2).Body());
  EXPECT_EQ(Notes().back(), "购买2个丝绸成功");
  // Bought goods go to the role's own items, not to the stall list.
  EXPECT_EQ(Role()->CountItem(kOtherGoods), 2);
  Zone(29, BodyWriter().U8(2).U16(kOtherGoods).U16(0).U16(0).Body());
  EXPECT_EQ(Notes().back(), "购买失败");
}

TEST_F(StallTest, PriceAnswersApplyTheWaitingPriceByTheKindsPolicy) {
  struct Case {
    StallKind kind;
    std::uint8_t answer;
    // For the same tea the portable stall holds one waiting change, so one answer leaves 1 - 1 =
    // 0. The rented stall queues both, and one answer leaves 2 - 1 = 1.
    std::size_t pendingAfterTwoChangesAndOneAnswer;
  } cases[] = {{StallKind::Portable, 24, 0}, {StallKind::Rented, 44, 1}};
  for (const Case& c : cases) {
    Role()->StallItems = {};
    Role()->AddStallItem(Entry(kTea, 5));
    PendingPrices(c.kind).Clear();
    PendingPrices(c.kind).Remember(c.kind, {kTea, 0, kJade, 1, 10});
    PendingPrices(c.kind).Remember(c.kind, {kTea, 0, kJade, 2, 20});
    // The last byte is the result, and 1 means accepted. The answer carries no price itself, so
    // the one applied has to come from the waiting list.
    Zone(c.answer, BodyWriter().U16(kTea).U16(0).U8(1).Body());
    const StallEntryView tea = *Role()->StallEntry(0);
    // The portable stall kept the later change only; the rented stall applies the first.
    EXPECT_EQ(tea.PriceCount, c.kind == StallKind::Portable ? 2 : 1);
    EXPECT_EQ(PendingPrices(c.kind).Size(), c.pendingAfterTwoChangesAndOneAnswer);
    EXPECT_EQ(Notes().back(), "变更价格成功");
  }
  // Another result neither shows a text nor drops the waiting price.
  services.Notes.clear();
  // The loop's answer emptied the portable list, so a size of 1 below can only be this price.
  PendingPrices(StallKind::Portable).Remember(StallKind::Portable, {kTea, 0, kJade, 3, 0});
  Zone(24, BodyWriter().U16(kTea).U16(0).U8(3).Body());
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(PendingPrices(StallKind::Portable).Size(), 1u);
}

TEST_F(StallTest, OtherPlayersStallsNeedTheirManOnTheMap) {
  // The stall message carries no position. The stall takes its place from its owner's man, so that
  // man must exist and be placed first.
  Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(kNeighbour));
  man.SetX(640);
  man.SetY(480);
  // The owner 4711 has no man here, so no stall is made. Its goods and its text must still be read
  // to the end, or the next record would start at the wrong byte.
  const Bytes offMap = BodyWriter().U32(4711).U8(2).U8(0).U8(1).U16(kTea).U8(3).U8(1).Text8("hi").Body();
  const Bytes onMap = BodyWriter().U32(kNeighbour).U8(3).U8(0).U8(0).U8(2).Text8("好茶").Text8("x").Body();
  Zone(26, offMap + onMap);
  // Nothing in the test creates the manager; handling the message has to do it.
  ASSERT_NE(ItemNpcManager(), nullptr);
  EXPECT_EQ(ItemNpcManager()->StallOf(4711), nullptr);
  const StallObject* stall = ItemNpcManager()->StallOf(kNeighbour);
  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(stall->X, 640);
  EXPECT_EQ(stall->Colour, 0x001F);
  EXPECT_EQ(stall->TextCount, 2);
  EXPECT_EQ(stall->Texts[0], fixture::Gbk("好茶"));
  // A portable stall's lines are its owner's hawking lines; its placed record carries no sign
  // board of its own (that is the rented stall's, 189/46).
  const ItemNpc* body = ItemNpcManager()->ItemNpcOf(kNeighbour, kStallItemKind);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->HasSign, 0);
  // The stall object has its kind's colour 0x001F, but the placed record still holds 0xF800,
  // because a portable stall sets no sign.
  EXPECT_EQ(body->SignColour, 0xF800);
  EXPECT_EQ(man.Hawk.Shown, 1);
  // A rented stall (189/46) shows its lines on its sign board, in its kind's colour, with its
  // owner's name.
  Zone(46, BodyWriter().U32(kNeighbour).U32(0).U32(0).U8(3).U8(0).U8(0).U8(1).Text8("好茶").Text8("王").Body());
  // Looked up again instead of reusing body, since this message may have replaced the record for
  // the same owner.
  const ItemNpc* rented = ItemNpcManager()->ItemNpcOf(kNeighbour, kStallItemKind);
  ASSERT_NE(rented, nullptr);
  EXPECT_EQ(rented->HasSign, 1);
  EXPECT_EQ(rented->SignLines[0], fixture::Gbk("好茶"));
  EXPECT_EQ(rented->SignColour, 0x001F);
  EXPECT_EQ(rented->OwnerName, fixture::Gbk("王"));
  // The owner is marked as keeping a stall while it stands, and unmarked when it goes.
  EXPECT_NE(man.MarkFlags & ManHawkBlock::kStallMarkBit, 0);
  Zone(27, BodyWriter().U32(kNeighbour).Body());
  EXPECT_EQ(ItemNpcManager()->StallOf(kNeighbour), nullptr);
  EXPECT_EQ(man.MarkFlags & ManHawkBlock::kStallMarkBit, 0);
  // A record cut short ends the message.
  EXPECT_THROW(Zone(26, BodyWriter().U32(kNeighbour).U8(1).U8(0).U8(4).U16(1).U16(2).Body()), RangeError);
}

TEST_F(StallTest, AStallsFirstTenGoodsLieAroundItsOwnerByTheKindsLayout) {
  CreateGroundItems();
  Tqe_GdItemManager& ground = *GroundItems();
  Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(kNeighbour));
  man.SetX(640);
  man.SetY(480);
  // Builds one 189/26 record with alternating teas and jades. The final 0 says that no hawking
  // lines follow.
  const auto stallOf = [](std::uint8_t kind, int goods) {
    BodyWriter w;
    w.U32(kNeighbour).U8(kind).U8(0).U8(static_cast<std::uint8_t>(goods));
    for (int i = 0; i < goods; ++i) w.U8(static_cast<std::uint8_t>(i)).U16(static_cast<std::uint16_t>(kTea + i % 2));
    return w.U8(0).Body();
  };
  // The first goods' place by the stall kind's layout: (x + dx - 115, y + dy + 25).
  struct Case {
    std::uint8_t kind;
    int goods, shown, firstX, firstY;
  } cases[] = {{1, 3, 3, 640 + 47 - 115, 480 + 13 + 25},  {2, 1, 1, 640 + 40 - 115, 480 + 31 + 25},
               {4, 2, 2, 640 + 21 - 115, 480 + 34 + 25},  {5, 1, 1, 640 + 35 - 115, 480 + 53 + 25},
               {9, 12, 10, 640 + 37 - 115, 480 + 35 + 25}, {10, 1, 1, 640 + 89 - 115, 480 + 0 + 25},
               {11, 4, 0, 0, 0}};
  for (const Case& c : cases) {
    Zone(26, stallOf(c.kind, c.goods));  // sent again: the goods shown before go
    ASSERT_EQ(ground.Count(), c.shown) << int(c.kind);
    if (c.shown == 0) continue;
    const Tqe_GroundItem& first = *ground.At(0);
    EXPECT_EQ(first.X, c.firstX) << int(c.kind);
    EXPECT_EQ(first.Y, c.firstY) << int(c.kind);
    EXPECT_EQ(first.Key(), (ItemKey{kTea, 0, 200}));
    EXPECT_EQ(first.State, Tqe_GroundItem::kPlacedBase);
    EXPECT_EQ(first.OwnerKey, static_cast<std::uint32_t>(kNeighbour));
    // The state holds the goods' place number on top of kPlacedBase, so the last of three is
    // kPlacedBase + 2. Sub-codes 30 and 50 later find single goods by this number.
    EXPECT_EQ(ground.At(c.shown - 1)->State, Tqe_GroundItem::kPlacedBase + c.shown - 1);
  }
  Zone(26, stallOf(9, 12));
  ASSERT_EQ(ground.Count(), 10);
  // The tenth goods of layout 5 at (207, 72) around the owner.
  EXPECT_EQ(ground.At(9)->X, 640 + 207 - 115);
  EXPECT_EQ(ground.At(9)->Y, 480 + 72 + 25);
  // Taking the stall down must also clear its goods from the ground.
  Zone(27, BodyWriter().U32(kNeighbour).Body());
  EXPECT_EQ(ground.Count(), 0);
  DestroyGroundItems();
}

TEST_F(StallTest, ShortOrBadBodiesAreIgnoredOrEndTheMessage) {
  // A 13-byte purchase record opens nothing.
  Zone(28, Bytes(13, '\1'));
  EXPECT_EQ(TB_StallTradeForm::Instance(), nullptr);
  EXPECT_THROW(Zone(31, BodyWriter().U8(6).Text8("abc").Body()), RangeError);
  Zone(31, BodyWriter().U8(2).Text8("0123456789abcdefghijKLMN").U8(5).Text8("z").Body());
  EXPECT_EQ(Role()->StallTalk.Lines[1], "0123456789abcdefghij");
  EXPECT_EQ(Role()->StallTalk.LineCount, 2);
  // 0x80000000 is one more than the largest signed 32-bit number, so it cannot be an owner id and
  // is rejected.
  EXPECT_THROW(Zone(30, BodyWriter().U32(0x80000000u).U8(1).Body()), RangeError);
}

TEST_F(StallTest, AStallsGoodsOnTheGroundGoOneByOne) {
  CreateGroundItems();
  Tqe_GdItemManager& ground = *GroundItems();
  const GroundPlace place{{kTea, 0, 1}, 300, 300};
  // Four items lie at one spot: places 2 and 3 of one owner, place 3 of another, and one plain
  // item without an owner. Only owner and place together tell them apart.
  ground.AddPlacedItem(place, Tqe_GroundItem::kPlacedBase + 2, kNeighbour);
  ground.AddPlacedItem(place, Tqe_GroundItem::kPlacedBase + 3, kNeighbour);
  ground.AddPlacedItem(place, Tqe_GroundItem::kPlacedBase + 3, kNeighbour + 1);
  ground.AddItem(place);
  // The first row removes the neighbour's place 3 (4 to 3). Repeating it finds nothing and must
  // not touch the other owner's place 3, which the third row then removes (3 to 2). Place 255
  // matches nothing.
  struct Case {
    std::uint8_t sub;
    std::uint32_t group;
    std::uint8_t index;
    int count;
  } cases[] = {{30, kNeighbour, 3, 3}, {30, kNeighbour, 3, 3}, {50, kNeighbour + 1, 3, 2}, {30, kNeighbour, 255, 2}};
  for (const Case& c : cases) {
    Zone(c.sub, BodyWriter().U32(c.group).U8(c.index).Body());
    EXPECT_EQ(ground.Count(), c.count) << int(c.sub) << " " << int(c.index);
  }
  EXPECT_GE(ground.FindOwned(kNeighbour, 2), 0);
  // All of one owner's goods at once; the lying item has no owner.
  ground.RemoveItems(kNeighbour, -1);
  EXPECT_EQ(ground.Count(), 1);
  // Owner 0 does not stand for goods without an owner, so the plain item stays.
  ground.RemoveItems(0, -1);
  EXPECT_EQ(ground.Count(), 1);
  DestroyGroundItems();
}

TEST_F(StallTest, DayValuesBecomeWholeSecondsOnlyWhenSound) {
  // A day has 86400 seconds, so 1.5 days are 129600. Negative values, NaN and infinity are
  // refused, while a finite value that is too large is taken and held at 0xFFFFFFFF.
  struct Case {
    double days;
    bool taken;
    std::uint32_t seconds;
  } cases[] = {{1.5, true, 129600},
               {0, true, 0},
               {-1, false, 0},
               {std::numeric_limits<double>::quiet_NaN(), false, 0},
               {std::numeric_limits<double>::infinity(), false, 0},
               {1e300, true, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    std::uint32_t seconds = 0;
    EXPECT_EQ(DaysToSeconds(c.days, seconds), c.taken) << c.days;
    if (c.taken) { EXPECT_EQ(seconds, c.seconds) << c.days; }
  }
}

// --- the stall windows ---

TEST_F(StallTest, PuttingGoodsInChecksInOrder) {
  Tqe_Role& role = *Role();
  // Class 3 makes the silk untradeable, which gives the second case its refusal.
  ItemTable[43].handlingClass = 3;
  // Accepted goods are only asked for: the request has sub-code 20 (0x14), the id, a zero word,
  // the sub-value 1 and the count 1. The stall item itself may not go into a stall, and the jade
  // with sub-value 0 falls short of its full value of 1.
  struct Case {
    std::uint16_t id;
    std::uint8_t sub;
    const char* refusal;  // none: sent
  } cases[] = {{kTea, 1, nullptr}, {kOtherGoods, 1, "随身摊不能摆这种东西"}, {kStallItem, 1, "随身摊不能摆这种东西"},
               {kJade, 0, "已使用过或已受损的物品不能放入随身摊"}};
  TB_StallInOutItemForm& window = TB_StallInOutItemForm::OpenInstance();
  for (const Case& c : cases) {
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
    window.PutInOne(c.id, 0, 0, c.sub);
    if (c.refusal == nullptr) {
      EXPECT_EQ(Sent(), std::vector<std::string>{"a014" + std::string("1627") + "0000" + "01" + "0100"}) << c.id;
    } else {
      EXPECT_TRUE(Sent().empty()) << c.id;
      EXPECT_EQ(Notes(), std::vector<std::string>{c.refusal}) << c.id;
    }
  }
  role.AddStallItem(Entry(kTea, 1000));
  // The teas went straight into the role's list, so the window has to be refreshed before the full
  // count is tested.
  window.Refresh();
  services.Notes.clear();
  window.PutInOne(kTea, 0, 0, 1);
  EXPECT_EQ(Notes(), std::vector<std::string>{"再也放不下这样物品"});
}

TEST_F(StallTest, RowsShowNamesByTheKindsCutAndPutUnitsBack) {
  // The portable stall cuts names after 10 characters and adds dots only when something was cut.
  // The rented one cuts after 20, yet its 15-character name is shown whole and still gets the
  // dots. The sign before the count is a capital X for one and a small x for the other.
  struct Case {
    StallKind kind;
    const char* name;
    const char* row;
  } cases[] = {{StallKind::Portable, "0123456789", "0123456789 X 7"},
               {StallKind::Portable, "0123456789A", "0123456789.. X 7"},
               {StallKind::Rented, "0123456789ABCDE", "0123456789ABCDE.. x 7"},
               {StallKind::Rented, "0123456789ABCDEFGHIJKLMNO", "0123456789ABCDEFGHIJ.. x 7"}};
  for (const Case& c : cases) EXPECT_EQ(StallRowText(c.kind, c.name, 7), c.row) << c.name;
  // The prompts' running cuts keep a double-byte character whole.
  Bytes prompt = "abc";
  // The limit is for the whole prompt, not for the added part. "abc" and the first character make
  // 5 bytes; the second would make 7, past the limit of 6, so it is left out whole.
  AppendCut(prompt, fixture::Gbk("茶叶"), 6);
  EXPECT_EQ(prompt, "abc" + fixture::Gbk("茶"));
  // With a limit of 7 the 5 bytes have room for two more, so "z" is dropped.
  AppendCut(prompt, "xyz", 7);
  EXPECT_EQ(prompt, "abc" + fixture::Gbk("茶") + "xy");
  TB_StallInOutItemForm& window = TB_StallInOutItemForm::OpenInstance();
  StallGoodsRecord tea{kTea, 0, 1, 5, 0, 0, 0};
  // A count of 0 for goods without a row must not create an empty one.
  window.UpdateRow({kOtherGoods, 0, 1, 0, 0, 0, 0}, true);
  EXPECT_EQ(window.RowCount, 0);
  window.UpdateRow(tea, true);
  tea.Count = 2;
  tea.MoneyPrice = 9;
  // The row is found by its goods, so the second update changes it in place. The colour 0xF800
  // marks a row that has a price.
  window.UpdateRow(tea, true);
  EXPECT_EQ(window.RowCount, 1);
  EXPECT_EQ(window.List->GetItem(0).Text(), fixture::Gbk("茶叶 X 2"));
  EXPECT_EQ(window.List->GetItem(0).FontColor, 0xF800);
  tea.Count = 0;
  window.UpdateRow(tea, false);
  EXPECT_EQ(window.RowCount, 0);
}

TEST_F(StallTest, TheGoodsListsTakePressesAndShowTheHoveredGoods) {
  Tqe_Role& role = *Role();
  // High enough to price a second kind. At a setting of 5 the limit is one kind, and pressing the
  // jade below would be refused instead of opening the input.
  role.StallSetting1 = 50;
  role.AddStallItem(Entry(kTea, 3, 0, 0, 5));
  role.AddStallItem(Entry(kJade, 2));
  std::vector<std::string> tips;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t x, std::int32_t y, std::int32_t) {
    tips.push_back(std::to_string(id) + "@" + std::to_string(x) + "," + std::to_string(y));
  });
  // The item window's list: eleven rows of 16 pixels inside its 181 x 201 background at (270, 80);
  // a press on a row takes one unit out.
  TB_StallInOutItemForm& window = TB_StallInOutItemForm::OpenInstance();
  window.Refresh();
  TB_ListBox& list = *window.List;
  EXPECT_EQ(list.RowCount(), 11);
  EXPECT_EQ(list.RowRects[0], (WidgetRect{10, 10, 170, 26}));
  EXPECT_EQ(list.Thumb->Left, 450);
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.GetItem(0).FontColor, 0xF800);
  EXPECT_EQ(list.GetItem(1).FontColor, 0);
  // Aims 4 pixels into a 16-pixel row: row 1 gives 10 + 16 + 4 = 30 inside the list, between its
  // edges 26 and 42.
  const auto rowY = [](const Tqe_GrBasic& w, int row) { return w.Top + 80 + 10 + 16 * row + 4; };
  list.MouseLeftDown({}, window.Left + 290, rowY(window, 1));
  // Row 1 is the jade, so one unit of 10007 is asked back with sub-code 21 (0x15).
  EXPECT_EQ(Sent(), std::vector<std::string>{"a015" + std::string("1727") + "0000" + "0100"});
  // Hovering shows the goods' tooltip left of the list and their price below it.
  list.OnItemHover(0);
  EXPECT_EQ(tips, std::vector<std::string>{"10006@320,70"});
  EXPECT_EQ(window.PriceText, fixture::Gbk("金钱 5"));
  // The price window's list (the default skin at (29, 80)): a press asks for the row's price.
  TB_SetItemPriceForm& prices = TB_SetItemPriceForm::OpenInstance();
  prices.ShowFor(&window);
  EXPECT_EQ(prices.List->RowCount(), 18);
  EXPECT_EQ(prices.List->GetItem(1).Text(), fixture::Gbk("玉佩 X 2"));
  prices.List->MouseLeftDown({}, prices.Left + 29 + 20, rowY(prices, 1));
  EXPECT_NE(TB_InputPriceForm::Instance(), nullptr);
  // The hook refers to the local tips, so it has to go before the test returns.
  SetItemInfoHook(nullptr);
}

TEST_F(StallTest, SettingOutTestsTheCellsOfTheKindsArea) {
  // On map 2465 the portable stall is refused and the rented one is not; scene kind 3 refuses the
  // portable one as well. An area may run past the map's left edge: x 100 starts at column -2 and
  // is neither refused nor clipped here.
  struct Case {
    StallKind kind;
    int sceneKind, mapId, x;
    bool refused;
    int firstColumn, lastColumn, firstRow, lastRow;
  } cases[] = {{StallKind::Portable, 0, 1000, 320, false, 11, 28, 20, 28},
               {StallKind::Portable, 1, 1000, 320, false, 9, 22, 16, 23},
               {StallKind::Rented, 1, 1000, 320, false, 9, 23, 16, 23},
               {StallKind::Rented, 1, 2465, 320, false, 9, 23, 16, 23},
               {StallKind::Portable, 1, 2465, 320, true, 0, 0, 0, 0},
               {StallKind::Portable, 0, 1000, 100, false, -2, 15, 20, 28},
               {StallKind::Portable, 3, 1000, 320, true, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    const StallPlaceTest test = StallPlaceAreaOf(c.kind, c.sceneKind, c.mapId, c.x, 320);
    ASSERT_EQ(!test.area, c.refused) << c.sceneKind << " " << c.mapId;
    if (c.refused) continue;
    EXPECT_EQ(test.area->firstColumn, c.firstColumn);
    EXPECT_EQ(test.area->lastColumn, c.lastColumn);
    EXPECT_EQ(test.area->firstRow, c.firstRow);
    EXPECT_EQ(test.area->lastRow, c.lastRow);
  }
  // Through the window: a blocked cell refuses, a free area sends sub-code 24.
  Role()->AddStallItem(Entry(kTea, 2, 0, 0, 5));
  StallLinks& links = StallLinkSet();
  links.ownPosition = [] { return std::optional<std::pair<int, int>>{{320, 320}}; };
  // At (320, 320) the area covers columns 11 to 28 and rows 20 to 28. Column 20 in row 28 lies in
  // its last row and blocks; column 29, set later, is just outside and must not.
  int blockedColumn = 20;
  links.tileBlocked16 = [&](int column, int row) { return column == blockedColumn && row == 28; };
  TB_StallInOutItemForm::OpenInstance().DoAction(2);
  EXPECT_EQ(Notes().back(), "这个地方太小了");
  blockedColumn = 29;
  TB_StallInOutItemForm::OpenInstance().DoAction(2);
  EXPECT_EQ(Sent().back(), "a018");
  EXPECT_EQ(TB_StallInOutItemForm::Instance(), nullptr);
}

TEST_F(StallTest, SettingOutIsRefusedWhereThePlacingCheckFindsAnyPlacedObjectNear) {
  Role()->AddStallItem(Entry(kTea, 2, 0, 0, 5));
  StallLinkSet().ownPosition = [] { return std::optional<std::pair<int, int>>{{320, 320}}; };
  StallLinkSet().tileBlocked16 = [](int, int) { return false; };
  // True only if the one message sent is the set-out request. Old messages are dropped first and
  // the windows closed afterwards, so every call starts afresh.
  const auto setOut = [this] {
    TakeSent();
    TB_StallInOutItemForm::OpenInstance().DoAction(2);
    const std::vector<std::string> sent = TakeSent();
    CloseStallWindows(StallKind::Portable);
    return sent == std::vector<std::string>{"a018"};
  };
  TOds_ItemNpcManager& placed = EnsureItemNpcManager();
  // A sand castle whose box (half 100 around (325, 319)) holds the own man's point.
  placed.AddItemNpc(1, kSandCastleKind, 300, 400, 1, 10);
  EXPECT_FALSE(setOut());
  ASSERT_FALSE(Notes().empty());
  EXPECT_EQ(Notes().back(), "这个地方太小了");
  // The sand castle has to go, or it would also refuse the tries with the neighbour's stall.
  placed.Clear();
  // Another stall 270 pixels to the right: its rectangle (465, 320)..(715, 450) shares nothing
  // with the own one (195, 320)..(445, 470), so the stall may stand beside it.
  StallObject neighbour;
  neighbour.OwnerId = kNeighbour;
  neighbour.X = 590;
  neighbour.Y = 320;
  neighbour.Kind = 1;
  placed.AddStall(neighbour);
  EXPECT_TRUE(setOut());
  // Nearer, the rectangles overlap and the stall is refused.
  neighbour.X = 560;
  placed.AddStall(neighbour);
  EXPECT_FALSE(setOut());
}

TEST_F(StallTest, TheRentedStallRefusesAnExpiredTermButTakesDown) {
  StallLinks& links = StallLinkSet();
  bool open = true;
  // A term of 0 counts as expired, which stops DoAction(0) but not the take-down by DoAction(3).
  links.rentTerm = [] { return std::int64_t{0}; };
  links.rentedStallOpen = [&] { return open; };
  links.setRentedStallOpen = [&](bool value) { open = value; };
  TK_StallInOutItemForm& window = TK_StallInOutItemForm::OpenInstance();
  window.DoAction(0);
  EXPECT_EQ(Notes().back(), "摊位期限已到期！");
  // With the control bar's flag up goods do not move and nothing is said.
  services.Notes.clear();
  window.PutInOne(kTea, 0, 0, 1);
  EXPECT_TRUE(Notes().empty());
  window.DoAction(3);
  EXPECT_EQ(Sent().back(), "a02e");
  EXPECT_FALSE(open);
}

TEST_F(StallTest, PricingFollowsTheLimitAndSendsOnlyChanges) {
  // The number of kinds that may be priced grows with the level up to 10 at level 100; level 101
  // is out of range and gives none.
  struct Case {
    std::uint16_t tradeLevel;
    int limit;
  } limits[] = {{0, 0}, {5, 1}, {10, 2}, {95, 10}, {100, 10}, {101, 0}};
  for (const Case& c : limits) EXPECT_EQ(PricedKindLimit(c.tradeLevel), c.limit) << c.tradeLevel;
  Tqe_Role& role = *Role();
  // Level 5 allows one priced kind and the tea already uses it, so asking a price for the jade in
  // row 1 is refused.
  role.StallSetting1 = 5;
  role.AddStallItem(Entry(kTea, 2, 0, 0, 5));
  role.AddStallItem(Entry(kJade, 2));
  TB_SetItemPriceForm& prices = TB_SetItemPriceForm::OpenInstance();
  prices.ShowFor(nullptr);
  prices.AskPrice(1);
  EXPECT_EQ(Notes().back(), "可贩卖的物品种类已达上限，请先取消一样可贩卖的物品");
  // The priced row may change; the same price sends nothing, no price item clears its count.
  prices.PriceEntered(0, 0, 4, 5);
  EXPECT_TRUE(Sent().empty());
  prices.PriceEntered(0, 0, 4, 500);
  // The price item and its count go out as zero words, followed by 500 as f4010000. The change
  // then waits as pending until the server's answer.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a0161627000000000000f4010000"});
  ASSERT_NE(PendingPrices(StallKind::Portable).Find(kTea, 0), nullptr);
  EXPECT_EQ(PendingPrices(StallKind::Portable).Find(kTea, 0)->PriceItemCount, 0);
}

TEST_F(StallTest, TheUnitPriceInputChecksInOrder) {
  // Leaving item and count empty is fine if money is given. Otherwise the name is asked for first,
  // then the count, then whether the item exists and may be traded. A bad money text refuses even
  // a valid item price.
  struct Case {
    const char* name;
    const char* count;
    const char* money;
    const char* refusal;  // none: accepted
    std::uint16_t priceItem;
    std::int32_t priceCount;
  } cases[] = {{"", "", "500", nullptr, 0, 0},
               {"", "3", "", "请输入物品名称", 0, 0},
               {"玉佩", "0", "", "请输入大于1的整数", 0, 0},
               {"玉佩", "", "", "请输入物品数量", 0, 0},
               {"无名", "1", "", "无此样物品,请输入正确的物品名称", 0, 0},
               {"丝绸", "1", "", "此样物品不能交易", 0, 0},
               {"玉佩", "2", "x", "请输入大于1的整数", 0, 0},
               {"玉佩", "2", "", nullptr, kJade, 2}};
  ItemTable[43].handlingClass = 3;
  for (const Case& c : cases) {
    services.Notes.clear();
    // The callback must run exactly when no refusal is expected, so it is checked in both
    // directions.
    bool answered = false;
    TB_InputPriceForm& input = TB_InputPriceForm::OpenInstance();
    input.Ask(0, {}, 0, 0, {}, [&](int, std::uint16_t item, std::int32_t count, std::int64_t) {
      answered = true;
      EXPECT_EQ(item, c.priceItem) << c.name;
      EXPECT_EQ(count, c.priceCount) << c.name;
    });
    input.NameInput->SetText(fixture::Gbk(c.name));
    input.CountInput->SetText(c.count);
    input.MoneyInput->SetText(c.money);
    input.OkClicked();
    EXPECT_EQ(answered, c.refusal == nullptr) << c.name;
    if (c.refusal != nullptr) { EXPECT_EQ(Notes(), std::vector<std::string>{c.refusal}) << c.name; }
    TB_InputPriceForm::CloseInstance();
  }
}

TEST_F(StallTest, TheLargestPurchaseIsBoundByPayAndRoomAndLoad) {
  // The smallest bound wins: 7 jades at 2 each allow 3, but 250 money at 100 each allows only 2.
  // Goods with no price at all give 0, not an unlimited number. With 297 items held there is room
  // for 3 more, up to 300. A weight of 5 in a room of 12 allows 2, and a weight of 0 sets no
  // bound.
  struct Case {
    std::uint16_t priceCount;
    std::uint32_t money;
    std::int64_t held, cash, heldItems, weight, room, expected;
  } cases[] = {{2, 100, 7, 250, 0, 0, 0, 2},     {0, 100, 0, 250, 0, 0, 0, 2},  {2, 0, 7, 0, 0, 0, 0, 3},
               {0, 0, 9, 9, 0, 0, 0, 0},         {0, 10, 0, 1000, 300, 0, 0, 0}, {0, 10, 0, 1000, 297, 0, 0, 3},
               {0, 10, 0, 1000, 0, 5, 12, 2}};
  for (const Case& c : cases) {
    // The typed zero keeps the choice 16 bits wide; a plain 0 would make it an int, which braces
    // do not allow to be narrowed.
    StallGoodsRecord goods{kTea, 0, 1, 50, c.priceCount != 0 ? kJade : std::uint16_t{0}, c.priceCount, c.money};
    // BuyerState takes the room before the weight, the other way round from the case table.
    BuyerState buyer{c.held, c.cash, c.heldItems, c.room, 0, c.weight};
    EXPECT_EQ(MaxPurchase(goods, buyer), c.expected) << c.priceCount << " " << c.money << " " << c.heldItems;
  }
  // A request for more than the largest sends the largest.
  Role()->StallOwnerId = 0x01020304;
  Role()->StallGoodsSlot = 3;
  Role()->Money = 250;
  TB_StallTradeForm& trade = TB_StallTradeForm::OpenInstance();
  trade.ShowGoods({kTea, 0, 1, 50, 0, 0, 100});
  EXPECT_EQ(trade.Largest, 2);
  trade.QuantityInput->SetText("9");
  trade.BuyClicked();
  // 250 money at 100 each buys 2, so the typed 9 goes out as 0200, after the owner id with its low
  // byte first and the slot 03.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a01b04030201030200"});
}

// The mouse of one paint pass.
class PointerAt final : public PaintHandler {
 public:
  // Takes screen coordinates, so callers add the window's Left and Top to a point inside it.
  PointerAt(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}
  std::int32_t PaintMouseX() const override { return x_; }
  std::int32_t PaintMouseY() const override { return y_; }
  // Hits are ignored because the tooltip depends only on where the pointer is.
  void ClaimHit(HitObject*) override {}

 private:
  std::int32_t x_, y_;
};

TEST_F(StallTest, TheGoodsTooltipOpensOnceOnTheirPictureAndClosesBesideIt) {
  std::vector<std::string> tips;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t x, std::int32_t y, std::int32_t) {
    tips.push_back(std::to_string(id) + "@" + std::to_string(x) + "," + std::to_string(y));
  });
  TB_StallTradeForm& trade = TB_StallTradeForm::OpenInstance();
  trade.ShowGoods({kTea, 0, 1, 50, 0, 0, 100});
  trade.SetVisible(true);
  const std::string tip = std::to_string(kTea) + "@" + std::to_string(trade.Left - 120) + "," + std::to_string(trade.Top);
  // On the picture box (30, 30)..(150, 150) twice, beside it, on it again.
  const std::pair<std::int32_t, std::int32_t> at[] = {{40, 40}, {149, 149}, {150, 60}, {60, 60}};
  // The second pass is still on the picture and must not open the tooltip again. The box's right
  // edge is not part of it, so x 150 closes the tooltip, and coming back opens it a second time.
  const std::size_t tipsAfter[] = {1, 1, 1, 2};
  for (std::size_t i = 0; i < std::size(at); ++i) {
    PointerAt pointer(trade.Left + at[i].first, trade.Top + at[i].second);
    trade.PaintAndHitTest(pointer);
    EXPECT_EQ(tips.size(), tipsAfter[i]) << i;
    EXPECT_EQ(trade.TooltipShown, i != 2) << i;
  }
  EXPECT_EQ(tips.back(), tip);
  SetItemInfoHook(nullptr);
}

TEST_F(StallTest, TheMoneyBoxChecksTheLimitAndTheBoxBeforeItSends) {
  // The player may carry exactly 6,000,000: 5,999,000 + 1000 passes and 1001 does not. Taking out
  // all 500 of the box is allowed. A typed 0 sends nothing and stays in the editor, while "12a" is
  // cleared without a notice.
  struct Case {
    std::uint32_t carried, box;
    const char* typed;
    const char* note;  // none: no notice
    const char* sent;  // none: nothing sent
    const char* left;  // the editor's text afterwards; none: the window closed
  } cases[] = {{5'999'000, 9000, "1000", nullptr, "a032e8030000", nullptr},
               {5'999'000, 9000, "1001", "玩家金额上限已满", nullptr, ""},
               {0, 500, "501", "随身摊内无那么多金额！", nullptr, ""},
               {0, 500, "500", nullptr, "a032f4010000", nullptr},
               {0, 500, "0", nullptr, nullptr, "0"},
               {0, 500, "12a", nullptr, nullptr, ""},
               {0, 500, "", "请输入正确数字", nullptr, ""},
               {0, 0xFFFFFFFF, "999999999", "玩家金额上限已满", nullptr, ""}};
  bool boxOpened = false;
  StallLinkSet().openMoneyBox = [&] { boxOpened = Trov_InputEditForm_Money::Open() != nullptr; };
  for (const Case& c : cases) {
    services.Notes.clear();
    Role()->Money = c.carried;
    StallLinkSet().rentMoney = [&c] { return c.box; };
    TK_StallInOutItemForm::OpenInstance().DoAction(5);
    ASSERT_TRUE(boxOpened) << c.typed;
    Trov_InputEditForm_Money& form = *Trov_InputEditForm_Money::Instance();
    // A second press while it is open makes no second window.
    EXPECT_EQ(Trov_InputEditForm_Money::Open(), nullptr);
    form.AmountEditor->SetText(c.typed);
    form.Confirm();
    EXPECT_EQ(Notes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.typed;
    EXPECT_EQ(TakeSent(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.typed;
    if (c.left == nullptr) {
      EXPECT_EQ(Trov_InputEditForm_Money::Instance(), nullptr) << c.typed;
    } else {
      // A refused amount must leave the same window open for another try, not a new one.
      ASSERT_EQ(Trov_InputEditForm_Money::Instance(), &form) << c.typed;
      EXPECT_EQ(form.AmountEditor->Text, c.left) << c.typed;
    }
    // The money box belongs to the rented stall's windows, so closing those has to close it too.
    CloseStallWindows(StallKind::Rented);
    EXPECT_EQ(Trov_InputEditForm_Money::Instance(), nullptr);
  }
}

}  // namespace
}  // namespace xv::test
