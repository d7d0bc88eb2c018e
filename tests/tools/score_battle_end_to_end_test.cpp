// A score battle against the real client: the server starts kind 14 on event 211400, then keeps
// the event's state on the control bar through the event message (the score and its target, the
// boss stage, three marked cells of the boss's verse). The bar draws the tally line and the
// verse's characters of the marked cells over the battle.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_score_battle.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(ScoreBattleEndToEnd, TheControlBarShowsTheScoreAndTheMarkedVerse) {
  using namespace test_server::score_battle_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kRun = 400;
  const fs::path field = session.Work() / "field.txt";
  const fs::path shot = session.Work() / "score.ppm";
  std::ostringstream s;
  s << LoginSteps();
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, IntoBattle(60, shot), IntoBattle(60, field)), 0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");

  const std::string atField = ReadAll(field);
  EXPECT_NE(atField.find("battle kind 14 "), std::string::npos) << atField;
  EXPECT_EQ(ComparePicture(shot, "score_battle_bar.ppm"), "");

  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"scorebattle: the battle starts (209, kind 14 on 211400)", "scorebattle: the score (169/123)",
                           "scorebattle: the boss stage 1 (169/124)", "scorebattle: a verse cell marked (169/127)"}) {
    at = report.find(step, at);
    EXPECT_NE(at, std::string::npos) << step << "\n" << report;
  }
}

}  // namespace
}  // namespace xv
