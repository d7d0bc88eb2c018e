// The daily login gift window: the day shown as current, the list's first day, and the claim's
// refusals and request.
#include "features/prizes/day_login_form.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "support/ui/item_grid_fixture.h"
#include "tests/features/prizes/prize_test_support.h"
#include "ui/item_info_port.h"

namespace xv::test {
namespace {

// Packs the day into the low byte and the claimed mark into bit 8, so day 5 claimed is 0x105. The
// day has to stay below 256, or it would run into the mark.
std::uint16_t Word(int day, bool claimed) { return static_cast<std::uint16_t>(day | (claimed ? 0x100 : 0)); }

TEST(DayLoginView, TheCurrentDayFollowsTheStreak) {
  struct Case {
    const char* name;
    int day;
    bool claimed;
    std::int64_t daysAgo;
    int lastDay;
    DayLoginView view;
  };
  // The streak goes on only from a claimed day exactly one day old: 5 becomes 6, and 30 of 30
  // wraps to 1. A claim date of today keeps the stored day and its mark. The other rows, the date
  // of tomorrow (daysAgo of -1) among them, start again at day 1 unclaimed.
  const Case cases[] = {
      {"today, claimed", 5, true, 0, 30, {5, true}},
      {"today, open", 5, false, 0, 30, {5, false}},
      {"yesterday claimed", 5, true, 1, 30, {6, false}},
      {"yesterday claimed the last day", 30, true, 1, 30, {1, false}},
      {"yesterday not claimed", 5, false, 1, 30, {1, false}},
      {"two days ago", 9, true, 2, 30, {1, false}},
      {"a date ahead", 9, true, -1, 30, {1, false}},
  };
  for (const Case& c : cases) {
    const DayLoginView v = CurrentGiftDay(Word(c.day, c.claimed), kPrizeToday - c.daysAgo, kPrizeToday, c.lastDay);
    EXPECT_EQ(v.day, c.view.day) << c.name;
    EXPECT_EQ(v.claimed, c.view.claimed) << c.name;
  }
}

class DayLoginTest : public PrizeTest {
 protected:
  void SetUp() override {
    PrizeTest::SetUp();
    NameItem(1001, 1, "包子");
  }
  void TearDown() override {
    TDay_Login::Close();
    PrizeTest::TearDown();
  }
  void State(int day, bool claimed, std::int64_t daysAgo) {
    Ctrl().Families.DailyGift.GiftWord = Word(day, claimed);
    Ctrl().Families.DailyGift.ClaimDate = static_cast<std::uint32_t>(kPrizeToday - daysAgo);
  }
  // Opens the window on each call, so a test sets the state and loads the gifts first, and calls
  // this again after changing them.
  TDay_Login& Window() {
    OpenDayLogin();
    return *DayLoginWindow();
  }
  // Goes through the window's own mouse handler at (520, 445) instead of calling the claim
  // directly, so the button's place is tested along with it.
  void PressClaim() { Window().MouseLeftDown({}, 160 + 360, 35 + 410); }
  // Both ends are included: Days(1, 30) gives thirty records, each with the same item and count.
  static std::vector<DayLoginItemRecord> Days(int first, int last, std::uint16_t count = 1) {
    std::vector<DayLoginItemRecord> out;
    for (int d = first; d <= last; ++d) out.push_back(DayGifts(d, 1001, count));
    return out;
  }
};

TEST_F(DayLoginTest, TheListStartsAtTheCurrentDayOrShowsTheWholeShortTable) {
  LoadGifts(Days(1, 30));
  State(5, true, 1);
  // Day 5 was claimed yesterday, which makes 6 the current day. Sixteen rows from there still fit
  // into the thirty days.
  EXPECT_EQ(Window().FirstListedDay(), 6);
  State(28, false, 0);
  EXPECT_EQ(Window().FirstListedDay(), 15);  // the last sixteen days
  LoadGifts(Days(1, 10));
  State(3, false, 0);
  // The last sixteen rows of a ten day table begin at 10 - 15 = -5, so the start lies before day 1
  // and all ten days show.
  EXPECT_EQ(Window().FirstListedDay(), -5);
}

TEST_F(DayLoginTest, TheFootItemsAreCellsWithTheirTooltip) {
  TDay_Login& window = Window();
  const std::uint16_t items[3] = {37435, 37473, 37474};
  for (std::size_t k = 0; k < 3; ++k) {
    const PrizeItemCell& cell = *window.FootCells[k];
    EXPECT_EQ(std::tuple(cell.Item, cell.Left, cell.Top, cell.Visible),
              std::tuple(items[k], 200 + 40 * static_cast<std::int32_t>(k), 387, true));
  }
  // The tooltip carries the item table's sub-value of the item.
  ItemTable[2].id = 37473;
  ItemTable[2].fullValue = 6;
  // Leads from the item's id to row 2 of the table, where the sub-value 6 was just stored.
  ItemIndexMap[37473] = 2;
  std::vector<std::pair<std::uint16_t, int>> shown;
  SetItemInfoHook([&shown](std::uint16_t id, std::uint16_t, std::uint8_t sub, std::int32_t, std::int32_t, std::int32_t) {
    shown.emplace_back(id, sub);
  });
  PrizeItemCell& middle = *window.FootCells[1];
  middle.MouseEnter();
  middle.Paint();
  EXPECT_TRUE(shown.empty()) << "not before the hover delay";
  // Moves the start of the hover back by 500 ticks, which stands for the waiting time without a
  // sleep in the test.
  middle.HoverTick -= 500;
  middle.Paint();
  // The hook holds a reference to the local vector, so it is taken out before that vector goes
  // away.
  SetItemInfoHook({});
  EXPECT_EQ(shown, (std::vector<std::pair<std::uint16_t, int>>{{37473, 6}}));
}

TEST_F(DayLoginTest, ACarriedFootItemStaysDrawnInItsCell) {
  const ItemIconScope icons(scope.resources().dir(), {{37473, 1}});
  PrizeItemCell& middle = *Window().FootCells[1];
  middle.MouseLeftDown({}, 0, 0);
  ASSERT_TRUE(middle.Dragging);
  middle.Paint();
  const WidgetRect r = middle.ScreenRect();
  // One pixel 18 right of and below the cell's corner is enough to tell the icon, because the icon
  // fixture supplies the colour to expect for this id.
  EXPECT_EQ(scope.canvas().Pixel(r.left + 18, r.top + 18), IconColorOf(37473));
  middle.MouseLeftUp({}, 0, 0);
}

TEST_F(DayLoginTest, ClaimingTodaysGift) {
  LoadGifts(Days(1, 30));
  // Already taken today.
  State(5, true, 0);
  PressClaim();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"今日奖励已经领取!"});
  EXPECT_TRUE(TakeSent().empty());
  // The day after a claimed day: the stored day's record is checked and the claim goes out.
  State(5, true, 1);
  PressClaim();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"c10402"});
  // A day without a gift record.
  State(31, false, 0);
  PressClaim();
  // Day 31 is current but the table ends at 30. The refusal has the same text as the one for lack
  // of room.
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"领取失败，请确认空间负重。"});
  // 299 held items and a gift of one: 300 is not below the limit.
  State(2, false, 0);
  Hold(1001, 299);
  PressClaim();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"领取失败，请确认空间负重。"});
  // The one request sent was taken above, so this covers both refusals since then.
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(DayLoginTest, TheLoadMustStayBelowTheLimit) {
  NameItem(1002, 2, "铁块");
  // Row 2 is the index given to NameItem above. Four pieces of 50 make the gift weigh 200.
  ItemTable[2].weight = 50;
  LoadGifts({DayGifts(1, 1002, 4)});
  State(1, false, 0);
  OwnRole().Strength = 40;  // a load limit of 200: 200 is not above 0 + 4 x 50
  PressClaim();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"领取失败，请确认空间负重。"});
  // One more point of strength lifts the limit above 200, and the same gift now passes.
  OwnRole().Strength = 41;
  PressClaim();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"c10402"});
}

}  // namespace
}  // namespace xv::test
