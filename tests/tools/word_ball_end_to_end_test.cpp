// Milestone step "word balls", played by mouse between two clients on the play server's
// word-ball-trade scene: the second is asked to trade word balls with the first (151/15) and says
// yes by the question's OK; both trading windows open with their balls (151/11), each side offers
// words through its list and the number prompt (0xA2 6), confirms (0xA2 7) and trades (0xA2 8) by
// the window's pictures, and both traded end the trade (151/19 1).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace word_ball_run {

namespace fs = std::filesystem;

// The question's OK; the trading window at (150, 50): the own list at (39, 37) with its rows 16
// high inside a 10-pixel margin, the own confirm and trade pictures (70 x 30).
constexpr int kQuestionOkX = 300 + 30 + 24, kQuestionOkY = 200 + 89 + 10;
constexpr int kRowX = 150 + 39 + 40;
constexpr int RowY(int row) { return 50 + 37 + 10 + 16 * row + 8; }
constexpr int kConfirmX = 150 + 50 + 35, kTradeX = 150 + 140 + 35, kPictureY = 50 + 332 + 15;

void Offer(std::ostream& s, int frame, int row, int count) {
  Click(s, frame, kRowX, RowY(row));
  s << frame + 15 << " text " << count << '\n' << frame + 20 << " key 13\n";
}

TEST(WordBallEndToEnd, TwoPlayersOfferConfirmAndTradeWordBalls) {
  PlaySession session;
  session.AddSecondClient();
  ASSERT_EQ(session.Start({"--scenes", "word-ball-trade"}), "");
  constexpr int kYes = 800, kOffer = 830, kConfirm = 880, kTrade = 920, kDump = 960, kRun = 980;
  std::ostringstream first, second;
  first << LoginSteps();
  second << LoginSteps();
  Click(second, kYes, kQuestionOkX, kQuestionOkY);
  // The first holds three balls of the third kind, the second two of the fifth.
  Offer(first, kOffer, 2, 2);
  Offer(second, kOffer, 4, 1);
  Click(first, kConfirm, kConfirmX, kPictureY);
  Click(second, kConfirm + 10, kConfirmX, kPictureY);
  Click(first, kTrade, kTradeX, kPictureY);
  Click(second, kTrade + 10, kTradeX, kPictureY);
  const fs::path offered = session.Work() / "offered.ppm";
  const fs::path firstEnd = session.Work() / "first.txt", secondEnd = session.SecondWork() / "second.txt";
  const auto [firstStatus, secondStatus] = session.RunTwoClients(
      {"sample", first.str(), std::to_string(kConfirm - 5) + ":" + offered.string(), std::to_string(kDump) + ":" + firstEnd.string()},
      {"trader", second.str(), {}, std::to_string(kDump) + ":" + secondEnd.string()}, kRun);
  EXPECT_EQ(firstStatus, 0) << session.ClientErrors();
  EXPECT_EQ(secondStatus, 0) << session.SecondClientErrors();
  const std::string report = session.ReportAfterClosing(2);
  std::size_t at = 0;
  for (const char* step : {"word-ball-trade: the second is asked to trade (151/15)",
                           "word-ball-trade: the second answers 1 (0xA2 5, 151/16)",
                           "word-ball-trade: the first offers 030200 (0xA2 6, 151/17)",
                           "word-ball-trade: the first confirms (0xA2 7, 151/20)",
                           "word-ball-trade: the first trades (0xA2 8, 151/18)",
                           "word-ball-trade: traded (151/19 1)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  for (const char* step : {"word-ball-trade: the second offers 050100 (0xA2 6, 151/17)",
                           "word-ball-trade: the second confirms (0xA2 7, 151/20)",
                           "word-ball-trade: the second trades (0xA2 8, 151/18)"})
    EXPECT_NE(report.find(step), std::string::npos) << step << '\n' << report;
  const std::string done = "note " + HexOf(GbkString<"交易成功">()) + "\n";
  const std::string firstAtEnd = ReadAll(firstEnd), secondAtEnd = ReadAll(secondEnd);
  EXPECT_NE(firstAtEnd.find(done), std::string::npos) << firstAtEnd;
  EXPECT_NE(secondAtEnd.find(done), std::string::npos) << secondAtEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace word_ball_run
}  // namespace xv
