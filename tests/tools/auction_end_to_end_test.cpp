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

}  // namespace
}  // namespace xv
