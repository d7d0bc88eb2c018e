// The map view's wedding show: the banners' start and reset, the sweep that follows the rising
// pairs, the one congratulation per pass of the sweep, and the fan that comes last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "world/scenemap/elm_handle.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::test {
namespace {

// One recorded call of the launch link. The text is kept as a string of its own because the link
// receives only a view, which need not stay valid after the call.
struct Launch {
  std::int32_t burstX, burstY, fireX, fireY, rockets;
  std::string text;
};

class MapViewWeddingTest : public ::testing::Test {
 protected:
  MapViewWeddingTest() {
    // The show reads its time from this fixture, so it passes only when a test advances it. The
    // lambda holds the fixture's address, which is why the destructor has to remove it.
    SetElementTickSource([this] { return now; });
    MapViewLinkSet().launchWeddingText = [this](std::int32_t bx, std::int32_t by, std::int32_t fx, std::int32_t fy,
                                                std::string_view text, std::int32_t rockets) {
      launches.push_back({bx, by, fx, fy, rockets, std::string(text)});
    };
  }
  ~MapViewWeddingTest() override {
    SetElementTickSource(nullptr);
    ResetMapViewLinks();
  }
  // The step comes before the clock moves, so each frame sees the time left by the one before; n
  // frames take 20 * n ms.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      view.StepWeddingShow();
      now += 20;
    }
  }
  Tqe_MapCtrl view;
  std::int64_t now = 1000;
  std::vector<Launch> launches;
};

TEST_F(MapViewWeddingTest, TheShowStartsFromItsStartPositionsAndAnEndedShowIsResetEachFrame) {
  using P = Tqe_MapCtrl::BannerPair;
  // Entries 0 to 4 are the rising pairs, entry 5 is the sweep and entries 6 to 8 are the fan,
  // whose two banners start on the same spot.
  const P start[] = {{0, 600, 750, 600}, {0, 600, 750, 600}, {0, 600, 750, 600}, {0, 600, 750, 600},
                     {0, 600, 750, 600}, {0, 100, 750, 100}, {282, 700, 282, 700}, {282, 700, 282, 700},
                     {282, 700, 282, 700}};
  const auto expectAt = [&](const P (&want)[9], const char* when) {
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(view.Banners[i].AX, want[i].AX) << when << " pair " << i;
      EXPECT_EQ(view.Banners[i].AY, want[i].AY) << when << " pair " << i;
      EXPECT_EQ(view.Banners[i].BX, want[i].BX) << when << " pair " << i;
      EXPECT_EQ(view.Banners[i].BY, want[i].BY) << when << " pair " << i;
    }
  };
  expectAt(start, "made");
  view.WeddingOn = 1;
  Frames(1);
  EXPECT_EQ(view.Banners[0].AX, 2);
  EXPECT_EQ(view.Banners[0].AY, 590);
  EXPECT_EQ(view.Banners[4].BX, 740);
  EXPECT_EQ(view.Banners[4].BY, 598);
  EXPECT_EQ(view.Banners[5].AX, 0) << "the sweep waits for pair 5";
  // Plenty for both later phases: the sweep starts in frame 81 and the fan in frame 166.
  Frames(200);
  EXPECT_EQ(view.Phase2, 1);
  EXPECT_EQ(view.Phase3, 1);
  view.WeddingOn = 0;
  // Clearing the switch moves nothing by itself; the next step does the reset.
  Frames(1);
  EXPECT_EQ(view.Phase2, 0);
  EXPECT_EQ(view.Phase3, 0);
  expectAt(start, "switched off");
}

TEST_F(MapViewWeddingTest, TheSweepLaunchesOneCongratulationAPassThenTheFanFollows) {
  view.WeddingOn = 1;
  // Pair 5's A passes the right edge after 81 frames (x 810); the sweep moves in that frame too.
  Frames(80);
  // The pair 5 meant here is counted from one, entry 4 of Banners, while the sweep is entry 5. At
  // 10 pixels a frame it stands at x 800 after 80 frames, which is not yet past the edge.
  EXPECT_EQ(view.Phase2, 0);
  Frames(1);
  EXPECT_EQ(view.Phase2, 1);
  EXPECT_EQ(view.Banners[5].AX, 7);
  Frames(16);
  EXPECT_TRUE(launches.empty()) << "x 119";
  // The sweep goes 7 pixels a frame, so this is its 18th step, 18 * 7 = 126. The launch range
  // 121..126 is narrower than a step, so a pass can hit it only once: 119 and 133 both lie
  // outside.
  Frames(1);
  EXPECT_EQ(view.Banners[5].AX, 126);
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].burstX, 450);
  EXPECT_EQ(launches[0].burstY, 450);
  EXPECT_EQ(launches[0].fireX, 400);
  EXPECT_EQ(launches[0].fireY, 400);
  EXPECT_EQ(launches[0].rockets, 7);
  EXPECT_EQ(launches[0].text, std::string("荣谐伉俪百年好合"_gbk));
  // The pair dips by 2 a frame from x 250 towards the middle and climbs after it.
  EXPECT_EQ(view.Banners[5].AY, 100);
  Frames(68);  // x 602
  // 22 frames down add 44 and 21 frames up take back 42, so the pair ends at 102 and not at its
  // starting height.
  EXPECT_EQ(view.Banners[5].AY, 100 + 2 * 22 - 2 * 21);
  EXPECT_EQ(view.Phase3, 1);
  EXPECT_EQ(view.Banners[6].AX, 289) << "the fan moves from the frame the sweep passes x 600";
  EXPECT_EQ(view.Banners[8].BY, 693);
  Frames(300);
  EXPECT_EQ(launches.size(), 1u) << "the sweep passed 121..126 once";
}

TEST_F(MapViewWeddingTest, TheBannersCycleFiveFramesOf100Ms) {
  view.WeddingOn = 1;
  Frames(1);
  EXPECT_EQ(view.BannerFrame, 0);
  // With the 20 ms from Frames this makes 120 ms since the first step, enough for one change. The
  // picture's cells are 36 wide, so frame 1 begins at x 36.
  now += 100;
  Frames(1);
  EXPECT_EQ(view.BannerFrame, 1);
  EXPECT_EQ(view.BannerRect, (PixelRect{36, 0, 72, 36}));
  for (int i = 0; i < 4; ++i) {
    now += 101;
    Frames(1);
  }
  EXPECT_EQ(view.BannerFrame, 0) << "frame 4 wraps";
}

TEST_F(MapViewWeddingTest, TheCashGiftRainIsDrawnBeforeTheWeddingShow) {
  view.WeddingOn = 1;
  // The count must be exact. DrawOverlays steps the show itself, and after 97 frames the sweep is
  // at x 119; with one frame more the launch would already have gone to the fixture's own link.
  Frames(97);  // the next frame's sweep reaches x 126 and launches the congratulation
  std::vector<std::string> order;
  MapViewLinkSet().drawCashGifts = [&](Tqe_MapCtrl&) { order.push_back("cash gifts"); };
  MapViewLinkSet().launchWeddingText = [&](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string_view,
                                           std::int32_t) { order.push_back("wedding show"); };
  view.DrawOverlays();
  EXPECT_EQ(order, (std::vector<std::string>{"cash gifts", "wedding show"}));
}

}  // namespace
}  // namespace xv::test
