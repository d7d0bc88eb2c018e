// The list-box variants: paged rows, the recipe list's choice and tooltip rows, the display-only
// store list and the store-or-withdraw menu.
#include "ui/vex_list_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/qe_form.h"

namespace xv {
namespace {

// Paint handler with a fixed mouse position that keeps the last object to claim the hit. Nothing
// resets hit between passes, so a null after several passes means that none of them claimed it.
class PointerAt final : public PaintHandler {
 public:
  PointerAt(std::int32_t x, std::int32_t y) : x_(x), y_(y) {}
  std::int32_t PaintMouseX() const override { return x_; }
  std::int32_t PaintMouseY() const override { return y_; }
  void ClaimHit(HitObject* object) override { hit = object; }
  HitObject* hit = nullptr;

 private:
  std::int32_t x_, y_;
};

// Builds a shown box at the fixed place the click coordinates in these tests rely on. CharHeight
// must stay equal to the 18 used in RowY, or the clicks land on other rows.
template <class Box>
Box& MakeBox(Tqe_Form& form, int items) {
  Box& box = form.NewChild<Box>();
  box.SetBounds(40, 44, 260, 180);
  box.CharHeight = 18;
  box.SetVisible(true);
  for (int i = 0; i < items; ++i) box.Items.push_back("item" + std::to_string(i));
  return box;
}

// Row r's text starts at (box left + dx, box top + r x 18 + 10); the form stands at (0, 0).
constexpr std::int32_t RowY(int r) { return 44 + r * 18 + 10 + 4; }

TEST(VexListBoxes, ARecipeListOnPage1ChoosesByItsRowOfThePage) {
  Tqe_Form form;
  TVex_ListBox3& list = MakeBox<TVex_ListBox3>(form, 20);
  std::int32_t page = 1, chosenIndex = 255;
  std::vector<std::int32_t> chosen, selected;
  list.Pager.page = [&] { return page; };
  list.Pager.chosenIndex = [&] { return chosenIndex; };
  // Stores the choice where the chosenIndex callback reads it, so the second paint pass finds item
  // 16 already chosen and does not choose it again.
  list.Pager.choose = [&](std::int32_t i) {
    chosen.push_back(i);
    chosenIndex = i;
  };
  list.OnSelect = [&](std::int32_t i) { selected.push_back(i); };
  // The click records the row within the page, 2. The paint passes below turn it into an item of
  // the whole list, with 14 items to a page.
  list.MouseLeftDown({}, 40 + 10 + 4, RowY(2));
  EXPECT_EQ(list.ItemIndex, 2);
  PointerAt away(0, 0);
  list.PaintAndHitTest(away);
  list.PaintAndHitTest(away);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{16})) << "item 14 + 2, chosen once";
  EXPECT_EQ(selected, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(away.hit, nullptr);
  // A click beside the rows takes the row under the tooltip.
  PointerAt onRow(40 + 10 + 4, RowY(5));
  list.PaintAndHitTest(onRow);
  // HoverRow counts through the whole list, 14 + 5 = 19, while ItemIndex counts within the page.
  // That is why the next click yields 5.
  EXPECT_EQ(list.HoverRow, 19);
  EXPECT_EQ(onRow.hit, &list);
  // This point is level with row 8, but page 1 holds only items 14 to 19, rows 0 to 5, so no row
  // of its own can be taken.
  list.MouseLeftDown({}, 40 + 250, 44 + 170);
  EXPECT_EQ(list.ItemIndex, 5);
  list.PaintAndHitTest(away);
  EXPECT_EQ(list.HoverRow, -1) << "off all rows: the tooltip row is gone";
  list.SetBounds(40, 44, 260, 180);
  EXPECT_EQ(list.HoverRow, -1);
}

TEST(VexListBoxes, TheStoreListNeverTakesTheMouse) {
  Tqe_Form form;
  TVex_ListBox6& store = MakeBox<TVex_ListBox6>(form, 3);
  // The point lies on the first row of both boxes, so a null hit comes from the list type and not
  // from a miss.
  PointerAt inside(60, RowY(0));
  store.PaintAndHitTest(inside);
  EXPECT_EQ(inside.hit, nullptr);
  TROV_ListBox6& home = MakeBox<TROV_ListBox6>(form, 3);
  home.PaintAndHitTest(inside);
  EXPECT_EQ(inside.hit, nullptr);
}

TEST(VexListBoxes, TheStoreMenuActsOnItsFirstTwoRowsAndAlwaysCloses) {
  Tqe_Form form;
  TVex_ListBox7& menu = MakeBox<TVex_ListBox7>(form, 3);
  std::vector<std::string> log;
  menu.openBankItemWindow = [&] { log.push_back("bank"); };
  menu.askContainers = [&] { log.push_back("containers"); };
  menu.closeMenu = [&] { log.push_back("close"); };
  menu.OnSelect = [&](std::int32_t i) { log.push_back("select " + std::to_string(i)); };
  menu.MouseLeftDown({}, 44, RowY(2));
  menu.MouseLeftDown({}, 44, RowY(0));
  menu.MouseLeftDown({}, 250, RowY(0));  // inside the box, beside the rows
  // Row 2 has no action of its own, so it only selects and closes. Row 0 runs its action before
  // the selection and the close. The click beside the rows reports the kept row 0 again without
  // repeating "bank".
  EXPECT_EQ(log, (std::vector<std::string>{"select 2", "close", "bank", "select 0", "close", "select 0", "close"}));
}

TEST(VexListBoxes, PartListsPickTheChosenPartWhileTheirFlagAllows) {
  Tqe_Form form;
  TVex_ListBox5& parts = MakeBox<TVex_ListBox5>(form, 12);
  std::int32_t flag = 5, page = 1;
  std::vector<std::int32_t> picked;
  parts.Pager.page = [&] { return page; };
  parts.Pager.pickFlag = [&] { return flag; };
  parts.Pager.setPickFlag = [&](std::int32_t f) { flag = f; };
  parts.Pager.pickListPart = [&](std::int32_t i) { picked.push_back(i); };
  // The click clears the flag from 5 to 0, and the paint pass that follows then picks. These pages
  // hold 10 items, so row 1 of page 1 is item 11.
  parts.MouseLeftDown({}, 44, RowY(1));
  EXPECT_EQ(flag, 0);
  PointerAt away(0, 0);
  parts.PaintAndHitTest(away);
  EXPECT_EQ(picked, (std::vector<std::int32_t>{11}));
  // Row 3 would be item 10 + 3 = 13, past the end of a 12-item list, so nothing more is picked.
  parts.ItemIndex = 3;  // page 1 holds items 10 and 11 only
  parts.PaintAndHitTest(away);
  EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
}  // namespace xv
