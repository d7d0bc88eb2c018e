// Go at a game-room table against the scripted server: the player opens a Go table from the
// command menu, the scripted second player sits and the owner's start brings the new game
// (184/100). A click on the board sends the stone (0x98 0x50, its x, then y); the echo and the
// opponent's answer place the stones, the second stone captures, the opponent resigns and "no"
// to another game leaves the table (0xBE, 0x16) back to the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The board-game message box at (302, 228): its one button and its no button.
constexpr int kOnlyX = 302 + 74 + 24, kNoX = 302 + 113 + 24, kBoxButtonY = 228 + 110;

TEST(GoEndToEnd, AStoneIsPlayedTheOpponentResignsAndNoToAnotherGameLeavesTheTable) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "go"}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, 620);  // the start pressed at frame 940
  Click(s, 960, kOnlyX, kBoxButtonY);  // the rule text read
  Click(s, 990, GoPointX(9), GoPointY(9));
  Click(s, 1040, GoPointX(5), GoPointY(4));
  Click(s, 1090, kNoX, kBoxButtonY);  // "对方认输了 是否愿意继续下一局": no
  constexpr int kBoardFrame = 1030, kQuestionFrame = 1085, kRun = 1130;
  const fs::path picture = session.Work() / "go.ppm";
  const fs::path question = session.Work() / "question.txt";
  const fs::path after = session.Work() / "after.txt";
  const std::string dumps = std::to_string(kQuestionFrame) + ":" + question.string() + "," + std::to_string(kRun - 5) +
                            ":" + after.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kBoardFrame) + ":" + picture.string(), dumps), 0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "go_board.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("game room: the game starts (184/39)");
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("board game: a new game (184/100)", at);
  ASSERT_NE(at, std::string::npos) << report;
  // Table 1, seat 1, colour 1, x 9, y 9; then x 5, y 4.
  at = report.find("message 152/80 (go stone) table 1 seat 1 colour 1 x 9 y 9 go: the player's stone (0x98 0x50) #1", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("go: the opponent's stone (184/101)", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/80 (go stone) table 1 seat 1 colour 1 x 5 y 4 go: the player's stone (0x98 0x50) #2", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("go: the opponent resigns (184/104)", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/83 (go answer) table 1 answer 2 go: the player's answer to another game", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/190 (table play) table 1 leave board game: the player leaves the table", at);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("message 152/22 (room) kind 5 page 0 board game: the player leaves the room", at), std::string::npos) << report;
  const std::string asked = ReadAll(question);
  EXPECT_NE(asked.find("go seat 0 colour 1 stones 2 captures 1 active 0\n"), std::string::npos) << asked;
  const std::string back = ReadAll(after);
  EXPECT_EQ(back.find("mini-game"), std::string::npos) << back;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// Five-in-a-row on the same board: five stones in a row (the opponent answers each a row lower)
// send the move and the five (0x98 0x6E, 0x71), the server names the winner (184/112), the five
// flash and the question comes 3000 ms later; "no" leaves the table.
TEST(GoEndToEnd, FiveInARowsOwnFiveFlashesAndNoToAnotherGameLeavesTheTable) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "gobang"}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, 620, 3);  // 五子棋
  for (int stone = 0; stone < 5; ++stone) Click(s, 970 + 30 * stone, GoPointX(5 + stone), GoPointY(9));
  Click(s, 1270, kNoX, kBoxButtonY);  // "你赢了！是否再玩一局？": no
  constexpr int kFlashFrame = 1110, kQuestionFrame = 1265, kRun = 1310;
  const fs::path picture = session.Work() / "five.ppm";
  const fs::path question = session.Work() / "question.txt";
  const fs::path after = session.Work() / "after.txt";
  const std::string dumps = std::to_string(kQuestionFrame) + ":" + question.string() + "," + std::to_string(kRun - 5) +
                            ":" + after.string();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kFlashFrame) + ":" + picture.string(), dumps), 0)
      << session.ClientErrors();
  EXPECT_EQ(ComparePicture(picture, "gobang_five.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("board game: a new game (184/110)");
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/110 (gobang stone) table 1 seat 1 colour 1 x 9 y 9 gobang: the player's stone (0x98 0x6E) #5", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/113 (gobang five) table 1 seat 1 colour 1 x 9 y 9 line 2 gobang: the player's five (0x98 0x71)", at);
  ASSERT_NE(at, std::string::npos) << report;
  at = report.find("message 152/112 (gobang answer) table 1 answer 2 gobang: the player's answer to another game", at);
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("message 152/190 (table play) table 1 leave board game: the player leaves the table", at), std::string::npos) << report;
  EXPECT_NE(ReadAll(question).find("mini-game 39\n"), std::string::npos);
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos);
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
