// The exploration radar: the buttons by level (cancel locked for five minutes above level 0), the
// twelve direction flashes before the sweep, no sweep above level 5, and the area requests.
#include "features/economy/mir_radar.h"

#include <gtest/gtest.h>

#include <memory>

#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

// Drives the radar window by hand: a reading is taken, the global FrameClock is moved, and Paint
// applies what that much time allows. The fixture starts the clock at 100000 and empties the send
// queues, so the requests read back belong to the test alone. Cases that reuse the window in a
// loop close it and run the menu handler's queues before the next Ensure.
class RadarTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    Ctrl().Commute().ClearSendQueues();
    FrameClock = 100000;
  }
  void TearDown() override {
    Tmir_Radar::CloseInstance();
    FamilyTest::TearDown();
  }
  // Frames of `ms` each.
  static void Frames(Tmir_Radar& radar, std::uint32_t ms, int n) {
    // The clock moves before each paint, so the first frame already sees `ms` elapsed.
    for (int i = 0; i < n; ++i) {
      FrameClock += ms;
      radar.Paint();
    }
  }
  ToolkitScope toolkit;
};

TEST_F(RadarTest, TheButtonsFollowTheLevelAndCancelWaitsFiveMinutesAboveLevelZero) {
  struct Case {
    std::uint8_t level;
    bool apply, cancelAtOnce;
  };
  for (const Case c : {Case{0, true, true}, Case{3, false, false}, Case{6, false, false}}) {
    SCOPED_TRACE(int(c.level));
    Tmir_Radar& radar = Tmir_Radar::Ensure();
    radar.TakeReading(c.level, 2, 77);
    EXPECT_FALSE(radar.ApplyButton->Visible) << "a reading hides both";
    radar.Paint();
    EXPECT_EQ(radar.ApplyButton->Visible, c.apply);
    EXPECT_EQ(radar.CancelButton->Visible, c.cancelAtOnce);
    // The lock ends strictly after kCancelLockMs: at exactly that age cancel is still hidden above
    // level 0, one millisecond later it shows.
    FrameClock += Tmir_Radar::kCancelLockMs;
    radar.Paint();
    EXPECT_EQ(radar.CancelButton->Visible, c.cancelAtOnce);
    FrameClock += 1;
    radar.Paint();
    EXPECT_TRUE(radar.CancelButton->Visible);
    EXPECT_EQ(radar.ApplyButton->Visible, c.apply);
    Tmir_Radar::CloseInstance();
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(RadarTest, TwelveFlashesComeBeforeTheSweepAndNoneSweepsAboveLevelFive) {
  for (const std::uint8_t level : {0, 6}) {
    SCOPED_TRACE(int(level));
    Tmir_Radar& radar = Tmir_Radar::Ensure();
    radar.TakeReading(level, 4, 9);
    // The second argument, 4, selects the fourth cell of a strip of 41-pixel cells: 3 x 41 = 123
    // up to 164.
    EXPECT_EQ(radar.MarkRect, (PixelRect{123, 0, 164, 41}));
    EXPECT_EQ(radar.MarkX, 55);
    EXPECT_EQ(radar.MarkY, 56);
    Frames(radar, 400, 1);
    EXPECT_EQ(radar.FlashCount, 0) << "400 ms is not yet a flash";
    Frames(radar, 401, 12);
    EXPECT_EQ(radar.FlashCount, 12);
    Frames(radar, 51, 2);
    EXPECT_EQ(radar.SweepFrame, level == 0 ? 2 : 0);
    Tmir_Radar::CloseInstance();
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(RadarTest, ApplyAndCancelAskForTheReadingsArea) {
  Tmir_Radar& radar = Tmir_Radar::Ensure();
  radar.TakeReading(0, 1, 0x1234);
  // The handlers are called without a Paint, so they work while the buttons are still hidden.
  radar.ApplyClick();
  radar.CancelClick();
  // The area travels low byte first, 0x1234 as 3412, followed by 01 for apply or 02 for cancel.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"a002341201", "a002341202"}));
}

}  // namespace
}  // namespace xv::test
