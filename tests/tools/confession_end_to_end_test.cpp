// The confession board end to end, by mouse: the woodcutter's talk opens the board's menu (the
// lists asked for, 0x31 0xAA 1 and 3, answered with 189/63); the ranking's first row hovered shows
// its letter beside the list; then the cheer list's first row, confirmed, sends the cheer for its
// confession (0x31 0xAA 5 and the confessor's id). A third talk opens the migration list, whose
// only server is the one the client is connected to: choosing it is refused (no password window).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_server/scene_confession.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The woodcutter's name line; the menu's rows 1 and 3 (centred in the 238-wide list at (280,
// 120), text top 70, 30 apart); the lists' first row (centred in the 295-wide list, 90 below its
// top); the ranking's close button; the question's yes button.
constexpr int kBoardWoodcutterX = 660, kBoardWoodcutterY = 236;
constexpr int kBoardMenuRowX = 400, kBoardViewRowY = 197, kBoardCheerRowY = 257;
constexpr int kBoardRankingRowX = 300, kBoardCheerListRowX = 360, kBoardFirstRowY = 236;
constexpr int kBoardRankingCloseX = 450, kBoardRankingCloseY = 156;
constexpr int kBoardYesX = 345, kBoardYesY = 298;
// The migration list's first row (indented 20 in the list at (280, 120), 90 below its top).
constexpr int kMigrationRowX = 350, kMigrationRowY = 216;
constexpr int kMigrationTalk = 900, kMigrationPick = 940;
constexpr int kBoardTalk = 600, kBoardView = 640, kBoardHover = 670, kBoardShot = 690, kBoardClose = 700, kBoardTalkAgain = 760, kBoardCheerList = 800,
              kBoardCheer = 830, kBoardYes = 860, kBoardRun = 1000;

TEST(ConfessionEndToEnd, TheRankingShowsTheHoveredLetterAndACheerIsSent) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "confession"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kBoardTalk, kBoardWoodcutterX, kBoardWoodcutterY);
  Click(s, kBoardView, kBoardMenuRowX, kBoardViewRowY);
  s << kBoardHover << " move " << kBoardRankingRowX << ' ' << kBoardFirstRowY << "\n";
  Click(s, kBoardClose, kBoardRankingCloseX, kBoardRankingCloseY);
  Click(s, kBoardTalkAgain, kBoardWoodcutterX, kBoardWoodcutterY);
  Click(s, kBoardCheerList, kBoardMenuRowX, kBoardCheerRowY);
  Click(s, kBoardCheer, kBoardCheerListRowX, kBoardFirstRowY);
  Click(s, kBoardYes, kBoardYesX, kBoardYesY);
  Click(s, kMigrationTalk, kBoardWoodcutterX, kBoardWoodcutterY);
  Click(s, kMigrationPick, kMigrationRowX, kMigrationRowY);
  const fs::path letter = session.Work() / "letter.ppm";
  const fs::path refused = session.Work() / "refused.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kBoardRun, std::to_string(kBoardShot) + ":" + letter.string(),
                              std::to_string(kMigrationPick + 20) + ":" + refused.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const std::string& step : std::vector<std::string>{"confession: the talk is granted the confession board (125)", "confession: the board asked (0x31 0xAA 1)",
        "confession: two confessions (189/63/1)", "confession: the cheer list asked (0x31 0xAA 3)",
        "confession: two cheers (189/63/2)", "confession: the board asked (0x31 0xAA 1)",
        "confession: the cheer list asked (0x31 0xAA 3)",
        "confession: a cheer for " + std::to_string(test_server::confession_scene::kConfessorId) + " (0x31 0xAA 5)",
        "confession: the talk opens the migration list (169/151/18)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(letter, "confession_letter.ppm"), "");
  // The current server is refused on the notice line: no password window asks for the move.
  const std::string dump = ReadAll(refused);
  EXPECT_NE(dump.find("map 1000\n"), std::string::npos) << dump;
  EXPECT_EQ(dump.find("modal window"), std::string::npos) << dump;
  EXPECT_EQ(report.find("0x31 0x49"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The command menu's tip list (tab 6, 8032) lists the sample tips; a click on the first shows its
// text in the text panel.
TEST(ConfessionEndToEnd, ATipIsReadFromTheCommandMenu) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "confession"}), "");
  constexpr int kTipCellColumn = 2, kTipCellRow = 2;  // the 19th command of tab 6
  constexpr int kTipRowX = 400, kTipRowY = 246;       // the list's first row, 90 below its top (150)
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, 700, kCommandMenuButton);
  Click(s, 720, MenuTabX(6), kMenuTabY);
  Click(s, 740, MenuCellX(kTipCellColumn), MenuCellY(kTipCellRow));
  Click(s, 770, kTipRowX, kTipRowY);
  const fs::path tip = session.Work() / "tip.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), 800, "795:" + tip.string()), 0) << session.ClientErrors();
  EXPECT_EQ(ComparePicture(tip, "confession_tip.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The small storage box right-pressed in the bag opens its menu; its first row asks for the
// contents (0x31 0x7A and the box kind), which list as the box's rows (169/177); a click on the
// first row takes one (0x31 0x78).
TEST(ConfessionEndToEnd, OneItemIsTakenFromTheStorageBoxByClicks) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "confession"}), "");
  // The bag's third tab and its second cell (the box); the menu's first row; the box list's
  // first row.
  constexpr int kBoxTabX = 356, kBoxTabY = 179, kBoxCellX = 249 + 40, kBoxCellY = 211;
  constexpr int kBoxMenuRowX = 340, kBoxMenuRowY = 202, kBoxListRowX = 400, kBoxListRowY = 182;
  constexpr int kBoxFirst = 620;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kBoxFirst, kInventoryButton);
  Click(s, kBoxFirst + 30, kBoxTabX, kBoxTabY);
  s << kBoxFirst + 60 << " move " << kBoxCellX << ' ' << kBoxCellY << '\n'
    << kBoxFirst + 65 << " rclick " << kBoxCellX << ' ' << kBoxCellY << '\n';
  Click(s, kBoxFirst + 100, kBoxMenuRowX, kBoxMenuRowY);
  Click(s, kBoxFirst + 140, kBoxListRowX, kBoxListRowY);
  ASSERT_EQ(session.RunClient("sample", s.str(), kBoxFirst + 170), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const std::string& step : std::vector<std::string>{"confession: the box's contents asked (0x31 0x7A 0)",
                                                          "confession: the box holds three tokens (169/177)",
                                                          "confession: 1 of 64589 taken from the box (0x31 0x78)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The binding item right-pressed in the bag offers the two kinds; the secret manuals' list
// follows, and its first row (57001) is bound with the twenty fragments carried (0xA3 0x13, kind
// 1 and the manual's id).
TEST(ConfessionEndToEnd, ASecretManualIsBoundFromTheBindingItemsListsByClicks) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "confession"}), "");
  // The bag's third tab and its third cell (the binding item); the kinds' first row; the
  // manuals' first row.
  constexpr int kBindTabX = 356, kBindTabY = 179, kBindCellX = 249 + 2 * 40, kBindCellY = 211;
  constexpr int kKindRowX = 345, kKindRowY = 270, kManualRowX = 425, kManualRowY = 237;
  constexpr int kBindFirst = 620;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kBindFirst, kInventoryButton);
  Click(s, kBindFirst + 30, kBindTabX, kBindTabY);
  s << kBindFirst + 60 << " move " << kBindCellX << ' ' << kBindCellY << '\n'
    << kBindFirst + 65 << " rclick " << kBindCellX << ' ' << kBindCellY << '\n';
  Click(s, kBindFirst + 100, kKindRowX, kKindRowY);
  Click(s, kBindFirst + 140, kManualRowX, kManualRowY);
  ASSERT_EQ(session.RunClient("sample", s.str(), kBindFirst + 170), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("message 163 1301A9DE0000\n"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
