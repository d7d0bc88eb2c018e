// Manuals, study and the world map in the real window: the woodcutter's talk opens the study
// window with the two arts he teaches, a double click on the first sends the study request
// (0x5E) and the scene's answer (104) raises the art in the known list; the close button ends
// the study (0x24 5 1, which the play server reads as its scene-loaded value 1); the sample manual used from the inventory arms the practice cursor.
// Ctrl+M opens the world map on the page of the sample map with the three marks the scene
// answers (149) to the map request (0x7A), and a key closes it. The command menu's "施展内功"
// (tab 3) opens the internal-force window with the healing art's row; its first row restores 精
// (0x62 2, answered by 143) and closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_study.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

constexpr int kCtrlM = 'M', kEscape = 27;

TEST(StudyEndToEnd, CtrlMOpensTheWorldMapWithTheScenesMarksAndAKeyClosesIt) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::study_scene::kName)}), "");
  constexpr int kOpen = 700, kShot = 760, kClose = 780, kRun = 800;
  std::ostringstream s;
  s << LoginSteps() << kOpen << " key " << kCtrlM << " ctrl\n" << kClose << " key " << kEscape << "\n";
  const fs::path page = session.Work() / "map.ppm", open = session.Work() / "open.txt", closed = session.Work() / "closed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShot) + ":" + page.string(),
                              std::to_string(kShot) + ":" + open.string() + "," + std::to_string(kRun) + ":" + closed.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("study: the map request is answered by 3 marks (149)"), std::string::npos) << report;
  EXPECT_NE(report.find("study: the marks (149)"), std::string::npos) << report;
  // The sample map (1000) is on the canvas's second column.
  const std::string shown = ReadAll(open);
  EXPECT_NE(shown.find("world map page 1 0 marks 3\n"), std::string::npos) << shown;
  EXPECT_EQ(ReadAll(closed).find("world map page"), std::string::npos) << ReadAll(closed);
  EXPECT_EQ(ComparePicture(page, "study_world_map.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// From frame 700: the woodcutter's talk (his name line) opens the study window at (40, 100); a
// double click on its first offered row at 760 studies the art, its close button at 820 closes
// it; the inventory's third tab (840) and a right press on its first cell, the manual, at 870 arm
// the practice cursor.
void StudyTheArtThenArmItsManual(std::ostream& s) {
  constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
  constexpr int kFirstOfferX = 40 + 150, kFirstOfferY = 100 + 180 + 10, kCloseX = 40 + 668 + 8, kCloseY = 100 + 45 + 8;
  constexpr int kTab3X = 356, kTab3Y = 179, kFirstCellX = 249, kFirstCellY = 211;
  Click(s, 700, kWoodcutterX, kWoodcutterY);
  s << 760 << " dblclick " << kFirstOfferX << ' ' << kFirstOfferY << "\n";
  Click(s, 820, kCloseX, kCloseY);
  PressSystemButton(s, 840, kInventoryButton);
  Click(s, 850, kTab3X, kTab3Y);
  s << 865 << " move " << kFirstCellX << ' ' << kFirstCellY << "\n" << 870 << " rclick " << kFirstCellX << ' ' << kFirstCellY << "\n";
}

TEST(StudyEndToEnd, TheTeacherOpensTheStudyWindowAndADoubleClickStudiesTheArt) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::study_scene::kName)}), "");
  constexpr int kOpened = 740, kStudied = 800, kRun = 900;
  std::ostringstream s;
  s << LoginSteps();
  StudyTheArtThenArmItsManual(s);
  const fs::path window = session.Work() / "study.ppm", opened = session.Work() / "opened.txt",
                 studied = session.Work() / "studied.txt", armed = session.Work() / "armed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kStudied) + ":" + window.string(),
                              std::to_string(kOpened) + ":" + opened.string() + "," + std::to_string(kStudied) + ":" +
                                  studied.string() + "," + std::to_string(kRun) + ":" + armed.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"study: the talk is granted the study effect (125)", "study: request at 102 for art 1027 x1 (0x5E)",
                           "study: art 1027 to level 21 (104)", "SCENE LOADED 1 value 1"}) {
    at = report.find(step, at);
    EXPECT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
    if (at == std::string::npos) at = 0;
  }
  // The scene's healing art (1002) is known as well.
  EXPECT_NE(ReadAll(opened).find("study window offered 2 known 55555:30 1027:20 1206:10 1002:60\n"), std::string::npos)
      << ReadAll(opened);
  EXPECT_NE(ReadAll(studied).find("study window offered 2 known 55555:30 1027:21 1206:10 1002:60\n"), std::string::npos)
      << ReadAll(studied);
  const std::string last = ReadAll(armed);
  EXPECT_EQ(last.find("study window"), std::string::npos) << last;
  // The manual of the first practice row arms the practice cursor.
  EXPECT_NE(last.find("cursor kind 47\n"), std::string::npos) << last;
  EXPECT_EQ(ComparePicture(window, "study_window.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A sect manual of another sect: its right press in the bag is refused on the notice line and
// hides the bag; carried onto the first hot-key cell, its key is refused alike.
TEST(StudyEndToEnd, ASectManualOfAnotherSectIsRefusedFromTheBagAndFromItsHotKey) {
  using namespace xv::literals;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::study_scene::kSectManualName)}), "");
  // The inventory's third tab and its first cell; the control bar's first hot-key cell.
  constexpr int kTab3X = 356, kTab3Y = 179, kFirstCellX = 249, kFirstCellY = 211, kHotKeyX = 208, kHotKeyY = 556;
  constexpr int kBag = 700, kUsed = 750, kAgain = 760, kKey = 820, kRun = 860, kAltOne = 49;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kBag, kInventoryButton);
  Click(s, kBag + 10, kTab3X, kTab3Y);
  s << kBag + 35 << " move " << kFirstCellX << ' ' << kFirstCellY << "\n"
    << kBag + 40 << " rclick " << kFirstCellX << ' ' << kFirstCellY << "\n";
  PressSystemButton(s, kAgain, kInventoryButton);
  Click(s, kAgain + 10, kTab3X, kTab3Y);
  Drag(s, kAgain + 25, kFirstCellX, kFirstCellY, kHotKeyX, kHotKeyY);
  s << kKey << " key " << kAltOne << " alt\n";
  const fs::path used = session.Work() / "used.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kUsed) + ":" + used.string() + "," + std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string refusal = "note " + HexOf("此抄本非所属门派的物品"_gbk) + "\n";
  const auto count = [&refusal](const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find(refusal); at != std::string::npos; at = text.find(refusal, at + 1)) ++n;
    return n;
  };
  const std::string afterBag = ReadAll(used), afterKey = ReadAll(end);
  EXPECT_EQ(count(afterBag), 1) << afterBag;
  EXPECT_EQ(afterBag.find("inventory shown"), std::string::npos) << afterBag;
  EXPECT_EQ(count(afterKey), 2) << afterKey;
  EXPECT_NE(afterKey.find("hot key 0 id 58184"), std::string::npos) << afterKey;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// While the manual's practice cursor waits for its pick (armed after the study, as above), the
// control bar still takes presses: its channel pop-up opens, the world row focuses the chat input,
// and the typed line goes out on the world channel; the pick still waits afterwards.
TEST(StudyEndToEnd, WhileThePracticeCursorWaitsTheControlBarStillTakesPresses) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::study_scene::kName)}), "");
  constexpr int kChannelPopX = 172, kChannelPopY = 589, kWorldRowX = 200, kWorldRowY = 434;
  constexpr int kChannels = 900, kWorldRow = 920, kChat = 940, kRun = 1000;
  std::ostringstream s;
  s << LoginSteps();
  StudyTheArtThenArmItsManual(s);
  Click(s, kChannels, kChannelPopX, kChannelPopY);
  Click(s, kWorldRow, kWorldRowX, kWorldRowY);
  s << kChat << " text hello\n" << kChat + 5 << " key 13\n";
  const fs::path armed = session.Work() / "armed.txt", after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kChannels - 5) + ":" + armed.string() + "," + std::to_string(kRun) + ":" +
                                  after.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(armed).find("cursor kind 47\n"), std::string::npos) << ReadAll(armed);
  const std::string report = session.Report();
  EXPECT_NE(report.find("chat channel 1 hello\n"), std::string::npos) << report;
  EXPECT_NE(ReadAll(after).find("cursor kind 47\n"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(StudyEndToEnd, TheCommandMenuOpensTheInternalForceWindowAndItsFirstRowRestoresJing) {
  using namespace xv::literals;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::study_scene::kName)}), "");
  // The command menu at (150, 30): tab 3 and its fourth cell, command 3003. The window at
  // (300, 95): its first row's box.
  constexpr int kTab3X = 150 + 50 * 3 + 53, kTabY = 193, kUseForceCellX = 150 + 40 * 3 + 103, kCellY = 225;
  constexpr int kFirstRowX = 300 + 160, kFirstRowY = 95 + 80 + 8;
  constexpr int kMenu = 700, kHover = 770, kShot = 780, kRestore = 790, kRun = 840;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kTab3X, kTabY);
  Click(s, kMenu + 40, kUseForceCellX, kCellY);
  s << kHover << " move " << kFirstRowX << ' ' << kFirstRowY << "\n" << kRestore << " click " << kFirstRowX << ' ' << kFirstRowY << "\n";
  const fs::path window = session.Work() / "force.ppm", shown = session.Work() / "shown.txt", after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShot) + ":" + window.string(),
                              std::to_string(kShot) + ":" + shown.string() + "," + std::to_string(kRun) + ":" + after.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"study: art 1002 at level 60 (128)", "study: inner force use 2 (0x62)", "study: 精 restored to 100 (143)"}) {
    at = report.find(step, at);
    EXPECT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
    if (at == std::string::npos) at = 0;
  }
  // Eight rows and the healing art's.
  EXPECT_NE(ReadAll(shown).find("internal-force window rows 9\n"), std::string::npos) << ReadAll(shown);
  const std::string last = ReadAll(after);
  EXPECT_EQ(last.find("internal-force window"), std::string::npos) << last;
  EXPECT_NE(last.find("note " + HexOf("施展结果  精回复到100"_gbk)), std::string::npos) << last;
  EXPECT_EQ(ComparePicture(window, "study_internal_force.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
