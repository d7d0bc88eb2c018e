// Go at a game-room table: colours and turns by the selector, the ko point, the move counter,
// the offers' limit, the clocks of both seats, the end questions, leaving, and broken replies.
#include "features/board_games/tb_go_game.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "tests/features/board_games/board_game_fixture.h"

namespace xv::test {
namespace {

// Runs the game through replies by sub-code: 100 begins a game, 101 is a move, 102 lists captured
// stones, 104 carries offers and endings, 105 ends the game and 106 sets the ko point.
class GoGameTest : public BoardGameTest {
 protected:
  TB_GoGame& Go() { return *RunningGoGame(); }
  // The game started, its rule text closed and a new game of the selector begun.
  void Start(std::uint8_t selector) {
    // The game opens with its rules in the message box. That box has to be answered first, because
    // presses on the board are ignored while it shows.
    Scene().StartMiniGame(kGoGameNumber);
    ASSERT_NE(RunningGoGame(), nullptr);
    EXPECT_EQ(BoxText(), "胜利条件1.食子数大于对手或2.已方总棋子数>180");
    AnswerYes();
    // After the selector come the two seats' amounts, four bytes each with the low byte first: F4
    // 01 is 500 and BC 02 is 700.
    HandleGoReply(100, std::string{static_cast<char>(selector)} + std::string("\xF4\x01\0\0\xBC\x02\0\0", 8));
    Sent();
  }
  // Seats are counted from 1 in the message and from 0 in the game. `used` is in seconds, low byte
  // first, so 5000 (0x1388) goes out as 88 13.
  void Move(std::uint8_t seatPlusOne, std::uint8_t colour, std::uint8_t x, std::uint8_t y, std::uint16_t used = 0) {
    HandleGoReply(101, std::string{static_cast<char>(seatPlusOne), static_cast<char>(colour), static_cast<char>(x),
                                   static_cast<char>(y), static_cast<char>(used & 0xFF), static_cast<char>(used >> 8)});
  }
};

TEST_F(GoGameTest, TheSecondSelectorGivesSeatZeroColourTwoAndTheOpponentTheFirstMove) {
  Start(2);
  EXPECT_EQ(std::tuple(int(Go().MyColour), int(Go().ToMove[0]), int(Go().ToMove[1])), std::tuple(2, 0, 1));
  EXPECT_EQ(std::tuple(Go().Panel[0][2].Text, Go().Panel[1][2].Text), std::tuple("500", "700"));
  PressPoint(5, 6);
  EXPECT_TRUE(Sent().empty()) << "not the player's turn";
  // The opponent's 10 seconds come off a 30 minute clock, giving 29:50, and its counter drops from
  // 25 to 24. The move also hands the turn to the player, without which the next press would be
  // ignored.
  Move(2, 1, 3, 4, 10);
  EXPECT_EQ(Go().Cells[3][4].Stone, 1);
  EXPECT_EQ(platform::GbkToUtf8(Go().Panel[1][3].Text), "24手");
  EXPECT_EQ(Go().Panel[1][4].Text, "29:50");
  EXPECT_EQ(Go().TurnLabel.Visible, 1);
  PressPoint(5, 6);
  EXPECT_EQ(Go().Cells[5][6].Stone, 2) << "the own stone shows at once, in the own colour";
  EXPECT_EQ(Sent(), std::vector<std::string>{"9850030102" "0506"});  // the column x, then the row y
  EXPECT_EQ(std::tuple(int(Go().ToMove[0]), int(Go().TurnLabel.Visible)), std::tuple(0, 0));
}

TEST_F(GoGameTest, TheKoPointIsRefusedWithANoteUntilTheNextMove) {
  Start(1);
  HandleGoReply(106, "\x05\x06");
  PressPoint(5, 6);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(notes, std::vector<std::string>{"此点为打劫点，下一手才能下"});
  // 0x13 is 19 and rows end at 18. Neither this body nor the one-byte one below may throw, unlike
  // a broken move or capture list.
  HandleGoReply(106, "\x05\x13");  // off the board: ignored
  HandleGoReply(106, "\x05");
  PressPoint(7, 7);
  // The opponent's move is needed twice over: it gives the turn back after the stone on (7,7), and
  // the ko point has to be gone once it is applied.
  Move(2, 2, 0, 0);
  EXPECT_EQ(Go().KoSet, 0);
  PressPoint(5, 6);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9850030101" "0707", "9850030101" "0506"}));
}

TEST_F(GoGameTest, TheMoveCounterRunsFrom25DownTo1AndStartsAgain) {
  Start(1);
  std::vector<std::string> shown;
  for (int n = 0; n < 26; ++n) {
    // Column n%19 and row n/19 give each of the 26 stones a point of its own: move 18 lands on
    // (18,0) and move 19 on (0,1).
    Go().OnMove(1, static_cast<std::uint8_t>(n % 19), static_cast<std::uint8_t>(n / 19), 2);
    shown.push_back(platform::GbkToUtf8(Go().Panel[1][3].Text));
  }
  EXPECT_EQ(shown[0], "24手");
  EXPECT_EQ(shown[23], "1手");
  // The 25th move would bring the counter to 0; it shows 25 at once, so 0 is not seen.
  EXPECT_EQ(shown[24], "25手");
  EXPECT_EQ(shown[25], "24手");
}

TEST_F(GoGameTest, AFourthDrawOfferOrAbortRequestShowsTheLimit) {
  Start(1);
  struct Case {
    std::int32_t buttonY;
    std::string sent, limit;
  };
  const Case cases[] = {{195 + 20, "985203010200", "求和的次数已超过三次，无法再使用"},
                        {291 + 20, "985203010300", "中断的次数已超过三次，无法再使用"}};
  // Both cases run in the same game, so the second also proves that draw offers and abort requests
  // are counted apart: three used draws leave three aborts.
  for (const Case& c : cases) {
    for (int offer = 0; offer < 3; ++offer) {
      ClickAt(705 + 40, c.buttonY);
      AnswerYes();
    }
    EXPECT_EQ(Sent(), (std::vector<std::string>{c.sent, c.sent, c.sent}));
    ClickAt(705 + 40, c.buttonY);
    EXPECT_EQ(BoxText(), c.limit);
    EXPECT_EQ(Box().ButtonKind, 0);
    Frame(10, 10);
    Press();  // not on the box: the board's press, ignored while the box shows
    EXPECT_EQ(Box().Shown, 1);
    Frame(302 + 5, 228 + 5);
    Press();
    EXPECT_EQ(Box().Shown, 0);
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(GoGameTest, TheOwnClockRunningOutSendsTheTimeOutOnceAndTheOpponentsOnlyStops) {
  Start(1);
  // One millisecond more than the 30 minutes. The clock has to read 0 afterwards and not -1, and
  // the game stops so that later frames do not report the time-out again.
  Frame(10, 10, 30 * 60000 + 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"985203010400"});
  EXPECT_EQ(std::tuple(int(Go().Active), Go().ClockMs[0]), std::tuple(0, 0));
  Frame(10, 10, 5000);
  EXPECT_TRUE(Sent().empty());

  Start(2);
  Frame(10, 10, 30 * 60000 + 1);
  EXPECT_TRUE(Sent().empty());
  // The game stays active here: the opponent's time-out is for the server to announce, and a late
  // move from it is still accepted below.
  EXPECT_EQ(std::tuple(int(Go().Active), Go().ClockMs[1], Go().Panel[1][4].Text), std::tuple(1, 0, "0:00"));
  // Used time beyond the table's leaves the clock at 0, never below.
  Move(2, 1, 1, 1, 5000);
  EXPECT_EQ(Go().ClockMs[1], 0);
}

// In the first case both seats have a reason and the player's came first, yet the opponent's is
// the one shown. Kinds are numbered differently from five-in-a-row: running out of time is 4 here
// and 3 there.
TEST_F(GoGameTest, TheEndQuestionPrefersTheOpponentsReason) {
  struct Case {
    std::vector<std::string> controls;
    std::string question;
  };
  const Case cases[] = {
      {{std::string("\x01\x01", 2), std::string("\x02\x01", 2)}, "对方认输了 是否愿意继续下一局"},
      {{std::string("\x01\x01", 2)}, "你输了！是否再玩一局？"},
      {{std::string("\x02\x04", 2)}, "对方时间到！你赢了！是否再玩一局？"},
      {{std::string("\x01\x07", 2)}, "你的子已到181颗，你赢了！是否再玩一局？"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // A new game must forget the reasons of the last one. The final case relies on it: with none
    // stored, reply 105 shows no box, although the case before left a win behind.
    Start(1);
    for (const std::string& control : c.controls) HandleGoReply(104, control);
    HandleGoReply(105, "");
    EXPECT_EQ(Go().Active, 0);
    EXPECT_EQ(Box().Shown != 0 ? BoxText() : "", c.question);
    Box().Shown = 0;
  }
}

TEST_F(GoGameTest, AnOffersQuestionReplacesTheShownOneAndNoToPlayingAgainLeavesTheTable) {
  Start(1);
  ClickAt(705 + 40, 147 + 20);
  EXPECT_EQ(BoxText(), "确定要认输？");
  // The draw offer arrives while the resign question is open and takes over the box. The yes that
  // follows must therefore answer the offer (kind 2, answer 1) and must not resign.
  HandleGoReply(104, std::string("\x02\x02", 2));
  EXPECT_EQ(BoxText(), "要求和局...，同意吗？");
  AnswerYes();
  EXPECT_EQ(Sent(), std::vector<std::string>{"985203010201"});
  EXPECT_EQ(BoxText(), "是否再玩一局？");
  AnswerNo();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98530302", "98BE0303", "98160500", "240501"}));
  EXPECT_EQ(RunningGoGame(), nullptr);
  EXPECT_EQ(SGameMsgForm(), nullptr) << "the box goes with the game";
}

TEST_F(GoGameTest, APlayerLeavingWritesTheNoteAndLeavesOnlyARunningGame) {
  KnowOpponent(2);
  // The id is four bytes with the low byte first: 33 4E is 0x4E33, or 20019, and 3F 4E below is
  // 20031. The last byte is the reason, 2 for leaving and 1 for too few chips.
  const std::string left = std::string("\x01\x33\x4E\0\0\x02", 6);  // kind 1, 20019, left the game
  const std::string opponent = std::string("\x01\x3F\x4E\0\0\x01", 6);
  // No game is running yet, so the report ends with its note and no leave messages are sent.
  HandleTablePlayerLeft(opponent);
  EXPECT_EQ(notes, std::vector<std::string>{"Bo筹码不足，无法进行游戏..."});
  EXPECT_TRUE(Sent().empty());
  Start(1);
  EXPECT_EQ(platform::GbkToUtf8(Go().Panel[1][0].Text), "Bo");
  EXPECT_NE(Go().Portraits[1], nullptr);
  HandleTablePlayerLeft(left);
  EXPECT_EQ(notes.back(), "Bo离开游戏") << "the name the game shows for another id";
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BE0303", "98160500", "240501"}));
  EXPECT_EQ(RunningGoGame(), nullptr);
}

TEST_F(GoGameTest, TheOpponentLeavingIsConfirmedBeforeTheGameEnds) {
  Start(1);
  HandleGoReply(104, std::string("\x02\x06", 2));
  EXPECT_EQ(BoxText(), "对方已离开此局");
  // The first two leave messages go out as soon as the report arrives. Confirming sends them
  // again, followed by the two that finish the leave, and the game exists until then.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BE0303", "98160500"}));
  AnswerYes();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BE0303", "98160500", "985203010000", "240501"}));
  EXPECT_EQ(RunningGoGame(), nullptr);
}

TEST_F(GoGameTest, BrokenRepliesStopWhereTheyBreak) {
  Start(1);
  // Seats start at 1 in the message, so 0 names no seat, and column 19 is one past the last. Both
  // are refused before a stone is placed.
  EXPECT_THROW(Move(0, 1, 2, 2), RangeError);
  EXPECT_THROW(Move(2, 1, 19, 2), RangeError);
  EXPECT_EQ(Go().Cells[2][2].Stone, 0);
  EXPECT_THROW(HandleGoReply(101, std::string("\x02\x02\x04\x04", 4)), RangeError);
  EXPECT_EQ(Go().Cells[4][4].Stone, 2) << "the move stays without its clock part";
  Go().Cells[1][1].Stone = 1;
  Go().Cells[2][1].Stone = 2;
  // The list is applied pair by pair: (1,1) is taken, column 0x14=20 throws, and (2,1) after it is
  // not reached. What was done before the error stays done.
  EXPECT_THROW(HandleGoReply(102, std::string("\x01\x01\x14\x01\x02\x01", 6)), RangeError);
  EXPECT_EQ(std::tuple(int(Go().Cells[1][1].Stone), int(Go().Cells[2][1].Stone)), std::tuple(0, 2));
  // The taken stone had colour 1, the player's own, so the capture counts for seat 1. The next
  // good list refreshes the texts, and its colour 2 stone counts for seat 0.
  EXPECT_EQ(Go().Captures[1], 1);
  EXPECT_EQ(platform::GbkToUtf8(Go().Panel[1][5].Text), "食子:0") << "the texts are not refreshed";
  HandleGoReply(102, std::string("\x02\x01", 2));
  EXPECT_EQ(platform::GbkToUtf8(Go().Panel[0][5].Text), "食子:1");
  EXPECT_THROW(HandleGoReply(100, std::string("\x01\xFF\xFF\xFF\xFF\0\0\0\0", 9)), RangeError);
  EXPECT_THROW(HandleGoReply(104, std::string("\x00\x01", 2)), RangeError);
  EXPECT_THROW(HandleGoReply(103, ""), RangeError);
}

TEST_F(GoGameTest, ACaptureOfAnEmptyPointTakesNothing) {
  Start(1);
  Go().Cells[3][3].Stone = 2;
  // (5,5) is empty and (3,3) is named twice: one stone is taken.
  HandleGoReply(102, std::string("\x05\x05\x03\x03\x03\x03", 6));
  EXPECT_EQ(Go().Cells[3][3].Stone, 0);
  EXPECT_EQ(Go().Cells[5][5].Stone, 0);
  // The count follows the stones really removed and not the pairs in the body: three pairs give
  // one capture. The sum is used because the test does not care which seat gets it.
  EXPECT_EQ(Go().Captures[0] + Go().Captures[1], 1);
}

}  // namespace
}  // namespace xv::test
