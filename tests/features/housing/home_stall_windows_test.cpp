// The home stalls' windows under the mouse: the buy-up list's paging and its order input, the
// sell stall's bags, tabs and rows, the buyer's rows and cells, and the game table.
#include <gtest/gtest.h>

#include "features/housing/game_board.h"
#include "features/housing/home_att_form.h"
#include "features/housing/home_stalls.h"
#include "housing_fixture.h"
#include "core/item_table.h"
#include "ui/qe_cursor.h"
#include "ui/qe_editor.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The tests press window cells and rows directly and then compare the shared Home() state and the
// bytes sent. The windows are registered in SetUp, before any test opens one.
class HomeStallWindowsTest : public HousingTest {
 protected:
  void SetUp() override {
    HousingTest::SetUp();
    RegisterHomeStallWindows();
    OwnRole().Money = 6000000;
  }
  void TearDown() override {
    ResetHomeStalls();
    // The stall reset is followed by a separate close of the game board. The registered windows
    // and the furniture cell ports are cleared afterwards, so the next test finds none of this
    // one's.
    if (Tmir_Game_BoardForm* board = GameBoardForm()) board->Close();
    ClearRegisteredWindows();
    FurnitureCellPortSet() = {};
    Frame();
    HousingTest::TearDown();
  }
  void StandInHouse(bool own, std::uint32_t tenant = 0) {
    Rmir_EmptySpace& p = AddParcel(21000, 1, own ? kOwnId : 999, 1);
    p.TenantId = tenant;
    Scene().MapId = p.FloorMaps[0];
  }
  // `n` kinds that can be bought up: ids 11001.., class 1.
  static void AddBuyUpItems(int n) {
    // Ids start at 11001 and table indices at 100, so kind i is 11001 + i in messages and 100 + i
    // in the item table.
    for (int i = 0; i < n; ++i) {
      const auto index = static_cast<std::uint16_t>(100 + i);
      NameItem(static_cast<std::uint16_t>(11001 + i), index, "货" + std::to_string(i + 1));
      ItemTable[index].handlingClass = 1;
    }
  }
  // A point inside the name of shown row r of a window whose names start at (left, top).
  static std::pair<int, int> NameOfRow(int left, int top, int r) { return {left + 5, top + 27 * r + 5}; }
};

TEST_F(HomeStallWindowsTest, TheBuyUpListPagesByTenAndItsThumbFollows) {
  struct Case {
    int kinds;
    std::vector<int> downs, ups;  // the first row after each page-down, then each page-up
  };
  // With 25 kinds the last page starts at 25 - 10 = 15, so the second page-down stops there
  // instead of at 20. Going up gives 5 and then 0, not -5. Nine kinds fit on one page and never
  // move.
  const Case cases[] = {{9, {0}, {0}}, {25, {10, 15}, {5, 0}}};
  for (const Case& c : cases) {
    ResetHomeStalls();
    Frame();
    // The item table is emptied so that the second case lists its own 25 kinds and not those of
    // the first as well.
    ItemCount = 0;
    AddBuyUpItems(c.kinds);
    Tmir_RegraterForm& form = OpenRegraterForm();
    form.ShowStall();
    EXPECT_EQ(form.ShownRows, std::min(c.kinds, 10));
    for (int first : c.downs) {
      form.Pager.Down();
      EXPECT_EQ(form.FirstRow, first) << c.kinds;
    }
    if (c.kinds <= 10) EXPECT_EQ(form.Pager.Thumb->Top, Tmir_RegraterForm::kThumbStart);
    else EXPECT_EQ(form.Pager.Thumb->Top, Tmir_RegraterForm::kThumbEnd) << "the last page puts the thumb at the end";
    for (int first : c.ups) {
      form.Pager.Up();
      EXPECT_EQ(form.FirstRow, first) << c.kinds;
    }
  }
  Tmir_RegraterForm& form = *RegraterForm();
  // Moving the thumb changes nothing by itself; ThumbMoved turns its place into a row. Half of the
  // 15 rows is 7.5, cut to 7.
  form.Pager.Thumb->Top = (Tmir_RegraterForm::kThumbStart + Tmir_RegraterForm::kThumbEnd) / 2;
  form.Pager.ThumbMoved();
  EXPECT_EQ(form.FirstRow, 7) << "halfway down 15 rows of travel";
}

TEST_F(HomeStallWindowsTest, APressedKindOpensTheOrderInputWhoseNumbersPlaceTheOrder) {
  StandInHouse(true);
  AddBuyUpItems(3);
  Tmir_RegraterForm& form = OpenRegraterForm();
  // Kind 11003, the third in the list, already has an order under number 1 before the stall is
  // shown. That makes row 2 the listed one and leaves number 2 as the first free.
  form.Orders[0] = BuyUpOrder{{}, 11003, 0, 0, 0, 1, 10, 1};
  form.OrderCount = 1;
  form.ShowStall();
  // Rows are 27 apart, so row 2 is pressed at Top + 87 + 54 + 5.
  const auto [x, y] = NameOfRow(form.Left + 134, form.Top + 87, 2);
  form.MouseLeftDown({}, x, y);
  EXPECT_EQ(InPutQForm(), nullptr) << "a listed kind opens no input";
  EXPECT_EQ(Notes().back(), "此物品已经点选过 若要更改数量或金钱请先删除此物品 再点选");
  form.MouseLeftDown({}, form.Left + 10, form.Top + 10);
  EXPECT_EQ(InPutQForm(), nullptr) << "outside the names";

  const auto [x1, y1] = NameOfRow(form.Left + 134, form.Top + 87, 1);
  form.MouseLeftDown({}, x1, y1);
  Tmir_InPutQForm* input = InPutQForm();
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(form.SelectedKind, 1);
  EXPECT_EQ(MenuHandler()->Focus, input->CountField);
  EXPECT_EQ(MenuHandler()->ModalWindow, input);
  std::uint16_t key = 13;
  input->CountField->OnEnter(key, {});
  EXPECT_EQ(MenuHandler()->Focus, input->TotalField) << "Enter moves to the total";
  input->TotalField->OnTab(key, {});
  EXPECT_EQ(MenuHandler()->Focus, input->CountField) << "Tab moves back";

  input->CountField->SetText("2");
  // The count is a good number, yet it is lost together with the bad total.
  input->TotalField->SetText("3x");
  input->Confirm();
  EXPECT_EQ(input->CountField->Text, "") << "a bad number empties both fields";
  EXPECT_EQ(input->TotalField->Text, "");
  // Both texts are numbers here, so only the limit stops the order: the window stays open and
  // nothing is sent.
  input->CountField->SetText("201");
  input->TotalField->SetText("300");
  input->Confirm();
  EXPECT_EQ(input->CountField->Text, "201") << "a number past the limits stays for mending";
  ASSERT_EQ(InPutQForm(), input);
  EXPECT_TRUE(Sent().empty());
  input->CountField->SetText("2");
  input->TotalField->SetText("300");
  // Enter in the total field confirms the order, while in the count field it only moved the focus.
  input->TotalField->OnEnter(key, {});
  EXPECT_EQ(InPutQForm(), nullptr) << "the order sent, the input closed";
  // Behind 9e11 stand the order number 02, the kind fa2a (0x2AFA = 11002), the count 0200 and the
  // total 2c010000 (300), all with the low byte first.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e1102fa2a02002c010000"}) << "order 2: the first number is taken";
}

TEST_F(HomeStallWindowsTest, TheOrderCellsShowTheOrdersAndAskToSellOrWithdraw) {
  StandInHouse(false);
  NameItem(11001, 100, "人参");
  Tmir_RegraterForm& form = OpenRegraterForm();
  // The last field is the order's slot, 6, and the sixth is the count, 4. Both must reach Home()
  // when the cell is pressed, since the slot goes into the message.
  form.Orders[0] = BuyUpOrder{Bytes("Ginseng"), 11001, 0, 0, 0, 4, 400, 6};
  form.OrderCount = 1;
  EXPECT_EQ(Home().ItemCellContext, 2);
  form.Cells[0]->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(Home().ConfirmKind, 3);
  EXPECT_EQ(Home().StallSlot, 6);
  EXPECT_EQ(Home().StallCount, 4);
  ASSERT_NE(HousingConfirmForm(), nullptr);
  HousingConfirmForm()->Confirm();
  // The sale goes out before the message for leaving the stall. Closing the list also sets the
  // cell context back from 2 to 1.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9e1306", "9e1d"})) << "sold to order 6, the stall left";
  EXPECT_EQ(RegraterForm(), nullptr);
  EXPECT_EQ(Home().ItemCellContext, 1);
}

TEST_F(HomeStallWindowsTest, TheSellStallsBagTabsKeepTheirOwnScroll) {
  StandInHouse(true);
  OwnRole().ItemList(1).Length = 23;
  OwnRole().ItemList(2).Length = 20;
  Tmir_ChandleryForm& form = OpenChandleryForm();
  form.ShowStall();
  // The bag shows five cells in a row, and these are the last row indices: (23 - 1) / 5 = 4 and
  // (20 - 1) / 5 = 3. An empty bag gives 0.
  EXPECT_EQ(form.LastBagRows, (std::array<std::int32_t, 4>{4, 3, 0, 0}));
  form.BagScroll->SetPosition(2);
  form.ScrollChanged();
  // TabClicked takes the chosen tab from Id, so Id has to be set first.
  form.Id = 2;
  form.TabClicked();
  EXPECT_EQ(form.BagScroll->RangeMax, 3);
  EXPECT_EQ(form.BagScroll->ScrollPos, 0);
  EXPECT_EQ(form.BagIndex(1, 1), 6);
  form.Id = 1;
  form.TabClicked();
  EXPECT_EQ(form.BagScroll->ScrollPos, 2) << "the first tab kept its place";
  // With the scroll back at 2, row 1 and column 1 mean (2 + 1) * 5 + 1 = 16; at scroll 0 the same
  // cell was 6.
  EXPECT_EQ(form.BagIndex(1, 1), 16);
}

TEST_F(HomeStallWindowsTest, ABagItemIsOfferedForSaleAndARowTakenBack) {
  StandInHouse(true);
  RoleItemList& bag = OwnRole().ItemList(1);
  // Entry 0 stays empty and entry 1 holds the item, so both kinds of cell can be pressed.
  bag.Length = 2;
  bag.Entries[1].ItemId = 10006;
  bag.Entries[1].Value = 3;
  bag.Entries[1].SubValue = 1;
  Home().SellRowCount = 7;
  Tmir_ChandleryForm& form = OpenChandleryForm();
  for (int i = 0; i < 7; ++i) form.List.Rows[static_cast<std::size_t>(i)] = SellRow{Bytes("Row"), 10006, 1, 0, 0, 10 * i, 1, 0, static_cast<std::uint8_t>(i + 1)};
  // The same cell is pressed again after ShowStall and then opens the price input; the owner's
  // rights are not there before the stall is shown.
  form.BagCells[1]->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(Notes().back(), "你不是贩卖摊主人 无法点选此栏位") << "before the stall is shown";
  form.ShowStall();
  EXPECT_EQ(form.List.VisibleRows, 7);
  form.Pager.Down();
  EXPECT_EQ(form.List.TopRow, 0) << "seven rows do not scroll";
  EXPECT_EQ(form.Pager.Thumb->Top, Tmir_ChandleryForm::kThumbStart);

  form.BagCells[0]->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(HousingInputForm(), nullptr) << "an empty cell offers nothing";
  ASSERT_NE(GameCursor(), nullptr);
  // A hot key is put on the cursor first, to show that offering an item drops it.
  GameCursor()->HotKeySlot = 3;
  form.BagCells[1]->MouseLeftDown({}, 0, 0);
  ASSERT_NE(HousingInputForm(), nullptr);
  EXPECT_EQ(GameCursor()->HotKeySlot, kNoHotKeySlot) << "the cursor carries no hot key";
  EXPECT_EQ(Home().InputKind, 5);
  EXPECT_EQ(Home().StallItemId, 10006);
  EXPECT_EQ(Home().StallItemValue, 3);
  HousingInputForm()->Input->SetText("500");
  HousingInputForm()->Confirm();
  // Seven rows are taken, so the new one is 08. Then come the item 1627 (10006), the value 0300,
  // the sub-value 01 and the price f4010000 (500).
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e15081627030001f4010000"}) << "row 8 of the stall";

  // Row 4 counts from 0 on the screen, but the row to remove counts from 1, hence 5.
  const auto [x, y] = NameOfRow(form.Left + 395, form.Top + 87, 4);
  form.MouseLeftDown({}, x, y);
  EXPECT_EQ(Home().ConfirmKind, 5);
  EXPECT_EQ(Home().SellRowToRemove, 5);
  EXPECT_NE(HousingConfirmForm(), nullptr);
  form.Close();
  EXPECT_EQ(Sent().back(), "9e1c");
}

TEST_F(HomeStallWindowsTest, TheBuyersPressesChooseRowsIntoTheCells) {
  StandInHouse(false);
  Home().SellRowCount = 12;
  Tmir_Chandlery_BuyerForm& form = OpenChandleryBuyerForm();
  for (int i = 0; i < 12; ++i)
    form.List.Rows[static_cast<std::size_t>(i)] = SellRow{Bytes("Row"), static_cast<std::uint16_t>(10001 + i), 1, 0, 0, 100, 1, 0, static_cast<std::uint8_t>(i + 1)};
  form.ShowStall();
  EXPECT_EQ(Home().ItemCellContext, 3);
  // The third press finds the list at its end: 12 rows less the 10 shown leave a top row of 2 at
  // most.
  form.Pager.Down();
  form.Pager.Down();
  form.Pager.Down();
  EXPECT_EQ(form.List.TopRow, 2) << "twelve rows scroll by two";
  const auto [x, y] = NameOfRow(form.Left + 135, form.Top + 79, 1);
  form.MouseLeftDown({}, x, y);
  // Shown row 1 under a top row of 2 is list index 3, counted from 0. Its item is 10001 + 3 =
  // 10004.
  EXPECT_EQ(form.ClickedRow, 3);
  EXPECT_EQ(form.PurchaseTotal, 100);
  const std::optional<StallCellEntry> first = FurnitureCellPortSet().stallEntry(0);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->ItemId, 10004);
  // One press fills one cell, so the second is still empty.
  EXPECT_FALSE(FurnitureCellPortSet().stallEntry(1).has_value());
  form.Close();
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e1c"}) << "leaving tells the server";
  EXPECT_EQ(ChandleryBuyerForm(), nullptr);
}

TEST_F(HomeStallWindowsTest, TheGameTableStartsTheGameOfThePressedRow) {
  // Row and game number drift apart where a number is left out: 10 is skipped after row 9, and 17
  // after row 15. Row 19 therefore starts game 21, which is Names[18] below.
  const std::pair<int, int> rows[] = {{1, 1}, {9, 9}, {10, 11}, {15, 16}, {16, 18}, {30, 32}};
  for (const auto& [row, game] : rows) EXPECT_EQ(GameOfBoardRow(row), game) << row;
  RegisterGameBoard();
  OpenGameBoard();
  Tmir_Game_BoardForm* board = GameBoardForm();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(Home().PlayedFromHome);
  EXPECT_EQ(board->TotalRows, 30);
  // Game 21 under its own name, as the list of mini-games gives it.
  ASSERT_GE(board->Names.size(), 19u);
  EXPECT_EQ(board->Names[18], Bytes("21. 赌单双"_gbk));
  // The engraving game and the token search under the names the game list gives them: five and
  // four double-byte characters, so their click areas are as wide as the board's rows.
  EXPECT_EQ(board->Names[8], Bytes(" 9. 绝情谷刺字"_gbk));
  EXPECT_EQ(board->Names[19], Bytes("22. 找玄铁令"_gbk));
  // Here a press moves one row, not a page of ten as in the buy-up list.
  for (int i = 0; i < 5; ++i) board->Pager.Down();
  EXPECT_EQ(board->FirstRow, 5);
  // " 6. 切纸" is eight bytes: its text ends at Left + 96.
  board->MouseLeftDown({}, board->Left + 100, board->Top + 90);
  EXPECT_EQ(GameBoardForm(), board) << "right of a short text starts nothing";
  // With the first shown row at index 5, the press at the top of the list hits the sixth row, and
  // up to row 9 the game has the row's own number.
  board->MouseLeftDown({}, board->Left + 40, board->Top + 90);
  EXPECT_EQ(Scene().MiniGameId, 6);
  EXPECT_EQ(GameBoardForm(), nullptr);
  Frame();
  OpenGameBoard();
  // Opening has already listed the 30 games, and ShowGameList does not clear them, so a caller who
  // lists again on an open board gets each one twice.
  GameBoardForm()->ShowGameList();
  EXPECT_EQ(GameBoardForm()->TotalRows, 60) << "a second listing appends";
}

}  // namespace
}  // namespace xv::test
