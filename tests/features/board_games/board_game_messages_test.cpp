// Message 184's board and card game sub-codes: each game's replies reach it only while it runs,
// Chinese chess's bytes as the chess table reads them, the leave notices by game kind.
#include "features/board_games/board_game_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/board_games/chess_man.h"
#include "features/board_games/orb_chess_mj.h"
#include "features/board_games/orb_poker.h"
#include "features/board_games/game_room_table.h"
#include "features/board_games/tb_go_game.h"
#include "messages/family_common.h"
#include "tests/features/board_games/board_game_fixture.h"

namespace xv::test {
namespace {

class BoardGameMessagesTest : public BoardGameTest {
 protected:
  void SetUp() override {
    BoardGameTest::SetUp();
    RegisterBoardGameSubCodes(router);
  }
  void Route(std::uint8_t sub, std::string_view body) { router.Route(*StageCtrl(), sub, body); }
  Tmir_ChessMan& Chess() { return *RunningChess(); }
  SubCodeRouter router;
};

TEST_F(BoardGameMessagesTest, AChessMoveIsTurnedForTheSecondSeatAndThreeBytesCaptureNothing) {
  Scene().RoomPlayers = {kOpponentId, static_cast<std::int32_t>(kOwnId)};
  Route(70, "\x05\x0A\x13");  // no chess game: nothing
  Scene().StartMiniGame(kChessGameNumber);
  ASSERT_NE(RunningChess(), nullptr);
  EXPECT_EQ(Chess().FirstSeat, 0);
  Chess().Points[81].Side = 2;
  Route(70, "\x05\x0A\x13");
  EXPECT_EQ(std::tuple(int(Chess().Points[72].Side), int(Chess().Points[81].Side)), std::tuple(2, 0));
  EXPECT_EQ(std::tuple(int(Chess().Pieces[5].Point), int(Chess().LastOppPiece), int(Chess().MyTurn)),
            std::tuple(72, 5, 1));
  for (const auto& piece : Chess().Pieces) EXPECT_EQ(piece.Captured, 0);
  Route(70, std::string("\x06\x01\x02\x09", 4));
  EXPECT_EQ(Chess().Pieces[9].Captured, 1);
  EXPECT_THROW(Route(70, "\x05\x5B\x01"), RangeError) << "point 91";
  EXPECT_THROW(Route(70, std::string("\x21\x01\x02", 3)), RangeError) << "piece 33";
}

TEST_F(BoardGameMessagesTest, ChessResultsClocksAndNewGamesByTheTablesSeats) {
  Scene().StartMiniGame(kChessGameNumber);
  EXPECT_EQ(Chess().FirstSeat, 1);
  Route(74, std::string("\x4D\0\0\0\x03", 5));
  EXPECT_EQ(platform::GbkToUtf8(Chess().ResultText()), "你已认输 被认定输了这盘棋");
  Route(74, std::string("\x1F\x4E\0\0\x03", 5));
  EXPECT_EQ(platform::GbkToUtf8(Chess().ResultText()), "对方已认输 这盘棋你赢了喔!");
  Route(74, std::string("\x1F\x4E\0\0\x09", 5));
  EXPECT_EQ(Chess().ResultText(), "");
  // Seat 0's seconds and count, a spare byte, seat 1's seconds and count.
  Scene().RoomMoveMinutes = 10;
  Route(75, std::string("\x3C\x00\x07\xEE\x78\x00\x05\xEE", 8));
  EXPECT_EQ(std::tuple(int(Chess().OwnMoveCount), int(Chess().OppMoveCount)), std::tuple(7, 5));
  EXPECT_EQ(FrameClock - Chess().OppClockStart, 120000u);
  // The own seat is seat 0: the second number is the opponent's, the first the own.
  Route(76, std::string("\x4D\0\0\0\x64\0\0\0\xC8\0\0\0", 12));
  EXPECT_EQ(std::tuple(Chess().OwnCoins, Chess().OppCoins, int(Chess().MyTurn)), std::tuple(100, 200, 1));
  Route(72, "");
  Route(78, "");
  EXPECT_EQ(std::tuple(int(Chess().DrawRequested), int(Chess().InCheck)), std::tuple(1, 1));
}

TEST_F(BoardGameMessagesTest, GoAndFiveInARowRepliesOnlyReachTheirRunningGame) {
  Route(101, std::string("\x01\x01\x02\x02\0\0", 6));  // no game: nothing, no error
  Scene().StartMiniGame(kGoGameNumber);
  Route(100, std::string("\x01\x01\0\0\0\x02\0\0\0", 9));
  EXPECT_THROW(Route(101, std::string("\x00\x01\x02\x02\0\0", 6)), RangeError);
  EXPECT_FALSE(router.Has(107));
  EXPECT_FALSE(router.Has(115));
  Route(110, std::string("\x01\x01\0\0\0\x02\0\0\0", 9));  // five-in-a-row's: Go ignores it
  Route(101, std::string("\x02\x02\x02\x02\x3C\0", 6));
  EXPECT_EQ(RunningGoGame()->Cells[2][2].Stone, 2);
  EXPECT_EQ(RunningGoGame()->Panel[1][4].Text, "29:00");
}

TEST_F(BoardGameMessagesTest, TheFourSeatRepliesReachTheirRunningTableAndLeaveNoticesGoByKind) {
  Scene().StartMiniGame(kChessMahjongNumber);
  Route(187, "");
  Route(200, "\x02");  // the card game is not running
  ASSERT_NE(RunningChessMahjong(), nullptr);
  EXPECT_EQ(RunningChessMahjong()->State, 1);
  KnowOpponent(1);
  Route(198, std::string("\x03\x3F\x4E\0\0\x02", 6));
  EXPECT_TRUE(notes.empty()) << "kind 3 is nobody's";
  EXPECT_THROW(Route(198, ""), RangeError);
  Route(198, std::string("\x06\x3F\x4E\0\0\x02", 6));
  EXPECT_EQ(notes, std::vector<std::string>{"Bo离开游戏"});
  // The notice only tells: the table stays and nothing is sent.
  Route(198, std::string("\x05\x3F\x4E\0\0\x01", 6));
  EXPECT_EQ(notes.back(), "Bo筹码不足，无法进行游戏...");
  EXPECT_TRUE(Sent().empty());
  EXPECT_NE(RunningChessMahjong(), nullptr);
  Route(198, std::string("\x02\x3F\x4E\0\0\x02", 6));
  EXPECT_EQ(notes.back(), "Bo离开游戏");
}

// A table game that still runs is kept by a new start of its own number; another table, and
// the numbers the host does not keep, get a new object.
TEST_F(BoardGameMessagesTest, ANewStartKeepsARunningTableGameOnlyForItsOwnKeptNumber) {
  Scene().StartMiniGame(kChessMahjongNumber);
  const TOrb_ChessMJ* table = RunningChessMahjong();
  ASSERT_NE(table, nullptr);
  Route(187, "");
  Scene().StartMiniGame(kChessMahjongNumber);
  EXPECT_EQ(RunningChessMahjong(), table);
  EXPECT_EQ(table->State, 1) << "the kept table's state stays";
  Scene().StartMiniGame(kCardGameNumber);
  EXPECT_EQ(RunningChessMahjong(), nullptr);
  ASSERT_NE(RunningCardGame(), nullptr);
  EXPECT_EQ(RunningCardGame()->State, 0);
  Route(200, "\x02");
  Scene().StartMiniGame(kCardGameNumber);
  ASSERT_NE(RunningCardGame(), nullptr);
  EXPECT_EQ(RunningCardGame()->State, 3);
  Scene().StartMiniGame(kChessGameNumber);
  const Tmir_ChessMan* chess = RunningChess();
  ASSERT_NE(chess, nullptr);
  Chess().MyTurn = 7;
  Scene().StartMiniGame(kChessGameNumber);
  ASSERT_NE(RunningChess(), nullptr);
  EXPECT_NE(Chess().MyTurn, 7) << "chess is made anew";
}

}  // namespace
}  // namespace xv::test
