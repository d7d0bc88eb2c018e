// The field game against the real client: the server starts a battle of kind 15 and feeds it by
// the event message: the own tally over the field and a mark shown on a battle cell (golden
// frame), with the items, a stranger's mark, the banner and state 8 in the server's order.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_event_battle.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(EventBattleEndToEnd, TheFieldGameShowsTheTallyAndTheShownMark) {
  using namespace test_server::event_battle_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  constexpr int kRun = 900;
  const fs::path shot = session.Work() / "field_game.ppm";
  const fs::path before = session.Work() / "before.txt";
  std::ostringstream s;
  s << LoginSteps();
  // The pointer at the field's top-left edge scrolls the view towards the own fighter.
  s << "kind2+10 move 0 0\nkind2+38 move 0 300\nkind2+57 move 400 300\n";
  // The banner and the shown mark come 1.7 and 1.8 s after the battle; the picture a few frames
  // later shows the mark's cross (it lasts 100 frames) and the own tally over the field.
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, IntoBattle(92, shot), IntoBattle(60, before)),
            0)
      << session.ClientErrors();
  EXPECT_EQ(session.ErrorLogs(), "");
  const std::string atStart = ReadAll(before);
  EXPECT_NE(atStart.find("battle kind 15 "), std::string::npos) << atStart;
  EXPECT_EQ(ComparePicture(shot, "event_battle_field_game.ppm"), "");

  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"event-battle: the field game starts (209, kind 15)", "event-battle: the tally (169/59)",
                           "event-battle: the items on the cells (169/58)", "event-battle: the banner (169/70 state 10)",
                           "event-battle: the mark shown on the battle cell (169/57)",
                           "event-battle: the wide range (169/70 state 8)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
}

}  // namespace
}  // namespace xv
