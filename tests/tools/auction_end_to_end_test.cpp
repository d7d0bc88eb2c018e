// The auction end to end, by mouse and keys: the command menu's auction command opens the
// auction window, the first channel's bid button asks for the amount, the typed bid goes out and
// is the highest until another player outbids it; the batch is then sold to the sample character
// after all, and the window's close button closes the auction.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

// The command menu at (150, 30): tab 6 at x 503, y 193; its third cell (8002, the auction) at
// column 2, row 0. The auction window covers the screen from (0, 0): the first channel's bid
// button at (116, 422), 60 x 24; the close button at (760, 17).
constexpr int kAuctionSystemTabX = 503, kAuctionTabY = 193, kAuctionCommandX = 333, kAuctionCommandY = 225;
constexpr int kAuctionBidX = 146, kAuctionBidY = 434, kAuctionCloseX = 768, kAuctionCloseY = 27;

// Milestone step "bid at auction".
TEST(AuctionEndToEnd, ABidIsOutbidTheBatchIsBoughtAndTheAuctionCloses) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "auction"}), "");
  constexpr int kMenu = 620, kBid = 700, kOutbidShot = 760, kClose = 800, kRun = 830;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kAuctionSystemTabX, kAuctionTabY);
  Click(s, kMenu + 40, kAuctionCommandX, kAuctionCommandY);
  Click(s, kBid, kAuctionBidX, kAuctionBidY);
  s << kBid + 20 << " text 300\n" << kBid + 25 << " key 13\n";
  Click(s, kClose, kAuctionCloseX, kAuctionCloseY);
  const auto shot = session.Work() / "outbid.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kOutbidShot) + ":" + shot.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"message 52  auction: opened (0x34)", "auction: a tea on offer in channel 1 (55)",
                           "message 54 012C010000 auction: bid 300 in channel 1 (0x36)", "auction: the highest bid (58)",
                           "auction: outbid (58)", "auction: bought after all (56/9)", "message 36 02 auction: closed (0x24 02)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("您已经成功买到"_gbk)), std::string::npos) << atEnd;
  // 1000 less the bid of 300; the tea is in the bag.
  EXPECT_NE(atEnd.find("role money 700 "), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("id 10006 "), std::string::npos) << atEnd;
  // The window after the outbid: the tea in channel 1 with the rival's bid of 350.
  EXPECT_EQ(ComparePicture(shot, "auction_outbid.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The first channel's sell button at (193, 422), 60 x 24; the batch window at (100, 30): its first
// bag cell (the teas' list) and its OK button; the window's own-positions label at (113, 460).
constexpr int kAuctionSellX = 223, kAuctionSellY = 434, kBatchTeaX = 184, kBatchTeaY = 258, kBatchOkX = 461, kBatchOkY = 387;
constexpr int kAuctionQueryX = 150, kAuctionQueryY = 467;

// Milestone step "open the auction window with a batch and its position pop-up".
TEST(AuctionEndToEnd, ABatchOfThreeTeasIsPutUpAndItsPlaceShown) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "auction-window"}), "");
  constexpr int kMenu = 620, kSell = 700, kTeas = 740, kOk = 790, kQuery = 870, kShot = 920;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kAuctionSystemTabX, kAuctionTabY);
  Click(s, kMenu + 40, kAuctionCommandX, kAuctionCommandY);
  Click(s, kSell, kAuctionSellX, kAuctionSellY);
  s << kTeas << " move " << kBatchTeaX << ' ' << kBatchTeaY << '\n' << kTeas + 5 << " rclick " << kBatchTeaX << ' ' << kBatchTeaY << '\n';
  s << kTeas + 25 << " text 3\n" << kTeas + 30 << " key 13\n";
  Click(s, kOk, kBatchOkX, kBatchOkY);
  s << kOk + 30 << " text 200\n" << kOk + 35 << " key 13\n";
  Click(s, kQuery, kAuctionQueryX, kAuctionQueryY);
  const auto batch = session.Work() / "batch.ppm";
  const auto shot = session.Work() / "positions.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kShot,
                              std::to_string(kOk - 5) + ":" + batch.string() + "," + std::to_string(kShot) + ":" + shot.string(),
                              std::to_string(kShot) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"auction-window: opened (0x34)", "auction-window: a jade on offer (55)",
                           "message 53 011627000001" "03" "C8000000 auction-window: 3 of 10006 put up in channel 1 at 200 (0x35)",
                           "auction-window: listed (56/1)", "auction-window: the batch in the queue (55)",
                           "message 148 13", "auction-window: the batch's place (181/32)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The batch window with three teas chosen; the auction window with the batch queued in the
  // first channel and the position pop-up.
  EXPECT_EQ(ComparePicture(batch, "auction_batch.ppm"), "");
  EXPECT_EQ(ComparePicture(shot, "auction_positions.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
