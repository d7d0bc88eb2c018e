// Milestone step "see server-placed campfires", against the play server's campfires scene at
// midnight: the server lists four campfires (one grilling fish, one unlit), makes one burn big
// and puts one out. The night frame shows the three left, the lit ones glowing in the dark.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_server/scene_campfires.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(CampfiresEndToEnd, ServerPlacedCampfiresAreChangedRemovedAndGlowAtNight) {
  using namespace test_server::campfires_scene;
  PlaySession session;
  constexpr int kMidnightClock = 96 * 100 + 4;  // day 100, double-hour 0
  ASSERT_EQ(session.Start({"--scenes", std::string(kName), "--clock", std::to_string(kMidnightClock)}), "");
  constexpr int kPicture = 700, kRun = 720;
  const fs::path picture = session.Work() / "campfires_night.ppm";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, std::to_string(kPicture) + ":" + picture.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"campfires: four campfires (184/20)", "campfires: a fire burns big (184/23)",
                           "campfires: a campfire put out (184/25)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(picture, "campfires_night.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
