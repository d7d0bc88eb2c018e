// The shared service list: reset, layout of both modes, choices, locks and the delayed tooltip.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "support/ui/shown_window_test.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/ods_form.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

// Keeps one form registered with the handler for the length of a test, so that frames and the
// mouse position reach it. The form is a member and dies with the fixture, which is why the
// destructor takes it out of the handler first. The callbacks set by Fill record what was chosen
// for the tests to compare.
class OdsFormTest : public test::ShownWindowTest {
 protected:
  OdsFormTest() { handler->AddWindow(&form); }
  ~OdsFormTest() override { handler->RemoveWindow(&form); }

  // A list of `rows` rows "row N" at (100, 50), 300 x 400, shown in `mode`.
  void Fill(int rows, std::uint8_t mode) {
    // SetBounds must come first because it empties the list, and it is ignored while the list is
    // shown, so a list that is still open has to be closed before it is filled again.
    form.SetBounds(100, 50, 300, 400);
    form.OnRowChosen = [this](std::int32_t row) {
      chosen.push_back(row);
      // Taken inside the callback, since the state after the click could not tell whether the list
      // closed before or after the call.
      shownAtCallback = form.Shown;
    };
    form.OnRowRightChosen = [this](std::int32_t row) { rightChosen.push_back(row); };
    for (int i = 1; i <= rows; ++i) form.AddLine("row " + std::to_string(i));
    form.ShowList(mode);
  }
  // A point inside the drawn row at slot `slot` for the row with index `index`.
  std::pair<int, int> RowPoint(int index, int slot) const {
    // The left edge belongs to the row itself but the top belongs to the slot it is drawn in. The
    // two numbers differ once the list is scrolled: with TopRow 3, index 3 sits in slot 0.
    return {form.Left + form.RowLefts[static_cast<std::size_t>(index)] + 2,
            form.Top + form.TextTop + form.RowHeight * slot + 2};
  }

  TOds_Form form;
  std::vector<std::int32_t> chosen, rightChosen;
  // Starts as true so that a test expecting false fails when the callback never runs.
  bool shownAtCallback = true;
};

TEST_F(OdsFormTest, ResetStartsANewListButKeepsWhatSurvives) {
  form.SetBounds(10, 20, 300, 400);
  form.Header1 = "old";
  form.Context = 7;
  form.Context2 = 8;
  form.PictureName = "cwugon1";
  form.AddLine("x");
  form.Values1.push_back(1);
  form.SetBounds(100, 50, 300, 400);
  EXPECT_TRUE(form.Header1.empty());
  EXPECT_EQ(form.Context, 0);
  EXPECT_EQ(form.Context2, 8);
  EXPECT_EQ(form.PictureName, "cwugon1");
  EXPECT_TRUE(form.Rows.empty() && form.RowLefts.empty() && form.Values1.empty());
  // Child positions are relative to the window: 277 is 23 short of the width of 300, and the
  // window's own left of 100 is not added.
  EXPECT_EQ(form.CloseButton->Left, 277);
  EXPECT_EQ(form.ScrollBar->Up()->Left, 277);
  EXPECT_EQ(form.ScrollBar->Up()->Top, 70);
  form.ShowList(1);
  form.SetBounds(0, 0, 10, 10);  // ignored while shown
  EXPECT_EQ(form.Width, 300);
  // Showing the list makes it the handler's modal window, and closing it has to give that up
  // again.
  EXPECT_TRUE(handler->ModalWindow == &form);
  form.CloseList();
  EXPECT_FALSE(form.Visible);
  EXPECT_TRUE(handler->ModalWindow == nullptr);
}

TEST_F(OdsFormTest, EmptyListsOfBothModes) {
  Fill(0, 1);
  // Mode 1 shares the height out among the rows, so an empty list needs its own result, 0, instead
  // of a division by the row count.
  EXPECT_EQ(form.RowHeight, 0);
  EXPECT_EQ(form.TextTop, 80);
  Frame();
  form.CloseList();
  Fill(0, 2);
  EXPECT_EQ(form.ScrollBar->RowCount, 0);
  EXPECT_EQ(form.TextTop, 90);
  Frame();
}

TEST_F(OdsFormTest, ModeOneLayoutAndChoiceClosesBeforeTheCallback) {
  Fill(5, 1);
  // Five rows share 400 - 110 = 290 pixels, 58 each. "row 1" is five characters of 8 pixels, so
  // centring it in 300 puts it at (300 - 40) / 2 = 130.
  EXPECT_EQ(form.RowHeight, (400 - 110) / 5);
  EXPECT_EQ(form.RowLefts[0], (300 - 8 * 5) / 2);
  const auto [x, y] = RowPoint(2, 2);
  form.MouseLeftDown({}, x, y);
  // Index 2 is reported as 3: chosen rows count from 1, while RowLefts and Rows count from 0.
  EXPECT_EQ(chosen, std::vector<std::int32_t>{3});
  EXPECT_FALSE(shownAtCallback);
  EXPECT_FALSE(form.Shown);
  EXPECT_EQ(form.ChosenRow, 3);
}

TEST_F(OdsFormTest, ChoiceKeepsTheListOpenWithoutTheCloseFlag) {
  form.SetBounds(100, 50, 300, 300);
  form.CloseOnChoice = false;
  form.OnRowChosen = [this](std::int32_t row) {
    chosen.push_back(row);
    shownAtCallback = form.Shown;
  };
  form.AddLine("one");
  form.ShowList(1);
  const auto [x, y] = RowPoint(0, 0);
  form.MouseLeftDown({}, x, y);
  EXPECT_EQ(chosen, std::vector<std::int32_t>{1});
  EXPECT_TRUE(shownAtCallback);
  form.MouseLeftDown({}, 0, 0);  // outside every row
  // A click that hits no row replaces the earlier choice of 1 with -1, so ChosenRow does not keep
  // an old row.
  EXPECT_EQ(form.ChosenRow, -1);
}

TEST_F(OdsFormTest, LockedRowsRefuseOnlyTheLeftButton) {
  Fill(12, 1);
  form.RowLocks = true;
  // RowLocked counts from 0, so entry 1 locks row 2. The left click is then swallowed with the
  // list still open, while the right click on the same point reports row 2.
  form.RowLocked[1] = 1;
  auto [x, y] = RowPoint(1, 1);
  form.MouseLeftDown({}, x, y);
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(form.Shown);
  form.MouseRightDown({}, x, y);
  EXPECT_EQ(rightChosen, std::vector<std::int32_t>{2});
  Fill(12, 1);
  form.RowLocks = true;
  form.RowLocked.fill(1);
  std::tie(x, y) = RowPoint(10, 10);  // row 11 cannot be locked
  form.MouseLeftDown({}, x, y);
  EXPECT_EQ(chosen, std::vector<std::int32_t>{11});
  EXPECT_FALSE(form.RowLocks);  // closing clears the locks
}

TEST_F(OdsFormTest, ScrolledRowsCountFromTheWholeList) {
  Fill(30, 2);
  EXPECT_EQ(form.RowHeight, 20);
  // Mode 2 has a fixed row height of 20, so 279 pixels hold 13 whole rows and the rest of the 30
  // are reached by scrolling.
  EXPECT_EQ(form.ScrollBar->VisibleRows, (400 - 121) / 20);
  std::vector<std::int32_t> hovered;
  form.OnRowHover = [&](std::int32_t i) { hovered.push_back(i); };
  form.ScrollBar->TopRow = 3;
  form.ScrollBar->SetCount(30);
  const auto [x, y] = RowPoint(3, 0);
  handler->SetMousePos(x, y);
  Frame();
  ASSERT_FALSE(hovered.empty());
  // The hover callback gets the index from 0 and the choice callback the row from 1, so the same
  // point gives 3 here and 4 below. Both include the scrolled-off rows.
  EXPECT_EQ(hovered.back(), 3);
  EXPECT_EQ(form.HoverIndex, 3);
  form.MouseLeftDown({}, x, y);
  EXPECT_EQ(chosen, std::vector<std::int32_t>{4});
}

TEST_F(OdsFormTest, TextTopAndRowHeightRules) {
  Fill(3, 2);
  // Mode 2 keeps its text top of 90 and refuses a row height of 0, while mode 1 below accepts a
  // new text top of 40.
  form.SetTextTop(5);
  EXPECT_EQ(form.TextTop, 90);
  form.SetRowHeight(0);
  EXPECT_EQ(form.RowHeight, 20);
  form.CloseList();
  Fill(3, 1);
  form.SetTextTop(40);
  EXPECT_EQ(form.TextTop, 40);
}

TEST_F(OdsFormTest, ShiftedScrollBarMovesTheFirstRow) {
  form.SetBounds(100, 50, 300, 400);
  const int upLeft = form.ScrollBar->Up()->Left, upTop = form.ScrollBar->Up()->Top;
  const int downLeft = form.ScrollBar->Down()->Left, downTop = form.ScrollBar->Down()->Top;
  form.ShiftScrollBar(-2, -28);
  form.AddLine("a");
  form.ShowList(2);
  // The vertical shift moves the first row along with the Up button: 90 - 28 = 62. The Down button
  // follows only sideways, so the distance between the two buttons grows by 28.
  EXPECT_EQ(form.TextTop, 62);
  EXPECT_EQ(form.ScrollBar->Up()->Left, upLeft - 2);
  EXPECT_EQ(form.ScrollBar->Up()->Top, upTop - 28);
  EXPECT_EQ(form.ScrollBar->Down()->Left, downLeft - 2);
  EXPECT_EQ(form.ScrollBar->Down()->Top, downTop);
  form.CloseList();
  form.SetBounds(100, 50, 300, 400);
  // The new bounds have undone the earlier shift. Moving the button from 277 by -400 would put it
  // at -123, so the whole call is dropped.
  form.ShiftScrollBar(-400, 0);  // would leave the window: nothing
  EXPECT_EQ(form.ScrollBar->Up()->Left, upLeft);
}

TEST_F(OdsFormTest, FieldsBeyondOneByteAreRangeErrors) {
  form.SetBounds(100, 50, 600, 400);  // an empty title 600 wide puts it at 300
  EXPECT_THROW(form.ShowList(1), RangeError);
  form.CloseList();
  form.SetBounds(100, 50, 300, 400);
  form.AddLine("a");  // one row in 290 pixels is fine, in 400 it is not
  // Height is set directly because SetBounds would drop the row just added. The single row would
  // then be 500 - 110 = 390 high, more than the 255 a byte can hold.
  form.Height = 500;
  EXPECT_THROW(form.ShowList(1), RangeError);
  form.CloseList();
  EXPECT_THROW(form.ArmTooltip(300), RangeError);
  EXPECT_THROW(form.ArmTooltip(-1), RangeError);
}

TEST_F(OdsFormTest, TooltipShowsAfterTheDelayAndClearsOffTheRows) {
  std::vector<std::uint16_t> shownItems;
  std::vector<std::int32_t> prices;
  // The hook is global and captures locals of this test by reference, so it must be cleared before
  // the test ends.
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t price) {
    shownItems.push_back(id);
    prices.push_back(price);
  });
  Fill(3, 2);
  form.ItemTooltips = true;
  form.TooltipEntries[1] = {77, 2, 3};
  form.OnRowHover = [&](std::int32_t i) { form.ArmTooltip(i); };
  const auto [x, y] = RowPoint(1, 1);
  handler->SetMousePos(x, y);
  // The test sets the clock itself, which makes the delay exact: armed at 1000, the tooltip is
  // still pending at 1400 and appears at 1401, so more than 400 must have passed.
  FrameClock = 1000;
  Frame();
  EXPECT_TRUE(form.TooltipPending);
  FrameClock = 1400;
  Frame();
  EXPECT_TRUE(shownItems.empty());
  FrameClock = 1401;
  Frame();
  EXPECT_EQ(shownItems, std::vector<std::uint16_t>{77});
  EXPECT_EQ(prices, std::vector<std::int32_t>{-1});  // a list entry has no price to show
  Frame();  // once per row
  EXPECT_EQ(shownItems.size(), 1u);
  // Leaving the rows resets the index to -1, so no row stays armed.
  handler->SetMousePos(0, 0);
  Frame();
  EXPECT_EQ(form.TooltipIndex, -1);
  SetItemInfoHook(nullptr);
}

// The colours a frame left in a text's 16-pixel-high rectangle: its font and back colours.
std::set<std::uint16_t> ColoursIn(const Tqe_PlainPic& canvas, std::int32_t left, std::int32_t top, std::int32_t width) {
  std::set<std::uint16_t> colours;
  for (std::int32_t y = top; y < top + 16; ++y)
    for (std::int32_t x = left; x < left + width; ++x)
      if (canvas.Pixel(x, y) != 0) colours.insert(canvas.Pixel(x, y));
  return colours;
}

TEST_F(OdsFormTest, RowsPaintInTheirColoursPlainHoveredZonedAndUnderTheTabs) {
  Fill(10, 1);
  // A fixed left edge replaces the centring, so rowColours can look at the same x for each row.
  form.RowLeft = 20;
  Tqe_PlainPic& canvas = scope.canvas();
  const auto paint = [&](std::int32_t mouseX, std::int32_t mouseY) {
    // Each paint starts from a blank canvas, or colours of the previous look would remain and be
    // counted.
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
      for (std::int32_t x = 0; x < canvas.Width(); ++x) canvas.Pixel(x, y) = 0;
    handler->SetMousePos(mouseX, mouseY);
    Frame();
  };
  const auto rowColours = [&](int index) {
    return ColoursIn(canvas, form.Left + 20, form.Top + form.TextTop + form.RowHeight * index,
                     8 * static_cast<std::int32_t>(form.Rows[static_cast<std::size_t>(index)].text.size()));
  };
  // Font and back colour of each look (0 back is transparent).
  const std::set<std::uint16_t> plain{31}, onRed{0xFFFF, 0xF800}, onBlue{0xFFFF, 0x001F}, hovered{0x07E0, 0xF800},
      note{0xFFFF, 0xAAA0};
  // Ten rows share 290 pixels, 29 each, so the note starts 11 * 29 + 5 = 324 pixels below the text
  // top, clear of the last row.
  const std::int32_t noteTop = form.Top + form.TextTop + 11 * form.RowHeight + 5;

  paint(0, 0);  // off every row
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rowColours(i), plain) << "row " << i + 1;
  EXPECT_TRUE(ColoursIn(canvas, form.Left, noteTop, 450).empty());

  form.Layout = 1;  // zone colours: rows 3, 4 and 6..8, and the note below the list
  paint(0, 0);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(rowColours(i), i == 2 || i == 3 ? onRed : i >= 5 && i <= 7 ? onBlue : plain) << "row " << i + 1;
  EXPECT_EQ(ColoursIn(canvas, form.Left, noteTop, 450), note);

  // The hover colours win over the zone colours on row 3 alone; row 4, in the same zone, stays on
  // red.
  paint(form.Left + 22, form.Top + form.TextTop + form.RowHeight * 2 + 2);  // over row 3
  EXPECT_EQ(rowColours(2), hovered);
  EXPECT_EQ(rowColours(3), onRed);

  form.HoverHighlight = false;  // no highlight: neither the hover nor the zones
  paint(form.Left + 22, form.Top + form.TextTop + form.RowHeight * 2 + 2);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rowColours(i), plain) << "row " << i + 1;
  EXPECT_TRUE(ColoursIn(canvas, form.Left, noteTop, 450).empty());

  // The four tabs at their fixed screen places, the chosen one on red, the others on green (the
  // test glyphs hold no Chinese characters, so only the backs show).
  form.Layout = 2;
  form.TabIndex = 2;
  paint(0, 0);
  const std::set<std::uint16_t> red{0xF800}, green{0x07E0};
  // The tabs lie at x 418, 478, 538 and 598 on the screen; the form's own position plays no part
  // in it.
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(ColoursIn(canvas, 418 + 60 * (t - 1), 147, 32), t == 2 ? red : green) << "tab " << t;
}

// Every picture number a name gives is drawn, the first of the menu archive (number 0) too; a
// name that names no picture leaves -1 and nothing.
TEST_F(OdsFormTest, TheBackgroundIsAnyPictureTheNameGives) {
  Tqe_PlainPic& canvas = scope.canvas();
  const auto drawn = [&] {
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
      for (std::int32_t x = 0; x < canvas.Width(); ++x) canvas.Pixel(x, y) = 0;
    Frame();
    return !ColoursIn(canvas, form.Left, form.Top, 10).empty();
  };
  for (const test::MrgEntrySpec& picture : test::ListControlPictures())
    if (MenuPicture(picture.name) == 0) form.PictureName = Bytes(picture.name);
  // Without a picture numbered 0 the test would prove nothing, so it stops here. The name set
  // above lasts through Fill because SetBounds keeps PictureName.
  ASSERT_FALSE(form.PictureName.empty());
  Fill(0, 1);
  ASSERT_EQ(form.Picture, 0);
  EXPECT_TRUE(drawn());
  form.CloseList();
  form.PictureName = "nothing";
  Fill(0, 1);
  EXPECT_EQ(form.Picture, -1);
  EXPECT_FALSE(drawn());
}

// The exchange offers (item id, batch, price, stock) of items of the categories 12, 5, 45, 34,
// 40 and 20, an unknown item and a cut-off last offer.
class OdsExchangeTabTest : public OdsFormTest {
 protected:
  // Fills the global item tables with ids 101 to 106 at entries 1 to 6, with full values 50 to 55,
  // and then packs the offers one after another in the order item id, batch, price, stock.
  OdsExchangeTabTest() {
    const std::array<std::pair<std::uint8_t, std::string_view>, 6> items = {
        {{12, "铁甲"_gbk}, {5, "长剑"_gbk}, {45, "精铁"_gbk}, {34, "木材"_gbk}, {40, "令牌"_gbk}, {20, "药丸"_gbk}}};
    for (std::uint16_t i = 0; i < items.size(); ++i) {
      ItemData& record = ItemTable[i + 1u];
      record.id = static_cast<std::uint16_t>(101 + i);
      record.kind = items[i].first;
      record.fullValue = static_cast<std::uint8_t>(50 + i);
      record.name.Assign(items[i].second);
      ItemIndexMap[record.id] = static_cast<std::uint16_t>(i + 1);
    }
    ItemCount = items.size();
    const auto offer = [this](std::uint16_t id, std::uint8_t batch, std::uint16_t price, std::uint16_t stock) {
      form.TabData += PackWord(id) + Bytes(1, static_cast<char>(batch)) + PackWord(price) + PackWord(stock);
    };
    offer(101, 1, 30, 7);
    offer(102, 2, 5, 100);
    offer(103, 0, 1200, 3);
    offer(104, 1, 8, 65535);
    offer(105, 1, 1, 1);
    offer(106, 3, 2, 2);
    offer(999, 1, 1, 1);
    form.TabData += "\x66\x00\x01";
  }
  // The item tables outlive the fixture, so they are reset to keep these items out of other tests.
  ~OdsExchangeTabTest() override { ResetItemTables(); }
};

TEST_F(OdsExchangeTabTest, TabsFillTheirCategoriesAtFixedPlaces) {
  Fill(2, 2);
  form.Layout = 2;
  // Starts scrolled so that the check for TopRow 0 in the loop shows that choosing a tab goes back
  // to the top.
  form.ScrollBar->TopRow = 1;
  // An expected row: number and name in 20, price and "点" in 8, "/" batch "个", the stock in 13
  // (12 for a batch above 1).
  const auto row = [](int k, std::string_view name, int price, int batch, int stock) {
    // Widths count bytes, and a Chinese character takes two in GBK. For tab 1, the number and name
    // use 6 of 20 bytes, the price 3 of 8, and the stock 100 is set right in 12 because the batch
    // is 2.
    std::string left = std::to_string(k) + "." + std::string(name);
    left += std::string(20 - left.size(), ' ');
    std::string cost = std::to_string(price);
    cost += "点"_gbk;
    const std::string count = std::to_string(stock);
    return left + std::string(8 - cost.size(), ' ') + cost + "/" + std::to_string(batch) + std::string("个"_gbk) +
           std::string((batch <= 1 ? 13 : 12) - count.size(), ' ') + count;
  };
  struct Case {
    int tab;
    std::vector<std::string> rows;
    std::vector<std::int32_t> ids, qualities;
  };
  // Tab 1 takes category 5, tab 2 category 12, tab 3 category 20, and tab 4 both 45 and 34. Item
  // 105 of category 40, the unknown 999 and the cut-off offer must appear under no tab. Row
  // numbers start at 1 again in each tab.
  std::vector<Case> cases;
  cases.push_back({1, {row(1, "长剑"_gbk, 5, 2, 100)}, {102}, {51}});
  cases.push_back({2, {row(1, "铁甲"_gbk, 30, 1, 7)}, {101}, {50}});
  cases.push_back({3, {row(1, "药丸"_gbk, 2, 3, 2)}, {106}, {55}});
  cases.push_back({4, {row(1, "精铁"_gbk, 1200, 0, 3), row(2, "木材"_gbk, 8, 1, 65535)}, {103, 104}, {52, 53}});
  for (const Case& c : cases) {
    form.MouseLeftDown({}, 418 + 60 * (c.tab - 1) + 3, 150);
    EXPECT_EQ(form.TabIndex, c.tab);
    std::vector<std::string> rows;
    for (const OdsRow& row : form.Rows) rows.push_back(row.text);
    EXPECT_EQ(rows, c.rows) << "tab " << c.tab;
    EXPECT_EQ(form.Values1, c.ids) << "tab " << c.tab;
    EXPECT_EQ(form.Values2, std::vector<std::int32_t>(c.ids.size(), 0));
    // The third value is the item's full value from the table: id 102 is the second item, so 50 +
    // 1 = 51. The value lists run parallel to the rows.
    EXPECT_EQ(form.Values3, c.qualities) << "tab " << c.tab;
    EXPECT_EQ(form.ValueTexts.size(), c.ids.size());
    EXPECT_EQ(form.ScrollBar->RowCount, static_cast<std::int32_t>(c.ids.size()));
    EXPECT_EQ(form.ScrollBar->TopRow, 0);
  }
  // Tab 4 is still the chosen one after the loop. ValueTexts holds the bare names, without the
  // number and padding of the row text.
  EXPECT_EQ(form.ValueTexts, (std::vector<Bytes>{Bytes("精铁"_gbk), Bytes("木材"_gbk)}));
  Frame();
  form.TabData.clear();
  // Filling from empty data must also clear the rows of the previous tab and the scroll bar's
  // count.
  form.FillExchangeTab(1);
  EXPECT_TRUE(form.Rows.empty());
  EXPECT_EQ(form.ScrollBar->RowCount, 0);
}

}  // namespace
}  // namespace xv
