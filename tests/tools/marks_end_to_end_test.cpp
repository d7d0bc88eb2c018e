// What the server marks on other players, seen in the real window: a player beside the own
// character gets a mark byte (50/110), a title (150) and a life-skill title number (167), and the
// frame shows his figure in the mark's colour, the title's picture over his head and the life-skill
// title among his name lines; the person search's answer (190/17) puts the found player's mark on
// the world map that Ctrl+M opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_marks.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(MarksEndToEnd, TheMarkTheTitleAndTheSkillTitleShowOverTheMarkedPlayer) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::marks_scene::kName)}), "");
  // The name lines show by the sample character's stored settings (the option dialog's 显示人名).
  constexpr int kShot = 1000;
  std::ostringstream steps;
  steps << LoginSteps();
  const fs::path picture = session.Work() / "marks.ppm";
  EXPECT_EQ(session.RunClient("sample", steps.str(), kShot, std::to_string(kShot) + ":" + picture.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"marks: 20011 comes onto the map", "marks: 20011's mark byte (50/110)",
                           "marks: 20011's title (150)", "marks: 20011's title number (167)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(picture, "marks_over_characters.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(MarksEndToEnd, TheFoundPlayersMarkBlinksOnTheWorldMap) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::marks_scene::kFoundName)}), "");
  constexpr int kCtrlM = 'M', kOpen = 700, kShot = 760, kRun = 780;
  std::ostringstream s;
  s << LoginSteps() << kOpen << " key " << kCtrlM << " ctrl\n";
  const fs::path page = session.Work() / "found.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShot) + ":" + page.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  EXPECT_NE(report.find("found: the person search finds 20011 on the sample map (190/17)"), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(page, "found_player_map.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
