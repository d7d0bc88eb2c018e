// Milestone step "ground items dropped and picked up", played by mouse against the play server's
// ground scene: the area's items, another player's drop and his remains lie beside the own man;
// an item dragged onto the own man is asked for (0x0F), refused once (168) and then granted (16),
// the remains are claimed the same way (0x0F with sub-value 0, taken by 53), and the own medicine
// dragged out of the inventory onto the ground is dropped (0x0D, confirmed by 13). One frame
// shows the labelled sword and remains and the cloth carried at the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "make_sample_data/sample_ground.h"
#include "test_server/scene_ground.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(GroundEndToEnd, ItemsAndRemainsDraggedOntoTheOwnManAreAskedForAndTheOwnDropIsConfirmed) {
  using namespace test_server::ground_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  // The view follows the own man at (1200, 900): the map lies at the screen point + (800, 600).
  constexpr int kOriginX = 800, kOriginY = 600;
  // The own man's figure, above his feet; the inventory's first cell (the medicine) and a point
  // of the ground left of its window.
  constexpr int kManX = 400, kManY = 270, kCellX = 249, kCellY = 211, kFreeX = 100, kFreeY = 300;
  constexpr int kRefused = 600, kGranted = 640, kCarry = 680, kCarried = kCarry + 12, kRemains = 720, kInventory = 760,
                kDrop = 790, kRun = 840;
  const auto drag = [](std::ostream& s, int frame, int fromX, int fromY, int toX, int toY) {
    s << frame << " move " << fromX << ' ' << fromY << "\n" << frame + 2 << " down " << fromX << ' ' << fromY << "\n"
      << frame + 5 << " move " << toX << ' ' << toY << "\n" << frame + 10 << " up " << toX << ' ' << toY << "\n";
  };
  std::ostringstream s;
  s << LoginSteps();
  drag(s, kRefused, kBookX - kOriginX, kBookY - kOriginY, kManX, kManY);
  drag(s, kGranted, kBookX - kOriginX, kBookY - kOriginY, kManX, kManY);
  // The cloth held at the mouse for the picture, let go on the ground: not asked for.
  s << kCarry << " move " << kClothX - kOriginX << ' ' << kClothY - kOriginY << "\n"
    << kCarry + 2 << " down " << kClothX - kOriginX << ' ' << kClothY - kOriginY << "\n"
    << kCarry + 5 << " move 520 200\n" << kCarried + 5 << " up 520 200\n";
  drag(s, kRemains, kRemainsX - kOriginX, kRemainsY - kOriginY, kManX, kManY);
  PressSystemButton(s, kInventory, kInventoryButton);
  drag(s, kDrop, kCellX, kCellY, kFreeX, kFreeY);
  const fs::path picture = session.Work() / "ground_carried.ppm";
  const fs::path scene = session.Work() / "ground.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kCarried) + ":" + picture.string(),
                              std::to_string(kRun) + ":" + scene.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  const std::string book = std::to_string(sample::kSampleGroundBook) + " at " + std::to_string(kBookX) + "," +
                           std::to_string(kBookY);
  const std::string remains = std::to_string(sample::kSampleRemainsItem) + " at " + std::to_string(kRemainsX) + "," +
                              std::to_string(kRemainsY);
  for (const std::string& step : {std::string("ground: the area's items (61)"), std::string("ground: remains (66)"),
                                  "ground: pick-up of " + book + " refused (168)",
                                  "ground: pick-up of " + book + " granted (16)", "ground: remains " + remains + " claimed (53)",
                                  std::string("ground: own drop of 10004")}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // Only the book and the remains were asked for: the cloth let go on the ground was not.
  EXPECT_EQ(report.find("ground: pick-up of " + std::to_string(sample::kSampleGroundCloth)), std::string::npos) << report;
  const std::string table = ReadAll(scene);
  EXPECT_EQ(table.find("ground id " + std::to_string(sample::kSampleGroundBook)), std::string::npos) << table;
  EXPECT_EQ(table.find("remains id"), std::string::npos) << table;
  EXPECT_NE(table.find("ground id " + std::to_string(sample::kSampleGroundCloth) + " at " + std::to_string(kClothX) + " " +
                       std::to_string(kClothY) + " state 0"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("item list 3 index 0 id " + std::to_string(sample::kSampleGroundBook) + " value 3 sub 1 state 0"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("ground id 10004"), std::string::npos) << table;
  EXPECT_EQ(ComparePicture(picture, "ground_carried.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
