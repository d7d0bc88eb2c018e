// Buying a parcel of the sample village by clicks: a click on a parcel for sale asks its price,
// OK sends the purchase (0x9E sub-code 1), the server's result (188/1) and new record (188/34)
// make the parcel the player's, drawn sold; the server then takes him into his house, whose
// floor's interior and walk mask are set up.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tools/play_session.h"
#include "test_server/scene_housing.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The sample character stands at (1380, 400) of the village, the view's origin (980, 100): parcel
// 3 (1300..1459 x 260..319) lies at screen (320..479, 160..219). The price question's OK button:
// the window at (300, 200), the button at (36, 96) in it.
constexpr int kParcelX = 400, kParcelY = 190;
constexpr int kOkButtonX = 360, kOkButtonY = 306;

TEST(HousingEndToEnd, AParcelIsBoughtByClicksAndTheHouseFloorIsSetUp) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::housing_scene::kName)}), "");
  constexpr int kAskFrame = 500, kOkFrame = 530, kBoughtFrame = 560, kRun = 700;
  const fs::path asked = session.Work() / "asked.txt", bought = session.Work() / "bought.txt";
  const fs::path inside = session.Work() / "inside.txt", sold = session.Work() / "sold.ppm";
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kAskFrame - 5, kParcelX, kParcelY);
  Click(s, kOkFrame - 5, kOkButtonX, kOkButtonY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kBoughtFrame) + ":" + sold.string(),
                              std::to_string(kAskFrame + 2) + ":" + asked.string() + "," + std::to_string(kBoughtFrame) +
                                  ":" + bought.string() + "," + std::to_string(kRun) + ":" + inside.string()),
            0)
      << session.ClientErrors();

  // The click on the parcel for sale asked the price and did not walk.
  const std::string atAsk = ReadAll(asked);
  EXPECT_NE(atAsk.find("map 21000\nkind 1\n"), std::string::npos) << atAsk;
  EXPECT_NE(atAsk.find("own 1380 400\n"), std::string::npos) << atAsk;
  EXPECT_NE(atAsk.find("parcel 21000 5 owner 20041 kind 0 sold\n"), std::string::npos) << atAsk;
  EXPECT_NE(atAsk.find("housing confirm 0\n"), std::string::npos) << atAsk;

  // OK bought it: the parcel is the player's and drawn sold.
  const std::string atBought = ReadAll(bought);
  EXPECT_NE(atBought.find("parcel 21000 3 owner 10001 kind 0 sold\n"), std::string::npos) << atBought;
  EXPECT_EQ(atBought.find("housing confirm"), std::string::npos) << atBought;
  EXPECT_NE(atBought.find("role money 1000000 "), std::string::npos) << atBought;
  EXPECT_EQ(ComparePicture(sold, "housing_parcel_sold.ppm"), "");

  // Inside the house: the ground floor of a big village house, its floor open, the rest closed.
  const std::string atHome = ReadAll(inside);
  EXPECT_NE(atHome.find("map 23001\nkind 8\n"), std::string::npos) << atHome;
  EXPECT_NE(atHome.find("home floor 23001 style 1 rect 17 18 23 25 size 1152 768 open 58 door 1\n"), std::string::npos)
      << atHome;

  const std::string report = session.Report();
  std::size_t at = report.find("housing: the village's parcel list (188/16)");
  for (const char* step : {"message 158 01085203 parcel purchase answered", "housing: parcel 3 bought (188/1)",
                           "housing: parcel 3 is the own (188/34)", "housing: the own character goes into his house 23001"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
