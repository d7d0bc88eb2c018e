// The land and house dealings of message 188: results with their texts and money, the door of
// the floor in view, the loan instalments, and the offers, which a battle drops.
#include <gtest/gtest.h>

#include "core/battle_presence.h"
#include "features/housing/permit_fri_list_form.h"
#include "features/housing/housing_fixture.h"
#include "messages/estate_message.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

class EstateDealingsTest : public EstateRowsTest {
 protected:
  void TearDown() override {
    // The hook is global, so a battle left on would drop the offers of later tests.
    SetBattleExistsHook(nullptr);
    EstateRowsTest::TearDown();
  }
};

TEST_F(EstateDealingsTest, ResultsShowTheirTextsAndSetTheMoneyFieldOfTheirOrder) {
  // Rows hold the sub-code, the body, the expected money and the text; the money starts at the 100
  // given last, so failures expect 100. Sub-code 12 adds its amount, 100 + 50 = 150, while 1, 3,
  // 32 and 36 replace the money. In sub-code 3 the new money is the last of three amounts, in 32
  // the first. An unknown result, 9 in the last row, has an empty text.
  ExpectMoneyAndNotes({
      {1, BodyWriter().U16(21000).U8(0).U8(1).U32(700).Body(), 700, "此空地已经被你买起来了"},
      {1, BodyWriter().U16(21000).U8(0).U8(0).U32(5).Body(), 100, "买地失败"},
      {2, BodyWriter().U16(21000).U16(0).U8(2).U32(5).Body(), 100, "此房屋款式不能在此空地建造 请注意家的种类及家的方向"},
      {3, BodyWriter().U16(21000).U8(0).U32(11).U32(22).U32(33).Body(), 33, "你的房屋已成功卖给系统  11两加到你身上22两加到钱庄"},
      {3, BodyWriter().U16(21000).U8(1).Body(), 100, "你不是屋主 交易失败"},
      {32, BodyWriter().U16(21000).U8(0).U8(1).U32(44).U32(11).U32(22).Body(), 44, "你的空地已成功卖给系统  11两加到你身上22两加到钱庄"},
      {12, BodyWriter().U32(1).U32(50).U8(1).Body(), 150, "租贷人已同意 此房屋已租贷成功"},
      {12, BodyWriter().U32(1).U32(50).U8(2).Body(), 100, "租贷人已拒绝 此房屋已租贷失败"},
      {4, BodyWriter().U16(21000).U8(2).Raw("Bo").Body(), 100, "授权给Bo失败(满额)"},
      {9, BodyWriter().U16(21000).U8(5).Body(), 100, "招牌放置成功, 目前的招牌是木工所招牌"},
      {37, BodyWriter().U16(21000).U8(0).U8(3).Body(), 100, "无法提前预缴"},
      {36, BodyWriter().U32(999).U32(77).U8(1).Body(), 77, "已同意 此空地已成功卖出"},
      {13, BodyWriter().U16(21000).U8(9).Body(), 100, ""},
  }, 100);
}

TEST_F(EstateDealingsTest, ThePaymentDateAndTheInstalmentsLeftOfAFailedPayment) {
  // The scene counts year, month and day from 0, so 3, 1, 0 is shown as 4, 2, 1.
  Scene().GameYear = 3;
  Scene().GameMonth = 1;
  Scene().GameDay = 0;
  Estate(15, BodyWriter().U16(21000).U8(3).Body());
  Estate(14, BodyWriter().U16(21000).U8(2).U8(4).Body());
  EXPECT_EQ(Home().House.InstalmentsLeft, 4);
  const std::vector<std::string> notes = Notes();
  ASSERT_EQ(notes.size(), 2u);
  // The comparison stops after the current date and leaves open what text follows it.
  EXPECT_EQ(notes[0].substr(0, std::string("今天日期: 4年2月1日").size()), "今天日期: 4年2月1日");
  EXPECT_EQ(notes[1], "你的金钱不足, 缴税失败");
}

TEST_F(EstateDealingsTest, TheDoorOfTheFloorInView) {
  Rmir_EmptySpace p;
  p.MapId = 21000;
  p.Parcel = 1;
  p.HouseKind = 1;
  p.FloorMaps = {23001, 23002};
  p.Door1 = p.Door2 = 1;
  Home().Parcels = {p};
  // The map number picks the door: 23002 is the second entry of FloorMaps, so Door2 changes and
  // Door1 keeps its 1. Value 2 closes a door and 1 opens it.
  Scene().MapId = 23002;
  Estate(10, BodyWriter().U16(23002).U8(2).Body());
  EXPECT_EQ(Home().Parcels[0].Door2, 2);
  EXPECT_EQ(Home().Parcels[0].Door1, 1);
  EXPECT_EQ(HomeMap()->DoorState, 2);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你已经把2楼房子的门关闭"});
  Scene().MapId = 23001;
  Estate(10, BodyWriter().U16(23001).U8(1).Body());
  EXPECT_EQ(Notes().back(), "你已经把1楼房子的门打开");
}

TEST_F(EstateDealingsTest, OffersOpenTheAnswerWindowExceptInBattle) {
  Estate(35, BodyWriter().U16(21000).U8(4).U32(31337).U32(900).Body());
  ASSERT_NE(HousingTradeForm(), nullptr);
  EXPECT_EQ(Home().AnswerMode, 1);
  EXPECT_EQ(HousingTradeForm()->Parcel, 4);
  EXPECT_EQ(HousingTradeForm()->Price, 900);
  // This window must be gone first, or the null check at the end would find it instead of proving
  // that the offers were dropped.
  CloseHousingTradeForm();
  SetBattleExistsHook([] { return true; });
  Estate(11, BodyWriter().U16(23001).U32(31337).U32(900).Body());
  Estate(35, BodyWriter().U16(21000).U8(4).U32(31337).U32(900).Body());
  EXPECT_EQ(HousingTradeForm(), nullptr);
}

TEST_F(EstateDealingsTest, TheAuthorisedFriendsReachTheirWindow) {
  Estate(7, BodyWriter().U16(21000).U8(1).U8(2).Raw("ab").U8(1).Raw("c").Body());
  const Tmir_PermitFriListForm* permits = PermitFriListForm();
  ASSERT_NE(permits, nullptr);
  EXPECT_TRUE(permits->Visible);
  EXPECT_EQ(permits->Organisation, 1);
  EXPECT_EQ(permits->Names, (std::vector<Bytes>{"ab", "c"}));
  ClosePermitFriListForm();
  // A name length of 5 with two bytes left is refused rather than read past the end.
  EXPECT_THROW(Estate(7, BodyWriter().U16(21000).U8(0).U8(5).Raw("ab").Body()), RangeError);
}

}  // namespace
}  // namespace xv::test
