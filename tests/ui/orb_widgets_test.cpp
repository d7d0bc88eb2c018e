// The Orb widget kit: the assembled scroll bar's position and thumb, the text button's centring,
// the item cell's inactive state, and the duration and trimming texts.
#include "ui/orb_widgets.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_scroll_button.h"

namespace xv {
namespace {

TEST(OrbScroll, SetMaxZeroParksTheThumbAndTheBottomIsTheLastPosition) {
  Tqe_Form form;
  form.SetBounds(100, 50, 300, 300);
  TOrb_Scroll scroll(form);
  // With the form at (100, 50), the track is placed in screen coordinates: 111 is 100 + 10 + 1 and
  // 86 is 50 + 20 + 16. The thumb limits 35 and 198 leave the form's origin out, so the thumb
  // travels 163 pixels.
  scroll.SetSkin(10, 20, 12, 200);
  EXPECT_EQ(scroll.Thumb->MinPos, 35);
  EXPECT_EQ(scroll.Thumb->MaxPos, 198);
  EXPECT_EQ(scroll.TrackLeft, 111);
  EXPECT_EQ(scroll.TrackTop, 86);
  int changes = 0;
  scroll.OnChange = [&](TOrb_Scroll*) { ++changes; };
  scroll.SetPageSize(5);
  scroll.Thumb->Top = 120;
  // An empty range puts the thumb back from 120 to MinPos without calling OnChange, and StepDown
  // then has nowhere to go.
  scroll.SetMax(0);
  EXPECT_EQ(scroll.Thumb->Top, 35);
  EXPECT_EQ(changes, 0);
  scroll.StepDown();
  EXPECT_EQ(scroll.Position, 0);
  // Dragged to the bottom: the raw MaxPosition + 1 is held at MaxPosition.
  scroll.MaxPosition = 4;
  scroll.Thumb->Top = 198;
  scroll.ThumbMoved();
  EXPECT_EQ(scroll.Position, 4);
  // This scroll counts pages: position 4 times page size 5 gives entry 20, and the last index is
  // 20 + 5 - 1.
  EXPECT_EQ(scroll.FirstIndex, 20);
  EXPECT_EQ(scroll.LastIndex, 24);
  EXPECT_EQ(changes, 1);
  scroll.StepUp();
  EXPECT_EQ(scroll.Position, 3);
  // Integer division matters here: 163 * 3 / 4 is 122, so the thumb lands at 157.
  EXPECT_EQ(scroll.Thumb->Top, 35 + 163 * 3 / 4);
  EXPECT_EQ(changes, 2);
}

TEST(OrbScroll, TheEntryScrollCountsEntries) {
  Tqe_Form form;
  TOrb_Scroll2 scroll(form);
  scroll.Thumb->SetMaxPos(100);
  scroll.SetPageSize(8);
  scroll.MaxPosition = 30;
  // Here the position is itself the first entry, so 12 gives 12 to 12 + 8 - 1 = 19.
  scroll.SetPosition(12);
  scroll.PositionChanged();
  EXPECT_EQ(scroll.FirstIndex, 12);
  EXPECT_EQ(scroll.LastIndex, 19);
}

TEST(OrbWidgets, TextButtonCentresAndItemCellFollowsItsItem) {
  TOrb_StrBtn button;
  button.SetBounds(0, 0, 100, 20);
  // Small text takes 8 pixels a byte and large 12: (100 - 32) / 2 = 34 and (100 - 48) / 2 = 26.
  // Thirteen small bytes need 104 pixels, and the offset is held at 0 instead of going negative.
  for (const auto& [text, large, offset] : {std::tuple{"abcd", false, 34}, std::tuple{"abcd", true, 26},
                                           std::tuple{"abcdefghijklm", false, 0}}) {
    button.SetText(text, large, false);
    EXPECT_EQ(button.TextOffset, offset) << text << large;
  }
  TOrb_ItemImage cell;
  EXPECT_TRUE(cell.Inactive);
  cell.SetItem(10006, 1, 0, 30, TOrb_ItemImage::kWithPrice);
  EXPECT_FALSE(cell.Inactive);
  cell.SetItem(0, 0, 0, 0, TOrb_ItemImage::kWithPrice);
  EXPECT_TRUE(cell.Inactive);
  int pressed = -1;
  cell.Id = 7;
  cell.OnLeftPress = [&](Tqe_GrBasic*, std::int32_t id) { pressed = id; };
  cell.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(pressed, 7);
  EXPECT_FALSE(cell.Dragging);
}

// The tooltip waits more than 400 ms of frame ticks after the mouse came in; kind 0 shows no
// price, kind 2 its price, other kinds no tooltip.
TEST(OrbWidgets, ItemCellTooltipWaitsFourHundredFrameMilliseconds) {
  std::vector<std::int32_t> prices;
  SetItemInfoHook([&](std::uint16_t, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t price) {
    prices.push_back(price);
  });
  for (const auto& [kind, shown] : {std::pair{TOrb_ItemImage::kNoPrice, std::vector<std::int32_t>{-1}},
                                    std::pair{TOrb_ItemImage::kWithPrice, std::vector<std::int32_t>{30}},
                                    std::pair{std::uint8_t{1}, std::vector<std::int32_t>{}}}) {
    prices.clear();
    TOrb_ItemImage cell;
    cell.SetItem(10006, 1, 0, 30, kind);
    FrameClock = 80000;
    cell.MouseEnter();
    FrameClock = 80400;
    cell.Paint();
    EXPECT_TRUE(prices.empty()) << int{kind};
    // At exactly 400 ms nothing shows; 401 passes the limit. The second Paint must not report the
    // item again.
    FrameClock = 80401;
    cell.Paint();
    cell.Paint();
    EXPECT_EQ(prices, shown) << int{kind};
  }
  // The hook captures the local price list by reference, so it has to go before the test returns.
  SetItemInfoHook({});
  FrameClock = 0;
}

TEST(OrbTexts, DurationsAndTrimming) {
  // Units that come to zero are left out, and 90061 is 86400 + 3600 + 60 + 1. The last literal is
  // split because a hex escape would swallow the digit after it.
  for (const auto& [seconds, text] : {std::pair{0u, "\xCE\xDE"}, std::pair{59u, "59\xC3\xEB"}, std::pair{86400u, "1\xCC\xEC"},
                                      std::pair{3600u, "1\xD0\xA1\xCA\xB1"},
                                      std::pair{90061u, "1\xCC\xEC" "1\xD0\xA1\xCA\xB1" "1\xB7\xD6" "1\xC3\xEB"}}) {
    EXPECT_EQ(orb::FormatDuration(seconds), text) << seconds;
  }
  for (const auto& [in, out] : {std::pair{"  ab c \t", "ab c"}, std::pair{"\xA1\x40 x\xA1\x40", "x"}, std::pair{" \xA1\x40 ", ""},
                                std::pair{"\xB0\xA1\xA1\x40", "\xB0\xA1"}, std::pair{"", ""}}) {
    EXPECT_EQ(orb::TrimText(in), out) << in;
  }
}

}  // namespace
}  // namespace xv
