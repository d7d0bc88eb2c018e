// The hot-key bar in the real window: an item dragged from the inventory onto the first cell
// shows there with its tooltip, Alt+1 uses it, and the server's recovery tick then restores 精.
// A tool of the fourth tab dragged onto the third cell is taken in hand by Alt+3. The pickaxe of
// the fourth tab taken in hand from the bar mines the sample map's ore.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// In back-surface coordinates: the inventory's third tab and its first cell (the full-meal
// item); the control bar's first hot-key cell.
constexpr int kBarTab3X = 356, kBarTab3Y = 179, kBarItemX = 249, kBarItemY = 211;
constexpr int kFirstCellX = 208, kFirstCellY = 556;
constexpr int kBarTab4X = 406, kThirdCellX = kFirstCellX + 2 * 42;
constexpr int kTooltipFrame = 780, kUsedFrame = 880, kToolPlacedFrame = 920, kBarRun = 960;
constexpr int kAltOne = 49, kAltThree = 51;

// An inventory cell's item carried onto a hot-key cell: pointed at, held, moved and let go five
// frames apart from `frame` on.
void CarryToCell(std::ostream& s, int frame, int fromX, int toX) {
  s << frame << " move " << fromX << ' ' << kBarItemY << "\n"
    << frame + 5 << " down " << fromX << ' ' << kBarItemY << "\n"
    << frame + 10 << " move " << toX << ' ' << kFirstCellY << "\n"
    << frame + 15 << " up " << toX << ' ' << kFirstCellY << "\n";
}

// The inventory opened at its third tab and the item carried from its cell onto the first
// hot-key cell (frames 694..735).
void PutTheMealOnTheFirstCell(std::ostream& s) {
  PressSystemButton(s, 694, kInventoryButton);
  Click(s, 705, kBarTab3X, kBarTab3Y);
  CarryToCell(s, 720, kBarItemX, kFirstCellX);
}

TEST(HotKeysEndToEnd, AnItemOnTheBarIsUsedByItsKeyAndTheTickRecoversJing) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "hot-keys"}), "");
  std::ostringstream s;
  s << LoginSteps();
  // The pointer leaves the cell and comes back to rest on it (a hover begins on entering).
  PutTheMealOnTheFirstCell(s);
  s << 740 << " move " << kFirstCellX << ' ' << kFirstCellY - 60 << "\n"
    << 745 << " move " << kFirstCellX << ' ' << kFirstCellY << "\n";
  s << 790 << " key " << kAltOne << " alt\n";
  // The tool from the fourth tab onto the third cell, then its key.
  Click(s, 890, kBarTab4X, kBarTab3Y);
  CarryToCell(s, 900, kBarItemX, kThirdCellX);
  s << 930 << " key " << kAltThree << " alt\n";
  const fs::path bar = session.Work() / "bar.ppm", before = session.Work() / "before.txt",
                 after = session.Work() / "after.txt", placed3 = session.Work() / "placed3.txt",
                 taken = session.Work() / "taken.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kBarRun, std::to_string(kTooltipFrame) + ":" + bar.string() + "",
                              std::to_string(kTooltipFrame) + ":" + before.string() + "," + std::to_string(kUsedFrame) + ":" +
                                  after.string() + "," + std::to_string(kToolPlacedFrame) + ":" + placed3.string() + "," +
                                  std::to_string(kBarRun) + ":" + taken.string()),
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
  // The tool's key sends it to the server as the tool in hand and leaves the cell.
  const std::string onCell = ReadAll(placed3);
  EXPECT_NE(onCell.find("hot key 2 id 45003\n"), std::string::npos) << onCell;
  EXPECT_NE(session.Report().find("hot-keys: tool 45003 in hand (95)"), std::string::npos) << session.Report();
  const std::string inHand = ReadAll(taken);
  EXPECT_EQ(inHand.find("hot key 2 id"), std::string::npos) << inHand;
}

// A double click on a filled hot-key cell asks how many of its item to take off the hot keys; 5
// typed takes the one reference there is, and the cell empties.
TEST(HotKeysEndToEnd, ADoubleClickedCellTakesTheTypedAmountOffTheHotKeys) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "hot-keys"}), "");
  std::ostringstream s;
  s << LoginSteps();
  PutTheMealOnTheFirstCell(s);
  s << 760 << " dblclick " << kFirstCellX << ' ' << kFirstCellY << "\n"
    << 780 << " text 5\n"
    << 790 << " key 13\n";
  constexpr int kAskedFrame = 775, kTakenFrame = 810;
  const fs::path asked = session.Work() / "asked.txt", taken = session.Work() / "taken.txt";
  ASSERT_EQ(session.RunClient("sample", s.str(), kTakenFrame + 10, {},
                              std::to_string(kAskedFrame) + ":" + asked.string() + "," + std::to_string(kTakenFrame) + ":" + taken.string()),
            0)
      << session.ClientErrors();
  const std::string before = ReadAll(asked);
  EXPECT_NE(before.find("hot key 0 id 31142\n"), std::string::npos) << before;
  EXPECT_NE(before.find("modal window\n"), std::string::npos) << "the amount prompt waits\n" << before;
  const std::string after = ReadAll(taken);
  EXPECT_EQ(after.find("hot key 0 id"), std::string::npos) << after;
  EXPECT_EQ(after.find("modal window\n"), std::string::npos) << after;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Mining from the hot-key bar: the pickaxe of the fourth tab goes onto the fourth cell and Alt+4
// takes it in hand. Beside the sample map's ore (in the third ore area, which the scene says holds
// ore) a press on the rock starts the work (0x5A action 1, kind 3, area 3), a second press on it
// keeps the work going, and a press on the open ground ends it (0x5A action 3) and walks nobody.
TEST(HotKeysEndToEnd, APressOffTheOreEndsTheMiningThatAPressOnItKeeps) {
  using namespace xv::literals;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "hot-keys"}), "");
  // The own man walks from (1200, 900) to (1100, 620), then under the view at (700, 320) to
  // (1140, 360), beside the ore at (1056..1104, 288..336); the view is then at (740, 60). The
  // fourth tab's second cell holds the pickaxe; the inventory's close button.
  constexpr int kFirstLegX = 300, kFirstLegY = 20, kSecondLegX = 440, kSecondLegY = 40;
  constexpr int kPickaxeX = kBarItemX + 40, kFourthCellX = kFirstCellX + 3 * 42, kCloseX = 590, kCloseY = 107;
  constexpr int kOreX = 1080 - 740, kOreY = 318 - 60, kGroundX = 600, kGroundY = 200;
  constexpr int kAltFour = 52;
  constexpr int kTaken = 1080, kStarted = 1110, kKept = 1140, kEnded = 1190, kRun = 1200;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 700, kFirstLegX, kFirstLegY);
  Click(s, 880, kSecondLegX, kSecondLegY);
  PressSystemButton(s, 1000, kInventoryButton);
  Click(s, 1015, kBarTab4X, kBarTab3Y);
  CarryToCell(s, 1030, kPickaxeX, kFourthCellX);
  Click(s, 1055, kCloseX, kCloseY);
  s << 1070 << " key " << kAltFour << " alt\n";
  Click(s, 1085, kOreX, kOreY);
  Click(s, 1120, kOreX, kOreY);
  Click(s, 1150, kGroundX, kGroundY);
  std::string saves;
  for (const auto& [frame, name] : {std::pair{kTaken, "taken"}, {kStarted, "started"}, {kKept, "kept"}, {kEnded, "ended"}})
    saves += (saves.empty() ? "" : ",") + std::to_string(frame) + ":" + (session.Work() / name).string();
  ASSERT_EQ(session.RunClient("sample", s.str(), kRun, {}, saves), 0) << session.ClientErrors();
  const auto at = [&session](const char* name) { return ReadAll(session.Work() / name); };
  EXPECT_NE(at("taken").find("cursor kind 20\n"), std::string::npos) << at("taken");
  EXPECT_NE(at("started").find("cursor kind 22\n"), std::string::npos) << at("started");
  EXPECT_NE(at("started").find("note " + HexOf(Bytes("挖矿..."_gbk)) + "\n"), std::string::npos);
  EXPECT_NE(at("kept").find("cursor kind 22\n"), std::string::npos) << at("kept");
  EXPECT_EQ(at("ended").find("cursor kind"), std::string::npos) << at("ended");
  EXPECT_NE(at("ended").find("note " + HexOf(Bytes("取消自动"_gbk)) + "\n"), std::string::npos);
  const std::string report = session.Report();
  EXPECT_NE(report.find("hot-keys: the third ore area holds ore (101)"), std::string::npos) << report;
  // The work messages in order: their action and kind bytes after the 4-byte serial.
  std::vector<std::string> work;
  std::size_t walks = 0;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" walk from ") != std::string::npos) ++walks;
    if (const auto m = line.find("message 90 "); m != std::string::npos && line.size() >= m + 11 + 12)
      work.push_back(line.substr(m + 11 + 8, 4));
  }
  EXPECT_EQ(work, (std::vector<std::string>{"0103", "0300"})) << report;
  EXPECT_EQ(walks, 2u) << "the two legs only\n" << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
