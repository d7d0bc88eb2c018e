// The economy and life-skill periphery windows by input: the player walks through the portal
// into the yard (map group 13) and Ctrl+M shows the region map with his mark in place of the area
// map, and a key hides both; the maze map from the bag shows the cells the server explored
// (169/98), and the next key hides it.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "test_server/scene_economy_windows.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

constexpr int kCtrlM = 'M', kEscape = 27;
constexpr int kPortalX = 568, kPortalY = 384;
// The inventory's tab 3 and its first cell.
constexpr int kTab3X = 356, kTab3Y = 179, kFirstCellX = 249, kFirstCellY = 211;

std::string InYard(int frames) { return "kind1+" + std::to_string(frames); }

// The bytes of a box of an 800 x 600 binary PPM (columns left..right, rows top..bottom).
std::string BoxBytes(const std::string& picture, int left, int top, int right, int bottom) {
  std::size_t header = 0;
  for (int lines = 0; lines < 3 && header < picture.size(); ++header) lines += picture[header] == '\n';
  std::string box;
  for (int row = top; row <= bottom; ++row) {
    const std::size_t at = header + (static_cast<std::size_t>(row) * 800 + static_cast<std::size_t>(left)) * 3;
    if (at + static_cast<std::size_t>(right - left + 1) * 3 <= picture.size())
      box += picture.substr(at, static_cast<std::size_t>(right - left + 1) * 3);
  }
  return box;
}

std::size_t DistinctPixels(const std::string& box) {
  std::set<std::string> pixels;
  for (std::size_t i = 0; i + 3 <= box.size(); i += 3) pixels.insert(box.substr(i, 3));
  return pixels.size();
}

TEST(EconomyWindowsEndToEnd, CtrlMInTheYardShowsTheRegionMapAndTheMazeMapShowsTheExploredCells) {
  using namespace test_server::economy_windows_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 650, kPortalX, kPortalY);
  s << InYard(40) << " key " << kCtrlM << " ctrl\n" << InYard(80) << " key " << kEscape << "\n";
  s << InYard(100) << " move " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << InYard(105) << " click " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << InYard(120) << " move " << kTab3X << ' ' << kTab3Y << '\n'
    << InYard(125) << " click " << kTab3X << ' ' << kTab3Y << '\n'
    << InYard(140) << " move " << kFirstCellX << ' ' << kFirstCellY << '\n'
    << InYard(145) << " rclick " << kFirstCellX << ' ' << kFirstCellY << '\n'
    << InYard(190) << " key " << kEscape << "\n";
  // The region map over twenty frames: its marks blink, each frame all or none.
  constexpr int kFirstRegionFrame = 50, kRegionFrames = 20;
  std::string regionShots;
  for (int i = 0; i < kRegionFrames; ++i)
    regionShots += InYard(kFirstRegionFrame + i) + ":" + (session.Work() / ("region" + std::to_string(i) + ".ppm")).string() + ",";
  const fs::path maze = session.Work() / "maze.ppm";
  const fs::path regionShown = session.Work() / "region.txt", regionHidden = session.Work() / "hidden.txt",
                 mazeShown = session.Work() / "maze.txt", mazeHidden = session.Work() / "maze_hidden.txt";
  constexpr int kRun = 1600;
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              regionShots + InYard(180) + ":" + maze.string(),
                              InYard(kFirstRegionFrame) + ":" + regionShown.string() + "," + InYard(95) + ":" + regionHidden.string() + "," +
                                  InYard(180) + ":" + mazeShown.string() + "," + InYard(200) + ":" + mazeHidden.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("economy windows: the maze cells 1, 7, 18 (169/98)"), std::string::npos) << report;
  // The yard's cell (20, 15) at (410, 310): row 5 of group 13, (56, 83) + (44, 33).
  const std::string shown = ReadAll(regionShown);
  EXPECT_NE(shown.find("region map 1 origin 0 0 own 100 116\n"), std::string::npos) << shown;
  EXPECT_EQ(ReadAll(regionHidden).find("region map"), std::string::npos) << ReadAll(regionHidden);
  EXPECT_EQ(ReadAll(regionHidden).find("world map page"), std::string::npos) << ReadAll(regionHidden);
  EXPECT_NE(ReadAll(mazeShown).find("maze map cells 1 7 18\n"), std::string::npos) << ReadAll(mazeShown);
  EXPECT_EQ(ReadAll(mazeHidden).find("maze map"), std::string::npos) << ReadAll(mazeHidden);
  // The own mark's box at (100, 116): drawn on some frames, the bare region on the others; the
  // rest of the frame is the golden one.
  constexpr int kMarkLeft = 100, kMarkTop = 116, kMarkRight = 111, kMarkBottom = 127;
  std::map<std::string, fs::path> boxes;
  for (int i = 0; i < kRegionFrames; ++i) {
    const fs::path shot = session.Work() / ("region" + std::to_string(i) + ".ppm");
    boxes.emplace(BoxBytes(ReadAll(shot), kMarkLeft, kMarkTop, kMarkRight, kMarkBottom), shot);
  }
  ASSERT_EQ(boxes.size(), 2u) << "the mark neither blinks nor stays whole";
  const auto marked = DistinctPixels(boxes.begin()->first) > DistinctPixels(std::next(boxes.begin())->first)
                          ? boxes.begin()
                          : std::next(boxes.begin());
  EXPECT_EQ(ComparePictureOutsideBox(marked->second, "economy_region_map.ppm", kMarkLeft, kMarkTop, kMarkRight, kMarkBottom), "");
  EXPECT_EQ(ComparePicture(maze, "economy_maze_map.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
