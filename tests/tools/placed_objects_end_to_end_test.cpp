// The placed objects against the play server's placed-objects scene by day: the wish tree, two
// sand castles (one growing), the own field and trees, another's ore and fishing water and a
// campfire grilling fish are drawn around the start point, the castle's label shows under the
// mouse. A click on the own field starts its work (0xA0 4) and the work result's goods are
// announced; a click on the own trees asks for their workers (0xA0 7); a click on the campfire
// joins its barbecue (0x98 18), whose window opens with the grill's two foods; its close button
// ends it (0x98 19).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_placed_objects.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// Screen points: the view's origin is (800, 600) while the own man stands at the start point.
constexpr int kOriginX = 800, kOriginY = 600;
// The castle's picture (top-left at its point - (40, 146)), the own field's first seed (its
// top-left at the point - (25, 32)), the own trees (top-left at the point - (96, 220)), the
// campfire's flame (its fire at the point - (52, 76)) and the barbecue's close button.
constexpr int kCastleMouseX = 1020 - 40 + 50 - kOriginX, kCastleMouseY = 1060 - 146 + 90 - kOriginY;
constexpr int kFieldClickX = 1150 - 25 + 25 - kOriginX, kFieldClickY = 1020 - 32 + 20 - kOriginY;
constexpr int kTreesClickX = 1480 - 96 + 96 - kOriginX, kTreesClickY = 1040 - 220 + 120 - kOriginY;
constexpr int kFireClickX = 1250 - 52 + 48 - kOriginX, kFireClickY = 930 - 76 + 70 - kOriginY;
constexpr int kCloseX = 110 + 563, kCloseY = 50 + 36;
constexpr int kDay = 760, kField = 780, kTrees = 800, kFire = 830, kWindow = 880, kClose = 890, kRun = 920;

TEST(PlacedObjectsEndToEnd, PlacedObjectsAreDrawnAndTheirClicksReachTheServer) {
  using namespace test_server::placed_objects_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps() << kDay - 20 << " move " << kCastleMouseX << ' ' << kCastleMouseY << "\n";
  Click(s, kField, kFieldClickX, kFieldClickY);
  Click(s, kTrees, kTreesClickX, kTreesClickY);
  Click(s, kFire, kFireClickX, kFireClickY);
  Click(s, kClose, kCloseX, kCloseY);
  const fs::path day = session.Work() / "placed_objects_day.ppm", window = session.Work() / "barbecue.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kDay) + ":" + day.string() + "," + std::to_string(kWindow) + ":" + window.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step :
       {"placed objects: four work areas (189/2)", "placed objects: a castle grows (184/91)",
        "placed objects: work action 1 kind 4 at 41 (0xA0 4)", "placed objects: two goods gained (189/6)",
        "placed objects: the workers of 42 asked (0xA0 7)", "placed objects: the barbecue of 30011 joined (0x98 18)",
        "placed objects: the grill's two foods (184/26)", "placed objects: the barbecue closed (0x98 19)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(day, "placed_objects_day.ppm"), "");
  EXPECT_EQ(ComparePicture(window, "barbecue.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
