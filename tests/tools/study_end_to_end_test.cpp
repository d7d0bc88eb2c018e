// Manuals, study and the world map in the real window: Ctrl+M opens the world map on the page
// of the sample map with the three marks the "study" scene answers (149) to the map request
// (0x7A), and a key closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_study.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

constexpr int kCtrlM = 'M', kEscape = 27;

TEST(StudyEndToEnd, CtrlMOpensTheWorldMapWithTheScenesMarksAndAKeyClosesIt) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::study_scene::kName)}), "");
  constexpr int kOpen = 700, kShot = 760, kClose = 780, kRun = 800;
  std::ostringstream s;
  s << LoginSteps() << kOpen << " key " << kCtrlM << " ctrl\n" << kClose << " key " << kEscape << "\n";
  const fs::path page = session.Work() / "map.ppm", open = session.Work() / "open.txt", closed = session.Work() / "closed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShot) + ":" + page.string(),
                              std::to_string(kShot) + ":" + open.string() + "," + std::to_string(kRun) + ":" + closed.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("study: the map request is answered by 3 marks (149)"), std::string::npos) << report;
  EXPECT_NE(report.find("study: the marks (149)"), std::string::npos) << report;
  // The sample map (1000) is on the canvas's second column.
  const std::string shown = ReadAll(open);
  EXPECT_NE(shown.find("world map page 1 0 marks 3\n"), std::string::npos) << shown;
  EXPECT_EQ(ReadAll(closed).find("world map page"), std::string::npos) << ReadAll(closed);
  EXPECT_EQ(ComparePicture(page, "study_world_map.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
