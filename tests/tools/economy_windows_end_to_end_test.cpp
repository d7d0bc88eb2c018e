// The economy and life-skill periphery windows by input: the player walks through the portal
// into the yard (map group 13) and Ctrl+M shows the region map with his mark in place of the area
// map, and a key hides both; the maze map from the bag shows the cells the server explored
// (169/98), and the next key hides it; the zodiac NPC's choice, and the ticker's announcement.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "core/gbk_text.h"
#include "test_server/scene_economy_windows.h"
#include "tools/play_session.h"

namespace xv {
namespace {
// Its own namespace: the tests of this folder are built together.
namespace economy_windows_test {

namespace fs = std::filesystem;
using namespace xv::literals;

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

// Input `frames` frames after the yard was entered.
void InYardStep(std::ostream& s, int frames, std::string_view verb, int x, int y) {
  s << InYard(frames) << ' ' << verb << ' ' << x << ' ' << y << '\n';
}
void ClickInYard(std::ostream& s, int frames, int x, int y) {
  InYardStep(s, frames, "move", x, y);
  InYardStep(s, frames + 5, "click", x, y);
}
void DragInYard(std::ostream& s, int frames, int fromX, int fromY, int toX, int toY) {
  InYardStep(s, frames, "move", fromX, fromY);
  InYardStep(s, frames + 5, "down", fromX, fromY);
  InYardStep(s, frames + 10, "move", toX, toY);
  InYardStep(s, frames + 15, "up", toX, toY);
}

// The furnace at (140, 100): its item area's tab 3 with the two crystals in its third and fourth
// cells, the three slots and the refine button.
constexpr int kFurnaceTab3X = 292, kFurnaceTab3Y = 138, kFirstCrystalX = 265, kSecondCrystalX = 305, kCrystalY = 170;
constexpr int kSlotX[] = {443, 516, 591}, kSlotY = 257, kRefineX = 516, kRefineY = 372;

TEST(EconomyWindowsEndToEnd, CtrlMInTheYardShowsTheRegionMapAndTheMazeMapShowsTheExploredCells) {
  using namespace test_server::economy_windows_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 650, kPortalX, kPortalY);
  s << InYard(40) << " key " << kCtrlM << " ctrl\n" << InYard(80) << " key " << kEscape << "\n";
  // The maze map from the bag's tab 3, first cell; a key hides it.
  ClickInYard(s, 100, kSystemButtonX, kSystemButtonY[kInventoryButton]);
  ClickInYard(s, 120, kTab3X, kTab3Y);
  InYardStep(s, 140, "move", kFirstCellX, kFirstCellY);
  InYardStep(s, 145, "rclick", kFirstCellX, kFirstCellY);
  s << InYard(190) << " key " << kEscape << "\n";
  // The refining item (the second cell) opens the furnace; the second crystal is tried on slot 1
  // (refused), then each crystal goes on its slot and the refine button is pressed.
  ClickInYard(s, 230, kSystemButtonX, kSystemButtonY[kInventoryButton]);
  ClickInYard(s, 250, kTab3X, kTab3Y);
  InYardStep(s, 270, "move", kFirstCellX + 40, kFirstCellY);
  InYardStep(s, 275, "rclick", kFirstCellX + 40, kFirstCellY);
  ClickInYard(s, 290, kFurnaceTab3X, kFurnaceTab3Y);
  DragInYard(s, 310, kSecondCrystalX, kCrystalY, kSlotX[0], kSlotY);
  DragInYard(s, 340, kFirstCrystalX, kCrystalY, kSlotX[0], kSlotY);
  DragInYard(s, 370, kSecondCrystalX, kCrystalY, kSlotX[1], kSlotY);
  ClickInYard(s, 400, kRefineX, kRefineY);
  // The region map over twenty frames: its marks blink, each frame all or none.
  constexpr int kFirstRegionFrame = 50, kRegionFrames = 20;
  std::string regionShots;
  for (int i = 0; i < kRegionFrames; ++i)
    regionShots += InYard(kFirstRegionFrame + i) + ":" + (session.Work() / ("region" + std::to_string(i) + ".ppm")).string() + ",";
  const fs::path maze = session.Work() / "maze.ppm", furnace = session.Work() / "furnace.ppm";
  const fs::path regionShown = session.Work() / "region.txt", regionHidden = session.Work() / "hidden.txt",
                 mazeShown = session.Work() / "maze.txt", mazeHidden = session.Work() / "maze_hidden.txt";
  constexpr int kRun = 2000;
  const fs::path filled = session.Work() / "filled.txt", refined = session.Work() / "refined.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              regionShots + InYard(180) + ":" + maze.string() + "," + InYard(480) + ":" + furnace.string(),
                              InYard(kFirstRegionFrame) + ":" + regionShown.string() + "," + InYard(95) + ":" + regionHidden.string() + "," +
                                  InYard(180) + ":" + mazeShown.string() + "," + InYard(200) + ":" + mazeHidden.string() + "," +
                                  InYard(395) + ":" + filled.string() + "," + InYard(700) + ":" + refined.string()),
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
  // The crystals on their slots, the refusal's notice; five seconds after the start the slot
  // items are sent (158/77, then 158/78 with the third id 0) and the slots are empty.
  const std::string withCrystals = ReadAll(filled);
  EXPECT_NE(withCrystals.find("refining slots 36031 36051 0\n"), std::string::npos) << withCrystals;
  EXPECT_NE(withCrystals.find("note " + HexOf("该栏位无法放置此物品"_gbk)), std::string::npos) << withCrystals;
  EXPECT_NE(ReadAll(refined).find("refining slots 0 0 0\n"), std::string::npos) << ReadAll(refined);
  const std::size_t start = report.find("message 158 4D");
  ASSERT_NE(start, std::string::npos) << report;
  EXPECT_NE(report.find("message 158 4EBF8CD38C0000\n", start), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(furnace, "economy_refining.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The treasure box at (277, 24): the first cell of its bag grid; the prompt's input takes the
// typed number and Enter.
constexpr int kWoodcutterX = 660, kWoodcutterY = 236, kBoxCellX = 359, kBoxCellY = 130, kEnter = 13;

TEST(EconomyWindowsEndToEnd, TheTalksTreasureBoxStoresTheTypedNumberOfAGem) {
  using namespace test_server::economy_windows_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 700, kWoodcutterX, kWoodcutterY);
  s << 740 << " move " << kBoxCellX << ' ' << kBoxCellY << "\n" << 745 << " rclick " << kBoxCellX << ' ' << kBoxCellY << "\n";
  s << 770 << " text 2\n" << 790 << " key " << kEnter << "\n";
  const fs::path box = session.Work() / "box.ppm", asked = session.Work() / "opened.txt", stored = session.Work() / "stored.txt";
  constexpr int kRun = 840;
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "738:" + box.string(),
                              "738:" + asked.string() + "," + std::to_string(kRun) + ":" + stored.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t opened = report.find("economy windows: the talk opens the treasure box (188/79)");
  ASSERT_NE(opened, std::string::npos) << report;
  EXPECT_NE(report.find("message 158 4141E702 economy windows: treasure box store of 2", opened), std::string::npos) << report;
  EXPECT_NE(ReadAll(asked).find("treasure box rows 2 first 0 59201:3 59202:4\n"), std::string::npos) << ReadAll(asked);
  EXPECT_EQ(ReadAll(stored).find("treasure box"), std::string::npos) << ReadAll(stored);
  EXPECT_EQ(ComparePicture(box, "economy_treasure_box.ppm"), "");
  EXPECT_NE(ReadAll(stored).find("note " + HexOf("已成功放置2颗聚灵石"_gbk)), std::string::npos) << ReadAll(stored);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The zodiac choice at (280, 50): its third row (sign 3) and OK.
constexpr int kThirdSignX = 280 + 100, kThirdSignY = 50 + 85 + 2 * 30 + 15, kZodiacOkX = 280 + 97 + 24, kZodiacOkY = 50 + 350 + 10;

TEST(EconomyWindowsEndToEnd, TheZodiacNpcsChoiceSendsThePickedSign) {
  using namespace test_server::economy_windows_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kZodiacName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 700, kWoodcutterX, kWoodcutterY);
  Click(s, 740, kThirdSignX, kThirdSignY);
  Click(s, 770, kZodiacOkX, kZodiacOkY);
  const fs::path choice = session.Work() / "zodiac.ppm", closed = session.Work() / "closed.txt";
  constexpr int kRun = 820;
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "760:" + choice.string(), std::to_string(kRun) + ":" + closed.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  // The announcement runs along the ticker's line above the second log (in the golden frame) and
  // stays its text to repeat.
  EXPECT_NE(report.find("economy windows: the announcement (188/66)"), std::string::npos) << report;
  EXPECT_NE(ReadAll(closed).find("ticker " + HexOf("今晚比武大会开始"_gbk) + " queued 1\n"), std::string::npos) << ReadAll(closed);
  const std::size_t granted = report.find("economy windows: the talk is granted the zodiac guess (125)");
  ASSERT_NE(granted, std::string::npos) << report;
  EXPECT_NE(report.find("message 49/192 (zodiac) step 1 sign 3", granted), std::string::npos) << report;
  EXPECT_EQ(ReadAll(closed).find("modal window"), std::string::npos) << ReadAll(closed);
  // The picked row lit, the title 请选生肖 on one line above the signs.
  EXPECT_EQ(ComparePicture(choice, "economy_zodiac_choice.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The repair box at (90, 60): its rows from y 160, 27 apart, and its repair button.
constexpr int kRepairRowX = 250, kRepairFirstRowY = 172, kRepairButtonX = 90 + 475 + 28, kRepairButtonY = 60 + 350 + 15;

TEST(EconomyWindowsEndToEnd, TheRepairBoxMendsTheChosenBladeTheCardClosesAndTheZodiacDrawShowsItsSign) {
  using namespace test_server::economy_windows_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kRepairName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  // The box from the bag's tab 3, first cell: the worn blade chosen, the whole one refused.
  PressSystemButton(s, 700, kInventoryButton);
  Click(s, 720, kTab3X, kTab3Y);
  s << 740 << " move " << kFirstCellX << ' ' << kFirstCellY << "\n" << 745 << " rclick " << kFirstCellX << ' ' << kFirstCellY << "\n";
  Click(s, 770, kRepairRowX, kRepairFirstRowY);
  Click(s, 790, kRepairRowX, kRepairFirstRowY + 27);
  Click(s, 820, kRepairButtonX, kRepairButtonY);
  // The card from the second cell; a press anywhere on it closes it.
  PressSystemButton(s, 850, kInventoryButton);
  Click(s, 870, kTab3X, kTab3Y);
  s << 890 << " move " << kFirstCellX + 40 << ' ' << kFirstCellY << "\n" << 895 << " rclick " << kFirstCellX + 40 << ' ' << kFirstCellY << "\n";
  Click(s, 940, 400, 250);
  const fs::path band = session.Work() / "band.ppm", revealed = session.Work() / "revealed.txt";
  const fs::path box = session.Work() / "repair.ppm", chosen = session.Work() / "chosen.txt", card = session.Work() / "card.txt",
                 closed = session.Work() / "closed.txt", end = session.Work() / "end.txt";
  constexpr int kRun = 1400;
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "590:" + band.string() + ",810:" + box.string(),
                              "590:" + revealed.string() + ",810:" + chosen.string() + ",930:" + card.string() + ",970:" + closed.string() + "," +
                                  std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("message 155/29 (repair) box 48030 value 0 uses 2 item 10195 value 0 durability 5\n"), std::string::npos) << report;
  EXPECT_NE(ReadAll(chosen).find("repair box 48030 uses 2 selected 1 10195:" + HexOf("25％"_gbk) + " 10195:" + HexOf("100％"_gbk) + "\n"),
            std::string::npos)
      << ReadAll(chosen);
  EXPECT_NE(ReadAll(chosen).find("note " + HexOf("此物品良率完整,无须修复"_gbk)), std::string::npos) << ReadAll(chosen);
  EXPECT_EQ(ComparePicture(box, "economy_repair_box.ppm"), "");
  EXPECT_NE(ReadAll(card).find("greeting card design "), std::string::npos) << ReadAll(card);
  EXPECT_NE(ReadAll(card).find("modal window"), std::string::npos) << ReadAll(card);
  EXPECT_EQ(ReadAll(closed).find("greeting card"), std::string::npos) << ReadAll(closed);
  EXPECT_EQ(ReadAll(closed).find("modal window"), std::string::npos) << ReadAll(closed);
  // The draw: the ball rolls on the band, turns into the drawn sign with a burst of confetti
  // (settings option 82 is on), the prize is told, and the band is gone three seconds later.
  EXPECT_NE(report.find("economy windows: the zodiac draw of sign 10 (169/212/2)"), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(ReadAll(revealed).find("zodiac band sign 10 revealed\n"), std::string::npos) << ReadAll(revealed);
  EXPECT_NE(ReadAll(revealed).find("ball weather kind 10 "), std::string::npos) << ReadAll(revealed);
  EXPECT_EQ(ComparePicture(band, "economy_zodiac_band.ppm"), "");
  EXPECT_NE(atEnd.find("note " + HexOf("恭喜获得"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("weather kind"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("zodiac band"), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace economy_windows_test
}  // namespace
}  // namespace xv
