// The marks of the moment, glowing items, the title and glow counters, the overlays and the
// effect figures of a man.
#include <gtest/gtest.h>

#include "support/world/recording_man_painter.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class ManFiguresTest : public WorldTest {};

TEST_F(ManFiguresTest, GlowingItemsInLookSlotsAndIcons) {
  EXPECT_FALSE(Own().WearsGlowItem());
  Own().Look[2].ItemId = 11023;  // only an icon glows with it
  EXPECT_FALSE(Own().WearsGlowItem());
  EXPECT_TRUE(IsGlowItem(11023));
  Own().Look[1].ItemId = 12020;
  EXPECT_TRUE(Own().WearsGlowItem());
  for (std::uint16_t id : {12847, 11070, 27125}) EXPECT_TRUE(IsGlowItem(id)) << id;
  for (std::uint16_t id : {0, 11078, 27126}) EXPECT_FALSE(IsGlowItem(id)) << id;
}

TEST_F(ManFiguresTest, MarkListsOfThePlayerTable) {
  Tqe_PlayerManager& players = *PlayerManager();
  players.FigureList = {40, 50, 40, 60};
  players.TitleHolders = {7, 0, 9};
  players.ExemptList = {11, 12, 13};
  players.MarkedA = {70, 71};
  EXPECT_EQ(Tqe_Man::EventIndex(40), 1);  // the first of its two places
  EXPECT_EQ(Tqe_Man::EventIndex(60), 4);
  EXPECT_EQ(Tqe_Man::EventIndex(61), 0);
  EXPECT_TRUE(Tqe_Man::IsRanked(9));
  EXPECT_FALSE(Tqe_Man::IsRanked(0));
  EXPECT_TRUE(Tqe_Man::IsCrowned(12));
  EXPECT_TRUE(Tqe_Man::IsListed(71));
  EXPECT_FALSE(Tqe_Man::IsListed(72));
}

TEST_F(ManFiguresTest, TitleAndGlowCountersRunThroughTheirFrames) {
  Own().Player()->TitlePicture = 8;
  Own().Look[0].ItemId = 12020;
  int seenTitle1 = 0, seenTitle5 = 0, glowA = 0;
  for (int step = 0; step < 60; ++step) {
    FrameClock += 81;
    Own().AdvanceMarkCounters();
    seenTitle1 = std::max<int>(seenTitle1, Own().TitleFrames[3]);
    seenTitle5 = std::max<int>(seenTitle5, Own().TitleFrames[7]);
    glowA = std::max<int>(glowA, Own().GlowCounterA);
  }
  EXPECT_EQ(seenTitle1, 14);
  EXPECT_EQ(seenTitle5, 27);
  EXPECT_EQ(glowA, 10);
}

TEST_F(ManFiguresTest, OverlaysWithoutKnownPicturesAndTheFallback) {
  EXPECT_FALSE(Own().ShowOverlay(5, 1));  // the overlay table knows no picture yet
  EXPECT_FALSE(Own().HideOverlay(5));
  EXPECT_EQ(&Own().OverlayOf(99), &Own().Overlays[2]);
}

TEST_F(ManFiguresTest, EffectFiguresByKindAndDirection) {
  RecordingManPainter painter;
  Own().PlaceAt(400, 300, 6);
  Own().DrawEffectKindB(0, 0, 3, 7);
  Own().DrawEffectKindB(0, 0, 7, 7);  // no such kind: nothing
  Own().DrawEffectKindA(0, 0, 14, 1);
  Own().DrawEffectKindC(0, 0, 99);  // a strip outside the table: nothing
  ASSERT_EQ(painter.calls.size(), 2u);
  EXPECT_EQ(painter.calls[0].code, 10792);
  EXPECT_EQ(painter.calls[0].x, 350);
  EXPECT_EQ(painter.calls[0].part, 2);
  EXPECT_EQ(painter.calls[1].code, 10694);
  EXPECT_EQ(painter.calls[1].x, 400);
}

// A special figure's small form (tile maps) draws every branch at three-quarter size, the
// dressed ones too; the full form draws them at full size.
TEST_F(ManFiguresTest, TheSmallFormOfASpecialFigureIsSmallInEveryBranch) {
  struct Case {
    std::uint16_t id;
    std::int32_t pictureSet;
    bool small;
    const char* what;
    std::int32_t code;
  };
  const Case cases[] = {
      {41150, 1, true, "dressed-small", -1},  // walking as a figure of 41xxx: the own dressed figure
      {20000, 8, true, "dressed-small", -1},  // riding
      {30, 7, true, "dressed-small", 30},     // an id up to 10000 is a profession code
      {30, 7, false, "dressed", 30},
      {20000, 7, true, "figure-small", 20000},
      {20000, 7, false, "figure", 20000},
  };
  for (const Case& c : cases) {
    RecordingManPainter painter;
    Own().SpecialFigure = 1;
    Own().SpecialFigureId = c.id;
    Own().DrawSpecialFigure(0, 0, c.pictureSet, c.small);
    ASSERT_EQ(painter.calls.size(), 1u) << c.id;
    EXPECT_EQ(painter.calls[0].what, c.what) << c.id << " set " << c.pictureSet;
    if (c.code >= 0) {
      EXPECT_EQ(painter.calls[0].code, c.code) << c.id;
    }
  }
}

}  // namespace
}  // namespace xv::test
