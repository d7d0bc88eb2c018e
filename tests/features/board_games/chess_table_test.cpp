// Chinese chess at the table: dragging and dropping, the requests and their point numbers for
// either seat, the buttons and the two questions, the clocks, the lines that go and the leave.
#include "features/board_games/chess_man.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/features/board_games/board_game_fixture.h"

namespace xv::test {
namespace {

class ChessTableTest : public BoardGameTest {
 protected:
  Tmir_ChessMan& Chess() { return *RunningChess(); }
  // The game started and its first game begun with `firstMover` on the move.
  void Start(std::int32_t firstMover) {
    Scene().StartMiniGame(kChessGameNumber);
    ASSERT_NE(RunningChess(), nullptr);
    Chess().NewGame(firstMover, 200, 100);
    Sent();
  }
  void Down(std::int32_t x, std::int32_t y) {
    Frame(x, y);
    Press();
  }
  void Up(std::int32_t x, std::int32_t y) { Scene().MiniGameMouseUp(platform::MouseButton::mbLeft, 0, x, y); }
  // A piece dragged from its point's middle to another point's middle.
  void Drag(std::uint8_t from, std::uint8_t to) {
    Down(ChessPointX(from) + 20, ChessPointY(from) + 20);
    Up(ChessPointX(to) + 20, ChessPointY(to) + 20);
  }
  // A piece put on a point of the own view (its old point emptied).
  void Put(std::uint8_t id, std::uint8_t point) {
    Chess().Points[Chess().Pieces[id].Point].Side = 0;
    Chess().SetPiecePoint(id, point);
    Chess().Points[point].Side = id <= 16 ? 1 : 2;
  }
};

TEST_F(ChessTableTest, TheSecondSeatTurnsEveryPointItSendsAndReceives) {
  Scene().RoomPlayers = {kOpponentId, static_cast<std::int32_t>(kOwnId)};
  Start(kOpponentId);
  EXPECT_EQ(std::tuple(int(Chess().FirstSeat), int(Chess().MyTurn)), std::tuple(0, 0));
  Chess().OnOpponentMove(1, 86, 77, 0);
  EXPECT_EQ(std::tuple(int(Chess().Points[14].Side), int(Chess().Points[14].HasGeneral), int(Chess().Points[5].Side)),
            std::tuple(1, 1, 0));
  EXPECT_EQ(std::tuple(int(Chess().Pieces[1].Point), Chess().Pieces[1].X, int(Chess().MyTurn)), std::tuple(14, 460, 1));
  Drag(86, 77);  // the own general, piece 17, from its own 86
  EXPECT_EQ(Sent(), std::vector<std::string>{"983C0311050E00"});
  EXPECT_EQ(std::tuple(int(Chess().Pieces[17].Point), int(Chess().Points[77].HasGeneral), int(Chess().MyTurn)),
            std::tuple(77, 1, 0));
}

TEST_F(ChessTableTest, ADropSendsTheCapturedPieceOnceAndARefusedDropNothing) {
  Start(kOwnId);
  Drag(65, 11);  // the cannon up its column to an empty point over the other cannon
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(std::tuple(int(Chess().Pieces[10].Point), int(Chess().Pieces[10].Dragging), int(Chess().Pieces[10].Marked)),
            std::tuple(65, 0, 1));
  Drag(65, 2);  // over the soldier's screen onto the horse
  EXPECT_EQ(Sent(), std::vector<std::string>{"983C030A410218"});
  EXPECT_EQ(std::tuple(int(Chess().CapturedPiece), int(Chess().Pieces[24].Captured)), std::tuple(0, 1));
  Drag(2, 11);  // not the player's turn: nothing is picked
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(Chess().SelectedPiece, 0);
}

TEST_F(ChessTableTest, TheCheckScanRunsAfterEveryReleaseEvenARefusedDrop) {
  Start(kOwnId);
  Put(6, 23);  // a chariot on the general's column, 14 empty
  Chess().Points[14].Side = 0;
  Drag(55, 37);  // a soldier two points forward: refused
  EXPECT_EQ(Sent(), std::vector<std::string>{"98420306" "1705"});
  Down(10, 10);  // a press on no piece: no scan after its release
  Up(10, 10);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(ChessTableTest, OverlappingPiecesGiveThePressToTheHigherId) {
  Start(kOwnId);
  Put(12, 46);  // row 5 at y 244..290, the soldier 13 below in row 6 from y 290
  Put(13, 55);
  Down(ChessPointX(46) + 10, 290);
  EXPECT_EQ(Chess().SelectedPiece, 13);
  Down(ChessPointX(46) + 10, 289);
  EXPECT_EQ(Chess().SelectedPiece, 12);
}

TEST_F(ChessTableTest, ButtonsAndQuestions) {
  Start(kOpponentId);
  Down(720, 260);  // resign, whatever the turn
  Down(720, 200);  // draw request
  EXPECT_EQ(Sent(), (std::vector<std::string>{"983F0301", "983D03"}));
  Chess().OnDrawRequested();
  Down(720, 260);
  Chess().OnOpponentMove(12, 55, 46, 0);
  Drag(55, 46);
  EXPECT_EQ(Sent(), std::vector<std::string>{}) << "the draw dialog takes every press";
  Down(570, 310);
  EXPECT_EQ(Sent(), std::vector<std::string>{"983E0302"});
  EXPECT_EQ(Chess().DrawRequested, 0);
  Chess().OnGameOver(kOpponentId, 3);
  EXPECT_EQ(platform::GbkToUtf8(Chess().ResultText()), "对方已认输 这盘棋你赢了喔!");
  Down(720, 260);
  EXPECT_EQ(Sent(), std::vector<std::string>{}) << "no resigning a game that is over";
  // No to another game in the game scene leaves the table.
  Chess().OnAskContinue();
  Down(570, 310);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98410302", "98BE0303", "98160500", "240501"}));
  EXPECT_EQ(RunningChess(), nullptr);
}

TEST_F(ChessTableTest, TheRefusalLineGoesAfterFiveSecondsTheAgreementStays) {
  Start(kOwnId);
  Chess().OnDrawAnswer(2);
  Frame(0, 0, 5000);
  EXPECT_EQ(Chess().DrawAnswerFlags[2], 1);
  Frame(0, 0, 1);
  EXPECT_EQ(Chess().DrawAnswerFlags[2], 0);
  Chess().OnDrawAnswer(1);
  Frame(0, 0, 60000);
  EXPECT_EQ(Chess().DrawAnswerFlags[1], 1);
}

TEST_F(ChessTableTest, AnOpponentsClockPastItsLimitEndsTheOwnTurnWhenItComes) {
  Scene().RoomMoveMinutes = 1;
  Start(kOpponentId);
  EXPECT_EQ(platform::GbkToUtf8(Chess().FormatRemaining(61500)), "0分0秒");
  EXPECT_EQ(platform::GbkToUtf8(Chess().FormatRemaining(500)), "0分59秒");
  Frame(0, 0, 60001);
  EXPECT_EQ(Chess().TimedOut, 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  Chess().OnOpponentMove(12, 55, 46, 0);
  Frame(0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"983F0302"});
  EXPECT_EQ(Chess().MyTurn, 0);
  // With a question open the turn ends without the request.
  Chess().OnAskContinue();
  Chess().OnOpponentMove(13, 57, 48, 0);
  Frame(0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(Chess().MyTurn, 0);
}

TEST_F(ChessTableTest, AGameOverForNotContinuingLeavesTheTableFiveSecondsLater) {
  Start(kOwnId);
  Chess().OnGameOver(kOpponentId, 2);
  Frame(0, 0, 5000);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  Frame(0, 0, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BE0303", "98160500", "240501"}));
  EXPECT_EQ(RunningChess(), nullptr);
}

TEST_F(ChessTableTest, TooltipsNameTheFirstCurrencyAndEndAtTheRightEdge) {
  Scene().RoomStakeKind = 0;
  Start(kOwnId);
  const Tmir_ChessMan::Tip coin = Chess().CoinTip(0);
  EXPECT_EQ(platform::GbkToUtf8(coin.text), "岱川币:100");
  EXPECT_EQ(coin.box, (ChessRect{709, 361, 793, 380}));
  Chess().OppName = "Bo";
  const Tmir_ChessMan::Tip name = Chess().NameTip(1);
  EXPECT_EQ(name.box, (ChessRect{716, 49, 736, 68}));
  Chess().OppName = "LongerName1";
  EXPECT_EQ(Chess().NameTip(1).box, (ChessRect{708, 49, 800, 68}));
}

}  // namespace
}  // namespace xv::test
