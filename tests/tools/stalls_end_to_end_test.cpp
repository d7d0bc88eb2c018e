// The stalls between two clients on one server: the sample character sets out a stall through
// its windows and a second sample character buys from it.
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

// The seller's windows, in back-surface coordinates: the inventory's third tab and its first
// cell (the stall item); the stall item window's first carried-items cell (the goods) and its
// labels "设定价格" and "摆设摊位"; the price window's first row and close button; the unit-price
// input's name and count inputs and its OK button. The buyer's purchase window: its buy button.
constexpr int kTab3X = 356, kTab3Y = 179, kStallItemX = 249, kStallItemY = 211;
constexpr int kGoodsX = 247, kGoodsY = 192, kPriceLabelX = 250, kSetOutLabelX = 400, kLabelY = 378;
constexpr int kPriceRowX = 360, kPriceRowY = 146, kPriceCloseX = 599, kPriceCloseY = 68;
constexpr int kCountInputX = 507, kCountInputY = 306, kPriceOkX = 417, kPriceOkY = 415;
constexpr int kBuyX = 388, kBuyY = 445;
// The stall's first goods on the buyer's screen: both men stand at (1200, 900), at screen (400,
// 300); the stall's kind lays its first goods 68 pixels left of and 38 below its owner.
constexpr int kGoodsOnGroundX = 332, kGoodsOnGroundY = 338;
constexpr int kStallsRun = 1000;

// The seller uses the stall item, puts his three goods in, prices them in the buyer's price item
// and sets the stall out (0xA0 20, 22, 24); the buyer sees the stall (189/26), presses its goods
// on the ground (0xA0 47), is shown them (189/28) and buys one (0xA0 27); the seller's goods fall
// to two with the takings beside them (189/29).
TEST(StallsEndToEnd, ASecondClientBuysFromTheStallThePlayerSetsOut) {
  PlaySession session;
  session.AddSecondClient();
  ASSERT_EQ(session.Start({"--scenes", "stalls"}), "");
  std::ostringstream seller, buyer;
  seller << LoginSteps();
  // The stall item used from the inventory opens the stall's item window.
  PressSystemButton(seller, 694, kInventoryButton);
  Click(seller, 705, kTab3X, kTab3Y);
  seller << 720 << " move " << kStallItemX << ' ' << kStallItemY << "\n" << 725 << " rclick " << kStallItemX << ' '
         << kStallItemY << "\n";
  // All three goods put in through the amount prompt.
  seller << 740 << " move " << kGoodsX << ' ' << kGoodsY << "\n" << 745 << " rclick " << kGoodsX << ' ' << kGoodsY << "\n"
         << 755 << " text 3\n" << 760 << " key 13\n";
  // Priced at two price items a unit: the price window, its row, the unit-price input.
  Click(seller, 780, kPriceLabelX, kLabelY);
  Click(seller, 800, kPriceRowX, kPriceRowY);
  seller << 815 << " text 示例玉佩\n";
  Click(seller, 820, kCountInputX, kCountInputY);
  seller << 830 << " key 8\n" << 832 << " key 8\n" << 835 << " text 2\n";
  Click(seller, 845, kPriceOkX, kPriceOkY);
  // The price window closed, the stall set out.
  Click(seller, 870, kPriceCloseX, kPriceCloseY);
  Click(seller, 890, kSetOutLabelX, kLabelY);
  // The buyer presses the seller's first goods on the ground, which asks for them (0xA0 47); once
  // the goods are shown he buys one.
  buyer << LoginSteps();
  Click(buyer, 920, kGoodsOnGroundX, kGoodsOnGroundY);
  buyer << 940 << " text 1\n";
  Click(buyer, 950, kBuyX, kBuyY);
  const fs::path sellerScene = session.Work() / "seller.txt", buyerScene = session.SecondWork() / "buyer.txt";
  const auto [sellerStatus, buyerStatus] =
      session.RunTwoClients({"sample", seller.str(), {}, std::to_string(kStallsRun) + ":" + sellerScene.string()},
                            {"buyer", buyer.str(), {}, std::to_string(kStallsRun) + ":" + buyerScene.string()}, kStallsRun);
  EXPECT_EQ(sellerStatus, 0) << session.ClientErrors();
  EXPECT_EQ(buyerStatus, 0) << session.SecondClientErrors();
  const std::string report = session.ReportAfterClosing(2);
  std::size_t at = 0;
  for (const char* step :
       {"stall request 20 (goods into the stall) item 10006", "stalls: 3 of 10006 into the stall (189/22)", "stall request 22 (price) item 10006",
        "stalls: price of 10006 2 x 10007 + 0 (189/24)", "stall request 24 (set out)", "stalls: the seller's stall is set out (189/26)",
        "stalls: the buyer sees the stall (189/26)", "stall request 47 (goods on the ground looked at) owner 10001 slot 1",
        "stalls: the buyer is shown the goods (189/28)", "stall request 27 (buy) from 10001 slot 1",
        "stalls: 1 of 10006 bought from 10001 slot 1, told to the seller (189/29)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The seller's stall: two of the three goods left, the takings (two price items) beside them.
  const std::string sold = ReadAll(sellerScene);
  EXPECT_NE(sold.find("stall slot 0 id 10006 value 0 count 2 price 2 x 10007 + 0\n"), std::string::npos) << sold;
  EXPECT_NE(sold.find("stall slot 1 id 10007 value 0 count 2 "), std::string::npos) << sold;
  const std::string bought = ReadAll(buyerScene);
  EXPECT_NE(bought.find("note " + HexOf("购买1个示例茶叶成功"_gbk) + "\n"), std::string::npos) << bought;
  EXPECT_NE(bought.find("id 10006 value 0 sub 1"), std::string::npos) << bought;
}

// The rented stall's item, right-pressed in the bag, opens its window; the money button there
// opens the withdrawal, and 500 typed and OK ask for it (0xA0 0x32, the amount in four bytes).
TEST(StallsEndToEnd, MoneyIsTakenFromTheRentedStallByATypedAmount) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "rented-stall"}), "");
  // The bag's third tab and its first cell; the rented stall's window at (200, 70): its money
  // button; the withdrawal at (300, 200): its OK button.
  constexpr int kRentedTabX = 356, kRentedTabY = 179, kRentedCellX = 249, kRentedCellY = 211;
  constexpr int kMoneyButtonX = 260, kMoneyButtonY = 430, kMoneyOkX = 300 + 30 + 24, kMoneyOkY = 200 + 102 + 10;
  constexpr int kRentedFirst = 620;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kRentedFirst, kInventoryButton);
  Click(s, kRentedFirst + 30, kRentedTabX, kRentedTabY);
  s << kRentedFirst + 60 << " move " << kRentedCellX << ' ' << kRentedCellY << '\n'
    << kRentedFirst + 65 << " rclick " << kRentedCellX << ' ' << kRentedCellY << '\n';
  Click(s, kRentedFirst + 100, kMoneyButtonX, kMoneyButtonY);
  s << kRentedFirst + 130 << " text 500\n";
  Click(s, kRentedFirst + 150, kMoneyOkX, kMoneyOkY);
  ASSERT_EQ(session.RunClient("sample", s.str(), kRentedFirst + 190), 0) << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("message 160 32F4010000\n"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The rented stall, priced goods in it and its rent running, is set out from its window: the
// carpet chooser opens, the next carpet and the next style are picked by their arrows, and OK
// sets the stall out on them (0xA0 0x2D, carpet and style).
TEST(StallsEndToEnd, TheRentedStallIsSetOutOnTheCarpetAndStylePicked) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "rented-stall"}), "");
  // The bag's third tab and its first cell; the rented stall's window at (200, 70): its label
  // "摆设摊位"; the chooser at (250, 10): the carpet's and the style's next arrows, OK.
  constexpr int kRentedTabX = 356, kRentedTabY = 179, kRentedCellX = 249, kRentedCellY = 211;
  constexpr int kSetOutX = 400, kSetOutY = 378;
  constexpr int kNextCarpetX = 250 + 165 + 10, kNextCarpetY = 10 + 287 + 9, kNextStyleX = 250 + 326 + 10,
                kNextStyleY = 10 + 318 + 8, kCarpetOkX = 250 + 100 + 28, kCarpetOkY = 10 + 376 + 15;
  constexpr int kCarpetFirst = 620, kCarpetShot = kCarpetFirst + 170;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kCarpetFirst, kInventoryButton);
  Click(s, kCarpetFirst + 30, kRentedTabX, kRentedTabY);
  s << kCarpetFirst + 60 << " move " << kRentedCellX << ' ' << kRentedCellY << '\n'
    << kCarpetFirst + 65 << " rclick " << kRentedCellX << ' ' << kRentedCellY << '\n';
  Click(s, kCarpetFirst + 100, kSetOutX, kSetOutY);
  Click(s, kCarpetFirst + 130, kNextCarpetX, kNextCarpetY);
  Click(s, kCarpetFirst + 150, kNextStyleX, kNextStyleY);
  Click(s, kCarpetShot + 20, kCarpetOkX, kCarpetOkY);
  const fs::path chooser = session.Work() / "chooser.ppm";
  ASSERT_EQ(session.RunClient("sample", s.str(), kCarpetShot + 50, std::to_string(kCarpetShot) + ":" + chooser.string()), 0)
      << session.ClientErrors();
  // The chooser on the second carpet and style, the window still open behind it.
  EXPECT_EQ(ComparePicture(chooser, "rented_stall_carpet.ppm"), "");
  const std::string report = session.Report();
  EXPECT_NE(report.find("message 160 2D0202\n"), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
