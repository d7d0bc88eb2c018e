// A hall and its siege against the real client: in hall 9601 the server shows the bids for the
// hall (15 rows, scrolled by the list's buttons) and the cabinet's contents (four pages, turned by
// the page button), then starts the hall's siege (kind 5 on 9601). The hall's objects are set up
// by 169/72 and 240 (the middle wall falls and its cells open); the battle draws the hall's
// pieces on their cells among the fighters, the gas pillar with its puffs.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_hall_siege.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The bid list at (105, 65): its down and up buttons and its close button.
constexpr int kBidDownX = 630, kBidDownY = 387, kBidUpX = 630, kBidUpY = 158, kBidCloseX = 668, kBidCloseY = 100;
// The cabinet's window at (67, 68): its page-down button and its close button.
constexpr int kHallPageDownX = 591, kHallPageDownY = 383, kHallCabinetCloseX = 634, kHallCabinetCloseY = 101;

void HallSiegeClick(std::ostream& s, const std::string& when, int frame, int x, int y) {
  s << when << frame << " move " << x << ' ' << y << '\n' << when << frame + 4 << " click " << x << ' ' << y << '\n';
}

TEST(HallSiegeEndToEnd, TheBidsAndTheCabinetScrollAndTheSiegeDrawsTheHall) {
  using namespace test_server::hall_siege_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kRun = 1000;
  const fs::path bids = session.Work() / "bids.txt", cabinet = session.Work() / "cabinet.txt";
  const fs::path field = session.Work() / "field.txt";
  const fs::path bidsShot = session.Work() / "bids.ppm", siegeShot = session.Work() / "siege.ppm";
  std::ostringstream s;
  s << LoginSteps();
  // A button keeps its pressed look for a while: the presses come 20 frames apart.
  for (int i = 0; i < 5; ++i) HallSiegeClick(s, "kind6+", 40 + 20 * i, kBidDownX, kBidDownY);
  HallSiegeClick(s, "kind6+", 140, kBidUpX, kBidUpY);
  HallSiegeClick(s, "kind6+", 165, kBidCloseX, kBidCloseY);
  HallSiegeClick(s, "kind6+", 210, kHallPageDownX, kHallPageDownY);
  HallSiegeClick(s, "kind6+", 230, kHallPageDownX, kHallPageDownY);
  HallSiegeClick(s, "kind6+", 255, kHallCabinetCloseX, kHallCabinetCloseY);
  // The pointer at the field's top-left edge scrolls the view towards the own fighter.
  s << "kind2+10 move 0 0\nkind2+38 move 0 300\nkind2+57 move 400 300\n";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "kind6+158:" + bidsShot.string() + "," + IntoBattle(80, siegeShot),
                              "kind6+158:" + bids.string() + ",kind6+248:" + cabinet.string() + "," +
                                  IntoBattle(80, field)),
            0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");

  // Five rows down stop at the fifth row from the top (15 rows, 11 shown); one row back up.
  const std::string atBids = ReadAll(bids);
  EXPECT_NE(atBids.find("bid list rows 15 top 3\n"), std::string::npos) << atBids;
  EXPECT_EQ(ComparePicture(bidsShot, "hall_bids_scrolled.ppm"), "");
  // The bid list closed; the cabinet's third page.
  const std::string atCabinet = ReadAll(cabinet);
  EXPECT_EQ(atCabinet.find("bid list "), std::string::npos) << atCabinet;
  EXPECT_NE(atCabinet.find(" page 2\n"), std::string::npos) << atCabinet;

  // The siege: the hall's objects on the battle's cells (the hall's (x, y) is row x, column y);
  // the fallen wall's cell open, the others' closed.
  const std::string atField = ReadAll(field);
  EXPECT_NE(atField.find("battle kind 5 "), std::string::npos) << atField;
  EXPECT_NE(atField.find("fighter 10001 cell 40,66 point 410,291 "), std::string::npos) << atField;
  for (const char* object : {"field object 0 kind 45001 id 200000001 anchor 36,62 state 0 hp 35 tag 2\n",
                             "field object 1 kind 45001 id 200100001 anchor 37,62 state 2 hp 0 tag 2\n",
                             "field object 3 kind 45023 id 200300103 anchor 43,63 state 0 hp 35 tag 2\n"})
    EXPECT_NE(atField.find(object), std::string::npos) << object << "\n" << atField;
  EXPECT_EQ(ComparePicture(siegeShot, "hall_siege_field.ppm"), "");

  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"hallsiege: the floor laid out (180/8)", "hallsiege: the hall's bids (180/1)",
                           "hallsiege: the cabinet's contents (180/7)", "hallsiege: the siege starts (209, kind 5 on 9601)",
                           "hallsiege: the hall's objects set up (169/72)", "hallsiege: the objects' hit points (240)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

}  // namespace
}  // namespace xv
