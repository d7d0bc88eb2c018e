// The cross-server battle lobby, table and rankings against the play server's cross-server
// scene, by clicks and typed text: on the battle map 15044 a click on NPC 41246 opens the lobby;
// its create button, a typed name and the yes/no window's OK button send the new game (0x31
// 0x27), whose table (50/54, 50/47) opens the table window; the own confirmation box sends 0x31
// 0x2C 0x01, the rival joins and confirms (50/48, 50/60), a press on the open ground beside the
// table is dropped while it stands (no walk), and the start button sends 0x31 0x29.
// With the lobby closed, NPC 41247's option pop-up sends the ranking query (0x31 0x2B 0x64),
// whose records (50/59) open the ranking board.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_cross_server.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(CrossServerEndToEnd, AGameIsCreatedConfirmedAndStartedAndTheRankingBoardOpens) {
  using namespace test_server::cross_server_scene;
  // The view's origin is (600, 320) while the own man stands at (1000, 620).
  constexpr int kLobbyNpcX = 310, kLobbyNpcY = 230, kRankingNpcX = 510, kRankingNpcY = 230;
  // The lobby and the table window at (280, 40), their buttons 8 pixels into the frame: create
  // at (202, 390), close at (365, 390), the host's start at (240, 390), each 95 x 32; the own
  // seat's confirmation box at (27..46, 58..77) of the window.
  constexpr int kCreateX = 280 + 8 + 202 + 47, kButtonY = 40 + 8 + 390 + 16;
  constexpr int kCloseX = 280 + 8 + 365 + 47, kStartX = 280 + 8 + 240 + 47;
  constexpr int kConfirmX = 280 + 36, kConfirmY = 40 + 55 + 12;
  // Open ground left of the windows.
  constexpr int kGroundX = 100, kGroundY = 300;
  // The yes/no window at (300, 200) with its OK button at (30, 89); the option pop-up's first
  // line at (318, 245).
  constexpr int kYesX = 300 + 30 + 24, kYesY = 200 + 89 + 10;
  constexpr int kFirstLineX = 300 + 24, kFirstLineY = 200 + 45 + 5;
  constexpr int kPlaced = 760, kOpen = 780, kCreate = 800, kType = 830, kEnter = 840, kYes = 860, kConfirm = 890,
                kGround = 910, kStart = 930, kClose = 950, kQuery = 980, kChoose = 1010, kBoard = 1030, kRun = 1040;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kOpen, kLobbyNpcX, kLobbyNpcY);
  Click(s, kCreate, kCreateX, kButtonY);
  s << kType << " text Arena\n" << kEnter << " key 13\n";
  Click(s, kYes, kYesX, kYesY);
  Click(s, kConfirm, kConfirmX, kConfirmY);
  Click(s, kGround, kGroundX, kGroundY);
  Click(s, kStart, kStartX, kButtonY);
  Click(s, kClose, kCloseX, kButtonY);
  Click(s, kQuery, kRankingNpcX, kRankingNpcY);
  Click(s, kChoose, kFirstLineX, kFirstLineY);
  const fs::path placed = session.Work() / "placed.ppm", lobby = session.Work() / "lobby.ppm",
                 table = session.Work() / "table.ppm", board = session.Work() / "board.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kPlaced) + ":" + placed.string() + "," + std::to_string(kCreate) + ":" +
                                  lobby.string() + "," + std::to_string(kStart) + ":" + table.string() + "," +
                                  std::to_string(kBoard) + ":" + board.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step :
       {"cross-server: the lobby's NPC 41246 is placed (185/41)", "cross-server: a new game \"Arena\" asked (0x31 0x27)",
        "cross-server: the new table (50/47)", "cross-server: seat 1 confirmed (0x31 0x2C)",
        "cross-server: the rival confirms (50/60)", "cross-server: the battle start asked (0x31 0x29)",
        "cross-server: the ranking board asked (0x31 0x2B 0x64)", "cross-server: five stored records (50/59)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::size_t confirmed = report.find("cross-server: the rival confirms (50/60)");
  const std::size_t started = report.find("cross-server: the battle start asked (0x31 0x29)");
  EXPECT_EQ(report.substr(confirmed, started - confirmed).find(" walk from "), std::string::npos)
      << "the table holds the mouse\n" << report;
  EXPECT_EQ(ComparePicture(lobby, "cross_server_lobby.ppm"), "");
  EXPECT_EQ(ComparePicture(table, "cross_server_table.ppm"), "");
  EXPECT_EQ(ComparePicture(board, "cross_server_ranking_board.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
