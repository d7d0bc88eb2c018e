// Message 187: the furnishing grant and its results, floor layouts with the interior scene, the
// furniture store, the storage furniture, the authorisations, the tax notices and the probe.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/errors.h"
#include "core/protocol_constants.h"
#include "furnishing_fixture.h"
#include "features/housing/permit_fri_list_form.h"
#include "features/storage/storage_states.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/tab_overlap_check.h"
#include "ui/qe_scroll_bar.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Builds message bodies byte by byte, sends them through the router and checks the state they
// leave: floor records, windows, notices and the bytes queued in reply. Send puts the sub-code in
// front of the body. The use, contents and withdrawal messages name a piece of furniture by its
// position on the floor, counted from 1, so those tests lay the floor before they send anything.
// Furnishing runs from the grant, which copies the floor into the edit layout, through the commit,
// which sends that layout, to the result, which makes it the floor.
class FurnitureMessageTest : public FurnishingTest {
 protected:
  // The floor in view as a layout from the server: (part, column, row) per record.
  void FloorOf(std::initializer_list<std::array<int, 3>> parts) {
    // The old floor is cleared first so that the order of the list becomes the numbering used by
    // the messages: the first part given is furniture 1.
    Store().ClearFloor();
    for (const auto& [part, col, row] : parts) Drawer().PlacePart(part, col, row);
  }
};

TEST(HouseInteriorScene, ByStyleVariantAndFloorParity) {
  struct Case {
    int style;
    std::uint16_t map;
    std::int32_t scene;
  };
  // Style and map both count: map 24005 gives 24025 for style 17 but 24007 for style 20, and style
  // 3 turns 23005 into 23004 but 23004 into 23002. The 999 passed in as third argument comes back
  // for styles 0 and 21, which have no scene of their own.
  const Case cases[] = {
      {3, 23005, 23004},  {3, 23004, 23002},  {1, 23001, 23001},  {8, 23003, 23037}, {9, 23003, 23006},
      {10, 23002, 23038}, {12, 24001, 24001}, {14, 24003, 24003}, {16, 24002, 24002}, {17, 24005, 24025},
      {20, 24005, 24007}, {19, 24006, 24026}, {21, 23005, 999},   {0, 23005, 999},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HouseInteriorSceneOf(static_cast<std::uint8_t>(c.style), c.map, 999), c.scene) << c.style << " " << c.map;
  EXPECT_EQ(HouseVariantOf(2), 1);
  EXPECT_EQ(HouseVariantOf(11), 4);
  EXPECT_EQ(HouseVariantOf(18), 5);
  EXPECT_EQ(HouseVariantOf(15), 7);
  EXPECT_EQ(HouseVariantOf(21), 0);
}

TEST_F(FurnitureMessageTest, FloorLayoutOfAnUpperFloorGoesToItsSlot) {
  StandOn(24003);
  Ctrl().Families.HouseInteriorScene = 5;
  // The body is the house kind, the instalments left and then records of three bytes: part 30 at
  // (20, 21) and part 5 at (30, 31).
  Send(3, BodyWriter().U8(14).U8(2).U8(30).U8(20).U8(21).U8(5).U8(30).U8(31).Body());
  EXPECT_EQ(Store().CurrentSlot(), 7);
  EXPECT_EQ(Store().Floor(7)[0].Part, 30);
  EXPECT_EQ(Store().Floor(7)[1].Col, 30);
  EXPECT_EQ(Store().FloorCount(7), 2);
  EXPECT_EQ(Ctrl().Families.HouseInteriorScene, 24003);
  EXPECT_EQ(Drawer().HouseKind, 14);
  EXPECT_EQ(Drawer().HouseStyle, 7);
  EXPECT_EQ(Home().House.InstalmentsLeft, 2);

  // Style 21 keeps the interior scene; a cut record ends the message with what was placed.
  EXPECT_THROW(Send(3, BodyWriter().U8(21).U8(0).U8(40).U8(1).U8(1).U8(41).Body()), RangeError);
  EXPECT_EQ(Ctrl().Families.HouseInteriorScene, 24003);
  EXPECT_EQ(Store().Floor(7)[0].Part, 40);
  // One record and not three: the former floor was cleared before the new records were read, and
  // it does not come back when the message is refused halfway.
  EXPECT_EQ(Store().FloorCount(7), 1);
}

TEST_F(FurnitureMessageTest, GrantLoadsTheFloorIntoTheEditorAndTheCommitSendsIt) {
  FloorOf({{1, 10, 10}, {17, 20, 20}, {70, 30, 30}});
  // Stocks: group 1 three more, group 5 one more; the cabinet of slot 1 holds items.
  Send(1, BodyWriter().U16(23001).U8(1).U8(2).U8(1).U16(3).U8(5).U16(1).U8(1).U8(10).U8(10).Body());
  ASSERT_NE(HomeWorkForm(), nullptr);
  EXPECT_EQ(Scene().SceneKind, kSceneHomeEditor);
  EXPECT_EQ(Store().EditCount(), 3);
  // The body names the map, the outcome 1 and two stock entries, group 1 with three pieces and
  // group 5 with one. The bytes left over, 1, 10, 10, mark the furniture that holds items, which
  // the form then reports as not empty.
  EXPECT_EQ(Stock(0), 3) << "one placed, three sent, one taken back out by the editor";
  EXPECT_EQ(Stock(4), 1);
  EXPECT_EQ(Stock(17), 0);
  EXPECT_EQ(Drawer().BuyUpStalls, 1);
  EXPECT_EQ(Drawer().SelectedPart, 0);
  EXPECT_FALSE(HomeWorkForm()->IsEmptyFurniture(1, 10, 10));
  EXPECT_TRUE(HomeWorkForm()->IsEmptyFurniture(17, 20, 20));
  EXPECT_EQ(Notes(), std::vector<std::string>{"警告!重新布置或搬移,家俱授权使用名单需重新设定"});
  EXPECT_EQ(HomeWorkForm()->List->Items.size(), 22u);

  FinishFurnishing();
  EXPECT_EQ(HomeWorkForm(), nullptr);
  EXPECT_EQ(Scene().SceneKind, kSceneHouse);
  // After the sub-code come three bytes for each record, part, column and row: 01 0a 0a is part 1
  // at (10, 10), 11 14 14 is part 17 at (20, 20) and 46 1e 1e is part 70 at (30, 30).
  EXPECT_EQ(Sent(), std::vector<std::string>{"9d02010a0a111414461e1e"});
  EXPECT_EQ(Drawer().BuyUpStalls, 0);

  // The edit layout outlives the closed editor, because the floor takes it over only when the
  // server reports success. This fourth record therefore turns up as index 3 of the floor.
  Store().AddEditRecord(5, 40, 40, 1, 1);
  Send(2, BodyWriter().U8(1).Body());
  EXPECT_EQ(Store().Floor(2)[3].Part, 5) << "the edited layout became the floor's";
  Send(2, BodyWriter().U8(2).Body());
  EXPECT_EQ(Notes().back(), "布置玩家的家失败");
}

TEST_F(FurnitureMessageTest, ArrangementByOthersAndForOtherMaps) {
  Send(1, BodyWriter().U16(23003).U8(1).U8(0).Body());
  EXPECT_EQ(HomeWorkForm(), nullptr) << "another map changes nothing";
  AddPlayer(900, "阿明");
  Scene().SceneKind = kSceneHomeEditor;
  Send(1, BodyWriter().U16(23001).U8(2).U32(900).Body());
  EXPECT_EQ(Scene().SceneKind, kSceneHouse);
  // Player 901 is not known here, and the arrangement then passes without a notice; the list below
  // has one line for player 900 and one for outcome 3.
  Send(1, BodyWriter().U16(23001).U8(2).U32(901).Body());
  Send(1, BodyWriter().U16(23001).U8(3).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"阿明正在布置家", "您并非屋主及租主,无权布置"}));
  // Furniture number 121 lies past the 120 records of a layout, so it is refused before it can be
  // used as an index.
  EXPECT_THROW(Send(1, BodyWriter().U16(23001).U8(1).U8(0).U8(121).U8(1).U8(1).Body()), RangeError);
}

TEST_F(FurnitureMessageTest, StoreWindowKeepsItsFirstEntries) {
  // Each entry is a part and a 16-bit count. Parts 1 and 5 are the first of their groups and get a
  // row; part 2 lies inside group 1 and is dropped with its count of 9.
  Send(4, BodyWriter().U16(23001).U8(1).U16(3).U8(5).U16(0).U8(2).U16(9).Body());
  ASSERT_NE(HomeStoreForm(), nullptr);
  const std::vector<Bytes> rows = HomeStoreForm()->List->Items;
  ASSERT_EQ(rows.size(), 2u) << "part 2 names no group";
  EXPECT_EQ(rows[0].size(), 48u);
  EXPECT_EQ(rows[0].substr(0, 10), "大型置物柜"_gbk);
  // A row is a name field of 20 bytes and two number fields of 14, which makes the 48 bytes
  // checked above.
  EXPECT_EQ(rows[0].substr(20), "3             3             ");
  EXPECT_EQ(rows[1].substr(20), "0             0             ");
  // An open window refreshes without reading the records (even a cut one).
  Send(4, BodyWriter().U16(23001).U8(9).Body());
  EXPECT_EQ(HomeStoreForm()->List->Items, rows);
  HomeStoreForm()->Page = 5;
  HomeStoreForm()->Close();
  EXPECT_EQ(HomeStoreForm(), nullptr);
  Send(4, BodyWriter().U16(23003).U8(1).U16(3).Body());
  EXPECT_EQ(HomeStoreForm(), nullptr) << "another map";
}

TEST_F(FurnitureMessageTest, CabinetUseContentsAndWithdrawals) {
  FloorOf({{3, 10, 10}, {10, 12, 12}, {30, 14, 14}, {6, 16, 16}});
  NameItem(45001, 900, "铁矿");
  Send(5, BodyWriter().U8(1).U8(1).Body());
  ASSERT_NE(PlayerBox(), nullptr);
  EXPECT_EQ(Ctrl().Families.FurnitureSlotInUse, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9d0601"});
  BodyWriter seven;
  // Each record is the item number, a 16-bit value and one more byte. The grid is filled row by
  // row with five to a row, so the sixth item, 45006, lands at column 0 of row 1.
  for (int i = 1; i <= 7; ++i) seven.U16(static_cast<std::uint16_t>(45000 + i)).U16(2).U8(3);
  Send(6, BodyWriter().U8(1).Raw(seven.Body()).Body());
  EXPECT_EQ(PlayerBox()->Window().ScrollKind, 2);
  EXPECT_EQ(PlayerBox()->Grid.ItemCount, 7);
  EXPECT_EQ(PlayerBox()->Grid.At(4, 0).ItemId, 45005);
  EXPECT_EQ(PlayerBox()->Grid.At(0, 1).ItemId, 45006);
  EXPECT_EQ(PlayerBox()->Grid.At(1, 1).ItemId, 45007);
  EXPECT_EQ(PlayerBox()->Grid.At(2, 1).ItemId, 0);
  Send(8, BodyWriter().U8(1).U16(45001).U16(2).U8(3).Body());
  EXPECT_EQ(PlayerBox()->Grid.ItemCount, 6);
  EXPECT_EQ(Notes().back(), "您已经成功提出铁矿");

  // A new use answer for a cabinet starts an empty state; 41 records end the message at 40.
  Send(5, BodyWriter().U8(4).U8(1).Body());
  BodyWriter many;
  for (int i = 0; i < 41; ++i) many.U16(1).U16(1).U8(0);
  EXPECT_THROW(Send(6, BodyWriter().U8(4).Raw(many.Body()).Body()), RangeError);
  // The grid has room for 5 columns by 8 rows, 40 items; those read before the surplus record stay
  // in it although the message is refused.
  EXPECT_EQ(PlayerBox()->Grid.ItemCount, 40);
  EXPECT_EQ(PlayerBox()->Window().ScrollKind, 1);

  // The bookcase: the taken manual goes to the first free bag place, a deposit lowers the second
  // counter whatever the furniture.
  Send(5, BodyWriter().U8(2).U8(1).Body());
  ASSERT_NE(PlayerBook(), nullptr);
  Send(6, BodyWriter().U8(2).U16(45001).U16(4).U8(1).Body());
  Send(8, BodyWriter().U8(2).U16(45001).U16(4).U8(1).Body());
  EXPECT_EQ(PlayerBook()->Grid.ItemCount, 0);
  EXPECT_EQ(PlayerBook()->BagPlaces[0].ItemId, 45001);
  EXPECT_EQ(PlayerBook()->BagPlaces[0].Extra, 1);
  // Furniture 3 is part 30, which opened no window, yet the open bookcase's counter goes from 0 to
  // -1.
  Send(7, BodyWriter().U8(3).U16(45001).U16(4).Body());
  EXPECT_EQ(PlayerBook()->SecondCount, -1);
  EXPECT_EQ(Notes().back(), "您已经成功存入铁矿");
  Send(8, BodyWriter().U8(2).U16(45001).U16(4).U8(1).Body());
  EXPECT_EQ(PlayerBook()->BagPlaces[1].ItemId, 0) << "nothing left to take";

  // Other furniture opens nothing; others' use and refusals are notices.
  Send(5, BodyWriter().U8(3).U8(1).Body());
  AddPlayer(901, "小红");
  Send(5, BodyWriter().U8(1).U8(2).U32(901).Body());
  Send(5, BodyWriter().U8(1).U8(2).U32(902).Body());
  Send(5, BodyWriter().U8(1).U8(3).Body());
  // Earlier messages have left notices of their own, so only the last three are compared.
  const std::vector<std::string> notes = Notes();
  EXPECT_EQ(std::vector<std::string>(notes.end() - 3, notes.end()),
            (std::vector<std::string>{"小红正在使用此家俱", "正在使用此家俱", "您无权使用此柜"}));
  EXPECT_THROW(Send(5, BodyWriter().U8(0).U8(1).Body()), RangeError);
}

TEST_F(FurnitureMessageTest, AuthorisationsAndTheirNotices) {
  FloorOf({{3, 10, 10}, {30, 14, 14}});
  // Furniture 2 is part 30: the form is created and keeps the names, but stays hidden. The next
  // message, for the cabinet, shows the same form and adds its name to the list, which is why the
  // pointer taken here still serves.
  Send(9, BodyWriter().U8(2).U8(1).Text8("A").Text8("Bo").Body());
  const Tmir_PermitFriListForm* permits = PermitFriListForm();
  ASSERT_NE(permits, nullptr);
  EXPECT_FALSE(permits->Visible) << "part 30 is no storage furniture";
  Send(9, BodyWriter().U8(1).U8(0).Text8("Cy").Body());
  EXPECT_TRUE(permits->Visible);
  EXPECT_EQ(permits->Organisation, 1) << "a later flag of 0 leaves it set";
  EXPECT_EQ(permits->Names, (std::vector<Bytes>{"A", "Bo", "Cy"}));
  EXPECT_EQ(permits->ShownRows, 3);
  ClosePermitFriListForm();

  Send(10, BodyWriter().U8(0).U8(0).Text8("阿明").Text8("小红").Body());
  Send(11, BodyWriter().U8(0).U8(0).Text8("Al").Body());
  Send(12, BodyWriter().U8(0).U8(1).Body());
  Send(12, BodyWriter().U8(0).U8(2).Body());
  Send(13, BodyWriter().U8(0).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"授权给阿明小红成功", "取消授权给Al成功", "授权给组织使用此家俱成功",
                                               "授权给组织使用此家俱失败", "取消授权给组织使用此家俱成功"}));
  BodyWriter names;
  for (int i = 0; i < 102; ++i) names.Text8("x");
  EXPECT_THROW(Send(10, BodyWriter().U8(0).U8(0).Raw(names.Body()).Body()), RangeError);
  // The names are collected before the notice is written, so a list that is too long leaves no
  // partial notice.
  EXPECT_EQ(Notes().size(), 5u);
}

TEST_F(FurnitureMessageTest, TaxNoticesNameThePlaceAndThePlot) {
  struct Case {
    std::uint8_t subCode;
    Bytes body;
    std::string notice;
  };
  // The body is a map, a plot number and, for sub-codes 14 to 16, the days left. Map 20000 has no
  // place name here, so its notice starts with the plot number.
  const Case cases[] = {
      {14, BodyWriter().U16(21000).U8(3).U8(5).Body(), "百花村3 号  此地请赶快缴交地税, 还剩5 天到期"},
      {15, BodyWriter().U16(20000).U8(4).U8(2).Body(), "4 号  此屋请赶快缴交房税, 还剩2 天到期"},
      {16, BodyWriter().U16(22004).U8(1).U8(9).Body(), "艋□小镇1 号  此屋请赶快缴交房贷, 还剩9 天到期"},
      {17, BodyWriter().U16(21009).U8(2).Body(), "青郎村2 号  因为地税没缴,地被没收"},
      {18, BodyWriter().U16(22006).U8(12).Body(), "莞香镇12  因为房税没缴,地和房子被没收"},
      {19, BodyWriter().U16(21006).U8(7).Body(), "梅村7  因为房贷没缴,地和房子被没收"},
  };
  for (const Case& c : cases) {
    services.Notes.clear();
    Send(c.subCode, c.body);
    EXPECT_EQ(Notes(), std::vector<std::string>{c.notice}) << int(c.subCode);
  }
  services.Notes.clear();
  // The days are missing, and the notice has to wait until the whole body is read; otherwise a
  // half-finished line would appear.
  EXPECT_THROW(Send(14, BodyWriter().U16(21000).U8(3).Body()), RangeError);
  EXPECT_TRUE(Notes().empty());
}

TEST_F(FurnitureMessageTest, ProbeIsAnsweredWithTheSharedValue) {
  Send(20, {});
  const std::uint32_t v = FurnitureProbeAnswer();
  char expected[19];
  // The value goes out with its low byte first, so 0x12345678 would read 78563412 after the
  // prefix.
  std::snprintf(expected, sizeof expected, "1c0101%02x%02x%02x%02x", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, v >> 24);
  EXPECT_EQ(Sent(), std::vector<std::string>{expected});
  EXPECT_THROW(HandleFurnitureMessage(Ctrl(), {}), RangeError);
  Send(21, {});
  Send(0, {});
  EXPECT_EQ(Sent().size(), 1u) << "sub-codes without a handler are ignored";
}

// The cabinet windows: what a click on an own item stores and refuses, a cabinet cell taken out
// once, the bookcase's six manuals and the close request.
TEST_F(FurnitureMessageTest, CabinetWindowsStoreTakeOutAndClose) {
  FloorOf({{3, 10, 10}, {10, 12, 12}, {30, 14, 14}, {6, 16, 16}});
  // Kind 20 lies in the third list, as the pouch does.
  const std::pair<std::uint16_t, std::uint16_t> items[] = {{56001, 901}, {56000, 902}, {48013, 903}, {57001, 904}};
  for (const auto& [id, index] : items) {
    NameItem(id, index, "物品");
    ItemTable[index].kind = 20;
    Role()->AddItem({id, 0, 1}, ItemState::Ready);
  }
  // With 56001 and the 57001 from the loop this makes eight manuals added, more than the six
  // places of the bookcase.
  for (int i = 0; i < 6; ++i) Role()->AddItem({57001, 0, 1}, ItemState::Ready);
  Send(5, BodyWriter().U8(1).U8(1).Body());
  ROV_PlayerBoxItemForm& box = PlayerBox()->Window();
  box.TabClick(Tqe_Role::ListOfItem(56001));
  services.Notes.clear();
  Ctrl().Commute().ClearSendQueues();
  // The three clicks hit 56001, 56000 and 48013 in that order. The manual and the last item are
  // refused with a notice, so one message goes out: c0 da is 56000, 0xDAC0, with its low byte
  // first.
  for (int cell = 0; cell < 3; ++cell) box.CellDropped(*box.BagCells[static_cast<std::size_t>(cell)]);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"秘笈手札只能存放于书柜", "此物品不可存放"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9d0701c0da000001"}));
  EXPECT_EQ(PlayerBox()->Grid.At(0, 0).ItemId, 56000);
  // The stored item taken out once: the second click finds the slot empty.
  Ctrl().Commute().ClearSendQueues();
  box.CellDropped(*box.CabinetCells[0]);
  box.CellDropped(*box.CabinetCells[0]);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9d0801c0da000001"}));
  // Kind 6 shows four rows and does not scroll; kind 3 scrolls over all eight.
  Send(6, BodyWriter().U8(1).Body());
  // Eight rows of which four are in view leave four steps to scroll.
  EXPECT_EQ(box.CabinetBar->RangeMax, 4);
  Ctrl().Commute().ClearSendQueues();
  // This closes the window that box refers to, so the reference must not be used from here on; the
  // code below asks PlayerBox() again.
  box.Buttons[1]->OnClick();
  EXPECT_EQ(PlayerBox(), nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9d0e01"}));
  Send(5, BodyWriter().U8(4).U8(1).Body());
  Send(6, BodyWriter().U8(4).Body());
  EXPECT_EQ(PlayerBox()->Window().CabinetBar->RangeMax, 0);

  // The bookcase offers the first six manuals of the third list; a stored one leaves its place,
  // a taken-out one comes back into the first free place.
  Send(5, BodyWriter().U8(2).U8(1).Body());
  ROV_PlayerBookHandle& book = *PlayerBook();
  EXPECT_EQ(book.BagPlaces[0].ItemId, 56001);
  EXPECT_EQ(book.BagPlaces[1].ItemId, 57001);
  EXPECT_EQ(book.BagPlaces[5].ItemId, 57001);
  Ctrl().Commute().ClearSendQueues();
  book.Window().CellDropped(*book.Window().ManualCells[0]);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9d0702c1da000001"}));
  EXPECT_EQ(book.BagPlaces[0].ItemId, 0);
  // No contents message was sent for the bookcase, so the manual taken out here is the one that
  // the click above put in.
  Send(8, BodyWriter().U8(2).U16(56001).U16(0).U8(1).Body());
  EXPECT_EQ(book.BagPlaces[0].ItemId, 56001);
  ClosePlayerStorage();
}

// The cabinet with the tab pictures loaded, so that its tabs take the hit where they are drawn.
class CabinetTabsTest : public FurnitureMessageTest {
 protected:
  void SetUp() override {
    // The pictures are put in place before the base SetUp, so that everything built from there on
    // finds them.
    menuPictures = ListControlPictures();
    FurnitureMessageTest::SetUp();
  }
};

TEST_F(CabinetTabsTest, TheSelectedTabIsDrawnOverItsNeighboursAndTakesTheirOverlap) {
  FloorOf({{3, 10, 10}});
  Send(5, BodyWriter().U8(1).U8(1).Body());
  ROV_PlayerBoxItemForm& box = PlayerBox()->Window();
  ExpectEachSelectedTabTakesItsOverlaps(box);
}

}  // namespace
}  // namespace xv::test
