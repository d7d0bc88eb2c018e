// Items thrown out over the map end to end: in the thrown-items scene the woodcutter's talk is
// answered with the event's throw (169/211); twenty items fly out of a point above the own man
// and land on a ring around it; one of them, dragged onto the own man once it lies on the ground,
// is asked for (0x0F) and granted. One frame shows the items in flight.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "make_sample_data/sample_ground.h"
#include "test_server/scene_thrown_items.h"
#include "tools/play_session.h"

namespace xv {
namespace {

TEST(ThrownItemsEndToEnd, TwentyItemsFlyAndLandAndOneIsPickedUpByADrag) {
  using namespace test_server::thrown_items_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The view follows the own man at (1200, 900): the map lies at the screen point + (800, 600).
  constexpr int kOriginX = 800, kOriginY = 600;
  constexpr int kNpcX = 660, kNpcY = 236;  // the woodcutter's name line
  constexpr int kManX = 400, kManY = 270;  // the own man's figure
  constexpr int kTalk = 600, kInFlight = kTalk + 30, kDrag = kTalk + 400, kRun = kDrag + 100;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kTalk, kNpcX, kNpcY);
  const int fromX = kFirstLandingX - kOriginX, fromY = kFirstLandingY - kOriginY;
  s << kDrag << " move " << fromX << ' ' << fromY << "\n"
    << kDrag + 2 << " down " << fromX << ' ' << fromY << "\n"
    << kDrag + 5 << " move " << kManX << ' ' << kManY << "\n"
    << kDrag + 10 << " up " << kManX << ' ' << kManY << "\n";
  const auto picture = session.Work() / "thrown_in_flight.ppm";
  const auto scene = session.Work() / "thrown.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kInFlight) + ":" + picture.string(),
                              std::to_string(kDrag - 10) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("thrown items: the talk throws 20 items (169/211)");
  ASSERT_NE(at, std::string::npos) << report;
  const std::string pickUp = "thrown items: pick-up of " + std::to_string(sample::kSampleGroundBook) + " at " +
                             std::to_string(kFirstLandingX) + "," + std::to_string(kFirstLandingY) + " granted (16)";
  EXPECT_NE(report.find(pickUp, at), std::string::npos) << report;
  // Every item lies on the ground before the drag.
  const std::string table = ReadAll(scene);
  int lying = 0;
  for (const auto& [x, y] : LandingPoints())
    if (table.find(" at " + std::to_string(x) + " " + std::to_string(y) + " state 0") != std::string::npos) ++lying;
  EXPECT_EQ(lying, kThrownItems) << table;
  EXPECT_EQ(ComparePicture(picture, "thrown_in_flight.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
