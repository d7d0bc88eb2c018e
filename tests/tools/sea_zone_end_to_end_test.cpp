// The sea-zone editor by input: the server opens the headquarters' layout editor with two of
// every facility in stock; the player scrolls with the arrow keys, chooses the small mine in the
// building window and places it with a click on the sea, then a battery beside it, is refused in
// a safe area, ends the choice with the right button and confirms: the layout the server
// receives holds the mine, the battery and the lowered stock, and its answer closes the editor; the answer's new list holds a water gate,
// whose shape closes cells of the ship mask of the sea zone the player is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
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

}  // namespace
}  // namespace xv
