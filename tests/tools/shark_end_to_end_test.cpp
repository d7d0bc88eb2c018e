// The pet shark end to end, by mouse: the server gives the own character a shark; the
// woodcutter's talk is granted the shark window (golden frame), whose training button asks for
// the training (0x9F 0x09) and starts game 57, which reports its end with the hits (0x9F 0x0B).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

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

}  // namespace shark_run
}  // namespace
}  // namespace xv
