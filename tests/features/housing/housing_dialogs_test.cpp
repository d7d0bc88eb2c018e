// The housing dialogs and command lists: the buy confirmation, the text inputs with their checks,
// the offer answer, and the rows of the command lists.
#include <gtest/gtest.h>

#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "housing_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Opens the housing windows from the state held in Home(), answers them as a player would and
// compares the bytes sent and the notes shown. The kind of confirmation, input or list is set
// before its window is opened, and the answer is then handled by that kind. A refusal may close
// the window or leave it open for another try, so the tests check the window as well as the
// message. Numbers wider than a byte go out low byte first, so map 21000 reads 0852.
class HousingDialogsTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    Scene().MapId = 21000;
  }
  // The battle hook is not part of the fixture's own state, so it is taken off here even when a
  // test stopped early.
  void TearDown() override {
    SetBattleExistsHook(nullptr);
    HousingTest::TearDown();
  }
  // Gives the messages added after `before`, a size read from Sent() earlier in the same test. It
  // must not be larger than the present size.
  std::vector<std::string> SentSince(std::size_t before) {
    const std::vector<std::string> all = Sent();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
  // The text input of `kind` answered with `utf8`.
  void Type(std::uint8_t kind, std::string_view utf8) {
    // The kind is set first because the opened input answers by it. Confirm may close the window,
    // so callers fetch HousingInputForm() again and close a refused input themselves.
    Home().InputKind = kind;
    OpenHousingInput();
    HousingInputForm()->Input->Text = fixture::Gbk(utf8);
    HousingInputForm()->Confirm();
  }
};

TEST_F(HousingDialogsTest, BuyingAParcelNeedsItsExactPriceAndRoomForIt) {
  struct Case {
    std::uint32_t money;
    int ownParcels;
    std::vector<std::string> sent;
    std::vector<std::string> notes;
  };
  // The first row has exactly the price and passes, and the second is 1 short. The third has money
  // enough, so its refusal comes from the three parcels already owned.
  const std::vector<Case> cases = {
      {1000000, 0, {"9e010852" "03"}, {}},
      {999999, 0, {}, {"你的金钱不足, 购买失败"}},
      {5000000, 3, {}, {"你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"}},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    Home().OwnParcels = {};
    // A parcel number other than 0 is enough for a slot to count as owned.
    for (int i = 0; i < c.ownParcels; ++i) Home().OwnParcels[static_cast<std::size_t>(i)].Parcel = 1;
    OwnRole().Money = c.money;
    Home().CurrentMap = 21000;
    Home().CurrentParcel = 3;
    Home().CurrentPosition = 3;
    Home().AskBuyParcel();
    ASSERT_NE(HousingConfirmForm(), nullptr);
    // Counted after the question is opened, so the comparison covers what Confirm sends and
    // nothing earlier.
    const std::size_t before = Sent().size();
    HousingConfirmForm()->Confirm();
    EXPECT_EQ(SentSince(before), c.sent) << c.money;
    EXPECT_EQ(Notes(), c.notes) << c.money;
    EXPECT_EQ(HousingConfirmForm(), nullptr);  // closed in every case
  }
}

TEST_F(HousingDialogsTest, TheLoanInstalmentWindowStaysWhenTheMoneyIsShort) {
  Home().House.LoanInstalment = 500000;
  OwnRole().Money = 499999;
  Home().ConfirmKind = 2;
  OpenHousingConfirm();
  HousingConfirmForm()->Confirm();
  EXPECT_NE(HousingConfirmForm(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你的金钱不足, 缴贷失败"});
  OwnRole().Money = 500000;
  // The same window is answered again, now with exactly the instalment. A purchase that fails
  // closes its window, but this one stays so the player can retry.
  HousingConfirmForm()->Confirm();
  EXPECT_EQ(HousingConfirmForm(), nullptr);
  EXPECT_EQ(Sent().back(), "9e0d");
}

TEST_F(HousingDialogsTest, SignNamesHoldSixteenBytes) {
  Home().SignChoice = 2;
  // Eight Chinese characters are 16 bytes in GBK, hence 32 hex digits after the six of the head.
  // The added "a" below makes 17 bytes and is refused with the window left open.
  Type(4, "一二三四五六七八");
  EXPECT_EQ(HousingInputForm(), nullptr);
  EXPECT_EQ(Sent().back().substr(0, 6), "9e0903");
  EXPECT_EQ(Sent().back().size(), 6u + 32);
  const std::size_t before = Sent().size();
  Type(4, "一二三四五六七八a");
  EXPECT_NE(HousingInputForm(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"输入错误 最多8个中文字"});
  EXPECT_EQ(Sent().size(), before);
  // Cancel of an empty sign name sends the sign alone.
  HousingInputForm()->Input->Text.clear();
  HousingInputForm()->Cancel();
  EXPECT_EQ(Sent().back(), "9e0903");
}

TEST_F(HousingDialogsTest, PricesAreCheckedNumbers) {
  // 2147483648 is one more than a signed 32-bit number holds. The largest allowed, 2147483647, is
  // sent further down as ffffff7f.
  for (std::string_view bad : {"", "12a", "-5", "99999999999", "2147483648"}) {
    services.Notes.clear();
    Type(3, bad);
    EXPECT_EQ(Notes(), std::vector<std::string>{"请输入正确数字"}) << bad;
    ASSERT_NE(HousingInputForm(), nullptr);
    // A refused price is wiped from the input, while the window stays open.
    EXPECT_TRUE(HousingInputForm()->Input->Text.empty());
    CloseHousingInput();
  }
  Home().RenterId = 0x01020304;
  Type(3, "2147483647");
  EXPECT_EQ(Sent().back(), "9e0b04030201ffffff7f");
  Home().BuyerId = 9;
  Home().CurrentMap = 21000;
  Home().CurrentParcel = 4;
  Type(8, "10");
  // A sale names the parcel as well: map 0852, parcel 04, buyer 09000000 and price 0a000000. The
  // rent message above carries just the renter and the price.
  EXPECT_EQ(Sent().back(), "9e1a08520409000000" "0a000000");
}

TEST_F(HousingDialogsTest, StallPricesStopAtSixMillion) {
  Home().StallItemId = 0x0102;
  Home().StallItemValue = 3;
  Home().StallItemFlag = 1;
  // With two rows on the stall, the new one goes out as number 03.
  HousingPortSet().sellStallCount = [] { return 2; };
  Type(5, "6000000");
  EXPECT_EQ(Sent().back(), "9e15" "03" "0201" "0300" "01" "808d5b00");
  const std::size_t before = Sent().size();
  Type(5, "6000001");
  // A price above the limit closes the input, unlike text that is no number. A full stall, tried
  // below with 30 rows, leaves it open.
  EXPECT_EQ(HousingInputForm(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"贩卖摊单一物品最多卖6百万"});
  EXPECT_EQ(Sent().size(), before);
  HousingPortSet().sellStallCount = [] { return 30; };
  Type(5, "5");
  EXPECT_NE(HousingInputForm(), nullptr);
  EXPECT_EQ(Notes().back(), "贩卖摊已经超重 无法再放置东西");
}

TEST_F(HousingDialogsTest, NamesAreLookedUpOnLine) {
  AddPlayer(kOwnId, "我");
  AddPlayer(4242, "买家");
  Type(7, "我");
  EXPECT_EQ(HousingInputForm(), nullptr);
  EXPECT_EQ(Notes(), std::vector<std::string>{"输入错误 不能卖地给自己"});
  Type(7, "谁");
  EXPECT_EQ(Notes().back(), "查无此人或此人不在线上");
  EXPECT_EQ(HousingInputForm(), nullptr);
  // A name found on line stores the id and moves the input on from kind 7 to kind 8, which asks
  // for the price. For a renter the same step leads from kind 0 to kind 3.
  Type(7, "买家");
  EXPECT_EQ(Home().BuyerId, 4242u);
  EXPECT_EQ(Home().InputKind, 8);
  EXPECT_NE(HousingInputForm(), nullptr);
  CloseHousingInput();
  Type(0, "买家");
  EXPECT_EQ(Home().RenterId, 4242u);
  EXPECT_EQ(Home().InputKind, 3);
}

TEST_F(HousingDialogsTest, FurnitureNamesAreSplitAtCommas) {
  Home().ListKind = 3;
  Home().GrantMode = 1;
  Home().FurnitureSlot = 5;
  const std::size_t before = Sent().size();
  Type(2, "");
  EXPECT_NE(HousingInputForm(), nullptr);  // nothing typed, nothing sent
  EXPECT_EQ(Sent().size(), before);
  CloseHousingInput();
  // Each name goes out behind its length: 02 6162 for "ab", 01 63 for "c". The comma at the end
  // adds an empty name, sent as 00.
  Type(2, "ab,c,");
  EXPECT_EQ(Sent().back(), "9d0b05" "026162" "0163" "00");
  Home().GrantMode = 2;
  Type(2, "x");
  EXPECT_EQ(Sent().back(), "9d0c05" "0178");
  Home().ListKind = 0;
  Type(2, "x");
  // Outside the furniture list the text follows the head as typed, with no slot and no length.
  EXPECT_EQ(Sent().back(), "9e0478");
}

TEST_F(HousingDialogsTest, OffersShowTheirSenderAndAcceptingPaysThePriceAtOnce) {
  AddParcel(21000, 1, 5000, 1);
  OwnRole().Money = 100;
  Home().AnswerMode = 0;
  // Map 23001 is the first floor of parcel 1 on map 21000, which is how the address becomes number
  // 1 of the village.
  OpenHousingTradeForm().ShowOffer(23001, 31337, 0, 50);
  ASSERT_NE(HousingTradeForm(), nullptr);
  EXPECT_EQ(HousingTradeForm()->OwnerName, "") << "an offerer not on line has no name";
  EXPECT_EQ(platform::GbkToUtf8(HousingTradeForm()->Address), "百花村1号");
  HousingTradeForm()->Accept();
  // The answer repeats the offer: map 23001 as d959, sender 31337 as 697a0000 and price 50 as
  // 32000000. The last byte is 01 for yes and 02 for no. Answer mode 1 uses 9e1b and puts the
  // parcel number behind the map.
  EXPECT_EQ(Sent().back(), "9e0c" "d959" "697a0000" "32000000" "01");
  EXPECT_EQ(OwnRole().Money, 50u);
  // Accepting changes the own parcel list and money at once, without waiting for a reply from the
  // server.
  EXPECT_EQ(Home().Parcels[0].TenantId, kOwnId);
  EXPECT_EQ(HousingTradeForm(), nullptr);

  AddPlayer(31337, "甲");
  Home().AnswerMode = 1;
  OpenHousingTradeForm().ShowOffer(21000, 31337, 7, 60);
  EXPECT_EQ(platform::GbkToUtf8(HousingTradeForm()->OwnerName), "甲");
  HousingTradeForm()->Decline();
  EXPECT_EQ(Sent().back(), "9e1b" "0852" "07" "697a0000" "3c000000" "02");
  EXPECT_EQ(OwnRole().Money, 50u) << "a refusal pays nothing";
  // A sale accepted pays its price; a price above the money carried leaves nothing, not a wrap.
  OpenHousingTradeForm().ShowOffer(21000, 31337, 7, 60);
  HousingTradeForm()->Accept();
  EXPECT_EQ(Sent().back(), "9e1b" "0852" "07" "697a0000" "3c000000" "01");
  // 50 was left and the price is 60, so the money stops at 0.
  EXPECT_EQ(OwnRole().Money, 0u);

  // In a battle the window goes at its next paint without an answer.
  const std::size_t before = Sent().size();
  OpenHousingTradeForm().ShowOffer(21000, 31337, 7, 60);
  SetBattleExistsHook([] { return true; });
  HousingTradeForm()->Paint();
  EXPECT_EQ(HousingTradeForm(), nullptr);
  EXPECT_EQ(Sent().size(), before);
}

TEST_F(HousingDialogsTest, CommandListRows) {
  // Kind 0 row 1 on an upper floor refuses before looking at the organisation.
  Scene().MapId = 23002;
  Home().ListKind = 0;
  OpenPickUpList();
  // RowClicked counts from 0, so row 1 of the list is 0 here and row 7 is 6.
  PickUpList()->RowClicked(0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"2楼无法授权给组织"});
  EXPECT_EQ(PickUpList(), nullptr);
  Scene().MapId = 23001;
  Home().ListKind = 0;
  OpenPickUpList();
  PickUpList()->RowClicked(0);
  EXPECT_EQ(Notes().back(), "你并无任何组织 无法使用此指令");

  // Kind 2 row 7: no sign, no input.
  Home().ListKind = 2;
  OpenPickUpList();
  PickUpList()->RowClicked(6);
  EXPECT_EQ(Sent().back(), "9e0900");
  EXPECT_EQ(HousingInputForm(), nullptr);
  Home().ListKind = 2;
  OpenPickUpList();
  PickUpList()->RowClicked(1);
  EXPECT_EQ(Home().InputKind, 4);
  EXPECT_NE(HousingInputForm(), nullptr);
  CloseHousingInput();

  // Kind 3: the furniture rights through 0x9D.
  Home().FurnitureSlot = 12;
  // Slot 12 goes out as 0c. Rows 2 and 3 share the message 9d09 and differ in the byte behind the
  // slot, while rows 4 and 5 have messages of their own and end with the slot.
  for (const auto& [row, sent] : {std::pair{2, "9d090c01"}, std::pair{3, "9d090c02"}, std::pair{4, "9d0d0c"},
                                  std::pair{5, "9d0a0c"}}) {
    Home().ListKind = 3;
    OpenPickUpList();
    PickUpList()->RowClicked(row);
    EXPECT_EQ(Sent().back(), sent);
  }

  // Kind 5: the land tax of the current parcel.
  Home().ListKind = 5;
  Home().CurrentMap = 21000;
  Home().CurrentParcel = 3;
  Home().CurrentPosition = 3;
  OwnRole().Money = 800000;
  OpenPickUpList();
  PickUpList()->RowClicked(2);
  EXPECT_EQ(Sent().back(), "9e1e085203");
}

TEST_F(HousingDialogsTest, TheTaxListSkipsBareParcelsAndUsesTheTaxItem) {
  Home().OwnParcels[0] = {};
  Home().OwnParcels[0].MapId = 21000;
  Home().OwnParcels[0].Parcel = 1;
  Home().OwnParcels[1].MapId = 21000;
  Home().OwnParcels[1].Parcel = 2;
  Home().OwnParcels[1].HouseKind = 3;  // village small: tax 12,500
  Home().OwnParcels[1].FloorMaps = {23003, 23004};
  PreparePickUpList(2, 1);
  ShowPickUpList();
  const std::vector<Bytes> rows = PickUpList()->Rows();
  ASSERT_EQ(rows.size(), 2u);
  // The bare parcel keeps an empty row, so a row's index still matches the index in OwnParcels and
  // row 1 means the second parcel.
  EXPECT_TRUE(rows[0].empty());
  EXPECT_EQ(platform::GbkToUtf8(rows[1]), "百花村2号");

  bool taxFlag = true;
  int used = -1;
  // The ports hold references to locals of this test, so they must not be called once its body has
  // ended.
  HousingPortSet().taxFlag = [&] { return taxFlag; };
  HousingPortSet().clearTaxFlag = [&] { taxFlag = false; };
  HousingPortSet().holdsDeed = [](std::uint16_t one, std::uint16_t) { return one == 23003; };
  HousingPortSet().taxItemPosition = [] { return 4; };
  HousingPortSet().useTaxItem = [&](int position) { used = position; };
  // Twelve times the tax of 12500 is 150000, and having exactly that is enough.
  OwnRole().Money = 12 * 12500;
  PickUpList()->RowClicked(1);
  // The position given by taxItemPosition must reach useTaxItem unchanged, and the click also
  // clears the tax flag through its port.
  EXPECT_EQ(used, 4);
  EXPECT_EQ(Sent().back(), "9e0f" "889f" "db59" "02");
  EXPECT_FALSE(taxFlag);
  EXPECT_EQ(PickUpList(), nullptr);
}

}  // namespace
}  // namespace xv::test
