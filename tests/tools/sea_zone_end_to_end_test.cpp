// The sea-zone editor by input: the server opens the headquarters' layout editor with two of
// every facility in stock; the player scrolls with the arrow keys, chooses the small mine in the
// building window and places it with a click on the sea, then a battery beside it, is refused in
// a safe area, ends the choice with the right button and confirms: the layout the server
// receives holds the mine, the battery and the lowered stock, and its answer closes the editor; the answer's new list holds a water gate,
// whose shape closes cells of the ship mask of the sea zone the player is in. Steered by clicks,
// an attacker's ship is stopped by a closed gate and crosses a fallen one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_sea_gate.h"
#include "test_server/scene_sea_zone.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

TEST(SeaZoneEndToEnd, MineAndBatteryPlacedSafeAreaRefusedAndTheLayoutConfirmed) {
  using namespace test_server::sea_zone_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The editor opens at the view origin (6900, 3700); ten steps down move it to (6900, 4020).
  // The building window stands at (520, 85): its rows from (560, 130), 25 pixels apart, the
  // confirm button at (546, 385).
  constexpr int kScroll = 700, kRowSmallMine = 740, kRun = 900;
  std::ostringstream s;
  s << LoginSteps();
  for (int i = 0; i < 10; ++i) s << kScroll + 2 * i << " key 40\n";
  Click(s, kRowSmallMine, 600, 240);
  Click(s, kRowSmallMine + 15, 300, 300);       // the map point (7200, 4320): placed
  Click(s, kRowSmallMine + 25, 600, 165);
  Click(s, kRowSmallMine + 30, 110, 340);       // (7010, 4360) on the island: the battery placed
  Click(s, kRowSmallMine + 40, 600, 240);
  Click(s, kRowSmallMine + 55, 450, 430);       // (7350, 4450): inside a safe rectangle
  s << kRowSmallMine + 75 << " rclick 300 500\n";  // the choice ends, the window comes back
  Click(s, kRowSmallMine + 95, 570, 395);       // confirm
  const fs::path end = session.Work() / "end.txt", picture = session.Work() / "sea_zone_placed.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kRowSmallMine + 38) + ":" + picture.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"seazone: the layout editor opens", "seazone: layout of 2 objects: 60@7200,4320 40@7010,4360; stock 2 1 2 2 1",
                           "seazone: the layout succeeds"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string after = ReadAll(end);
  EXPECT_NE(after.find("note " + HexOf("安全区域无法布置"_gbk)), std::string::npos) << after;
  // The answer's new list holds the first water gate: its shape closes cells of its block of the
  // ship mask.
  EXPECT_NE(after.find("water gate 1 state 2 closed 41\n"), std::string::npos) << after;
  EXPECT_EQ(ComparePicture(picture, "sea_zone_placed.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The water gate by input: an attacking ship below the first gate is steered across its block
// with a click on the water; the gate's band, closed to attackers, stops it short of the band.
// Once the gate has fallen (its strength 0) the band opens, and steered again (the server sails
// it from the start) the ship crosses the block where the band stood.
TEST(SeaZoneEndToEnd, AClosedWaterGateStopsAnAttackersShipAndAFallenOneLetsItThrough) {
  using namespace test_server::sea_gate_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The view follows the ship: the map lies at the screen point + the ship's place - (400, 300).
  // The ship control window's sails button at (235, 538). The first steering aims at (5400, 5448),
  // up and right across the block; the ship stops at (5225, 5590); the second aims at (5480, 5448).
  constexpr int kSails = 700, kSteer = 720, kStopped = 850, kSteerAgain = 900, kThrough = 1050, kRun = 1060;
  constexpr std::pair<int, int> kStopPoint{5225, 5590};
  constexpr std::pair<int, int> kFirstAim{5400 - (kStartX - 400), 5448 - (kStartY - 300)};
  constexpr std::pair<int, int> kSecondAim{5480 - (kStopPoint.first - 400), 5448 - (kStopPoint.second - 300)};
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kSails, 235, 538);
  Click(s, kSteer, kFirstAim.first, kFirstAim.second);
  Click(s, kSteerAgain, kSecondAim.first, kSecondAim.second);
  const fs::path stopped = session.Work() / "stopped.txt", through = session.Work() / "through.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              std::to_string(kStopped) + ":" + stopped.string() + "," + std::to_string(kThrough) + ":" +
                                  through.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"seagate: the water gate", "seagate: the own ship attacks", "seagate: sails set",
                           "seagate: steer to 5400,5448", "seagate: the gate falls", "seagate: steer to 5480,5448"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atStop = ReadAll(stopped), atEnd = ReadAll(through);
  EXPECT_NE(atStop.find("water gate 1 state 1 closed 53\n"), std::string::npos) << atStop;
  EXPECT_NE(atStop.find("own ship at " + std::to_string(kStopPoint.first) + "," + std::to_string(kStopPoint.second) + "\n"),
            std::string::npos)
      << atStop;
  EXPECT_NE(atEnd.find("facility 1 kind 20 figure 41199 points 0\n"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("water gate 1 "), std::string::npos) << "the fallen gate's band is open\n" << atEnd;
  // Beyond where the band would stop it on this course (x 5300): near the block's right edge.
  const std::size_t ship = atEnd.find("own ship at ");
  ASSERT_NE(ship, std::string::npos) << atEnd;
  int x = 0, y = 0;
  ASSERT_EQ(std::sscanf(atEnd.c_str() + ship, "own ship at %d,%d", &x, &y), 2) << atEnd;
  EXPECT_GT(x, 5480) << atEnd;
  EXPECT_LT(y, 5448) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
