// A battleground round against the local server (scene "battleground"): the own character goes
// to map 17001, the server's message 252 gives the roster and starts the round, whose battle of
// kind 19 the client starts by itself; the other hero and a creep move, a skill is used, hits
// fell the creep and damage the tower, whose picture changes by its stage, the tower falls, and
// the own fall leaves the own hero watching. And a full-screen battleground (scene
// "battleground-full") hides the window the player opened and takes the stall down.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "test_server/scene_battleground.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

TEST(BattlegroundEndToEnd, ARoundMovesHitsAndFellsUntilTheOwnFall) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::battleground_scene::kName)}), "");
  // The battle begins at the round's start (400 ms into the scene); the pictures of the round are
  // taken between its steps, 20 ms a frame.
  constexpr int kAfterMoves = 35, kAfterHits = 45, kAfterFall = 75, kRun = 900;
  const fs::path moved = session.Work() / "moved.txt", hit = session.Work() / "hit.txt", fell = session.Work() / "fell.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, {},
                              IntoBattle(kAfterMoves, moved) + "," + IntoBattle(kAfterHits, hit) + "," +
                                  IntoBattle(kAfterFall, fell)),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"battleground: the roster (252/3)", "battleground: the round starts (252/4)",
                           "battleground: the other hero and the creep move (252/22)", "battleground: hits (252/8)",
                           "battleground: the tower falls (252/30)", "battleground: the own hero falls (252/48)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }

  const std::string afterMoves = ReadAll(moved);
  EXPECT_NE(afterMoves.find("battle kind 19 "), std::string::npos) << afterMoves;
  EXPECT_NE(afterMoves.find("fighter 20041 cell 21,22 "), std::string::npos) << afterMoves;
  EXPECT_NE(afterMoves.find("fighter 100200123 cell 24,18 "), std::string::npos) << afterMoves;
  EXPECT_NE(afterMoves.find("fighter 100160328 side 2 camp 2 hp 900 fallen 0"), std::string::npos) << afterMoves;
  EXPECT_NE(afterMoves.find("battleground panel own 1 shown 1 mode 0 skill 1 4411\n"), std::string::npos) << afterMoves;

  const std::string afterHits = ReadAll(hit);
  EXPECT_NE(afterHits.find("fighter 20041 side 1 camp 2 hp 30 fallen 0"), std::string::npos) << afterHits;
  EXPECT_NE(afterHits.find("fighter 100200123 side 2 camp 2 hp 0 fallen 1"), std::string::npos) << afterHits;
  EXPECT_NE(afterHits.find("battleground structure picture 1700102\n"), std::string::npos) << afterHits;

  const std::string afterFall = ReadAll(fell);
  EXPECT_EQ(afterFall.find("fighter 100160328 "), std::string::npos) << "the fallen tower left the field\n" << afterFall;
  EXPECT_NE(afterFall.find("battleground structure picture 1700103\n"), std::string::npos) << afterFall;
  EXPECT_NE(afterFall.find("battleground own watch 1 role 6\n"), std::string::npos) << afterFall;
  EXPECT_NE(afterFall.find(" side 1 camp 0 hp 100 fallen 1 "), std::string::npos) << afterFall;
}

// On a battleground that takes the whole screen (scene "battleground-full") the own windows and
// the running activities end: the inventory the player opened with its system button is hidden by
// the map change to 17011, and the stall is taken down once.
TEST(BattlegroundEndToEnd, AFullScreenBattlegroundHidesTheOpenInventoryAndTakesTheStallDown) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::full_battleground_scene::kName)}), "");
  const auto inWorld = [](int frames) { return "kind0+" + std::to_string(frames); };
  // The map change comes 1.5 s after the world entry, 75 frames.
  constexpr int kOpened = 50, kMoved = 120, kRun = 400;
  std::ostringstream s;
  s << LoginSteps() << inWorld(30) << " move " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << inWorld(35) << " click " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n';
  const fs::path opened = session.Work() / "opened.txt", moved = session.Work() / "moved.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {},
                              inWorld(kOpened) + ":" + opened.string() + "," + inWorld(kMoved) + ":" + moved.string()),
            0)
      << session.ClientErrors();
  const std::string before = ReadAll(opened), after = ReadAll(moved);
  EXPECT_NE(before.find("inventory shown\n"), std::string::npos) << before;
  EXPECT_EQ(after.find("inventory shown"), std::string::npos) << after;
  const std::string report = session.Report();
  const std::string stallDown = "message 160 19\n";
  const std::size_t moving = report.find("battleground-full: the own character goes to map 17011");
  ASSERT_NE(moving, std::string::npos) << report;
  const std::size_t down = report.find(stallDown, moving);
  ASSERT_NE(down, std::string::npos) << report;
  EXPECT_EQ(report.find(stallDown, down + 1), std::string::npos) << "once\n" << report;
  EXPECT_EQ(report.find(stallDown), down) << "not before the map change\n" << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
