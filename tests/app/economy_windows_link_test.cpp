// The economy windows' links as the game fills them: the region map that the area map window
// opened in its place leaves with it.
#include <gtest/gtest.h>

#include "features/economy/orb_map_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/vex_map_form.h"
#include "wired_game.h"

namespace xv::test {

TEST(EconomyWindowsLink, TheRegionMapLeavesThroughTheHideQueueWhenTheAreaMapIsHidden) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_MenuHandler& handler = *MenuHandler();
  TVex_MapForm* area = MapForm();
  ASSERT_NE(area, nullptr);
  area->SetVisible(false);
  TOrb_MapForm& region = EnsureOrbMapForm();
  region.ShowWorldMap();
  ASSERT_TRUE(region.Visible);
  ASSERT_EQ(handler.Focus, &region);

  handler.PaintWindows();
  EXPECT_TRUE(region.Visible) << "queued, not hidden in the middle of the paint";
  handler.ProcessQueues();
  EXPECT_FALSE(region.Visible);
  EXPECT_EQ(handler.Focus, nullptr) << "the hidden region map keeps no focus";
  FreeOrbMapForm();
}

}  // namespace xv::test
