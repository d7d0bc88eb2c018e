// Milestone "naval combat and forts": the server moves the own character into the sea zone 9857
// and puts his ship to sea among the zone's facilities; a gun battery fires at it and hits
// (blasts and the gate's damage number in the golden frame), the gate's strength falls to 0 and
// its figure changes; the player loads, aims and fires the own cannon, whose impact report
// (156/32) carries the right check byte; a click on the blockhouse asks to enter it and the
// refusal's text reaches the message log.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_fort.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

TEST(FortEndToEnd, BatteryFiresGateFallsOwnShotReportsAndTheBlockhouseRefuses) {
  using namespace test_server::fort_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The view follows the ship at (1200, 900): the map lies at the screen point + (800, 600).
  constexpr int kLoad = 700, kAim = 770, kFire = 780, kBlockhouseClick = 880, kRun = 950;
  std::ostringstream s;
  s << LoginSteps();
  s << kLoad << " key 67\n" << kAim << " key 32\n";
  Click(s, kFire, 400, 150);
  Click(s, kBlockhouseClick, kBlockhouseX - 800, kBlockhouseY - 600 - 40);
  const fs::path hit = session.Work() / "gate_hit.txt", end = session.Work() / "end.txt";
  const fs::path picture = session.Work() / "fort_hit.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, "scene+62:" + picture.string(),
                              "scene+62:" + hit.string() + "," + std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"fort: the own character goes into the sea zone 9857", "fort: the own ship is put to sea",
                           "fort: the sea zone's facilities", "fort: the battery fires",
                           "fort: the battery's shot hits", "fort: the gate falls", "fort: the own cannon fires at ",
                           "fort: impact of shot 1 at ", "check byte right", "fort: blockhouse entry asked for facility 1"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string during = ReadAll(hit);
  EXPECT_NE(during.find("facility 2 kind 20 figure 41197 points 6500 number 6500"), std::string::npos) << during;
  const std::string after = ReadAll(end);
  EXPECT_NE(after.find("facility 2 kind 20 figure 41199 points 0"), std::string::npos) << after;
  EXPECT_NE(after.find("facility 3 kind 40 figure 41200 points 1500"), std::string::npos) << after;
  EXPECT_NE(after.find("note " + HexOf("距离太远或碉堡空间已满无法进入"_gbk)), std::string::npos) << after;
  EXPECT_EQ(ComparePicture(picture, "fort_hit.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
