// Secure trade between two clients on one server, driven by mouse: a first trade is cancelled and
// gives the offered goods and money back, a second one completes with goods both ways and money.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The trade window at (150, 30), in back-surface coordinates: the first bag cell, the money
// button, the confirm and close buttons; the shared yes/no window's OK button.
constexpr int kTradeBagX = 224, kTradeBagY = 182, kTradeMoneyX = 539, kTradeMoneyY = 371;
constexpr int kTradeConfirmX = 503, kTradeConfirmY = 406, kTradeCloseX = 668, kTradeCloseY = 55, kTradeYesX = 345, kTradeYesY = 298;
constexpr int kTradeRun = 800;

void EnterTradeAmount(std::ostream& s, int frame, int amount) {
  Click(s, frame, kTradeMoneyX, kTradeMoneyY);
  s << frame + 10 << " text " << amount << "\n" << frame + 15 << " key 13\n";
}

TEST(TradeEndToEnd, ACancelledTradeGivesBackAndACompletedOneMovesGoodsBothWays) {
  PlaySession session;
  session.AddSecondClient();
  ASSERT_EQ(session.Start({"--scenes", "trade"}), "");
  std::ostringstream sample, trader;
  sample << LoginSteps();
  trader << LoginSteps();
  // The first trade: the sample offers one tea and 300, then closes the window (cancel).
  Click(sample, 640, kTradeBagX, kTradeBagY);
  EnterTradeAmount(sample, 660, 300);
  Click(sample, 700, kTradeCloseX, kTradeCloseY);
  // The second trade: tea against the trader's jade and 200; both confirm and say yes.
  Click(sample, 740, kTradeBagX, kTradeBagY);
  Click(trader, 740, kTradeBagX, kTradeBagY);
  EnterTradeAmount(trader, 750, 200);
  Click(sample, 770, kTradeConfirmX, kTradeConfirmY);
  Click(trader, 772, kTradeConfirmX, kTradeConfirmY);
  Click(sample, 782, kTradeYesX, kTradeYesY);
  Click(trader, 782, kTradeYesX, kTradeYesY);
  const fs::path sampleScene = session.Work() / "sample.txt", traderScene = session.SecondWork() / "trader.txt";
  const auto [sampleStatus, traderStatus] =
      session.RunTwoClients({"sample", sample.str(), {}, std::to_string(kTradeRun) + ":" + sampleScene.string()},
                            {"trader", trader.str(), {}, std::to_string(kTradeRun) + ":" + traderScene.string()}, kTradeRun);
  EXPECT_EQ(sampleStatus, 0) << session.ClientErrors();
  EXPECT_EQ(traderStatus, 0) << session.SecondClientErrors();
  const std::string report = session.ReportAfterClosing(2);
  std::size_t at = 0;
  for (const char* step : {"trade: the trader asks for a trade (31)", "trade: the sample offers 10006 (32)",
                           "trade: the sample offers 300 (33)", "trade: the sample cancels (35/0)",
                           "trade: the trader asks for a trade (31)", "trade: the trader offers 200 (33)",
                           "trade: the final question (35/4)", "trade: completed (34)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string sampleEnd = ReadAll(sampleScene), traderEnd = ReadAll(traderScene);
  const std::string cancelled = "note " + HexOf("交易取消"_gbk) + "\n", done = "note " + HexOf("交易完成"_gbk) + "\n";
  EXPECT_NE(sampleEnd.find(cancelled), std::string::npos) << sampleEnd;
  EXPECT_NE(sampleEnd.find(done), std::string::npos) << sampleEnd;
  EXPECT_NE(traderEnd.find(done), std::string::npos) << traderEnd;
  // One tea went, the jade came; the trader has the tea.
  EXPECT_NE(sampleEnd.find("id 10006 value 0 sub 1"), std::string::npos) << sampleEnd;
  EXPECT_NE(sampleEnd.find("id 10007 value 0 sub 1"), std::string::npos) << sampleEnd;
  EXPECT_NE(traderEnd.find("id 10006 value 0 sub 1"), std::string::npos) << traderEnd;
  EXPECT_EQ(traderEnd.find("id 10007 value 0 sub 1"), std::string::npos) << traderEnd;
  // The 300 of the cancelled trade came back; the trader's 200 moved.
  EXPECT_NE(sampleEnd.find("role money 1200 "), std::string::npos) << sampleEnd;
  EXPECT_NE(traderEnd.find("role money 800 "), std::string::npos) << traderEnd;
}

}  // namespace
}  // namespace xv
