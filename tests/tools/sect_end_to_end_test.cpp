// A sect founded and run, by mouse and keys: the sect window, opened through the command menu's
// guide (golden frame), founding with the apprentices' ten votes and the typed name, the rules
// window of the new head (golden frame), and a deposit of one item through the sect items menu and
// the item grid's right press.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_sect.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// Screen points: the sect window stands at (275, 65), its labels 64 x 16; the rules window at
// (65, 37); the sect items menu's first row; the item grid's first cell.
constexpr int kSectFoundX = 343, kSectFoundY = 171;         // 101 "开山立派"
constexpr int kSectRulesX = 454, kSectRulesY = 171;         // 102 "门派规范"
constexpr int kSectMembersTabX = 497, kSectMembersTabY = 137;  // "门派人员"
constexpr int kSectItemsX = 454, kSectItemsY = 206;         // 304 "门派物品"
constexpr int kSectRulesCloseX = 721, kSectRulesCloseY = 81;
constexpr int kSectDepositRowX = 401, kSectDepositRowY = 203;
constexpr int kSectFirstCellX = 340, kSectFirstCellY = 268;
constexpr int kSectPointsOkX = 275 + 206 + 24, kSectPointsOkY = 150 + 170 + 10;  // the skill points at (275, 150)

TEST(SectEndToEnd, ASectIsFoundedItsRulesShownAndAnItemDeposited) {
  using namespace test_server::sect_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The window opens some 110 frames after the command menu's guide is pressed.
  constexpr int kOpen = 620, kWindowShot = 740, kFound = 750, kTypeName = 820, kReopen = 870, kRules = 990, kRulesShot = 1030;
  constexpr int kCloseRules = 1040, kThird = 1060, kDeposit = 1210, kRun = 1310;
  std::ostringstream s;
  s << LoginSteps();
  OpenSectWindowByInput(s, kOpen);
  Click(s, kFound, kSectFoundX, kSectFoundY);
  s << kTypeName << " text 青云\n" << kTypeName + 10 << " key 13\n";
  // The founding opens the skill points; their OK closes them.
  Click(s, kTypeName + 30, kSectPointsOkX, kSectPointsOkY);
  OpenSectWindowByInput(s, kReopen);
  Click(s, kRules, kSectRulesX, kSectRulesY);
  Click(s, kCloseRules, kSectRulesCloseX, kSectRulesCloseY);
  OpenSectWindowByInput(s, kThird);
  Click(s, kThird + 110, kSectMembersTabX, kSectMembersTabY);
  Click(s, kThird + 120, kSectItemsX, kSectItemsY);
  Click(s, kThird + 135, kSectDepositRowX, kSectDepositRowY);
  s << kDeposit << " move " << kSectFirstCellX << ' ' << kSectFirstCellY << '\n'
    << kDeposit + 5 << " rclick " << kSectFirstCellX << ' ' << kSectFirstCellY << '\n'
    << kDeposit + 20 << " text 1\n"
    << kDeposit + 30 << " key 13\n";
  const fs::path window = session.Work() / "sect_window.ppm", rules = session.Work() / "sect_rules.ppm";
  const fs::path end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kWindowShot) + ":" + window.string() + "," + std::to_string(kRulesShot) + ":" + rules.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"sect: founding support asked (161/31)", "sect: ten votes (191/39)", "sect: named (161/1)",
                           "sect: founded (191/1)", "sect: rules asked (161/8)", "sect: the rules (191/6)",
                           "sect: deposit (161/17) 7 bytes", "sect: stored (191/15)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_NE(ReadAll(end).find("chat " + HexOf("你的"_gbk)), std::string::npos) << "the deposit's receipt in the chat log";
  EXPECT_EQ(ComparePicture(window, "sect_window.ppm"), "");
  EXPECT_EQ(ComparePicture(rules, "sect_rules.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}


// The guide's third topic turns its three pages with presses (the second page a golden frame)
// and comes back to the list, whose last topic then leads to the sect window: before, the sample
// held no topic pages and every topic but the last showed the world behind two stray buttons.
TEST(SectEndToEnd, TheGuidesTopicPagesTurnAndTheListLeadsOnToTheSectWindow) {
  using namespace test_server::sect_scene;
  constexpr int kThirdTopicX = 290 + 30 + 20, kThirdTopicY = 180 + 45 + 8;
  constexpr int kGuideOkX = 290 + 8 + 50 + 24, kGuideOkY = 180 + 8 + 165 + 10;
  constexpr int kMenu = 620, kFirstPage = 700, kSecondPageShot = 720, kBackToTheList = 760, kSectTopic = 780;
  constexpr int kFound = 900, kRun = 940;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, MenuTabX(6), kMenuTabY);
  Click(s, kMenu + 40, MenuCellX(6), MenuCellY(0));
  Click(s, kMenu + 47, kThirdTopicX, kThirdTopicY);
  Click(s, kMenu + 53, kGuideOkX, kGuideOkY);
  for (const int press : {kFirstPage, kFirstPage + 30, kBackToTheList}) Click(s, press, 400, 300);
  // The list again: its last topic opens the sect rules, whose answer opens the sect window.
  Click(s, kSectTopic, kThirdTopicX, kThirdTopicY + 100);
  Click(s, kSectTopic + 6, kGuideOkX, kGuideOkY);
  s << kSectTopic + 25 << " move " << MenuCellX(6) << ' ' << MenuCellY(0) << '\n';
  Click(s, kSectTopic + 33, 300, 30 + 110 + 8);
  Click(s, kSectTopic + 53, 420, 306);
  Click(s, kFound, kSectFoundX, kSectFoundY);
  const fs::path page = session.Work() / "guide_page.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kSecondPageShot) + ":" + page.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(session.Report().find("sect: founding support asked (161/31)"), std::string::npos) << session.Report();
  EXPECT_EQ(ComparePicture(page, "guide_page.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
