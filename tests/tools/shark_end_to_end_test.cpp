// The pet shark end to end, by mouse: the server gives the own character a shark; the
// woodcutter's talk is granted the shark window (golden frame), whose training button asks for
// the training (0x9F 0x09) and starts game 57, which reports its end with the hits (0x9F 0x0B).
// In the arena scene his talk is granted the fish-fight arena (golden frame): a free room opened
// by clicks and typed answers (0x9F 0x15), the host's start (0x9F 0x18), and the scripted race
// to its result board (golden frame), after which the race ends itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>

#include "test_server/scene_shark.h"
#include "tools/play_session.h"

namespace xv {
namespace {
namespace shark_run {

namespace fs = std::filesystem;

// The woodcutter's name line; the shark window at (133, 90) and its training button (28, 367).
constexpr int kWoodcutterX = 660, kWoodcutterY = 236;
constexpr int kTrainX = 133 + 28 + 36, kTrainY = 90 + 367 + 14;

// Milestone step "every mini-game plays to its reported result" (sharks).
TEST(SharkEndToEnd, TheWoodcuttersSharkWindowTrainsTheSharkToItsReport) {
  using namespace test_server::shark_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, kWoodcutterX, kWoodcutterY);
  Click(s, 680, kTrainX, kTrainY);
  s << "kind3+100 move 400 200\n";
  const fs::path window = session.Work() / "window.ppm", opened = session.Work() / "opened.txt";
  const fs::path playing = session.Work() / "playing.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 2500, "660:" + window.string(),
                              "660:" + opened.string() + ",kind3+50:" + playing.string() + ",2490:" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"shark: the own shark's record (172/14)", "shark: the talk is granted the shark window (125)",
                           "shark: training asked (0x9F 0x09)", "shark: the training ended with "}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_NE(ReadAll(playing).find("mini-game 57\n"), std::string::npos) << ReadAll(playing);
  EXPECT_EQ(ReadAll(end).find("mini-game"), std::string::npos) << ReadAll(end);
  EXPECT_EQ(ComparePicture(window, "shark_window.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The shark window's button i (0 train .. 5 abandon); the attribute window at (250, 150): the
// strength's plus button and its OK; the yes/no window's OK.
constexpr std::pair<int, int> SharkButton(int i) { return {133 + 28 + 81 * i + 36, 90 + 367 + 14}; }
constexpr std::pair<int, int> kStrengthPlus{250 + 116 + 7, 150 + 65 + 7}, kPointsOk{250 + 70 + 24, 150 + 200 + 10},
    kAskOk{354, 307};

// The window's services change the shark as the server answers them: fed (satiety 50 -> 60, the
// money lowered by the feeding's price), a
// point given to strength (30 -> 31, points 2 -> 1), renamed, and at last abandoned, which closes
// the window and leaves no shark.
TEST(SharkEndToEnd, TheSharkWindowsFeedingPointsNameAndAbandoningComeBackFromTheServer) {
  using namespace test_server::shark_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, kWoodcutterX, kWoodcutterY);
  const auto press = [&s](int frame, std::pair<int, int> at) { Click(s, frame, at.first, at.second); };
  press(660, SharkButton(1));
  press(680, kAskOk);
  press(710, SharkButton(3));
  press(730, kStrengthPlus);
  press(750, kPointsOk);
  press(780, SharkButton(4));
  s << "800 text Finny\n810 key 13\n";
  press(860, SharkButton(5));
  press(880, kAskOk);
  const fs::path changed = session.Work() / "changed.txt", gone = session.Work() / "gone.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 930, {}, "850:" + changed.string() + ",920:" + gone.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(changed).find("pet shark name " + HexOf("Finny") + " attributes 31 40 50 60 satiety 60 points 1 window shown\n"),
            std::string::npos)
      << ReadAll(changed);
  // The feeding was paid: the money the scene gave less the price the prompt named.
  EXPECT_NE(ReadAll(changed).find("role money " + std::to_string(kSharkMoney - kFeedingPrice) + " "), std::string::npos)
      << ReadAll(changed);
  EXPECT_EQ(ReadAll(gone).find("pet shark"), std::string::npos) << ReadAll(gone);
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"shark: a feeding asked (0x9F 0x0C)", "shark: points given (0x9F 0x12)",
                           "shark: a new name asked (0x9F 0x10)", "shark: abandoned (0x9F 0x11)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The arena menu at (150, 35): its first row and its open button; the limit prompt's answer, the
// currency choice's first entry (the choice window at (300, 200)); the room window's action
// button lies where the menu's open button does.
constexpr int kFirstRowX = 150 + 100, kFirstRowY = 35 + 120 + 10, kOpenX = 150 + 192 + 24, kOpenY = 35 + 340 + 10;
constexpr int kMoneyX = 300 + 97, kMoneyY = 200 + 70;

// Milestone step "every mini-game plays to its reported result" (the shark race).
TEST(SharkEndToEnd, AMatchOpenedInTheArenaRacesToItsResultBoard) {
  using namespace test_server::shark_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kArenaName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  Click(s, 600, kWoodcutterX, kWoodcutterY);
  Click(s, 680, kFirstRowX, kFirstRowY);
  Click(s, 700, kOpenX, kOpenY);
  s << "725 text 2\n730 key 13\n";
  Click(s, 750, kMoneyX, kMoneyY);
  s << "775 text 100\n780 key 13\n";
  Click(s, 820, kOpenX, kOpenY);
  const fs::path arena = session.Work() / "arena.ppm", board = session.Work() / "board.ppm";
  const fs::path racing = session.Work() / "racing.txt", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 1650, "670:" + arena.string() + ",kind3+400:" + board.string(),
                              "kind3+50:" + racing.string() + ",1640:" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"shark arena: the talk is granted the arena (125)", "shark arena: entered (0x9F 0x13)",
                           "shark arena: room 1 opened for 2, currency 1, stake 100 (0x9F 0x15)",
                           "shark arena: the host starts the race (0x9F 0x18)", "shark race: the result (172/33)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The race closed the arena without a leave request.
  EXPECT_EQ(report.find("shark arena: left (0x9F 0x14)"), std::string::npos) << report;
  EXPECT_NE(ReadAll(racing).find("mini-game 59\n"), std::string::npos) << ReadAll(racing);
  EXPECT_EQ(ReadAll(end).find("mini-game"), std::string::npos) << ReadAll(end);
  EXPECT_EQ(ComparePicture(arena, "shark_arena.ppm"), "");
  EXPECT_EQ(ComparePicture(board, "shark_race_result.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace shark_run
}  // namespace
}  // namespace xv
