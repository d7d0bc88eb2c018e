// The home stalls' rules: the buy-up kinds' names, a kind picked and an order placed with its
// limits and order numbers; the buyer's choices with the money and count limits and one
// purchase until the server answers.
#include <gtest/gtest.h>

#include "features/housing/home_stalls.h"
#include "housing_fixture.h"
#include "core/item_table.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Puts the character in a house and drives the stall forms through picking, ordering, choosing and
// buying, then checks what was sent, the notes shown and the fields changed. Kinds and rows are
// filled in by hand, while the house decides whether the character counts as owner or visitor.
// Sent messages and notes add up through a test, so a check looks at the last entry, counts from
// the end or clears the notes first. Limits are tried at their edges, such as 200 pieces, twelve
// rows and 6000000 in money.
class HomeStallsTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    OwnRole().Money = 6000000;
  }
  // The reset and the frame come before the base teardown, because the frame needs the menu
  // handler that the base teardown destroys.
  void TearDown() override {
    ResetHomeStalls();
    Frame();
    HousingTest::TearDown();
  }
  // The own character in his own unlet house, or in a house of someone else.
  void StandInHouse(bool own, std::uint32_t tenant = 0) {
    // The reference points into the parcel vector, so it must be used before another parcel is
    // added.
    Rmir_EmptySpace& p = AddParcel(21000, 1, own ? kOwnId : 999, 1);
    p.TenantId = tenant;
    Scene().MapId = p.FloorMaps[0];
  }
};

TEST_F(HomeStallsTest, BuyUpKindNamesAreCutAfterTheirMarks) {
  // A closing bracket cuts the name after it unless nothing would be left, as in "人参)". The cut
  // after "_X" drops that one letter too. A long name keeps six characters, which are 12 bytes in
  // GBK.
  const std::pair<std::string, std::string> cases[] = {
      {"(上品)人参", "人参"},
      {"药_X人参", "人参"},
      {"人参)", "人参)"},
      {"长长长长长长长的名字", "长长长长长长"},
      {"plain", "plain"},
  };
  for (const auto& [name, shown] : cases)
    EXPECT_EQ(platform::GbkToUtf8(BuyUpKindName(fixture::Gbk(name))), shown) << name;
}

TEST_F(HomeStallsTest, TheKindTableTakesTheListedIdsOfClassOneOrTwoAndMarksTheOrders) {
  // Item 11127 has class 1 and is still left out, so the class alone does not admit an item. Item
  // 11003 drops out with class 0, which leaves 11001, 11002 and 55717 as kinds 0, 1 and 2.
  const struct {
    std::uint16_t id, index;
    const char* name;
    std::uint8_t handling;
  } items[] = {{11001, 40, "(上品)人参", 1}, {11002, 41, "药_X当归", 2}, {11003, 42, "灵芝", 0}, {11127, 43, "外物", 1},
               {55717, 44, "末项", 2}};
  for (const auto& item : items) {
    ItemTable[item.index].name.Assign(fixture::Gbk(item.name));
    ItemTable[item.index].id = item.id;
    ItemTable[item.index].handlingClass = item.handling;
    ItemTable[item.index].price = item.index * 10;
    ItemIndexMap[item.id] = item.index;
    // The count is raised to cover the highest index written here and never lowered.
    if (ItemCount < item.index) ItemCount = item.index;
  }
  Tmir_RegraterForm& form = OpenRegraterForm();
  // The order carries an id and a number but no name. BuildKindTable fills in "当归" from the item
  // table and the value 410, the price set above for index 41.
  form.Orders[0] = BuyUpOrder{{}, 11002, 0, 0, 0, 3, 90, 5};
  form.OrderCount = 1;
  form.BuildKindTable();
  ASSERT_EQ(form.Kinds.size(), 3u);
  EXPECT_EQ(platform::GbkToUtf8(form.Kinds[0].Name), "人参");
  EXPECT_EQ(form.Kinds[2].KindId, 55717);
  EXPECT_EQ(form.Kinds[1].Listed, 1);
  EXPECT_EQ(form.Kinds[1].Total, 90);
  EXPECT_EQ(platform::GbkToUtf8(form.Orders[0].Name), "当归");
  EXPECT_EQ(form.Orders[0].KindValue, 410);
  // Order number 5 marks slot 4: a slot's index is the number less one, and it holds the number
  // itself.
  EXPECT_EQ(form.SlotMarks[4], 5);
  EXPECT_TRUE(IsBuyUpItem(30001) && IsBuyUpItem(34006) && !IsBuyUpItem(34007) && !IsBuyUpItem(13034));
}

TEST_F(HomeStallsTest, AnOrderOfAPickedKindWithItsLimitsAndTheLowestFreeNumber) {
  StandInHouse(true);
  Tmir_RegraterForm& form = OpenRegraterForm();
  form.Kinds = {{Bytes("Tea"), 10006}, {Bytes("Jade"), 10007}};
  form.Kinds[1].Listed = 1;
  EXPECT_FALSE(form.PickKind(1));
  EXPECT_EQ(Notes().back(), "此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选");
  ASSERT_TRUE(form.PickKind(0));

  using A = OrderAnswer;
  struct Case {
    std::string count, total;
    OrderAnswer answer;
  };
  // Money is still 6000000 here, so 6000001 is one too many. Texts that are empty, signed, mixed
  // with letters or past 32 bits count as bad numbers, not as exceeded limits.
  const Case refused[] = {{"201", "10", A::OverLimit},  {"200", "6000001", A::OverLimit}, {"", "10", A::BadNumber},
                          {"2a", "10", A::BadNumber},   {"-1", "10", A::BadNumber},       {"1", "99999999999", A::BadNumber},
                          {"1", "6000001", A::OverLimit}};
  for (const Case& c : refused) EXPECT_EQ(form.PlaceOrder(c.count, c.total), c.answer) << c.count << " " << c.total;
  // The last note belongs to the final over-limit row, so the one before it is the answer to the
  // eleven-digit total.
  EXPECT_EQ(Notes()[Notes().size() - 2], "请输入正确数字") << "past 32 bits is no number";
  EXPECT_TRUE(Sent().empty());
  OwnRole().Money = 500;
  EXPECT_EQ(form.PlaceOrder("1", "501"), A::OverLimit);
  EXPECT_EQ(form.PlaceOrder("200", "500"), A::Placed) << "a total equal to the money passes";
  // After 9e11 come number 01, id 10006 as 1627, count 200 as c800 and total 500 as f4010000, each
  // low byte first.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e11011627c800f4010000"}) << "order 1: id, count, total";
  // The kind stays picked after an order, so the next ones need no new PickKind.
  EXPECT_EQ(form.PlaceOrder("2", "3"), A::Placed);
  form.SlotMarks[0] = 0;  // order 1 withdrawn
  EXPECT_EQ(form.PlaceOrder("4", "5"), A::Placed);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].substr(0, 6), "9e1102");
  EXPECT_EQ(sent[2].substr(0, 6), "9e1101") << "the withdrawn number is taken again";

  // Kind 12 is not listed itself, so its refusal comes from the twelve others and not from the
  // check for a kind already picked.
  form.Kinds.assign(13, BuyUpKind{Bytes("Kind"), 10006});
  for (int i = 0; i < 12; ++i) form.Kinds[static_cast<std::size_t>(i)].Listed = 1;
  EXPECT_FALSE(form.PickKind(12));
  EXPECT_EQ(Notes().back(), "你已经超过收购数量") << "twelve listed kinds take no thirteenth";

  // The old parcel has the same map and number as the new one, so it has to go before the let
  // house is added.
  Home().Parcels.clear();
  StandInHouse(true, 555);
  EXPECT_FALSE(form.PickKind(0)) << "an owner whose house is let does not run its stall";
  EXPECT_EQ(Notes().back(), "你不是收购摊主人 无法点选此栏位");
}

TEST_F(HomeStallsTest, TheBuyersChoicesStayWithinTheMoneyAndTwelveRowsAndBuyOnce) {
  StandInHouse(false);
  Tmir_Chandlery_BuyerForm& form = OpenChandleryBuyerForm();
  for (int i = 0; i < 14; ++i) {
    SellRow& r = form.List.Rows[static_cast<std::size_t>(i)];
    // Rows 0 and 1 cost 600 and 400, exactly the 1000 carried, and the others are free. Row 13
    // then gets price 1, which would make 1001.
    r = SellRow{Bytes("Tea"), 10006, 2, 1, 0, i < 2 ? (i == 0 ? 600 : 400) : 0, 1, 0, static_cast<std::uint8_t>(i + 1)};
  }
  form.List.Rows[13].Price = 1;
  OwnRole().Money = 1000;
  form.ChooseRow(0);
  form.ChooseRow(1);
  EXPECT_EQ(form.PurchaseTotal, 1000);
  form.ChooseRow(13);
  EXPECT_EQ(Notes().back(), "你的金钱不足或购买金额超过6百万  此物品将不被列入");
  // Rows 2 to 11 fill the cart from two to twelve. Being free, they can be stopped by the row
  // limit but not by the money.
  for (int i = 2; i <= 12; ++i) form.ChooseRow(i);
  EXPECT_EQ(form.Cart.size(), 12u);
  EXPECT_EQ(Notes().back(), "你已经超过收购数量") << "the thirteenth choice";
  EXPECT_EQ(form.List.Rows[12].Chosen, 0);
  form.ChooseRow(0);
  EXPECT_EQ(form.PurchaseTotal, 1000) << "a chosen row stays as it was";

  form.Buy();
  form.Buy();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u) << "the first purchase empties the cart";
  EXPECT_EQ(sent[0].substr(0, 16), "9e17011627020001");
  // Four digits of message head, then six bytes, or twelve digits, for each of the twelve rows.
  EXPECT_EQ(sent[0].size(), 4 + 12 * 12u);

  Home().Parcels.clear();
  StandInHouse(true, 555);
  services.Notes.clear();
  form.ChooseRow(13);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你是贩卖摊主人 无法点选此栏位"}) << "the owner of a let house";
}

TEST_F(HomeStallsTest, ARowChosenAfterAnUnansweredPurchaseIsBoughtWithTheRowsStillMarked) {
  StandInHouse(false);
  OwnRole().Money = 1000;
  Tmir_Chandlery_BuyerForm& form = OpenChandleryBuyerForm();
  for (int i = 0; i < 13; ++i)
    form.List.Rows[static_cast<std::size_t>(i)] = SellRow{Bytes("Tea"), 10006, 2, 1, 0, i == 0 ? 600 : (i == 1 ? 400 : 0), 1, 0, static_cast<std::uint8_t>(i + 1)};
  form.ChooseRow(0);
  form.Buy();
  // Buying emptied the cart but left row 0 marked. This choice rebuilds the cart from the marks,
  // so both rows go out, and 600 + 400 still fits the 1000 carried.
  form.ChooseRow(1);
  form.Buy();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "a new choice makes a new purchase";
  EXPECT_EQ(sent[1], "9e17" "011627020001" "021627020001") << "with the rows still marked from the first";
  for (int i = 2; i <= 11; ++i) form.ChooseRow(i);
  form.Buy();
  services.Notes.clear();
  // The limit counts marked rows: the cart is empty after the last purchase, yet twelve marks
  // refuse a thirteenth.
  form.ChooseRow(12);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你已经超过收购数量"}) << "twelve marked rows, the cart empty";
  EXPECT_EQ(form.List.Rows[12].Chosen, 0);
  EXPECT_EQ(form.Cart.size(), 12u) << "the refused press rebuilds the cart from the marks";
}

TEST_F(HomeStallsTest, AnAddedRowTakesTheFirstFreeRowAndTheNextNumber) {
  StandInHouse(true);
  Tmir_ChandleryForm& form = OpenChandleryForm();
  form.AddRow("Tea", 10006, 500, 30, 1, 2);
  EXPECT_EQ(form.List.Rows[0].Number, 1) << "the first row of an empty stall is number 1";
  EXPECT_EQ(form.List.Rows[0].Price, 500);
  // Rows are marked as used while their item ids stay 0, so a row written in spite of the full
  // stall would show in the last check.
  for (SellRow& row : form.List.Rows) row.Listed = 1;
  Home().SellRowCount = 30;
  form.AddRow("Jade", 10007, 1, 0, 0, 1);
  EXPECT_EQ(Home().SellRowCount, 30) << "thirty rows in use take nothing more";
  EXPECT_EQ(form.List.Rows[29].ItemId, 0);
}

TEST_F(HomeStallsTest, SixMillionInAllCanBeChosenAndNotOneMore) {
  StandInHouse(false);
  // With 7000000 carried, the money cannot be what refuses row 2. 5000000 + 1000000 reaches the
  // cap exactly, and one more would pass it.
  OwnRole().Money = 7000000;
  Tmir_Chandlery_BuyerForm& form = OpenChandleryBuyerForm();
  form.List.Rows[0] = SellRow{Bytes("A"), 1, 1, 0, 0, 5000000, 1, 0, 1};
  form.List.Rows[1] = SellRow{Bytes("B"), 2, 1, 0, 0, 1000000, 1, 0, 2};
  form.List.Rows[2] = SellRow{Bytes("C"), 3, 1, 0, 0, 1, 1, 0, 3};
  for (int i = 0; i < 3; ++i) form.ChooseRow(i);
  EXPECT_EQ(form.PurchaseTotal, 6000000);
  EXPECT_EQ(form.List.Rows[2].Chosen, 0);
}

}  // namespace
}  // namespace xv::test
