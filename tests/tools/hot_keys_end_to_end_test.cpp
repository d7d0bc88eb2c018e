// The hot-key bar in the real window: an item dragged from the inventory onto the first cell
// shows there with its tooltip, Alt+1 uses it, and the server's recovery tick then restores 精.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// In back-surface coordinates: the inventory's third tab and its first cell (the full-meal
// item); the control bar's first hot-key cell.
constexpr int kBarTab3X = 356, kBarTab3Y = 179, kBarItemX = 249, kBarItemY = 211;
constexpr int kFirstCellX = 208, kFirstCellY = 556;
constexpr int kTooltipFrame = 780, kBarRun = 880;
constexpr int kAltOne = 49;

TEST(HotKeysEndToEnd, AnItemOnTheBarIsUsedByItsKeyAndTheTickRecoversJing) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "hot-keys"}), "");
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, 694, kInventoryButton);
  Click(s, 705, kBarTab3X, kBarTab3Y);
  // The item carried from its cell onto the first hot-key cell; the pointer leaves the cell and
  // comes back to rest on it (a hover begins on entering).
  s << 720 << " move " << kBarItemX << ' ' << kBarItemY << "\n"
    << 725 << " down " << kBarItemX << ' ' << kBarItemY << "\n"
    << 730 << " move " << kFirstCellX << ' ' << kFirstCellY << "\n"
    << 735 << " up " << kFirstCellX << ' ' << kFirstCellY << "\n"
    << 740 << " move " << kFirstCellX << ' ' << kFirstCellY - 60 << "\n"
    << 745 << " move " << kFirstCellX << ' ' << kFirstCellY << "\n";
  s << 790 << " key " << kAltOne << " alt\n";
  const fs::path bar = session.Work() / "bar.ppm", before = session.Work() / "before.txt",
                 after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kBarRun, std::to_string(kTooltipFrame) + ":" + bar.string() + "",
                              std::to_string(kTooltipFrame) + ":" + before.string() + "," + std::to_string(kBarRun) + ":" +
                                  after.string()),
            0)
      << session.ClientErrors();
  const std::string placed = ReadAll(before);
  EXPECT_NE(placed.find("hot key 0 id 31142\n"), std::string::npos) << placed;
  EXPECT_NE(placed.find("role jing 40 of 100 "), std::string::npos) << placed;
  // The bar with the item on its first cell and the item's tooltip above it.
  EXPECT_EQ(ComparePicture(bar, "hot_key_bar_tooltip.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"hot-keys: 精 falls to 40", "hot-keys: use of 31142 answered", "hot-keys: the recovery tick"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string used = ReadAll(after);
  EXPECT_EQ(used.find("hot key 0 id"), std::string::npos) << used;
  EXPECT_NE(used.find("role jing 70 of 100 "), std::string::npos) << used;
}

}  // namespace
}  // namespace xv
