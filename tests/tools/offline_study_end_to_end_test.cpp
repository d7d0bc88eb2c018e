// The offline study window end to end, by mouse: the study item from the bag opens it, a press
// on its first row chooses the sword art, and its study button uses the item and sends the art
// ("1" + 168 + 1206).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "test_server/scene_offline_study.h"
#include "tools/play_session.h"

namespace xv {
namespace {

std::string StudyWorld(int frames) { return "kind0+" + std::to_string(frames); }

// The inventory's tab 3 and its first cell; the window at (230, 85): the sword art on its second
// row (y 87; the sample character's fist art comes first), the study button at (124, 260), 48 x 20.
constexpr int kStudyTab3X = 356, kStudyTab3Y = 179, kStudyCellX = 249, kStudyCellY = 211;
constexpr int kStudyRowX = 230 + 60, kStudyRowY = 85 + 87 + 8, kStudyButtonX = 230 + 124 + 24, kStudyButtonY = 85 + 260 + 10;

TEST(OfflineStudyEndToEnd, TheStudyItemOpensTheWindowAndTheChosenArtIsSent) {
  using namespace test_server::offline_study_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  s << StudyWorld(30) << " move " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << StudyWorld(35) << " click " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << StudyWorld(50) << " move " << kStudyTab3X << ' ' << kStudyTab3Y << '\n'
    << StudyWorld(55) << " click " << kStudyTab3X << ' ' << kStudyTab3Y << '\n'
    << StudyWorld(70) << " move " << kStudyCellX << ' ' << kStudyCellY << '\n'
    << StudyWorld(75) << " rclick " << kStudyCellX << ' ' << kStudyCellY << '\n'
    << StudyWorld(90) << " move " << kStudyRowX << ' ' << kStudyRowY << '\n'
    << StudyWorld(95) << " click " << kStudyRowX << ' ' << kStudyRowY << '\n'
    << StudyWorld(100) << " move " << kStudyButtonX << ' ' << kStudyButtonY << '\n'
    << StudyWorld(110) << " click " << kStudyButtonX << ' ' << kStudyButtonY << '\n';
  const auto chosen = session.Work() / "chosen.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), 800, StudyWorld(105) + ":" + chosen.string()), 0) << session.ClientErrors();
  // The art chosen (red) with the mouse on the study button.
  EXPECT_EQ(ComparePicture(chosen, "offline_study_chosen.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"offline_study: the study item given (36)", "offline_study: art 1206 studied offline (1/168)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The item was used before the request.
  EXPECT_NE(report.find("message 11 use item 37368 "), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
