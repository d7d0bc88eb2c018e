// Five-in-a-row: the per-move clocks from the table's seconds, the own five's messages, flashing
// and result question, six in a row, the clocks running out on either side and the offers' limit.
#include "features/board_games/tb_go_bang.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "tests/features/board_games/board_game_fixture.h"

namespace xv::test {
namespace {

// Runs the game through server replies by sub-code: 110 begins a game, 111 is a move, 112 the
// result, 113 an offer or ending and 114 the end question.
class GoBangTest : public BoardGameTest {
 protected:
  TB_GoBang& Five() { return *RunningGoBang(); }
  // The table's minutes field carries seconds for this game and must be set before the game
  // begins. The body is the selector and two four-byte numbers, low byte first, here 10 and 20;
  // the explicit length 8 keeps their zero bytes. The last Sent() empties the list, so each test
  // sees just its own messages.
  void Start(std::uint8_t selector, std::uint8_t seconds = 90) {
    Scene().RoomMoveMinutes = seconds;
    Scene().StartMiniGame(kGoBangNumber);
    ASSERT_NE(RunningGoBang(), nullptr);
    HandleGoBangReply(110, std::string{static_cast<char>(selector)} + std::string("\x0A\0\0\0\x14\0\0\0", 8));
    Sent();
  }
  std::string TimeLeft(int seat) { return platform::GbkToUtf8(Five().Panel[seat][4].Text); }
};

// 90 seconds are shown without their minute: 90%60=30 for the waiting seat, and 29 once the
// running clock has lost its first fraction.
TEST_F(GoBangTest, ATableTimeOf90ShowsItsSecondsPartWhileTheClockRuns90Seconds) {
  Start(1);
  Frame(10, 10);
  EXPECT_EQ(TimeLeft(0), "剩余29秒");
  EXPECT_EQ(TimeLeft(1), "剩余30秒");
  Frame(10, 10, 89000);
  EXPECT_EQ(TimeLeft(0), "剩余0秒");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(std::tuple(Five().Panel[0][4].Width, Five().Panel[1][4].Width), std::tuple(80, 100));
}

TEST_F(GoBangTest, TheOwnFiveSendsTheMoveThenTheFiveFlashesAndAsksAfterTheResult) {
  Start(1);
  // Four stones are set directly on row 9, columns 4 to 7, so that the press on column 8 completes
  // the five.
  for (int x = 4; x <= 7; ++x) Five().Cells[x][9].Stone = 1;
  PressPoint(8, 9);
  // The point goes out as x, then y.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"986E030101" "0809", "987103010108" "0902"}));
  EXPECT_EQ(std::tuple(int(Five().Clocks[0].Running), int(Five().Clocks[1].Running)), std::tuple(0, 0))
      << "the turn waits for the result";
  EXPECT_EQ(platform::GbkToUtf8(Five().Panel[0][3].Text), "第1手");
  // The server's report of the own move finds the point taken: only its clock part applies.
  HandleGoBangReply(111, std::string("\x01\x01\x08\x09\x05\x00", 6));
  EXPECT_EQ(Five().Moves[0], 1);
  // Clocks count hundredths of a second: 90 seconds are 9000, and the 5 seconds used in the
  // reply's last two bytes take 500. Moves stays at 1 because the stone was already counted when
  // it was pressed.
  EXPECT_EQ(Five().Clocks[0].Remaining, 9000u - 500u);
  std::vector<int> shown;
  for (int step = 0; step < 12; ++step) {
    // The first frame is too short to toggle the stone; each later one covers a half-second phase.
    // The stone is hidden five times and has to end visible.
    Frame(10, 10, step == 0 ? 20 : 500);
    shown.push_back(Five().Cells[7][9].Shown);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1}));
  EXPECT_EQ(Five().Flashes.size(), 5u);
  // A finished flash leaves an empty slot instead of shrinking the list, so code that walks
  // Flashes must expect null entries.
  for (const auto& flash : Five().Flashes) EXPECT_EQ(flash, nullptr);
  Five().StartFlash(0, 0);
  EXPECT_EQ(Five().Flashes.size(), 5u) << "an empty slot is reused";

  HandleGoBangReply(112, "\x01");
  // The question waits until more than 3000 ms have passed since the result: at exactly 3000 the
  // box is still hidden.
  Frame(10, 10, 3000);
  EXPECT_EQ(Box().Shown, 0);
  Frame(10, 10, 1);
  EXPECT_EQ(BoxText(), "你赢了！是否再玩一局？");
  AnswerYes();
  EXPECT_EQ(Sent(), std::vector<std::string>{"98700301"});
  EXPECT_EQ(std::tuple(int(Five().Active), int(Five().Reason[0])), std::tuple(0, 3));
  HandleGoBangReply(110, std::string("\x01\x0A\0\0\0\x14\0\0\0", 9));
  EXPECT_TRUE(Five().Flashes.empty());
}

TEST_F(GoBangTest, SixInARowIsAFiveAndTheOpponentsFiveStopsTheGame) {
  Start(2);
  // Column 5 is left open. The opponent's stone there joins two and three stones into six, columns
  // 3 to 8, which counts as a five.
  for (int x : {3, 4, 6, 7, 8}) Five().Cells[x][2].Stone = 1;
  HandleGoBangReply(111, std::string("\x02\x01\x05\x02\x00\x00", 6));
  EXPECT_EQ(Five().Active, 0);
  EXPECT_FALSE(Five().Flashes.empty());
  EXPECT_EQ(Five().FindFive(10, 10, 1), std::nullopt);
  // A line broken by the board's edge is no five.
  for (int y = 0; y < 4; ++y) Five().Cells[0][y].Stone = 2;
  // FindFive gives the direction of the line through a point, or nothing. Four stones from the
  // corner are too few; the fifth at (0,4) makes direction 0, along y.
  EXPECT_EQ(Five().FindFive(0, 0, 2), std::nullopt);
  Five().Cells[0][4].Stone = 2;
  EXPECT_EQ(Five().FindFive(0, 0, 2), std::optional<std::uint8_t>(0));
  Five().Cells[4][0].Stone = 2;
  // With (0,4) from above and (4,0), these close the diagonal. The search starts at its middle
  // stone (2,2), so it has to count both ways to reach five.
  Five().Cells[1][3].Stone = Five().Cells[2][2].Stone = Five().Cells[3][1].Stone = 2;
  EXPECT_EQ(Five().FindFive(2, 2, 2), std::optional<std::uint8_t>(1));
}

// The two seats' clocks end differently: the opponent's just refills to 1000 hundredths and leaves
// the verdict to the server, while the player's own stops the game, reports it and asks at once.
TEST_F(GoBangTest, ClocksRunningOut) {
  // The opponent's: nothing sent, its clock starts again from the full time.
  Start(2, 10);
  Frame(10, 10, 10020);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(std::tuple(int(Five().Clocks[1].Running), Five().Clocks[1].Remaining), std::tuple(1, 1000u));
  // The player's: the time-out and the question.
  Start(1, 10);
  Frame(10, 10, 10020);
  EXPECT_EQ(Sent(), std::vector<std::string>{"986F03010300"});
  EXPECT_EQ(BoxText(), "时间到！是否再玩一局？");
  EXPECT_EQ(std::tuple(int(Five().Active), int(Five().Clocks[0].Running)), std::tuple(0, 0));
  AnswerNo();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98700302", "98BE0303", "98160500", "240501"}));
  EXPECT_EQ(RunningGoBang(), nullptr);
}

TEST_F(GoBangTest, AFourthDrawOfferShowsTheLimitAndTheOpponentsOfferIsAnswered) {
  Start(1);
  // Each offer counts when its question is answered with yes. After three, the same button shows
  // the limit and sends nothing.
  for (int offer = 0; offer < 3; ++offer) {
    ClickAt(705 + 40, 250 + 20);
    AnswerYes();
  }
  EXPECT_EQ(Sent(), (std::vector<std::string>{"986F03010200", "986F03010200", "986F03010200"}));
  ClickAt(705 + 40, 250 + 20);
  EXPECT_EQ(BoxText(), "求和的次数已超过三次，无法再使用");
  Box().Shown = 0;
  Five().Reason = {0, 0};  // no own offer pending: the opponent's offer is a question
  HandleGoBangReply(113, std::string("\x02\x02\x00", 3));
  EXPECT_EQ(BoxText(), "要求和局...，同意吗？");
  AnswerNo();
  EXPECT_EQ(Sent(), std::vector<std::string>{"986F03010202"});
  EXPECT_THROW(HandleGoBangReply(113, std::string("\x02\x01", 2)), RangeError) << "the answer byte is missing";
  // Kind 5 is complete with two bytes, whereas the body above is refused for lacking its third.
  HandleGoBangReply(113, std::string("\x02\x05", 2));
  EXPECT_EQ(BoxText(), "对方已离开此局");
  EXPECT_TRUE(Sent().empty()) << "nothing before the player confirms";
  EXPECT_THROW(HandleGoBangReply(112, "\x00"), RangeError);
}

// The first byte is 1 for the player and 2 for the opponent, the second is 1 for resigning and 3
// for running out of time. Reply 113 stops play and keeps the reason; the question appears with
// reply 114, which has no body of its own and depends on that reason.
TEST_F(GoBangTest, AResignationOrTimeOutEndsPlayAndPicksTheEndQuestionByWhoseItWas) {
  struct Case {
    char sender;
    char kind;
    const char* question;
  };
  for (const Case& c : {Case{2, 1, "对方认输了 是否愿意继续下一局"}, Case{1, 1, "你输了！是否再玩一局？"},
                        Case{2, 3, "对方时间到！你赢了！是否再玩一局？"}, Case{1, 3, "时间到！你输了！是否再玩一局？"}}) {
    Start(1);
    HandleGoBangReply(113, std::string{c.sender, c.kind, 0});
    EXPECT_EQ(Five().Active, 0) << c.question;
    HandleGoBangReply(114, "");
    EXPECT_EQ(BoxText(), c.question);
    Box().Shown = 0;
  }
  // Kind 4: the table is left at once.
  HandleGoBangReply(113, std::string("\x02\x04\x00", 3));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98BE0303", "98160500", "240501"}));
  EXPECT_EQ(RunningGoBang(), nullptr);
}

}  // namespace
}  // namespace xv::test
