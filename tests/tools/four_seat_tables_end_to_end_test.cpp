// The four-seat tables against the scripted server, each reached from the command menu's game
// room: the lobby of the kind, table 1 set up with a stake and the move seconds, three scripted
// players seated and the owner's start. At the chess-mahjong table the dealing picture ends with
// its request, the draw button draws, a click on a piece discards it, the next seat's win opens
// the result form and "over" leaves the table. At the card table the player selects the 3 of
// clubs and plays it, answers the echo, and leaves the round's result with "over". At the
// mahjong table (the game-room menu's last kind) the player presses start, discards the red
// dragon by a click, wins on the next seat's east wind with the win button and leaves by the
// score page.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The table's origin and its controls on the screen.
constexpr int kTableX = 265;
constexpr int kDrawButtonX = kTableX + 247 + 35, kButtonY = 438 + 17;
constexpr int kFirstPieceX = kTableX + 83 + 80 + 20, kPieceY = 383 + 3 + 25;
constexpr int kOverX = kTableX + 82 + 200 + 35, kOverY = 108 + 225 + 17;
constexpr int kPlayButtonX = kTableX + 164 + 27;
// The own card slot j (1..13): 15 pixels apart from x 158 + 15, 90 high from y 350.
constexpr int CardSlotX(int j) { return kTableX + 83 + 60 + 15 * j + 7; }
constexpr int kCardY = 350 + 60;

TEST(FourSeatTablesEndToEnd, AMahjongHandIsDrawnDiscardedAndItsResultFormLeavesTheTable) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "mahjong-table"}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, 620, 4);  // the start pressed at frame 940
  Click(s, 1250, kDrawButtonX, kButtonY);
  Click(s, 1290, kFirstPieceX, kPieceY);
  Click(s, 1400, kOverX, kOverY);
  constexpr int kTableFrame = 1305, kResultFrame = 1380, kRun = 1440;
  const fs::path table = session.Work() / "mahjong.ppm";
  const fs::path result = session.Work() / "mahjong_result.ppm";
  const fs::path during = session.Work() / "during.txt";
  const fs::path after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kTableFrame) + ":" + table.string() + "," + std::to_string(kResultFrame) +
                                  ":" + result.string(),
                              std::to_string(kResultFrame) + ":" + during.string() + "," + std::to_string(kRun - 5) + ":" +
                                  after.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"message 152/22 (room) kind 5 page 1 mahjong table: the tables asked", "mahjong table: table 1 set up",
                           "mahjong table: the game starts (184/39)", "mahjong table: the shuffle (184/187)",
                           "message 152/183 (mahjong dealing shown) table 1 mahjong table: the dealing picture ended (0x98 0xB7)",
                           "message 152/184 (mahjong table action) table 1 action 6 mahjong table: action 6", "message 152/184 (mahjong table action) table 1 action 2 mahjong table: action 2",
                           "mahjong table: the piece drawn (184/194)", "message 152/185 (mahjong table discard) table 1 piece 4 mahjong table: the own discard",
                           "mahjong table: the next seat wins (184/192)", "message 152/186 (mahjong table result) table 1 answer 1 mahjong table: the result form",
                           "message 152/22 (room) kind 5 page 0 mahjong table: the player leaves the room"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(table, "mahjong_table.ppm"), "");
  EXPECT_EQ(ComparePicture(result, "mahjong_result.ppm"), "");
  EXPECT_NE(ReadAll(during).find("mini-game 55\n"), std::string::npos);
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(FourSeatTablesEndToEnd, TheThreeOfClubsIsPlayedAndTheRoundsResultIsLeftWithOver) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "card-table"}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, 620, 5);
  // The sorted hand: ace, two, then the 3 of clubs in the third slot.
  Click(s, 1300, CardSlotX(3), kCardY);
  Click(s, 1320, kPlayButtonX, kButtonY);
  Click(s, 1420, kOverX, kOverY);
  constexpr int kSelectedFrame = 1310, kResultFrame = 1400, kRun = 1460;
  const fs::path selected = session.Work() / "cards.ppm";
  const fs::path result = session.Work() / "cards_result.ppm";
  const fs::path after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kSelectedFrame) + ":" + selected.string() + "," +
                                  std::to_string(kResultFrame) + ":" + result.string(),
                              std::to_string(kRun - 5) + ":" + after.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"message 152/22 (room) kind 6 page 1 card table: the tables asked", "card table: the game starts (184/39)",
                           "message 152/189 (card animation ended) table 1 animation 1 card table: animation 1 ended", "card table: the deal (184/202)",
                           "message 152/189 (card animation ended) table 1 animation 2 card table: animation 2 ended", "card table: the own turn (184/203)",
                           "message 152/190 (table play) table 1 play kind 1 cards 3 card table: 1", "card table: the own play (184/205)",
                           "message 152/190 (table play) table 1 seen card table: 4", "card table: the next seat passes (184/205)",
                           "message 152/190 (table play) table 1 seen card table: 4", "card table: the third seat wins (184/204)",
                           "message 152/191 (card result) table 1 answer 1 card table: the result window's answer",
                           "message 152/22 (room) kind 5 page 0 card table: the player leaves the room"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(selected, "card_table.ppm"), "");
  EXPECT_EQ(ComparePicture(result, "card_result.ppm"), "");
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The mahjong table (262, 0): the start button in the dice frame, the own hand from x 384 (21 wide
// at y 407), the win button (the first of the bar at y 450), the score page's leave button.
constexpr int kMjStartX = 502 + 29, kMjStartY = 260 + 14;
constexpr int MjHandTileX(int i) { return 384 + 21 * i + 10; }
constexpr int kMjHandY = 407 + 16;
constexpr int kMjWinX = 450 + 25, kMjBarY = 450 + 15;
constexpr int kMjLeaveX = 580 + 25, kMjLeaveY = 332 + 15;

TEST(FourSeatTablesEndToEnd, AMahjongHandIsWonOnTheNextSeatsDiscardAndLeftByTheScorePage) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "mahjong"}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenTheFirstTableAndStart(s, 620, kMahjongKindRow);  // the lobby's start pressed at frame 940
  Click(s, 1000, kMjStartX, kMjStartY);
  // The sorted hand 1..9, 12..14, 31, 37: the red dragon is the fourteenth tile.
  Click(s, 1100, MjHandTileX(13), kMjHandY);
  Click(s, 1160, kMjWinX, kMjBarY);
  Click(s, 1240, kMjLeaveX, kMjLeaveY);
  constexpr int kWonFrame = 1210, kRun = 1300;
  const fs::path won = session.Work() / "mahjong_won.ppm";
  const fs::path during = session.Work() / "during.txt";
  const fs::path after = session.Work() / "after.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kWonFrame) + ":" + won.string(),
                              std::to_string(kWonFrame) + ":" + during.string() + "," + std::to_string(kRun - 5) + ":" +
                                  after.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"message 152/22 (room) kind 3 page 1 mahjong: the tables asked", "mahjong: table 1 set up",
                           "mahjong: the game starts (184/39)", "message 152/41 (mahjong count-down) mark 3 table 1 mahjong: the start pressed",
                           "mahjong: the deal, the player deals (184/52)", "message 152/49 (mahjong discard) mark 3 table 1 piece 37 mahjong: the own discard 37",
                           "mahjong: the next seat discards the east wind (184/59)", "mahjong: the player wins with",
                           "mahjong: the player's win (184/54)", "message 152/51 (mahjong score page) mark 3 table 1 seat 1 choice 2 mahjong: the score page's choice 2",
                           "mahjong: the player leaves the table (184/62)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(won, "rov_mahjong_won.ppm"), "");
  EXPECT_NE(ReadAll(during).find("mini-game 38\n"), std::string::npos) << ReadAll(during);
  EXPECT_EQ(ReadAll(after).find("mini-game"), std::string::npos) << ReadAll(after);
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
