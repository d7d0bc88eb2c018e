// Message 180's hall windows of the window layer: the bid list (sub-code 1), opened once with
// the hall's title and the records to the first cut one, and the donation grid (sub-code 4),
// opened in its hall layout or refreshed with the hall's new totals.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "messages/family_common.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/ods_item_form.h"
#include "windows/org_compete_price.h"

namespace xv::test {
namespace {

using namespace xv::literals;

Bytes Price(std::int64_t v) {
  Bytes out;
  for (int i = 0; i < 8; ++i) out += static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
  return out;
}

Bytes Bid(std::string_view name, std::int64_t price) {
  return Bytes(1, static_cast<char>(name.size())) + Bytes(name) + Price(price);
}

class HallBidWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterHallBidWindows(router);
  }
  void TearDown() override {
    if (TOds_OrgCompetePrice* bids = OrgCompetePrice()) bids->CloseWindow();
    if (TOds_ItemForm* form = ItemForm()) form->CloseWindow();
    Frame();
    DestroyUiSystem();
  }
  void Send(const Bytes& body) { router.RouteBody(ctrl, body); }
  static void Frame() {
    if (Tqe_MenuHandler* handler = MenuHandler()) {
      handler->ProcessQueues();
      handler->PaintWindows();
    }
  }
  ToolkitScope toolkit;
  SubCodeRouter router;
  Tqe_StageCtrl ctrl;
};

TEST_F(HallBidWindowsTest, TheBidListOpensOnceWithItsRows) {
  Send(Bytes{1, 2} + Bid("abc", 5000000000LL) + Bid("de", 7) + Bytes{4, 'x'});
  ASSERT_NE(OrgCompetePrice(), nullptr);
  TOds_OrgCompetePrice& bids = *OrgCompetePrice();
  EXPECT_EQ(bids.Title, std::string("「贪狼城」竞标情况"_gbk));
  EXPECT_EQ(bids.Names, (std::vector<std::string>{"1_abc", "2_de"}));
  EXPECT_EQ(bids.Prices, (std::vector<std::string>{"5000000000", "7"}));
  EXPECT_EQ(bids.VisibleRows, 2);
  EXPECT_TRUE(bids.Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, &bids);
  Frame();
  // An open list ignores the next one.
  Send(Bytes{1, 3} + Bid("zz", 1));
  EXPECT_EQ(bids.Names.size(), 2u);
  // A press on the second row selects it; below the rows nothing.
  EXPECT_EQ(bids.RowAt(90, 132), 1);
  EXPECT_EQ(bids.RowAt(90, 152), -1);
  bids.MouseLeftDown({}, bids.Left + 90, bids.Top + 132);
  EXPECT_EQ(bids.SelectedRow, 1);
  bids.CloseWindow();
  EXPECT_EQ(OrgCompetePrice(), nullptr);
  Frame();

  // Fifteen bids show eleven rows.
  Bytes many{1, 1};
  for (int i = 0; i < 15; ++i) many += Bid("o", i);
  Send(many);
  ASSERT_NE(OrgCompetePrice(), nullptr);
  TOds_OrgCompetePrice& list = *OrgCompetePrice();
  EXPECT_EQ(list.RowCount, 15);
  EXPECT_EQ(list.VisibleRows, TOds_OrgCompetePrice::kShownRows);
  Frame();
  // The down button stops with the last row at the bottom (top row 4), the thumb at the track's
  // end; the up button and a press on the track above the thumb go back a row each.
  for (int i = 0; i < 6; ++i) list.DownButton->OnClick();
  EXPECT_EQ(list.TopRow, 4);
  EXPECT_EQ(list.Thumb->Top, 305);
  EXPECT_EQ(list.RowAt(90, 112), 4) << "the rows follow the top row";
  list.UpButton->OnClick();
  EXPECT_EQ(list.TopRow, 3);
  list.MouseLeftDown({}, list.Left + 525, list.Top + 120);
  EXPECT_EQ(list.TopRow, 2);
  EXPECT_EQ(list.Thumb->Top, 100 + 205 * 2 / 4);
  list.MouseLeftDown({}, list.Left + 525, list.Top + 300);
  EXPECT_EQ(list.TopRow, 3);
  // The dragged thumb at the track's start shows the first rows.
  list.Thumb->SetTop(100);
  list.Thumb->OnMove();
  EXPECT_EQ(list.TopRow, 0);
  for (int i = 0; i < 2; ++i) list.UpButton->OnClick();
  EXPECT_EQ(list.TopRow, 0);
  Frame();
}

TEST_F(HallBidWindowsTest, AShortListDoesNotScroll) {
  Send(Bytes{1, 1} + Bid("a", 1) + Bid("b", 2) + Bid("c", 3));
  ASSERT_NE(OrgCompetePrice(), nullptr);
  TOds_OrgCompetePrice& list = *OrgCompetePrice();
  list.DownButton->OnClick();
  list.UpButton->OnClick();
  EXPECT_EQ(list.TopRow, 0);
  EXPECT_EQ(list.Thumb->Top, 100);
}

TEST_F(HallBidWindowsTest, DonationsOpenTheHallLayoutOrRefreshIt) {
  Send(Bytes{4} + Bytes{10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0});
  ASSERT_NE(ItemForm(), nullptr);
  TOds_ItemForm* form = ItemForm();
  EXPECT_EQ(form->Layout, kHallDonationLayout);
  EXPECT_EQ(form->HallTotals[3], 40);
  Frame();
  // An item waiting in a drop cell stays there and out of the grid.
  form->Entries[3][0] = {44151, 0, 0, 0, kEntryPlaced};
  form->Counts[3] = 1;
  form->DropCells[0]->ItemId = 44151;
  Send(Bytes{4} + Bytes{11, 0, 0, 0, 21, 0, 0, 0, 31, 0, 0, 0, 41, 0, 0, 0});
  EXPECT_EQ(ItemForm(), form);
  EXPECT_EQ(form->HallTotals[0], 11);
  EXPECT_EQ(form->HallTotals[3], 41);
  EXPECT_EQ(form->Entries[3][0].mark, kEntryPlaced);
  EXPECT_EQ(form->Counts[3], 1);
  EXPECT_EQ(form->DropCells[0]->ItemId, 44151);
}

}  // namespace
}  // namespace xv::test
