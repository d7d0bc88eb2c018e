// The NPC shop: the store's selections, totals and requests, the window's close rule, the
// server's answers (9, 10, 27, 52), the points answers (151, 157) and the opening effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/server_message_table.h"
#include "core/item_table.h"
#include "features/shop/shop_messages.h"
#include "features/shop/vex_store.h"
#include "features/shop/vex_store_form.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_test_support.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "platform/cursor.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/scene_effects.h"

namespace xv {
namespace {

using fixture::BodyWriter;

// Ids travel as two bytes, low byte first, so tea, 10006 or 0x2716, appears as "1627" in the
// expected messages below.
constexpr std::uint16_t kSword = 10001, kTea = 10006, kJade = 10007;

// Server answers are dispatched as raw bodies, the store and its window react, and the tests read
// the notes, the role and the queued messages. Questions to the player never open a dialog: the
// links record the text and keep the answer function, which a test calls when it likes, more than
// once or after the shop has closed.
class ShopTest : public test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // Each item gets an id and a table index. The full value 9 is the same 9 that the own entries
    // and the price lists below carry.
    for (auto [id, index, name, kind] : {std::tuple{kSword, 41, "长剑", 1}, std::tuple{kTea, 42, "茶叶", 20},
                                         std::tuple{kJade, 43, "玉佩", 20}}) {
      NameItem(id, static_cast<std::uint16_t>(index), name);
      ItemTable[static_cast<std::size_t>(index)].kind = static_cast<std::uint8_t>(kind);
      ItemTable[static_cast<std::size_t>(index)].weight = 1;
      ItemTable[static_cast<std::size_t>(index)].fullValue = 9;
    }
    OwnRole().Money = 1000;
    OwnRole().Strength = 20;  // a load well above the few units bought here
    RegisterShopHandlers();
    // Counting in place of ending a scene effect shows how often a close reports back.
    ShopCloseLinkSet().finishEffect = [this] { ++finished; };
    ShopLinkSet().askNumber = [this](std::string_view q, std::int32_t, std::function<void(bool, std::int32_t)> a) {
      questions.emplace_back(q);
      numberAnswer = std::move(a);
    };
    ShopLinkSet().askYesNo = [this](std::string_view q, std::int32_t, std::function<void(bool, std::int32_t)> a) {
      questions.emplace_back(q);
      yesNoAnswer = std::move(a);
    };
  }
  // The shop is closed while its links are still set. The links live outside the fixture and hold
  // functions that capture it, so they must be emptied before it is destroyed.
  void TearDown() override {
    CloseStoreForm();
    FreeStore();
    ResetShopLinks();
    ShopCloseLinkSet() = {};
    PointsLinkSet() = {};
    MenuHandler()->ProcessQueues();
    FamilyTest::TearDown();
  }
  // Own item i of list 3 (the tea and jade list); state 128 is priced and free.
  RoleItemEntry& Own(int i) { return OwnRole().ItemList(3).Entries[static_cast<std::size_t>(i)]; }
  void GiveOwn(std::initializer_list<RoleItemEntry> entries) {
    RoleItemList& list = OwnRole().ItemList(3);
    // Entries are appended behind the current length with no check for room, so keep the lists
    // short.
    for (const RoleItemEntry& e : entries) list.Entries[static_cast<std::size_t>(list.Length++)] = e;
    list.Count = list.Length;
  }
  void Dispatch(std::uint8_t code, const Bytes& body) { DispatchToHandler(Ctrl(), code, body); }
  // A shop with tea at 10 and jade at 25, opened by its stock and a price list for the own tea.
  TVex_Store& OpenShop() {
    // Own items must be given before this call, because the price list marks the entries that
    // exist when it arrives. The queue is emptied at the end so that the message sent on opening
    // does not turn up in a test's first look.
    TVex_Store::Create();
    Dispatch(9, BodyWriter().U8(0).U16(kTea).U16(0).U32(10).U16(kJade).U16(0).U32(25).Body());
    Dispatch(27, BodyWriter().U16(kTea).U16(0).U8(9).U32(6).Body());
    Ctrl().Commute().ClearSendQueues();
    return *CurrentStore();
  }

  // What the client queued since the last look, each message in hex.
  std::vector<std::string> Sent() {
    // The qualified call is needed: this method hides the base one of the same name and would
    // otherwise call itself.
    std::vector<std::string> out = FamilyTest::Sent();
    Ctrl().Commute().ClearSendQueues();
    return out;
  }

  test::ToolkitScope scope;
  int finished = 0;
  std::vector<Bytes> questions;
  std::function<void(bool, std::int32_t)> numberAnswer, yesNoAnswer;
};

TEST_F(ShopTest, StockKeepsPricedWholeEntriesAndTheRowTotalsFollowTheCounts) {
  TVex_Store::Create();
  // A price-0 entry and a 7-byte tail add nothing.
  Dispatch(9, BodyWriter().U8(0).U16(kTea).U16(0).U32(10).U16(kJade).U16(0).U32(0).Raw(Bytes(7, '\1')).Body());
  EXPECT_EQ(CurrentStore()->StockCount, 1);
  // A first byte of 1 or 2 is a refusal: it gives a note, and the stock read before stays at one
  // entry.
  Dispatch(9, BodyWriter().U8(1).U16(kTea).U16(0).U32(10).Body());
  Dispatch(9, BodyWriter().U8(2).Body());
  EXPECT_EQ(CurrentStore()->StockCount, 1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"物价更改中,无法交易", "善恶度不符,无法交易"}));
  // Three rows are there without items, and each started group of five adds one: 5 items make 4
  // rows, 6 make 5.
  for (auto [items, rows] : {std::pair{0, 3}, {1, 4}, {5, 4}, {6, 5}, {10, 5}, {11, 6}})
    EXPECT_EQ(TVex_Store_Form::RowTotalOf(items), rows) << items;
  // Far more entries are offered than fit; those past the room are dropped without moving the
  // count.
  for (int i = 0; i < 210; ++i) CurrentStore()->AddStockEntry(kTea, 0, 0, 1);
  EXPECT_EQ(CurrentStore()->StockCount, TVex_Store::kStockRoom);
}

TEST_F(ShopTest, ThePriceListOpensTheWindowOnceAndMarksOnlyTheShopsItems) {
  // The jade starts with a mark and a value of an earlier shop. This shop's price list names tea
  // alone, so the jade must lose its mark.
  GiveOwn({{kTea, 0, 9, 0, 0, 0}, {kJade, 0, 9, 0, 0x80, 4}});
  TVex_Store::Create();
  Dispatch(9, BodyWriter().U8(0).U16(kTea).U16(0).U32(10).Body());
  Dispatch(27, BodyWriter().U16(kTea).U16(0).U8(9).U32(6).Body());
  ASSERT_NE(StoreForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, StoreForm());
  EXPECT_EQ(CurrentStore()->ListKind, 2);
  EXPECT_EQ(Own(0).State, 0x80);
  EXPECT_EQ(Own(0).ShopValue, 6);
  EXPECT_EQ(Own(1).State, 0);  // the old mark cleared
  EXPECT_EQ(Sent(), (std::vector<std::string>{"240502"}));
  TVex_Store_Form* form = StoreForm();
  // A later price list works on the window already open; a second window would show as a different
  // pointer.
  Dispatch(27, BodyWriter().U16(kTea).U16(0).U8(9).U32(7).Body());
  EXPECT_EQ(StoreForm(), form);
}

TEST_F(ShopTest, ThreeUnitsOfOneEntryBuyThreeRecordsAndTheCloseWaitsForFreshPrices) {
  TVex_Store& store = OpenShop();
  TVex_Store_Form& form = *StoreForm();
  // Selections for buying count the stock from 1, so this is the tea at 10. Three picks take three
  // slots and make 30.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(store.SelectForBuying(1));
  store.UpdateBuyTotal();
  EXPECT_EQ(store.BuyTotal, 30u);
  // Moving the clock on keeps the press clear of the 2500 ms wait between confirmations.
  FrameClock += 5000;
  form.ConfirmClick();
  // One record is the id, a two-byte 0 and the price as four bytes, low byte first: 0a000000 is
  // 10. There is no quantity field, so three units repeat it three times.
  const std::string unit = "1627" "0000" "0a000000";
  EXPECT_EQ(Sent(), (std::vector<std::string>{"0a" + unit + unit + unit}));
  // From the purchase until fresh prices arrive the close button does nothing, and the store must
  // survive the click.
  EXPECT_EQ(store.CloseAllowed, 0);
  form.CloseClick();
  EXPECT_NE(CurrentStore(), nullptr);
  // The purchase answer: one unit bought and one refused for money; then fresh prices.
  Dispatch(10, BodyWriter().U8(3).U16(kTea).U16(0).U32(1).U8(1).U16(kTea).U16(0).U32(990).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"钱不够"}));
  // The bought unit's record brings 990, which is 1000 less the 10 for one tea.
  EXPECT_EQ(OwnRole().Money, 990u);
  EXPECT_EQ(OwnRole().CountItem(kTea), 1);
  EXPECT_EQ(store.BuyCount, 0);
  // The answer makes the client send message 43 (2b); the price list dispatched next allows
  // closing again, even with an empty body.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2b"}));
  Dispatch(27, {});
  Ctrl().Commute().ClearSendQueues();
  form.CloseClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"240501"}));
  // The store and its window are gone here, so the references taken at the top must not be used
  // any more.
  EXPECT_EQ(CurrentStore(), nullptr);
  EXPECT_EQ(StoreForm(), nullptr);
  EXPECT_EQ(finished, 1);
}

TEST_F(ShopTest, ASaleGoesFirstAndItsAnswerSendsTheBuySelectionEvenWhenEmpty) {
  GiveOwn({{kTea, 0, 9, 0, 0, 0}, {kTea, 0, 9, 0, 0, 0}});
  TVex_Store& store = OpenShop();
  store.Mode = 1;
  // Own entries are counted from 1 here, so 2 marks Own(1). The sale mark is 16, added to the 128
  // of a priced entry.
  EXPECT_TRUE(store.SelectForSelling(2));
  EXPECT_FALSE(store.SelectForSelling(2));  // marked: not sellable again
  EXPECT_EQ(Own(1).State, 0x80 | 16);
  FrameClock += 5000;
  StoreForm()->ConfirmClick();
  // Message 52 (32) carries the id, a two-byte 0, the item's value 9 and the price 6.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"32" "1627" "0000" "09" "06000000"}));
  EXPECT_EQ(store.Ready, 0);
  StoreForm()->CloseClick();
  EXPECT_NE(CurrentStore(), nullptr);
  Dispatch(52, BodyWriter().U8(1).U16(kTea).U16(0).U8(9).U32(1006).Body());
  EXPECT_EQ(OwnRole().Money, 1006u);
  // The entry carrying the sale mark is emptied, not the first tea in the list.
  EXPECT_EQ(Own(1).ItemId, 0);
  EXPECT_EQ(store.Ready, 1);
  EXPECT_EQ(store.SellCount, 0);
  // Message 10 goes out with no records at all, since nothing was selected for buying.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"0a"}));
}

TEST_F(ShopTest, ASaleAnswerForAnItemNotOnSaleKeepsTheMoneyAndPriceChangesAskAgain) {
  GiveOwn({{kTea, 0, 9, 0, 0, 0}});
  OpenShop();
  // Nothing was put on sale, so the first record finds no marked entry and its 5000 is not taken
  // over as the money. The second, with result 2, brings the request 2b ahead of the buy message.
  Dispatch(52, BodyWriter().U8(1).U16(kTea).U16(0).U8(9).U32(5000).U8(2).U16(kTea).U16(0).U8(9).U32(0).Body());
  EXPECT_EQ(OwnRole().Money, 1000u);
  EXPECT_EQ(Own(0).ItemId, kTea);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2b", "0a"}));
}

TEST_F(ShopTest, SelectionsRefuseFullSlotsBoundItemsAndOverload) {
  GiveOwn({{kTea, 0, 9, 0, 0, 0}, {kTea, 0, 9, 0, 0, 0}});
  TVex_Store& store = OpenShop();
  Own(1).State = 0x80 | 20;  // on the hot keys
  EXPECT_FALSE(store.SelectForSelling(2));
  EXPECT_FALSE(store.SelectForSelling(5));  // past the list
  for (int i = 0; i < TVex_Store::kSlots; ++i) EXPECT_TRUE(store.SelectForBuying(2));
  EXPECT_FALSE(store.SelectForBuying(2));
  // Full slots refuse without a note, unlike the overload further down.
  EXPECT_TRUE(Notes().empty());
  // Emptying the slots first makes the load the only reason left for the next refusal. The item
  // table is shared, and SetUp puts the weight back to 1 for the next test.
  store.ClearBuySelection();
  OwnRole().Strength = 0;
  OwnRole().Constitution = 0;
  ItemTable[43].weight = 250;
  EXPECT_FALSE(store.SelectForBuying(2));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"空间或负重不足"}));
  // Unselecting closes the gap and clears the sale mark.
  EXPECT_TRUE(store.SelectForSelling(1));
  // Slots are counted from 0 although entries were picked from 1. The second call finds the slot
  // already empty and returns false.
  EXPECT_TRUE(store.UnselectSelling(0));
  EXPECT_EQ(Own(0).State, 0x80);
  EXPECT_FALSE(store.UnselectSelling(0));
}

TEST_F(ShopTest, ConfirmPressesWithin2500MsAreIgnored) {
  TVex_Store& store = OpenShop();
  store.SelectForBuying(1);
  FrameClock += 5000;
  EXPECT_TRUE(store.Confirm(FrameClock));
  store.SelectForBuying(1);
  EXPECT_FALSE(store.Confirm(FrameClock + 2499));
  // The wait runs from the last accepted press. Had the refused one at 2499 restarted it, this
  // press just 1 ms later would be refused too.
  EXPECT_TRUE(store.Confirm(FrameClock + 2500));
}

TEST_F(ShopTest, TheQuantitySaleCollectsOnlySellableEntriesOfTheItem) {
  GiveOwn({{kTea, 0, 9, 0, 0, 0}, {kJade, 0, 9, 0, 0, 0}, {kTea, 0, 9, 0, 0, 0}, {kTea, 0, 9, 0, 0, 0}});
  TVex_Store& store = OpenShop();
  Own(2).State = 0x80 | 20;
  store.Mode = 1;
  store.AskSellQuantity(0);
  ASSERT_EQ(questions.size(), 1u);
  // A refused number gives a note and leaves the question usable, so the same answer function is
  // called again with the next number.
  numberAnswer(true, 0);
  numberAnswer(true, 9);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"请输入大于1的正整数", "数字已超过上限"}));
  // Three is accepted because the item has three entries, yet two records go out: the sale skips
  // the entry on the hot keys.
  numberAnswer(true, 3);
  ASSERT_EQ(questions.size(), 2u);
  yesNoAnswer(true, 3);
  // Entries 0 and 3 only: entry 2 is on the hot keys.
  const std::string record = "1627" "0000" "09" "06000000";
  EXPECT_EQ(Sent(), (std::vector<std::string>{"32" + record + record}));
  EXPECT_EQ(Own(3).State, 0x80 | 16);
  // An answer after the shop closed does nothing.
  FreeStore();
  // The kept answer outlives the store, so it has to notice that the store is gone before doing
  // anything.
  yesNoAnswer(true, 3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(ShopTest, TheBuyQuantityIsBoundByLoadRoomAndMoney) {
  TVex_Store& store = OpenShop();
  OwnRole().Money = 50;
  store.AskBuyQuantity(0);
  // Money sets the limit here: 50 divided by the price of 10 is 5. With 5 left, not one tea can be
  // paid for and the refusal is the note on room and load.
  EXPECT_EQ(store.PromptMaximum, 5);
  numberAnswer(true, 2);
  yesNoAnswer(true, 2);
  const std::string unit = "1627" "0000" "0a000000";
  EXPECT_EQ(Sent(), (std::vector<std::string>{"0a" + unit + unit}));
  OwnRole().Money = 5;
  store.AskBuyQuantity(0);
  EXPECT_EQ(Notes().back(), "空间或负重不足");
}

TEST_F(ShopTest, PointsAnswersFollowTheirSubCodesAndTheDateRule) {
  int asked = 0, oldList = 0;
  std::vector<bool> fee;
  Bytes owners;
  // The lambda reads this variable by reference, so changing it moves the day. Below 37773 the old
  // list is shown; from exactly 37773.0 on, the month fee is asked.
  double today = 37772.9;
  PointsLinkSet().now = [&] { return today; };
  PointsLinkSet().askMonthFee = [&] { ++asked; };
  PointsLinkSet().showOldMonthFeeList = [&] { ++oldList; };
  PointsLinkSet().setMonthFee = [&](bool on) { fee.push_back(on); };
  PointsLinkSet().setHeadquartersOwners = [&](std::string_view body) { owners = Bytes(body); };
  Dispatch(157, BodyWriter().U8(1).Body());
  today = 37773.0;
  Dispatch(157, BodyWriter().U8(1).Body());
  EXPECT_EQ(oldList, 1);
  EXPECT_EQ(asked, 1);
  Dispatch(157, BodyWriter().U8(3).Body());
  Dispatch(157, BodyWriter().U8(4).Body());
  EXPECT_EQ(fee, (std::vector<bool>{true, false}));
  // The body is passed on whole, sub-code and count included, though it announces 3 owners and
  // holds 2.
  Dispatch(157, BodyWriter().U8(6).U8(3).U16(5).U16(9).Body());  // a count past the body
  EXPECT_EQ(owners, BodyWriter().U8(6).U8(3).U16(5).U16(9).Body()) << "the organisation table reads it";
  Dispatch(157, BodyWriter().U8(5).Body());
  Dispatch(151, BodyWriter().U8(1).U32(42).Body());
  // This answer and the next both carry 7 points, and together they leave a single note.
  Dispatch(151, BodyWriter().U8(2).U32(7).Body());
  Dispatch(151, BodyWriter().U8(3).U32(7).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你已服用过千年灵蛇胆", "简讯发送成功  剩余点数:42点",
                                                "简讯发送失败  剩余点数:7点"}));
}

TEST_F(ShopTest, TheShopEffectOpensAShopUnlessTheOwnIdIsReservedAndWaitsForTheClose) {
  // SetUp's counter would stand in for the step checked at the end, where closing the shop ends
  // the running effect.
  ShopCloseLinkSet() = {};
  const auto run = [this] {
    TVex_Effect effect;
    effect.Kind = 10;
    effect.Param = 36;
    Scene().ClearEffects();
    Scene().AddEffect({5, 0}) = effect;
    Scene().RunEffect();
    return Scene().EffectRunning != 0;
  };
  OwnRole().OwnId = test::kOwnId;  // 77 lies in the reserved 71..400
  EXPECT_FALSE(run());
  EXPECT_EQ(CurrentStore(), nullptr);
  EXPECT_TRUE(Sent().empty());
  OwnRole().OwnId = 5000;
  EXPECT_TRUE(run());
  ASSERT_NE(CurrentStore(), nullptr);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // After message 9 comes the shop number from Param, 36, as 2400 with the low byte first. The
  // rest of the message is not compared.
  EXPECT_EQ(sent[0].substr(0, 6), "092400");
  Dispatch(27, {});
  ASSERT_NE(StoreForm(), nullptr);
  StoreForm()->CloseClick();
  EXPECT_EQ(Scene().EffectRunning, 0);
}

}  // namespace
}  // namespace xv
