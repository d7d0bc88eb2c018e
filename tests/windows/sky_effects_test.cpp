// The character fireworks and cash gifts: glyph numbers and rows of a text, a firework's wait,
// launch, row cycle and removal (and the end of one without dots), the dots' and gifts' straight
// moves, and a throw's kinds, places and ground items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_writers/wedding_bodies.h"
#include "ui/game_clock.h"
#include "windows/ods_cash_gift.h"
#include "windows/ods_let_char_fire.h"
#include "world/characters/ground_items.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

TEST(CharFirework, GlyphNumbersInBig5Order) {
  struct Case {
    std::uint8_t lead, trail;
    std::uint16_t index;
  };
  const Case cases[] = {{0x41, 0xA1, 65500}, {0x90, 0xA1, 65534}, {0xA1, 0x40, 13094}, {0xA3, 0xFE, 13094 + 2 * 157 + 156},
                        {0xA4, 0x40, 0},     {0xA4, 0xA1, 63},    {0xC6, 0x7E, 34 * 157 + 62}, {0xC6, 0xA1, 13502},
                        {0xC7, 0xA1, 13596}, {0xC9, 0x40, 5401},  {0xA4, 0x3F, 65534}, {0xA4, 0x80, 65534}};
  for (const Case& c : cases) EXPECT_EQ(TOds_LetCharFire::GlyphIndex(c.lead, c.trail), c.index) << std::hex << int(c.lead) << " " << int(c.trail);
}

TEST(CharFirework, RowsOfTheText) {
  for (const auto& [length, rows] : std::vector<std::pair<std::size_t, int>>{{0, 1}, {8, 1}, {9, 2}, {88, 11}, {89, 12}, {300, 12}})
    EXPECT_EQ(TOds_LetCharFire::RowsFor(length), rows) << length;
  struct Case {
    Bytes text;
    std::vector<std::int32_t> widths;
  };
  // A double-byte character starting on the 8th byte opens the next row; four fill one exactly.
  const Case cases[] = {{"abcdefgh", {80}}, {"abcdefg\xD6\xD0", {70, 18}}, {"\xD6\xD0\xD6\xD0\xD6\xD0\xD6\xD0", {72}},
                        {"abcdefghi", {80, 10}}};
  for (const Case& c : cases) {
    TOds_LetCharFire f;
    f.Prepare(1, 500, 500, c.text.size());
    f.SetText(3, 1, c.text, 0);
    EXPECT_EQ(f.RowWidths, c.widths) << c.text;
    EXPECT_EQ(f.Colour, 3);
  }
  TOds_LetCharFire large;
  large.Prepare(2, 100, 600, 2);
  large.SetText(3, 2, "ab", 0);
  EXPECT_EQ(large.Colour, 5);
  EXPECT_EQ(large.OriginX, 100);  // 100 - 250 is off the map: the given x
  EXPECT_EQ(large.OriginY, 300);
}

// A firework of one row whose strip holds `dots` cells set, as a glyph's bits would.
TOds_LetCharFire& StartWithDots(int dots) {
  TOds_LetCharFire& f = StartCharFirework(0, 1, 500, 500, "ab", 2);
  for (int d = 0; d < dots; ++d) f.Strip[static_cast<std::size_t>(d % 17)][static_cast<std::size_t>(d / 17)] = 1;
  f.RowWidths = {20};
  f.Dots.clear();
  f.Dots.resize(static_cast<std::size_t>(f.CountDots()));
  f.CreateDots(FrameClock);
  f.StartTick = f.BatchTick = FrameClock;
  return f;
}

TEST(CharFirework, WaitsLaunchesCyclesTenTimesAndIsRemoved) {
  const std::uint32_t saved = FrameClock;
  FrameClock = 10000;
  CharFireRandom() = [](int bound) { return bound - 1; };
  TOds_LetCharFire& f = StartWithDots(40);
  ASSERT_EQ(f.Dots.size(), 40u);
  EXPECT_EQ(f.Dots[0]->X, 500 - 185 + 170);  // row 0 waits at the launch point
  EXPECT_EQ(f.LaunchOrder.size(), 40u);
  int freedSlot = -1;
  const auto tick = [&freedSlot] { return TickCharFireworks(0, 0, [&freedSlot](int slot) { freedSlot = slot; }); };
  FrameClock += 1980;
  tick();
  EXPECT_EQ(f.Dots[0]->State, 1);  // still waiting: nothing launched
  std::vector<std::int32_t> shown;
  bool settled = false;
  for (int frame = 0; frame < 3000 && CharFirework(0) != nullptr; ++frame) {
    FrameClock += 20;
    if (CharFirework(0) != nullptr) {
      if (!shown.empty() || CharFirework(0)->SwitchCount > 0)
        if (shown.size() < CharFirework(0)->SwitchCount) shown.push_back(CharFirework(0)->ShownRow);
      if (CharFirework(0)->Settled && !settled) {
        settled = true;
        for (const auto& dot : CharFirework(0)->Dots) {
          EXPECT_EQ(dot->X, dot->TargetX);
          EXPECT_EQ(dot->Y, dot->TargetY);
        }
      }
      if (CharFirework(0)->OrderPosition > 0 && CharFirework(0)->LaunchDone) {
        EXPECT_GE(CharFirework(0)->SwitchCount, 10);
      }
    }
    tick();
  }
  EXPECT_TRUE(settled);
  EXPECT_EQ(freedSlot, 0);
  EXPECT_EQ(CharFirework(0), nullptr);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 0);  // the first switch shows row 0 again
  FrameClock = saved;
}

TEST(CharFirework, ARowWithoutDotsEndsTheFirework) {
  const std::uint32_t saved = FrameClock;
  FrameClock = 10000;
  StartWithDots(0);
  int freed = -1;
  for (int frame = 0; frame < 200 && freed < 0; ++frame) {
    FrameClock += 20;
    TickCharFireworks(0, 0, [&freed](int slot) { freed = slot; });
  }
  EXPECT_EQ(freed, 0);
  FrameClock = saved;
}

TEST(CharFirework, ADotLeftOfAndAboveItsLaunchStopsOnItsTarget) {
  TOds_CharFire dot(1, 3, 0);
  EXPECT_EQ(dot.Cell, 9);
  EXPECT_EQ(dot.SpriteRow, 1);
  dot.StartX = dot.X = 300;
  dot.StartY = dot.Y = 200;
  dot.TargetX = 237;
  dot.TargetY = 111;
  dot.State = 2;
  dot.MoveTick = 1000;
  dot.Move(1500);
  EXPECT_EQ(dot.State, 2);
  EXPECT_GT(dot.X, 237);
  dot.Move(60000);
  EXPECT_EQ(dot.X, 237);
  EXPECT_EQ(dot.Y, 111);
  EXPECT_EQ(dot.State, 1);
}

TEST(CashGift, OffsetsRoundHalvesToEven) {
  EXPECT_EQ(IsoOffsetX(1, 0, 0), 4);
  EXPECT_EQ(IsoOffsetX(0, 1, 0), -4);
  EXPECT_EQ(IsoOffsetY(1, 1, 1), 4);
  EXPECT_EQ(IsoOffsetY(0, 0, 10), -39);
}

TEST(CashGift, AGiftBelowAndLeftOfItsGoalStopsOnItAndRedPacketsShrinkNearIt) {
  const auto none = [](int) { return 0; };
  TOds_CashGift below(2, none);
  below.X = below.OriginX = 100;
  below.Y = below.OriginY = 900;
  below.GoalX = 160;
  below.GoalY = 300;
  below.Update(100000);
  EXPECT_EQ(below.X, 160);
  EXPECT_EQ(below.Y, 300);
  EXPECT_EQ(below.State, TOds_CashGift::kResting);

  TOds_CashGift packet(3, none);
  EXPECT_EQ(packet.Speed, 70);
  packet.X = packet.OriginX = 100;
  packet.Y = packet.OriginY = 0;
  packet.GoalX = 100;
  packet.GoalY = 600;
  packet.Update(5000);  // 175 pixels down
  EXPECT_EQ(packet.Kind, 3);
  packet.Update(15000);  // 525 pixels: less than 100 from the goal, the small packet
  EXPECT_EQ(packet.Kind, 1);
}

class CashGiftThrowTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CashGiftRandom() = [](int) { return 0; };
    FreeCashGift();
  }
  void TearDown() override {
    FreeCashGift();
    WorldTest::TearDown();
  }
};

TEST_F(CashGiftThrowTest, KindsPlacesAndGroundItems) {
  std::vector<fixture::CashGiftRecord> records = {{10004, 300, 700}, {10005, 300, 700}, {10006, 500, 100}, {10007, 800, 900}};
  const Bytes body = fixture::CashGiftThrowBody(4, records).substr(2);
  TOds_LetCashGift thrower;
  thrower.Throw(4, body, FrameClock);
  ASSERT_EQ(thrower.Gifts.size(), 4u);
  std::vector<int> kinds;
  for (const auto& g : thrower.Gifts) kinds.push_back(g->Kind);
  EXPECT_EQ(kinds, (std::vector<int>{1, 2, 3, 1}));  // mode 4 counts as 1
  // Draws of 0 order the places 1, 2, 3, 0: the second gift shows up 600 above y 100, at 0.
  EXPECT_EQ(thrower.Gifts[1]->Y, 0);
  EXPECT_EQ(thrower.Gifts[0]->Y, 100);
  EXPECT_EQ(thrower.Gifts[1]->GoalY, 700);

  StartCashGift(1, body);
  ASSERT_NE(CashGiftThrow(), nullptr);
  StartCashGift(1, body.substr(0, 6));  // a second throw while one runs: ignored
  EXPECT_EQ(CashGiftThrow()->Gifts.size(), 4u);
  for (int frame = 0; frame < 2000 && CashGiftThrow() != nullptr; ++frame) {
    FrameClock += 20;
    TickAndDrawCashGift(0, 0);
  }
  EXPECT_EQ(CashGiftThrow(), nullptr);
  // Every gift lies on its own record's place, the two that share one as well.
  EXPECT_EQ(GroundItems()->Count(), 4);
  for (const auto& r : records)
    EXPECT_GE(GroundItems()->FindAt({{r.itemId, 0, 200}, r.x, r.y}, Tqe_GroundItem::kLying), 0) << r.itemId;
}

TEST_F(CashGiftThrowTest, AThrowKeepsSixtyRecordsAndPaperGiftsFly) {
  std::vector<fixture::CashGiftRecord> records(61, {1, 400, 700});
  TOds_LetCashGift thrower;
  thrower.Throw(2, fixture::CashGiftThrowBody(2, records).substr(2), FrameClock);
  EXPECT_EQ(thrower.Gifts.size(), 60u);
  TOds_CashGift& paper = *thrower.Gifts[0];
  EXPECT_EQ(paper.Kind, 4);
  EXPECT_EQ(paper.LandingX, 400);
  // Direction 0: the flight's ground offset of 1666 2/3 ms moves the start back along x.
  EXPECT_EQ(paper.GoalX, 400 - IsoOffsetX(0.01 * 0.05 / 0.00003, 0, 0));
  TOds_LetCashGift empty;
  empty.Throw(1, {}, FrameClock);
  EXPECT_TRUE(empty.Tick(FrameClock));
  EXPECT_TRUE(empty.Done);
}

}  // namespace
}  // namespace xv::test
