// The home stalls between two clients on one server: the house's owner posts buy-up orders and
// puts goods on sale through his stall windows; a visitor buys from the sell stall and sells to
// an order, and both see the other's trade. A visitor alone plays find the cake from the house's
// game table.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/cake_game_checks.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The owner's buy-up stall (135, 58): its first two kinds' names, the order input's fields (the
// count's, the total's) and OK; the stall's close button. The sell stall (150, 30): its first two
// bag cells, the price input's field, its close button. The buyer's view (135, 58): its first
// row's name and the buy button; the visitor's buy-up stall's first order cell and the housing
// confirmation's OK.
constexpr int kHomeStallKindX = 300, kHomeStallFirstKindY = 150, kHomeStallSecondKindY = 177;
constexpr int kHomeStallInputOkX = 357, kHomeStallInputOkY = 368;
constexpr int kHomeStallBuyUpCloseX = 606, kHomeStallBuyUpCloseY = 102;
constexpr int kHomeStallBagCellY = 159, kHomeStallFirstBagCellX = 252, kHomeStallSecondBagCellX = 292;
constexpr int kHomeStallPriceFieldX = 400, kHomeStallPriceFieldY = 262;
constexpr int kHomeStallSellCloseX = 731, kHomeStallSellCloseY = 81;
constexpr int kHomeStallRowX = 300, kHomeStallFirstRowY = 142, kHomeStallBuyX = 512, kHomeStallBuyY = 432;
constexpr int kHomeStallOrderCellX = 556, kHomeStallOrderCellY = 164, kHomeStallConfirmOkX = 362, kHomeStallConfirmOkY = 307;
constexpr int kHomeStallChosenFrame = 560, kHomeStallRun = 700;

// The owner posts two orders (0x9E 17, 188/18) and puts his two goods on sale (0x9E 21, 188/26);
// the visitor is shown the rows (188/24), chooses the first (golden frame) and buys it (0x9E 23):
// 188/28 closes his view, 188/30 tells the owner and pays him. Shown the orders, the visitor
// sells to the first (0x9E 19): 188/21 pays him, 188/23 tells the owner.
TEST(HomeStallsEndToEnd, TheVisitorBuysFromTheSellStallAndSellsToAnOrder) {
  PlaySession session;
  session.AddSecondClient();
  ASSERT_EQ(session.Start({"--scenes", "home-stalls"}), "");
  std::ostringstream owner, visitor;
  owner << LoginSteps();
  visitor << LoginSteps();
  // Two orders: 2 of the first kind for 300 (Enter, Enter), 1 of the second for 200 (Tab, OK).
  Click(owner, 320, kHomeStallKindX, kHomeStallFirstKindY);
  owner << "330 text 2\n335 key 13\n340 text 300\n345 key 13\n";
  Click(owner, 360, kHomeStallKindX, kHomeStallSecondKindY);
  owner << "370 text 1\n375 key 9\n380 text 200\n";
  Click(owner, 385, kHomeStallInputOkX, kHomeStallInputOkY);
  Click(owner, 410, kHomeStallBuyUpCloseX, kHomeStallBuyUpCloseY);
  // The sell stall: the tea at 500, the ginseng at 800, then left.
  Click(owner, 430, kHomeStallFirstBagCellX, kHomeStallBagCellY);
  Click(owner, 440, kHomeStallPriceFieldX, kHomeStallPriceFieldY);
  owner << "450 text 500\n455 key 13\n";
  Click(owner, 470, kHomeStallSecondBagCellX, kHomeStallBagCellY);
  Click(owner, 480, kHomeStallPriceFieldX, kHomeStallPriceFieldY);
  owner << "487 text 800\n490 key 13\n";
  Click(owner, 510, kHomeStallSellCloseX, kHomeStallSellCloseY);
  // The visitor chooses the tea and buys it, then sells to the first order.
  Click(visitor, 540, kHomeStallRowX, kHomeStallFirstRowY);
  visitor << "550 move 700 300\n";
  Click(visitor, 570, kHomeStallBuyX, kHomeStallBuyY);
  Click(visitor, 600, kHomeStallOrderCellX, kHomeStallOrderCellY);
  Click(visitor, 620, kHomeStallConfirmOkX, kHomeStallConfirmOkY);
  const fs::path ownerScene = session.Work() / "owner.txt", visitorScene = session.SecondWork() / "visitor.txt";
  const fs::path ownerBefore = session.Work() / "owner_before.txt";
  const fs::path chosen = session.SecondWork() / "chosen.ppm";
  const auto [ownerStatus, visitorStatus] = session.RunTwoClients(
      {"sample", owner.str(), {}, "505:" + ownerBefore.string() + "," + std::to_string(kHomeStallRun) + ":" + ownerScene.string()},
      {"visitor", visitor.str(), std::to_string(kHomeStallChosenFrame) + ":" + chosen.string(), std::to_string(kHomeStallRun) + ":" + visitorScene.string()},
      kHomeStallRun);
  EXPECT_EQ(ownerStatus, 0) << session.ClientErrors();
  EXPECT_EQ(visitorStatus, 0) << session.SecondClientErrors();
  const std::string report = session.ReportAfterClosing(2);
  std::size_t at = 0;
  for (const char* step :
       {"home stalls: the owner's buy-up stall opens (188/17)", "home command 17 (buy-up order) number 1 item 11001 count 2 total 300",
        "home stalls: order 1 of 2 x 11001 for 300 posted (188/18)", "home command 17 (buy-up order) number 2 item 11002 count 1 total 200",
        "home stalls: order 2 of 1 x 11002 for 200 posted (188/18)", "home command 29 (buy-up stall left)",
        "home stalls: the owner's sell stall opens (188/24)", "home stalls: row 1 of 10006 at 500 set (188/26)",
        "home stalls: row 2 of 11001 at 800 set (188/26)", "home command 28 (sell stall left)",
        "home stalls: the visitor is shown the sell stall (188/24)", "home command 23 (buy) row 1 item 10006 count 0 byte 1",
        "home stalls: the purchase told to the visitor (188/28)", "home stalls: the sale for 500 told to the owner (188/30)",
        "home stalls: the visitor is shown the orders (188/17)", "home command 28 (sell stall left)", "home command 19 (sell to order) number 1",
        "home stalls: the visitor paid 300 for order 1 (188/21)", "home stalls: order 1 bought up, told to the owner (188/23)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string before = ReadAll(ownerBefore);
  EXPECT_NE(before.find("home stall sell row 2 id 11001 price 800\n"), std::string::npos) << before;
  EXPECT_NE(before.find("role money 500 "), std::string::npos) << "the orders hold 500 back\n" << before;
  const std::string ownerEnd = ReadAll(ownerScene);
  EXPECT_NE(ownerEnd.find("role money 1000 "), std::string::npos) << "paid 500 for the tea\n" << ownerEnd;
  const std::string visitorEnd = ReadAll(visitorScene);
  EXPECT_NE(visitorEnd.find("role money 800 "), std::string::npos) << "500 paid, 300 taken\n" << visitorEnd;
  EXPECT_NE(visitorEnd.find("note " + HexOf("你已成功买入点选物品"_gbk) + "\n"), std::string::npos) << visitorEnd;
  EXPECT_NE(visitorEnd.find("note " + HexOf("被收购成功 收购总额已付款给你"_gbk) + "\n"), std::string::npos) << visitorEnd;
  EXPECT_NE(ownerEnd.find("note " + HexOf("示例访客已成功向你买入示例茶叶 "_gbk) + "\n"), std::string::npos) << ownerEnd;
  EXPECT_NE(ownerEnd.find("note " + HexOf("你要收购数量2金额300两的(上品)人参已成功向示例访客收购"_gbk) + "\n"), std::string::npos)
      << ownerEnd;
  EXPECT_EQ(ComparePicture(chosen, "home_stalls_chosen.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The visitor presses the game table on the owner's floor (0x9E 33); the table's answer (188/43,
// the fee paid) opens the game board, scrolled down to its row 20, whose click starts find the
// cake in the house; five clicks on cakes decide it, and its end gives the house back.
TEST(HomeStallsEndToEnd, TheVisitorPlaysFindTheCakeFromTheGameTable) {
  // The game table at cell (22, 24) of the floor ((624, 368) of the house) in the view of the
  // house's middle cell (origin (176, 0)). The game
  // board at (100, 50), its border 8: its down arrow, its twelfth row. The cakes' cells: column c,
  // row r from (135 + 100 c, 85 + 100 r).
  constexpr int kGameTableX = 448, kGameTableY = 368;
  constexpr int kBoardDownX = 100 + 8 + 230 + 6, kBoardDownY = 50 + 8 + 318 + 6, kTwelfthRowX = 160,
                kTwelfthRowY = 50 + 88 + 20 * 11 + 8;
  constexpr int kTable = 420, kBoard = kTable + 40, kCake = kBoard + 280, kFirstClick = kCake + 300, kRun = kFirstClick + 320;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "home-stalls"}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTable, kGameTableX, kGameTableY);
  for (int i = 0; i < 8; ++i) Click(s, kBoard + 30 * i, kBoardDownX, kBoardDownY, 3);
  Click(s, kCake, kTwelfthRowX, kTwelfthRowY);
  for (int i = 0; i < 5; ++i) Click(s, kFirstClick + 30 * i, 135 + 100 * i + 30, 85 + 100 * (i % 4) + 20);
  const fs::path playing = session.Work() / "playing.txt", decided = session.Work() / "decided.txt", end = session.Work() / "end.txt";
  ASSERT_EQ(session.RunClient("visitor", s.str(), kRun, {},
                              std::to_string(kFirstClick - 10) + ":" + playing.string() + "," + std::to_string(kFirstClick + 140) +
                                  ":" + decided.string() + "," + std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"home stalls: the floor with the game table (187/3)", "home command 33 (game table)",
                           "home stalls: the game table's board for the visitor, 100 paid (188/43)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atPlay = ReadAll(playing);
  EXPECT_NE(atPlay.find("mini-game 22\n"), std::string::npos) << atPlay;
  EXPECT_NE(atPlay.find("role money 900 "), std::string::npos) << "the table's fee paid\n" << atPlay;
  // Found or not, as the generator drew: the game is decided after the five clicks, and its end
  // gives the house back.
  const std::string atDecision = ReadAll(decided), atEnd = ReadAll(end);
  const int found = ExpectTheCakeGameDecided(atDecision);
  ASSERT_NE(found, -1);
  EXPECT_EQ(atEnd.find("mini-game"), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
