// Milestone step "pet, tournament and little-ghost windows" (the ghost and the disguise), played by
// mouse and keys against the play server's little-ghost scene: a right press on the ghost item in
// the bag opens the ghost window and asks its name; the typed name is sent (0x97 40) and the
// server names the ghost and gives its values (183/51, 183/50). The window closed, the ghost item
// used again lists the stage's food; a click on it feeds the ghost (0x97 43) and the server fills
// its hunger (golden frame). Then a right press on the disguise item opens the disguise list,
// where the first figure is chosen and walks beside the list (golden frame), and OK sends the
// disguise (0x98 0x96 02 01 c8).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_little_ghost.h"
#include "tools/play_session.h"

namespace xv {
namespace little_ghost_run {

namespace fs = std::filesystem;
using namespace xv::literals;

// The inventory's tab 3 and its cells: the ghost item, then (one food fed) the other food and the
// disguise item.
constexpr int kGhostTabX = 356, kGhostTabY = 179, kGhostCellX = 249, kDisguiseCellX = 249 + 2 * 40, kGhostCellY = 211;
// The ghost window at (150, 50): its close button, its first food cell.
constexpr int kGhostCloseX = 150 + 474 + 8, kGhostCloseY = 50 + 10 + 8, kFoodCellX = 150 + 50 + 16, kFoodCellY = 50 + 110 + 16;
// The disguise list at (100, 60): its first entry and its OK button.
constexpr int kFirstFigureX = 100 + 80 + 20, kFirstFigureY = 60 + 120 + 8, kDisguiseOkX = 100 + 165 + 28, kDisguiseOkY = 60 + 350 + 15;

void RightPressInTab3(std::ostream& s, int frame, int x) {
  PressSystemButton(s, frame, kInventoryButton);
  Click(s, frame + 20, kGhostTabX, kGhostTabY);
  s << frame + 35 << " move " << x << ' ' << kGhostCellY << '\n' << frame + 40 << " rclick " << x << ' ' << kGhostCellY << '\n';
}

TEST(LittleGhostEndToEnd, TheGhostIsNamedAndFedAndADisguiseIsChosen) {
  using namespace test_server::little_ghost_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kUse = 620, kName_ = 700, kFeed = 760, kDisguise = 900, kRun = 1020;
  std::ostringstream s;
  s << LoginSteps();
  RightPressInTab3(s, kUse, kGhostCellX);
  s << kName_ << " text Bobo\n" << kName_ + 5 << " key 13\n";
  Click(s, kName_ + 30, kGhostCloseX, kGhostCloseY);
  RightPressInTab3(s, kFeed, kGhostCellX);
  Click(s, kFeed + 60, kFoodCellX, kFoodCellY);
  s << kFeed + 75 << " move 560 400\n";
  Click(s, kDisguise - 20, kGhostCloseX, kGhostCloseY);
  RightPressInTab3(s, kDisguise, kDisguiseCellX);
  Click(s, kDisguise + 60, kFirstFigureX, kFirstFigureY);
  Click(s, kDisguise + 80, kDisguiseOkX, kDisguiseOkY);
  const fs::path fed = session.Work() / "ghost_fed.ppm", list = session.Work() / "disguise.ppm";
  const fs::path end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kFeed + 100) + ":" + fed.string() + "," + std::to_string(kDisguise + 75) + ":" +
                                  list.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(fed, "little_ghost_fed.ppm"), "");
  EXPECT_EQ(ComparePicture(list, "little_ghost_disguise.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"little-ghost: basic poison at 20 (118)", "little-ghost: named 426f626f (0x97 40)",
                           "little-ghost: the name (183/51)", "little-ghost: hunger 12 (183/50 3)",
                           "little-ghost: fed 46012 (0x97 43)", "little-ghost: hunger 24 (183/50 3)",
                           "little-ghost: disguise 0201c8 (0x98 0x96)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("设定小鬼名字成功"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace little_ghost_run
}  // namespace xv
