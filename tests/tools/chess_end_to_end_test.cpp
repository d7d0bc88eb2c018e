// Chinese chess at a game-room table against the scripted server: the player opens a chess
// table through the command menu's game room and the lobby, the scripted second player sits and
// the owner's start brings the new game with the player first (184/76). The player drags the
// cannon over the screen onto the opponent's horse (0x98 0x3C with the captured piece), the
// opponent answers and asks for a draw, the player says no (0x3E), resigns with the button
// (0x3F), says no to another game (0x41) and the table is left (0xBE, 0x16).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// A piece's point (column, row) seen from the own side: its picture's middle.
constexpr int ChessX(int column) {
  constexpr int kX[] = {269, 316, 363, 411, 460, 507, 553, 603, 650};
  return kX[column] + 21;
}
constexpr int ChessY(int row) {
  constexpr int kY[] = {6, 51, 96, 145, 194, 244, 290, 337, 387, 434};
  return kY[row] + 23;
}

TEST(ChessEndToEnd, ACannonTakesAHorseTheDrawIsRefusedThePlayerResignsAndLeaves) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "chess"}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, 620, 2);  // 象棋; the start pressed at frame 940
  constexpr int kNoX = 563 + 20, kDialogY = 300 + 10, kResignX = 702 + 40, kResignY = 250 + 20;
  Drag(s, 980, ChessX(1), ChessY(7), ChessX(1), ChessY(0));  // the cannon from 65 onto the horse on 2
  Click(s, 1060, kNoX, kDialogY);                              // the draw asked 1 s after the move: no
  Click(s, 1090, kResignX, kResignY);
  Click(s, 1130, kNoX, kDialogY);  // another game: no
  constexpr int kBoardFrame = 1020, kRun = 1180;
  const fs::path picture = session.Work() / "chess.ppm";
  const fs::path after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kBoardFrame) + ":" + picture.string(),
                              std::to_string(kRun - 5) + ":" + after.string()),
            0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "chess_board.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("game room: the game starts (184/39)");
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("board game: a new game (184/76)", at);
  ASSERT_NE(at, std::string::npos) << report;
  // Table 1, the cannon (10) from 65 to 2, the horse (24) taken.
  at = report.find("message 152/60 (chess pending move) table 1 piece 10 at 65 second 2 pending 24 chess: the player's move (0x98 0x3C) #1", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("chess: the opponent asks for a draw (184/72)", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/62 (chess first answer) table 1 answer 2 chess: the player answers the draw 2", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/63 (chess second button) table 1 what 1 chess: the player gives up 1", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/65 (chess second answer) table 1 answer 2 chess: the player answers another game 2", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/190 (table play) table 1 leave board game: the player leaves the table", at);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("message 152/22 (room) kind 5 page 0 board game: the player leaves the room", at), std::string::npos) << report;
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
