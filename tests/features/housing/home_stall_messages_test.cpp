// Message 188's home-stall rows: the buy-up orders and their slots, the sell stall's two views,
// its rows added, removed and bought, the trade notices with their money; the rest and game
// prices, the rest's start, the strongbox and the porter's deliveries.
#include <gtest/gtest.h>

#include "core/item_table.h"
#include "features/housing/home_stalls.h"
#include "features/housing/housing_fixture.h"
#include "world/mir_high_level_skill.h"
#include "messages/estate_message.h"
#include "features/housing/home_stall_messages.h"
#include "screens/qe_ok_cancel_form.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// SetUp gives these ids the item table indices 6, 7 and 8; a test that changes a record, such as
// ItemTable[8] for the sword, goes by the index and not the id.
constexpr std::uint16_t kStallTea = 10006, kStallJade = 10007, kStallSword = 10008;

// Each test feeds rows through Estate(sub, body) and then looks at the stall windows, the shared
// Home() state, the notices and the own money. The money starts at 1000, so a changed sum can be
// told from an untouched one.
class HomeStallMessagesTest : public EstateRowsTest {
 protected:
  void SetUp() override {
    EstateRowsTest::SetUp();
    NameItem(kStallTea, 6, "茶叶");
    NameItem(kStallJade, 7, "玉佩");
    NameItem(kStallSword, 8, "长剑");
    AddPlayer(501, "买家");
    OwnRole().Money = 1000;
  }
  void TearDown() override {
    ResetHomeStalls();
    Frame();
    EstateRowsTest::TearDown();
  }
  // One order takes 9 bytes: slot, kind, count and total. Several orders are simply joined into
  // one body.
  static Bytes Order(std::uint8_t slot, std::uint16_t kind, std::uint16_t count, std::uint32_t total) {
    return BodyWriter().U8(slot).U16(kind).U16(count).U32(total).Body();
  }
  // A record is 9 bytes with its price at the end, so its first 5 bytes are the form without a
  // price that the purchase notice of row 30 uses.
  static Bytes SellRecord(std::uint16_t item, std::uint16_t count, std::uint32_t price) {
    return BodyWriter().U16(item).U16(count).U8(1).U32(price).Body();
  }
  // The own character in his own unlet house, or a visitor of a house let to someone else.
  void StandInHouse(bool owner) {
    Rmir_EmptySpace& p = AddParcel(21000, 1, owner ? kOwnId : 999, 1);
    p.TenantId = owner ? 0 : 998;
    Scene().MapId = p.FloorMaps[0];
  }
};

TEST_F(HomeStallMessagesTest, BuyUpOrdersFillTheirSlotsAndTheMoneyFollowsEveryResult) {
  Estate(17, Order(3, kStallTea, 5, 50));
  Estate(17, Order(7, kStallJade, 1, 80));
  ASSERT_NE(RegraterForm(), nullptr);
  EXPECT_EQ(RegraterForm()->OrderCount, 2) << "a second list is appended behind the first";
  EXPECT_EQ(RegraterForm()->Orders[1].Slot, 7);
  // A slot's mark stands at slot minus one and holds the slot number: slot 3 at index 2, slot 7 at
  // index 6.
  RegraterForm()->SlotMarks[2] = 3;
  RegraterForm()->SlotMarks[6] = 7;

  RegraterForm()->Kinds = {{Bytes("Tea"), kStallTea}, {Bytes("JadeJadeJadeJade"), kStallJade}};
  RegraterForm()->SelectedKind = 1;
  // The row carries the new money, 600, but not the price of the order. The total of 400 comes
  // from the old money, 1000 - 600, so the difference has to be taken before the money is
  // overwritten.
  Estate(18, BodyWriter().U8(1).U8(9).U16(kStallJade).U16(4).U32(600).Body());
  EXPECT_EQ(RegraterForm()->OrderCount, 3);
  EXPECT_EQ(RegraterForm()->Orders[2].Name, "JadeJadeJa") << "names are cut to ten bytes";
  EXPECT_EQ(RegraterForm()->Kinds[1].Total, 400) << "the money the order took";
  EXPECT_EQ(RegraterForm()->Kinds[1].Listed, 1);
  EXPECT_EQ(OwnRole().Money, 600u);
  RegraterForm()->SlotMarks[10] = 11;
  // The first byte is the result. With 2 no order is added, but the rest of the row still counts:
  // slot 11 loses its mark and the money becomes 590.
  Estate(18, BodyWriter().U8(2).U8(11).U16(kStallJade).U16(4).U32(590).Body());
  EXPECT_EQ(RegraterForm()->SlotMarks[10], 0) << "a refused order frees its slot";
  EXPECT_EQ(RegraterForm()->OrderCount, 3);
  EXPECT_EQ(OwnRole().Money, 590u) << "and still sets the money";

  // Row 19 brings only a slot and the money, so the kind that stops being listed is taken from
  // here.
  Home().BuyUpKindToCancel = kStallJade;
  // The slots held are 3, 7 and 9. Removing 7 moves slot 9 to index 1, so an order must be found
  // by its slot and not by its position.
  Estate(19, BodyWriter().U8(7).U32(670).Body());
  EXPECT_EQ(RegraterForm()->OrderCount, 2);
  EXPECT_EQ(RegraterForm()->Orders[1].Slot, 9) << "the orders behind move up";
  EXPECT_EQ(RegraterForm()->SlotMarks[6], 0);
  EXPECT_EQ(RegraterForm()->Kinds[1].Listed, 0);
  EXPECT_EQ(OwnRole().Money, 670u);
  Estate(19, BodyWriter().U8(3).U32(670).Body());
  Estate(19, BodyWriter().U8(9).U32(670).Body());
  EXPECT_EQ(RegraterForm()->OrderCount, 0);

  // A new window starts empty; the thirteenth order stops the list.
  ResetHomeStalls();
  Bytes thirteen;
  // Slots 1 to 13 arrive in one body; the first twelve are kept and the last is dropped without an
  // error.
  for (int i = 1; i <= 13; ++i) thirteen += Order(static_cast<std::uint8_t>(i), kStallTea, 2, 100);
  Estate(17, thirteen);
  ASSERT_NE(RegraterForm(), nullptr);
  EXPECT_EQ(RegraterForm()->OrderCount, 12);
  EXPECT_EQ(RegraterForm()->Orders[11].Slot, 12);
}

TEST_F(HomeStallMessagesTest, TradeNoticesWithTheirNamesAndMoney) {
  struct Case {
    std::uint8_t sub;
    Bytes body;
    std::uint32_t money;
    std::string note;
  };
  // Id 404 belongs to no known player, so its notice begins without a name. Row 30 puts a space
  // behind each item name, the last one included.
  const std::vector<Case> cases = {
      {20, BodyWriter().U32(501).Body(), 1000, "买家正在使用此摊位, 其他人不能使用"},
      {25, BodyWriter().U32(404).Body(), 1000, "正在使用此摊位, 其他人不能使用"},
      {21, BodyWriter().U32(1500).Body(), 1500, "被收购成功 收购总额已付款给你"},
      {22, BodyWriter().U8(1).Body(), 1000, "你的物品数量不足 交易失败"},
      {22, BodyWriter().U8(2).Body(), 1000, "主人身上物品超过负重 交易失败"},
      {23, BodyWriter().U32(501).U16(kStallTea).U16(3).U32(90).Body(), 1000, "你要收购数量3金额90两的茶叶已成功向买家收购"},
      {30, BodyWriter().U32(501).U32(1800).Raw(SellRecord(kStallTea, 0, 0).substr(0, 5) + SellRecord(kStallJade, 0, 0).substr(0, 5) +
                                                 SellRecord(kStallSword, 0, 0).substr(0, 5)).Body(),
       1800, "买家已成功向你买入茶叶 玉佩 长剑 "},
  };
  for (const Case& c : cases) {
    // Each case starts from 1000 again, so an expected 1000 means that the row left the money
    // alone.
    OwnRole().Money = 1000;
    services.Notes.clear();
    Estate(c.sub, c.body);
    EXPECT_EQ(OwnRole().Money, c.money) << int{c.sub};
    EXPECT_EQ(Notes(), std::vector<std::string>{c.note}) << int{c.sub};
  }
  services.Notes.clear();
  // Results 1 and 2 have a text; 3 has none and shows no notice at all.
  Estate(22, BodyWriter().U8(3).Body());
  EXPECT_TRUE(Notes().empty());
  // The body ends after the item, 6 bytes in, while the full row of the case above has 12 with its
  // count and sum.
  EXPECT_THROW(Estate(23, BodyWriter().U32(501).U16(kStallTea).Body()), RangeError) << "a cut record ends the message";
}

TEST_F(HomeStallMessagesTest, TheSellStallOpensTheOwnersOrTheBuyersView) {
  StandInHouse(true);
  Bytes rows;
  for (int i = 0; i < 31; ++i) rows += SellRecord(kStallTea, 2, 10);
  Estate(24, rows);
  ASSERT_NE(ChandleryForm(), nullptr);
  EXPECT_EQ(ChandleryBuyerForm(), nullptr);
  EXPECT_EQ(Home().SellRowCount, 30) << "the 31st row stops the list";
  // Rows are numbered from 1, so index 29 bears number 30. Ten of the thirty are shown at a time.
  EXPECT_EQ(ChandleryForm()->List.Rows[29].Number, 30);
  EXPECT_EQ(ChandleryForm()->List.VisibleRows, 10);
  // The owner's window has to be gone before the visitor's part, which checks that only the
  // buyer's view opens.
  ResetHomeStalls();
  Frame();

  Home().Parcels.clear();
  StandInHouse(false);
  Estate(24, SellRecord(kStallJade, 1, 70));
  ASSERT_NE(ChandleryBuyerForm(), nullptr) << "a let house shows its visitors the buyer's view";
  EXPECT_EQ(ChandleryForm(), nullptr);
  EXPECT_EQ(ChandleryBuyerForm()->List.Rows[0].Name, "玉佩"_gbk);
  EXPECT_EQ(ChandleryBuyerForm()->List.Rows[0].Price, 70);
}

TEST_F(HomeStallMessagesTest, RowsAddedAndRemovedOnTheOwnersView) {
  Estate(26, BodyWriter().U8(1).U8(0).U16(kStallTea).U16(1).U8(1).U32(5).Body());
  EXPECT_EQ(Home().SellRowCount, 0) << "without its window the row is ignored";
  StandInHouse(true);
  Bytes rows;
  // The prices run from 1 to 29 in row order, so after a removal the price tells which row has
  // moved where.
  for (int i = 0; i < 29; ++i) rows += SellRecord(kStallTea, 2, static_cast<std::uint32_t>(i + 1));
  Estate(24, rows);
  // 70000 does not fit in 16 bits, where it would turn into 4464, so the check also covers the
  // width of the stored value.
  ItemTable[8].price = 70000;
  ItemTable[8].fullValue = 9;
  Estate(26, BodyWriter().U8(1).U8(0).U16(kStallSword).U16(1).U8(3).U32(500).Body());
  SellStallList& list = ChandleryForm()->List;
  EXPECT_EQ(Home().SellRowCount, 30);
  EXPECT_EQ(list.Rows[29].ItemId, kStallSword);
  EXPECT_EQ(list.Rows[29].ItemValue, 70000) << "an added row keeps the item record's price";
  EXPECT_EQ(list.Rows[29].Number, 30);
  services.Notes.clear();
  // A first byte of 0 reports failure: the notice appears and no row is added.
  Estate(26, BodyWriter().U8(0).U8(0).U16(kStallSword).U16(1).U8(3).U32(500).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"设置贩卖物品失败"});

  // The row to remove is remembered here and not read from the message, whose bytes are all zero
  // below.
  Home().SellRowToRemove = 5;
  Estate(27, BodyWriter().U8(0).U16(0).U16(0).U8(0).Body());
  EXPECT_EQ(Home().SellRowCount, 29);
  EXPECT_EQ(list.Rows[4].Price, 6) << "the rows behind the removed one move up";
  EXPECT_EQ(list.Rows[4].Number, 5);
  EXPECT_EQ(list.Rows[28].ItemId, kStallSword) << "the former 30th is the 29th";
  // The numbers belong to the places and not to the goods: the sword takes number 29, and the
  // emptied last place keeps number 30.
  EXPECT_EQ(list.Rows[28].Number, 29);
  EXPECT_EQ(list.Rows[29].ItemId, 0);
  EXPECT_EQ(list.Rows[29].Number, 30);

  // Twelve rows with the top row at 3: eleven left, top row 2, the whole track, ten shown.
  Home().SellRowCount = 12;
  list.TopRow = 3;
  Home().SellRowToRemove = 1;
  Estate(27, {});
  EXPECT_EQ(list.RowCount, 11);
  EXPECT_EQ(list.TopRow, 2);
  // With eleven rows and ten shown, a single row is hidden, so one step covers all 222 of the
  // track.
  EXPECT_EQ(list.ScrollStep, 222);
  EXPECT_EQ(list.VisibleRows, 10);
  Home().SellRowToRemove = 31;
  Estate(27, {});
  EXPECT_EQ(list.RowCount, 11) << "a row outside 1..30 changes nothing";
}

TEST_F(HomeStallMessagesTest, APurchaseDoneClosesTheBuyersViewAndAFailedOneUnchoosesItsRows) {
  Estate(28, {});
  EXPECT_TRUE(Notes().empty()) << "no buyer's view, nothing";
  StandInHouse(false);
  Estate(24, SellRecord(kStallTea, 1, 5) + SellRecord(kStallJade, 1, 6) + SellRecord(kStallSword, 1, 7));
  Tmir_Chandlery_BuyerForm& form = *ChandleryBuyerForm();
  for (SellRow& row : form.List.Rows) row.Chosen = 1;
  form.Cart = {1, 2, 3};
  // After the result byte come entries of 6 bytes that start with a row number. Row 2 is unchosen,
  // 31 ends the reading, and row 3 is never reached. The cart is emptied as a whole all the same.
  Estate(29, BodyWriter().U8(1).U8(2).U16(0).U16(0).U8(0).U8(31).U16(0).U16(0).U8(0).U8(3).U16(0).U16(0).U8(0).Body());
  EXPECT_EQ(form.List.Rows[1].Chosen, 0);
  EXPECT_EQ(form.List.Rows[2].Chosen, 1) << "the row after an entry outside 1..30 is not read";
  EXPECT_TRUE(form.Cart.empty());
  EXPECT_EQ(Notes(), std::vector<std::string>{"你的金钱不足, 购买失败"});
  services.Notes.clear();
  // Closing the view is what sends the leaving message, so a finished purchase needs no separate
  // one.
  Estate(28, {});
  EXPECT_EQ(ChandleryBuyerForm(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你已成功买入点选物品"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e1c"}) << "the server is told the visitor left the stall";
}

TEST_F(HomeStallMessagesTest, PriceQuestionsRestBoardStrongboxAndPorter) {
  // 0xFFFFFFF6 is -10 as a signed 32-bit number.
  Estate(38, BodyWriter().U32(0xFFFFFFF6).Body());
  ASSERT_NE(OKCancelForm(), nullptr);
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "小游戏,需要要花银两 0 两是否要使用？") << "a negative price asks 0";
  OKCancelForm()->Answer(true);
  Estate(39, BodyWriter().U32(30).Body());
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "休息要花银两 30 两是否要休息？");
  OKCancelForm()->Answer(false);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e24"}) << "OK sends 0x9E 0x24, Cancel nothing";

  // Rows 40 and 41 put the price before the result and do not touch the money; rows 42 and 43 put
  // the result first and then the money to set. The last argument is the money each case starts
  // with.
  ExpectMoneyAndNotes({
      {40, BodyWriter().U32(20).U8(1).Body(), 1000, "设定棋盘价格成功 一次20 两"},
      {41, BodyWriter().U32(20).U8(2).Body(), 1000, "设定床的价格失败"},
      {42, BodyWriter().U8(2).U32(10).Body(), 10, "钱不够休息失败"},
      {43, BodyWriter().U8(2).U32(11).Body(), 11, "钱不够,不能使用"},
      // A result without a text shows an empty notice and leaves the money.
      {42, BodyWriter().U8(3).U32(12).Body(), 1000, ""},
      {43, BodyWriter().U8(3).U32(13).Body(), 1000, ""},
  }, 1000);
  EXPECT_EQ(RestRecovering, 0) << "a refused rest starts none";

  EXPECT_EQ(PorterDeliveryCount(28007), 5);
  EXPECT_EQ(PorterDeliveryCount(45423), 3);
  EXPECT_EQ(PorterDeliveryCount(45002), 0);
  services.Notes.clear();
  // An item without a delivery count still gets its notice, with a count of 0.
  Estate(45, BodyWriter().U16(kStallTea).Body());
  EXPECT_EQ(Notes(), std::vector<std::string>{"脚夫帮你送来0个茶叶"});
}

}  // namespace
}  // namespace xv::test
